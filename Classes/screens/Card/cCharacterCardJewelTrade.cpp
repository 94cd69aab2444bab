// The jewel tab's trade: a box chosen in the box popup takes a set number of jewels of its grade;
// the full set is confirmed and sent, and the answer opens the box. The chosen jewels of the sale
// and the trade are drawn as cells in their panel.
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "client/cNet.h"
#include "CardEnchantTabParts.h"
#include "cCharacterCardJewelLayer.h"
#include "cItemListLayer.h"
#include "cJewelInfoScene.h"
#include "cJewelTradeBoxOpenEffect.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

using namespace enchanttab;

namespace {

// Runs a trade from box choice to opened box, and draws the selection cells for a panel. A box can
// be chosen when enough jewels of its grade are owned; this sets m_tradeBox and the trade state,
// after which the trade panel collects jewels into m_selection until the count matches the box's
// row. The confirmation and the request both check that count again before the selection is copied
// and sent. The answer resets m_tradeBox to 0 and plays the opening effect, so the box index must
// stay set until then.
constexpr int kBoxes = 3;
constexpr int kSlotLineMarkTag = 5;

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cJewelManager* jewels() { return cJewelManager::sharedClass(); }

// Boxes are numbered from 1. The value 0, meaning no box chosen, gives null like any number above
// 3 or missing tables, so callers treat null as "no trade".
const JEWEL_TRADE_INFO* tradeRow(int box) {
    RondelItemManager* items = tables();
    return items && box >= 1 && box <= kBoxes ? items->GetJewelTradeInfo(box) : nullptr;
}

std::string classKey(const JEWEL_TRADE_INFO& row) {
    // The length is capped at the array size, so a key that fills the whole field without a
    // terminating zero is still read within bounds.
    return std::string(row.classTextKey, strnlen(row.classTextKey, sizeof row.classTextKey));
}

// The owned quantity of every jewel of a grade, summed.
int ownedOfGrade(int grade) {
    std::vector<cJewelItem*> owned;
    jewels()->GetHaveItemList(39, owned);
    int total = 0;
    for (cJewelItem* item : owned) {
        const JEWEL_INFO* info = item ? item->GetHaveItemInfo() : nullptr;
        // Sums quantities, not entries: stacks of 4 and 3 of the grade give 7. Entries without
        // jewel info or with no quantity left add nothing.
        if (info && info->grade == grade && item->GetHaveItem()->Quantity > 0) total += item->GetHaveItem()->Quantity;
    }
    return total;
}

void putIcon(CCZqUILayer* layer, const char* control, int itemId) {
    CCZqLayer* slot = layer ? layer->getControlAsCCZqLayer(control) : nullptr;
    if (!slot) return;
    // The slot is emptied first so that redrawing the panel does not pile icons on top of each
    // other.
    slot->removeAllChildrenWithCleanup(true);
    cUtil::AddIconImage(slot, -1, itemId, 0, 0, 0, false, false);
}

}  // namespace

int cCharacterCardJewelLayer::getSelectTotal() const {
    int total = 0;
    // Adds up the quantities, so one jewel kind chosen three times counts as 3 towards the box.
    for (const stRONDEL_JEWEL& s : m_selection) total += s.Quantity;
    return total;
}

void cCharacterCardJewelLayer::drawSelectionCells(CCZqUILayerEx* panel) {
    auto* scroll = panel ? dynamic_cast<CCZqScrollLayerEx*>(panel->getControl("<scroll>cardslot")) : nullptr;
    if (!scroll) return;
    // Rebuilding the cells would lose the player's place in the list, so the position is read
    // before the clear and put back once the cells are in.
    const float position = scroll->getScrollPos();
    scroll->removeAllItems();
    int idx = 0;
    for (const stRONDEL_JEWEL& s : m_selection) {
        const JEWEL_INFO* info = jewels()->GetJewelInfo(s.JewelID);
        cJewelInfoScene* cell = info ? cJewelInfoScene::node() : nullptr;
        // A jewel without info is skipped before idx++ is evaluated, so it takes no index and the
        // following cells stay numbered without a gap.
        if (!cell || !cell->InitJewelScene(info, &s, idx++, true)) continue;
        scroll->addItem(cell);
    }
    scroll->setScrollPos(position);
}

