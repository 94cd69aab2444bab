// The equip tab's comparison: the swap panels of the equipped and the selected card side by side,
// with their faces, covers, level lines, ability gauges and the comparison between them; the
// selected card's equip and period buttons and its special-card note.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "cCardInfoScene.h"
#include "cCardInfoSceneCover.h"
#include "cCharacterCardEquipLayer.h"
#include "cItemListLayer.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

// Tags by which a refill finds and removes what the last one added. The two face tags are used
// inside a panel's "<layer>card" slot, the note tag on the panel itself.
constexpr int kSwapEquipFaceTag = 6;
constexpr int kSwapSelectFaceTag = 7;
constexpr int kSpecialNoteTag = 18;
// The gauge mode and the buff tooltip kind of each swap panel.
constexpr int kSwapEquipSide = 2;
constexpr int kSwapSelectSide = 3;

using uitext::text;

using uilayout::show;

using uilayout::enable;

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

// A uid of 0 means no card and gives null without asking the inventory.
cRondelItem* owned(int64_t uid) {
    cInventory* inv = inventory();
    return inv && uid != 0 ? inv->GetItem(uid) : nullptr;
}

// Null while there is no lobby player, so callers check the result before reading stCharInfo.
USERINFO* me() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return player ? player->GetUserInfo() : nullptr;
}

// The equipped dice, when owned: the gauges are drawn only with it.
bool diceOwned() {
    USERINFO* info = me();
    cRondelItem* dice = info ? owned(info->stCharInfo.EquipDiceOwnedItemUID) : nullptr;
    return dice && dice->getItemInfo();
}

}  // namespace

// Gives the level with its maximum while there is room to grow, and the bare level once the
// maximum is reached: level 3 of 10 ends in "3/10", level 10 of 10 in "10". The result is empty
// without a card, item info or tables. A card that has item info must also have a record from
// GetHaveItem, because it is read unchecked.
std::string cCharacterCardEquipLayer::LevelLine(cRondelItem* card) {
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!tables || !item) return "";
    const stRONDEL_ITEM* record = card->GetHaveItem();
    const int grade = record->gradeType;
    const int maxLevel = tables->GetCharacterTypeMaxLevel(grade, item->characterType);
    // The level is not read from the record but worked out from its enchant experience, for the
    // character type and grade.
    const int level = tables->GetCharacterCardLevel(item->characterType, grade, record->EnchantExp);
    char line[96];
    const std::string word = text("s2101");
    if (level < maxLevel) std::snprintf(line, sizeof line, "%s %d/%d", word.c_str(), level, maxLevel);
    else std::snprintf(line, sizeof line, "%s %d", word.c_str(), level);
    return line;
}

// The text and its colour come from the same string key, so the two change together. Grades from
// kSClassGrade upwards share one key and show the S class background; lower grades hide it, which
// matters because the panel is reused for different cards.
void cCharacterCardEquipLayer::ShowGrade(CCZqUILayer* panel, int grade) {
    const char* statusKey = grade < kSClassGrade ? "s1623" : "s2387";
    if (CCZqFont* status = panel ? panel->getControlAsCCZqFont("<text>status_1") : nullptr) {
        status->setText(text(statusKey).c_str());
        status->setTextColor(cStringTable::sharedClass()->getFontColor(statusKey));
    }
    show(panel, "<scene>SclassBG", grade >= kSClassGrade);
}

// The face and the lock cover of a swap panel, with the level line, the buff mark and the grade.
void cCharacterCardEquipLayer::fillSwapFace(CCZqUILayer* panel, cRondelItem* card, int faceTag, int coverTag, bool selectSide) {
    engine::Node* slot = panel->getControl("<layer>card");
    const int64_t buff = card->getEventBuffUID();
    if (slot) {
        // The old face and cover go first, whether or not new ones can be built, so a failure
        // leaves a gap rather than the previous card's picture.
        slot->removeChildByTag(faceTag);
        slot->removeChildByTag(coverTag);
        cCardInfoScene* face = cCardInfoScene::create();
        const cCardInfoScene::Handler onBuff =
            buff == 0 ? cCardInfoScene::Handler()
            : selectSide ? cCardInfoScene::Handler(this, &cCharacterCardEquipLayer::OnCommandSwapSelectItemBuff)
                         : cCardInfoScene::Handler(this, &cCharacterCardEquipLayer::OnCommandSwapEquipItemBuff);
        // A card without a buff gets an empty handler, so a touch on its buff place has nothing to
        // call. A face that fails to initialise is not attached, but the lock cover below is still
        // added.
        if (face && face->InitCardInfo_RondelItem(card, false, onBuff)) {
            face->createCardInfoCover(card);
            face->UpdateSize(slot->getContentSize(), false);
            slot->addChild(face, 0, faceTag);
            face->SetBuff(buff);
        }
        // Added after the face at the same z, so it is drawn over it. Its commands go to the
        // handler of the side being filled.
        if (CCZqUILayer* cover = CCZqUILayer::simpleUI(kCoverFile, "card_cover_lock")) {
            SetCardLock(cover, card->getIsLock());
            if (selectSide) cover->setCommandTarget(this, &cCharacterCardEquipLayer::OnCommandSwapSelectCard);
            else cover->setCommandTarget(this, &cCharacterCardEquipLayer::OnCommandSwapEquipCard);
            slot->addChild(cover, 0, coverTag);
        }
    }
    if (CCZqFont* level = panel->getControlAsCCZqFont("<text>level")) level->setText(LevelLine(card).c_str());
    show(panel, "<scene>eventcard", cItemBuffManager::sharedClass()->CheckVaildBuffUID(buff));
    ShowGrade(panel, card->GetHaveItem()->gradeType);
}

