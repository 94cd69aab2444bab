/*
 * Reads a line-based test script into steps and plays them against a peer and the client behind
 * it. Parse splits a line into tokens, checks the verb and its arguments, and turns the body
 * tokens into bytes at once, so a badly written script is refused before anything is sent. Run
 * then takes the steps in order and stops at the first that fails or at a broken connection,
 * naming the script line. The runner remembers which received messages were already matched and
 * the last expected body, from which echo tokens in later sends are filled.
 */
#include "ReplayScript.h"

#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <algorithm>

#include "GamePeer.h"

namespace gamepeer {
namespace {

// Takes the whole text or fails, leaving out untouched. Base 0 lets the prefix choose the base:
// 16, 0x10 and 020 all give 16, so a decimal number must not be padded with leading zeros. errno
// is cleared first because strtoll sets it on overflow but does not reset it.
bool parseInt(const std::string& text, long long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 0);
    if (errno != 0 || !end || *end != '\0') return false;
    out = v;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Puts the low byte first whatever the host's byte order: 0x1234 in 2 bytes becomes 34 12.
// Negative values arrive as two's complement, so -2 in 2 bytes becomes fe ff.
void putLE(std::vector<char>& out, unsigned long long v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Splits a line into tokens at blanks; a quoted text is one token (quotes kept).
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // A comment starts only where a token could start; in ab#cd the sign is part of the token.
        if (line[i] == '#') break;
        std::string token;
        if (line[i] == '"') {
            token.push_back('"');
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash takes the next character as it stands, so \" gives a quote and \n
                // gives the letter n, not a line break.
                if (c == '\\' && i < line.size()) {
                    token.push_back(line[i++]);
                    continue;
                }
                if (c == '"') {
                    closed = true;
                    break;
                }
                token.push_back(c);
            }
            if (!closed) {
                error = "unterminated text";
                return false;
            }
            token.push_back('"');
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) token.push_back(line[i++]);
        }
        // A token is not empty here: a quoted one has at least its two quotes, and a bare one at
        // least one character. appendToken relies on this when it looks at t[0].
        out.push_back(token);
    }
    return true;
}

bool appendToken(const std::string& t, std::vector<char>& out, std::string& error) {
    // The kept quotes are what tells text from syntax: "@4" in quotes adds the two characters,
    // while a bare @4 is an offset. An empty text adds nothing.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        out.insert(out.end(), t.begin() + 1, t.end() - 1);
        return true;
    }
    // An offset counts from the start of the body and pads up to it with zeros. With 3 bytes so
    // far, @8 adds five, @3 adds none and @2 is an error, since bytes already written are not cut
    // off.
    if (t[0] == '@') {
        long long at = 0;
        if (!parseInt(t.substr(1), at) || at < 0 || at > (1 << 24)) {
            error = "bad offset " + t;
            return false;
        }
        if (static_cast<size_t>(at) < out.size()) {
            error = "offset " + t + " already passed (body is " + std::to_string(out.size()) + " bytes)";
            return false;
        }
        out.resize(static_cast<size_t>(at), 0);
        return true;
    }
    size_t colon = t.find(':');
    if (colon != std::string::npos) {
        std::string kind = t.substr(0, colon);
        long long v = 0;
        if (!parseInt(t.substr(colon + 1), v)) {
            error = "bad number in " + t;
            return false;
        }
        struct Width {
            const char* name;
            int bytes;
            long long lo;
            long long hi;
        };
        // The range is checked against the named type before the value is cut to its width, so
        // i8:-1 and u8:255 both give ff, while i8:255 is refused.
        static const Width widths[] = {
            {"i8", 1, -128, 127},
            {"u8", 1, 0, 255},
            {"i16", 2, -32768, 32767},
            {"u16", 2, 0, 65535},
            {"i32", 4, INT32_MIN, INT32_MAX},
            {"u32", 4, 0, UINT32_MAX},
            {"i64", 8, INT64_MIN, INT64_MAX},
        };
        // Here the number is a count of zero bytes, not a value, so it is handled before the table
        // of widths.
        if (kind == "zero") {
            if (v < 0 || v > (1 << 24)) {
                error = "bad count in " + t;
                return false;
            }
            out.resize(out.size() + static_cast<size_t>(v), 0);
            return true;
        }
        for (const Width& w : widths) {
            if (kind != w.name) continue;
            if (v < w.lo || v > w.hi) {
                error = "value out of range in " + t;
                return false;
            }
            putLE(out, static_cast<unsigned long long>(v), w.bytes);
            return true;
        }
        error = "unknown token " + t;
        return false;
    }
    // What is left is plain hex, two digits to a byte in the order written: 0aff gives 0a and then
    // ff.
    if (t.size() % 2 != 0) {
        error = "odd hex digits in " + t;
        return false;
    }
    for (size_t i = 0; i < t.size(); i += 2) {
        int hi = hexDigit(t[i]);
        int lo = hexDigit(t[i + 1]);
        if (hi < 0 || lo < 0) {
            error = "bad hex " + t;
            return false;
        }
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

bool appendTokens(const std::vector<std::string>& tokens, size_t from, std::vector<char>& out, std::string& error) {
    for (size_t i = from; i < tokens.size(); ++i)
        if (!appendToken(tokens[i], out, error)) return false;
    return true;
}

// Shows at most limit bytes for a message; 60 bytes with the default limit come out as 96 digits
// and "...".
std::string hexOf(const std::vector<char>& bytes, size_t limit = 48) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 15]);
    }
    if (bytes.size() > limit) s += "...";
    return s;
}

}  // namespace

