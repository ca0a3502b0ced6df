#pragma once
// The odds of the draw, one weight per result. The slot scene sets them from
// the settings sheet when it starts; until then every draw is a first prize.
namespace zorbel {

struct SlotParameter {
  static inline float rateGet50 = 100;
  static inline float rateGet10 = 0;
  static inline float rateGet5 = 0;
  static inline float rateGet1 = 0;
  static inline float rateNone = 0;

  // The draw's range: the sum of the five weights.
  static float GetSumValue() { return rateGet50 + rateGet10 + rateGet5 + rateGet1 + rateNone; }
};

}  // namespace zorbel
