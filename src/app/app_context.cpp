/*
 * Keeps one changeable context for the whole run, shared by reference.
 */
#include "app/app_context.h"

namespace zorbel {

AppContext& AppContext::Current() {
  static AppContext context;
  return context;
}

}  // namespace zorbel
