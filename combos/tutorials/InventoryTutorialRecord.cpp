/*
 * Brings the saved tutorial progress into line with the number of tutorials in the game. Prepare
 * either sets up a fresh record or fits the flag list's length, cuts the done flags back to an
 * unbroken run from the start, and derives the current number from that run. The flags decide and
 * the stored number follows them. Repairs are logged as errors; setting up a fresh record is not.
 */
#include "combos/tutorials/InventoryTutorialRecord.h"

#include "platform/core/Log.h"

#include <cstddef>
#include <string>

namespace Brakka::InventoryTutorialRecord {

namespace {
void Report(const std::string& field, const std::string& problem) {
    Platform::Log::Error("save record, Tutorials." + field + ": " + problem);
}

// One flag per tutorial: missing ones are not done, extra ones belong to no tutorial.
bool FitLength(std::vector<bool>& done, int tutorialCount) {
    const auto count = static_cast<std::size_t>(tutorialCount);
    if (done.size() == count) return false;
    Report("InventoryTutorialsCompletion",
           std::to_string(done.size()) + " entries for " + std::to_string(tutorialCount) +
               " editor tutorials; " +
               (done.size() < count ? "the missing ones are not done" : "the extra ones are dropped"));
    done.resize(count, false);
    return true;
}

// The flags after the first tutorial not done are cleared: those tutorials are taught again.
int DonePrefix(std::vector<bool>& done, bool& changed) {
    std::size_t prefix = 0;
    while (prefix < done.size() && done[prefix])
        ++prefix;
    // With flags true, false, true the prefix is 1: the flag at index 2 is cleared, reported as
    // done before tutorial 2, and 1 is returned.
    for (std::size_t i = prefix; i < done.size(); ++i) {
        if (!done[i]) continue;
        Report("InventoryTutorialsCompletion[" + std::to_string(i) + "]",
               "done before tutorial " + std::to_string(prefix + 1) + "; it is taught again");
        done[i] = false;
        changed = true;
    }
    return static_cast<int>(prefix);
}
} // namespace

bool Prepare(TutorialsInfo& tutorials, int tutorialCount) {
    // A negative count would turn into a huge size when cast to std::size_t below.
    if (tutorialCount < 0) tutorialCount = 0;
    std::vector<bool>& done = tutorials.InventoryTutorialsCompletion;
    if (done.empty()) {
        // A new save (an empty list is how the record says "absent").
        const bool changed = tutorials.CurrentInventoryTutorial != 1 || tutorialCount > 0;
        tutorials.CurrentInventoryTutorial = 1;
        done.assign(static_cast<std::size_t>(tutorialCount), false);
        return changed;
    }
    // The length comes first, so that flags beyond the last tutorial cannot count towards the
    // prefix. Four true flags for three tutorials become three, and the next number is 4, one past
    // the end, which means all are done.
    bool changed = FitLength(done, tutorialCount);
    const int next = DonePrefix(done, changed) + 1;
    if (tutorials.CurrentInventoryTutorial != next) {
        Report("CurrentInventoryTutorial", std::to_string(tutorials.CurrentInventoryTutorial) +
                                               " does not follow the tutorials done; using " +
                                               std::to_string(next));
        tutorials.CurrentInventoryTutorial = next;
        changed = true;
    }
    return changed;
}

} // namespace Brakka::InventoryTutorialRecord
