/*
 * Computes a catalogue of easing curves and their slopes in closed form, with no shared mutable
 * state. A caller turns an Ease value into a function pointer through one of the two lookups and
 * calls it with start, end and progress. The lookups and EaseName index their tables by the
 * enumerator's number, so the three lists must stay in one order. A curve scales a unit shape by
 * end - start and adds start; its D partner differentiates that shape over the same halves and
 * breaks, so a change to one has to be carried into the other.
 */
#include "easing/EasingFunction.h"

#include <cmath>
#include <limits>

namespace Tovel::EasingUtils {

namespace {

// Single-precision constants the curves are tuned with; stored data depends on their exact values.
constexpr float Pi = 3.1415927f;
constexpr float HalfPi = 1.5707964f;
constexpr float TwoPi = 6.2831855f;
// Differentiating 2^(k * v) gives k * ln 2 * 2^(k * v); the exponential and elastic slopes take
// their ln 2 from here.
constexpr float Ln2 = EasingFunction::NaturalLogOf2;

// This is 2.75 squared. The breaks are fractions of 2.75, so neighbouring arcs meet at the full
// distance: 7.5625 * (1 / 2.75)^2 = 1 from the first arc, and 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1
// from the second.
constexpr float BounceK = 7.5625f;
constexpr float BounceBreak1 = 1.0f / 2.75f;    // 0.36363637
constexpr float BounceBreak2 = 2.0f / 2.75f;    // 0.72727275
// The quotient is not rounded to float first. A float constant here could send a v right beside
// the break into the other arc.
constexpr double BounceBreak3 = 2.5 / 2.75;     // compared in double precision
// The offsets are the centres of the later arcs, midway between their breaks: 1.5 lies between 1
// and 2, 2.25 between 2 and 2.5, and 2.625 between 2.5 and 2.75.
constexpr float BounceOffset1 = 1.5f / 2.75f;   // 0.54545456
constexpr float BounceOffset2 = 2.25f / 2.75f;  // 0.8181818
constexpr float BounceOffset3 = 2.625f / 2.75f; // 0.95454544

// Sets how far the back curves swing past an end: with this value EaseInBack dips to about -0.1 of
// the distance near v = 0.42.
constexpr float BackS = 1.70158f;
// The in-out curve halves its shape, so it needs a larger value for the same swing: the unhalved
// dip is about -0.2 near w = 0.48, and half of that is again about -0.1.
constexpr float BackInOutS = BackS * 1.525f; // 2.5949094

constexpr float ElasticPeriod = 0.3f;
// A quarter period shifts the sine so that the wave is -1 at u = 0: (0 - 0.075) * 2 pi / 0.3 = -pi
// / 2. The elastic curves need this to meet end, start or the midpoint there.
constexpr float ElasticPhase = ElasticPeriod / 4; // the amplitude is the full distance

// True only for an exact zero: the smallest positive float admits nothing else.
bool IsZero(float x) {
    return std::fabs(x) < std::numeric_limits<float>::denorm_min();
}

// NaN fails both comparisons and comes back unchanged, so Linear and Spring pass it on.
float Clamp01(float v) {
    if (v < 0) return 0;
    if (v > 1) return 1;
    return v;
}

float Pow2(float x) {
    return std::exp2(x);
}

// The elastic wave at u, as the in- and in-out curves use it.
float ElasticWave(float u) {
    return std::sin((u - ElasticPhase) * TwoPi / ElasticPeriod);
}
// The slope is taken with respect to u; the trailing factor, about 20.94, is the inner derivative
// of the sine's argument.
float ElasticWaveSlope(float u) {
    return std::cos((u - ElasticPhase) * TwoPi / ElasticPeriod) * (TwoPi / ElasticPeriod);
}

float SpringShape(float c) {
    return (std::sin(c * Pi * (0.2f + 2.5f * c * c * c)) * std::pow(1 - c, 2.2f) + c) * (1 + 1.2f * (1 - c));
}

} // namespace

const char* EaseName(Ease ease) {
    static const char* const names[EaseCount] = {
        "EaseInQuad",      "EaseOutQuad",     "EaseInOutQuad", "EaseInCubic",    "EaseOutCubic",
        "EaseInOutCubic",  "EaseInQuart",     "EaseOutQuart",  "EaseInOutQuart", "EaseInQuint",
        "EaseOutQuint",    "EaseInOutQuint",  "EaseInSine",    "EaseOutSine",    "EaseInOutSine",
        "EaseInExpo",      "EaseOutExpo",     "EaseInOutExpo", "EaseInCirc",     "EaseOutCirc",
        "EaseInOutCirc",   "Linear",          "Spring",        "EaseInBounce",   "EaseOutBounce",
        "EaseInOutBounce", "EaseInBack",      "EaseOutBack",   "EaseInOutBack",  "EaseInElastic",
        "EaseOutElastic",  "EaseInOutElastic"};
    const int index = static_cast<int>(ease);
    // A number outside the table gives an empty string, not null, so the result can still be made
    // into a std::string.
    return index >= 0 && index < EaseCount ? names[index] : "";
}

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
    static const Function table[EaseCount] = {
        EaseInQuad,     EaseOutQuad,     EaseInOutQuad,  EaseInCubic, EaseOutCubic,  EaseInOutCubic,
        EaseInQuart,    EaseOutQuart,    EaseInOutQuart, EaseInQuint, EaseOutQuint,  EaseInOutQuint,
        EaseInSine,     EaseOutSine,     EaseInOutSine,  EaseInExpo,  EaseOutExpo,   EaseInOutExpo,
        EaseInCirc,     EaseOutCirc,     EaseInOutCirc,  Linear,      Spring,        EaseInBounce,
        EaseOutBounce,  EaseInOutBounce, EaseInBack,     EaseOutBack, EaseInOutBack, EaseInElastic,
        EaseOutElastic, EaseInOutElastic};
    const int index = static_cast<int>(ease);
    return index >= 0 && index < EaseCount ? table[index] : nullptr;
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease ease) {
    // The order matches the curve table: number 21 is Linear there and LinearD here. An entry
    // moved in one table alone would pair a curve with another curve's slope.
    static const Function table[EaseCount] = {
        EaseInQuadD,     EaseOutQuadD,     EaseInOutQuadD,  EaseInCubicD, EaseOutCubicD,  EaseInOutCubicD,
        EaseInQuartD,    EaseOutQuartD,    EaseInOutQuartD, EaseInQuintD, EaseOutQuintD,  EaseInOutQuintD,
        EaseInSineD,     EaseOutSineD,     EaseInOutSineD,  EaseInExpoD,  EaseOutExpoD,   EaseInOutExpoD,
        EaseInCircD,     EaseOutCircD,     EaseInOutCircD,  LinearD,      SpringD,        EaseInBounceD,
        EaseOutBounceD,  EaseInOutBounceD, EaseInBackD,     EaseOutBackD, EaseInOutBackD, EaseInElasticD,
        EaseOutElasticD, EaseInOutElasticD};
    const int index = static_cast<int>(ease);
    return index >= 0 && index < EaseCount ? table[index] : nullptr;
}

