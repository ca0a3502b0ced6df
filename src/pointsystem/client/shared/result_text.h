#pragma once
// The diagnostic text form of result records: the record's full type name
// (`kTypeName`) on the first line, then "Property = value" per field of its
// table (record_fields.h), in table order. A record whose text form leaves
// fields out or orders them differently lists the properties it shows, in
// their order, in `kTextProperties`.
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Qz::PointSystem::Shared {

template <class T>
concept TextRecord = requires {
  T::kJsonFields;
  T::kTypeName;
};

template <class T>
concept ReorderedTextRecord = TextRecord<T> && requires {
  T::kTextProperties;
};

namespace result_text_detail {

template <class T>
constexpr bool HasProperty(std::string_view property) {
  return std::apply([&](const auto&... field) { return ((field.property == property) || ...); }, T::kJsonFields);
}

template <class T>
constexpr bool KnowsTextProperties() {
  for (std::string_view property : T::kTextProperties) {
    if (!HasProperty<T>(property)) return false;
  }
  return true;
}

template <class T, class Field>
void AppendLine(std::string& text, const T& record, const Field& field) {
  text += '\n';
  text += field.property;
  text += " = ";
  const auto& value = record.*(field.member);
  if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
    text += value;
  } else {
    text += std::to_string(value);
  }
}

}  // namespace result_text_detail

template <TextRecord T>
std::string ResultText(const T& record) {
  std::string text(T::kTypeName);
  if constexpr (ReorderedTextRecord<T>) {
    static_assert(result_text_detail::KnowsTextProperties<T>(), "kTextProperties names a property the record lacks");
    for (std::string_view property : T::kTextProperties) {
      std::apply(
          [&](const auto&... field) {
            ((field.property == property ? result_text_detail::AppendLine(text, record, field) : void()), ...);
          },
          T::kJsonFields);
    }
  } else {
    std::apply([&](const auto&... field) { (result_text_detail::AppendLine(text, record, field), ...); },
               T::kJsonFields);
  }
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
