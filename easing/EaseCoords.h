/*
 * Declares the position easing: the public points describe the intended path, while the protected
 * pair holds the ends of the run in progress.
 */
#pragma once

#include "easing/EasingExecutable.h"
#include "platform/core/MathTypes.h"

namespace Tovel::EasingUtils {

// Eases the local (or world) position between two points.
class EaseCoords : public EasingExecutable {
public:
    // Selects the space for both reading and writing the position; the two points are taken to be
    // in that same space.
    bool useLocalCoords = true;
    Platform::Vector3 startPosition{0, 0, 0};
    Platform::Vector3 endPosition{0, 0, 0};

    void Setup(Platform::Vector3 startPos, Platform::Vector3 endPos);
    Platform::Vector3 StartPosition() const { return startPosition; }
    void StartPosition(Platform::Vector3 value) { startPosition = value; }
    Platform::Vector3 EndPosition() const { return endPosition; }
    void EndPosition(Platform::Vector3 value) { endPosition = value; }

    void StartingStraight() override;
    void StartingReverse() override;
    void EasingUpdate(float alpha) override;

    static void Describe(Platform::Fields<EaseCoords>& f);

protected:
    // Set by StartingStraight or StartingReverse, so an override of either must fill both or call
    // the base version.
    Platform::Vector3 minPos{0, 0, 0};
    Platform::Vector3 maxPos{0, 0, 0};

private:
    Platform::Vector3 CurrentPosition() const;
};

} // namespace Tovel::EasingUtils