// Polynomial curves. Halved curves work on w = 2v and take their first branch only for w < 1,
// so w = 1 and NaN take the second.

float EasingFunction::EaseInQuad(float start, float end, float v) {
    const float d = end - start;
    return d * v * v + start;
}
float EasingFunction::EaseOutQuad(float start, float end, float v) {
    const float d = end - start;
    // The product is d * (2v - v^2), so v = 0.5 already gives 0.75 of the distance.
    return -d * v * (v - 2) + start;
}
float EasingFunction::EaseInOutQuad(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return d * 0.5f * w * w + start;
    // This u runs from 0 to 1 over the second half, while the higher powers below use w - 2, which
    // runs from -1 to 0. With v = 0.75, u is 0.5 and -0.5 * (0.5 * -1.5 - 1) = 0.875.
    const float u = w - 1;
    return -d * 0.5f * (u * (u - 2) - 1) + start;
}
float EasingFunction::EaseInCubic(float start, float end, float v) {
    const float d = end - start;
    return d * v * v * v + start;
}
float EasingFunction::EaseOutCubic(float start, float end, float v) {
    const float d = end - start;
    // As u goes from -1 to 0 its cube does too, and the added 1 lifts that to 0..1: v = 0.5 gives
    // -0.125 + 1 = 0.875.
    const float u = v - 1;
    return d * (u * u * u + 1) + start;
}
float EasingFunction::EaseInOutCubic(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return d * 0.5f * w * w * w + start;
    const float u = w - 2;
    return d * 0.5f * (u * u * u + 2) + start;
}
float EasingFunction::EaseInQuart(float start, float end, float v) {
    const float d = end - start;
    return d * v * v * v * v + start;
}
float EasingFunction::EaseOutQuart(float start, float end, float v) {
    const float d = end - start;
    const float u = v - 1;
    // An even power loses the sign of u, so the shape is negated instead of added: v = 0.5 gives
    // -(0.0625 - 1) = 0.9375.
    return -d * (u * u * u * u - 1) + start;
}
float EasingFunction::EaseInOutQuart(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return d * 0.5f * w * w * w * w + start;
    const float u = w - 2;
    return -d * 0.5f * (u * u * u * u - 2) + start;
}
float EasingFunction::EaseInQuint(float start, float end, float v) {
    const float d = end - start;
    return d * v * v * v * v * v + start;
}
float EasingFunction::EaseOutQuint(float start, float end, float v) {
    const float d = end - start;
    const float u = v - 1;
    return d * (u * u * u * u * u + 1) + start;
}
float EasingFunction::EaseInOutQuint(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return d * 0.5f * w * w * w * w * w + start;
    const float u = w - 2;
    // At w = 1, u is -1 and this gives 0.5 * (-1 + 2) = 0.5, the same half the first branch
    // approaches, so the curve has no step in the middle.
    return d * 0.5f * (u * u * u * u * u + 2) + start;
}

