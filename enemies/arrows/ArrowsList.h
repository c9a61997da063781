#pragma once

#include "enemies/arrows/EnemyArrow.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"

#include <memory>
#include <vector>

namespace Brakka {

// One column of arrows at a screen edge; its own layout places them. Arrows are reused: a new
// one is made only when every arrow is in use, and none is destroyed during play.
class ArrowsList : public Platform::Component {
public:
    EnemyArrow* GetArrow();
    int ArrowCount() const { return static_cast<int>(_arrows.size()); }
    int ArrowsInUse() const;

    static void Describe(Platform::Fields<ArrowsList>& f) {
        f.Add("_iconTemplate", &ArrowsList::_iconTemplate);
    }

    std::shared_ptr<Platform::Template> _iconTemplate;

private:
    EnemyArrow* CreateArrow();

    std::vector<Platform::Ref<EnemyArrow>> _arrows;
};

} // namespace Brakka
