/*
 * Helpers without state of their own: they read the current player, inventory and private-set
 * manager on each call. getPrivateGroupSkill finds the equipped card and leaves the set lookup to
 * getPrivateGroupSkillOther. When placing a popup, SetPosX has to run before SetPosY, because
 * SetPosY only narrows down the arrows that SetPosX left visible. descriptCommand turns a button
 * name into a mode and a maximum-level flag, which the caller keeps and passes to setDescript.
 */
#include "cLuckyItemUtil.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemInfoPopupBase.h"
#include "cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Director.h"

namespace {

constexpr int kSlots = 4;
constexpr int kYesNoBox = 5;

// Null when the inventory or its skill manager is missing, so callers must be ready for a null
// row.
const _SKILL_UID_INFO* rowOf(int skillId) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    return skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
}

// A node's position is given in its parent's space, so the parent does the conversion. Without a
// parent the position is taken as it is.
engine::Vec2 worldPosition(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

float widthOf(engine::Node* node) { return node ? node->getContentSize().width : 0.0f; }

engine::Node* arrow(cLuckyItemInfoPopupBase* popup, int n) {
    const std::string name = "<_scene>arrow" + std::to_string(n);
    return popup->getControl(name.c_str());
}

}  // namespace

// Has two outcomes for an equipped item. An ordinary one is unequipped by a request to the server
// at once; one exclusive to the card only raises a question, and the handler has to carry on from
// there. The player's own data is not changed here in either case.
int cLuckyItemUtil::UnEquipLuckyItem(int64_t ownedUID, const CCZqUILayer::CommandCallback& handler) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    if (!player || !inv || ownedUID <= 0) return -1;
    if (cLuckyItemManager::sharedClass()->getIsPrivateLuckItem(player->GetUserInfo(), ownedUID)) {
        std::string body = uitext::text("v62_1264");
        int skillId = 0;
        // Finds the skill id whose name goes into the question. The loop runs through all slots,
        // so the last one holding the item decides; the id stays 0 if none does.
        for (int i = 0; i < kSlots; ++i)
            if (cUtil::IsEquipSkillItem(player, ownedUID, i)) skillId = cUtil::getEquipSkillItemUID(player, i);
        STRINGUTIL::replace(body, "##LinkItem##", luckyitemtext::Name(skillId).c_str());
        cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(kYesNoBox, ZqString(body.c_str()), ZqString(""), handler);
        if (!box) return -1;
        box->SetBtnText("s5571", "s5572");
        // The uid is stored as the pointer value itself. Nothing is allocated or owned, and the
        // handler gets the number back by casting, never by dereferencing.
        if (engine::Node* yes = box->getControl("<btn>yesBtn")) yes->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(ownedUID)));
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kUnEquipConfirmTag, true);
        return -1;
    }
    // Only the first slot holding the item is cleared, with -1 sent in place of an item.
    for (int i = 0; i < kSlots; ++i)
        if (cUtil::IsEquipSkillItem(player, ownedUID, i)) {
            cNet::sharedClass()->SendCS_EQUIP_SKILL_SLOT(i, -1);
            return i;
        }
    return -1;
}

void cLuckyItemUtil::getPrivateGroupSkill(int64_t ownedUID, int& cardKind, int& grade, bool& privateCard, int& slotCount,
                                          int& exchangedSkill, bool wantExchange) {
    // The outputs are reset before any early return, so a caller without an equipped card reads -1
    // and false rather than old values.
    cardKind = grade = slotCount = exchangedSkill = -1;
    privateCard = false;
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    // A non-null card also proves that inv is non-null, which the later use of inv relies on.
    cRondelItem* card = player && inv ? inv->GetItem(cUtil::getEquipCardOwnedItemUID(player)) : nullptr;
    if (!card) return;
    cardKind = card->GetHaveItem()->ItemInfoUID;
    grade = card->GetHaveItem()->gradeType;
    cSkillItem* item = ownedUID > 0 ? inv->GetSkillItem(ownedUID) : nullptr;
    int exchanged = -1;
    // The exchange result goes into a local first, so the caller sees it only when the card is
    // private, the exchange was asked for and the item exists. An unknown item is passed as skill
    // 0 and still yields the facts about the card.
    getPrivateGroupSkillOther(item ? item->GetSkillItem()->SkillUID : 0, cardKind, grade, privateCard, slotCount, exchanged);
    if (privateCard && wantExchange && item) exchangedSkill = exchanged;
}

