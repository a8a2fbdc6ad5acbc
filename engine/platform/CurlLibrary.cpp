/*
 * Fills one table of libcurl function pointers for the whole process, from the linked functions
 * when TA_CURL_LINKED is defined and through dlopen and dlsym otherwise. `get` runs `bind` and
 * then curl's global init once, and keeps the outcome, good or bad, so a failed load is not tried
 * again. Callers share the table and must check for null first.
 */
#include "engine/platform/CurlLibrary.h"

#include <mutex>

#ifndef TA_CURL_LINKED
#include <dlfcn.h>
#endif

namespace engine {

namespace {

#ifdef TA_CURL_LINKED

bool bind(CurlLibrary& lib, std::string&) {
    // Filled by position, so the order must match the struct's fields. The add and remove handle
    // functions share one type, so swapping them would still compile.
    lib = {curl_global_init,      curl_easy_init,           curl_easy_cleanup,  curl_easy_setopt,
           curl_easy_getinfo,     curl_easy_strerror,       curl_multi_init,    curl_multi_cleanup,
           curl_multi_add_handle, curl_multi_remove_handle, curl_multi_perform, curl_multi_poll,
           curl_multi_wakeup,     curl_multi_info_read};
    return true;
}

#else

// The OpenSSL build first (the one the headers come from), then Debian's GnuTLS one:
// both take the same options and verify peers the same way.
constexpr const char* kSonames[] = {"libcurl.so.4", "libcurl-gnutls.so.4"};

template <class Function>
bool take(void* handle, const char* name, Function& slot, std::string& error) {
    slot = reinterpret_cast<Function>(dlsym(handle, name));
    if (!slot) error = std::string("the HTTP library has no ") + name;
    return slot != nullptr;
}

bool bind(CurlLibrary& lib, std::string& error) {
    void* handle = nullptr;
    for (const char* soname : kSonames) {
        // RTLD_NOW makes unresolved symbols fail here, where the next name can still be tried,
        // rather than at a later call.
        handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (handle) break;
    }
    if (!handle) {
        // Describes the latest failure, so when both names fail the text is about the second.
        // dlerror may return null, which std::string must not be given.
        const char* why = dlerror();
        error = std::string("no HTTP library (libcurl): ") + (why ? why : "not found");
        return false;
    }
    // Kept open for the rest of the process: curl's threads may outlive any one client.
    return take(handle, "curl_global_init", lib.globalInit, error) &&
           take(handle, "curl_easy_init", lib.easyInit, error) &&
           take(handle, "curl_easy_cleanup", lib.easyCleanup, error) &&
           take(handle, "curl_easy_setopt", lib.easySetopt, error) &&
           take(handle, "curl_easy_getinfo", lib.easyGetinfo, error) &&
           take(handle, "curl_easy_strerror", lib.easyStrerror, error) &&
           take(handle, "curl_multi_init", lib.multiInit, error) &&
           take(handle, "curl_multi_cleanup", lib.multiCleanup, error) &&
           take(handle, "curl_multi_add_handle", lib.multiAddHandle, error) &&
           take(handle, "curl_multi_remove_handle", lib.multiRemoveHandle, error) &&
           take(handle, "curl_multi_perform", lib.multiPerform, error) &&
           take(handle, "curl_multi_poll", lib.multiPoll, error) &&
           take(handle, "curl_multi_wakeup", lib.multiWakeup, error) &&
           take(handle, "curl_multi_info_read", lib.multiInfoRead, error);
}

#endif

}  // namespace

const CurlLibrary* CurlLibrary::get(std::string& error) {
    static std::once_flag once;
    static CurlLibrary library{};
    static bool ready = false;
    static std::string failure;
    // Concurrent callers wait here until the first has finished; after that the statics are only
    // read.
    std::call_once(once, [] {
        ready = bind(library, failure);
        // A failed bind can leave slots null, so globalInit is reached only when `ready` is true.
        if (ready && library.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            failure = "the HTTP library did not start";
            ready = false;
        }
    });
    if (!ready) error = failure;
    return ready ? &library : nullptr;
}

}  // namespace engine
