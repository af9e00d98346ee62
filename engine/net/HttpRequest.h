#pragma once
// The caller's handle to one HTTP GET made by HttpClient. Handles are cheap to
// copy; all copies see the same request. A handle stays valid after the client
// is gone (a request still pending then reads Failed / ClientGone).
// Main thread only, like the client that fills it in during Poll().

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

enum class HttpStatus {
    Pending,  // still running; Poll() moves it on
    Done,     // a 2xx reply arrived whole
    Failed,   // see Failure() and Error()
};

enum class HttpFailure {
    None,
    BadUrl,       // empty, malformed, or a scheme other than http / https
    Connect,      // name lookup or connection failed
    Timeout,      // connect or total time-out ran out
    TooLarge,     // the body passed maxBodyBytes (or the headers passed their own cap)
    Redirect,     // a 3xx reply: redirects are never followed
    ErrorStatus,  // a 4xx or 5xx reply; StatusCode() and Body() hold it
    Certificate,  // TLS peer certificate or host name check failed
    Cancelled,    // Cancel() was called
    ClientGone,   // the client was destroyed first
    Other,        // any other transfer error
};

struct HttpHeader {
    std::string name;  // as the server spelled it
    std::string value; // leading and trailing blanks removed
};

// Written by HttpClient, read through HttpRequest.
struct HttpRequestState {
    std::string url;  // without query, fragment or user info: safe to show
    HttpStatus status = HttpStatus::Pending;
    HttpFailure failure = HttpFailure::None;
    long statusCode = 0;
    std::string body;
    std::string error;
    std::vector<HttpHeader> headers;
    bool cancelRequested = false;
};

class HttpRequest {
public:
    // An empty handle reads as Failed / BadUrl with the error "no request".
    HttpRequest();

    HttpStatus Status() const { return state_->status; }
    bool IsPending() const { return state_->status == HttpStatus::Pending; }
    bool IsDone() const { return state_->status == HttpStatus::Done; }
    bool IsFailed() const { return state_->status == HttpStatus::Failed; }
    // Done or failed: nothing will change any more.
    bool IsFinished() const { return state_->status != HttpStatus::Pending; }

    HttpFailure Failure() const { return state_->failure; }
    // Why it failed, empty when it has not. Never holds the URL's query string.
    const std::string& Error() const { return state_->error; }
    // The HTTP status of the last reply; 0 when none came.
    long StatusCode() const { return state_->statusCode; }
    // The reply body as received (bytes, normally UTF-8 text); also kept for error
    // replies. Empty while pending.
    const std::string& Body() const { return state_->body; }
    // Headers of the final reply, in arrival order.
    const std::vector<HttpHeader>& Headers() const { return state_->headers; }
    // The first header of that name (any case), or empty.
    std::string Header(std::string_view name) const;
    // The address without its query string, for logs.
    const std::string& Url() const { return state_->url; }

    // Stops a pending request at once: it reads Failed / Cancelled from now on and
    // the client drops the transfer at its next Poll(). No effect once finished.
    void Cancel();

    // Whether two handles are copies of one request.
    bool operator==(const HttpRequest& o) const { return state_ == o.state_; }

private:
    friend class HttpClient;
    explicit HttpRequest(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {}

    // Shared with the client's transfer: the one place two owners are the point.
    std::shared_ptr<HttpRequestState> state_;
};

} // namespace eng
