/*
 * Reads link markup from a developer text in two complementary ways: Find collects the links, and
 * PlainTextWithoutLinks returns what remains around them. Both strip other tags with the same
 * helper. IsOpenable is a separate check that callers make before opening a target.
 */
#include "consent/dialog/dialog_link.h"

namespace zorbel {
namespace {

// A '<' with no '>' after it drops the rest of the text.
std::string StripTags(const std::string& text) {
  std::string out;
  bool inTag = false;
  for (char c : text) {
    if (c == '<')
      inTag = true;
    else if (c == '>')
      inTag = false;
    else if (!inTag)
      out += c;
  }
  return out;
}

}  // namespace

std::vector<DialogLink> DialogLink::Find(const std::string& richText) {
  std::vector<DialogLink> links;
  const std::string open = "<link=";
  const std::string close = "</link>";
  for (std::size_t at = richText.find(open); at != std::string::npos; at = richText.find(open, at)) {
    // Incomplete markup ends the search, and the links found so far are kept.
    // "<link=T><u>Terms</u></link>" gives target "T" and label "Terms".
    std::size_t targetEnd = richText.find('>', at);
    if (targetEnd == std::string::npos) break;
    std::size_t end = richText.find(close, targetEnd);
    if (end == std::string::npos) break;
    DialogLink link;
    link.target = richText.substr(at + open.size(), targetEnd - at - open.size());
    link.label = StripTags(richText.substr(targetEnd + 1, end - targetEnd - 1));
    links.push_back(std::move(link));
    at = end + close.size();
  }
  return links;
}

std::string DialogLink::PlainTextWithoutLinks(const std::string& richText) {
  std::string text;
  const std::string open = "<link=";
  const std::string close = "</link>";
  std::size_t from = 0;
  for (std::size_t at = richText.find(open); at != std::string::npos; at = richText.find(open, from)) {
    text += richText.substr(from, at - from);
    std::size_t end = richText.find(close, at);
    // An unclosed link takes everything after its opening tag with it.
    if (end == std::string::npos) {
      from = richText.size();
      break;
    }
    from = end + close.size();
  }
  if (from < richText.size()) text += richText.substr(from);
  text = StripTags(text);
  // Trailing line breaks and spaces go.
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The prefix check is case-sensitive. Whitespace, quotes and angle brackets anywhere in the target
// also refuse it.
bool DialogLink::IsOpenable(const std::string& target) {
  auto starts = [&target](const char* prefix) { return target.rfind(prefix, 0) == 0; };
  return (starts("http://") || starts("https://")) && target.find_first_of(" \t\r\n\"<>") == std::string::npos;
}

}  // namespace zorbel
