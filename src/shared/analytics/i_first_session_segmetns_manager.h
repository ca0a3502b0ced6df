#pragma once
// Tags first-session players by the biggest ball they show.
namespace zorbel {

class IFirstSessionSegmetnsManager {
 public:
  virtual ~IFirstSessionSegmetnsManager() = default;
  // Called on every ball level-up with the ball's display number.
  virtual void SetSegmentsWithChecks(int showCubeNum) = 0;
};

}  // namespace zorbel
