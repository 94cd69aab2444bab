#pragma once
// Cutting UTF-8 text without splitting a character: by a byte limit (fixed fields, wire texts,
// notices) or by a number of characters (labels, chat lines). The one rule for every layer;
// text is a pointer and a length and needs no NUL.
#include <cstddef>
#include <string>

namespace engine {

// The length of the UTF-8 sequence starting at text[at] (1 for ASCII), or 0 when no whole,
// well-formed sequence starts there: an invalid lead byte, a missing continuation byte, or a
// sequence cut short by the end of the text.
std::size_t utf8SequenceLength(const char* text, std::size_t length, std::size_t at);

// How many leading bytes of text[0, length) to keep under a limit of maxBytes: all of them when
// they fit, else at most maxBytes, backed off to the start of the character the limit would
// split. Bytes at the cut that belong to no character (stray continuation bytes, an invalid
// lead byte) are cut at the limit: there is no character to keep whole. Text that fits is kept
// as it is, broken or not.
std::size_t utf8CutLength(const char* text, std::size_t length, std::size_t maxBytes);
std::string utf8Cut(const std::string& text, std::size_t maxBytes);

// What a character prefix does at a byte where no whole sequence starts.
enum class Utf8Broken {
    countsAsOne,  // the byte is one character (a label draws it as U+FFFD)
    endsText,     // the prefix ends before it
};
// How many leading bytes of text[0, length) hold its first count characters.
std::size_t utf8PrefixLength(const char* text, std::size_t length, std::size_t count, Utf8Broken broken);

}  // namespace engine
