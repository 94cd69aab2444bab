/*
 * Creates the temple result screen; it is autoreleased, and null comes back when allocation or
 * init fails.
 */
#include "InGame/Maps/Temple/CTempleResult.h"

#include <new>

CTempleResult* CTempleResult::node() {
    auto* result = new (std::nothrow) CTempleResult();
    if (!result) return nullptr;
    if (!result->init()) {
        result->release();
        return nullptr;
    }
    result->autorelease();
    return result;
}

CTempleResult::~CTempleResult() = default;