// The face is filled in any case, the gauges just with an owned dice. The comparison also needs
// m_selectedUID, so the selection has to be stored before this call; with no selection owned()
// returns null and the gauges stay without a comparison.
void cCharacterCardEquipLayer::UpdateSwapEquipCard(cRondelItem* equipped) {
    CCZqUILayer* panel = getSwapEquipCardLayer();
    if (!panel || !equipped || !equipped->GetHaveItem()) return;
    fillSwapFace(panel, equipped, kSwapEquipFaceTag, kSwapEquipCoverTag, false);
    if (!diceOwned()) return;
    const int64_t uid = equipped->GetHaveItem()->OwnedItemUID;
    cUtil::UpdateAbilityGauge(panel, equipped->GetHaveItem(), nullptr, cJewelManager::sharedClass()->GetJewelBindItem(uid),
                              kSwapEquipSide, m_maxView);
    // The other panel's card is passed first and this panel's own card second;
    // UpdateSwapSelectCard keeps the same order from its side.
    if (cRondelItem* selected = owned(m_selectedUID))
        cUtil::UpdateCompareAbility(panel, selected->GetHaveItem(), equipped->GetHaveItem(), nullptr, m_maxView);
}

void cCharacterCardEquipLayer::UpdateSwapSelectCard(cRondelItem* selected) {
    if (!selected || !selected->GetHaveItem()) return;
    const stRONDEL_ITEM* record = selected->GetHaveItem();
    // Stored before the panel is looked at, so the selection holds even when the panel or the
    // tables are missing. The highlight loop below, the buff touch and JumpToCollection all read
    // it.
    m_selectedUID = record->OwnedItemUID;
    CCZqUILayer* panel = getSwapSelectCardLayer();
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = selected->getItemInfo();
    if (panel && tables && item) {
        fillSwapFace(panel, selected, kSwapSelectFaceTag, kSwapSelectCoverTag, true);
        const int character = item->characterType;
        const int grade = record->gradeType;
        const int property = tables->GetCharacterTypePropertyInfo(character, grade);
        // Property 1 marks the special cards that cannot be equipped. The expiry check has to
        // follow this line, because it disables the button again whatever the property is.
        enable(panel, "<btn>equipCard", property != 1);
        // An expired card cannot be equipped and offers "<btn>end" according to its period record.
        // With a RewardStockID of 5 the end button is shown and enabled; with no record it is
        // shown but disabled; with a RewardStockID of 0 it is hidden and the equip button is shown
        // in its place, still disabled.
        if (cUtil::checkExpiredCard(m_selectedUID, false)) {
            enable(panel, "<btn>equipCard", false);
            enable(panel, "<btn>end", true);
            show(panel, "<btn>end", true);
            const stPERIOD_ITEM* period = tables->GetPeriodItem(record->ItemInfoUID, grade);
            if (!period) {
                enable(panel, "<btn>end", false);
            } else if (period->RewardStockID <= 0) {
                show(panel, "<btn>equipCard", true);
                show(panel, "<btn>end", false);
            }
        } else {
            // Hides the button that a previously selected expired card may have left visible.
            show(panel, "<btn>end", false);
        }
        // Removed before the property is tested, so the note of a special card does not stay when
        // an ordinary one is selected next.
        panel->removeChildByTag(kSpecialNoteTag);
        if (property == 1) {
            const char* propertyText = tables->GetCharacterTypePropertyString(character, grade);
            const bool hasText = propertyText && propertyText[0] != '\0';
            // The extended socket takes precedence: a card with both the socket and a property
            // text gets Special_Cardinfo2, and its text is not shown. Special_Cardinfo is left for
            // cards with neither.
            const char* scene = tables->IsMixExtendSocket(character, grade) ? "Special_Cardinfo2"
                                : hasText                                   ? "Special_Cardinfo3"
                                                                            : "Special_Cardinfo";
            if (CCZqUILayer* note = CCZqUILayer::simpleUI(kFile, scene)) {
                // propertyText is a string table key, not the text to display, so it goes through
                // text() first.
                if (hasText && std::strcmp(scene, "Special_Cardinfo3") == 0)
                    if (CCZqFont* info = note->getControlAsCCZqFont("<_text>info")) info->setText(text(propertyText).c_str());
                // The note sends its commands to the same handler as the lock cover, so touching
                // either one has the same effect.
                note->setCommandTarget(this, &cCharacterCardEquipLayer::OnCommandSwapSelectCard);
                panel->addChild(note, 1, kSpecialNoteTag);
            }
        }
        if (diceOwned()) {
            cUtil::UpdateAbilityGauge(panel, selected->GetHaveItem(), nullptr,
                                      cJewelManager::sharedClass()->GetJewelBindItem(m_selectedUID), kSwapSelectSide,
                                      m_maxView);
            USERINFO* info = me();
            if (cRondelItem* equipped = info ? owned(info->stCharInfo.ownedItemUID) : nullptr)
                cUtil::UpdateCompareAbility(panel, equipped->GetHaveItem(), selected->GetHaveItem(), nullptr, m_maxView);
        }
    }
    // Exactly the list face of the selected card is highlighted.
    if (cCharacterCardListLayer* list = getEquipListLayer())
        for (int i = 0;; ++i) {
            // The slot serves just as the end marker: the first index without one ends the loop. A
            // slot without a face or cover is passed over and does not end it.
            cSlotItemLayer* row = list->getSlot(i);
            if (!row) break;
            cCardInfoScene* face = list->getCardListItem(i);
            cCardInfoSceneCover* cover = face ? face->getCardInfoSceneCover() : nullptr;
            // Compares owned uids rather than card types, so two copies of the same card are not
            // both lit. Faces that do not match are reset, which also clears the previous
            // selection's highlight.
            if (cover)
                cover->setCardCoverHighLight(face->getOwnItemUID() == m_selectedUID ? CARD_COVER_HIGHLIGHT_SWAP_SELECT
                                                                                   : CARD_COVER_HIGHLIGHT_NONE,
                                             false);
        }
}

