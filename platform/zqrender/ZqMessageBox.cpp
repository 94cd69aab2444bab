/*
 * Turns each message box into a log line and an entry in one process-wide queue. ZqMessageBox
 * appends to it, and the ZqMessageBoxLog functions read or empty the same queue and counter under
 * one mutex.
 */
#include "zqrender/ZqMessageBox.h"

#include <deque>
#include <mutex>

#include "engine/Log.h"

namespace {

struct Boxes {
    std::mutex lock;
    std::deque<ZqMessageBoxRecord> kept;
    std::size_t count = 0;
};

Boxes& boxes() {
    // Never destroyed: a box may be shown from a static destructor or a worker at exit.
    static Boxes* b = new Boxes();
    return *b;
}

}  // namespace

void ZqMessageBox(const char* message, const char* title) {
    ZqMessageBoxRecord record{message ? message : "", title ? title : ""};
    engine::log("ZqMessageBox [%s]: %s", record.title.c_str(), record.message.c_str());
    Boxes& b = boxes();
    std::lock_guard<std::mutex> guard(b.lock);
    // Trimmed from the front under the same lock as the push: after 70 boxes the queue holds the
    // last 64, while Count still gives 70.
    b.kept.push_back(std::move(record));
    while (b.kept.size() > ZqMessageBoxLog::kKeptBoxes) b.kept.pop_front();
    ++b.count;
}

namespace ZqMessageBoxLog {

std::vector<ZqMessageBoxRecord> Recent() {
    Boxes& b = boxes();
    std::lock_guard<std::mutex> guard(b.lock);
    return std::vector<ZqMessageBoxRecord>(b.kept.begin(), b.kept.end());
}

std::size_t Count() {
    Boxes& b = boxes();
    std::lock_guard<std::mutex> guard(b.lock);
    return b.count;
}

void Clear() {
    Boxes& b = boxes();
    std::lock_guard<std::mutex> guard(b.lock);
    b.kept.clear();
    b.count = 0;
}

}  // namespace ZqMessageBoxLog
