#pragma once
// When traps come: at the FirstCount-th popup opening, then every Interval
// openings, each Delay seconds after its check.
namespace zorbel {

struct TrapStatus {
  int FirstCount = 1000;
  int Interval = 100;
  float Delay = 0;
};

}  // namespace zorbel
