/*
 * Formats each log line into a stack buffer on the calling thread, then hands it to the one
 * process-wide sink, or to stderr when none is set. Contexts form a per-thread chain whose
 * innermost entry gives the prefix, so they need no lock, while the sink is shared and guarded by
 * a mutex.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

thread_local ScopedLogContext* t_context = nullptr;

}  // namespace

struct LogContextAccess {
    // The prefix of the innermost context of this thread, counting the line; null outside one.
    static const std::string* take() {
        if (!t_context) return nullptr;
        ++t_context->m_lines;
        return &t_context->m_what;
    }
    static ScopedLogContext*& current() { return t_context; }
};

namespace {

void emit(LogLevel level, const char* format, va_list args) {
    char buffer[4096];
    size_t used = 0;
    if (const std::string* what = LogContextAccess::take()) {
        int n = std::snprintf(buffer, sizeof(buffer), "%s: ", what->c_str());
        // snprintf returns the length it wanted to write, so a 5000-character prefix is clamped to
        // 4095; vsnprintf then gets one byte, enough for the terminator alone.
        used = n < 0 ? 0 : std::min(size_t(n), sizeof(buffer) - 1);
    }
    vsnprintf(buffer + used, sizeof(buffer) - used, format, args);
    // Held while the sink runs, so lines from two threads cannot interleave in it. A sink must not
    // log or replace the sink itself, as this mutex is not recursive.
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink& sink = currentSink();
    if (sink) {
        sink(level, buffer);
    } else {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", buffer);
    }
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Info, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Error, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

ScopedLogContext::ScopedLogContext(std::string what)
    : m_what(std::move(what)), m_outer(LogContextAccess::current()) {
    LogContextAccess::current() = this;
}

// Contexts must end in reverse order of creation, on the thread that made them, as scoped locals
// do.
ScopedLogContext::~ScopedLogContext() { LogContextAccess::current() = m_outer; }

ScopedLogCapture::ScopedLogCapture() {
    m_previous = setLogSink([this](LogLevel, const std::string& line) {
        m_text += line;
        m_text += '\n';
        ++m_lines;
    });
}

ScopedLogCapture::~ScopedLogCapture() { setLogSink(std::move(m_previous)); }

}  // namespace engine
