#pragma once
// The slot's random draws, behind an interface so that --seed or a test
// fixes them.
namespace zorbel {

class ISlotRandom {
 public:
  virtual ~ISlotRandom() = default;
  // Uniform in [0, max].
  virtual float Value(float max) = 0;
  // Uniform in [0, count); 0 when count < 1.
  virtual int Index(int count) = 0;
};

}  // namespace zorbel
