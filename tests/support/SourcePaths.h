#pragma once
// Where the test sources and fixtures lie. Every suite gets this header before its own code, so
// a fixture path reads `GAME_FIXTURE_DIR` or `fixturePath("/name")`. The folder is known only to
// SourcePaths.cpp, so that one object alone differs between two checkouts and every other test
// object is the same in each (a shared compiler cache serves them all).
namespace testsupport {
// The checkout's root and its tests/fixtures folder, without a trailing slash.
const char* sourceDir();
const char* fixtureDir();
// The root or fixture folder with `rest` appended; the text lives as long as the process.
const char* sourcePath(const char* rest);
const char* fixturePath(const char* rest);
}  // namespace testsupport

#define GAME_SOURCE_DIR (::testsupport::sourceDir())
#define GAME_FIXTURE_DIR (::testsupport::fixtureDir())
