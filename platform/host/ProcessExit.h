#pragma once
// How the core ends the process: std::exit by default; a test installs its own handler to see
// the status instead of ending.
#include <functional>

namespace host {

void setExitHandler(std::function<void(int)> handler);
void exitProcess(int status);

}  // namespace host
