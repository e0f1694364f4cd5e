// libcurl, loaded when the first download is asked for rather than when the program starts: it
// and the two dozen libraries it needs (TLS, Kerberos, LDAP, ...) cost every start-up time,
// while most sessions of a child's game never download anything. Loaded once; thread-safe.
#pragma once
#include <string>

#include <curl/curl.h>

namespace zb::sdl {

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

// The library, loaded and initialised on the first call; null with error set when it cannot be
// (then downloads fail with that text).
const CurlLibrary* curlLibrary(std::string& error);

}  // namespace zb::sdl
