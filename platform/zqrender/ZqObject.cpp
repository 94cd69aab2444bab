/*
 * Drops one share atomically; the caller that reaches zero runs the hook, then deletes.
 */
#include "zqrender/ZqObject.h"

#include "engine/Log.h"

int ZqObject::Release() {
    int left = --m_shareCount;
    if (left < 0) {
        engine::logError("ZqObject: release of an object with no shares");
        return 0;
    }
    if (left > 0) return left;
    OnLastRelease();
    delete this;
    return 0;
}
