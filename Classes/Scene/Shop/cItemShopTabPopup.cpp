/*
 * Keeps the shop popup's tab state and decides whether a package may be listed, asking the package
 * shop first and the piece shop second. The message counters are static, so they work without an
 * open popup and are shared by all of them.
 */
#include "Scene/Shop/cItemShopTabPopup.h"

#include "Scene/Shop/cNewPieceEventStoreInfo.h"
#include "Scene/Shop/cNewPieceShop.h"
#include "Scene/Shop/cPackageShop.h"
#include "Scene/cSceneBase.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/GlobalTags.h"

int cItemShopTabPopup::s_receiveCount = 0;
int cItemShopTabPopup::s_lastReceiveID = 0;
int cItemShopTabPopup::s_lastReceiveLength = 0;

void cItemShopTabPopup::OnReceive(char* data, int id, int length) {
    (void)data;
    ++s_receiveCount;
    s_lastReceiveID = id;
    s_lastReceiveLength = length;
}

cItemShopTabPopup* cItemShopTabPopup::create() {
    auto* popup = new cItemShopTabPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cItemShopTabPopup* cItemShopTabPopup::getCurrentScenePopup() {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    // The cast gives null both when no child has the tag and when that child is of another class.
    return scene ? dynamic_cast<cItemShopTabPopup*>(scene->getChildByTag(tagItemShopPopup)) : nullptr;
}

void cItemShopTabPopup::setTabInfo(int mainTab, int subTab) {
    m_mainTab = mainTab;
    m_subTab = subTab;
}

void cItemShopTabPopup::UpdateTab(int mainTab, int subTab) {
    setTabInfo(mainTab, subTab);
    ++m_updateTabCount;
}

bool cItemShopTabPopup::isListablePackage(int itemId) const {
    if (const _EVENT_STORE_INFO* row = cPackageShop::sharedClass()->getEventStoreInfo(itemId)) {
        const int64_t now = cGlobal::sharedClass()->getServerTime();
        // The dates are tested here too, because getEventStoreInfo returns a row of the open
        // hidden shop without looking at them. Such a row outside its dates gives false, and the
        // piece shop is not asked.
        return row->start_DateTime <= now && now <= row->end_DateTime;
    }
    const cNewPieceEventStoreInfo* entry = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(itemId);
    return entry && entry->getStateOnOff();
}
