#pragma once

#include <functional>

namespace Brakka {

// On the desktop the program paces its own frames; in the browser the animation frame does.
#ifdef __EMSCRIPTEN__
inline constexpr bool kBrowserPacesFrames = true;
#else
inline constexpr bool kBrowserPacesFrames = false;
#endif

// Runs `frame` until it returns false, then `finish`, whose result is the exit code. On the
// desktop this is a plain loop. In the browser the page must keep handling its own events, so
// the browser calls the frames (one per animation frame in a window, batches of frames headless),
// and the page exits with `finish`'s code; everything `frame` uses must outlive this call's stack.
int RunMainLoop(bool headless, std::function<bool()> frame, std::function<int()> finish);

} // namespace Brakka
