#pragma once
// The advert SDK layer as a recording or a replay sees it: a decorator of
// the mediation SDK that hands every result the SDK gives the game (each
// callback, each ready check) to a sink and passes it on unchanged. The
// recording keeps them; the replay, whose SDK runs again on the replayed
// clock with the recorded settings, compares them with the record.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/mediation/sdk/i_mediation_sdk.h"

namespace zorbel {

using AdResultSink = std::function<void(const std::string& what, const nlohmann::ordered_json& value)>;

// The SDK of the run wrapped for `sink`, or the SDK itself without a sink.
// Installed by the record session; AdServices asks through DecorateAdSdk.
void SetAdResultSink(AdResultSink sink);
ads::IMediationSdk* DecorateAdSdk(ads::IMediationSdk& sdk);

}  // namespace zorbel
