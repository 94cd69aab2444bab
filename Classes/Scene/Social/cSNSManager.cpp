#include "Scene/Social/cSNSManager.h"

#include "Util/Account/cFriendInfo.h"

namespace {
cSNSManager* s_instance = nullptr;
}

cSNSManager* cSNSManager::getInstance() {
    if (!s_instance) s_instance = new cSNSManager;
    return s_instance;
}

void cSNSManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

cSNSManager::~cSNSManager() {
    ClearMap(&m_friendMap);
    setPendingFriendMap(nullptr);
}

void cSNSManager::setPendingFriendMap(FriendMap* pending) {
    if (m_pPendingFriendMap && m_pPendingFriendMap != pending) {
        ClearMap(m_pPendingFriendMap);
        delete m_pPendingFriendMap;
    }
    m_pPendingFriendMap = pending;
    m_bPendingFriendMap = pending != nullptr;
}

void cSNSManager::ClearMap(FriendMap* map) {
    if (!map) return;
    for (auto& entry : *map)
        if (entry.second) entry.second->release();
    map->clear();
}

void cSNSManager::clear() {
    m_bFacebookConnected = false;
    m_bOSChannelConnected = false;
    m_bAppleConnected = false;
    m_alternativeName.clear();
    m_pid.clear();
    m_facebookID.clear();
    m_osChannelID.clear();
    m_appleID.clear();
    m_facebookName.clear();
    m_facebookPictureURL.clear();
    ClearMap(&m_friendMap);
    m_registerCount = 0;
}
