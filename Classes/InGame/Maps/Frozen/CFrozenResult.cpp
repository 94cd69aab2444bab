#include "InGame/Maps/Frozen/CFrozenResult.h"

#include <new>

CFrozenResult* CFrozenResult::node() {
    auto* result = new (std::nothrow) CFrozenResult();
    if (!result) return nullptr;
    if (!result->init()) {
        result->release();
        return nullptr;
    }
    result->autorelease();
    return result;
}

CFrozenResult::~CFrozenResult() = default;
