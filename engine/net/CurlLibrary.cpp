/*
 * Loads libcurl at run time and fills a table of function pointers to call it through. Curl()
 * opens it on the first call and afterwards returns the same table, or the same nullptr, for the
 * rest of the process.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

#include <mutex>
#include <type_traits>

namespace eng {

std::unique_ptr<CurlLibrary> CurlLibrary::Open(const char* soname, std::string& error) {
    // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL keeps
    // libcurl's symbols from serving libraries loaded afterwards.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : std::string("cannot open ") + soname;
        return nullptr;
    }
    auto lib = std::make_unique<CurlLibrary>();
    bool complete = true;
    // Casts to whatever type the slot has, so slot and symbol name must be paired by hand: nothing
    // checks them. Only the first missing name goes into error.
    auto find = [&](auto& slot, const char* symbol) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, symbol));
        if (!slot && complete) {
            complete = false;
            error = std::string(soname) + " has no " + symbol;
        }
    };
    find(lib->global_init, "curl_global_init");
    find(lib->easy_init, "curl_easy_init");
    find(lib->easy_cleanup, "curl_easy_cleanup");
    find(lib->easy_setopt, "curl_easy_setopt");
    find(lib->easy_getinfo, "curl_easy_getinfo");
    find(lib->easy_strerror, "curl_easy_strerror");
    find(lib->slist_append, "curl_slist_append");
    find(lib->slist_free_all, "curl_slist_free_all");
    find(lib->multi_init, "curl_multi_init");
    find(lib->multi_cleanup, "curl_multi_cleanup");
    find(lib->multi_add_handle, "curl_multi_add_handle");
    find(lib->multi_remove_handle, "curl_multi_remove_handle");
    find(lib->multi_perform, "curl_multi_perform");
    find(lib->multi_poll, "curl_multi_poll");
    find(lib->multi_info_read, "curl_multi_info_read");
    if (!complete) return nullptr;  // the handle stays open: harmless, and it may be shared
    return lib;
}

const CurlLibrary* Curl() {
    static std::once_flag once;
    static std::unique_ptr<CurlLibrary> lib;
    // Threads that arrive during the first call wait for it. A failed load is not retried, since
    // returning from the block uses up the flag.
    std::call_once(once, [] {
        std::string error;
        lib = CurlLibrary::Open("libcurl.so.4", error);
        if (!lib) {
            Log::Error("HTTP: libcurl could not be loaded (" + error + "); every request will fail");
            return;
        }
        if (lib->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::Error("HTTP: libcurl could not be initialised; every request will fail");
            lib.reset();
        }
    });
    return lib.get();
}

} // namespace eng
