#pragma once
// libcurl's entry points, taken from the library the first time a transfer
// needs them. Curl brings TLS, Kerberos, LDAP and more with it, and most runs
// never send a request, so a desktop build opens it only then; a build that
// links it (Android's) hands back its own functions.

#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_info_read) multiInfoRead;

    // Opens and initialises the library once per process; later calls return the same
    // result. Null, with the reason in `error`, when it cannot be opened or lacks a function.
    static const CurlLibrary* get(std::string& error);
};

}  // namespace engine
