/*
 * Builds the card and dice rows of the treasure stage and runs their resting state. Each create
 * loads the layout, stores item, side and mode through the base InitItem, adds the picture and
 * finishes with InitState, which depends on those stored values. A resting defence item shows a
 * countdown that clears itself, while a resting attack item offers a revive for coins. That revive
 * goes through a coin check and a confirm box before a request is sent to the server.
 */
#include "cTreasureBaseItem.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "cTreasureEnterCheck.h"
#include "model/Account/OwnedItems.h"
#include "client/cNet.h"
#include "wire/PacketRecords.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kStageFile = "spr/treasurehunt_stage.zqspr";

constexpr int kButtonSound = 7;
constexpr int kDiceRevivePriceGrade = 100;
constexpr int kConfirmBox = 9;

using uilayout::show;

using uilayout::isCommand;

// An item has separate rest ends for defence and attack, so it can rest on one side and be ready
// on the other.
int64_t restEnd(const cRondelItem* item, bool defence) {
    const stRONDEL_ITEM* owned = item->GetHaveItem();
    return defence ? owned->treasureDefLimitTime : owned->treasureDieItemLimitTime;
}

// Null when the current scene is not a duel, which the callers allow for because these rows may be
// used elsewhere.
cTreasureInGameScene* currentDuel() {
    return dynamic_cast<cTreasureInGameScene*>(cSceneManager::sharedClass()->getCurScene());
}
}  // namespace

// Needs the layout to be loaded already, so the derived versions load it before they call this
// one.
bool cTreasureBaseItem::InitItem(cRondelItem* item, bool defence, int mode) {
    m_item = item;
    m_defence = defence;
    m_mode = mode;
    m_revivePrice = 0;
    setCommandTarget(this, &cTreasureBaseItem::onCommand);
    return true;
}

// Goes through all five names even after one is missing, so whatever exists gets hidden. The
// result tells whether the layout had the full set.
bool cTreasureBaseItem::HideAllControl() {
    bool whole = true;
    for (const char* name : {"<text>time1", "<text>time2", "<text>time3", "<btn>resurrection", "<scene>cover"}) {
        engine::Node* n = getControl(name);
        if (!n) whole = false;
        else n->setVisible(false);
    }
    return whole;
}

bool cTreasureBaseItem::InitState() {
    // A layout without the full set, or a row without an item, stays bare but still counts as set
    // up.
    if (!HideAllControl() || !m_item) return true;
    ShowResting("<text>time3", nullptr, m_item->GetHaveItem()->gradeType);
    return true;
}

// Expects the controls to be hidden already and only switches on what a resting item needs. The
// text names and the price grade matter for attack rows alone; a defence row returns before they
// are used.
void cTreasureBaseItem::ShowResting(const char* attackTimeText, const char* attackTimeText2, int priceGrade) {
    if (!cTreasureEnterCheck::isResting(m_item, m_defence)) return;
    show(this, "<scene>cover", true);
    if (m_defence) {
        show(this, "<text>time2", true);
        show(this, "<text>time1", true);
        // Called once by hand so that the time is filled in before the first scheduled tick.
        UpdateWaitTime(0);
        schedule(&cTreasureBaseItem::UpdateWaitTime, 0);
        return;
    }
    show(this, attackTimeText, true);
    if (attackTimeText2) show(this, attackTimeText2, true);
    show(this, "<btn>resurrection", true);
    // The price is kept in m_revivePrice so that the tap is checked against the same amount the
    // row displays.
    m_revivePrice = cDataFileManager::sharedClass()->PriceForTreasureItemRevive(priceGrade);
    if (CCZqFont* dia = getControlAsCCZqFont("<_text>dia")) dia->setText(cUtil::NumToString(m_revivePrice, -1, "_").c_str());
}

void cTreasureBaseItem::UpdateWaitTime(float) {
    if (!m_item) return;
    // With a rest end of 1000 and a server time of 940, 60 is left. At 1000 nothing is left, so
    // the timer stops and the cover goes away.
    const int64_t left = restEnd(m_item, true) - cGlobal::sharedClass()->getServerTime();
    if (left <= 0) {
        unschedule(&cTreasureBaseItem::UpdateWaitTime);
        HideAllControl();
        return;
    }
    if (CCZqFont* time = getControlAsCCZqFont("<text>time2")) time->setText(cUtil::MakeRemainTimeStr(left, "s7520").c_str());
}

