#pragma once
namespace zorbel {

class ICompletedMissionCountController {
 public:
  virtual ~ICompletedMissionCountController() = default;
  // Publishes the number of cleared rows on ObservableCalculatedCount.
  virtual void CalculateCompleteCount() = 0;
};

}  // namespace zorbel
