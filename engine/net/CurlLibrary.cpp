/*
 * Fills one process-wide table of libcurl function pointers by loading the shared library at run
 * time. The table is handed out only once every lookup and the global initialisation have
 * succeeded, which the ready flag records. After a failure the flag stays false, so a later load()
 * starts again from the beginning.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {

namespace {

constexpr const char* kLibraryName = "libcurl.so.4";

CurlLibrary library;
bool ready = false;

template <typename Function>
bool find(void* object, const char* name, Function& function, std::string& why) {
    // The target's own type drives the cast, so a pointer declared with decltype in the table gets
    // the matching signature.
    function = reinterpret_cast<Function>(dlsym(object, name));
    if (!function) why = std::string("the web request library lacks ") + name;
    return function != nullptr;
}

} // namespace

const CurlLibrary* CurlLibrary::load(std::string& why) {
    if (ready) return &library;
    void* object = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!object) {
        // dlerror() clears its message when read, so it is called once and the result kept.
        const char* error = dlerror();
        why = std::string("cannot load the web request library: ") + (error ? error : kLibraryName);
        return nullptr;
    }
    CurlLibrary& l = library;
    decltype(&curl_global_init) globalInit = nullptr;
    // The chain stops at the first missing function, so `why` names that one.
    const bool complete =
        find(object, "curl_global_init", globalInit, why) && find(object, "curl_multi_init", l.multiInit, why) &&
        find(object, "curl_multi_cleanup", l.multiCleanup, why) &&
        find(object, "curl_multi_add_handle", l.multiAddHandle, why) &&
        find(object, "curl_multi_remove_handle", l.multiRemoveHandle, why) &&
        find(object, "curl_multi_perform", l.multiPerform, why) &&
        find(object, "curl_multi_info_read", l.multiInfoRead, why) && find(object, "curl_easy_init", l.easyInit, why) &&
        find(object, "curl_easy_cleanup", l.easyCleanup, why) && find(object, "curl_easy_setopt", l.easySetopt, why) &&
        find(object, "curl_easy_getinfo", l.easyGetinfo, why) &&
        find(object, "curl_easy_strerror", l.easyStrerror, why);
    if (!complete) {
        dlclose(object);
        return nullptr;
    }
    // Once for the process, never undone: the library stays loaded to its end.
    if (const CURLcode started = globalInit(CURL_GLOBAL_DEFAULT); started != CURLE_OK) {
        // The message text lives inside the library, so it must be copied into `why` before
        // dlclose unloads it.
        why = std::string("the web request library does not start: ") + l.easyStrerror(started);
        dlclose(object);
        return nullptr;
    }
    ready = true;
    return &library;
}

} // namespace engine