// Treats the text as a single line: line breaks are blanks, and a # outside a quoted text ends the
// whole body. Bytes are added after what out already holds, and those added before an error stay
// there.
bool ReplayScript::ParseBody(const std::string& text, std::vector<char>& out, std::string& error) {
    std::vector<std::string> tokens;
    if (!tokenize(text, tokens, error)) return false;
    return appendTokens(tokens, 0, out, error);
}

ReplayScript ReplayScript::Parse(const std::string& text) {
    ReplayScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // The steps read before the error stay in the script, but Run refuses a script whose error is
    // set.
    auto fail = [&](const std::string& why) {
        script.error = why;
        script.errorLine = number;
        return script;
    };
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> tokens;
        std::string error;
        if (!tokenize(line, tokens, error)) return fail(error);
        if (tokens.empty()) continue;
        ReplayStep step;
        step.line = number;
        const std::string& verb = tokens[0];
        long long v = 0;
        if (verb == "send" || verb == "expect" || verb == "none") {
            if (tokens.size() < 2 || !parseInt(tokens[1], v) || v < 0 || v > 65535) return fail("bad message id");
            step.id = static_cast<int>(v);
            if (verb == "none") {
                if (tokens.size() != 2) return fail("none takes only an id");
                step.kind = ReplayStep::None;
            } else if (verb == "send") {
                step.kind = ReplayStep::Send;
                // Echoes are taken out here because appendToken has no last expected body to read;
                // its other token forms work the same in send and expect.
                for (size_t i = 2; i < tokens.size(); ++i) {
                    const std::string& t = tokens[i];
                    if (t.compare(0, 5, "echo:") != 0) {
                        if (!appendToken(t, step.body, error)) return fail(error);
                        continue;
                    }
                    const size_t colon = t.find(':', 5);
                    long long from = 0, length = 0;
                    if (colon == std::string::npos || !parseInt(t.substr(5, colon - 5), from) ||
                        !parseInt(t.substr(colon + 1), length) || from < 0 || from > 65535 || length < 1 ||
                        length > 65535)
                        return fail("bad echo " + t);
                    ReplayStep::Echo echo;
                    // Zeros hold the place until the step runs, so later offsets count the echoed
                    // bytes. For "send 10 i32:7 echo:0:8" the echo's place is 4 and the body is 12
                    // bytes long.
                    echo.at = step.body.size();
                    echo.from = static_cast<size_t>(from);
                    echo.length = static_cast<size_t>(length);
                    step.echoes.push_back(echo);
                    step.body.resize(step.body.size() + echo.length, 0);
                }
            } else {
                step.kind = ReplayStep::Expect;
                std::vector<std::string> rest(tokens.begin() + 2, tokens.end());
                // A lone * accepts any body. Otherwise the body must match exactly, unless the
                // last token is ..., which asks only for the beginning; with no tokens at all the
                // message must be empty.
                if (rest.size() == 1 && rest[0] == "*") {
                    step.anyBody = true;
                } else {
                    if (!rest.empty() && rest.back() == "...") {
                        step.prefix = true;
                        rest.pop_back();
                    }
                    if (!appendTokens(rest, 0, step.body, error)) return fail(error);
                }
            }
        } else if (verb == "advance") {
            if (tokens.size() != 2 || !parseInt(tokens[1], v) || v < 0 || v > 86400000) return fail("bad ms");
            step.kind = ReplayStep::Advance;
            step.amount = static_cast<int>(v);
        } else if (verb == "frame") {
            step.kind = ReplayStep::Frame;
            // Without a count one frame runs; a count of 0 is allowed and runs none.
            step.amount = 1;
            if (tokens.size() > 2) return fail("frame takes one count");
            if (tokens.size() == 2) {
                if (!parseInt(tokens[1], v) || v < 0 || v > 100000) return fail("bad frame count");
                step.amount = static_cast<int>(v);
            }
        } else {
            return fail("unknown step " + verb);
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

ReplayScript ReplayScript::Load(const std::string& path) {
    // Binary mode leaves the bytes as they are. A carriage return at a line's end does no harm
    // outside quotes, since tokenize takes it as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReplayScript script;
        script.error = "cannot read " + path;
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// Finds the oldest received message with this id that no expect step has taken. m_used runs
// parallel to the peer's queue by index, so the queue may only grow at its end while a runner uses
// it; removing messages from the front would shift the marks onto others.
int ReplayRunner::findUnmatched(int id) {
    std::deque<PeerMessage>& got = m_peer.Received();
    if (m_used.size() < got.size()) m_used.resize(got.size(), false);
    for (size_t i = 0; i < got.size(); ++i)
        if (!m_used[i] && got[i].id == id) return static_cast<int>(i);
    return -1;
}

bool ReplayRunner::step(const ReplayStep& s, std::string& message) {
    switch (s.kind) {
    case ReplayStep::Send: {
        std::vector<char> body = s.body;
        for (const ReplayStep::Echo& echo : s.echoes) {
            // Testing from first keeps the subtraction from wrapping below zero. With 10 bytes
            // expected last, echo:8:2 fits and echo:8:4 fails because 4 > 2.
            if (echo.from > m_lastExpected.size() || echo.length > m_lastExpected.size() - echo.from) {
                message = "echo of bytes " + std::to_string(echo.from) + "+" + std::to_string(echo.length) +
                          " outside the last expected body (" + std::to_string(m_lastExpected.size()) + " bytes)";
                return false;
            }
            std::copy(m_lastExpected.begin() + static_cast<long>(echo.from),
                      m_lastExpected.begin() + static_cast<long>(echo.from + echo.length),
                      body.begin() + static_cast<long>(echo.at));
        }
        if (!m_peer.Send(s.id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()))) {
            message = "send " + std::to_string(s.id) + " failed";
            return false;
        }
        if (m_driver.frame) m_driver.frame();
        return true;
    }
    case ReplayStep::Frame:
        for (int i = 0; i < s.amount; ++i)
            if (m_driver.frame) m_driver.frame();
        return true;
    case ReplayStep::Advance:
        if (m_driver.advance) {
            // Time passes in slices of at most 16 ms, so 40 becomes 16, 16 and 8.
            for (int left = s.amount; left > 0; left -= 16) m_driver.advance(left < 16 ? left : 16);
        }
        return true;
    // Looks at everything received so far that no expect has taken, not just at what came since
    // the previous step. The client gets one frame first, and the pump comes after it so that what
    // the frame sent can be seen.
    case ReplayStep::None:
        if (m_driver.frame) m_driver.frame();
        m_peer.Pump();
        if (findUnmatched(s.id) >= 0) {
            message = "client sent " + std::to_string(s.id);
            return false;
        }
        return true;
    // The queue is searched before the first frame, so a message that is already there is taken at
    // once. The wait ends when the message is found, the connection breaks, guardMs has passed or
    // there is no frame function to move the client on.
    case ReplayStep::Expect: {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_driver.guardMs);
        int at = -1;
        for (;;) {
            m_peer.Pump();
            at = findUnmatched(s.id);
            if (at >= 0 || brokeNow() || std::chrono::steady_clock::now() >= end || !m_driver.frame) break;
            m_driver.frame();
        }
        if (at < 0) {
            message = "client never sent " + std::to_string(s.id);
            return false;
        }
        // Marked before the body is compared, so two expects of the same id take two messages in
        // the order they came.
        m_used[static_cast<size_t>(at)] = true;
        const std::vector<char>& body = m_peer.Received()[static_cast<size_t>(at)].body;
        m_lastExpected = body;
        if (s.anyBody) return true;
        // The size is tested first because this form of std::equal reads as many bytes from body
        // as s.body has.
        bool same = s.prefix ? body.size() >= s.body.size() && std::equal(s.body.begin(), s.body.end(), body.begin())
                             : body == s.body;
        if (!same) {
            message = "body of " + std::to_string(s.id) + " was " + hexOf(body) + ", expected " + hexOf(s.body) +
                      (s.prefix ? "..." : "");
            return false;
        }
        return true;
    }
    }
    return true;
}

// Counts a fault only if it fired during this run; one that had fired before Run began is ignored,
// which lets a script go on after an earlier break.
bool ReplayRunner::brokeNow() const { return !m_faultBefore && m_peer.FaultFired(); }

// The used marks and the last expected body are not reset here, so a second Run on the same runner
// goes on from where the first stopped matching.
ReplayResult ReplayRunner::Run(const ReplayScript& script) {
    ReplayResult result;
    if (!script.error.empty()) {
        result.ok = false;
        result.line = script.errorLine;
        result.message = script.error;
        return result;
    }
    m_faultBefore = m_peer.FaultFired();
    for (const ReplayStep& s : script.steps) {
        std::string message;
        const bool done = step(s, message);
        // Checked before the step's own result: a break usually makes the step fail as well, and
        // it should be reported as a broken connection, not as a missing message.
        if (brokeNow()) {
            result.ok = false;
            result.broken = true;
            result.line = s.line;
            result.message = "the connection broke";
            return result;
        }
        if (!done) {
            result.ok = false;
            result.line = s.line;
            result.message = message;
            return result;
        }
    }
    return result;
}

}  // namespace gamepeer
