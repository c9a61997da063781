#pragma once

#include "presentation/damagetext/DamageTextBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Brakka {

class DamageTextBuffer;

// One pop-up number. Its animator plays the pop-up; leaving the state marked with
// DamageTextBehaviour hands the number back to its pool.
class DamageText : public Platform::Component {
public:
    void InitBuffer(DamageTextBuffer* buffer);
    void AddToBuffer();
    void SetText(const std::string& text, bool autoEnable);
    const std::string& Shown() const;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<DamageText>& f) {
        f.Add("_damageText", &DamageText::_damageText).Add("_animator", &DamageText::_animator);
        f.Method("AddToBuffer", &DamageText::AddToBuffer);
    }

    Platform::Ref<Platform::Text> _damageText;
    Platform::Ref<Platform::Animator> _animator;

private:
    void CollectStates();
    void Unsubscribe();

    std::vector<Platform::Ref<DamageTextBehaviour>> _states;
    Platform::Ref<DamageTextBuffer> _buffer;
    bool _collected = false;
    bool _subscribed = false;
};

} // namespace Brakka
