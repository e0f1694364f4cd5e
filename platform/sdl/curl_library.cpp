// Loading libcurl on first use (see curl_library.h).
#include "platform/sdl/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace zb::sdl {

namespace {

// Fills a table of libcurl functions by name at run time, so the program does not need the library
// in order to start. curlLibrary does this once for the whole process and keeps the outcome, table
// or failure text, in statics that every later call reads.
template <typename F>
bool find(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(lib, name));
    return out != nullptr;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string& error) {
    static std::once_flag once;
    static CurlLibrary api{};
    static const CurlLibrary* loaded = nullptr;
    static std::string failure;
    // Other threads calling meanwhile wait here until the first has finished. A failure returns
    // normally, which also counts as done, so loading is not tried again in this run.
    std::call_once(once, [] {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            failure = std::string("libcurl cannot be loaded: ") + (why ? why : "?");
            return;
        }
        // The chain stops at the first name not found, leaving the later pointers null.
        bool ok = find(lib, "curl_global_init", api.global_init) && find(lib, "curl_easy_init", api.easy_init) &&
                  find(lib, "curl_easy_setopt", api.easy_setopt) && find(lib, "curl_easy_getinfo", api.easy_getinfo) &&
                  find(lib, "curl_easy_cleanup", api.easy_cleanup) && find(lib, "curl_easy_strerror", api.easy_strerror) &&
                  find(lib, "curl_multi_init", api.multi_init) && find(lib, "curl_multi_add_handle", api.multi_add_handle) &&
                  find(lib, "curl_multi_remove_handle", api.multi_remove_handle) &&
                  find(lib, "curl_multi_perform", api.multi_perform) && find(lib, "curl_multi_poll", api.multi_poll) &&
                  find(lib, "curl_multi_wakeup", api.multi_wakeup) &&
                  find(lib, "curl_multi_info_read", api.multi_info_read) &&
                  find(lib, "curl_multi_cleanup", api.multi_cleanup);
        if (!ok) {
            failure = "libcurl is too old: it lacks curl_multi_poll or curl_multi_wakeup";
            return;  // the library stays loaded; nothing of it is called
        }
        if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            failure = "libcurl does not start";
            return;
        }
        // Set only after every step has succeeded, so callers never receive a partly filled table.
        loaded = &api;
    });
    if (!loaded) error = failure;
    return loaded;
}

}  // namespace zb::sdl
