/*
 * Tests an entry's sale window against the server time, read at each call.
 */
#include "Scene/Shop/cNewPieceEventStoreInfo.h"

#include "Util/Account/cGlobal.h"

bool cNewPieceEventStoreInfo::getStateOnOff() const {
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    return m_start <= now && now <= m_end;
}
