/*
 * Describes three content types to the platform as pairs of field name and member pointer, and
 * registers the mode enumeration, the settings asset and the probe component with the global type
 * registry. The probe's Awake then uses its values directly, as a table index and a vector size,
 * so it depends on the checks made while content loads.
 */
#include "fuzz/FuzzTypes.h"

#include "platform/core/ContentLimits.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace Fuzzing {

namespace {
// One entry per value from 0 to the largest: an unchecked enumeration would read past the end.
const char* const kModeNames[] = {"Off", "On", "", "", "", "Auto"};
} // namespace

void FuzzRecord::Describe(Platform::Fields<FuzzRecord>& f) {
    f.Add("count", &FuzzRecord::count).Add("amount", &FuzzRecord::amount).Add("list", &FuzzRecord::list);
}

void FuzzSettings::Describe(Platform::Fields<FuzzSettings>& f) {
    f.Add("_count", &FuzzSettings::_count)
        .Add("_amount", &FuzzSettings::_amount)
        .Add("_flag", &FuzzSettings::_flag)
        .Add("_label", &FuzzSettings::_label)
        .Add("_mode", &FuzzSettings::_mode)
        .Add("_offset", &FuzzSettings::_offset)
        .Add("_tint", &FuzzSettings::_tint)
        .Add("_records", &FuzzSettings::_records)
        .Add("_switches", &FuzzSettings::_switches)
        .Add("_next", &FuzzSettings::_next);
}

void FuzzSettings::Validate(FuzzSettings& s, Platform::LoadContext& ctx) {
    Platform::ContentLimits::RequireCount(ctx, "_count", s._count);
}

void FuzzProbe::Describe(Platform::Fields<FuzzProbe>& f) {
    f.Add("_count", &FuzzProbe::_count)
        .Add("_mode", &FuzzProbe::_mode)
        .Add("_turn", &FuzzProbe::_turn)
        .Add("_settings", &FuzzProbe::_settings)
        .Add("_template", &FuzzProbe::_template)
        .Add("_target", &FuzzProbe::_target)
        .Add("_peer", &FuzzProbe::_peer)
        .Add("_onWake", &FuzzProbe::_onWake)
        .Add("_onCount", &FuzzProbe::_onCount);
    // Registered by name beside the fields; SetCount takes an int, the same argument type that
    // _onCount passes.
    f.Method("Poke", &FuzzProbe::Poke).Method("SetCount", &FuzzProbe::SetCount);
}

void FuzzProbe::Validate(FuzzProbe& p, Platform::LoadContext& ctx) {
    // Awake converts this count to std::size_t, where -1 would become the largest size and make
    // the vector constructor throw.
    Platform::ContentLimits::RequireCount(ctx, "_count", p._count);
}

void FuzzProbe::Awake() {
    // The table has six entries, so Auto (5) reads the last one; 6 or a negative value would read
    // outside it.
    volatile const char* name = kModeNames[static_cast<int>(_mode)];
    (void)name;
    if (_settings) {
        volatile const char* settingsName = kModeNames[static_cast<int>(_settings->_mode)];
        (void)settingsName;
    }
    // A count validated on load is safe to size things by.
    std::vector<int> slots(static_cast<std::size_t>(_count));
    (void)slots;
    _onWake.Invoke();
    // _count is read after the first event returns, so a listener that called SetCount(7) during
    // it makes this one carry 7.
    _onCount.Invoke(_count);
}

void RegisterFuzzTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // These numbers must match FuzzMode, and each must have its entry in kModeNames, so a new mode
    // means changing all three.
    registry.RegisterEnum<FuzzMode>({{"Off", 0}, {"On", 1}, {"Auto", 5}});
    registry.RegisterAsset<FuzzSettings>("FuzzSettings");
    registry.RegisterComponent<FuzzProbe>("FuzzProbe");
}

} // namespace Fuzzing
