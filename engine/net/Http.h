#pragma once
// HTTP GET from game code, on the current world's client (engine/net/HttpSystem.h):
//   auto op = eng::Http::Get(eng::QueryBuilder(url).Add("cardNo", id).Build());
//   co_await op;
// Options, outcomes and guarantees are those of HttpClient (docs/network.md).

#include "engine/net/HttpClient.h"
#include "engine/net/HttpOperation.h"

#include <memory>
#include <string>

namespace eng {

class Http {
public:
    // Starts a GET. Without a world the operation has already failed ("no request").
    static std::shared_ptr<HttpOperation> Get(const std::string& url, const HttpOptions& options = {});
    // The current world's client; nullptr without a world.
    static HttpClient* Client();
};

} // namespace eng
