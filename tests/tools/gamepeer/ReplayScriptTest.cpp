// The replay script's text: steps, body tokens and the errors that name their line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GamePeer.h"
#include "ReplayScript.h"

using gamepeer::ReplayScript;
using gamepeer::ReplayStep;

namespace {

// Checks the replay text at three levels: the tokens of a body, the lines of a script, and a run
// against a live peer. ParseBody reports through its return value and an error string, while Parse
// and Load return a script that carries its own error. Expected bodies are written as byte lists
// with the bytes helper. The last test joins the parts: an expect picks a request from the peer's
// received messages, and the send after it copies bytes out of that request into its answer.
std::vector<char> bytes(std::initializer_list<int> list) {
    std::vector<char> out;
    // The list holds ints because a value such as 0xff would be a narrowing error in a list of
    // signed chars; the cast keeps the low eight bits.
    for (int b : list) out.push_back(static_cast<char>(b));
    return out;
}

TEST(ReplayScript, BodyTokensAreLaidEndToEndLittleEndian) {
    struct Case {
        const char* tokens;
        std::vector<char> want;
    };
    // Hex digits may be joined in one token or split by spaces. 258 is 0x0102, so its low byte 2
    // comes first. @4 fills with zeros up to offset 4, which puts three of them between 01 and 02.
    // An empty text is a valid, empty body.
    const Case cases[] = {
        {"0a ff", bytes({0x0a, 0xff})},
        {"0aff00", bytes({0x0a, 0xff, 0x00})},
        {"i16:-2 u8:200", bytes({0xfe, 0xff, 200})},
        {"i32:258", bytes({2, 1, 0, 0})},
        {"i64:1", bytes({1, 0, 0, 0, 0, 0, 0, 0})},
        {"\"a b\" zero:2", bytes({'a', ' ', 'b', 0, 0})},
        {"\"q\\\"\"", bytes({'q', '"'})},
        {"01 @4 02", bytes({1, 0, 0, 0, 2})},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<char> out;
        std::string error;
        ASSERT_TRUE(ReplayScript::ParseBody(c.tokens, out, error)) << c.tokens << ": " << error;
        EXPECT_EQ(out, c.want) << c.tokens;
    }
}

TEST(ReplayScript, BadTokensFailWithAReason) {
    // Among these are half a byte, a value too large for its type, an unknown type and a quote
    // left open. "01 02 @1" fails because two bytes are already written and an offset cannot go
    // back.
    for (const char* tokens : {"0", "zz", "i8:300", "i32:x", "w32:1", "01 02 @1", "\"open", "zero:-1", "@-3"}) {
        std::vector<char> out;
        std::string error;
        EXPECT_FALSE(ReplayScript::ParseBody(tokens, out, error)) << tokens;
        EXPECT_FALSE(error.empty()) << tokens;
    }
}

TEST(ReplayScript, StepsAndCommentsParse) {
    ReplayScript script = ReplayScript::Parse(
        "# a match\n"
        "\n"
        "send 4220 i32:7   # the start\n"
        "expect 2807 *\n"
        "expect 3211 i32:5 ...\n"
        "expect 3220\n"
        "none 3211\n"
        "advance 2000\n"
        "frame\n"
        "frame 3\n");
    ASSERT_TRUE(script.error.empty()) << script.error;
    // Ten lines give eight steps, as the comment and the blank line make none.
    ASSERT_EQ(script.steps.size(), 8u);
    EXPECT_EQ(script.steps[0].kind, ReplayStep::Send);
    EXPECT_EQ(script.steps[0].id, 4220);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[0].body, bytes({7, 0, 0, 0}));
    // A star accepts any body, and the dots accept any body that begins with the given bytes.
    EXPECT_TRUE(script.steps[1].anyBody);
    EXPECT_TRUE(script.steps[2].prefix);
    EXPECT_EQ(script.steps[2].body, bytes({5, 0, 0, 0}));
    // An expect with no tokens is strict: it wants an empty body, not just any.
    EXPECT_FALSE(script.steps[3].anyBody);
    EXPECT_TRUE(script.steps[3].body.empty());
    EXPECT_EQ(script.steps[4].kind, ReplayStep::None);
    EXPECT_EQ(script.steps[5].kind, ReplayStep::Advance);
    EXPECT_EQ(script.steps[5].amount, 2000);
    // A frame step without a number counts as one frame.
    EXPECT_EQ(script.steps[6].amount, 1);
    EXPECT_EQ(script.steps[7].amount, 3);
}

TEST(ReplayScript, FirstBadLineIsNamedAndEarlierStepsKept) {
    ReplayScript script = ReplayScript::Parse("send 1\nadvance -5\nsend 2\n");
    EXPECT_EQ(script.errorLine, 2);
    EXPECT_FALSE(script.error.empty());
    // Parsing stops at the bad line: the send before it is kept and the one after it is not added.
    EXPECT_EQ(script.steps.size(), 1u);
    // These cover an unknown word, a missing id, an id out of range, a body where none is allowed,
    // a count that is no number and a bad body token.
    for (const char* text : {"jump 3", "send", "send 70000", "none 5 6", "frame x", "expect 1 0g"})
        EXPECT_FALSE(ReplayScript::Parse(text).error.empty()) << text;
}

