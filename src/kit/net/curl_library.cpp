/*
 * Loads libcurl at run time and fills a table of function pointers that callers use in place of
 * linked curl functions. The first Get runs Load, which opens the library, resolves the symbols
 * and initialises curl; the outcome, good or bad, is kept in a static for later calls.
 */
#include "kit/net/curl_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <iterator>
#include <mutex>

#include "kit/log/log.h"

namespace kit {
namespace {

// A non-empty error marks failure. The table may then hold null pointers, so Get hands it out only
// when error is empty.
struct Loaded {
  CurlLibrary library;
  std::string error;  // empty when loaded
};

// Fn is deduced from the table's field, so the symbol is cast to the type curl's own header
// declares. On failure out keeps its null.
template <class Fn>
bool Resolve(void* handle, const char* name, Fn& out, std::string& error) {
  void* symbol = dlsym(handle, name);
  if (!symbol) {
    if (error.empty()) error = std::string("libcurl has no ") + name;
    return false;
  }
  out = reinterpret_cast<Fn>(symbol);
  return true;
}

Loaded Load() {
  Loaded loaded;
  void* handle = nullptr;
  for (const char* name : {"libcurl.so.4", "libcurl.so"}) {
    // RTLD_NOW makes unresolved functions fail here, not at a later call; RTLD_LOCAL keeps curl's
    // symbols from serving libraries loaded afterwards. The versioned name is tried first.
    if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  }
  if (!handle) {
    const char* why = dlerror();
    loaded.error = std::string("cannot load libcurl: ") + (why ? why : "not found");
    kit::log::Error("http: %s", loaded.error.c_str());
    return loaded;
  }
  CurlLibrary& c = loaded.library;
  std::string& e = loaded.error;
  // Every symbol is resolved (no short circuit), so the error names each one missing.
  const bool resolved[] = {
      Resolve(handle, "curl_global_init", c.global_init, e),
      Resolve(handle, "curl_easy_init", c.easy_init, e),
      Resolve(handle, "curl_easy_setopt", c.easy_setopt, e),
      Resolve(handle, "curl_easy_getinfo", c.easy_getinfo, e),
      Resolve(handle, "curl_easy_strerror", c.easy_strerror, e),
      Resolve(handle, "curl_easy_cleanup", c.easy_cleanup, e),
      Resolve(handle, "curl_multi_init", c.multi_init, e),
      Resolve(handle, "curl_multi_add_handle", c.multi_add_handle, e),
      Resolve(handle, "curl_multi_remove_handle", c.multi_remove_handle, e),
      Resolve(handle, "curl_multi_perform", c.multi_perform, e),
      Resolve(handle, "curl_multi_info_read", c.multi_info_read, e),
      Resolve(handle, "curl_multi_poll", c.multi_poll, e),
      Resolve(handle, "curl_multi_cleanup", c.multi_cleanup, e),
      Resolve(handle, "curl_slist_append", c.slist_append, e),
      Resolve(handle, "curl_slist_free_all", c.slist_free_all, e),
  };
  // global_init may be called only once this holds, since its own pointer could be among the
  // missing.
  bool ok = std::all_of(std::begin(resolved), std::end(resolved), [](bool r) { return r; });
  if (!ok) {
    kit::log::Error("http: %s", e.c_str());
  } else if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    e = "libcurl could not start";
    kit::log::Error("http: %s", e.c_str());
  }
  // The library stays loaded for the rest of the run: handles made by it may
  // live until the program ends.
  return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
  // Initialisation of a local static runs once even when threads race to it. A failure is
  // remembered too: later calls return the same error without trying again. The returned pointer
  // stays valid until static destruction.
  static const Loaded loaded = Load();
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace kit
