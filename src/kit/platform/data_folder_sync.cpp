#include "kit/platform/data_folder_sync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kit {

#ifdef __EMSCRIPTEN__
// The page's mirror (src/app/web/shell.html): coalesces requests, runs
// FS.syncfs and runs it again on the page's hiding.
EM_JS(void, zorbel_request_data_sync, (), {
  if (Module.zorbelRequestDataSync) Module.zorbelRequestDataSync();
});
void RequestDataFolderSync() { zorbel_request_data_sync(); }
#else
void RequestDataFolderSync() {}
#endif

}  // namespace kit