TEST(ReplayScript, MissingFileIsAnError) {
    // A file that cannot be read comes back as a script with its error set, the same way as a bad
    // line, so a caller has one place to look.
    ReplayScript script = ReplayScript::Load("/nonexistent/match.replay");
    EXPECT_NE(script.error.find("cannot read"), std::string::npos);
}

}  // namespace

namespace {

// A send's echo token leaves room for the copied bytes and names where they come from; a bad
// one names its line.
TEST(ReplayScript, EchoTokensOfASendAreRecorded) {
    ReplayScript script = ReplayScript::Parse("send 4713 i32:0 echo:4:4 u8:9\n");
    ASSERT_TRUE(script.error.empty()) << script.error;
    ASSERT_EQ(script.steps.size(), 1u);
    const ReplayStep& send = script.steps[0];
    // Four bytes of i32, four zeros held for the echo and the final 9 make nine bytes.
    EXPECT_EQ(send.body, bytes({0, 0, 0, 0, 0, 0, 0, 0, 9}));
    ASSERT_EQ(send.echoes.size(), 1u);
    // at is the place in the send's own body; from and length are the two numbers of the token and
    // refer to the request.
    EXPECT_EQ(send.echoes[0].at, 4u);
    EXPECT_EQ(send.echoes[0].from, 4u);
    EXPECT_EQ(send.echoes[0].length, 4u);
    for (const char* bad : {"send 1 echo:4\n", "send 1 echo:x:4\n", "send 1 echo:4:0\n", "send 1 echo:-1:2\n"}) {
        ReplayScript wrong = ReplayScript::Parse(std::string("# first\n") + bad);
        EXPECT_EQ(wrong.errorLine, 2) << bad;
        EXPECT_NE(wrong.error.find("bad echo"), std::string::npos) << bad;
    }
}

// A plain blocking client of the peer.
int connectClient(gamepeer::GamePeer& peer) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(peer.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The listening socket's backlog completes the connect before Accept is called, so one thread
    // can do both. The caller owns the returned descriptor and closes it.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || !peer.Accept()) {
        close(fd);
        return -1;
    }
    return fd;
}

// The answer carries the bytes of the request the expect matched; a copy outside that request
// fails the step with its line and sends nothing.
TEST(ReplayRunner, ASendEchoesTheLastExpectedRequest) {
    gamepeer::GamePeer peer;
    ASSERT_TRUE(peer.Listen());
    const int fd = connectClient(peer);
    ASSERT_GE(fd, 0);
    gamepeer::PeerMessage request;
    request.id = 3215;
    request.body = bytes({5, 0, 0, 0, 3, 0, 0, 0, 23, 0, 0, 0, 1, 0});
    // The request goes straight into the received list, where the expect looks for it, so nothing
    // has to be sent from the client's side.
    peer.Received().push_back(request);
    gamepeer::ReplayDriver driver;
    driver.frame = [&peer] { peer.Pump(); };
    gamepeer::ReplayRunner runner(peer, driver);
    gamepeer::ReplayResult result =
        runner.Run(ReplayScript::Parse("expect 3215 i32:5 ...\nsend 4713 u8:1 echo:4:4 echo:12:1\n"));
    ASSERT_TRUE(result.ok) << result.message;
    std::vector<char> got(4096);
    ssize_t n = 0, total = 0;
    // MSG_DONTWAIT makes recv return -1 once nothing is left, which ends the loop without being
    // added to total.
    while (total < 64 && (n = recv(fd, got.data() + total, got.size() - static_cast<size_t>(total), MSG_DONTWAIT)) > 0)
        total += n;
    // The wire of the answer as the peer builds it for that body (scrambled with its sequence).
    const std::vector<char> answer = bytes({1, 3, 0, 0, 0, 1});
    gamepeer::GamePeer builder;
    gamepeer::WireOptions options;
    // The send has already moved the sequence on, so the answer went out with the number before
    // the next one. This has to be read before another message is sent.
    options.sendSeq = peer.NextSendSeq() - 1;
    EXPECT_EQ(std::vector<char>(got.begin(), got.begin() + total),
              builder.Build(4713, answer.data(), static_cast<int>(answer.size()), options));

    // Four bytes from offset 12 would end at 16, past the request's 14 bytes; this run also has no
    // expect of its own.
    gamepeer::ReplayResult outside = runner.Run(ReplayScript::Parse("# echo\nsend 4713 echo:12:4\n"));
    EXPECT_FALSE(outside.ok);
    EXPECT_EQ(outside.line, 2);
    EXPECT_NE(outside.message.find("outside the last expected body"), std::string::npos) << outside.message;
    close(fd);
}

}  // namespace
