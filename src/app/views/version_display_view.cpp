/*
 * Composes the label from the version given to the constructor; a null label is skipped.
 */
#include "app/views/version_display_view.h"

#include "kit/ui/ui_text.h"

namespace zorbel {

void VersionDisplayView::Start() {
  if (versionText) versionText->text = "Ver " + _version;
}

}  // namespace zorbel
