/*
 * Puts two cards side by side and sends the player's choice between them to the server. The
 * popup's create() finds the base card in the inventory and the new one in the item table, builds
 * a cSafeComposeResult for each and scales it to its slot. The buttons reach sendChoice() through
 * onCommand(), which uses the ids stored by create(), so create() must run before a choice is
 * made.
 */
#include "cSafeComposeResultPopup.h"

#include <cstring>

#include "client/cNet.h"
#include "cCardInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kSpecialProperty = 1;

// Null when there is no inventory; drawInfo() then leaves out what needs the tables.
RondelItemManager* tables() {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}

void fit(engine::Node* node, engine::Node* layer) {
    auto* side = dynamic_cast<cSafeComposeResult*>(node);
    if (side && layer) side->scaling(layer->getContentSize());
}

}  // namespace

// ---- one side ----

cSafeComposeResult* cSafeComposeResult::create(cRondelItem* card) {
    const _ITEM_INFO* info = card ? card->getItemInfo() : nullptr;
    if (!info) return nullptr;
    // Starts zeroed, so a card without a jewel binding passes three sockets with GroupID 0. Of a
    // bound card only the GroupID values are copied, and the other socket fields stay zero.
    stSOCKET_INFO sockets[3] = {};
    if (cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(card->GetHaveItem()->OwnedItemUID))
        for (int i = 0; i < 3; ++i) sockets[i].GroupID = bind->GetHaveItem()->Socket[i].GroupID;
    return create(info, card->GetHaveItem()->gradeType, sockets);
}

cSafeComposeResult* cSafeComposeResult::create(const _ITEM_INFO* info, int grade, const stSOCKET_INFO* sockets) {
    if (!info) return nullptr;
    auto* side = new cSafeComposeResult();
    if (!side->init()) {
        delete side;
        return nullptr;
    }
    side->autorelease();
    // Scaling works around the anchor point, so a corner anchor keeps the side's origin fixed when
    // scaling() stretches it over the slot.
    side->setAnchorPoint(engine::Vec2(0, 0));
    side->m_resultCard = info;
    side->m_gradeType = grade;
    // Copies all three entries, so a non-null pointer must lead to at least three sockets; null
    // leaves them zeroed.
    if (sockets) std::memcpy(side->m_sockets, sockets, sizeof side->m_sockets);
    // Comes last because drawInfo() reads the record, grade and sockets set above.
    side->drawInfo();
    return side;
}

void cSafeComposeResult::drawInfo() {
    CCZqUILayer* panel = CCZqUILayer::simpleUI(kFile, "safeComposeInfo_l");
    if (!panel) return;
    addChild(panel);
    // Stays null if the panel does not load, in which case scaling() does nothing.
    m_ui = panel;
    if (engine::Node* slot = panel->getControl("<layer>card"))
        if (cCardInfoScene* face = cCardInfoScene::create())
            if (face->InitCardInfo_ItemInfo_HideLevel(m_resultCard, m_gradeType, m_sockets, false)) {
                face->UpdateSize(slot->getContentSize(), false);
                slot->addChild(face);
            }
    cUtil::UpdateAbilityGauge(panel, m_resultCard, m_gradeType, false);
    RondelItemManager* items = tables();
    // Without the tables the side keeps its face and gauge but gets no special mark and no skills.
    if (!items) return;
    const int type = m_resultCard->characterType;
    if (items->GetCharacterTypePropertyInfo(type, m_gradeType) == kSpecialProperty)
        if (engine::Node* slot = panel->getControl("<layer>SpecialCardinfo"))
            if (CCZqUILayer* mark = CCZqUILayer::simpleUI(kFile, "SpecialCardinfo")) slot->addChild(mark);
    // The argument order differs between these lookups: the property lookup above takes type
    // before grade, the two skill lookups take grade before type.
    cLuckyItemInfoScene::UpdateCharSkillInfoUI(panel, items->GetSPlusSkillUID(m_gradeType, type),
                                               items->GetSpecialSkillUID(m_gradeType, type), 1, false, nullptr, kFile,
                                               "popCardinfo_slot_none", "popCardinfo_bg_none");
}

void cSafeComposeResult::scaling(const engine::Size& size) {
    if (!m_ui) return;
    const engine::Size own = m_ui->getUIRect().size;
    // Guards the divisions below. A 200 x 300 panel in a 100 x 240 slot gets the scales 0.5 and
    // 0.8, so its proportions may change.
    if (own.width <= 0 || own.height <= 0) return;
    setScale(size.width / own.width, size.height / own.height);
}

// ---- the popup ----

cSafeComposeResultPopup* cSafeComposeResultPopup::node() {
    auto* popup = new cSafeComposeResultPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cSafeComposeResultPopup::create(int64_t leftUid, int64_t rightOwnUid, int32_t rightItemId, int32_t rightGrade,
                                     const stSOCKET_INFO* sockets) {
    // Stored before the lookups, so the ids are set even when the popup is not built. Nothing is
    // returned to tell the caller which happened.
    m_leftCardUID = leftUid;
    m_rightCardOwnUID = rightOwnUid;
    m_rightCardUID = rightItemId;
    m_rightCardGrade = rightGrade;
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inv = g->getInventory();
    // The left id names an owned card, the right one a row of the item table. The left side
    // therefore reads its sockets from the jewel binding, while the right side's are handed in.
    cRondelItem* base = inv ? inv->GetItem(leftUid) : nullptr;
    const _ITEM_INFO* rolled = g->getItemInfo(rightItemId);
    if (!base || !base->getItemInfo() || !rolled) return;
    if (!initWithMultiSceneOfFile(kFile, "safeComposeResult_l", true, kPopupOpenActionType_Default)) return;
    if (engine::Node* slot = getControl("<_layer>card1"))
        if (cSafeComposeResult* left = cSafeComposeResult::create(base)) {
            slot->addChild(left);
            fit(left, slot);
        }
    if (engine::Node* slot = getControl("<_layer>card2"))
        if (cSafeComposeResult* right = cSafeComposeResult::create(rolled, rightGrade, sockets)) {
            slot->addChild(right);
            fit(right, slot);
        }
}

// False picks the left card and true the right. Both ids go out either way, so the flag alone
// carries the choice; m_rightCardUID is the item id, and m_rightCardOwnUID is not sent. Without a
// player or user info nothing is sent.
void cSafeComposeResultPopup::sendChoice(bool right) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!player || !player->GetUserInfo()) return;
    // The new card's item id goes out in the 64-bit field, widened with its sign.
    cNet::sharedClass()->SendCS_SELECT_ITEM_MIX_SAFETY(right, player->GetUserInfo()->UNum, m_leftCardUID,
                                                       static_cast<long long>(m_rightCardUID));
}

void cSafeComposeResultPopup::onCommand(engine::Ref* sender, const char* name) {
    (void)sender;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (!name) return;
    if (std::strcmp(name, "<btn>close") == 0) closePopup(nullptr);
    else if (std::strcmp(name, "<btn>card1") == 0) sendChoice(false);
    else if (std::strcmp(name, "<btn>card2") == 0) sendChoice(true);
    // Outside the if chain, so it runs for every non-null command, including names that match no
    // button. The card buttons do not close the popup here.
    cPopUpManager::sharedClass()->removeByOrder(popup_order_remain_safety_compose);
}

// The empty override keeps the base class's key handling from running.
void cSafeComposeResultPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    (void)key;
    (void)event;
}
