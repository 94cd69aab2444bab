/*
 * Lists the cards that may take a defence slot and passes the picked one to the defence lobby.
 * SetCardList filters the cards through mayDefend and the lobby's placed cards, builds the rows,
 * and starts a one-second timer when at least one card rests. The timer refreshes the overlays and
 * times of the existing rows without rebuilding them. The lobby should be set before SetCardList,
 * since its difficulty and placed cards both shape the list. The sort order is kept in m_sort, and
 * the Rating button flips it and rebuilds the list.
 */
#include "cTreasureCardSelect.h"

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/League/cTreasurePvpDefendLobby.h"
#include "TreasureCardRows.h"
#include "cTreasureDiceListItem.h"
#include "cTreasureEnterCheck.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kStageFile = "spr/treasurehunt_stage.zqspr";
constexpr int kButtonSound = 7;
constexpr int kFaceTag = 1;

using uilayout::isCommand;

using uilayout::show;

// Kind, grade 2 or more, full level when the type asks it, no use-day or use-count limit.
bool mayDefend(int type, const cRondelItem* card) {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    // A null card, or one without item info, is refused before its owned record is read.
    const _ITEM_INFO* info = card ? card->getItemInfo() : nullptr;
    if (!tables || !info) return false;
    const stRONDEL_ITEM* owned = card->GetHaveItem();
    if (tables->GetCharacterTypePropertyInfo(info->characterType, owned->gradeType) == 1) return false;
    if (owned->gradeType < 2 || !cTreasureEnterCheck::isMaxLevelCardUsedOption(type, card)) return false;
    // Only a negative value means no limit, so a 0 in either field already bars the card.
    return owned->shUseDay < 0 && owned->shUseNum < 0;
}

// Seconds until the defence rest ends by server time, negative once it is over. SetRemainTime
// raises negative values to 0, so the callers need not.
int64_t defenceRestLeft(const cRondelItem* card) {
    return card->GetHaveItem()->treasureDefLimitTime - cGlobal::sharedClass()->getServerTime();
}
}  // namespace

cTreasureCardSelect* cTreasureCardSelect::node() {
    auto* popup = new cTreasureCardSelect();
    if (!popup->InitPopup()) {
        // Deleted by hand because the object is not in the autorelease pool yet. Callers have to
        // expect null.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cTreasureCardSelect::InitPopup() {
    if (!initWithMultiSceneOfFile(kStageFile, "CardSelect_pop", false, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cTreasureCardSelect::OnCommand);
    m_sort = 0;
    return true;
}

// Stops the timer even when the popup goes away by some other route than its close button.
void cTreasureCardSelect::onExit() {
    unschedule(&cTreasureCardSelect::ScheduleRemainDefTime);
    CCZqPopupEx::onExit();
}

void cTreasureCardSelect::SetCardList() {
    if (CCZqSprite* arrow = getControlAsCCZqSprite("<_scene>Rating_arrow"))
        arrow->setSceneWithName(m_sort == 1 ? "arrowup" : "arrowdown", true);
    if (CCZqSprite* effect = getControlAsCCZqSprite("<_scene>select_ef1")) {
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
    }
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>card");
    if (!list) return;
    CCZqScrollLock lock(list);
    list->removeAllItems();
    // The type is the lobby's difficulty plus 3, so difficulty 1 tests the cards against type 4.
    // Without a lobby it is 3, and the filter on placed cards below drops out as well.
    const int type = (m_lobby ? m_lobby->getDifficult() : 0) + 3;
    const auto rests = [](cRondelItem* card) { return cTreasureEnterCheck::isResting(card, true); };
    const std::vector<cRondelItem*> cards = treasureui::readyFirst(
        m_sort,
        [this, type](cRondelItem* card) {
            // Placed cards are matched by owned UID, not by item kind, so a second copy of a
            // placed card can still be listed.
            return mayDefend(type, card) && !(m_lobby && m_lobby->HasDefendCard(card->GetHaveItem()->OwnedItemUID));
        },
        rests);
    bool anyResting = false;
    int index = 0;
    for (cRondelItem* card : cards) {
        const bool resting = rests(card);
        anyResting = anyResting || resting;
        CCZqUILayerEx* row = treasureui::ownedCardRow(kStageFile, "Card_select", card, resting,
                                                      cCardInfoScene::Handler(this, &cTreasureCardSelect::OnCommand), kFaceTag);
        if (!row) continue;
        show(row, "<scene>defeat_card", false);
        show(row, "<scene>ing_card", resting);
        show(row, "<_text>time", resting);
        if (resting)
            if (CCZqFont* time = row->getControlAsCCZqFont("<_text>time"))
                time->setText(cTreasureDiceListItem::SetRemainTime(static_cast<int>(defenceRestLeft(card)), "s7520").c_str());
        // The index grows only for rows that were built, so the tags run from 0 without gaps even
        // when a row is skipped.
        list->addItemWithTag(row, index++);
    }
    // The Rating button runs this method again, so the earlier timer is dropped first. A new one
    // starts only if the rebuilt list has a resting card.
    unschedule(&cTreasureCardSelect::ScheduleRemainDefTime);
    if (anyResting) schedule(&cTreasureCardSelect::ScheduleRemainDefTime, 1.0f);
}

// Looks each card up again through the UID in the row's user value instead of keeping pointers, so
// a row whose card has left the inventory is passed over. When a rest ends, the overlay and the
// time disappear, but the row keeps its place until SetCardList runs again.
void cTreasureCardSelect::ScheduleRemainDefTime(float) {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>card");
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    for (int i = 0; list && inventory && i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i));
        cRondelItem* card = row ? inventory->GetItem(row->getUserValue()) : nullptr;
        if (!card) continue;
        const bool rests = cTreasureEnterCheck::isResting(card, true);
        show(row, "<scene>ing_card", rests);
        show(row, "<_text>time", rests);
        if (rests)
            if (CCZqFont* time = row->getControlAsCCZqFont("<_text>time"))
                time->setText(cTreasureDiceListItem::SetRemainTime(static_cast<int>(defenceRestLeft(card)), "s7520").c_str());
    }
}

void cTreasureCardSelect::OnCommand(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>close")) {
        unschedule(&cTreasureCardSelect::ScheduleRemainDefTime);
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>Rating")) {
        // Any value other than 0 becomes 0, so the order alternates between 0 and 1 whatever
        // setSort stored.
        m_sort = m_sort == 0 ? 1 : 0;
        SetCardList();
    } else if (isCommand(command, "<btn>bg")) {
        unschedule(&cTreasureCardSelect::ScheduleRemainDefTime);
        // The face's button carries the owned card.
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        cRondelItem* card = nullptr;
        // Climbs from the pressed node through its parents until a non-zero user value names an
        // inventory card; values that match no card are passed over. If the climb runs out of
        // parents, card stays null and the lobby is not called.
        for (engine::Node* n = sender; n && !card; n = n->getParent())
            if (n->getUserValue() != 0 && inventory) card = inventory->GetItem(n->getUserValue());
        if (card && m_lobby) m_lobby->SetDefendCard(card);
    }
}
