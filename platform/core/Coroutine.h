#pragma once

// The one place that names the coroutine header: clang 14 with libc++ only ships the
// experimental one, which keeps the code buildable for other toolchains later.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Platform::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace Platform::co
#else
#include <experimental/coroutine>
namespace Platform::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace Platform::co
#endif
