/*
 * Builds the consent dialog, fills it with text and link buttons, and reports the player's choice.
 * Make lays out the parts with empty texts, SetText fills them and then resizes the panel, and
 * Start connects the two choice buttons. A click records the choice in two flags and hides the
 * dialog, while WaitConsent polls those flags and returns the answer. Subscriptions are kept in
 * one bag that is cleared on destruction, because their callbacks use the dialog.
 */
#include "consent/dialog/default_dialog.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "consent/dialog/dialog_link.h"
#include "kit/app/engine.h"
#include "kit/log/log.h"
#include "kit/render/text_layout.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_text.h"
#include "ui/layers.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using kit::RectTransform;
using ui::Hex;

constexpr int kDialogCanvasOrder = ui::Order(ui::Layer::SystemDialogs);

}  // namespace

// The positions and the panel size given here hold until SetText calls FitToMessage, which moves
// the rows to suit the message. The link row starts empty.
DefaultDialog* DefaultDialog::Make(kit::Scene& scene, std::function<std::string()> systemLanguage,
                                   std::function<void(const std::string&)> openUrl) {
  kit::GameObject* canvas = scene.CreateObject("ConsentDialogCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kDialogCanvasOrder;
  ui::PopupShell shell = ui::MakePopupShell(*canvas, "ConsentDialog", {960, 1240});
  Parts p;
  p.messageText = ui::MakeText(*shell.panel, "ConsentMessage", RectTransform::At({0.5f, 0}, {0, 330}, {860, 560}), "",
                               38, Hex(ui::palette::kInk));
  p.messageText->wrap = true;
  p.developerText = ui::MakeText(*shell.panel, "ConsentDeveloper", RectTransform::At({0.5f, 0}, {0, 700}, {860, 70}),
                                 "", 40, Hex(ui::palette::kInk), true);
  p.linkRow = shell.panel->CreateChild("ConsentLinks");
  p.linkRow->Rect() = RectTransform::At({0.5f, 0}, {0, 800}, {860, 100});
  // Both buttons are anchored to the panel's bottom edge, so they follow it when FitToMessage
  // changes the height. Centres at -220 and 220 with a width of 400 leave a gap of 40 between
  // them.
  ui::ButtonParts disagree =
      ui::MakeButton(*shell.panel, "ConsentDisagreeButton", RectTransform::At({0.5f, 1}, {-220, -120}, {400, 140}),
                     "Disagree", 46, Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  ui::ButtonParts agree =
      ui::MakeButton(*shell.panel, "ConsentAgreeButton", RectTransform::At({0.5f, 1}, {220, -120}, {400, 140}), "Agree",
                     46, Hex(ui::palette::kPositive), Hex(0xFFFFFF));
  p.panel = shell.panel;
  p.disagreeText = disagree.label;
  p.agreeText = agree.label;
  p.disagreeButton = disagree.button;
  p.agreeButton = agree.button;
  return shell.root->AddComponent<DefaultDialog>(p, std::move(systemLanguage), std::move(openUrl));
}

void DefaultDialog::Start() {
  if (_parts.agreeButton)
    _subscriptions += _parts.agreeButton->OnClick().Subscribe([this](const kit::Unit&) { OnAgree(); });
  if (_parts.disagreeButton)
    _subscriptions += _parts.disagreeButton->OnClick().Subscribe([this](const kit::Unit&) { OnDisagree(); });
}

namespace {

// Tells whether a byte can continue an address. Bytes from 0x80 up are refused, so Japanese text
// directly after an address ends it. The unsigned cast matters because isalnum is undefined for
// negative values other than EOF.
bool UrlChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x80 && (std::isalnum(u) || std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos);
}

// An empty or blank line counts as well, so a line that held nothing but an address is dropped.
// The full-width colon takes several bytes in UTF-8 and needs ends_with instead of a comparison
// with back().
bool EndsWithLabelMark(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line.empty() || line.back() == ':' || line.ends_with("：");
}

}  // namespace

// The message without the addresses its links already open (a text that
// spells out "%T_LINK%" shows the raw address above its own button): an
// address is taken out where it stands whole (not the start of a longer
// one), with the link's label in front of it ("Terms of Service: …"); a
// line left with only its label ("・利用規約：") goes as well.
std::string DefaultDialog::WithoutAddresses(const std::string& message, const std::vector<DialogLink>& links) {
  std::string out;
  bool first = true;
  std::size_t lineStart = 0;
  // The <= lets an empty last line through, so a message ending in a line break keeps it: "a\n" is
  // read as "a" and "" and joined again as "a\n".
  while (lineStart <= message.size()) {
    std::size_t lineEnd = message.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = message.size();
    std::string line = message.substr(lineStart, lineEnd - lineStart);
    bool removed = false;
    for (const DialogLink& link : links) {
      // An empty target would match at every position without erasing anything, and the loop below
      // would never advance.
      if (link.target.empty()) continue;
      for (std::size_t at = line.find(link.target); at != std::string::npos; at = line.find(link.target, at)) {
        const std::size_t after = at + link.target.size();
        // The match is only the beginning of a longer address, so it stays and the search resumes
        // behind it.
        if (after < line.size() && UrlChar(line[after])) {
          at = after;
          continue;
        }
        std::size_t from = at;
        // The form with a space is tried first. For the label "Terms" and the line "See Terms:
        // ADDRESS now", from moves back from 11 to 4, and the erase leaves "See  now"; the double
        // space is reduced further down.
        for (const std::string& label : {link.label + ": ", link.label + ":"})
          if (from >= label.size() && line.compare(from - label.size(), label.size(), label) == 0) from -= label.size();
        line.erase(from, after - from);
        at = from;
        removed = true;
      }
    }
    // Searching from the start after each erase reduces longer runs too: three spaces become two,
    // then one. This applies to every line, including those without an address.
    for (std::size_t at = line.find("  "); at != std::string::npos; at = line.find("  ")) line.erase(at, 1);
    // Only a line that lost an address can be dropped; blank lines and headings ending in a colon
    // that were in the message stay.
    if (!removed || !EndsWithLabelMark(line)) {
      if (!first) out += '\n';
      out += line;
      first = false;
    }
    if (lineEnd == message.size()) break;
    lineStart = lineEnd + 1;
  }
  return out;
}

// The panel as tall as its message: the developer's name, the links and the
// buttons follow the message's last line.
void DefaultDialog::FitToMessage() {
  // Without a running engine there is no renderer to measure text with, so the layout from Make
  // stays.
  kit::Engine* engine = kit::Engine::Current();
  if (!engine || !_parts.messageText || !_parts.panel) return;
  kit::Renderer& renderer = engine->GetRenderer();
  const kit::TextStyle style = _parts.messageText->style;
  const float width = _parts.messageText->gameObject().Rect().sizeDelta.x;
  const std::size_t lines = kit::LayoutLines(_parts.messageText->text, width, [&renderer, style](std::string_view t) {
                              return renderer.MeasureText(t, style).x;
                            }).size();
  // An empty message still gets the height of one line.
  const float height = std::max(1.0f, static_cast<float>(lines)) * style.pixel_size * style.line_spacing + 20;
  constexpr float kTop = 80;
  kit::RectTransform& message = _parts.messageText->gameObject().Rect();
  // Positions are centres measured down from the panel's top. For a height of 500 the message sits
  // at 330, the developer's name at 650 and the links at 750.
  message.anchoredPosition.y = kTop + height / 2;
  message.sizeDelta.y = height;
  const float developerY = kTop + height + 70;
  if (_parts.developerText) _parts.developerText->gameObject().Rect().anchoredPosition.y = developerY;
  if (_parts.linkRow) _parts.linkRow->Rect().anchoredPosition.y = developerY + 100;
  // Below the links' centre come a gap of 60, the button height of 140 and a bottom margin of 110.
  // With the name at 650 the panel is 1060 tall.
  _parts.panel->Rect().sizeDelta.y = developerY + 100 + 60 + 140 + 110;
}

// Call this once per dialog, since each call adds link buttons to the row. The links are read from
// the raw developer text, before its markup is removed.
void DefaultDialog::SetText(const std::string& messageText, const std::string& developerText) {
  if (_parts.messageText) _parts.messageText->text = WithoutAddresses(messageText, DialogLink::Find(developerText));
  if (_parts.developerText) _parts.developerText->text = DialogLink::PlainTextWithoutLinks(developerText);
  if (_parts.linkRow) {
    std::vector<DialogLink> links = DialogLink::Find(developerText);
    const float width = links.empty() ? 0 : 860.0f / static_cast<float>(links.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
      // The row's 860 units are shared equally around its centre: two links get 430 each, with
      // centres at -215 and 215 and buttons 410 wide.
      const float x = -430.0f + width * (static_cast<float>(i) + 0.5f);
      ui::ButtonParts b = ui::MakeButton(*_parts.linkRow, "ConsentLink" + std::to_string(i),
                                         RectTransform::At({0.5f, 0.5f}, {x, 0}, {width - 20, 90}), links[i].label, 36,
                                         Hex(ui::palette::kPanel), Hex(0x0000FF));
      // Copied for the callback, because the list of links ends with this method.
      const std::string target = links[i].target;
      _subscriptions += b.button->OnClick().Subscribe([this, target](const kit::Unit&) {
        if (!DialogLink::IsOpenable(target)) {
          kit::log::Warning("consent: the link is not an http or https address; not opened");
          return;
        }
        if (_openUrl) _openUrl(target);
      });
    }
  }
  if (_systemLanguage && _systemLanguage() == "ja") {
    if (_parts.disagreeText) _parts.disagreeText->text = "同意しない";
    if (_parts.agreeText) _parts.agreeText->text = "同意する";
  }
  // Must come last, as it measures the message text set above.
  FitToMessage();
}

// Waits in real time, so a changed game time scale does not delay it. A choice made before the
// call is returned at once; a later one is noticed at the next 0.1 s check.
kit::Task<bool> DefaultDialog::WaitConsent() {
  while (!_isSelected) co_await kit::WaitRealSeconds(0.1);
  co_return _isAgree;
}

// The choice closes the dialog: its object stays, hidden, until its scene ends.
void DefaultDialog::OnAgree() {
  _isSelected = true;
  _isAgree = true;
  gameObject().SetActive(false);
}

void DefaultDialog::OnDisagree() {
  _isSelected = true;
  _isAgree = false;
  gameObject().SetActive(false);
}

}  // namespace zorbel
