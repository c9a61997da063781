/*
 * Checks which requests reach Execute once the mode and the change filter have had their say, and
 * how a chain of parents is collected. A table of cases feeds one parameterised test that sends
 * requests through TryExecute and compares the recorded runs. Each request is first put to
 * ShouldPlay, so prediction and action are held to the same answer.
 */
#include "easing/Executable.h"
#include "tests/support/EngineTest.h"

#include <vector>

using namespace Tovel::EasingUtils;

namespace {

// Records the directions it is run in and does nothing else, so the direction reported by
// IsStraightNow has to be kept by the base class and not by this override.
class Counting : public Executable {
public:
    std::vector<bool> runs;
    void Execute(bool straight) override { runs.push_back(straight); }
};

// Describes a sequence of requests to one fresh component. The runs list holds those that should
// get through, in order, and straightAfter is the direction left at the end.
struct FilterCase {
    const char* name;
    Executable::Mode mode;
    bool changeOnly;
    std::vector<bool> requests;
    std::vector<bool> runs;
    bool straightAfter;
};

// Found by the test library through the argument's namespace, so it must stay beside FilterCase.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class ExecutableFilter : public Testing::EngineTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ExecutableFilter, TryExecuteHonoursModeAndChangeFilter) {
    const FilterCase& c = GetParam();
    auto& e = *CreateObject("E").AddComponent<Counting>();
    e.executableSettings = {c.mode, c.changeOnly};
    for (bool straight : c.requests) {
        // Has to be asked before TryExecute, which may change the direction that the change filter
        // compares with.
        const bool expected = e.ShouldPlay(straight);
        const std::size_t before = e.runs.size();
        e.TryExecute(straight);
        EXPECT_EQ(e.runs.size() > before, expected) << "ShouldPlay tells what TryExecute does";
    }
    EXPECT_EQ(e.runs, c.runs);
    // A refused request must not change the direction: straight then reverse in Straight mode
    // still ends as straight.
    EXPECT_EQ(e.IsStraightNow(), c.straightAfter);
}

// Case names become part of the test names, so they must be unique and made of letters and digits.
// The direction starts as reverse, which is why a first reverse request is no change and does not
// run under the filter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExecutableFilter,
    ::testing::Values(
        FilterCase{"ReverseModeRefusesStraight", Executable::Mode::Reverse, false, {true}, {}, false},
        FilterCase{"ReverseModeRunsReverse",
                   Executable::Mode::Reverse,
                   false,
                   {false, false},
                   {false, false},
                   false},
        FilterCase{
            "StraightModeRefusesReverse", Executable::Mode::Straight, false, {true, false}, {true}, true},
        FilterCase{"ChangeOnlyRunsARepeatOnce",
                   Executable::Mode::StraightAndReverse,
                   true,
                   {true, true},
                   {true},
                   true},
        FilterCase{"ChangeOnlyRunsEachChange",
                   Executable::Mode::StraightAndReverse,
                   true,
                   {true, false, true},
                   {true, false, true},
                   true},
        FilterCase{"ChangeOnlyIgnoresAFirstReverse",
                   Executable::Mode::StraightAndReverse,
                   true,
                   {false, true},
                   {true},
                   true},
        FilterCase{"WithoutFilterRepeatsRun",
                   Executable::Mode::StraightAndReverse,
                   false,
                   {true, true},
                   {true, true},
                   true}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST(Executable, ResetOpensBothDirections) {
    Counting e;
    // A freshly built component accepts straight requests alone; Reset is what opens the other
    // direction.
    EXPECT_EQ(e.executableSettings.Mode(), Executable::Mode::Straight);
    e.Reset();
    EXPECT_EQ(e.executableSettings.Mode(), Executable::Mode::StraightAndReverse);
    EXPECT_FALSE(e.executableSettings.ChangeOnly());
}

class ParentsToRoot : public Testing::EngineTest {};

TEST_F(ParentsToRoot, RootFirstAndAtMostAHundred) {
    Platform::GameObject& root = CreateObject("Root");
    Platform::GameObject& middle = CreateObject("Middle", &root.GetTransform());
    Platform::GameObject& leaf = CreateObject("Leaf", &middle.GetTransform());
    // The starting transform is not part of the result, and the order runs from the root down to
    // the direct parent.
    EXPECT_EQ(Executable::GetParentsToRoot(leaf.GetTransform()),
              (std::vector<Platform::Transform*>{&root.GetTransform(), &middle.GetTransform()}));
    EXPECT_TRUE(Executable::GetParentsToRoot(root.GetTransform()).empty());

    // Null makes the first link a root; each later link becomes a child of the one before.
    Platform::Transform* parent = nullptr;
    for (int i = 0; i < 105; ++i)
        parent = &CreateObject("Link", parent).GetTransform();
    const auto parents = Executable::GetParentsToRoot(*parent);
    // The last of 105 links has 104 ancestors, so the search is cut at 100 and reports it as an
    // error.
    EXPECT_EQ(parents.size(), 100u);
    EXPECT_TRUE(Log().Contains("Search depth == 100, breaking loop", Platform::LogLevel::Error));
}

} // namespace