// ---- the box choice (instant popup 436) ----

void cCharacterCardJewelLayer::ShowJewelChangePopup() {
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kFile, "jewelbox_pop", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCharacterCardJewelLayer::onCommandTradeBox);
    static const char* const kKeys[kBoxes] = {"s11685", "s11686", "s11687"};
    for (int box = 1; box <= kBoxes; ++box) {
        const JEWEL_TRADE_INFO* row = tradeRow(box);
        const std::string control = "<_text>jewel_btn_text" + std::to_string(box);
        // The text keys are indexed from 0 while boxes start at 1. A box without a row shows a
        // count of 0.
        setLabel(popup, control.c_str(), replaced(kKeys[box - 1], "##JEWELRQCOUNT##", std::to_string(row ? row->jewelCount : 0)));
    }
    popups()->instantPopupCurSceneAddChild(popup, kTradeBoxPopupTag, true);
}

void cCharacterCardJewelLayer::onCommandTradeBox(engine::Node* node, void* command) {
    (void)node;
    const char* name = static_cast<const char*>(command);
    if (!name || is(name, "<btn>none")) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(name, "<btn>close") || is(name, "<btn>btn_close")) {
        setEmptySelectJewelList();
        // Opening the box choice is undone by going back to the state before it; the selection is
        // dropped first.
        changeJewelState(m_JewelPreviousState);
        if (cJewelItemListLayer* list = getJewelListLayer())
            if (engine::Node* trade = list->getControl("<btn>change_btn"))
                if (engine::Node* effect = trade->getChildByTag(kTradeEffectTag)) effect->setVisible(false);
        popups()->removeInstantPopupByTag(kTradeBoxPopupTag);
        return;
    }
    for (int box = 1; box <= kBoxes; ++box) {
        const std::string button = "<btn>jewel_box_btn_" + std::to_string(box);
        if (!is(name, button.c_str())) continue;
        const JEWEL_TRADE_INFO* row = tradeRow(box);
        // With a row asking for 10 jewels, owning 7 of the grade shows the notice and returns. The
        // popup stays open and the state is unchanged, so another box can still be picked.
        if (!row || ownedOfGrade(row->jewelGrade) < row->jewelCount) {
            cUtil::ShowGuideNotice(text("s9707").c_str(), true, true);
            return;
        }
        // The box is stored before the state change and the refresh, because the trade state has
        // no meaning without a valid box.
        m_tradeBox = box;
        changeJewelState(kStateTrade);
        popups()->removeInstantPopupByTag(kTradeBoxPopupTag);
        UpdateInventoryState();
        return;
    }
}

// ---- the trade panel ----

void cCharacterCardJewelLayer::setJewelChangeUI(int box, int jewelId) {
    const JEWEL_TRADE_INFO* row = tradeRow(box);
    if (!row) {
        // Without a row there is nothing to collect for, so the tab falls back to its previous
        // state and redraws for it.
        changeJewelState(m_JewelPreviousState);
        JewelChangeUIUpdate(m_eJewelState);
        return;
    }
    if (jewelId > 0) {
        const JEWEL_INFO* info = jewels()->GetJewelInfo(jewelId);
        // Fullness is tested before the grade, so once the set is complete any offered jewel
        // brings the notice. A jewel of the wrong grade in an unfilled set is ignored silently.
        // Either way the panel is still redrawn below.
        if (getSelectTotal() >= row->jewelCount) cUtil::ShowGuideNotice(text("s9329").c_str(), true, true);
        else if (info && info->grade == row->jewelGrade) addSelect(jewelId);
    }
    CCZqUILayerEx* panel = getPanel("jewel_change");
    if (!panel) return;
    // Counted after the possible add. For a row of 10, choosing the third jewel gives "3/10" with
    // the trade button disabled; it is enabled at exactly 10.
    const int chosen = getSelectTotal();
    enable(panel, "<btn>trade_btn", chosen == row->jewelCount);
    show(panel, "<text>jewelEmpty", chosen == 0);
    enable(panel, "<btn>change_btn", chosen > 0);
    std::string count;
    if (chosen == 0) {
        // The box icon and class text are set only while nothing is chosen; later calls with
        // jewels chosen leave them as they are.
        putIcon(panel, "<layer>jewelbox", row->boxItemID);
        setLabel(panel, "<text>jewelclass", text(classKey(*row).c_str()));
        SafeFormat::format(count, "0/%d", "i", row->jewelCount);
    } else {
        SafeFormat::format(count, "%d/%d", "ii", chosen, row->jewelCount);
    }
    setLabel(panel, "<text>jewelnum", count);
    drawSelectionCells(panel);
}

