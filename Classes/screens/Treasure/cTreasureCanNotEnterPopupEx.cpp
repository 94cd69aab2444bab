/*
 * Builds the popup for a refused treasure entry: it asks cTreasureEnterCheck whether a usable dice
 * and a usable card exist, sets texts and overlays from the answer, and fills a card list and a
 * dice list from the inventory. ShowPopup is the way in; InitPopup stores the type, the side and
 * the OK action, and Refresh derives what is shown from them and the inventory. OK closes the
 * popup and moves on to the stored destination. Opening and closing both go through the current
 * scene's tag, so in a scene without one they do nothing.
 */
#include "cTreasureCanNotEnterPopupEx.h"

#include <cstring>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "cTreasureBaseItem.h"
#include "cTreasureEnterCheck.h"
#include "cTreasureItemSelectPopup.h"
#include "screens/League/cTreasurePvpAttackLobby.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kStageFile = "spr/treasurehunt_stage.zqspr";
constexpr int kButtonSound = 7;
// The dice with this item info UID gets no row, even when the player owns it.
constexpr int kExcludedDice = 60009;

using uilayout::show;

using uilayout::isCommand;
}  // namespace

cTreasureCanNotEnterPopupEx* cTreasureCanNotEnterPopupEx::node() {
    auto* popup = new cTreasureCanNotEnterPopupEx();
    popup->autorelease();
    return popup;
}

int cTreasureCanNotEnterPopupEx::FindTagByScene() {
    const SCENE scene = cSceneManager::sharedClass()->getCurSceneID();
    return scene == SCENE_TREASURE_SELECT || scene == SCENE_TREASURE_INGAME ? kTag : -1;
}

// The new popup is built before an open one is closed, so a layout that fails to load leaves the
// old popup on screen. The early returns need no delete, because node() has already handed the
// object to the autorelease pool.
cTreasureCanNotEnterPopupEx* cTreasureCanNotEnterPopupEx::ShowPopup(int type, bool defence, int okAction) {
    const int tag = FindTagByScene();
    if (tag < 0) return nullptr;
    cTreasureCanNotEnterPopupEx* popup = node();
    if (!popup->InitPopup(type, defence, okAction)) return nullptr;
    ClosePopup();
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tag, true) < 0) return nullptr;
    return popup;
}

void cTreasureCanNotEnterPopupEx::ClosePopup() {
    const int tag = FindTagByScene();
    if (tag >= 0) cPopUpManager::sharedClass()->instantPopupCloseByTag(tag, true);
}

// The three fields are set before Refresh, which reads the type and the side to decide what counts
// as usable and how the rows are built.
bool cTreasureCanNotEnterPopupEx::InitPopup(int type, bool defence, int okAction) {
    if (!initWithMultiSceneOfFile(kStageFile, "treasurehunt_pop1", true, kPopupOpenActionType_Default)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cTreasureCanNotEnterPopupEx::onCommand);
    m_type = type;
    m_defence = defence;
    m_okAction = okAction;
    Refresh();
    return true;
}

void cTreasureCanNotEnterPopupEx::Refresh() {
    UpdateUsableState();
    UpdateCardList();
    UpdateDiceList();
}

// The result is also the row index in UpdateUsableState, so the enum and that table must change
// together. With a usable card but no usable dice it is USABLE_NO_DICE, 1.
int cTreasureCanNotEnterPopupEx::CheckUsableState() const {
    const bool dice = cTreasureEnterCheck::isTreasurePossibleUseDice(m_defence);
    const bool cards = cTreasureEnterCheck::isTreasurePossibleUseCard(m_type, m_defence);
    if (!dice && !cards) return USABLE_NONE;
    if (!dice) return USABLE_NO_DICE;
    if (!cards) return USABLE_NO_CARD;
    return USABLE_ALL;
}

void cTreasureCanNotEnterPopupEx::UpdateUsableState() {
    // Nothing is changed unless all six controls exist, so a layout lacking one of them is not
    // left half updated.
    for (const char* name : {"<scene>item1", "<scene>item2", "<scene>item3", "<btn>okBtn", "<text>1", "<text>info"})
        if (!getControl(name)) return;
    const int state = CheckUsableState();
    struct Row {
        bool item1, item2, item3, ok;
        const char *title, *info;  // info null: hidden
    };
    // Ordered as eUsableState. State 1, for example, shows item3 alone, hides the OK button and
    // pairs title s9226 with info s9227. The OK button appears in state 0 only.
    static const Row rows[4] = {
        {false, true, false, true, "s9230", nullptr},   // both usable
        {false, false, true, false, "s9226", "s9227"},  // dice missing
        {true, false, false, false, "s9224", "s9225"},  // cards missing
        {false, true, false, false, "s9228", "s9229"},  // both missing
    };
    const Row& r = rows[state];
    show(this, "<scene>item1", r.item1);
    show(this, "<scene>item2", r.item2);
    show(this, "<scene>item3", r.item3);
    show(this, "<btn>okBtn", r.ok);
    uilayout::setLabel(this, "<text>1", uitext::text(r.title));
    show(this, "<text>info", r.info != nullptr);
    if (r.info) uilayout::setLabel(this, "<text>info", uitext::text(r.info));
    // Each overlay marks the lack of its own kind, so state 3 shows both and state 0 neither.
    show(this, "<scene>card_off", state == USABLE_NO_CARD || state == USABLE_NONE);
    show(this, "<scene>dice_off", state == USABLE_NO_DICE || state == USABLE_NONE);
}

