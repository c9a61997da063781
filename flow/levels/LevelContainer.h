#pragma once

#include "flow/levels/SceneField.h"

#include "platform/core/Asset.h"

#include <optional>
#include <vector>

namespace Tovel::Levels {

// A list of level scenes in play order (a settings asset).
class LevelContainer : public Platform::Asset {
public:
    const SceneField& LevelOverride() const { return levelOverride; }
    void SetLevelOverride(const SceneField& value) { levelOverride = value; }
    const std::vector<SceneField>& Levels() const { return levels; }
    void SetLevels(std::vector<SceneField> value) { levels = std::move(value); }
    int Count() const { return static_cast<int>(levels.size()); }

    // levels[clamp(index, 0, count - 1)]; nothing (with an error in the log) for an empty list.
    std::optional<SceneField> GetLevelScene(int index) const;

    // With no level there is nothing to play: the game would wait for a level forever.
    static void Validate(LevelContainer& c, Platform::LoadContext& ctx) {
        if (c.levels.empty()) {
            Platform::FieldScope scope(ctx, "levels");
            ctx.Fail("the list of levels is empty");
        }
    }
    static void Describe(Platform::Fields<LevelContainer>& f) {
        f.Add("levelOverride", &LevelContainer::levelOverride);
        f.Add("levels", &LevelContainer::levels);
    }

    SceneField levelOverride;
    std::vector<SceneField> levels;
};

} // namespace Tovel::Levels
