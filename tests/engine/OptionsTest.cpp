/*
 * Checks the command-line parser: which field each option fills, which combinations it refuses and
 * what its messages say. Each test passes a list of arguments and reads the returned options and
 * error text, where an empty error means success.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, ReadsEveryOption) {
    const auto r =
        Brakka::ParseOptions({"--headless", "--frames", "600", "--data-dir", "/tmp/d", "--content", "c",
                              "--seed", "42", "--screenshot", "shot.png", "--screenshot-at", "super-lit"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.dataDirectory, "/tmp/d");
    EXPECT_EQ(r.options.contentDirectory, "c");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.screenshot, "shot.png");
    EXPECT_EQ(r.options.screenshotMoment, "super-lit");
}

TEST(Options, ReadsTheReplayAndBotOptions) {
    const auto bot = Brakka::ParseOptions({"--autoplay", "3", "--bot-skill", "expert", "--autoplay-json",
                                           "p.jsonl", "--level", "bonus", "--record", "r.jsonl"});
    ASSERT_EQ(bot.error, "");
    EXPECT_EQ(bot.options.botSkill, "expert");
    EXPECT_EQ(bot.options.autoplayJson, "p.jsonl");
    // The word 'bonus' is stored as level 0. Typed level numbers start at 1 and a typed 0 is
    // refused, so the two cannot be confused.
    EXPECT_EQ(bot.options.startLevel, 0);
    EXPECT_EQ(bot.options.record, "r.jsonl");
    const auto replay = Brakka::ParseOptions({"--replay", "r.jsonl", "--replay-anyway", "--level", "4"});
    // Each option is valid alone, and --replay-anyway has the --replay it needs, so the clash with
    // --level is what gets reported, naming both options.
    EXPECT_NE(replay.error.find("--replay and --level"), std::string::npos) << replay.error;
    EXPECT_EQ(Brakka::ParseOptions({"--level", "4"}).options.startLevel, 4);
}

TEST(Options, BadOptionsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Covers unknown names, missing values, values of the wrong form or range, and options that
    // exclude or need one another. The '12x' case shows that a number has to be read to its last
    // character.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "needs a whole number of frames, not '-3'"},
        {{"--frames", "12x"}, "not '12x'"},
        {{"--seed", "99999999999"}, "option --seed needs a whole number"},
        {{"--data-dir", ""}, "option --data-dir needs a path"},
        {{"--screenshot-at", "later"},
         "option --screenshot-at needs one of super-lit, super-move, combo, impact, slow-motion, "
         "boss-entrance, crowd, boss-guard, basic-tutorial, super-tutorial, shop-tutorial, "
         "editor-tutorial, not 'later'"},
        {{"--bot-skill", "godlike"}, "needs novice, average or expert, not 'godlike'"},
        {{"--level", "0"}, "option --level needs a level number from 1 or 'bonus', not '0'"},
        {{"--record", ""}, "option --record needs a path"},
        {{"--replay", "a", "--record", "b"}, "--replay and --record cannot go together"},
        {{"--replay", "a", "--autoplay", "1"}, "--replay and --autoplay cannot go together"},
        {{"--replay-anyway"}, "option --replay-anyway needs --replay"},
        {{"--autoplay-json", "p"}, "option --autoplay-json needs --autoplay"},
    };
    for (const auto& c : cases) {
        const auto r = Brakka::ParseOptions(c.args);
        // Looks for a fragment, so the wording around it may change. An empty error fails here
        // too, because no fragment is empty.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

} // namespace
