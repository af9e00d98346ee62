/*
 * Runs HTTP GETs on one libcurl multi handle. Get checks the URL and headers, sets up an easy
 * handle inside a Transfer and lists it; while Poll drives libcurl, two static callbacks gather
 * headers and body in that Transfer. When libcurl reports an end, Poll takes the Transfer off the
 * list and Finish moves the outcome into the HttpRequestState shared with the caller's handle. A
 * refused request never enters the list, and a cancelled one stays there until Poll, CancelAll or
 * the destructor removes it.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float DefaultConnectTimeout = 10.0f;
constexpr float DefaultTimeout = 30.0f;
constexpr size_t DefaultMaxBodyBytes = 4u << 20;

long ToMilliseconds(float seconds, float fallback) {
    // Written as !(seconds > 0) so that NaN takes the fallback too, like zero, negatives and
    // infinity. 2.5 s gives 2500 ms.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) seconds = fallback;
    // Keep within what libcurl takes; a day is more than any game request needs.
    return static_cast<long>(std::min(seconds, 86400.0f) * 1000.0f + 0.5f);
}

// A CR or LF inside a header would end its line early and turn the rest into further headers.
bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Line ends are cut at the back only: libcurl hands OnHeader each line with its CR LF still on
    // it.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

void Fail(HttpRequestState& s, HttpFailure failure, std::string error) {
    s.status = HttpStatus::Failed;
    s.failure = failure;
    s.error = std::move(error);
}

// Used by Finish after its own size caps are ruled out; a callback abort reaches libcurl as a
// write error, which would read as Other here.
HttpFailure Classify(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return HttpFailure::Connect;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM: return HttpFailure::Certificate;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpFailure::BadUrl;
    case CURLE_FILESIZE_EXCEEDED: return HttpFailure::TooLarge;
    default: return HttpFailure::Other;
    }
}

} // namespace

// One running GET. Held by unique_ptr because libcurl keeps raw pointers to this object and its
// errorBuffer, so its address must not change when transfers_ grows.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequestState> state;
    std::string fullUrl;  // only to scrub its query out of error texts
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    size_t maxBody = DefaultMaxBodyBytes;
    bool quiet = false;
    // Filled while the reply streams in; moved into the state when it ends, so a
    // failed transfer never shows half a body.
    std::string body;
    std::vector<HttpHeader> headers;
    size_t headerBytes = 0;
    bool bodyTooLarge = false;
    bool headersTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first, as it still refers to the header list and errorBuffer. It must
    // already be detached from the multi handle.
    ~Transfer() {
        if (easy) Curl()->easy_cleanup(easy);  // only made when libcurl loaded
        if (requestHeaders) Curl()->slist_free_all(requestHeaders);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        // body never passes maxBody, so the subtraction can't wrap. With a cap of 10 and 8 bytes
        // held, 2 more fit and 3 abort.
        if (bytes > t->maxBody - t->body.size()) {
            t->bodyTooLarge = true;
            return 0;  // anything short of bytes aborts the transfer
        }
        t->body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        // Counted over the whole transfer: a new status line clears the headers but not this sum.
        t->headerBytes += bytes;
        if (t->headerBytes > MaxHeaderBytes) {
            t->headersTooLarge = true;
            return 0;
        }
        std::string_view line = Trim(std::string_view(data, bytes));
        // A new status line (after "100 Continue") starts a new set of headers.
        if (line.substr(0, 5) == "HTTP/") {
            t->headers.clear();
            return bytes;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return bytes;
        t->headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
        return bytes;
    }
};

HttpClient::HttpClient() {
    // Without libcurl multi_ stays null, and Get then refuses each request.
    if (const CurlLibrary* curl = Curl()) {
        multi_ = curl->multi_init();
        if (!multi_) Log::Error("HTTP: libcurl multi handle could not be made; every request will fail");
    }
}

HttpClient::~HttpClient() {
    for (auto& t : transfers_) {
        // A request already cancelled keeps its Cancelled result.
        if (t->state->status == HttpStatus::Pending) Fail(*t->state, HttpFailure::ClientGone, "client shut down");
        Curl()->multi_remove_handle(Multi(multi_), t->easy);
    }
    // Order matters to libcurl: easy handles are detached, then cleaned up here by ~Transfer, and
    // the multi handle goes last.
    transfers_.clear();
    if (multi_) Curl()->multi_cleanup(Multi(multi_));
}

HttpRequest HttpClient::Get(const std::string& url, const HttpOptions& options) {
    auto state = std::make_shared<HttpRequestState>();
    state->url = Url::ForLog(url);
    HttpRequest handle(state);

    // Common exit for requests that can't start. It fails the state that handle already shares; a
    // Transfer built so far is freed when Get returns.
    auto refuse = [&](HttpFailure failure, const std::string& why) {
        Fail(*state, failure, why);
        if (!options.quiet) Log::Warning("HTTP GET " + state->url + " refused: " + why);
        return handle;
    };
    std::string scheme = Url::Scheme(url);
    if (scheme != "http" && scheme != "https") return refuse(HttpFailure::BadUrl, "bad URL: only http and https are allowed");
    for (const auto& [name, value] : options.headers)
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
            return refuse(HttpFailure::BadUrl, "bad request header");
    if (!multi_) return refuse(HttpFailure::Other, "HTTP unavailable");
    const CurlLibrary& curl = *Curl();  // loaded, since the multi handle exists

    auto t = std::make_unique<Transfer>();
    t->state = state;
    t->fullUrl = url;
    t->maxBody = options.maxBodyBytes > 0 ? options.maxBodyBytes : DefaultMaxBodyBytes;
    t->quiet = options.quiet;
    t->easy = curl.easy_init();
    if (!t->easy) return refuse(HttpFailure::Other, "HTTP unavailable");

    CURL* e = t->easy;
    curl.easy_setopt(e, CURLOPT_URL, url.c_str());
    curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With following off, a 3xx ends as an ordinary reply, which Finish then turns into Redirect.
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(e, CURLOPT_MAXREDIRS, 0L);
    // libcurl's defaults already, stated so no later edit can drift from them.
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(options.connectTimeout, DefaultConnectTimeout));
    curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, ToMilliseconds(options.timeout, DefaultTimeout));
    // Refuses early when Content-Length already says too much; OnBody catches the rest.
    curl.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<size_t>(t->maxBody, INT64_MAX)));
    // Decoded bytes go through OnBody, so the cap also holds for compressed replies.
    curl.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // libcurl takes plain function pointers, so the callbacks are static and get their Transfer
    // back through the matching DATA option.
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl.easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl.easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl.easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl.easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (!options.caCertificatesPem.empty()) {
        // With CURL_BLOB_COPY libcurl keeps its own copy, as the transfer runs on after Get
        // returns and options may be gone.
        curl_blob blob{const_cast<char*>(options.caCertificatesPem.data()), options.caCertificatesPem.size(),
                       CURL_BLOB_COPY};
        curl.easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
    }
    for (const auto& [name, value] : options.headers) {
        // libcurl sends no header for "Name:" with nothing after it; "Name;" is its form for an
        // empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A failed append returns null and leaves the old list as it was, so requestHeaders keeps
        // that list for ~Transfer to free.
        curl_slist* grown = curl.slist_append(t->requestHeaders, line.c_str());
        if (!grown) return refuse(HttpFailure::Other, "out of memory");
        t->requestHeaders = grown;
    }
    // libcurl does not copy this list, so the Transfer owns it until the easy handle is gone.
    if (t->requestHeaders) curl.easy_setopt(e, CURLOPT_HTTPHEADER, t->requestHeaders);

    // Listed only once the multi handle has taken it, so each entry in transfers_ can later be
    // detached. Moving the unique_ptr leaves the Transfer where libcurl's pointers expect it.
    if (curl.multi_add_handle(Multi(multi_), e) != CURLM_OK) return refuse(HttpFailure::Other, "HTTP unavailable");
    transfers_.push_back(std::move(t));
    return handle;
}

int HttpClient::Poll(int waitMs) {
    // Counts down because Remove shifts the entries above i, which have been visited by then.
    for (size_t i = transfers_.size(); i-- > 0;)
        if (transfers_[i]->state->cancelRequested) Remove(i);
    // Must come before Curl() is dereferenced, which gives null when libcurl did not load.
    if (transfers_.empty()) return 0;

    const CurlLibrary& curl = *Curl();  // transfers exist only with libcurl loaded
    int running = 0;
    curl.multi_perform(Multi(multi_), &running);
    // Sleeps only if something still runs after the first pass; the second pass handles what the
    // wait brought in.
    if (waitMs > 0 && running > 0) {
        curl.multi_poll(Multi(multi_), nullptr, 0, waitMs, nullptr);
        curl.multi_perform(Multi(multi_), &running);
    }
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;  // msg dies with the handle removal below
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->easy == easy; });
        if (it == transfers_.end()) continue;
        // Out of the list before Finish logs: a log listener may start a request.
        std::unique_ptr<Transfer> done = std::move(*it);
        transfers_.erase(it);
        // Detached before done goes out of scope and cleans up the easy handle.
        curl.multi_remove_handle(Multi(multi_), done->easy);
        Finish(*done, code);
    }
    return static_cast<int>(transfers_.size());
}

// CURLE_OK only means that a reply came in whole; its status then decides, so a 404 arrives as
// CURLE_OK and ends as ErrorStatus.
void HttpClient::Finish(Transfer& t, int curlCode) {
    HttpRequestState& s = *t.state;
    auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    Curl()->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // Set for failures too: a reply stopped at the size cap still shows its status, and 0 remains
    // when none came.
    s.statusCode = status;

    if (code == CURLE_OK && status >= 200 && status < 300) {
        s.status = HttpStatus::Done;
        s.body = std::move(t.body);
        s.headers = std::move(t.headers);
        return;
    }
    if (code == CURLE_OK) {
        // Error replies keep their body and headers: servers often explain there.
        s.body = std::move(t.body);
        s.headers = std::move(t.headers);
        if (status >= 300 && status < 400)
            Fail(s, HttpFailure::Redirect, "redirect refused");
        else if (status >= 400)
            Fail(s, HttpFailure::ErrorStatus, "HTTP " + std::to_string(status));
        else
            Fail(s, HttpFailure::Other, "unexpected HTTP status " + std::to_string(status));
    } else if (t.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        Fail(s, HttpFailure::TooLarge, "reply body over the size cap of " + std::to_string(t.maxBody) + " bytes");
    } else if (t.headersTooLarge) {
        Fail(s, HttpFailure::TooLarge, "reply headers over the size cap of " + std::to_string(MaxHeaderBytes) + " bytes");
    } else {
        // The buffer says more than the code's generic text when libcurl filled it.
        std::string text = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(Curl()->easy_strerror(code));
        // libcurl's text may quote the URL, so the query is cut out before the text reaches
        // Error() and the log.
        Fail(s, Classify(code), Url::ScrubQuery(std::move(text), t.fullUrl));
    }
    if (!t.quiet) Log::Warning("HTTP GET " + s.url + " failed: " + s.error);
}

// Detaches first, since erase runs ~Transfer. The state is left alone, so the request must already
// have its result.
void HttpClient::Remove(size_t index) {
    Curl()->multi_remove_handle(Multi(multi_), transfers_[index]->easy);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void HttpClient::CancelAll() {
    // Goes through a temporary handle to reuse Cancel's rule that a finished request is left as it
    // is.
    for (auto& t : transfers_) HttpRequest(t->state).Cancel();
    for (size_t i = transfers_.size(); i-- > 0;) Remove(i);
}

int HttpClient::PendingCount() const {
    // Cancelled transfers may stay listed until the next Poll, so they are not counted.
    return static_cast<int>(std::count_if(transfers_.begin(), transfers_.end(),
                                          [](const auto& t) { return !t->state->cancelRequested; }));
}

} // namespace eng
