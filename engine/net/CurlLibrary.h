#pragma once
// libcurl, opened on first use instead of linked: its dependency tree (TLS,
// Kerberos, LDAP, ...) costs the game's start-up several milliseconds of
// symbol binding, and most runs never make a request. Internal to engine/net.

#include <curl/curl.h>

#include <memory>
#include <string>

namespace eng {

struct CurlLibrary {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;

    // Opens the shared library and finds every function; nullptr and the
    // reason in `error` when either fails. The library stays loaded.
    static std::unique_ptr<CurlLibrary> Open(const char* soname, std::string& error);
};

// The process's libcurl ("libcurl.so.4"), opened and globally initialised once;
// nullptr, logged once as an error, when it cannot be loaded.
const CurlLibrary* Curl();

} // namespace eng
