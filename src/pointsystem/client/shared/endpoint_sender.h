#pragma once
// The sender of one endpoint: its Drive takes the request record's values,
// one per body key in the record's order, then the three handlers.
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

#include "kit/routine/task.h"
#include "pointsystem/client/shared/ps_generic_gateway.h"

namespace Qz::PointSystem::Shared {

namespace endpoint_detail {

template <class T>
struct MemberType;
template <class Record, class Member>
struct MemberType<Member Record::*> {
  using type = Member;
};

template <class Fields>
struct FieldValues;
template <class... Field>
struct FieldValues<std::tuple<Field...>> {
  using type = std::tuple<typename MemberType<decltype(Field::member)>::type...>;
};

}  // namespace endpoint_detail

// The types of a request record's fields, in body order.
template <class TRequest>
using RequestValues = typename endpoint_detail::FieldValues<std::remove_cv_t<decltype(TRequest::kJsonFields)>>::type;

template <class TRequest, class TResult, class Values = RequestValues<TRequest>>
class EndpointSender;

template <class TRequest, class TResult, class... Values>
class EndpointSender<TRequest, TResult, std::tuple<Values...>> {
 public:
  using Request = TRequest;
  using Result = TResult;
  using Gateway = IPSGenericGateway<TRequest, TResult>;

  explicit EndpointSender(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(Values... values, typename Gateway::SuccessCallback successCallback,
                     RequestErrorCallback reqErrorCallback, PointSystemErrorCallback psErrorCallback) const {
    auto gateway = _gateway;
    TRequest request = Build(std::forward_as_tuple(std::move(values)...), std::index_sequence_for<Values...>());
    co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                           std::move(psErrorCallback));
  }

 private:
  template <class Tuple, std::size_t... I>
  static TRequest Build(Tuple&& values, std::index_sequence<I...>) {
    TRequest request;
    ((request.*(std::get<I>(TRequest::kJsonFields).member) = std::move(std::get<I>(values))), ...);
    return request;
  }

  std::shared_ptr<Gateway> _gateway;
};

}  // namespace Qz::PointSystem::Shared
