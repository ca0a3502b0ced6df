/*
 * Turns a failure's kind and code into Japanese text: a labelled code, a popup heading and a
 * sentence for the player.
 */
#include "pointsystem/ingame/core/request_failure.h"

namespace zorbel {

std::string RequestFailure::CodeText(std::int32_t code) {
  // Unnamed codes keep their number: 31 ends in "31", while 22 ends in "NotFoundData".
  std::string name = std::to_string(code);
  if (code == 11) name = "RequestError";
  if (code == 22) name = "NotFoundData";
  return "ポイントシステムエラーコード " + name;
}

std::string RequestFailure::Title() const {
  return kind == Kind::Transport ? "通信エラー" : "受け付けられませんでした";
}

std::string RequestFailure::Message() const {
  // A caller's sentence wins over both kinds. The switch below is reached by refusals only, so an
  // HTTP status is never read as a service code.
  if (!text.empty()) return text;
  if (kind == Kind::Transport) return "通信環境をご確認のうえ、もう一度お試しください。";
  switch (code) {
    case 11:
      return "リクエストの内容に誤りがありました。";
    case 22:
      return "対象のデータが見つかりませんでした。";
    case 31:
      return "このミッションは今の期間の受け取り上限に達しています。";
    case 32:
      return "このミッションは現在受け取れません。";
    case 33:
      return "このミッションはすでに終了しています。";
    case 41:
      return "交換の内容が正しくないため、交換できませんでした。";
    default:
      return "ポイントサーバーで処理できませんでした。";
  }
}

}  // namespace zorbel
