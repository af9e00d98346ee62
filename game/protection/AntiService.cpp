/*
 * Decides which addresses the protection service may have and builds the GET requests to it.
 * AddressAllowed takes the host from HostOf and, for plain http, puts it through
 * IsLoopbackLiteral; Get asks AddressAllowed first and calls the HTTP client only on a yes. No
 * state is kept here: the time-out is read from AntiSetting for each request.
 */
#include "game/protection/AntiService.h"

#include "game/protection/AntiSetting.h"

#include "engine/net/Url.h"

std::string AntiService::HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return "";
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // The last '@' ends the user info, so "user:pw@host:8443" yields "host". The path is already
    // cut off, so an '@' in it plays no part.
    if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // An IPv6 literal is full of colons, so it has to leave before the port cut below:
    // "[::1]:8080" gives "::1", and an unclosed bracket gives "".
    if (!rest.empty() && rest[0] == '[') {
        const size_t close = rest.find(']');
        return close == std::string_view::npos ? "" : std::string(rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

bool AntiService::IsLoopbackLiteral(std::string_view host) {
    if (host == "::1") return true;
    // four decimal parts, the first 127
    int parts = 0, value = -1;
    bool first127 = false;
    // One step past the end closes the last part like the others. A value of -1 means no digit
    // yet, which refuses the empty part in "127..0.1".
    for (size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            if (value < 0 || value > 255) return false;
            if (parts == 0) first127 = value == 127;
            ++parts;
            value = -1;
        } else if (host[i] >= '0' && host[i] <= '9') {
            value = (value < 0 ? 0 : value * 10) + (host[i] - '0');
            // Stopping at once keeps a long run of digits from overflowing value.
            if (value > 255) return false;
        } else {
            return false;
        }
    }
    return parts == 4 && first127;
}

bool AntiService::AddressAllowed(std::string_view url, std::string& why) {
    const std::string scheme = eng::Url::Scheme(url);
    if (scheme == "https" && !HostOf(url).empty()) return true;
    if (scheme == "http" && IsLoopbackLiteral(HostOf(url))) return true;
    why = "the protection service address must be https (setting AntiSetting.serviceUrl, or --set protection.service); "
          "plain http only to 127.0.0.1";
    return false;
}

std::shared_ptr<eng::HttpOperation> AntiService::Get(const std::string& url, size_t cap) {
    std::string why;
    if (!AddressAllowed(url, why)) return std::make_shared<eng::HttpOperation>(eng::HttpRequest());
    eng::HttpOptions options;
    const AntiSetting* s = AntiSetting::Instance();
    // Missing settings or a time-out of zero or less fall back to 15 seconds.
    const float timeout = s && s->requestTimeoutSeconds > 0 ? s->requestTimeoutSeconds : 15.0f;
    options.timeout = timeout;
    options.connectTimeout = timeout;
    options.maxBodyBytes = cap;
    options.quiet = true;
    return eng::Http::Get(url, options);
}

std::string AntiService::FailureName(const eng::HttpRequest& r) {
    switch (r.Failure()) {
    case eng::HttpFailure::None: return "none";
    case eng::HttpFailure::BadUrl: return "address refused";
    case eng::HttpFailure::Connect: return "connection failed";
    case eng::HttpFailure::Timeout: return "time-out";
    case eng::HttpFailure::TooLarge: return "reply over the size cap";
    case eng::HttpFailure::Redirect: return "redirect refused";
    case eng::HttpFailure::ErrorStatus: return "HTTP " + std::to_string(r.StatusCode());
    case eng::HttpFailure::Certificate: return "certificate check failed";
    case eng::HttpFailure::Cancelled: return "cancelled";
    case eng::HttpFailure::ClientGone: return "client shut down";
    case eng::HttpFailure::Other: return "transfer error";
    }
    return "failed";
}