// Splits the owned cards into available and resting ones and appends the second group to the
// first, so each group keeps the order the inventory gave. Cards that isListableCard refuses for
// the stored type get no row.
void cTreasureCanNotEnterPopupEx::UpdateCardList() {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>card");
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!list || !inventory) return;
    CCZqScrollLock lock(list);
    list->removeAllItems();
    std::vector<int64_t> owned;
    inventory->GetHaveItemList(2, owned, 0);
    std::vector<cRondelItem*> available, resting;
    for (int64_t uid : owned) {
        cRondelItem* card = inventory->GetItem(uid);
        if (!cTreasureEnterCheck::isListableCard(m_type, card)) continue;
        (cTreasureEnterCheck::isResting(card, m_defence) ? resting : available).push_back(card);
    }
    available.insert(available.end(), resting.begin(), resting.end());
    // Type 3 still gives mode 1, type 4 is the first to give mode 2. UpdateDiceList repeats this
    // split, so both must change together.
    const int mode = m_type < 4 ? 1 : 2;
    for (cRondelItem* card : available)
        if (cTreasureCardItem* row = cTreasureCardItem::create(card, m_defence, mode)) list->addItem(row);
    // Counts the rows really added, so the notice also appears when cards were found but none of
    // their rows could be built.
    show(this, "<text>nocard", list->getItemCount() == 0);
}

void cTreasureCanNotEnterPopupEx::UpdateDiceList() {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>dice");
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!list || !inventory) return;
    CCZqScrollLock lock(list);
    list->removeAllItems();
    std::vector<const _ITEM_INFO*> dice;
    inventory->GetItemTypeItemListDisplayOrder(3, dice);
    std::vector<cRondelItem*> ready, resting, others;
    for (const _ITEM_INFO* info : dice) {
        if (!info || info->itemInfoUID == kExcludedDice) continue;
        cRondelItem* item = inventory->GetItemForItemInfoUID(info->itemInfoUID);
        if (!item) continue;
        // Enchantment is tested before rest: a dice at 8 or below goes to the last group whether
        // it rests or not. From 9 on, the rest for this side decides between ready and resting.
        if (item->GetHaveItem()->EnchantNum <= 8) others.push_back(item);
        else (cTreasureEnterCheck::isResting(item, m_defence) ? resting : ready).push_back(item);
    }
    ready.insert(ready.end(), resting.begin(), resting.end());
    ready.insert(ready.end(), others.begin(), others.end());
    const int mode = m_type < 4 ? 1 : 2;
    for (cRondelItem* item : ready)
        if (cTreasureDiceItem* row = cTreasureDiceItem::create(item, m_defence, mode)) list->addItem(row);
}

void cTreasureCanNotEnterPopupEx::MoveToAttackLobby() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Records the scene being left, so it has to run before ChangeScene.
    cGlobal::sharedClass()->AddPrevScene(scenes->getCurSceneID(), 0);
    // The lobby's difficulty is the type less 3, so type 4 becomes 1 and type 5 becomes 2. If the
    // scene object is not of this class, the scene still changes, only without a difficulty being
    // set.
    if (auto* lobby = dynamic_cast<cTreasurePvpAttackLobby*>(scenes->GetSceneBase(SCENE_TREASUREPVPATTACK)))
        lobby->setDifficult(m_type - 3);
    scenes->ChangeScene(SCENE_TREASUREPVPATTACK);
}

void cTreasureCanNotEnterPopupEx::MoveToDefendLobby() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cGlobal::sharedClass()->AddPrevScene(scenes->getCurSceneID(), 0);
    scenes->ChangeScene(SCENE_TREASUREPVPDEFEND);
}

void cTreasureCanNotEnterPopupEx::ShowItemSelectPopup() { cTreasureItemSelectPopup::Show(m_type); }

void cTreasureCanNotEnterPopupEx::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>closeBtn")) {
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>okBtn")) {
        closePopup(nullptr);
        // m_okAction is read after closePopup, so the popup object must outlive that call. A value
        // outside the three actions only closes the popup.
        if (m_okAction == OK_ATTACK_LOBBY) MoveToAttackLobby();
        else if (m_okAction == OK_DEFEND_LOBBY) MoveToDefendLobby();
        else if (m_okAction == OK_ITEM_SELECT) ShowItemSelectPopup();
    }
}
