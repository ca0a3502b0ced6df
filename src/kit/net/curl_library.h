#pragma once
// libcurl, loaded when the first HTTP request is made rather than with the
// program: curl brings some thirty libraries of its own (TLS, HTTP/2, IDN,
// Kerberos, LDAP...), whose loading and relocation cost a start-up more than
// the window does, and no request is made before the first frame.
#include <curl/curl.h>

#include <string>

namespace kit {

struct CurlLibrary {
  // The loaded library with curl_global_init done; nullptr (and `error`
  // filled) when it cannot be loaded. Loads once; later calls are cheap.
  static const CurlLibrary* Get(std::string* error = nullptr);

  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

}  // namespace kit
