// The house advert's answer: any text as the house-ad server's answer,
// handed to the advert as the network layer hands it (with the status the
// first byte picks), in a scene of its own. An answer the advert takes asks
// for its picture on an HTTP client of the input that is never polled and
// ends with it: nothing leaves the machine.
#include <string>

#include "ads/house/net_status_id.h"
#include "ads/house/qz_ad_manager.h"
#include "fuzz_support.h"
#include "kit/net/http_client.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "kit_logs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  kit::PlayerPrefs::UseInMemory();
  kit::SceneManager::Main().Register("HouseAd", [](kit::Scene&) {});
  kit::SceneManager::Main().LoadScene("HouseAd");
  kit::SceneManager::Main().Update(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::fuzz::Input in(data, size);
  const auto status = static_cast<zorbel::NetStatusID>(in.Byte() % 3);
  kit::HttpClient http;
  zorbel::QzADManager* manager = zorbel::QzADManager::Instance();
  manager->SetHttpClient(&http);
  manager->AdRequestCompletedCallback(status, std::string(in.Rest()));
  kit::SceneManager::Main().Update(1.0f / 60);
  manager->CloseAd();
  kit::SceneManager::Main().Update(1.0f / 60);
  manager->SetHttpClient(nullptr);
  return 0;
}
