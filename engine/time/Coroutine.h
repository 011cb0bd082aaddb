#pragma once

// The one place that includes the coroutine library. The web build's standard
// library (libc++ 13) only ships the pre-standard header, so the names the
// engine uses are gathered into eng::coro whichever one is found.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::coro
#else
#error "No coroutine header found: the engine needs <coroutine> or <experimental/coroutine>."
#endif