// The slot count is filled for any card with a row, but the exchanged skill only for a private
// one. Without a card row the outputs stay at false, -1 and -1.
void cLuckyItemUtil::getPrivateGroupSkillOther(int skillId, int cardKind, int grade, bool& privateCard, int& slotCount,
                                               int& exchangedSkill) {
    privateCard = false;
    slotCount = exchangedSkill = -1;
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    const _ITEM_INFO* cardRow = items ? items->GetItemInfo(cardKind) : nullptr;
    if (!cardRow) return;
    cLuckyItemManager* manager = cLuckyItemManager::sharedClass();
    privateCard = manager->isPrivateGroupCharacter(cardRow->characterType, grade);
    slotCount = manager->getMaxPrivateLuckyItemCount(cardKind, grade);
    if (privateCard) exchangedSkill = manager->getActiveExchangedPrivateSetSkillUID(cardKind, grade, rowOf(skillId));
}

// The level is compared for equality with the row's maximum: with a maximum of 10, level 9 passes
// and 10 does not. A uid of -1 asks about skill and level alone. Any other uid must belong to an
// item in the inventory that has not expired and whose period type allows enchanting; 0 finds no
// item and gives false.
bool cLuckyItemUtil::getIsPossibleEnchant(int skillId, int enchantNum, int64_t ownedUID) {
    const _SKILL_UID_INFO* row = rowOf(skillId);
    if (!row || enchantNum == row->MaxEnchantNum) return false;
    if (ownedUID == -1) return true;
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cSkillItem* item = inv && ownedUID > 0 ? inv->GetSkillItem(ownedUID) : nullptr;
    return item && !cUtil::checkExpiredLuckyItem(ownedUID, false) && cUtil::isPeriodItemEnchant(item) == 1;
}

engine::Node* cLuckyItemUtil::anchorOf(cLuckyItemInfoScene* face) {
    CCZqUILayerEx* slot = face ? face->getSlot() : nullptr;
    if (!slot) return nullptr;
    if (CCZqMenuItemSprite* button = slot->getControlAsCCZqMenuItemSprite("<btn>slot"))
        if (engine::Node* picture = button->getNormalImage()) return picture;
    return slot->getControl("<scene>slot");
}

void cLuckyItemUtil::SetPosX(cLuckyItemInfoPopupBase* popup, cLuckyItemInfoScene* face) {
    engine::Node* anchor = anchorOf(face);
    if (!popup || !anchor) return;
    const engine::Vec2 at = worldPosition(anchor);
    // The anchor's size is unscaled, so half its width is multiplied by the scale of the face.
    const float c = anchor->getContentSize().width / 2.0f * face->getScale();
    const float w = popup->getContentSize().width / 2.0f;
    const bool right = at.x < engine::Director::getInstance()->getWinSize().width / 2.0f;
    // Arrows 1 and 2 serve a popup to the right of the face, 3 and 4 one to the left. SetPosY
    // later chooses between the two that remain.
    for (int n = 1; n <= 4; ++n)
        if (engine::Node* a = arrow(popup, n)) a->setVisible(right ? n <= 2 : n >= 3);
    float x;
    if (right) {
        // The arrow's width is taken off so that the arrow reaches over the face. With the face at
        // 200, half widths of 150 for the popup and 40 for the anchor, and an arrow 20 wide, x is
        // 200 + 150 + 40 - 20 = 370.
        x = at.x + w + c - widthOf(arrow(popup, 1));
    } else {
        x = at.x - w - c + widthOf(arrow(popup, 3));
    }
    popup->setPosition(x, at.y);
    popup->setAnchorNode(anchor);
}

