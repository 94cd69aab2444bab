#include "zqrender/ZqObject.h"

#include "engine/Log.h"

int ZqObject::Release() {
    if (m_shareCount <= 0) {
        engine::logError("ZqObject: release of an object with no shares");
        return 0;
    }
    if (--m_shareCount > 0) return m_shareCount;
    OnLastRelease();
    delete this;
    return 0;
}
