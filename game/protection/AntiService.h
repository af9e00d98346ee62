#pragma once
// AntiService: how the protection system talks to its web service. Identity
// numbers and names travel only over HTTPS; plain http is allowed only to a
// literal loopback address (127.0.0.0/8 or [::1]: tests and a local service).
// Every request has the settings' time-out and a reply cap, and the HTTP client
// logs nothing about it: the service address stays out of the log, and the
// callers log their outcome without it.

#include "engine/net/Http.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class AntiService {
public:
    AntiService() = delete;

    static constexpr size_t kReplyCap = 64u << 10;    // holiday and verification replies
    static constexpr size_t kPolicyCap = 1u << 20;    // the privacy policy text

    // Whether a request may go to url; why not in `why` (names the setting).
    static bool AddressAllowed(std::string_view url, std::string& why);
    // The host part of url, without user info, brackets or port ("" when none).
    static std::string HostOf(std::string_view url);
    static bool IsLoopbackLiteral(std::string_view host);

    // A GET with the protection's options; an address refused by AddressAllowed
    // gives an operation that has already failed (nothing is sent).
    static std::shared_ptr<eng::HttpOperation> Get(const std::string& url, size_t cap);
    // A short name of why a request failed, safe for the log ("time-out", "connection", ...).
    static std::string FailureName(const eng::HttpRequest& request);
};
