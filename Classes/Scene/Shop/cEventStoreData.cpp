#include "Scene/Shop/cEventStoreData.h"

#include "Util/InitOrder.h"

namespace {
cEventStoreData* s_instance = nullptr;
}

cEventStoreData* cEventStoreData::sharedClass() {
    if (!s_instance) s_instance = new cEventStoreData;
    return s_instance;
}

void cEventStoreData::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cEventStoreData::Init() {
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
