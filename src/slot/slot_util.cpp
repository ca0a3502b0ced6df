/*
 * Keeps the slot's counters in PlayerPrefs and announces two of the changes through subjects.
 * Setters save first and notify afterwards, so a subscriber that reads the store sees the new
 * value. Daily flags carry the date in their key, so a new day reads as 0 without any reset.
 */
#include "slot/slot_util.h"

#include "kit/prefs/player_prefs.h"
#include "shared/time/local_time.h"

namespace zorbel {
namespace {

using kit::PlayerPrefs;

// The device's wall clock, until a clock is set.
const SystemLocalClock kDeviceClock;
const ILocalClock* g_clock = nullptr;

kit::Subject<kit::Unit>& PlayedTodaySubject() {
  // Made on first use, so subscribing works even during static initialisation elsewhere.
  static kit::Subject<kit::Unit> subject;
  return subject;
}
kit::Subject<int>& ChangedCountSubject() {
  static kit::Subject<int> subject;
  return subject;
}

void SetAndSave(const std::string& key, int value) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

// Built anew on each call, so a running game moves to the new day's key at midnight.
std::string DayAddKey() { return SlotUtil::Today() + SlotUtil::kDayAddSuffix; }
std::string TodaySlotKey() { return SlotUtil::kTodaySlotPrefix + SlotUtil::Today(); }

}  // namespace

void SlotUtil::SetClock(const ILocalClock* clock) { g_clock = clock; }

std::string SlotUtil::Today() {
  const ILocalClock& clock = g_clock ? *g_clock : kDeviceClock;
  return LocalTime::DateText(clock.Now());
}

int SlotUtil::SlotCount() { return PlayerPrefs::GetInt(kSlotCountKey, 0); }

void SlotUtil::SetSlotCount(int count) {
  SetAndSave(kSlotCountKey, count);
  ChangedCountSubject().OnNext(count);
}

bool SlotUtil::HasPlayedToday() { return PlayerPrefs::GetInt(DayAddKey(), 0) == 1; }

void SlotUtil::PlayedToday() {
  SetAndSave(DayAddKey(), 1);
  PlayedTodaySubject().OnNext({});
}

int SlotUtil::GetBadgeSlotCount() { return HasPlayedToday() ? 0 : 1; }

bool SlotUtil::IsFirstDaySlot() { return PlayerPrefs::GetInt(kIsFirstSlotKey, 0) == 0; }

void SlotUtil::HasPlayedFirstDaySlot() {
  // Once the flag is set, further calls write nothing.
  if (!IsFirstDaySlot()) return;
  SetAndSave(kIsFirstSlotKey, 1);
}

// Starts from 1 with nothing stored, so the first AddFirstDayPlayCount stores 2.
int SlotUtil::GetFirstDayPlayCount() { return PlayerPrefs::GetInt(kFirstDayPlayCountKey, 1); }

void SlotUtil::AddFirstDayPlayCount() { SetAndSave(kFirstDayPlayCountKey, GetFirstDayPlayCount() + 1); }

bool SlotUtil::HasEmptyTodaySlot() { return PlayerPrefs::GetInt(TodaySlotKey(), 0) == 1; }

void SlotUtil::EmptyTodaySlot() { SetAndSave(TodaySlotKey(), 1); }

const kit::Observable<kit::Unit>& SlotUtil::OnPlayedToday() { return PlayedTodaySubject(); }
const kit::Observable<int>& SlotUtil::OnChangedCount() { return ChangedCountSubject(); }

}  // namespace zorbel
