#pragma once

#include "app/Options.h"

namespace Brakka {

// --record-frames: after every 4th drawn frame, the picture as DIR/frame-NNNNN.png (scripts/make-fight-gif.sh
// joins them into a GIF). Returns false, having said why, when a frame cannot be written.
bool RecordFrame(const Options& options, long frame);

} // namespace Brakka