void cTreasureBaseItem::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (!me || !m_item) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (isCommand(command, "<btn>resurrection")) {
        // Having exactly the price is enough: at a price of 10, 9 coins lead to the shop and 10
        // open the confirm box.
        if (me->GetHaveCurrency(CURRENCY_COIN) < m_revivePrice) {
            // The duel is marked before the shop opens, so it carries the left-for-item state
            // while the player is away.
            if (cTreasureInGameScene* duel = currentDuel()) duel->setState(kLeftForItemState);
            scenes->BuildGotoShop(CURRENCY_COIN, false);
            return;
        }
        // A box still open under this tag is removed first, so repeated taps do not stack boxes.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(kConfirmTag);
        cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManagerTag(
            kConfirmBox, getConfirmMsgKey(), getConfirmTitleKey(), kConfirmTag,
            CCZqUILayer::CommandCallback(this, &cTreasureBaseItem::OnCommandConfirmPopup));
        if (box) box->SetBtnText("s2710", nullptr);
    } else if (isCommand(command, "<btn>diceLV")) {
        cTreasureInGameScene* duel = currentDuel();
        if (duel) duel->setState(kLeftForItemState);
        // The duel's state is read after it was set above, so the remembered scene is stored with
        // that state, or with 0 when there is no duel.
        global->AddPrevScene(scenes->getCurSceneID(), duel ? duel->getState() : 0);
        global->setIsTreasureMove(true);
        scenes->ChangeScene(SCENE_INVENTORYDICE);
    }
}

void cTreasureBaseItem::OnCommandConfirmPopup(engine::Node*, void* command) {
    if (isCommand(command, "<btn>yesBtn") && m_item) {
        const stRONDEL_ITEM* owned = m_item->GetHaveItem();
        // Value-initialised, so any field not filled below goes out as zero.
        TreasureItem item{};
        item.ItemInfoUID = owned->ItemInfoUID;
        item.gradeType = owned->gradeType;
        item.OwnedItemUID = owned->OwnedItemUID;
        cSceneManager::sharedClass()->BuildIndicator(true);
        // Neither the coins nor the rest time is changed here; the row only sends the request.
        cNet::sharedClass()->SendCS_TREASURE_CARD_DICE_REVIVE(item, 0, m_mode);
    }
    // Runs for every command, so refusing closes the box just as accepting does.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kConfirmTag);
}

cTreasureCardItem* cTreasureCardItem::create(cRondelItem* item, bool defence, int mode) {
    auto* row = new cTreasureCardItem();
    if (!row->InitItem(item, defence, mode)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cTreasureCardItem::InitItem(cRondelItem* item, bool defence, int mode) {
    if (!initWithMultiSceneOfFile(kStageFile, "treasurehunt_card")) return false;
    cTreasureBaseItem::InitItem(item, defence, mode);
    // A null item gives a null slot, so the row is built without a face.
    if (CCZqLayer* slot = item ? getControlAsCCZqLayer("<layer>card") : nullptr) {
        const stRONDEL_ITEM* owned = item->GetHaveItem();
        cCardInfoScene* face = cCardInfoScene::create();
        if (face && face->InitCardInfo_Treasure(item->getItemInfo(), owned->gradeType, owned->OwnedItemUID,
                                                cCardInfoScene::Handler())) {
            const float width = face->getContentSize().width;
            // Scales the face to the slot's width: a face 120 wide in a slot 60 wide gets 0.5. The
            // test also prevents a division by zero for a face without size.
            if (width > 1.0f) face->setScale(slot->getContentSize().width / width);
            slot->addChild(face);
        }
    }
    InitState();
    return true;
}

cTreasureDiceItem* cTreasureDiceItem::create(cRondelItem* item, bool defence, int mode) {
    auto* row = new cTreasureDiceItem();
    if (!row->InitItem(item, defence, mode)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cTreasureDiceItem::InitItem(cRondelItem* item, bool defence, int mode) {
    if (!initWithMultiSceneOfFile(kStageFile, "treasurehunt_dice")) return false;
    cTreasureBaseItem::InitItem(item, defence, mode);
    if (item) {
        const int id = item->GetHaveItem()->ItemInfoUID;
        if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>dice")) cUtil::AddIconImage(icon, -1, id, -1, 0, 0, false, false);
        if (CCZqFont* name = getControlAsCCZqFont("<text>name")) cUtil::SetIconName(name, id, -1, 0, 0);
    }
    InitState();
    return true;
}

bool cTreasureDiceItem::InitState() {
    if (!HideAllControl() || !m_item) return true;
    // These four belong to the dice layout and are not in HideAllControl's list, so they are
    // hidden separately before the state is chosen.
    for (const char* name : {"<text>time4", "<text>time5", "<text>time6", "<btn>diceLV"}) show(this, name, false);
    // An EnchantNum of 8 or less covers the dice and offers only the diceLV button, without
    // looking at its rest. From 9 on the resting state decides.
    if (m_item->GetHaveItem()->EnchantNum <= 8) {
        for (const char* name : {"<scene>cover", "<text>time3", "<text>time4", "<btn>diceLV"}) show(this, name, true);
        return true;
    }
    // Dice are priced by one fixed grade, where a card passes its own gradeType.
    ShowResting("<text>time5", "<text>time6", kDiceRevivePriceGrade);
    return true;
}
