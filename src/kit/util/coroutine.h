#pragma once
// The coroutine names in std:: on every standard library we build with.
// libc++ 13 (the browser build's) has them only in <experimental/coroutine>,
// under std::experimental; this brings them into std so the routines are
// written once.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::noop_coroutine_promise;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
