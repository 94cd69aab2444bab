/*
 * Creates the control map's result screen, autoreleased, or null if allocation or init fails; it
 * overrides no cResult behaviour.
 */
#include "InGame/Maps/Control/CControlResult.h"

#include <new>


CControlResult* CControlResult::node() {
    auto* result = new (std::nothrow) CControlResult();
    if (!result) return nullptr;
    if (!result->init()) {
        result->release();
        return nullptr;
    }
    result->autorelease();
    return result;
}

CControlResult::~CControlResult() = default;
