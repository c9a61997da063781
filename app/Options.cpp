#include "app/Options.h"

#include "app/ScreenshotMoments.h"

#include <charconv>

namespace Brakka {

namespace {
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
} // namespace

std::string UsageText() {
    return "usage: brakka [options]\n"
           "  --headless          run without a window or sound, 1/60 s per frame, as fast as possible\n"
           "  --frames N          stop after N frames and exit 0\n"
           "  --data-dir DIR      where the save file lives (default: the per-user data directory)\n"
           "  --content DIR       the content folder (default: the one next to the sources)\n"
           "  --seed N            seed of the random generator (default 1)\n"
           "  --screenshot FILE   write the last rendered frame as a PNG when the program exits\n"
           "  --screenshot-at M   end the run at a moment of play: super-lit, super-move\n"
           "  --record-frames DIR write every 4th drawn frame (15 a second) as DIR/frame-NNNNN.png\n"
           "  --autoplay N        a built-in bot plays N plays, prints one line per play and a summary, "
           "exits\n"
           "  --help              show this text\n";
}

OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
    OptionsResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                result.error = "option " + arg + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            long n = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, n) || n < 0) {
                result.error = "option --frames needs a whole number of frames, not '" + text + "'";
                break;
            }
            o.frames = n;
        } else if (arg == "--autoplay") {
            long n = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, n) || n < 1) {
                result.error = "option --autoplay needs a number of plays of at least 1, not '" + text + "'";
                break;
            }
            o.autoplay = n;
        } else if (arg == "--seed") {
            if (!value(text)) break;
            if (!ParseNumber(text, o.seed)) {
                result.error = "option --seed needs a whole number from 0 to 4294967295, not '" + text + "'";
                break;
            }
        } else if (arg == "--screenshot-at") {
            if (!value(text)) break;
            if (!ScreenshotMoment::IsKnown(text)) {
                result.error = "option --screenshot-at needs one of " + ScreenshotMoment::KnownNames() +
                               ", not '" + text + "'";
                break;
            }
            o.screenshotMoment = text;
        } else if (arg == "--data-dir" || arg == "--content" || arg == "--screenshot" || arg == "--record-frames") {
            if (!value(text)) break;
            if (text.empty()) {
                result.error = "option " + arg + " needs a path";
                break;
            }
            if (arg == "--data-dir") o.dataDirectory = text;
            if (arg == "--content") o.contentDirectory = text;
            if (arg == "--screenshot") o.screenshot = text;
            if (arg == "--record-frames") o.recordFramesDirectory = text;
        } else {
            result.error = "unknown option '" + arg + "' (see --help)";
            break;
        }
    }
    return result;
}

} // namespace Brakka
