#pragma once
// The world's HTTP client: one per world, made on first use and polled once per
// frame in the async-completion phase, so replies arrive at the end of a frame
// and routines waiting on them resume in the next. Requests still pending when
// the world goes read Failed / ClientGone. Game code uses Http (engine/net/Http.h).

#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

#include <memory>

namespace eng {

class HttpSystem : public WorldSystem {
public:
    // The client, made on the first call.
    HttpClient& Client();
    void OnAsyncCompletions() override;

private:
    std::unique_ptr<HttpClient> client;
};

} // namespace eng
