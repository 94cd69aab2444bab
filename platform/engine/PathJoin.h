#pragma once
// Joining folder and file paths with '/', the one rule for every layer.
#include <string>

namespace engine {

// The folder with a '/' at its end; an empty folder stays empty (it names no folder, so a
// relative path put after it stays relative).
std::string withSlash(const std::string& folder);

// folder and name joined by exactly one '/': the folder's trailing slashes and the name's
// leading slashes meet as one. An empty part gives the other unchanged; slashes inside either
// part stay as they are.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace engine
