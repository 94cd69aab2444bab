#pragma once
// Texts from the text table or other outside sources that are used as printf formats. A text
// is formatted only when its conversions are exactly the ones the caller passes, in order, with
// no '*' width or precision and no %n or %p; otherwise the caller gets nothing and a log line,
// so a content mistake can never make printf read an argument that was not passed.
//
// kinds: one letter per argument the caller passes:
//   'i'  int (d, i, u, o, x, X, c with no length or h / hh)
//   'I'  64-bit integer (the same conversions with ll, l, j, z or t)
//   's'  const char*
//   'f'  double (f, F, e, E, g, G, a, A, without L)
// "%%" writes a percent sign and takes no argument, so it is allowed anywhere.
#include <string>

class SafeFormat {
public:
    // True when fmt's conversions match kinds exactly.
    static bool check(const char* fmt, const char* kinds);
    // Formats into out when check passes and returns true; otherwise out becomes empty, one log
    // line names the format and the result is false. A null fmt gives false.
    static bool format(std::string& out, const char* fmt, const char* kinds, ...);
};
