/*
 * Starts GETs on the HttpSystem client of the current world, or hands back an operation with an
 * empty request when there is none.
 */
#include "engine/net/Http.h"

#include "engine/core/Log.h"
#include "engine/net/HttpSystem.h"
#include "engine/net/Url.h"

namespace eng {

HttpClient* Http::Client() {
    World* w = World::Current();
    HttpSystem* s = w ? w->GetSystem<HttpSystem>() : nullptr;
    return s ? &s->Client() : nullptr;
}

std::shared_ptr<HttpOperation> Http::Get(const std::string& url, const HttpOptions& options) {
    HttpClient* c = Client();
    if (!c) {
        Log::Error("HTTP GET " + Url::ForLog(url) + " without a world");
        // A non-null operation lets callers await the result without a check.
        return std::make_shared<HttpOperation>(HttpRequest());
    }
    return std::make_shared<HttpOperation>(c->Get(url, options));
}

} // namespace eng
