#pragma once
// The puzzle's source of random draws. Behind an interface so that a seed
// (the app's --seed) or a test fixes every draw.
namespace zorbel {

class IRandom {
 public:
  virtual ~IRandom() = default;
  // Uniform integer in [min, max_exclusive); min when the range is empty.
  virtual int Range(int min, int max_exclusive) = 0;
  // Uniform float in [min, max].
  virtual float Range(float min, float max) = 0;
};

}  // namespace zorbel
