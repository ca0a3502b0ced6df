#pragma once
// The slot's stored counters, in the key-value store:
//   "SlotCount"                 plays left (every change on OnChangedCount)
//   date + "SlotDayAdd"         1 once that date's daily chances were granted
//   "TodaySlot" + date          1 once a play was started that day or none was left
//   "IsFirstSlot"               1 once the first-play guarantee is over
//   "FirstDayPlayCountSlot"     losing draws counted during the guarantee (from 1)
// The date is the local date "yyyy/MM/dd" of the clock set with SetClock
// (the device's wall clock until then). Every change is saved at once, so a
// play paid for stays paid for after the app is killed.
#include <string>

#include "kit/stream/observable.h"
#include "kit/stream/subject.h"
#include "shared/time/i_local_clock.h"

namespace zorbel {

class SlotUtil {
 public:
  static constexpr const char* kSlotCountKey = "SlotCount";
  static constexpr const char* kDayAddSuffix = "SlotDayAdd";
  static constexpr const char* kTodaySlotPrefix = "TodaySlot";
  static constexpr const char* kIsFirstSlotKey = "IsFirstSlot";
  static constexpr const char* kFirstDayPlayCountKey = "FirstDayPlayCountSlot";

  // The clock whose local date keys the daily counters; null: the device's.
  // It must outlive its use.
  static void SetClock(const ILocalClock* clock);
  static std::string Today();

  static int SlotCount();
  static void SetSlotCount(int count);

  // Whether today's daily chances were granted.
  static bool HasPlayedToday();
  static void PlayedToday();
  // What the mission badges count for the slot: 1 until today's chances are granted.
  static int GetBadgeSlotCount();

  static bool IsFirstDaySlot();
  static void HasPlayedFirstDaySlot();
  static int GetFirstDayPlayCount();
  static void AddFirstDayPlayCount();

  static bool HasEmptyTodaySlot();
  static void EmptyTodaySlot();

  static const kit::Observable<kit::Unit>& OnPlayedToday();
  static const kit::Observable<int>& OnChangedCount();
};

}  // namespace zorbel
