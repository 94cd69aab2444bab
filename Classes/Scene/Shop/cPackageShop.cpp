#include "Scene/Shop/cPackageShop.h"

namespace {
cPackageShop* s_instance = nullptr;
}

cPackageShop* cPackageShop::sharedClass() {
    if (!s_instance) s_instance = new cPackageShop;
    return s_instance;
}

void cPackageShop::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

const _EVENT_STORE_INFO* cPackageShop::getEventStoreInfo(int itemId) const {
    for (const _EVENT_STORE_INFO& p : m_packages)
        if (p.iteminfoUID == itemId) return &p;
    return nullptr;
}
