// Every JSON record decoder of the point-service client: the first byte
// picks one of the 23 endpoints, the rest is its answer text, decoded into
// its envelope and typed result as the client does on a reply.
#include "pointsystem/client/exchange/exchange_code.h"
#include "pointsystem/client/exchange/exchange_history.h"
#include "pointsystem/client/exchange/exchange_info_detail.h"
#include "pointsystem/client/exchange/exchange_info_list.h"
#include "pointsystem/client/exchange/exchange_point.h"
#include "pointsystem/client/message/message_list.h"
#include "pointsystem/client/mission/mission_action.h"
#include "pointsystem/client/mission/mission_complete.h"
#include "pointsystem/client/mission/mission_failed.h"
#include "pointsystem/client/mission/mission_get.h"
#include "pointsystem/client/offerwall/banner_action.h"
#include "pointsystem/client/offerwall/banner_category_list.h"
#include "pointsystem/client/offerwall/banner_detail.h"
#include "pointsystem/client/offerwall/banner_list.h"
#include "pointsystem/client/offerwall/banner_point_history.h"
#include "pointsystem/client/offerwall/banner_search.h"
#include "pointsystem/client/point/expired_due_date.h"
#include "pointsystem/client/point/point_history.h"
#include "pointsystem/client/siteinfo/site_info_detail.h"
#include "pointsystem/client/siteinfo/site_info_list.h"
#include "pointsystem/client/user/app_info.h"
#include "pointsystem/client/user/user_info.h"
#include "pointsystem/client/user/user_register.h"
#include "fuzz_support.h"
#include "kit_logs.h"
#include "pointsystem/client/shared/ps_result_translator.h"

namespace {

using namespace Qz::PointSystem;

// Each result type gets its own instantiation with the same signature, which is what lets single
// records and vectors of records sit in one table of function pointers. Nothing is compared here,
// so an input counts as a finding only if decoding or encoding crashes or trips a sanitizer.
template <class T>
void Decode(const std::string& text) {
  Shared::PSResultTranslator<T> translator;
  std::string error;
  // Text that does not translate is an ordinary outcome for arbitrary input, so the error is
  // collected but not reported.
  auto result = translator.Translate(text, &error);
  // A result that was decoded is also encoded again, which runs the encoder on values taken from
  // arbitrary text. The JSON it makes is dropped.
  if (result) (void)kit::ToJson(*result);
}

using Decoder = void (*)(const std::string&);
// The position in this table is what an input's first byte selects, so reordering, inserting or
// removing entries makes saved inputs reach other decoders. The order differs from the path table
// in fuzz_point_service.cpp: index 0 is the exchange code here and api/app/info there, so inputs
// do not carry over between the two targets.
constexpr Decoder kDecoders[] = {
    &Decode<std::vector<ExchangeCode::ExchangeCodeResult>>,
    &Decode<std::vector<ExchangeHistory::ExchangeHistoryResult>>,
    &Decode<ExchangeInfoDetail::ExchangeInfoDetailResult>,
    &Decode<std::vector<ExchangeInfoList::ExchangeInfoListResult>>,
    &Decode<std::vector<ExchangePoint::ExchangePointResult>>,
    &Decode<std::vector<MessageList::MessageListResult>>,
    &Decode<MissionAction::MissionActionResult>,
    &Decode<MissionComplete::MissionCompleteResult>,
    &Decode<MissionFailed::MissionFailedResult>,
    &Decode<std::vector<MissionGet::MissionGetResult>>,
    &Decode<BannerAction::BannerActionResult>,
    &Decode<std::vector<BannerCategoryList::BannerCategoryListResult>>,
    &Decode<BannerDetail::BannerDetailResult>,
    &Decode<std::vector<BannerList::BannerListResult>>,
    &Decode<std::vector<BannerPointHistory::BannerPointHistoryResult>>,
    &Decode<std::vector<BannerSearch::BannerSearchResult>>,
    &Decode<ExpiredDueDate::ExpiredDueDateResult>,
    &Decode<std::vector<PointHistory::PointHistoryResult>>,
    &Decode<SiteInfoDetail::SiteInfoDetailResult>,
    &Decode<std::vector<SiteInfoList::SiteInfoListResult>>,
    &Decode<AppInfo::AppInfoResult>,
    &Decode<UserInfo::UserInfoResult>,
    &Decode<UserRegister::UserRegisterResult>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::fuzz::Input in(data, size);
  // The remainder keeps the index inside the table for any byte: 65 % 23 is 19, the site info
  // list. An empty input reads as byte 0 and gives the exchange code decoder an empty text.
  const Decoder decode = kDecoders[in.Byte() % std::size(kDecoders)];
  // Rest() must come after Byte(), which removes the selector from the front; otherwise the
  // selector would be decoded as part of the answer.
  decode(std::string(in.Rest()));
  return 0;
}
