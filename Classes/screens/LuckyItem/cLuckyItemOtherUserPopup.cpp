/*
 * Builds the popup from two kinds of owner, a player object or a friend's detail record. Each init
 * overload checks its input, copies item, enchant level, card and sockets into members, then hands
 * over to the shared build, which reads only those members. build works out which skill the
 * description follows, fills the labels and lays out the buttons. Later taps come back through
 * OnCommand, which redraws the description through setDescript when its mode or level view
 * changes.
 */
#include "cLuckyItemOtherUserPopup.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cLuckyItemUtil.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kGradeSPlus = 5;
constexpr int kNoJewelLink = 2;
constexpr int kSlots = 4;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

using uilayout::setLabel;

// The row again from the skill table: a caller's pointer is not trusted to be one of its rows.
const _SKILL_UID_INFO* tableRow(const _SKILL_UID_INFO* row) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    // Only skillUID is read from the caller's row, so that pointer has to be valid just for this
    // call; what the popup keeps is the table's record, or null if the table has none.
    return row && skills ? skills->GetSkillUIDInfo(row->skillUID) : nullptr;
}

}  // namespace

cLuckyItemOtherUserPopup* cLuckyItemOtherUserPopup::node() {
    auto* popup = new cLuckyItemOtherUserPopup();
    popup->autorelease();
    return popup;
}

bool cLuckyItemOtherUserPopup::initLuckyItemOtherUserPopup(int slot, const _SKILL_UID_INFO* row, OWNED_SKILL_INFO item, cPlayer* owner,
                                                          const stSOCKET_INFO* sockets) {
    m_row = tableRow(row);
    // The row is looked up before this check, so an unknown skill fails here too. Slots run from 0
    // to 3. On false the caller has nothing to free, since node() already autoreleased the popup.
    if (!m_row || !owner || !cGlobal::sharedClass()->getInventory() || slot < 0 || slot >= kSlots) return false;
    m_slot = slot;
    m_item = item;
    m_enchantNum = cUtil::getEquipSkillItemEnchantNum(owner, slot);
    m_cardKind = owner->getCardOwnedItemInfo()->itemInfoUID;
    m_cardGrade = owner->getCardGradeType();
    if (sockets) {
        // Copies the full three entries of m_sockets, so a non-null pointer must lead to an array
        // of at least three. With null, m_hasSockets stays false and the texts are built without
        // sockets.
        std::memcpy(m_sockets, sockets, sizeof m_sockets);
        m_hasSockets = true;
    }
    return build();
}

bool cLuckyItemOtherUserPopup::initLuckyItemOtherUserPopup(int slot, const _SKILL_UID_INFO* row, _FRIEND_DETAIL_INFO* owner,
                                                          const stSOCKET_INFO* sockets) {
    m_row = tableRow(row);
    if (!m_row || !owner || !cGlobal::sharedClass()->getInventory() || slot < 0 || slot >= kSlots) return false;
    const OWNED_SKILL_INFO* equipped = cUtil::getEquipSkillItemInfo(owner, slot);
    const stCHARINFO* card = cUtil::getEquipCardInfo(owner);
    // Unlike the other overload, the item itself comes from the owner's record, so an empty slot
    // or a missing card ends the init here.
    if (!equipped || !card) return false;
    m_slot = slot;
    m_item = *equipped;
    m_enchantNum = cUtil::getEquipSkillItemEnchantNum(owner, slot);
    m_cardKind = card->itemInfoUID;
    m_cardGrade = cUtil::getEquipCardItemGradeType(owner);
    if (sockets) {
        std::memcpy(m_sockets, sockets, sizeof m_sockets);
        m_hasSockets = true;
    }
    return build();
}

