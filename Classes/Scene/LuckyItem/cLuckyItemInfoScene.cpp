/*
 * Holds the state of one item slot and passes its button presses to the owner's handler. One of
 * the InitLuckyItemInfo overloads comes first, as it sets the handler and the ids that
 * SetActivePrivateSetLuckyItem relies on. Lock, enhance mode and scale are set independently of
 * the item.
 */
#include "Scene/LuckyItem/cLuckyItemInfoScene.h"

#include <algorithm>

#include "Util/Account/OwnedItems.h"
#include "Util/Account/PlayerRecords.h"
#include "Util/Account/cLuckyItemManager.h"

cLuckyItemInfoScene* cLuckyItemInfoScene::node() {
    auto* scene = new cLuckyItemInfoScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool cLuckyItemInfoScene::init() {
    if (!CCZqLayer::init()) return false;
    setContentSize(engine::Size(1.0f, 1.0f));
    m_slotButton = CCZqLayer::create();
    if (m_slotButton) addChild(m_slotButton, 1);
    return true;
}

void cLuckyItemInfoScene::InitLuckyItemInfo(cSkillItem* item, const CCZqUILayer::CommandCallback& handler, int) {
    m_handler = handler;
    // A null item gives 0 for both ids, which is the empty slot.
    m_ownedUID = item ? item->GetSkillItem()->ownedSkillUID : 0;
    m_skillUID = item ? item->GetSkillItem()->SkillUID : 0;
}

void cLuckyItemInfoScene::InitLuckyItemInfo(int skillUID, const CCZqUILayer::CommandCallback& handler, int) {
    m_handler = handler;
    m_ownedUID = 0;
    m_skillUID = skillUID;
}

void cLuckyItemInfoScene::onSlotCommand(engine::Node* node, void* name) { m_handler(node, name); }

void cLuckyItemInfoScene::SetEnhanceMode(bool on, int level) {
    m_enhance = on;
    m_level = level;
}

void cLuckyItemInfoScene::SetActivePrivateSetLuckyItem(const USERINFO* owner) {
    // A slot without an owned item has id 0 and never counts as active, so the manager is not
    // asked about it.
    m_privateSet = owner && m_ownedUID > 0 &&
                   cLuckyItemManager::sharedClass()->getIsPrivateLuckItem(&owner->stCharInfo, m_ownedUID);
}

void cLuckyItemInfoScene::UpdateSize(const engine::Size& size, bool keepRatio) {
    const engine::Size natural = getContentSize();
    // Guards the divisions below; the scale then stays unchanged.
    if (natural.width <= 0.0f || natural.height <= 0.0f) return;
    if (!keepRatio) {
        setScale(size.width / natural.width, size.height / natural.height);
        return;
    }
    // The smaller factor keeps the slot inside the target both ways: with the 1 by 1 size from
    // init, a target of 80 by 60 scales by 60, where the branch above would use 80 and 60.
    setScale(std::min(size.width / natural.width, size.height / natural.height));
}

// Any negative slot becomes -1, while 0 is kept as a real slot number.
void cLuckyItemInfoScene::SetLock(int slot) { m_lock = slot < 0 ? -1 : slot; }
