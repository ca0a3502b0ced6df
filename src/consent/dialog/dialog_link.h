#pragma once
// The links of a developer text: "<link=TARGET>…<u>LABEL</u></link>" pieces,
// in order, and the text with every markup tag taken out. A link opens in
// the browser only when its target is an http or https address.
#include <string>
#include <vector>

namespace zorbel {

struct DialogLink {
  std::string target;
  std::string label;

  static std::vector<DialogLink> Find(const std::string& richText);
  // Plain text: tags removed, links left out; blank lines collapsed.
  static std::string PlainTextWithoutLinks(const std::string& richText);
  static bool IsOpenable(const std::string& target);
};

}  // namespace zorbel
