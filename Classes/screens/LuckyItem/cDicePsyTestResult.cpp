// The dice personality test's result: the recommended group's three dice with their prices, the
// choice of one not owned, its purchase, and the reward request when the popup closes.
#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "cDicePsyTest.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RecommendItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kDiceItemType = 3;
constexpr int kSlots = 3;
constexpr int kOkBoxType = 6;
constexpr int kLeaveBoxType = 1;
constexpr int kBoxZ = 10;
constexpr int kDiaShop = 2;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
using uitext::text;
void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
engine::Node* currentScene() { return cSceneManager::sharedClass()->getCurScene(); }

// Builds a control name from a pattern with a one-based number, so numbered("<btn>check_%d", 2)
// gives "<btn>check_2". The buffer holds 47 characters plus the terminator, and snprintf cuts off
// anything longer, so a long pattern would silently name a different control.
std::string numbered(const char* format, int n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

using uilayout::setLabel;
using uilayout::show;
using uilayout::enable;

// Copies a fixed-size character array out of a data record. strnlen stops at the array's end, so a
// key that fills the whole array without a terminator is still read within bounds.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Finds the record by fetching the dice list again and searching it in order, on every call. The
// result is null when there is no inventory or the id is not in that list, so callers must check
// it.
const _ITEM_INFO* diceRecord(int itemId) {
    std::vector<const _ITEM_INFO*> records;
    if (cInventory* inv = cGlobal::sharedClass()->getInventory()) inv->GetItemTypeItemListDisplayOrder(kDiceItemType, records);
    for (const _ITEM_INFO* row : records)
        if (row && row->itemInfoUID == itemId) return row;
    return nullptr;
}

// Without an inventory, or for an id of zero or below, the answer is "not owned".
bool owns(int itemId) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv && itemId > 0 && inv->GetItemForItemInfoUID(itemId) != nullptr;
}

}  // namespace

cDicePsyTestResultPopup* cDicePsyTestResultPopup::node() {
    auto* popup = new cDicePsyTestResultPopup();
    // Until autorelease is called nothing else manages the new popup, so a failed load has to
    // delete it here. Afterwards the caller must not delete it.
    if (!popup->init() || !popup->initWithMultiSceneOfFile(psytest::kFile, "Test_result", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(popup, &cDicePsyTestResultPopup::OnCommand);
    return popup;
}

// Resets the popup's state for a new group and then fills the three slots. With no record for the
// group it returns before touching any control, and m_record stays null, which the other methods
// test before using the dice.
void cDicePsyTestResultPopup::setDiceGroupNumberAndLoadDiceGroup(int group, bool randomDice) {
    m_group = group;
    m_randomDice = randomDice;
    m_bought = false;
    cDataFileManager* data = cDataFileManager::sharedClass();
    RecommendItemManager* tables = data ? data->getRecommendItemMgr() : nullptr;
    m_record = tables ? tables->GetPsyDiceGroup(group) : nullptr;
    if (!m_record) return;
    // The owned backgrounds are hidden first because checkHaveDiceAndBtn only ever shows them. Run
    // after it, this loop would wipe out the marks it has just set.
    for (int n = 1; n <= kSlots; ++n) show(this, numbered("<scene>holdbg%d", n), false);
    // Starting at 1 visits slots 1, 2, 0. As the last dice not owned wins, slot 0 is preselected
    // when it is not owned, then slot 2, then slot 1.
    checkHaveDiceAndBtn(1);
    std::vector<const _ITEM_INFO*> records;
    if (cInventory* inv = cGlobal::sharedClass()->getInventory()) inv->GetItemTypeItemListDisplayOrder(kDiceItemType, records);
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string key = field(m_record->dice[slot].textKey, sizeof m_record->dice[slot].textKey);
        loadDiceSlot(slot, records, m_record->dice[slot].diceItemId, key.c_str());
    }
    setLabel(this, "<text>title", text(randomDice ? "s3203" : "s3202"));
    // The key is kept in a named string because the next line passes its c_str() on, and that
    // pointer must stay valid during the call.
    const std::string resultKey = field(m_record->descKey, sizeof m_record->descKey);
    setLabel(this, "<text>result", text(randomDice ? "s3204" : resultKey.c_str()));
}

// Fills one slot's icon, name, sale rate, price and description. The slot counts from 0 and the
// control names from 1, so slot 0 fills "<text>name1". An id missing from the records leaves the
// slot as the layout drew it.
void cDicePsyTestResultPopup::loadDiceSlot(int slot, const std::vector<const _ITEM_INFO*>& records, int itemId,
                                           const char* descriptionKey) {
    const _ITEM_INFO* row = nullptr;
    for (const _ITEM_INFO* r : records)
        if (r && r->itemInfoUID == itemId) row = r;
    if (!row) return;
    const int n = slot + 1;
    if (auto* icon = dynamic_cast<CCZqLayer*>(getControl(numbered("<layer>dice_%d", n).c_str())))
        cUtil::AddItemIcon(icon, row, -1, false);
    setLabel(this, numbered("<text>name%d", n), text(field(row->itemNameIndex, sizeof row->itemNameIndex).c_str()));
    std::string sale;
    SafeFormat::format(sale, text("s2201").c_str(), "i", row->directBuyPrice_SaleRate);
    setLabel(this, numbered("<_text>sale%d", n), sale);
    setLabel(this, numbered("<text>cost%d", n), std::to_string(row->directBuyPrice_Sale));
    setLabel(this, numbered("<text>stat%d_info", n), text(descriptionKey));
}

void cDicePsyTestResultPopup::checkHaveDiceAndBtn(int start) {
    if (!m_record) return;
    int ownedCount = 0;
    for (int k = start; k < start + kSlots; ++k) {
        // The modulo wraps the walk round: with start 1, k runs 1, 2, 3 and the slot is 1, 2, 0.
        const int slot = k % kSlots;
        const int n = slot + 1;
        const int itemId = m_record->dice[slot].diceItemId;
        if (owns(itemId)) {
            show(this, numbered("<scene>holdbg%d", n), true);
            // Both check buttons of an owned dice are disabled, so it cannot be picked as the one
            // to buy.
            enable(this, numbered("<btn>check_%d", n), false);
            enable(this, numbered("<btn>checked_%d", n), false);
            show(this, numbered("<btn>checked_%d", n), false);
            ++ownedCount;
            continue;
        }
        // Each dice not owned takes the check mark away from the others, so when the loop ends the
        // mark, the selection and the price all belong to the last one visited.
        for (int other = 1; other <= kSlots; ++other) show(this, numbered("<btn>checked_%d", other), other == n);
        m_lastSlot = slot;
        m_selectedDice = itemId;
        showPrice(diceRecord(itemId));
    }
    if (ownedCount < kSlots) return;
    // With nothing left to buy, the popup counts as finished, so "<btn>close" closes it without
    // the leave question.
    m_bought = true;
    if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kOkBoxType, "s3196", nullptr))
        if (engine::Node* scene = currentScene()) scene->addChild(box, kBoxZ, psytest::kAllOwnedBoxTag);
    for (int n = 1; n <= kSlots; ++n) {
        show(this, numbered("<btn>checked_%d", n), false);
        enable(this, numbered("<btn>check_%d", n), false);
    }
    show(this, "<btn>go", false);
}