// The chosen box's line in the jewel list carries the looping slot mark; the others none.
void cCharacterCardJewelLayer::markTradeSlotLine() {
    cJewelItemListLayer* list = getJewelListLayer();
    if (!list) return;
    for (int box = 1; box <= kBoxes; ++box) {
        const std::string name = "<_layer>jewel_slotline" + std::to_string(box);
        engine::Node* line = list->getControl(name.c_str());
        if (!line) continue;
        // The mark is removed from each line before the test, so a repeated call neither stacks
        // marks nor leaves one on a box chosen earlier.
        line->removeChildByTag(kSlotLineMarkTag, true);
        if (box != m_tradeBox || m_eJewelState != kStateTrade) continue;
        if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kFile, "jewel_slot")) {
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            line->addChild(mark, 0, kSlotLineMarkTag);
        }
    }
}

// ---- confirmation (instant popup 437) and the request ----

void cCharacterCardJewelLayer::ShowTradeConfirmPopup() {
    const JEWEL_TRADE_INFO* row = tradeRow(m_tradeBox);
    // The set must match exactly; a partial one opens no popup. SendJewelTrade makes the same
    // check, since the selection is read afresh there.
    if (!row || getSelectTotal() != row->jewelCount) return;
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kFile, "jewel_pop_change", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCharacterCardJewelLayer::onCommandTradeConfirm);
    putIcon(popup, "<layer>jewelbox", row->boxItemID);
    cUtil::SetIconName(popup->getControlAsCCZqFont("<_text>jewel_box"), row->boxItemID, 0, 0, 0);
    popups()->instantPopupCurSceneAddChild(popup, kTradeConfirmTag, true);
}

void cCharacterCardJewelLayer::onCommandTradeConfirm(engine::Node* node, void* command) {
    (void)node;
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // Only the ok button sends; every other named command just closes the popup.
    if (is(name, "<btn>ok_btn")) SendJewelTrade();
    popups()->removeInstantPopupByTag(kTradeConfirmTag);
}

void cCharacterCardJewelLayer::SendJewelTrade() {
    const JEWEL_TRADE_INFO* row = tradeRow(m_tradeBox);
    if (!row || getSelectTotal() != row->jewelCount) return;
    // The request takes m_sendServerJewel, not m_selection, so the copy has to be made before the
    // send.
    copySelectionForServer();
    cNet::sharedClass()->SendCS_ASK_JEWEL_TRADE(m_tradeBox, m_sendServerJewel);
}

void cCharacterCardJewelLayer::ShowJewelTradeBoxEffect(int jewelId) {
    // The row is fetched before m_tradeBox is reset, as box 0 has no row. The reset comes ahead of
    // the early returns, so the choice is cleared even when no effect can be shown.
    const JEWEL_TRADE_INFO* row = tradeRow(m_tradeBox);
    m_tradeBox = 0;
    const _ITEM_INFO* box = row ? cGlobal::sharedClass()->getItemInfo(row->boxItemID) : nullptr;
    if (!box) return;
    std::string scene;
    const std::string sprite(box->lobbySprMName, strnlen(box->lobbySprMName, sizeof box->lobbySprMName));
    // The scene name is the box item's lobby sprite name plus "_box", so a name "abc" plays
    // "abc_box".
    SafeFormat::format(scene, "%s_box", "s", sprite.c_str());
    cJewelTradeBoxOpenEffect* effect = cJewelTradeBoxOpenEffect::node();
    if (!effect || !effect->InitJewelBoxOpenEffect(scene.c_str(), jewelId)) return;
    popups()->instantPopupCurSceneAddChild(effect, cJewelTradeBoxOpenEffect::kInstantTag, 0, false);
}
