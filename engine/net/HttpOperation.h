#pragma once
// An HTTP request as something a routine can wait for:
//   auto op = eng::Http::Get(url);
//   co_await op;                       // resumes once the request has finished
//   if (op->Succeeded()) Use(op->Body()); else Report(op->Error());
// Main thread only, like the request it wraps.

#include "engine/net/HttpRequest.h"
#include "engine/scene/Routine.h"

#include <string>

namespace eng {

class HttpOperation : public AsyncOp {
public:
    explicit HttpOperation(HttpRequest request) : request(std::move(request)) {}

    // Finished either way (a whole 2xx reply or a failure). Note that
    // HttpRequest::IsDone() means success; here that is Succeeded().
    bool IsDone() const override { return request.IsFinished(); }
    bool Succeeded() const { return request.IsDone(); }
    const HttpRequest& Request() const { return request; }
    // Shortcuts to the request's reply (see HttpRequest.h).
    const std::string& Body() const { return request.Body(); }
    const std::string& Error() const { return request.Error(); }
    long StatusCode() const { return request.StatusCode(); }
    // Stops the request; waiters resume on their next frame.
    void Cancel() { request.Cancel(); }

private:
    HttpRequest request;
};

} // namespace eng
