/*
 * Adds a "slot" entry to a JSON state object, gathered afresh on each call from the live scene and
 * the saved slot data. The manager decides: without one the entry is null and nothing else is
 * looked up, while a missing animation or popup only leaves its own field empty.
 */
#include "slot/slot_state.h"

#include "kit/scene/scene_manager.h"
#include "kit/ui/ui_text.h"
#include "slot/slot_animation_controller.h"
#include "slot/slot_manager.h"
#include "slot/slot_prize_book.h"
#include "slot/slot_result_popup.h"
#include "slot/slot_util.h"
#include "ui/base_popup_view.h"

namespace zorbel {

void AddSlotState(nlohmann::ordered_json& state) {
  auto* manager = kit::SceneManager::Main().FindObjectOfType<SlotManager>();
  if (!manager) {
    state["slot"] = nullptr;
    return;
  }
  nlohmann::ordered_json slot;
  slot["phase"] = SlotPhaseName(manager->Phase());
  slot["count"] = SlotUtil::SlotCount();
  slot["result"] = LotteryResultName(manager->Result());
  nlohmann::ordered_json angles = nlohmann::ordered_json::array();
  if (auto* animation = kit::SceneManager::Main().FindObjectOfType<SlotAnimationController>()) {
    for (float a : animation->CurrentReelAngles()) angles.push_back(a);
  }
  slot["reel_angles"] = angles;
  // What the prize popup says while it shows.
  auto* popup = kit::SceneManager::Main().FindObjectOfType<SlotResultPopup>();
  // The label pointer may be null, so it is tested before its text is read.
  slot["result_text"] = popup && popup->popup.IsShown() && popup->resultText ? popup->resultText->text : "";
  slot["unpaid_notice"] = manager->UnpaidNotice();
  slot["notice"] = manager->Notice();
  slot["unpaid_prizes"] = SlotPrizeBook::Owed().size();
  state["slot"] = slot;
}

}  // namespace zorbel
