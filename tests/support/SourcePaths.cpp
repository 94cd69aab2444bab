/*
 * Joins path tails to a compiled-in root and keeps each distinct result in one process-wide set,
 * so callers never free the pointers.
 */
#include "support/SourcePaths.h"

#include <mutex>
#include <set>
#include <string>

namespace testsupport {
namespace {
const char* intern(std::string text) {
    static std::mutex mutex;
    static std::set<std::string> texts;  // nodes never move, so their c_str() stays valid
    std::lock_guard<std::mutex> lock(mutex);
    // A repeated path inserts nothing and returns the earlier pointer.
    return texts.insert(std::move(text)).first->c_str();
}
}  // namespace

const char* sourceDir() { return GAME_SOURCE_ROOT; }
const char* fixtureDir() { return GAME_SOURCE_ROOT "/tests/fixtures"; }
// No separator is added, so `rest` must bring its own leading slash.
const char* sourcePath(const char* rest) { return intern(std::string(sourceDir()) + rest); }
const char* fixturePath(const char* rest) { return intern(std::string(fixtureDir()) + rest); }
}  // namespace testsupport
