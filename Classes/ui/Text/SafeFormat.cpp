/*
 * Guards printf formats that come from data. The check walks the format, turns each directive into
 * a kind letter and compares it with the caller's list; only a full match reaches vsnprintf.
 * Formatting then runs twice, once to measure and once to write.
 */
#include "SafeFormat.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace {

// The argument kind one directive at fmt[i] (just after its '%') consumes: 0 for none ("%%"),
// '?' for a directive we refuse. i moves past the directive.
char directiveKind(const char* fmt, size_t& i) {
    if (fmt[i] == '%') {
        ++i;
        return 0;
    }
    while (fmt[i] && std::strchr("-+ #0'", fmt[i])) ++i;
    if (fmt[i] == '*') return '?';
    while (fmt[i] >= '0' && fmt[i] <= '9') ++i;
    if (fmt[i] == '.') {
        ++i;
        if (fmt[i] == '*') return '?';
        while (fmt[i] >= '0' && fmt[i] <= '9') ++i;
    }
    bool wide = false, longDouble = false;
    if (fmt[i] == 'h') {
        ++i;
        if (fmt[i] == 'h') ++i;
    } else if (fmt[i] == 'l') {
        wide = true;
        ++i;
        if (fmt[i] == 'l') ++i;
    } else if (fmt[i] == 'j' || fmt[i] == 'z' || fmt[i] == 't') {
        wide = true;
        ++i;
    } else if (fmt[i] == 'L') {
        longDouble = true;
        ++i;
    }
    const char c = fmt[i];
    // A format ending inside a directive, such as "50%", is refused here; strchr below would
    // otherwise match the NUL as a conversion.
    if (!c) return '?';
    ++i;
    if (std::strchr("diuoxXc", c)) return longDouble ? '?' : (wide ? 'I' : 'i');
    if (std::strchr("fFeEgGaA", c)) return longDouble ? '?' : 'f';
    if (c == 's') return (wide || longDouble) ? '?' : 's';
    return '?';  // n, p and anything unknown
}

}  // namespace

bool SafeFormat::check(const char* fmt, const char* kinds) {
    if (!fmt) return false;
    if (!kinds) kinds = "";
    size_t k = 0;
    for (size_t i = 0; fmt[i];) {
        if (fmt[i++] != '%') continue;
        const char kind = directiveKind(fmt, i);
        if (kind == 0) continue;
        // When the format has more directives than kinds, kinds[k] is the closing NUL, which
        // equals no kind letter, so the scan stops before reading past it.
        if (kind == '?' || kinds[k] != kind) return false;
        ++k;
    }
    // Kinds left over also fail: "%d" against "is" ends with k at 1.
    return kinds[k] == '\0';
}

bool SafeFormat::format(std::string& out, const char* fmt, const char* kinds, ...) {
    out.clear();
    if (!check(fmt, kinds)) {
        engine::logError("SafeFormat: text '%s' is not a format for (%s); left empty", fmt ? fmt : "(null)",
                         kinds ? kinds : "");
        return false;
    }
    va_list args;
    va_start(args, kinds);
    va_list measure;
    va_copy(measure, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (n > 0) {
        // One extra byte takes the NUL that vsnprintf writes; the second resize cuts it off again.
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&out[0], out.size(), fmt, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return true;
}
