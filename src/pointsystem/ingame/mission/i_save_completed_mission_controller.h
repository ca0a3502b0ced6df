#pragma once
namespace zorbel {

class ISaveCompletedMissionController {
 public:
  virtual ~ISaveCompletedMissionController() = default;
  // Stores the claim of the mission with that sheet number (see SaveCompletedMissionUseCase).
  virtual void SaveCompletedMission(int missionNumber) = 0;
};

}  // namespace zorbel