float EasingFunction::EaseInSine(float start, float end, float v) {
    const float d = end - start;
    // The shape is 1 - cos over a quarter turn: v = 0.5 gives 1 - 0.7071, about 0.293.
    return -d * std::cos(v * HalfPi) + d + start;
}
float EasingFunction::EaseOutSine(float start, float end, float v) {
    const float d = end - start;
    return d * std::sin(v * HalfPi) + start;
}
float EasingFunction::EaseInOutSine(float start, float end, float v) {
    const float d = end - start;
    return -d * 0.5f * (std::cos(Pi * v) - 1) + start;
}

// The exponential curves never reach their ends exactly: 2^-10 remains at either end.
float EasingFunction::EaseInExpo(float start, float end, float v) {
    const float d = end - start;
    // At v = 0 about 0.001 of the distance is already added; at v = 1 the power is 2^0 = 1 and the
    // full distance is reached. EaseOutExpo has its remainder at the other end.
    return d * Pow2(10 * (v - 1)) + start;
}
float EasingFunction::EaseOutExpo(float start, float end, float v) {
    const float d = end - start;
    return d * (-Pow2(-10 * v) + 1) + start;
}
float EasingFunction::EaseInOutExpo(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return d * 0.5f * Pow2(10 * (w - 1)) + start;
    const float u = w - 1;
    return d * 0.5f * (-Pow2(-10 * u) + 2) + start;
}

float EasingFunction::EaseInCirc(float start, float end, float v) {
    const float d = end - start;
    // The shape follows a quarter circle: v = 0.6 gives 1 - sqrt(0.64) = 0.2 of the distance.
    return -d * (std::sqrt(1 - v * v) - 1) + start;
}
float EasingFunction::EaseOutCirc(float start, float end, float v) {
    const float d = end - start;
    const float u = v - 1;
    return d * std::sqrt(1 - u * u) + start;
}
float EasingFunction::EaseInOutCirc(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return -d * 0.5f * (std::sqrt(1 - w * w) - 1) + start;
    const float u = w - 2;
    return d * 0.5f * (std::sqrt(1 - u * u) + 1) + start;
}

float EasingFunction::Linear(float start, float end, float v) {
    return start + (end - start) * Clamp01(v);
}
float EasingFunction::Spring(float start, float end, float v) {
    return start + (end - start) * SpringShape(Clamp01(v));
}

