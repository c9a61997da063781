#pragma once

#include "platform/core/Fields.h"

#include <string>

namespace Tovel::Levels {

// Names a scene as the scene loader knows it.
struct SceneField {
    std::string m_SceneAsset; // authoring only
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator const std::string&() const { return m_SceneName; }

    static void Describe(Platform::Fields<SceneField>& f) {
        f.Add("m_SceneAsset", &SceneField::m_SceneAsset);
        f.Add("m_SceneName", &SceneField::m_SceneName);
    }
};

} // namespace Tovel::Levels
