#pragma once
// The row templates of the two point lists. Rows are drawn at full size
// here and scaled down by their list (0.6 and 0.65).
//
// A gift-code row's copy button, "GiftCodeCopyButton_<index>", is the box
// showing the code: its first text is the code, which is also what the
// automation channel reports as the node's text.
#include "kit/scene/game_object.h"

namespace kit {
class Platform;
}

namespace zorbel {

class GiftCodeView;
class IAnyMessageController;
class PointHistoryView;

// Both references must outlive the row.
GiftCodeView* MakeGiftCodeRow(kit::GameObject& content, int index, IAnyMessageController& message,
                              kit::Platform& platform);
PointHistoryView* MakePointHistoryRow(kit::GameObject& content, int index);

}  // namespace zorbel
