#pragma once
// Every test process runs in a fresh temporary root, made before the first test and removed at
// exit: $HOME and the XDG folders point into it, and the engine's writable path and the render
// library's writable roots (app support, CDN data, tmp) are folders of it. So no test writes
// into the working folder or the real home folder. Each test starts with the root's folders
// empty (a listener installed by installTestRoot clears them), whatever ran before it.
#include <string>

namespace testsupport {

// The process's root, ending in '/' (made on first use).
const std::string& testRoot();
// The root's folders: "data/" the app support path (the CDN data path follows it), "tmp/" the
// tmp path, "settings/" the engine's writable path (the settings file lives there).
std::string testRootFolder(const char* name);
// Sets every writable, downloaded and settings path back to its folder in the root and empties
// the render library's lookup cache. Tear-downs call this instead of setting a path to "".
void restoreFileRoots();
// The render library's file services back to a fresh start (ZqFileUtils::Reset), with the
// writable roots in the test root rather than unset.
void resetFileUtils();
// Points $HOME and the XDG folders into the root, sets the file roots and installs the
// listener that empties the root's folders before each test. Called once, by the test main.
void installTestRoot();

}  // namespace testsupport
