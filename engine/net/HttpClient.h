#pragma once
// HTTP GET with text replies over libcurl's multi interface. Get() starts a
// transfer and returns at once; Poll() (once per frame) moves every transfer on
// without blocking and finishes the handles of those that ended.
//
// Always on: TLS certificate and host name checks, a connect and a total
// time-out, a body size cap. Never: redirects (a 3xx reply fails with "redirect
// refused"), protocols other than http and https. Error texts and log lines never
// show the query string of a URL, which may carry personal data.
// Main thread only.

#include "engine/net/HttpRequest.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct HttpOptions {
    float connectTimeout = 10.0f;  // seconds to get a connection (TLS included); <= 0 means the default
    float timeout = 30.0f;         // seconds for the whole request; <= 0 means the default
    size_t maxBodyBytes = 4u << 20;  // the reply body may not pass this; 0 means the default
    // Extra request headers. A name or value holding CR or LF fails the request (BadUrl).
    std::vector<std::pair<std::string, std::string>> headers;
    // When set, these PEM certificates are the only trusted authorities instead of
    // the system's bundle. Checks stay on either way.
    std::string caCertificatesPem;
    // The client logs nothing about this request (an address that must stay out
    // of logs); the caller reports its outcome in its own words.
    bool quiet = false;
};

class HttpClient {
public:
    HttpClient();
    // Pending requests read Failed / ClientGone afterwards; their handles stay valid.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. A bad URL or header gives a handle that has already failed.
    HttpRequest Get(const std::string& url, const HttpOptions& options = {});

    // Moves all transfers on and finishes those that ended. Returns at once unless
    // waitMs > 0, in which case it may sleep that long for network activity first
    // (tools and tests; the frame loop passes 0). Returns the count still pending.
    int Poll(int waitMs = 0);

    // Cancels every pending request (each reads Failed / Cancelled).
    void CancelAll();

    int PendingCount() const;

    static constexpr size_t MaxHeaderBytes = 64u << 10;  // cap on one reply's headers

private:
    struct Transfer;
    void Finish(Transfer& t, int curlCode);
    void Remove(size_t index);

    void* multi_ = nullptr;  // CURLM*, kept opaque so the curl header stays in the .cpp
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace eng
