#pragma once
// Plain records to and from JSON.
//
// A record lists its fields once, in the order they are written:
//
//   struct Reward {
//     std::string client_token;
//     int app_id = 0;
//     std::optional<int> bonus;
//     static constexpr auto kJsonFields = std::make_tuple(
//         kit::JsonField("client_token", &Reward::client_token),
//         kit::JsonField("app_id", &Reward::app_id),
//         kit::JsonField("bonus", &Reward::bonus));
//   };
//
// Writing is compact and keeps the declared key order. Reading is lenient:
// a missing key keeps the field's current value, unknown keys are ignored and
// a value of the wrong type keeps the current value too. In a list or a map,
// an element of the wrong type is skipped so the good ones still arrive.
//
// Field types: bool, int, std::int64_t, float, double, std::string,
// nlohmann::json (kept as is), records with kJsonFields, and std::vector,
// std::optional (empty is written as null) and std::map<std::string, T> of
// those. An integer field takes a JSON integer that fits; a fraction such as
// 1.5 keeps the current value. float and double take any JSON number.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/util/float_text.h"

namespace kit {

template <class Record, class Member>
struct JsonFieldDef {
  std::string_view name;
  Member Record::*member;
};

template <class Record, class Member>
constexpr JsonFieldDef<Record, Member> JsonField(std::string_view name, Member Record::*member) {
  return {name, member};
}

template <class T>
concept JsonRecord = requires {
  T::kJsonFields;
};

// Parses outside text without throwing. Nesting deeper than max_depth (arrays
// and objects inside each other) is refused by a flat scan before any parser
// runs, so hostile input cannot exhaust the stack. On failure returns nullopt
// and, when `error` is given, a one-line reason.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr, int max_depth = 64);

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

template <class T>
nlohmann::ordered_json Write(const T& value);

template <JsonRecord T>
nlohmann::ordered_json WriteRecord(const T& record) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  std::apply([&](const auto&... field) { ((out[std::string(field.name)] = Write(record.*(field.member))), ...); },
             T::kJsonFields);
  return out;
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (JsonRecord<T>) {
    return WriteRecord(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? Write(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& element : value) out.push_back(Write(element));
    return out;
  } else if constexpr (IsStringMap<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, element] : value) out[key] = Write(element);
    return out;
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return nlohmann::ordered_json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    // Through the float's shortest text, so 0.1f is written as 0.1 and not
    // as the double nearest to it.
    if (!std::isfinite(value)) return nlohmann::ordered_json(value);
    return nlohmann::ordered_json(std::strtod(FloatText(value).c_str(), nullptr));
  } else {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
                      std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, nlohmann::ordered_json>,
                  "unsupported JSON field type");
    return nlohmann::ordered_json(value);
  }
}

template <class Integer, class Json>
bool ReadInteger(const Json& in, Integer& out) {
  if (in.is_number_unsigned()) {
    auto v = in.template get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) return false;
    out = static_cast<Integer>(v);
    return true;
  }
  if (!in.is_number_integer()) return false;
  auto v = in.template get<std::int64_t>();
  if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max()) {
    return false;
  }
  out = static_cast<Integer>(v);
  return true;
}

// Reads `in` into `out`; returns false (and leaves `out` alone) on a type
// mismatch.
template <class T, class Json>
bool Read(const Json& in, T& out);

template <JsonRecord T, class Json>
void ReadRecord(const Json& in, T& out) {
  if (!in.is_object()) return;
  std::apply(
      [&](const auto&... field) {
        auto read_one = [&](const auto& f) {
          auto it = in.find(std::string(f.name));
          if (it != in.end()) Read(*it, out.*(f.member));
        };
        (read_one(field), ...);
      },
      T::kJsonFields);
}

template <class T, class Json>
bool Read(const Json& in, T& out) {
  if constexpr (JsonRecord<T>) {
    if (!in.is_object()) return false;
    ReadRecord(in, out);
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type value{};
    if (!Read(in, value)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) return false;
    T list;
    for (const auto& element : in) {
      typename T::value_type value{};
      if (Read(element, value)) list.push_back(std::move(value));
    }
    out = std::move(list);
    return true;
  } else if constexpr (IsStringMap<T>::value) {
    if (!in.is_object()) return false;
    T map;
    for (auto it = in.begin(); it != in.end(); ++it) {
      typename T::mapped_type value{};
      if (Read(it.value(), value)) map.emplace(it.key(), std::move(value));
    }
    out = std::move(map);
    return true;
  } else if constexpr (std::is_same_v<T, nlohmann::json> || std::is_same_v<T, nlohmann::ordered_json>) {
    out = T(in);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return false;
    out = in.template get<bool>();
    return true;
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    return ReadInteger(in, out);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    if (!in.is_number()) return false;
    out = in.template get<T>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) return false;
    out = in.template get<std::string>();
    return true;
  } else {
    static_assert(!sizeof(T*), "unsupported JSON field type");
    return false;
  }
}

}  // namespace json_detail

// The record as a JSON object, keys in declared order.
template <JsonRecord T>
nlohmann::ordered_json ToJsonValue(const T& record) {
  return json_detail::WriteRecord(record);
}

// Compact JSON text, keys in declared order. Invalid UTF-8 in strings is
// replaced by U+FFFD rather than failing.
template <JsonRecord T>
std::string ToJson(const T& record) {
  return ToJsonValue(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Fills `out` from a JSON value; see the leniency rules at the top. A value
// that is not an object leaves `out` untouched.
template <JsonRecord T>
void FromJsonValue(const nlohmann::json& value, T& out) {
  json_detail::ReadRecord(value, out);
}
template <JsonRecord T>
void FromJsonValue(const nlohmann::ordered_json& value, T& out) {
  json_detail::ReadRecord(value, out);
}

// Parses text into `out`. Returns false, with a reason in `error` when given,
// for malformed JSON, nesting deeper than 64, or a top level that is not an
// object; `out` is then untouched.
template <JsonRecord T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
  auto value = ParseJson(text, error);
  if (!value) return false;
  if (!value->is_object()) {
    if (error) *error = "JSON top level is not an object";
    return false;
  }
  FromJsonValue(*value, out);
  return true;
}

}  // namespace kit