void cLuckyItemUtil::SetPosY(cLuckyItemInfoPopupBase* popup, engine::Node* anchor, int mode) {
    if (!popup || !anchor) return;
    const engine::Vec2 at = worldPosition(anchor);
    const float height = popup->getContentSize().height;
    const float anchorHeight = anchor->getContentSize().height;
    // With the anchor at 500 and 80 high and a popup 300 high, mode 1 gives 500 + 150 - 40 = 610
    // and mode 2 gives 500 - 150 + 80 = 430. Any other mode keeps the current height.
    if (mode == 0) popup->setPositionY(engine::Director::getInstance()->getWinSize().height / 2.0f);
    else if (mode == 2) popup->setPositionY(at.y - height / 2.0f + anchorHeight);
    else if (mode == 1) popup->setPositionY(at.y + height / 2.0f - anchorHeight / 2.0f);
    // Converting into the popup's space depends on where the popup is, so this must follow the
    // placement above. The arrows then point at the anchor's height.
    const float inside = popup->convertToNodeSpace(at).y;
    const bool above = at.y >= popup->getPositionY();
    for (int n = 1; n <= 4; ++n) {
        engine::Node* a = arrow(popup, n);
        if (!a) continue;
        // An arrow that is already hidden stays hidden, which preserves the side chosen by
        // SetPosX. To place a popup again, call SetPosX first, or an arrow hidden by the last call
        // will not return.
        const bool shown = a->isVisible();
        a->setPositionY(inside);
        const bool upper = n == 1 || n == 3;
        a->setVisible(shown && (upper ? above : !above));
    }
}

void cLuckyItemUtil::setDescript(CCZqUILayer* popup, const Description& item, int mode, bool showMax) {
    if (!popup) return;
    // The button of the mode on show is disabled, so only the other one can be pressed.
    if (auto* basic = popup->getControlAsCCZqMenuItemSprite("<btn>basicInfo")) basic->setEnabled(mode != 0);
    if (auto* sub = popup->getControlAsCCZqMenuItemSprite("<btn>subInfo")) sub->setEnabled(mode == 0);
    if (auto* max = popup->getControlAsCCZqMenuItemSprite("<btn>max"))
        max->setMultiSceneOfFile("spr/lobby_Luckyitem_UI.zqspr", showMax ? "btn_back" : "btn_max", nullptr, nullptr);
    CCZqFont* text = popup->getControlAsCCZqFont("<_text>iteminfo");
    if (!text) return;
    const int level = showMax ? item.maxLevel : item.level;
    const int id = item.equipped ? item.equippedSkillId : item.skillId;
    const int detail = mode ? 8 : 0;
    // A deck item is described through its deck type and number. Otherwise sockets are passed only
    // for an equipped item, even if the caller filled them in for another.
    const std::string shown = item.deckType >= 0 ? cUtil::getSkillMainDescriptionByUIDDeck(id, level, detail, item.deckType, item.deckNum)
                                                 : cUtil::getSkillMainDescriptionByUID(id, level, detail, item.equipped,
                                                                                       item.equipped ? item.sockets : nullptr);
    text->setText(shown.c_str());
    // The colour marks a text that comes from an active private set, which applies to equipped
    // items only.
    if (item.equipped && item.exchangedSkillId > 0) cLuckyItemManager::changePrivateSetLuckyItemFontColor(text, 1);
}

bool cLuckyItemUtil::descriptCommand(const char* name, int& mode, bool& showMax) {
    if (!name) return false;
    if (std::strcmp(name, "<btn>basicInfo") == 0 || std::strcmp(name, "<btn>subInfo") == 0) {
        // Index 5 is the first letter after "<btn>", 'b' for basicInfo and 's' for subInfo; the
        // comparison above guarantees that it exists. Choosing either mode also leaves the
        // maximum-level view.
        mode = name[5] == 'b' ? 0 : 1;
        showMax = false;
        return true;
    }
    if (std::strcmp(name, "<btn>max") != 0) return false;
    // Toggles the view and leaves the mode alone, so the maximum level is shown in the basic or
    // detailed form already chosen.
    showMax = !showMax;
    return true;
}
