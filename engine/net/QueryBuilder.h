#pragma once
// Builds "base?key=value&key=value" with every key and value percent-encoded, so
// no value can add, remove or change a parameter.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class QueryBuilder {
public:
    // base: the address without a fragment; a query already in it is kept and the
    // new parameters follow it.
    explicit QueryBuilder(std::string base = {});

    // Appends one parameter; parameters keep the order they were added in.
    QueryBuilder& Add(std::string_view key, std::string_view value);

    // The query part alone ("a=1&b=x%20y"), without '?'.
    std::string Query() const;
    // The whole address. A fragment in base stays at the end, after the query.
    std::string Build() const;

private:
    std::string base_;
    std::vector<std::pair<std::string, std::string>> params_;
};

} // namespace eng
