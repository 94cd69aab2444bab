#pragma once
// The library's message box. On a phone it is a native dialog with one button; here there is
// no screen of its own, so each box is written to the log and the recent ones are kept, which
// is also what tests read. Callable from any thread.
#include <cstddef>
#include <string>
#include <vector>

struct ZqMessageBoxRecord {
    std::string message;
    std::string title;
};

// Shows (logs and keeps) a box; a null text counts as "".
void ZqMessageBox(const char* message, const char* title);

namespace ZqMessageBoxLog {
enum : std::size_t { kKeptBoxes = 64 };  // older boxes are forgotten first

// The kept boxes, oldest first (a copy).
std::vector<ZqMessageBoxRecord> Recent();
// How many boxes were shown since the last Clear, forgotten ones included.
std::size_t Count();
void Clear();
}  // namespace ZqMessageBoxLog
