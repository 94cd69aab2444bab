/*
 * Builds and drives the piece shop's small information popups. Each class's node() allocates the
 * popup and runs init(); for the lucky item it also loads the layout, while the others load theirs
 * in a separate init call that must come before the popup has controls to fill. Product and item
 * data are looked up by id in the inventory's piece store or the data tables, then written into
 * named controls through the pieceui helpers. Button presses come back to each OnCommand as the
 * control's name, which is compared as text.
 */
#include "cShopPuzzleInfoPopups.h"

#include <cstring>

#include "ui/CCZqNode.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "PieceShopUi.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {

// The command pointer is read as a C string holding the control's name, so it must point to one;
// null matches no name.
bool is(void* command, const char* name) {
    const char* c = static_cast<const char*>(command);
    return c && std::strcmp(c, name) == 0;
}

// Autoreleased after init; null when init fails.
template <class T>
T* made(T* popup) {
    // A popup that fails init has not joined the autorelease pool yet, so it is deleted directly.
    // Once autoreleased it must not be deleted by hand.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Null when the inventory, its item manager or the row itself is absent, so callers test one
// pointer. The index is narrowed to int for the lookup.
const _NEW_PIECE_STORE* pieceRow(long long index) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    return items ? items->GetPieceStore(static_cast<int>(index)) : nullptr;
}

}  // namespace

// ---- the details of a product ----

cShopPuzzleNormalItemInfo* cShopPuzzleNormalItemInfo::node() { return made(new cShopPuzzleNormalItemInfo()); }

bool cShopPuzzleNormalItemInfo::initShopPuzzleNormalItemInfo(long long index) {
    // The layout is loaded first because SetNormalItemInfo finds its labels and card layer by
    // name. The result reports only the layout: a product that is not found still returns true.
    if (!initWithMultiSceneOfFile(pieceui::kPopFile, "Puzzle_popup5_piece", true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cShopPuzzleNormalItemInfo::OnCommand);
    SetNormalItemInfo(index);
    return true;
}

void cShopPuzzleNormalItemInfo::SetNormalItemInfo(long long index) {
    const _NEW_PIECE_STORE* row = pieceRow(index);
    // Both the store row and the event store entry must exist; otherwise the labels and the card
    // layer are left untouched.
    if (!row || !cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(static_cast<int>(index))) return;
    pieceui::setLabel(this, "<text>popTitle", pieceui::keyText(row->cStore_Name));
    pieceui::setLabel(this, "<text>info1", pieceui::keyText(row->cStore_Desc));
    CCZqLayer* card = getControlAsCCZqLayer("<layer>card");
    if (!card) return;
    // A product that passes this check is shown by one pack picture, and its single items are not
    // looked at.
    if (cNewPieceShop::CheckPieceItemCount(row)) {
        pieceui::addPackPicture(card, *row);
        return;
    }
    const STORE_ITEM_INFO& first = row->items[0];
    // Only the first item is pictured. A UID of 1 or more draws a card with the item's grade; with
    // a UID of 0 the code falls through to the reward icon chosen by the stock id.
    const int32_t uid = first.iStore_Item_UID;
    if (uid >= 1) {
        pieceui::addCardView(card, uid, first.iStore_Item_Grade);
        return;
    }
    pieceui::addRewardIcon(card, first.iStore_Item_StockID);
}

void cShopPuzzleNormalItemInfo::OnCommand(engine::Node*, void* command) {
    // The sound plays before the name is tested, so a command that matches no button is heard too.
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    if (is(command, "<btn>closeBtn")) closePopup(nullptr);
}

// ---- a lucky item with its chat link ----

cShopPuzzleLuckyItemInfo* cShopPuzzleLuckyItemInfo::node() {
    cShopPuzzleLuckyItemInfo* popup = made(new cShopPuzzleLuckyItemInfo());
    // The popup is already autoreleased here, so a layout failure just returns null and leaves the
    // freeing to the pool.
    if (!popup || !popup->initWithMultiSceneOfFile(pieceui::kPopFile, "Puzzle_popup6_piece", true,
                                                   kPopupOpenActionType_Default))
        return nullptr;
    popup->setCommandTarget(popup, &cShopPuzzleLuckyItemInfo::OnCommand);
    popup->updateLinkButton();
    return popup;
}

void cShopPuzzleLuckyItemInfo::InitLuckyItemInfo(int luckyItemId) {
    const _LuckyItemDictionary* row = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(luckyItemId) : nullptr;
    if (!row) return;
    // Stored only once the table row is found, because the chat link later sends this id.
    m_luckyItemId = luckyItemId;
    pieceui::setLabel(this, "<text>itemname", pieceui::keyText(row->nameKey));
    pieceui::setLabel(this, "<text>itemstat", cUtil::getSkillMainDescriptionByUID(luckyItemId, 0, 0, false, nullptr));
    pieceui::setLabel(this, "<text>iteminfo", pieceui::keyText(row->infoKey));
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    // The level text uses the skill's MaxEnchantNum; without a skill row the label keeps what it
    // had.
    if (const _SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(luckyItemId) : nullptr)
        pieceui::setLabel(this, "<text>itemlv",
                          cUtil::getSkillMainDescriptionByUID(luckyItemId, skill->MaxEnchantNum, 1, false, nullptr));
    if (engine::Node* holder = getControl("<layer>Luckitem")) {
        // Emptied first so that a second call replaces the card instead of stacking another on
        // top.
        holder->removeAllChildrenWithCleanup(true);
        if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
            face->InitLuckyItemInfo(luckyItemId, CCZqUILayer::CommandCallback(), true, false);
            face->UpdateSize(holder->getContentSize(), false);
            holder->addChild(face, 0, kCardTag);
        }
    }
}

