/*
 * Makes the client on first use, so a world without requests has nothing to poll.
 */
#include "engine/net/HttpSystem.h"

namespace eng {

HttpClient& HttpSystem::Client() {
    if (!client) client = std::make_unique<HttpClient>();
    return *client;
}

void HttpSystem::OnAsyncCompletions() {
    if (client) client->Poll();
}

namespace {
// Its initializer runs at static initialization and registers the factory.
[[maybe_unused]] const bool registered = [] {
    World::RegisterSystem(SystemOrder::Http, [](World&) { return std::make_unique<HttpSystem>(); });
    return true;
}();
} // namespace

} // namespace eng
