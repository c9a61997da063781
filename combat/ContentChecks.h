/*
 * Small checks for validating loaded content, which stop the load through FailField() when a value
 * breaks its rule and otherwise return without effect.
 */
#pragma once

#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"

#include <string>

namespace Brakka::ContentChecks {

// Stops loading with an error that names the file, the object and this field.
[[noreturn]] inline void FailField(Platform::LoadContext& ctx, const char* field,
                                   const std::string& message) {
    // The scope must be open before Fail() is called, so that the error can name the field.
    Platform::FieldScope scope(ctx, field);
    ctx.Fail(message);
}

inline void RequireNotNegative(Platform::LoadContext& ctx, const char* field, float value) {
    if (value < 0) FailField(ctx, field, "must not be negative");
}

inline void RequirePositive(Platform::LoadContext& ctx, const char* field, float value) {
    // Written as a negated comparison so that NaN is rejected along with 0 and negative values.
    if (!(value > 0)) FailField(ctx, field, "must be greater than 0");
}

template <class R> void RequireSet(Platform::LoadContext& ctx, const char* field, const R& reference) {
    if (!reference) FailField(ctx, field, "is required");
}

} // namespace Brakka::ContentChecks
