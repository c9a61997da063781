#pragma once

#include "fighters/input/InputHandler.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

#include <memory>
#include <vector>

namespace Brakka {

// Leaves a short mark where each tap of the touch area went down: a copy of the mark's template
// under this object, started at once through its activation gate and taken off a second later.
// Spent copies are switched off and kept for the next taps, since building one from its template
// costs far more than a frame of the fight.
class TapHighlighter : public Platform::Component {
public:
    // Real seconds a mark stays; real, so that marks made over a paused game go away too.
    static constexpr float kMarkLifetime = 1.0f;

    void InputDown(InputHandler::InputArea area);
    void SpawnHighlight();
    // The marks on screen now.
    int MarkCount() const { return static_cast<int>(_marks.size()); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    static void Describe(Platform::Fields<TapHighlighter>& f) {
        f.Add("_tapTemplate", &TapHighlighter::_tapTemplate);
        f.Method("SpawnHighlight", &TapHighlighter::SpawnHighlight);
    }

    std::shared_ptr<Platform::Template> _tapTemplate;

private:
    struct Mark {
        Platform::Ref<Platform::GameObject> object;
        double removeAt;
    };
    void RemoveExpired();
    Platform::GameObject* TakeMark(const Platform::Vector3& press);
    static void PlaceAt(Platform::GameObject& mark, const Platform::Vector3& press);

    std::vector<Mark> _marks;
    std::vector<Platform::Ref<Platform::GameObject>> _spare;
};

} // namespace Brakka
