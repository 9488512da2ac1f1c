#pragma once
// The web request library, loaded at the first request rather than with the program. It brings
// some thirty further libraries (TLS, Kerberos, LDAP, SSH, compression) whose loading and start
// would otherwise sit on the path to the first frame and in the memory of every run, when most
// runs never ask the web for anything. Loaded and started once, and kept for the rest of the
// process.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    // Null when the library or one of its functions can't be found, or it does not start; `why`
    // then says which.
    static const CurlLibrary* load(std::string& why);

    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
};

} // namespace engine
