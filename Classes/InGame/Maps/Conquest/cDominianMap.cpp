#include "InGame/Maps/Conquest/cDominianMap.h"

#include <new>

cDominianMap* cDominianMap::node() {
    auto* process = new (std::nothrow) cDominianMap();
    if (!process) return nullptr;
    if (!process->init()) {
        delete process;
        return nullptr;
    }
    process->autorelease();
    return process;
}
