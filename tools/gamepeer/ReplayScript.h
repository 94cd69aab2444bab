#pragma once
// A match replayed against the loopback peer from a readable text script. One step a line;
// "#" starts a comment, blank lines are skipped:
//
//   send   <id> <body...>    the peer sends message id with the body
//   expect <id> <body...>    waits until the client has sent id; its body must equal the given
//                            bytes ("*" alone: any body; a trailing "..." : the body starts so)
//   none   <id>              one more frame, then nothing of id may be waiting unmatched
//   advance <ms>             the virtual clock moves ms milliseconds (in frames of at most 16)
//   frame  [n]               n frames (default 1) without time passing
//
// A body is a run of tokens, laid end to end, little-endian:
//   0a ff 00 / 0aff00        hex bytes (pairs)
//   i8:N i16:N i32:N i64:N   signed integers (u8:, u16:, u32: for unsigned)
//   "text"                   the bytes of the text (\" and \\ escape), no terminator
//   zero:N                   N zero bytes
//   @N                       zero bytes up to offset N of the body (an offset already passed is
//                            an error)
//   echo:OFF:LEN             (send only) LEN bytes copied from offset OFF of the body of the
//                            client's message the last expect matched: the server answers with
//                            what the player chose (a send whose copy lies outside that body
//                            fails)
//
// Later match scripts add their own steps with the same tokens; the runner reports the first
// failing line and never throws.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gamepeer {

class GamePeer;

struct ReplayStep {
    enum Kind { Send, Expect, None, Advance, Frame };
    Kind kind = Send;
    int line = 0;
    int id = 0;       // send, expect, none
    int amount = 0;   // advance: ms; frame: count
    std::vector<char> body;
    bool anyBody = false;  // expect "*"
    bool prefix = false;   // expect "... "
    // send: the echo tokens, each LEN bytes at offset at of the body from offset from of the last
    // matched request's body.
    struct Echo {
        size_t at = 0, from = 0, length = 0;
    };
    std::vector<Echo> echoes;
};

struct ReplayScript {
    std::vector<ReplayStep> steps;
    std::string error;  // empty when the whole text parsed
    int errorLine = 0;

    // The script of a text; on the first bad line, error and errorLine are set and the steps
    // before it kept.
    static ReplayScript Parse(const std::string& text);
    // The script of a file (error "cannot read <path>" when it cannot be read).
    static ReplayScript Load(const std::string& path);
    // The bytes of body tokens (a helper for tests that build bodies the same way).
    static bool ParseBody(const std::string& tokens, std::vector<char>& out, std::string& error);
};

// What the runner asks of the test around it: one frame of the client with no time passing
// (which also pumps the peer and may wait for traffic), and moving the virtual clock.
struct ReplayDriver {
    std::function<void()> frame;
    std::function<void(int ms)> advance;
    // The wall-time bound of one expect, only against a hang.
    int guardMs = 20000;
};

struct ReplayResult {
    bool ok = true;
    int line = 0;
    std::string message;
    // The peer's fault (GamePeer::SetFault) broke the connection: the replay stopped at line.
    bool broken = false;
};

class ReplayRunner {
public:
    ReplayRunner(GamePeer& peer, ReplayDriver driver) : m_peer(peer), m_driver(std::move(driver)) {}
    // Runs every step in order; stops at the first failure, and once the peer's fault fired
    // (a fault that had fired before the run does not stop it).
    ReplayResult Run(const ReplayScript& script);
    // Messages of the client matched by expect so far (indexes into the peer's received list).
    size_t Matched() const { return m_used.size(); }

private:
    bool step(const ReplayStep& s, std::string& message);
    // The first received message of id not yet matched, or -1.
    int findUnmatched(int id);
    bool brokeNow() const;

    GamePeer& m_peer;
    ReplayDriver m_driver;
    std::vector<bool> m_used;
    std::vector<char> m_lastExpected;  // the body of the message the last expect matched
    bool m_faultBefore = false;
};

}  // namespace gamepeer
