#pragma once

#include <string>

namespace Platform {

class LoadContext;

// Sane ceilings for what content may ask of the program. A designer who needs more raises them on
// purpose in project.json: {"contentLimits": {"listLength": 4096, "nesting": 64, "count": 256,
// "magnitude": 1000000}}.
class ContentLimits {
public:
    // The longest list a field may hold.
    static int ListLength();
    // The deepest chain of children and template copies inside one another.
    static int Nesting();
    // The largest count or size a designer sets (enemies at once, sequence slots, money drops).
    static int Count();
    // The largest amount a designer sets (health, damage, money).
    static double Magnitude();

    // Fails naming field unless 0 <= value <= Count().
    static void RequireCount(LoadContext& ctx, const char* field, long long value);
    // Fails naming field unless 0 < value <= Magnitude().
    static void RequireAmount(LoadContext& ctx, const char* field, double value);
};

} // namespace Platform
