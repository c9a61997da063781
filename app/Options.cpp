/*
 * Turns the command line into an Options value or one error message. ParseOptions walks the
 * arguments from left to right, checks each value as it stores it, and leaves the loop at the
 * first one it cannot accept. Only when every argument was accepted does ConflictOf look at the
 * combination. An empty error in the result means success; after an error the options hold just
 * what was read before it.
 */
#include "app/Options.h"

#include "app/BotSkill.h"
#include "app/ScreenshotMoments.h"

#include <charconv>

namespace Brakka {

namespace {
// The whole text must be the number: for "12x" from_chars stops at the x, short of the end, and
// the text is refused. Empty text, a leading space or plus sign, and a number too large for T fail
// as well, and then out keeps its old value.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Options that cannot go together.
std::string ConflictOf(const Options& o) {
    // The first rule that matches is the one reported: --replay with both --record and --autoplay
    // names only --record.
    if (o.replay && o.record) return "options --replay and --record cannot go together";
    if (o.replay && o.autoplay)
        return "options --replay and --autoplay cannot go together (the recording plays)";
    if (o.replay && o.startLevel)
        return "options --replay and --level cannot go together (the recording names its start)";
    if (o.replayAnyway && !o.replay) return "option --replay-anyway needs --replay";
    if (o.autoplayJson && !o.autoplay) return "option --autoplay-json needs --autoplay";
    return {};
}
} // namespace

// Kept by hand beside ParseOptions: a new option needs a branch there and a line here. The moment
// names are written out here too, while the error for a wrong one takes its list from
// ScreenshotMoment.
std::string UsageText() {
    return "usage: brakka [options]\n"
           "  --headless          run without a window or sound, 1/60 s per frame, as fast as possible\n"
           "  --frames N          stop after N frames and exit 0\n"
           "  --data-dir DIR      where the save file lives (default: the per-user data directory)\n"
           "  --content DIR       the content folder (default: the one next to the sources)\n"
           "  --seed N            seed of the random generator (default 1)\n"
           "  --screenshot FILE   write the last rendered frame as a PNG when the program exits\n"
           "  --screenshot-at M   end the run at a moment of play: super-lit, super-move, combo, impact,\n"
           "                      slow-motion, boss-entrance, boss-guard, crowd, basic-tutorial,\n"
           "                      super-tutorial, shop-tutorial, editor-tutorial\n"
           "  --record-frames DIR write every 4th drawn frame (15 a second) as DIR/frame-NNNNN.png\n"
           "  --autoplay N        a built-in bot plays N plays, prints one line per play and a summary, "
           "exits\n"
           "  --bot-skill SKILL   how well the bot plays: novice, average (default) or expert\n"
           "  --autoplay-json FILE  also write the bot's plays to FILE, one JSON object a line\n"
           "  --level N           start at level N (from 1) or at the bonus level ('bonus')\n"
           "  --record FILE       write the play's inputs to FILE, to be replayed later\n"
           "  --replay FILE       play the inputs of a recording instead of live input and the bot\n"
           "  --replay-anyway     replay a recording made with other content or another version\n"
           "  --help              show this text\n";
}

// Expects the arguments without the program's name, since the first is already read as an option.
// An option given twice keeps its last value, and --help does not end the reading, so a bad
// argument after it is still an error.
OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
    OptionsResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Moves i onto the value, so the loop's own step then passes it: with "--frames 10" at the
        // front, i goes from 0 to 1 and the loop continues at 2. Whatever comes next is taken as
        // the value, even if it looks like an option. arg still refers to the option itself, so
        // later messages name it rightly.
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
            // Zero is allowed: the frame loop then ends before its first step.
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
            // Parsed straight into the option's own type, so that type's range sets the limit. A
            // refused text leaves the default seed in place.
            if (!ParseNumber(text, o.seed)) {
                result.error = "option --seed needs a whole number from 0 to 4294967295, not '" + text + "'";
                break;
            }
        } else if (arg == "--screenshot-at") {
            if (!value(text)) break;
            // Checked here so that a mistyped moment stops the program at once instead of giving a
            // run that waits for something that never comes.
            if (!ScreenshotMoment::IsKnown(text)) {
                result.error = "option --screenshot-at needs one of " + ScreenshotMoment::KnownNames() +
                               ", not '" + text + "'";
                break;
            }
            o.screenshotMoment = text;
        } else if (arg == "--bot-skill") {
            if (!value(text)) break;
            // The lookup serves only as a check; what is stored is the name, not the skill's
            // numbers.
            if (!BotSkill::Named(text)) {
                result.error = "option --bot-skill needs novice, average or expert, not '" + text + "'";
                break;
            }
            o.botSkill = text;
        } else if (arg == "--level") {
            int n = 0;
            if (!value(text)) break;
            if (text == "bonus") {
                // 0 stands for the bonus level. It cannot be typed as a number, because the check
                // below refuses anything under 1.
                o.startLevel = 0;
            } else if (!ParseNumber(text, n) || n < 1) {
                result.error = "option --level needs a level number from 1 or 'bonus', not '" + text + "'";
                break;
            } else {
                o.startLevel = n;
            }
        } else if (arg == "--replay-anyway") {
            o.replayAnyway = true;
        } else if (arg == "--record" || arg == "--replay" || arg == "--autoplay-json") {
            if (!value(text)) break;
            if (text.empty()) {
                result.error = "option " + arg + " needs a path";
                break;
            }
            if (arg == "--record") o.record = text;
            if (arg == "--replay") o.replay = text;
            if (arg == "--autoplay-json") o.autoplayJson = text;
        } else if (arg == "--data-dir" || arg == "--content" || arg == "--screenshot" ||
                   arg == "--record-frames") {
            if (!value(text)) break;
            // An empty path must not pass: ChooseDataDirectory, for one, reads an empty data
            // directory as the option not being given.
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
    // An earlier error is kept, since the options are then incomplete and a conflict found in them
    // could mislead.
    if (result.error.empty()) result.error = ConflictOf(o);
    return result;
}

} // namespace Brakka
