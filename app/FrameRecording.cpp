/*
 * Saves every fourth frame as a numbered PNG when a recording folder was given, and tells the
 * caller whether to go on.
 */
#include "app/FrameRecording.h"

#include "platform/render/Renderer.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace Brakka {

namespace {
constexpr long kRecordEvery = 4;

} // namespace

bool RecordFrame(const Options& options, long frame) {
    // True also means that nothing was due. Frames count from 0, so the files are numbered 0, 4, 8
    // and so on.
    if (!options.recordFramesDirectory || frame % kRecordEvery != 0) return true;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%05ld.png", frame);
    const std::filesystem::path file = *options.recordFramesDirectory / name;
    std::error_code ec;
    std::filesystem::create_directories(*options.recordFramesDirectory, ec);
    std::string error;
    if (Platform::SaveScreenshot(file.string(), &error)) return true;
    std::fprintf(stderr, "brakka: cannot record frame %ld: %s\n", frame, error.c_str());
    return false;
}

} // namespace Brakka