// Clears the marks in the list but leaves m_selectedUID untouched, so the code that reads it still
// sees the last selected card.
void cCharacterCardEquipLayer::RemoveCardSelectCover() {
    cCharacterCardListLayer* list = getEquipListLayer();
    for (int i = 0; list && list->getSlot(i); ++i)
        if (cCardInfoScene* face = list->getCardListItem(i))
            if (cCardInfoSceneCover* cover = face->getCardInfoSceneCover())
                cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_NONE, false);
}

// Refreshes the faces in place, without rebuilding the list; slots that have no face are skipped.
void cCharacterCardEquipLayer::UpdateTreasureState() {
    cCharacterCardListLayer* list = getEquipListLayer();
    for (int i = 0; list && list->getSlot(i); ++i)
        if (cCardInfoScene* face = list->getCardListItem(i)) face->UpdateTreasureState();
}

// A touch on a swap face's buff: the event target tooltip of an event buff the manager accepts,
// else the item buff tooltip of an item buff.
void cCharacterCardEquipLayer::buffTouch(int64_t cardUID, int kind) {
    cRondelItem* card = owned(cardUID);
    // The card is looked up again at the time of the touch, since it may have left the inventory
    // after the panel was filled.
    if (!card) return;
    const int64_t buff = card->getEventBuffUID();
    // The sign of the uid tells the kinds apart: negative for an event buff, positive for an item
    // buff. An event buff of -5 that the manager rejects shows nothing, as the second branch needs
    // a value above 0.
    if (buff < 0 && cItemBuffManager::sharedClass()->CheckValidEventTarget(buff)) ShowEventBuffTargetToolTip(kind);
    else if (buff > 0) ShowItemBuffToolTip(cardUID, kind);
}

void cCharacterCardEquipLayer::OnCommandSwapEquipItemBuff(engine::Node* node, void* command) {
    (void)node;
    const char* name = static_cast<const char*>(command);
    // Other commands from the face are ignored; "<btn>bg" is the one that stands for the buff.
    if (!name || std::strcmp(name, "<btn>bg") != 0) return;
    USERINFO* info = me();
    // The equipped uid is read when touched, so it follows a change of equipment; the select side
    // uses m_selectedUID instead.
    if (info) buffTouch(info->stCharInfo.ownedItemUID, kSwapEquipSide);
}

void cCharacterCardEquipLayer::OnCommandSwapSelectItemBuff(engine::Node* node, void* command) {
    (void)node;
    const char* name = static_cast<const char*>(command);
    if (!name || std::strcmp(name, "<btn>bg") != 0) return;
    buffTouch(m_selectedUID, kSwapSelectSide);
}
