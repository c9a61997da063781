/*
 * Sends each message to one destination: the innermost active capture, or standard error when
 * there is none. The level helpers all go through Write, so the routing is decided in one place.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Platform {

namespace {
LogCapture* g_capture = nullptr;
bool g_quiet = false;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}
} // namespace

void Log::Info(const std::string& message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(const std::string& message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(const std::string& message) {
    Write(LogLevel::Error, message);
}
void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}

void Log::Write(LogLevel level, const std::string& message) {
    // Tested before the quiet flag, so a capture records info lines even in quiet mode.
    if (g_capture) {
        g_capture->_entries.push_back({level, message});
        return;
    }
    if (g_quiet && level == LogLevel::Info) return;
    std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
}

// Captures nest like a stack: each remembers the one it covers and its destructor puts that back,
// so they must end in reverse order of creation.
LogCapture::LogCapture() : _previous(g_capture) {
    g_capture = this;
}
LogCapture::~LogCapture() {
    g_capture = _previous;
}

bool LogCapture::Contains(const std::string& text, LogLevel level) const {
    for (const auto& e : _entries) {
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : _entries)
        n += e.level == level ? 1 : 0;
    return n;
}

} // namespace Platform
