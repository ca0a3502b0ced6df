#pragma once
// The field table of the endpoints' records: each field is named once, and the
// members, the read-only properties and the JSON and text names come from it.
//
//   struct MissionGetRequest : Shared::IPSRequest {
//     QZ_PS_REQUEST_FIELDS(MissionGetRequest, (int, app_id), (std::string, app_token))
//     ...
//   };
//   struct MissionGetResult {
//     QZ_PS_RESULT_FIELDS(MissionGetResult, (int, mission_id, MissionId), (std::string, mission_name, MissionName))
//     ...
//   };
//
// A request field is (type, JSON key); a result field is (type, JSON key,
// property). Both declare the members in table order, value-initialised, and
// `kJsonFields` (kit/json) with the keys in that order, which is the order of
// the body on the wire. A result also gets one read-only property per field
// (strings by const reference), its `kJsonFields` entries carry the property
// name, and `ToString()` gives its diagnostic text form (result_text.h; the
// record names itself in `kTypeName`).
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "kit/json/json_record.h"
#include "pointsystem/client/shared/result_text.h"

namespace Qz::PointSystem::Shared {

// One entry of a result record's table: what kit/json reads and writes (name,
// member) and the property that shows the member in the text form.
template <class Record, class Member>
struct ResultFieldDef {
  std::string_view name;
  std::string_view property;
  Member Record::*member;
};

template <class Record, class Member>
constexpr ResultFieldDef<Record, Member> ResultField(std::string_view name, std::string_view property,
                                                     Member Record::*member) {
  return {name, property, member};
}

// Numbers by value, strings by const reference.
template <class T>
using PropertyOf = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

}  // namespace Qz::PointSystem::Shared

// --- the table walk ---------------------------------------------------------
// QZ_PS_FOR_EACH(m, ctx, a, b, c) is m(ctx, a) m(ctx, b) m(ctx, c);
// QZ_PS_FOR_EACH_LIST puts commas between them. Up to 64 fields.
#define QZ_PS_PARENS ()
#define QZ_PS_EXPAND(...) QZ_PS_EXPAND3(QZ_PS_EXPAND3(QZ_PS_EXPAND3(QZ_PS_EXPAND3(__VA_ARGS__))))
#define QZ_PS_EXPAND3(...) QZ_PS_EXPAND2(QZ_PS_EXPAND2(QZ_PS_EXPAND2(QZ_PS_EXPAND2(__VA_ARGS__))))
#define QZ_PS_EXPAND2(...) QZ_PS_EXPAND1(QZ_PS_EXPAND1(QZ_PS_EXPAND1(QZ_PS_EXPAND1(__VA_ARGS__))))
#define QZ_PS_EXPAND1(...) __VA_ARGS__

#define QZ_PS_FOR_EACH(m, ctx, ...) __VA_OPT__(QZ_PS_EXPAND(QZ_PS_FOR_EACH_STEP(m, ctx, __VA_ARGS__)))
#define QZ_PS_FOR_EACH_STEP(m, ctx, field, ...) \
  m(ctx, field) __VA_OPT__(QZ_PS_FOR_EACH_AGAIN QZ_PS_PARENS(m, ctx, __VA_ARGS__))
#define QZ_PS_FOR_EACH_AGAIN() QZ_PS_FOR_EACH_STEP

#define QZ_PS_FOR_EACH_LIST(m, ctx, ...) __VA_OPT__(QZ_PS_EXPAND(QZ_PS_FOR_EACH_LIST_STEP(m, ctx, __VA_ARGS__)))
#define QZ_PS_FOR_EACH_LIST_STEP(m, ctx, field, ...) \
  m(ctx, field) __VA_OPT__(, QZ_PS_FOR_EACH_LIST_AGAIN QZ_PS_PARENS(m, ctx, __VA_ARGS__))
#define QZ_PS_FOR_EACH_LIST_AGAIN() QZ_PS_FOR_EACH_LIST_STEP

// --- one field ---------------------------------------------------------------
#define QZ_PS_UNWRAP(...) __VA_ARGS__
#define QZ_PS_MEMBER(Record, field) QZ_PS_MEMBER_ field
#define QZ_PS_MEMBER_(type, key, ...) type key{};
#define QZ_PS_PROPERTY(Record, field) QZ_PS_PROPERTY_ field
#define QZ_PS_PROPERTY_(type, key, Property) \
  ::Qz::PointSystem::Shared::PropertyOf<type> Property() const { return key; }
#define QZ_PS_REQUEST_KEY(Record, field) QZ_PS_REQUEST_KEY_(Record, QZ_PS_UNWRAP field)
#define QZ_PS_REQUEST_KEY_(...) QZ_PS_REQUEST_KEY__(__VA_ARGS__)
#define QZ_PS_REQUEST_KEY__(Record, type, key) ::kit::JsonField(#key, &Record::key)
#define QZ_PS_RESULT_KEY(Record, field) QZ_PS_RESULT_KEY_(Record, QZ_PS_UNWRAP field)
#define QZ_PS_RESULT_KEY_(...) QZ_PS_RESULT_KEY__(__VA_ARGS__)
#define QZ_PS_RESULT_KEY__(Record, type, key, Property) \
  ::Qz::PointSystem::Shared::ResultField(#key, #Property, &Record::key)

// --- the records --------------------------------------------------------------
#define QZ_PS_REQUEST_FIELDS(Record, ...)           \
  QZ_PS_FOR_EACH(QZ_PS_MEMBER, Record, __VA_ARGS__) \
  static constexpr auto kJsonFields = std::make_tuple(QZ_PS_FOR_EACH_LIST(QZ_PS_REQUEST_KEY, Record, __VA_ARGS__));

#define QZ_PS_RESULT_FIELDS(Record, ...)                                                \
  QZ_PS_FOR_EACH(QZ_PS_MEMBER, Record, __VA_ARGS__)                                     \
  QZ_PS_FOR_EACH(QZ_PS_PROPERTY, Record, __VA_ARGS__)                                   \
  std::string ToString() const { return ::Qz::PointSystem::Shared::ResultText(*this); } \
  static constexpr auto kJsonFields = std::make_tuple(QZ_PS_FOR_EACH_LIST(QZ_PS_RESULT_KEY, Record, __VA_ARGS__));
