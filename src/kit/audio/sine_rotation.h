#pragma once
// sin(2 pi n cycles) for n = 0, 1, 2... by turning a unit vector a fixed
// angle each step, in double precision so that seconds of samples stay exact
// to far below what a float sample holds: a steady tone for a few
// multiplications a sample instead of a sine.
#include <cmath>

namespace kit {

class SineRotation {
 public:
  explicit SineRotation(double cycles_per_step)
      : cos_(std::cos(2 * kPi * cycles_per_step)), sin_(std::sin(2 * kPi * cycles_per_step)) {}
  // A tone of `hz` at `sample_rate`.
  SineRotation(double hz, int sample_rate) : SineRotation(hz / sample_rate) {}
  float Next() {
    float value = static_cast<float>(y_);
    double x = x_ * cos_ - y_ * sin_;
    y_ = y_ * cos_ + x_ * sin_;
    x_ = x;
    return value;
  }

 private:
  static constexpr double kPi = 3.14159265358979323846;
  double cos_, sin_;
  double x_ = 1, y_ = 0;
};

}  // namespace kit
