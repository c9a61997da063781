#pragma once

#include "presentation/damagetext/DamageText.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"

#include <memory>
#include <vector>

namespace Brakka {

// A fighter's pool of damage numbers. It only grows: a new number is made when no idle one is
// free, and numbers are handed back deactivated, never destroyed. `_prewarmCount` numbers are made
// as the fighter starts, so a fight does not build numbers (content instantiation) while it runs.
class DamageTextBuffer : public Platform::Component {
public:
    void Start() override;
    DamageText* GetFromBuffer();
    void AddToBuffer(DamageText* text);
    // Every number handed out since the last call goes back, even one still showing.
    void AddActiveTextsToBuffer();

    int IdleCount() const { return static_cast<int>(_buffer.size()); }
    int ActiveCount() const { return static_cast<int>(_activeTexts.size()); }
    int CreatedCount() const { return _created; }

    static void Describe(Platform::Fields<DamageTextBuffer>& f) {
        f.Add("_objectTemplate", &DamageTextBuffer::_objectTemplate)
            .Add("_prewarmCount", &DamageTextBuffer::_prewarmCount);
        f.Method("AddActiveTextsToBuffer", &DamageTextBuffer::AddActiveTextsToBuffer);
    }

    std::shared_ptr<Platform::Template> _objectTemplate;
    int _prewarmCount = 0;

private:
    DamageText* Create();
    void Prewarm();
    static bool Contains(const std::vector<Platform::Ref<DamageText>>& set, const DamageText* text);

    std::vector<Platform::Ref<DamageText>> _buffer;
    std::vector<Platform::Ref<DamageText>> _activeTexts;
    int _created = 0;
};

} // namespace Brakka
