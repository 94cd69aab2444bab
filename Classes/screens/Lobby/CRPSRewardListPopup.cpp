/*
 * Shows what a win, a draw and a loss pay for one sign, and pages through the signs. m_type holds
 * the current sign; paging changes it by one and runs setRewardList() again, which empties the
 * three result layers before refilling them. The contents come from the duel table, which names a
 * reward row for each result. The paging buttons are switched off at the ends, and onPrev() and
 * onNext() check the same limits themselves.
 */
#include "CRPSRewardListPopup.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "RpsRewardSlots.h"
#include "model/Account/cGlobal.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kResultKinds = 3;
}  // namespace

CRPSRewardListPopup* CRPSRewardListPopup::node(int type) {
    auto* popup = new CRPSRewardListPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(kFile, "rewardPop", true, kPopupOpenActionType_VerticalScaleIn)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    // The sign must be settled before setRewardList() below, which reads m_type for the card, the
    // rewards and the buttons.
    popup->m_type = (type >= RPS_TYPE_SCISSORS && type < RPS_TYPE_MAX) ? type : RPS_TYPE_SCISSORS;
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(popup, &CRPSRewardListPopup::OnCommand);
    popup->setRewardList();
    return popup;
}

// Result numbers double as layer names: 0 is a win, 1 a draw and 2 a loss, so a draw's slots go
// into "<layer>item1". setReward() relies on the same order.
CCZqLayer* CRPSRewardListPopup::itemLayer(int result) const {
    char name[32];
    std::snprintf(name, sizeof name, "<layer>item%d", result);
    return getControlAsCCZqLayer(name);
}

void CRPSRewardListPopup::setRewardList() {
    clearRewardList();
    setCard();
    setReward();
    setButton();
}

void CRPSRewardListPopup::clearRewardList() {
    // Slots are added as new children on each page, so without this step the previous sign's
    // rewards would stay underneath.
    for (int i = 0; i < kResultKinds; ++i)
        if (CCZqLayer* layer = itemLayer(i)) layer->removeAllChildrenWithCleanup(true);
}

void CRPSRewardListPopup::setCard() {
    CCZqSprite* card = getControlAsCCZqSprite("<scene>card");
    if (!card) return;
    const int first = card->getSceneNo("card1");
    if (first < 0) return;
    // The card pictures must follow one another in sign order from "card1". If that scene has
    // number 4, paper (2) shows scene 6.
    card->setScene(first + m_type, true);
}

void CRPSRewardListPopup::setReward() {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return;
    // The first row with the wanted sign supplies all three rewards and ends the search; later
    // rows of that sign are not looked at, whatever their card or grade.
    for (const RPS_WIN_LOSE_DATA& row : items->GetRPSWinLoseDataVector()) {
        if (row.rpsType != m_type) continue;
        setResultReward(0, row.resWinRewardID);
        setResultReward(1, row.resDrawRewardID);
        setResultReward(2, row.resLoseRewardID);
        return;
    }
}

void CRPSRewardListPopup::setResultReward(int result, int rewardID) {
    CCZqLayer* holder = itemLayer(result);
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const RPS_REWARD* reward = items ? items->GetRPSReward(rewardID) : nullptr;
    // An unknown reward id leaves this result's layer empty while the other results are still
    // filled.
    if (!holder || !reward) return;
    const std::vector<rpsreward::Part> parts = rpsreward::parts(*reward, 1);
    float width = 0, height = 0;
    rpsreward::boundOf(kFile, kSlotScene, width, height);
    const int count = static_cast<int>(parts.size());
    for (int i = 0; i < count; ++i)
        if (CCZqUILayerEx* slot = rpsreward::slot(kFile, kSlotScene, parts[static_cast<size_t>(i)]))
            setSlotPosition(holder, slot, i, count, height);
}

void CRPSRewardListPopup::setSlotPosition(CCZqLayer* holder, engine::Node* slot, int index, int count, float height) {
    const engine::Size size = holder->getContentSize();
    // Stacks the slots around the holder's middle, y being a slot's lower edge. In a holder 300
    // high, two slots of 100 get 150 - 50 + 50 = 150 and then 50, so they cover 50 to 250 and y
    // falls as the index grows.
    const float y = size.height / 2 - height / 2 + (height / 2) * static_cast<float>(count - 1) - height * static_cast<float>(index);
    slot->setPosition(engine::Vec2(size.width / 2, y));
    holder->addChild(slot);
}

void CRPSRewardListPopup::setButton() {
    if (CCZqMenuItemSpriteEx* previous = getControlAsCCZqMenuItemSpriteEx("<btn>previous"))
        previous->setEnabled(m_type != RPS_TYPE_SCISSORS);
    if (CCZqMenuItemSpriteEx* next = getControlAsCCZqMenuItemSpriteEx("<btn>next")) next->setEnabled(m_type != RPS_TYPE_PAPER);
}

void CRPSRewardListPopup::onPrev() {
    // Keeps m_type within the signs even if the command comes while the button should be off.
    if (m_type <= RPS_TYPE_SCISSORS) return;
    --m_type;
    setRewardList();
}

void CRPSRewardListPopup::onNext() {
    if (m_type >= RPS_TYPE_PAPER) return;
    ++m_type;
    setRewardList();
}

void CRPSRewardListPopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>close") == 0)
        closePopup(nullptr);
    else if (std::strcmp(command, "<btn>next") == 0)
        onNext();
    else if (std::strcmp(command, "<btn>previous") == 0)
        onPrev();
}