float EasingFunction::EaseInBounce(float start, float end, float v) {
    const float d = end - start;
    // Runs EaseOutBounce backwards and upside down. Passing 0 and d returns a bare offset, so
    // start is added once. At v = 0 the out curve is taken at 1, where it yields about d, which
    // leaves start.
    return d - EaseOutBounce(0, d, 1 - v) + start;
}
float EasingFunction::EaseOutBounce(float start, float end, float v) {
    const float d = end - start;
    if (v < BounceBreak1) return d * (BounceK * v * v) + start;
    // The tests must stay in rising order, since each one relies on those above having failed.
    // With v = 0.5, u is about -0.045 and 7.5625 * 0.00207 + 0.75 is about 0.766. NaN fails every
    // test and falls to the last arc.
    if (v < BounceBreak2) {
        const float u = v - BounceOffset1;
        return d * (BounceK * u * u + 0.75f) + start;
    }
    if (static_cast<double>(v) < BounceBreak3) {
        const float u = v - BounceOffset2;
        return d * (BounceK * u * u + 0.9375f) + start;
    }
    const float u = v - BounceOffset3;
    return d * (BounceK * u * u + 0.984375f) + start;
}
float EasingFunction::EaseInOutBounce(float start, float end, float v) {
    const float d = end - start;
    // Each half squeezes a whole bounce into half the progress and half the distance. The second
    // half adds d * 0.5 so that it continues from the midpoint.
    if (v < 0.5f) return EaseInBounce(0, d, v * 2) * 0.5f + start;
    return EaseOutBounce(0, d, v * 2 - 1) * 0.5f + d * 0.5f + start;
}

float EasingFunction::EaseInBack(float start, float end, float v) {
    const float d = end - start;
    // The bracket is negative for v below about 0.63, so the curve first backs away from end: v =
    // 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
    return d * v * v * ((BackS + 1) * v - BackS) + start;
}
float EasingFunction::EaseOutBack(float start, float end, float v) {
    const float d = end - start;
    const float u = v - 1;
    // Mirrors EaseInBack, so it overshoots end and returns: v = 0.5 gives u = -0.5 and 0.25 *
    // 0.351 + 1, about 1.088.
    return d * (u * u * ((BackS + 1) * u + BackS) + 1) + start;
}
float EasingFunction::EaseInOutBack(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return d * 0.5f * (w * w * ((BackInOutS + 1) * w - BackInOutS)) + start;
    const float u = w - 2;
    return d * 0.5f * (u * u * ((BackInOutS + 1) * u + BackInOutS) + 2) + start;
}

// The elastic curves land exactly on their ends, which the wave alone would miss.
float EasingFunction::EaseInElastic(float start, float end, float v) {
    const float d = end - start;
    // The wave is 0.5 at u = -1, so without this test v = 0 would give start - 0.00049 * d. The
    // test is exact; a v merely close to 0 goes through the formula.
    if (IsZero(v)) return start;
    if (IsZero(v - 1)) return d + start;
    const float u = v - 1;
    return -(d * Pow2(10 * u) * ElasticWave(u)) + start;
}
float EasingFunction::EaseOutElastic(float start, float end, float v) {
    const float d = end - start;
    if (IsZero(v)) return start;
    if (IsZero(v - 1)) return d + start;
    return d * Pow2(-10 * v) * ElasticWave(v) + d + start;
}
float EasingFunction::EaseInOutElastic(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (IsZero(v)) return start;
    if (IsZero(w - 2)) return d + start;
    const float u = w - 1;
    // Both branches share u and differ in the sign of the exponent, so the swing is widest at the
    // midpoint and dies away towards both ends. At u = 0 the wave is -1 and either branch gives
    // half the distance.
    if (w < 1) return -0.5f * (d * Pow2(10 * u) * ElasticWave(u)) + start;
    return d * Pow2(-10 * u) * ElasticWave(u) * 0.5f + d + start;
}

// Derivatives with respect to value. Halved curves carry the factor 2 of w = 2v.

