#pragma once
// UTF-8 walking for the font code: decoding with validity, and stepping character by character.
#include <cstdint>

// Byte index just past the character that starts at index (the text's length at its end).
// A malformed byte counts as one character of one byte.
int zqUTF8CharNextIndex(const char* text, int index);

// Decodes the character at *index and advances *index; false at the end of the text. A malformed
// sequence yields U+FFFD for one byte and sets *valid (when given) to false.
bool zqUTF8Decode(const char* text, int* index, uint32_t* codepoint, bool* valid = nullptr);

// True when the whole text is well-formed UTF-8 (no overlong forms, surrogates or values
// above U+10FFFF).
bool zqUTF8IsValid(const char* text);
