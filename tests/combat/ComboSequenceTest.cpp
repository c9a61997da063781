/*
 * Exercises a fixed-size sequence of combo slots directly, without the engine fixture. A slot
 * holding -1 is empty; GetCombo moves to the next slot and returns its combo. Sequences are built
 * slot by slot, then played, edited, packed or cleared, and their contents, count and position are
 * compared.
 */
#include "combat/ComboSequence.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using Brakka::ComboSequence;

namespace {

// Writes each value at its exact index, so -1 entries stay behind as gaps.
ComboSequence With(std::vector<int> slots) {
    ComboSequence s(static_cast<int>(slots.size()));
    for (int i = 0; i < s.Size(); ++i)
        s.ForceInsert(slots[static_cast<std::size_t>(i)], i);
    return s;
}

// Takes the sequence by reference so that the caller's current slot moves on too.
std::vector<int> Play(ComboSequence& s, int times) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i)
        out.push_back(s.GetCombo());
    return out;
}

TEST(ComboSequence, PlaysFilledSlotsInOrderAndWraps) {
    struct Case {
        std::vector<int> slots;
        std::vector<int> played;
    };
    // Playing wraps at the number of filled slots, not at the size: {2, -1, 5} has two, so slots 0
    // and 1 alternate and the 5 is not reached.
    const Case cases[] = {
        {{2, 5, 1, -1}, {2, 5, 1, 2, 5}},
        {{-1, -1, -1}, {-1, -1}},     // nothing equipped: slot 0 each time
        {{2, -1, 5}, {2, -1, 2, -1}}, // a gap hides the later slot until the sequence is packed
    };
    for (const auto& c : cases) {
        ComboSequence s = With(c.slots);
        EXPECT_EQ(Play(s, static_cast<int>(c.played.size())), c.played);
    }
}

TEST(ComboSequence, EditingKeepsTheCountAndPacksInOrder) {
    ComboSequence full = With({1, 2, 3});
    full.AddToRotation(9);
    EXPECT_EQ(full.Combos(), (std::vector<int>{1, 2, 9}))
        << "a full sequence takes the new combo in its last slot";
    EXPECT_EQ(full.Count(), 3);

    ComboSequence s = With({-1, 3, -1, 7});
    EXPECT_FALSE(s.RemoveFromRotation(-1));
    EXPECT_FALSE(s.RemoveFromRotation(s.Size()));
    EXPECT_EQ(s.Count(), 2);
    // Slides 3 and 7 into slots 0 and 1 in their old order, which leaves the position at 2, the
    // first free slot.
    s.MoveLeft();
    EXPECT_EQ(s.Combos(), (std::vector<int>{3, 7, -1, -1}));
    EXPECT_EQ(s.GetPosition(), 2);
    s.AddToRotation(4, 7); // out of range: nothing
    EXPECT_EQ(s.Count(), 2);
    // This 7 is the combo kept in slot 1, not the slot index passed above.
    EXPECT_TRUE(s.HasCombo(7));
}

TEST(ComboSequence, ABadSlotIsAnErrorAndChangesNothing) {
    Platform::LogCapture log;
    for (int slot : {-1, 3, 1000}) {
        ComboSequence s = With({1, 2, -1});
        EXPECT_NO_THROW(s.ForceInsert(5, slot)) << slot;
        EXPECT_NO_THROW(s.InsertInRotation(5, slot)) << slot;
        EXPECT_EQ(s.Combos(), (std::vector<int>{1, 2, -1})) << slot;
        EXPECT_EQ(s.Count(), 2);
    }
    // Three bad slots times two calls each.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains("slot 3 is outside the 3 slots", Platform::LogLevel::Error));
}

TEST(ComboSequence, ForceClearKeepsTheCurrentSlot) {
    ComboSequence s = With({4, 5, 6});
    Play(s, 2); // current slot 1
    s.ForceClear();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.CurrentComboIndex(), 1);
    s.ForceInsert(7, 0);
    s.ForceInsert(8, 1);
    s.ForceInsert(9, 2);
    EXPECT_EQ(s.GetCombo(), 9) << "continues after the kept slot";
    EXPECT_EQ(s.GetCombo(), 7);
}

} // namespace
