#include "Scene/Card/cAlbumManager.h"

#include "Util/InitOrder.h"

namespace {
cAlbumManager* s_instance = nullptr;
}

cAlbumManager* cAlbumManager::sharedClass() {
    if (!s_instance) s_instance = new cAlbumManager;
    return s_instance;
}

void cAlbumManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cAlbumManager::Init() {
    m_collectionCards.clear();
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
