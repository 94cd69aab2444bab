#pragma once
// Bounded text from and to the wire. Texts that arrive in fixed-width fields may fill the
// whole field without a NUL; every reader goes through here and gets a terminated copy.
#include <cstddef>
#include <string>

namespace nettext {

// The text of a fixed-width field: up to the first NUL or the whole width.
std::string FieldString(const char* field, size_t width);

// Copies the field's text into dst (dstSize bytes, always terminated; cut when needed).
// Returns the number of characters copied.
size_t CopyField(char* dst, size_t dstSize, const char* field, size_t width);

// How many bytes of the NUL-terminated text to keep under a limit of maxBytes: the whole text
// when it fits, else engine::utf8CutLength's cut, which never splits a UTF-8 character (the
// server would get invalid text).
size_t CutLength(const char* text, size_t maxBytes);

// The three ways a request writes a text into a field of `width` bytes (NUL-filled):
// cut keeps at most width - 1 bytes (CutLength); empty-when-longer writes nothing when the
// text has width or more bytes.
void WriteFieldCut(char* field, size_t width, const char* text);
void WriteFieldEmptyWhenLonger(char* field, size_t width, const char* text);

}  // namespace nettext
