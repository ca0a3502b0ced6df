#pragma once
// The diagnostic text form of result records: the record's full type name on
// the first line, then "Property = value" per listed field. A record lists the
// fields of its text form in `kTextFields` (which may leave some out or order
// them differently from the wire) and its name in `kTypeName`.
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Qz::PointSystem::Shared {

template <class Record, class Member>
struct TextFieldDef {
  std::string_view property;
  Member Record::*member;
};

template <class Record, class Member>
constexpr TextFieldDef<Record, Member> TextField(std::string_view property, Member Record::*member) {
  return {property, member};
}

template <class T>
concept TextRecord = requires {
  T::kTextFields;
  T::kTypeName;
};

template <TextRecord T>
std::string ResultText(const T& record) {
  std::string text(T::kTypeName);
  std::apply([&](const auto&... field) {
    auto line = [&](const auto& f) {
      text += '\n';
      text += f.property;
      text += " = ";
      const auto& value = record.*(f.member);
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
        text += value;
      } else {
        text += std::to_string(value);
      }
    };
    (line(field), ...);
  }, T::kTextFields);
  return text;
}

// One text form per element, each on its own lines.
template <TextRecord T>
std::vector<std::string> ResultTexts(const std::vector<T>& records) {
  std::vector<std::string> texts;
  texts.reserve(records.size());
  for (const auto& record : records) texts.push_back(ResultText(record));
  return texts;
}

}  // namespace Qz::PointSystem::Shared
