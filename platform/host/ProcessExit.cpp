/*
 * Passes the exit status to an installed handler and then returns to the caller, or ends the
 * process through std::exit when none is set.
 */
#include "host/ProcessExit.h"

#include <cstdlib>

namespace host {

namespace {
std::function<void(int)>& exitHandler() {
    static std::function<void(int)> handler;
    return handler;
}
}  // namespace

void setExitHandler(std::function<void(int)> handler) { exitHandler() = std::move(handler); }

void exitProcess(int status) {
    if (exitHandler()) {
        exitHandler()(status);
        return;
    }
    std::exit(status);
}

}  // namespace host