// Needs m_row, m_item, m_enchantNum, the card fields and the sockets set beforehand, as both init
// overloads do.
bool cLuckyItemOtherUserPopup::build() {
    if (!initWithMultiSceneOfFile(cLuckyItemInvenScene::kUiFile, "infoPop_2", false, kPopupOpenActionType_Default)) return false;
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(false, true);
    setCommandTarget(this, &cLuckyItemOtherUserPopup::OnCommand);
    int slotCount = 0;
    cLuckyItemUtil::getPrivateGroupSkillOther(m_row->skillUID, m_cardKind, m_cardGrade, m_privateCard, slotCount, m_exchangedSkillUID);
    // The exchanged skill counts only when the owner's card matches the private item and a real
    // UID came back. With m_exchangedSkillUID still at -1, the description stays on the item's own
    // skillUID.
    m_descSkillUID = m_privateCard && m_exchangedSkillUID > 0 ? m_exchangedSkillUID : m_row->skillUID;
    m_privateItem = m_row->privateGroupID > 0;
    const stSOCKET_INFO* sockets = m_hasSockets ? m_sockets : nullptr;
    if (engine::Node* layer = getControl("<layer>Luckitem"))
        if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
            face->InitLuckyItemInfo(m_row->skillUID, CCZqUILayer::CommandCallback(), -1);
            face->SetEnhanceMode(true, m_enchantNum);
            face->UpdateSize(layer->getContentSize(), false);
            layer->addChild(face, 0, 1);
        }
    setLabel(this, "<_text>itemname", luckyitemtext::Name(m_row->skillUID));
    // Has to follow the choice of m_descSkillUID above, because setDescript reads it.
    setDescript(0, false);
    setLabel(this, "<_text>iteminfo2",
            m_row->itemGrade == kGradeSPlus ? cUtil::getSkillSubDescription(m_item, sockets) : uitext::text("v70_0334"));
    // The socket button needs a link type other than 2 and a jewel that fits either the described
    // skill or the item's subType, so an exchanged skill can change the answer.
    const bool jewel = m_row->SkillLink_Type != kNoJewelLink &&
                       (cUtil::haveJewelWithSkillUID(m_descSkillUID, sockets) || cUtil::haveJewelWithSkillType(m_item.subType, sockets));
    if (engine::Node* socket = getControl("<btn>socket")) socket->setVisible(jewel);
    // At the top enchant level there is no higher level to preview, so the button goes.
    if (engine::Node* max = getControl("<btn>max")) max->setVisible(m_enchantNum != m_row->MaxEnchantNum);
    const bool inMatch = cSceneManager::sharedClass()->getCurSceneID() == static_cast<SCENE>(kMatchScene);
    const bool family = cFamilyManager::sharedClass()->isFamilyMember();
    if (engine::Node* holder = getControl("<layer>buttonLayer")) {
        holder->removeAllChildrenWithCleanup(true);
        // x advances only past buttons that were really added, so skipped ones leave no gap. For a
        // family member outside a match with a non-private item, link is skipped, rank sits at 0
        // and, if rank is 80 wide, share sits at 80.
        float x = 0.0f;
        for (const char* name : {"link_btn", "rank_btn", "share_btn"}) {
            if (is(name, "link_btn") && (!m_privateItem || inMatch)) continue;
            if (is(name, "rank_btn") && inMatch) continue;
            if (is(name, "share_btn") && !family) continue;
            CCZqUILayer* layer = CCZqUILayer::simpleUI(cLuckyItemInvenScene::kUiFile, name);
            if (!layer) continue;
            // Each button is a layout of its own, so it needs its own command target; the one set
            // on the popup is for the popup's layout.
            layer->setCommandTarget(this, &cLuckyItemOtherUserPopup::OnCommand);
            layer->setPositionX(x);
            if (is(name, "share_btn"))
                if (auto* share = layer->getControlAsCCZqMenuItemSprite("<btn>btn_share1"))
                    share->setEnabled(!(g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()));
            holder->addChild(layer);
            x += layer->getContentSize().width;
        }
    }
    return true;
}

// Remembers the mode and level view even without a row, then redraws from the members. skillId
// stays the item's own skill, while equippedSkillId carries the one chosen in build.
void cLuckyItemOtherUserPopup::setDescript(int mode, bool showMax) {
    m_descMode = mode;
    m_maxShown = showMax;
    if (!m_row) return;
    cLuckyItemUtil::Description d;
    d.skillId = m_row->skillUID;
    d.equippedSkillId = m_descSkillUID;
    d.level = m_enchantNum;
    d.maxLevel = m_row->MaxEnchantNum;
    d.equipped = true;
    d.exchangedSkillId = m_exchangedSkillUID;
    d.sockets = m_hasSockets ? m_sockets : nullptr;
    cLuckyItemUtil::setDescript(this, d, mode, showMax);
}

void cLuckyItemOtherUserPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || !cGlobal::sharedClass()->getInventory()) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(name, "<btn>close")) {
        // This may free the popup, so no member is touched after it.
        removeFromParentAndCleanup(true);
    } else if (is(name, "<btn>btn_chat_link") || is(name, "<btn>btn_share1")) {
        if (!m_row) return;
        cChatUiPopup::show(stChatLinkLuckyItem{m_row->skillUID, m_item.subType, m_item.subValue, 0});
    } else {
        // The command works on copies, so m_descMode and m_maxShown change only in setDescript,
        // and a name that is no description command leaves the text alone.
        int mode = m_descMode;
        bool showMax = m_maxShown;
        if (cLuckyItemUtil::descriptCommand(name, mode, showMax)) setDescript(mode, showMax);
    }
}
