/*
 * Creates the purchase popup and fills it from the received card records. InitCardBuy loads the
 * frame first, so if that fails the earlier values stay untouched.
 */
#include "Scene/Card/cCardBuyScene.h"

cCardBuyScene* cCardBuyScene::node() {
    auto* popup = new cCardBuyScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCardBuyScene::InitCardBuy(int count, const stRONDEL_ITEM* records, int packKind, int itemId, bool rebuyAllowed) {
    if (!initWithMultiSceneOfFile(kFile, "BaseBound", true, kPopupOpenActionType_Default)) return false;
    // 1, 3 and 5 cards give page kinds 1, 2 and 3; any other count, such as 10, gives 4.
    switch (count) {
    case 1: m_buyType = 1; break;
    case 3: m_buyType = 2; break;
    case 5: m_buyType = 3; break;
    default: m_buyType = 4; break;
    }
    m_buyCount = count;
    m_cardPackType = packKind;
    m_packItemId = itemId;
    m_rebuyRequested = rebuyAllowed;
    m_buyItems.clear();
    for (int i = 0; records && i < count; ++i) {
        const int64_t uid = records[i].OwnedItemUID;
        // Records with a negative UID are left out, so the list can be shorter than m_buyCount:
        // five records with one at -1 give four entries. Null records give an empty list.
        if (uid < 0) continue;
        m_buyItems.push_back(records[i]);
        setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    }
    return true;
}
