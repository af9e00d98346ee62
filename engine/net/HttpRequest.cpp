/*
 * Holds the parts of the request handle that are more than plain reads of the shared state. Cancel
 * only marks that state and never calls libcurl; the client sees cancelRequested at its next Poll
 * and drops the transfer.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace eng {

HttpRequest::HttpRequest() : state_(std::make_shared<HttpRequestState>()) {
    state_->status = HttpStatus::Failed;
    state_->failure = HttpFailure::BadUrl;
    state_->error = "no request";
}

std::string HttpRequest::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The casts matter: tolower is undefined for a negative char.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const HttpHeader& h : state_->headers)
        if (same(h.name, name)) return h.value;
    return {};
}

void HttpRequest::Cancel() {
    if (state_->status != HttpStatus::Pending) return;
    state_->cancelRequested = true;
    state_->status = HttpStatus::Failed;
    state_->failure = HttpFailure::Cancelled;
    state_->error = "cancelled";
}

} // namespace eng
