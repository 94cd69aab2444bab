#pragma once
// The engine's diagnostic log. Every module logs through here; tests install a sink to
// capture or silence expected errors.
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Error };

// printf-style; the formatted line is cut at 4 KiB.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the sink (stderr by default); returns the previous one. An empty sink restores stderr.
LogSink setLogSink(LogSink sink);

// While it lives, every line this thread logs starts with "<what>: ", so that a reader that
// does not know its file's name still logs the one line that names it; counts those lines.
class ScopedLogContext {
public:
    explicit ScopedLogContext(std::string what);
    ~ScopedLogContext();
    ScopedLogContext(const ScopedLogContext&) = delete;
    ScopedLogContext& operator=(const ScopedLogContext&) = delete;

    int lines() const { return m_lines; }

private:
    friend struct LogContextAccess;
    std::string m_what;
    ScopedLogContext* m_outer;
    int m_lines = 0;
};

// Captures every line logged while it lives, and keeps them from stderr.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::string& text() const { return m_text; }
    int lines() const { return m_lines; }
    bool contains(const std::string& needle) const { return m_text.find(needle) != std::string::npos; }
    void clear() { m_text.clear(); m_lines = 0; }

private:
    LogSink m_previous;
    std::string m_text;
    int m_lines = 0;
};

}  // namespace engine