void cDicePsyTestResultPopup::changeIndexAndCost(int slot, int itemId, const char* checkedControl) {
    // The old mark is hidden before the new one is shown. When the slot already selected is tapped
    // again both names are the same control, and the reverse order would leave it unmarked.
    show(this, numbered("<btn>checked_%d", m_lastSlot + 1), false);
    if (checkedControl) show(this, checkedControl, true);
    m_lastSlot = slot;
    m_selectedDice = itemId;
    showPrice(diceRecord(itemId));
}

// The first label takes the full price and the second the sale price. A null record keeps the
// labels as they were.
void cDicePsyTestResultPopup::showPrice(const _ITEM_INFO* record) {
    if (!record) return;
    setLabel(this, "<_text>salecost1", std::to_string(record->directBuyPrice));
    setLabel(this, "<_text>salecost2", std::to_string(record->directBuyPrice_Sale));
}

// Starting at 0 visits slots 0, 1, 2, so the highest slot not owned becomes the selection. For
// random dice m_bought is set only when checkHaveDiceAndBtn finds all three owned; otherwise
// closing still asks the leave question.
void cDicePsyTestResultPopup::checkBuyDice(int) {
    checkHaveDiceAndBtn(0);
    if (!m_randomDice) m_bought = true;
}

// A normal result sends the request and sets the flag whatever markAlways is. Random dice send
// nothing: finish(true) sets just the flag, and finish(false) does nothing.
void cDicePsyTestResultPopup::finish(bool markAlways) {
    if (!m_randomDice) cNet::sharedClass()->SendCS_MENTALITYTEST_REWARD();
    if (!m_randomDice || markAlways) cGlobal::sharedClass()->setMentalityTestRewardRequested(true);
}

void cDicePsyTestResultPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    click();
    // The button number is one above the slot, so "<btn>check_3" selects slot 2. The m_record test
    // keeps a tap from reading the dice of a group that was not found.
    for (int n = 1; n <= kSlots; ++n)
        if (is(name, numbered("<btn>check_%d", n).c_str()) && m_record) {
            changeIndexAndCost(n - 1, m_record->dice[n - 1].diceItemId, numbered("<btn>checked_%d", n).c_str());
            return;
        }
    if (is(name, "<btn>go")) {
        const _ITEM_INFO* record = diceRecord(m_selectedDice);
        cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        if (!record || !player) return;
        // The balance is compared with the sale price, not the full one, and a balance exactly
        // equal to it is enough. Only a smaller one leads to the shop.
        if (player->GetHaveCurrency(CURRENCY_COIN) < record->directBuyPrice_Sale) {
            cSceneManager::sharedClass()->BuildGotoShop(kDiaShop, false);
            closePopup(nullptr);
            return;
        }
        cRoomScene::ShowPopUp(1, const_cast<_ITEM_INFO*>(record), true);
    } else if (is(name, "<btn>close")) {
        if (m_bought) {
            closePopup(nullptr);
            finish(false);
            return;
        }
        // The leave question is created without a parent, so it is added to the scene below under
        // its own tag. This popup stays open until OnCommandLeave gets the answer.
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kLeaveBoxType, "s3191", "s1916", this,
                                                                  &cDicePsyTestResultPopup::OnCommandLeave);
        if (!box) return;
        box->SetBtnText("s3192", "s3193");
        if (engine::Node* scene = currentScene()) scene->addChild(box, kBoxZ, psytest::kLeaveBoxTag);
    }
}

void cDicePsyTestResultPopup::OnCommandLeave(engine::Node*, void* command) {
    // The box is removed by its tag before the answer is looked at, so either button dismisses it.
    // Only "<btn>yesBtn" goes on to finish and close the result popup.
    if (engine::Node* scene = currentScene()) scene->removeChildByTag(psytest::kLeaveBoxTag, true);
    if (!is(static_cast<const char*>(command), "<btn>yesBtn")) return;
    finish(true);
    closePopup(nullptr);
}
