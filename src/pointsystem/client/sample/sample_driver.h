#pragma once
// Sends one request of a chosen type with the developer's input fields and
// writes the answer's text form to the output, one text form per record.
#include <functional>
#include <optional>
#include <string>

#include "pointsystem/client/facade/qz_point_system.h"
#include "pointsystem/client/sample/sample_request_types.h"

namespace Qz::PointSystem::Sample {

// The input fields, as typed; a field left alone is empty. Numbers are parsed
// when sending.
struct SampleInputs {
  std::string registerPlayerId;
  std::string missionId;       // action, complete, failed, history
  std::string optionData;      // action, complete, failed, history
  std::string missionStatus;   // history
  std::string exchangeInfoId;  // detail, point
  std::string point;           // point
};

class SampleDriver {
 public:
  using Output = std::function<void(const std::string& line)>;

  // `out` receives answers, `log` the driver's own error lines.
  SampleDriver(Qz::PointSystem::QzPointSystem& ps, Output out, Output log);

  // Starts the request. False, with a log line and nothing sent, when an
  // input field is not a decimal integer. `done` runs after the answer was
  // written.
  bool Send(SampleRequestTypes type, const SampleInputs& inputs, std::function<void()> done);

  // A whole decimal integer of 32 bits, optionally signed; nothing else.
  static std::optional<int> ParseDecimal(const std::string& text);

 private:
  bool Number(const char* field, const std::string& text, int& value);
  template <class Result>
  std::function<void(const Result&)> Print(std::function<void()> done);

  Qz::PointSystem::QzPointSystem& _ps;
  Output _out;
  Output _log;
};

}  // namespace Qz::PointSystem::Sample
