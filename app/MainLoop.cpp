#include "app/MainLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <utility>
#endif

namespace Brakka {

#ifdef __EMSCRIPTEN__
namespace {
// A headless batch runs frames for this long before it hands the page back to the browser.
constexpr double kHeadlessBatchMilliseconds = 12.0;

struct BrowserLoop {
    bool headless = false;
    std::function<bool()> frame;
    std::function<int()> finish;
};

void Step(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    const double start = emscripten_get_now();
    bool more = loop->frame();
    while (more && loop->headless && emscripten_get_now() - start < kHeadlessBatchMilliseconds)
        more = loop->frame();
    if (more) return;
    emscripten_cancel_main_loop();
    const int code = loop->finish();
    delete loop;
    emscripten_force_exit(code);
}
} // namespace

int RunMainLoop(bool headless, std::function<bool()> frame, std::function<int()> finish) {
    auto* loop = new BrowserLoop{headless, std::move(frame), std::move(finish)};
    emscripten_set_main_loop_arg(Step, loop, 0, 0);
    // Headless frames need no display: run them as soon as the browser is free.
    if (headless) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
    // Nothing after this call runs: the browser owns the loop from here.
    emscripten_exit_with_live_runtime();
    return 0;
}
#else
int RunMainLoop(bool /*headless*/, std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}
#endif

} // namespace Brakka