float EasingFunction::EaseInQuadD(float start, float end, float v) {
    return 2 * (end - start) * v;
}
float EasingFunction::EaseOutQuadD(float start, float end, float v) {
    return -2 * (end - start) * (v - 1);
}
float EasingFunction::EaseInOutQuadD(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    // The shape 0.5 * w * w has slope w, doubled by w = 2v. At v = 0.5 both branches give 2 * d,
    // so the slope does not jump.
    if (w < 1) return 2 * d * w;
    return -2 * d * (w - 2);
}
float EasingFunction::EaseInCubicD(float start, float end, float v) {
    return 3 * (end - start) * v * v;
}
float EasingFunction::EaseOutCubicD(float start, float end, float v) {
    const float u = v - 1;
    return 3 * (end - start) * u * u;
}
float EasingFunction::EaseInOutCubicD(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return 3 * d * w * w;
    const float u = w - 2;
    return 3 * d * u * u;
}
float EasingFunction::EaseInQuartD(float start, float end, float v) {
    return 4 * (end - start) * v * v * v;
}
float EasingFunction::EaseOutQuartD(float start, float end, float v) {
    const float u = v - 1;
    // For v below 1 the cube of u is negative, and the factor -4 turns the slope back towards end.
    return -4 * (end - start) * u * u * u;
}
float EasingFunction::EaseInOutQuartD(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    // The 0.5 of the halved curve cancels the 2 of w = 2v, which leaves the plain 4 of the fourth
    // power.
    if (w < 1) return 4 * d * w * w * w;
    const float u = w - 2;
    return -4 * d * u * u * u;
}
float EasingFunction::EaseInQuintD(float start, float end, float v) {
    return 5 * (end - start) * v * v * v * v;
}
float EasingFunction::EaseOutQuintD(float start, float end, float v) {
    const float u = v - 1;
    return 5 * (end - start) * u * u * u * u;
}
float EasingFunction::EaseInOutQuintD(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return 5 * d * w * w * w * w;
    const float u = w - 2;
    return 5 * d * u * u * u * u;
}
float EasingFunction::EaseInSineD(float start, float end, float v) {
    return (end - start) * HalfPi * std::sin(v * HalfPi);
}
float EasingFunction::EaseOutSineD(float start, float end, float v) {
    return (end - start) * HalfPi * std::cos(v * HalfPi);
}
float EasingFunction::EaseInOutSineD(float start, float end, float v) {
    return (end - start) * 0.5f * Pi * std::sin(Pi * v);
}
float EasingFunction::EaseInExpoD(float start, float end, float v) {
    return (end - start) * 10 * Ln2 * Pow2(10 * (v - 1));
}
float EasingFunction::EaseOutExpoD(float start, float end, float v) {
    return (end - start) * 10 * Ln2 * Pow2(-10 * v);
}
float EasingFunction::EaseInOutExpoD(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    // At v = 0.5 both branches come to 10 * ln 2 * d, about 6.93 * d.
    if (w < 1) return d * 10 * Ln2 * Pow2(10 * (w - 1));
    return d * 10 * Ln2 * Pow2(-10 * (w - 1));
}
float EasingFunction::EaseInCircD(float start, float end, float v) {
    // The divisor is 0 at v = 1, which gives an infinite slope, or NaN when start equals end.
    return (end - start) * v / std::sqrt(1 - v * v);
}
float EasingFunction::EaseOutCircD(float start, float end, float v) {
    const float u = v - 1;
    return -(end - start) * u / std::sqrt(1 - u * u);
}
float EasingFunction::EaseInOutCircD(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return d * w / std::sqrt(1 - w * w);
    const float u = w - 2;
    return -d * u / std::sqrt(1 - u * u);
}
float EasingFunction::LinearD(float start, float end, float v) {
    // Both ends count as inside, so v = 0 and v = 1 give the full slope. NaN fails the test and
    // gives 0.
    return v >= 0 && v <= 1 ? end - start : 0.0f;
}
float EasingFunction::SpringD(float start, float end, float v) {
    if (!(v >= 0 && v <= 1)) return 0; // the input is clamped there, so the curve is flat
    const float c = v;
    // The pieces rebuild SpringShape as g * h, with g = sin(phase) * fall + c, so its constants
    // must match the ones here.
    const float phase = c * Pi * (0.2f + 2.5f * c * c * c);
    // The phase is pi * (0.2c + 2.5c^4), and differentiating the fourth power gives 4 * 2.5 = 10
    // before c^3.
    const float phaseSlope = Pi * (0.2f + 10 * c * c * c);
    const float fall = std::pow(1 - c, 2.2f);
    const float fallSlope = -2.2f * std::pow(1 - c, 1.2f);
    const float g = std::sin(phase) * fall + c;
    const float gSlope = std::cos(phase) * phaseSlope * fall + std::sin(phase) * fallSlope + 1;
    const float h = 1 + 1.2f * (1 - c);
    // This is the product rule, with h falling by 1.2 per unit of c. At v = 1 it gives 1 * 1 - 1.2
    // * 1 = -0.2 times the distance, because the spring settles back onto end after overshooting
    // it.
    return (end - start) * (gSlope * h - 1.2f * g);
}
float EasingFunction::EaseInBounceD(float start, float end, float v) {
    // The minus sign from 1 - v and the one from subtracting the out curve cancel, so the slope
    // keeps its sign.
    return EaseOutBounceD(0, end - start, 1 - v);
}
float EasingFunction::EaseOutBounceD(float start, float end, float v) {
    const float d = end - start;
    // The breaks must be those of EaseOutBounce, because the slope jumps there: just below 0.3636
    // it is about 5.5 * d, just above it about -2.75 * d.
    if (v < BounceBreak1) return 2 * d * BounceK * v;
    if (v < BounceBreak2) return 2 * d * BounceK * (v - BounceOffset1);
    if (static_cast<double>(v) < BounceBreak3) return 2 * d * BounceK * (v - BounceOffset2);
    return 2 * d * BounceK * (v - BounceOffset3);
}
float EasingFunction::EaseInOutBounceD(float start, float end, float v) {
    const float d = end - start;
    // Half the distance in half the progress leaves the slope unscaled, so no factor appears in
    // either half.
    if (v < 0.5f) return EaseInBounceD(0, d, v * 2);
    return EaseOutBounceD(0, d, v * 2 - 1);
}
float EasingFunction::EaseInBackD(float start, float end, float v) {
    // Zero at v = 0, negative until the dip near 0.42, and 3 * 2.70158 - 2 * 1.70158 = 4.70158
    // times the distance at v = 1.
    return (end - start) * (3 * (BackS + 1) * v * v - 2 * BackS * v);
}
float EasingFunction::EaseOutBackD(float start, float end, float v) {
    const float u = v - 1;
    return (end - start) * (3 * (BackS + 1) * u * u + 2 * BackS * u);
}
float EasingFunction::EaseInOutBackD(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    if (w < 1) return d * (3 * (BackInOutS + 1) * w * w - 2 * BackInOutS * w);
    const float u = w - 2;
    return d * (3 * (BackInOutS + 1) * u * u + 2 * BackInOutS * u);
}
float EasingFunction::EaseInElasticD(float start, float end, float v) {
    const float u = v - 1;
    // Product rule on the power and the wave. There are no end tests here, so v = 0 and v = 1 give
    // the slope of the formula, about 6.93 times the distance at v = 1.
    return -(end - start) * Pow2(10 * u) * (10 * Ln2 * ElasticWave(u) + ElasticWaveSlope(u));
}
float EasingFunction::EaseOutElasticD(float start, float end, float v) {
    return (end - start) * Pow2(-10 * v) * (-10 * Ln2 * ElasticWave(v) + ElasticWaveSlope(v));
}
float EasingFunction::EaseInOutElasticD(float start, float end, float v) {
    const float d = end - start;
    const float w = v * 2;
    const float u = w - 1;
    if (w < 1) return -d * Pow2(10 * u) * (10 * Ln2 * ElasticWave(u) + ElasticWaveSlope(u));
    return d * Pow2(-10 * u) * (-10 * Ln2 * ElasticWave(u) + ElasticWaveSlope(u));
}

} // namespace Tovel::EasingUtils
