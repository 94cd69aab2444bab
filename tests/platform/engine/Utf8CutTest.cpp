// The one UTF-8 cut: by bytes it never splits a character and cuts bytes that are no character
// at the limit; by characters a broken byte counts as one or ends the text, as the caller asks.
#include "engine/Utf8Cut.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The limit and the kept length are both in bytes. The text is a std::string so that a row can
// hold NUL bytes with its true size.
struct ByteCase {
    const char* name;
    std::string text;
    std::size_t limit;
    std::size_t kept;
};

TEST(Utf8Cut, ByBytesNeverSplitsACharacter) {
    // With "a" and a three-byte character, limit 3 falls two bytes into the character, so the cut
    // backs up to its lead and keeps 1. Five stray continuation bytes have no lead to back up to,
    // so limit 3 keeps 3.
    const ByteCase cases[] = {
        {"two-byte split after its lead", "ab\xC3\xA9", 3, 2},
        {"two-byte whole", "ab\xC3\xA9", 4, 4},
        {"three-byte, one byte in", "a\xE2\x82\xAC", 2, 1},
        {"three-byte, two bytes in", "a\xE2\x82\xAC", 3, 1},
        {"four-byte, three bytes in", "\xF0\x9F\x98\x80z", 3, 0},
        {"ends right after a four-byte", "\xF0\x9F\x98\x80z", 4, 4},
        {"between two multi-byte", "\xC3\xA9\xC3\xA9", 2, 2},
        {"plain text", "abc", 2, 2},
        {"fits exactly", "abc", 3, 3},
        {"stray continuations: plain cut", std::string(5, '\x80'), 3, 3},
        {"stray continuation after a whole character", "\xC3\x80\x80x", 2, 2},
        {"stray continuation after ASCII", "ab\x80\x80", 3, 3},
        {"invalid lead bytes: plain cut", "\xFF\xFE\xFD", 2, 2},
        {"a lead byte announcing too much", "\xF8\x80\x80\x80", 2, 2},
        {"a broken tail that fits is kept", "a\xC3", 5, 2},
        {"NUL bytes are bytes", std::string("a\0\xC3\xA9", 4), 3, 2},
        {"empty", "", 5, 0},
        {"empty, limit 0", "", 0, 0},
        {"limit 0", "abc", 0, 0},
        {"limit 0 before a multi-byte", "\xC3\xA9", 0, 0},
    };
    for (const ByteCase& c : cases) {
        // The length function and the string function must agree on every row.
        EXPECT_EQ(engine::utf8CutLength(c.text.data(), c.text.size(), c.limit), c.kept) << c.name;
        EXPECT_EQ(engine::utf8Cut(c.text, c.limit), c.text.substr(0, c.kept)) << c.name;
    }
    // A null pointer gives 0 even when the stated size is not 0.
    EXPECT_EQ(engine::utf8CutLength(nullptr, 4, 2), 0u);
}

struct PrefixCase {
    const char* name;
    std::string text;
    // Counted in characters, while the two results below are in bytes.
    std::size_t count;
    std::size_t countsAsOne;  // bytes kept when a broken byte is one character
    std::size_t endsText;     // bytes kept when it ends the text
};

TEST(Utf8Cut, ByCharactersCountsOrStopsAtBrokenBytes) {
    // Some literals are split because a hex escape takes in every hex digit after it. For "ab",
    // FF, "cd" and count 4, counting the bad byte takes a, b, FF and c, so 4 bytes; ending at it
    // keeps 2.
    const PrefixCase cases[] = {
        {"multi-byte characters", "\xEC\x95\x88\xEB\x85\x95x", 2, 6, 6},
        {"one character", "\xEC\x95\x88x", 1, 3, 3},
        {"more asked than there are", "ab", 5, 2, 2},
        {"count 0", "abc", 0, 0, 0},
        {"empty", "", 3, 0, 0},
        {"a broken tail", "a\xC3", 5, 2, 1},
        {"an invalid lead byte", "ab\xFF" "cd", 4, 4, 2},
        {"a missing continuation byte", "\xC3" "ab", 2, 2, 0},
        {"a stray continuation byte", "\x80" "a", 2, 2, 0},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(engine::utf8PrefixLength(c.text.data(), c.text.size(), c.count, engine::Utf8Broken::countsAsOne),
                  c.countsAsOne)
            << c.name;
        EXPECT_EQ(engine::utf8PrefixLength(c.text.data(), c.text.size(), c.count, engine::Utf8Broken::endsText),
                  c.endsText)
            << c.name;
    }
    EXPECT_EQ(engine::utf8PrefixLength(nullptr, 3, 3, engine::Utf8Broken::countsAsOne), 0u);
}

TEST(Utf8Cut, SequenceLengthNeedsAWholeWellFormedSequence) {
    // The characters start at offsets 0, 1, 3 and 6, and a lone lead byte sits at 10, so the size
    // is 11.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3";
    EXPECT_EQ(engine::utf8SequenceLength(text.data(), text.size(), 0), 1u);
    EXPECT_EQ(engine::utf8SequenceLength(text.data(), text.size(), 1), 2u);
    EXPECT_EQ(engine::utf8SequenceLength(text.data(), text.size(), 2), 0u) << "a continuation starts nothing";
    EXPECT_EQ(engine::utf8SequenceLength(text.data(), text.size(), 3), 3u);
    EXPECT_EQ(engine::utf8SequenceLength(text.data(), text.size(), 6), 4u);
    EXPECT_EQ(engine::utf8SequenceLength(text.data(), text.size(), 10), 0u) << "cut short by the end";
    EXPECT_EQ(engine::utf8SequenceLength(text.data(), text.size(), 11), 0u) << "past the end";
    // The size given ends between the two bytes of the character at offset 1. Its second byte is
    // there in memory but must not count.
    EXPECT_EQ(engine::utf8SequenceLength(text.data(), 2, 1), 0u) << "the length bounds the read";
}

}  // namespace
