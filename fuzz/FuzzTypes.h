#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/WiredEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Fuzzing {

// Gaps in the values on purpose: code that indexes by an enumeration must only ever see these.
enum class FuzzMode { Off = 0, On = 1, Auto = 5 };

struct FuzzRecord {
    int count = 0;
    float amount = 0;
    std::vector<int> list;
    static void Describe(Platform::Fields<FuzzRecord>& f);
};

// A settings asset with a field of every kind content can hold.
class FuzzSettings : public Platform::Asset {
public:
    int _count = 0;
    float _amount = 1;
    bool _flag = false;
    std::string _label;
    FuzzMode _mode = FuzzMode::Off;
    Platform::Vector3 _offset{};
    Platform::Color _tint{};
    std::vector<FuzzRecord> _records;
    std::vector<bool> _switches;
    std::shared_ptr<FuzzSettings> _next;
    static void Describe(Platform::Fields<FuzzSettings>& f);
    static void Validate(FuzzSettings& s, Platform::LoadContext& ctx);
};

// A component with a field of every kind, that uses them the way game code does on waking.
class FuzzProbe : public Platform::Component {
public:
    int _count = 0;
    FuzzMode _mode = FuzzMode::Off;
    Platform::Quaternion _turn{};
    std::shared_ptr<FuzzSettings> _settings;
    std::shared_ptr<Platform::Template> _template;
    Platform::Ref<Platform::GameObject> _target;
    Platform::Ref<FuzzProbe> _peer;
    Platform::WiredEvent<> _onWake;
    Platform::WiredEvent<int> _onCount;
    int pokes = 0;

    void Awake() override;
    void Poke() { ++pokes; }
    void SetCount(int value) { _count = value; }
    static void Describe(Platform::Fields<FuzzProbe>& f);
    static void Validate(FuzzProbe& p, Platform::LoadContext& ctx);
};

void RegisterFuzzTypes();

} // namespace Fuzzing