void cShopPuzzleLuckyItemInfo::updateLinkButton() {
    // Both conditions are read at the moment of the call, so this must run again whenever the chat
    // window's state may have changed.
    pieceui::show(this, "<btn>btn_chat_link",
                  cFamilyManager::sharedClass()->isFamilyMember() && cChatUiPopup::get() == nullptr);
}

void cShopPuzzleLuckyItemInfo::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    if (is(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (is(command, "<btn>btn_chat_link")) {
        stChatLinkLuckyItem link{};
        link.itemId = m_luckyItemId;
        cChatUiPopup::show(link);
        // The button's visibility depends on whether the chat popup exists, so it is worked out
        // again after show().
        updateLinkButton();
    }
}

// ---- a picture-only guide ----

cShopPuzzleHelpInfoPopUp* cShopPuzzleHelpInfoPopUp::node() { return made(new cShopPuzzleHelpInfoPopUp()); }

bool cShopPuzzleHelpInfoPopUp::initShopPuzzleHelpInfoPopup(const std::string& file, const std::string& scene) {
    if (!initWithMultiSceneOfFile(file.c_str(), scene.c_str(), true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cShopPuzzleHelpInfoPopUp::OnCommand);
    return true;
}

void cShopPuzzleHelpInfoPopUp::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    if (is(command, "<btn>close")) closePopup(nullptr);
}

// ---- the pieces are at the maximum ----

cShopPieceCountMaxPopUp* cShopPieceCountMaxPopUp::node() { return made(new cShopPieceCountMaxPopUp()); }

bool cShopPieceCountMaxPopUp::initShopPieceCountMaxPopup() {
    if (!initWithMultiSceneOfFile(pieceui::kPopFile, "system_pop_ok", true, kPopupOpenActionType_Default)) return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cShopPieceCountMaxPopUp::OnCommand);
    cStringTable* texts = cStringTable::sharedClass();
    pieceui::setLabel(this, "<text>title", texts->getText("v66_1154").c_str());
    resizeWithText(texts->getText("v66_1153").c_str(), nullptr);
    return true;
}

void cShopPieceCountMaxPopUp::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    if (!is(command, "<btn>okBtn")) return;
    // The popup closes before the two follow-up checks run, and neither of them uses this object
    // afterwards.
    closePopup(nullptr);
    cLuckyItemManager::sharedClass()->checkHavePriveSetShowGainPopup();
    cCollectionScene::CheckCollectAndShowMovePopup();
}
