/*
 * Looks up the content ceilings in the project settings, with built-in defaults, and checks values
 * against them. The limits are read again on each call rather than cached. The Require methods
 * report through LoadContext::Fail and count on it not returning.
 */
#include "platform/core/ContentLimits.h"

#include "platform/core/LoadContext.h"
#include "platform/core/ProjectSettings.h"

#include <cmath>

namespace Platform {

namespace {
// A missing section or key gives fallback; one that is present but unusable throws, so a mistyped
// limit is not silently replaced by the default.
double Setting(const char* key, double fallback, double lowest) {
    const nlohmann::json& project = ProjectSettings::Json();
    auto section = project.find("contentLimits");
    if (section == project.end()) return fallback;
    const std::string field = std::string("contentLimits.") + key;
    if (!section->is_object()) throw ContentError("project.json", "", "contentLimits", "expected an object");
    auto value = section->find(key);
    if (value == section->end()) return fallback;
    if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < lowest)
        throw ContentError("project.json", "", field,
                           "expected a number of at least " + std::to_string(lowest));
    return value->get<double>();
}

int WholeSetting(const char* key, int fallback) {
    const double value = Setting(key, fallback, 1);
    // Capped before the cast, because converting a double beyond int's range is undefined. 3e9
    // becomes 2000000000, and 12.7 becomes 12.
    return value >= 2e9 ? 2000000000 : static_cast<int>(value);
}
} // namespace

int ContentLimits::ListLength() {
    return WholeSetting("listLength", 4096);
}
int ContentLimits::Nesting() {
    return WholeSetting("nesting", 64);
}
int ContentLimits::Count() {
    return WholeSetting("count", 256);
}
double ContentLimits::Magnitude() {
    return Setting("magnitude", 1e6, 1);
}

void ContentLimits::RequireCount(LoadContext& ctx, const char* field, long long value) {
    if (value >= 0 && value <= Count()) return;
    FieldScope scope(ctx, field);
    if (value < 0) ctx.Fail("must not be negative");
    ctx.Fail(std::to_string(value) + " is more than the limit of " + std::to_string(Count()) +
             " (raise contentLimits.count in project.json to allow more)");
}

void ContentLimits::RequireAmount(LoadContext& ctx, const char* field, double value) {
    // Stated as what is allowed, so a NaN, which fails both comparisons, is rejected too.
    if (value > 0 && value <= Magnitude()) return;
    FieldScope scope(ctx, field);
    ctx.Fail("must be greater than 0 and at most " + std::to_string(static_cast<long long>(Magnitude())) +
             " (raise contentLimits.magnitude in project.json to allow more)");
}

} // namespace Platform
