/*
 * Shows received rewards, one slot each, and has buffs announced once the player confirms. The
 * calls go node, setRewardList, createUi, because createUi reads the collected m_rewards to choose
 * between fixed layers and the scroll list. Both ways of filling take their slots from
 * makeItemSlot and skip a reward for which it returns null.
 */
#include "cMissionRewardResultPopup.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayer.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kMissionFile = "spr/mission.zqspr";
constexpr int kButtonSound = 7;

}  // namespace

cMissionRewardResultPopup* cMissionRewardResultPopup::node() {
    auto* popup = new cMissionRewardResultPopup();
    // Until autorelease is called nothing else owns the popup, so a failed init has to delete it
    // here.
    if (!popup->initWithMultiSceneOfFile(kMissionFile, "pop_reward_select2", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->setCommandTarget(popup, &cMissionRewardResultPopup::OnCommand);
    popup->setTouchEnabled(true);
    popup->autorelease();
    return popup;
}

void cMissionRewardResultPopup::setRewardList(const std::vector<stREWARD_RESULT_TYPE>* rewards) {
    // Rows add up over several calls; a null list adds nothing.
    if (rewards) m_rewards.insert(m_rewards.end(), rewards->begin(), rewards->end());
}

bool cMissionRewardResultPopup::createUi() {
    if (m_rewards.empty()) return false;
    // Four rewards still use the fixed layers, five go to the scroll list. The result is true even
    // when no slot could be built.
    if (static_cast<int>(m_rewards.size()) < kFixedLayoutLimit) makeLayerList();
    else makeScrollList();
    return true;
}

CCZqUILayer* cMissionRewardResultPopup::makeItemSlot(int index) {
    if (index < 0 || index >= static_cast<int>(m_rewards.size())) return nullptr;
    const stREWARD_RESULT_TYPE r = m_rewards[index];
    if (r.stockID < 1 && r.CurrencyType < 1) return nullptr;
    CCZqUILayer* slot = CCZqUILayer::simpleUI(kMissionFile, "item_list");
    if (!slot) return nullptr;
    if (CCZqLayer* icon = slot->getControlAsCCZqLayer("<layer>item"))
        cUtil::AddIconImage(icon, -1, r.stockID, -1, r.CurrencyType, r.CurrencyValue, false, false);
    if (CCZqFont* name = slot->getControlAsCCZqFont("<text>itemname"))
        cUtil::SetIconName(name, r.stockID, -1, r.CurrencyType, r.CurrencyValue);
    uilayout::show(slot, r.iResultType == 1 ? "<scene>tag_completed_present" : "<scene>tag_completed", false);
    return slot;
}

void cMissionRewardResultPopup::makeLayerList() {
    const int count = static_cast<int>(m_rewards.size());
    for (int i = 0; i < count; ++i) {
        char name[40];
        // The name carries the number of rows and the index: three rewards look for
        // "<layer>item_list3_0" to "<layer>item_list3_2". A row without a slot still counts, so if
        // the middle one has none, layer 3_1 stays empty.
        std::snprintf(name, sizeof name, "<layer>item_list%d_%d", count, i);
        engine::Node* place = getControl(name);
        if (!place) continue;
        if (CCZqUILayer* slot = makeItemSlot(i)) place->addChild(slot);
    }
}

void cMissionRewardResultPopup::makeScrollList() {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>item_list");
    if (!list) return;
    // The lock lives until the function returns, so it spans each addItem of the loop.
    CCZqScrollLock lock(list);
    for (int i = 0; i < static_cast<int>(m_rewards.size()); ++i)
        if (CCZqUILayer* slot = makeItemSlot(i)) list->addItem(slot);
}

void cMissionRewardResultPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>reward_ok") == 0) {
        closePopup(nullptr);
        // Runs after the close and uses no member of this popup.
        cBuffSystemManager::sharedClass()->CheckBuffDirectInfo();
    }
}
