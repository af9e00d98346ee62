/*
 * Encodes parameters as they are added and joins them to the base address in Build, which can be
 * called repeatedly since it changes nothing.
 */
#include "engine/net/QueryBuilder.h"

#include "engine/net/Url.h"

namespace eng {

QueryBuilder::QueryBuilder(std::string base) : base_(std::move(base)) {}

QueryBuilder& QueryBuilder::Add(std::string_view key, std::string_view value) {
    params_.emplace_back(Url::Encode(key), Url::Encode(value));
    return *this;
}

std::string QueryBuilder::Query() const {
    std::string q;
    for (const auto& [k, v] : params_) {
        if (!q.empty()) q += '&';
        q += k;
        q += '=';
        q += v;
    }
    return q;
}

std::string QueryBuilder::Build() const {
    std::string q = Query();
    if (q.empty()) return base_;
    size_t hash = base_.find('#');
    std::string head = base_.substr(0, hash);
    std::string fragment = hash == std::string::npos ? std::string() : base_.substr(hash);
    size_t mark = head.find('?');
    if (mark == std::string::npos)
        head += '?';
    else if (mark + 1 < head.size() && head.back() != '&')
        head += '&';
    return head + q + fragment;
}

} // namespace eng
