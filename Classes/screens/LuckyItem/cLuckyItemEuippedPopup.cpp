/*
 * Shows one owned lucky item, taken either from the player's own four slots or from a deck, and
 * carries out the jump to enchanting and the unequipping. Both init methods first take a snapshot
 * of the equipped owned UIDs and then share build(), which resolves the item, chooses the skill id
 * to describe and fills the layout. The later methods look the item and its table row up again by
 * id and stop when either is gone. Presses on the popup's buttons, on the small button layers and
 * from the unequip callback all arrive in OnCommand, told apart by control name.
 */
#include "cLuckyItemEuippedPopup.h"

#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Deck/cDeckInfoLayer.h"
#include "screens/Family/cFamilyManager.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cLuckyItemUtil.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kSlots = 4;
constexpr int kGradeSPlus = 5;
// An item whose row has this link type gets no jewel display, even while it is equipped.
constexpr int kNoJewelLink = 2;
constexpr int kGotoEnchant = 1;
constexpr const char* kFile = cLuckyItemInvenScene::kUiFile;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cPlayer* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

using uilayout::setLabel;

// The user-data pointer carries an integer id and is not an address to follow. A null node gives
// 0, which the yes branch of OnCommand treats as no item.
int64_t userValue(engine::Node* node) {
    return node ? static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

}  // namespace

cLuckyItemEuippedPopup* cLuckyItemEuippedPopup::node() {
    auto* popup = new cLuckyItemEuippedPopup();
    popup->autorelease();
    return popup;
}

// Null before build() has set m_ownedUID, since an id of 0 is not looked up. Callers test the
// result on each use because the popup holds only the id and not the item.
cSkillItem* cLuckyItemEuippedPopup::item() const {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv && m_ownedUID > 0 ? inv->GetSkillItem(m_ownedUID) : nullptr;
}

// Depends on m_skillUID, so build() has to set that field before its first call here.
const _SKILL_UID_INFO* cLuckyItemEuippedPopup::row() const {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    return skills ? skills->GetSkillUIDInfo(m_skillUID) : nullptr;
}

// The slots must be read before build(), which compares them with ownedUID to decide m_equipped.
// Pass a viewKind other than kDeckView (3): isDeck() tests that value alone, and m_deckType and
// m_deckNum stay -1 on this path.
bool cLuckyItemEuippedPopup::initLuckyItemEquipped(int64_t ownedUID, int viewKind) {
    cPlayer* player = me();
    if (!player) return false;
    m_viewKind = viewKind;
    for (int i = 0; i < kSlots; ++i) m_equippedUIDs[i] = cUtil::getEquipSkillItemOwnedItemUID(player, i);
    return build(ownedUID, "infoPop_1");
}

// The deck counterpart, for viewKind kDeckView. A missing deck stops it before any field is
// changed.
bool cLuckyItemEuippedPopup::initLuckyITemEquippedDeck(int64_t ownedUID, int viewKind, int deckType, int deckNum,
                                                       const std::string& scene) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cDeckInfo* deck = inv ? inv->getDeckInfo(deckType, deckNum) : nullptr;
    if (!deck) return false;
    m_viewKind = viewKind;
    m_deckType = deckType;
    m_deckNum = deckNum;
    for (int i = 0; i < kSlots; ++i) m_equippedUIDs[i] = deck->GetDeckInfo()->OwnedSkillUID[i];
    // A deck whose card is not found still opens the popup; m_cardKind and m_cardGrade then go
    // into build() as -1.
    if (cRondelItem* card = inv->GetItem(deck->GetDeckInfo()->OwnedCardUID)) {
        m_cardKind = card->GetHaveItem()->ItemInfoUID;
        m_cardGrade = card->GetHaveItem()->gradeType;
    }
    return build(ownedUID, scene.c_str());
}

// Item and row are checked before the layout is loaded, so a false result for either comes before
// any control exists. The flags computed here feed SetInfo() and setUtilButton(), which therefore
// run last.
bool cLuckyItemEuippedPopup::build(int64_t ownedUID, const char* scene) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cSkillItem* owned = inv && ownedUID > 0 ? inv->GetSkillItem(ownedUID) : nullptr;
    if (!owned) return false;
    m_ownedUID = ownedUID;
    m_skillUID = owned->GetSkillItem()->SkillUID;
    const _SKILL_UID_INFO* info = row();
    if (!info || !initWithMultiSceneOfFile(kFile, scene, false, kPopupOpenActionType_Default)) return false;
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(false, true);
    setCommandTarget(this, &cLuckyItemEuippedPopup::OnCommand);
    // Equipped means that this owned UID sits in one of the four snapshot slots. A second copy of
    // the same skill has another owned UID and does not count.
    for (int64_t uid : m_equippedUIDs)
        if (uid == ownedUID) m_equipped = true;
    int slotCount = 0;
    // The deck lookup works from the skill id and the kind and grade of the deck's card, the
    // player lookup from the owned UID. Both report through the reference arguments, and slotCount
    // is not used afterwards.
    if (isDeck()) {
        cLuckyItemUtil::getPrivateGroupSkillOther(m_skillUID, m_cardKind, m_cardGrade, m_privateCard, slotCount, m_exchangedSkillUID);
    } else {
        cLuckyItemUtil::getPrivateGroupSkill(ownedUID, m_cardKind, m_cardGrade, m_privateCard, slotCount, m_exchangedSkillUID, true);
    }
    // The exchanged skill is described only while the item is equipped and the private-card flag
    // is set. With m_skillUID 100 and an exchanged id of 205, an equipped item then describes 205
    // and an unequipped one 100. The name label keeps using m_skillUID.
    m_descSkillUID = m_privateCard && m_equipped && m_exchangedSkillUID > 0 ? m_exchangedSkillUID : m_skillUID;
    m_privateItem = info->privateGroupID > 0;
    if (m_privateItem) m_privateGroupID = info->privateGroupID;
    m_share = cFamilyManager::sharedClass()->isFamilyMember();
    if (engine::Node* layer = getControl("<layer>Luckitem"))
        if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
            // The empty callback makes the face a plain picture instead of a button. UpdateSize()
            // has to come after it, because it measures the slot that this call builds.
            face->InitLuckyItemInfo(owned, CCZqUILayer::CommandCallback(), -1);
            face->SetEnhanceMode(true, owned->GetSkillItem()->enchantNum);
            face->UpdateSize(layer->getContentSize(), false);
            layer->addChild(face, 0, 1);
        }
    SetInfo();
    setUtilButton();
    return true;
}

void cLuckyItemEuippedPopup::SetInfo() {
    cSkillItem* owned = item();
    const _SKILL_UID_INFO* info = row();
    if (!owned || !info) return;
    const OWNED_SKILL_INFO record = *owned->GetSkillItem();
    setLabel(this, "<_text>itemname", luckyitemtext::Name(m_skillUID));
    // Also resets the stored mode and max flag to 0 and false.
    setDescript(0, false);
    // Null for a deck, whose jewels are looked up by deck type and number below.
    const stSOCKET_INFO* sockets = !isDeck() && me() ? me()->GetCardSocketInfo()->Socket : nullptr;
    setLabel(this, "<_text>iteminfo2",
            info->itemGrade == kGradeSPlus ? cUtil::getSkillSubDescription(record, sockets) : uitext::text("v70_0334"));
    const JEWEL_INFO* jewel = nullptr;
    // The jewel is searched first by the described skill id, so an exchanged skill finds its own
    // jewel, and then by the item's subType. If neither matches, the socket button is hidden.
    if (m_equipped && info->SkillLink_Type != kNoJewelLink) {
        if (isDeck()) {
            jewel = cUtil::getJewelInfoWithSkillUIDDeck(m_descSkillUID, m_deckType, m_deckNum);
            if (!jewel) jewel = cUtil::getJewelInfoWithSkillTypeDeck(record.subType, m_deckType, m_deckNum);
        } else {
            jewel = cUtil::getJewelInfoWithSkillUID(m_descSkillUID, sockets);
            if (!jewel) jewel = cUtil::getJewelInfoWithSkillType(record.subType, sockets);
        }
    }
    if (engine::Node* socket = getControl("<btn>socket")) socket->setVisible(jewel != nullptr);
    if (jewel) {
        if (engine::Node* layer = getControl("<_layer>socket")) cJewelManager::AddJewelIcon(layer, jewel, 255);
        setLabel(this, "<text>iteminfo_jewel", cJewelManager::sharedClass()->GetJewelAbilityInfoByText(jewel->JewelID));
    }
    // Hidden at the top level: with a MaxEnchantNum of 10, an item at 10 has no max button and one
    // at 9 has it.
    if (engine::Node* max = getControl("<btn>max")) max->setVisible(record.enchantNum != info->MaxEnchantNum);
}

void cLuckyItemEuippedPopup::setUtilButton() {
    engine::Node* holder = getControl("<layer>buttonLayer");
    if (!holder) return;
    // Emptying the holder first keeps a repeated call from stacking a second row of buttons.
    holder->removeAllChildrenWithCleanup(true);
    float x = 0.0f;
    for (const char* name : {"link_btn", "rank_btn", "share_btn"}) {
        // The rank button has no condition; link needs a private item and share needs family
        // membership. A skipped button does not advance x, so the row has no gap.
        if ((is(name, "link_btn") && !m_privateItem) || (is(name, "share_btn") && !m_share)) continue;
        CCZqUILayer* layer = CCZqUILayer::simpleUI(kFile, name);
        if (!layer) continue;
        layer->setCommandTarget(this, &cLuckyItemEuippedPopup::OnCommand);
        layer->setPositionX(x);
        holder->addChild(layer);
        x += layer->getContentSize().width;
    }
}

// Mode and flag are stored before the item is looked up, so OnCommand can start from them on the
// next press. The deck fields of the description are filled for a deck view only and otherwise
// keep their defaults.
void cLuckyItemEuippedPopup::setDescript(int mode, bool showMax) {
    m_descMode = mode;
    m_maxShown = showMax;
    cSkillItem* owned = item();
    const _SKILL_UID_INFO* info = row();
    if (!owned || !info) return;
    cLuckyItemUtil::Description d;
    d.skillId = m_skillUID;
    d.equippedSkillId = m_descSkillUID;
    d.level = owned->GetSkillItem()->enchantNum;
    d.maxLevel = info->MaxEnchantNum;
    d.equipped = m_equipped;
    d.exchangedSkillId = m_exchangedSkillUID;
    d.sockets = me() ? me()->GetCardSocketInfo()->Socket : nullptr;
    if (isDeck()) {
        d.deckType = m_deckType;
        d.deckNum = m_deckNum;
    }
    cLuckyItemUtil::setDescript(this, d, mode, showMax);
}

// Removing the popup from its parent can destroy it, so each branch that does so makes it the last
// step; members must not be read after it.
void cLuckyItemEuippedPopup::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(name, "<btn>close")) {
        removeFromParentAndCleanup(true);
    } else if (is(name, "<btn>enchant2")) {
        cSkillItem* owned = item();
        const _SKILL_UID_INFO* info = row();
        if (!owned || !info) return;
        // At the top level only a notice appears and no scene changes. The popup closes in both
        // cases.
        if (owned->GetSkillItem()->enchantNum >= info->MaxEnchantNum) {
            cUtil::ShowGuideNotice(uitext::text("s3233").c_str(), true, true);
        } else {
            // The goto state is set before the scene changes. If the lucky-item scene is already
            // current, switching its tab is enough; otherwise the scene is opened, and the present
            // one is remembered as previous unless this is a deck view.
            cGlobal::sharedClass()->setGotoState(kGotoEnchant);
            cSceneManager* scenes = cSceneManager::sharedClass();
            if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) {
                scene->SelectTab(LUCKYITEM_TAB_ENCHANT);
            } else {
                if (!isDeck()) cGlobal::sharedClass()->AddPrevScene(scenes->getCurSceneID(), 0);
                scenes->ChangeScene(SCENE_LUCKYITEM);
            }
        }
        removeFromParentAndCleanup(true);
    } else if (is(name, "<btn>cancel3")) {
        if (isDeck()) {
            // Deck slots 0 to 3 are sent as 3 to 6. For an item that is private in this deck
            // nothing is sent here; the notice opens with the same deck and slot instead. This
            // popup closes either way.
            for (int slot = 0; slot < kSlots; ++slot) {
                if (m_equippedUIDs[slot] != m_ownedUID) continue;
                if (cLuckyItemManager::sharedClass()->getIsPrivateLuckItem(m_deckType, m_deckNum, slot)) {
                    cDeckSkillItemPrivateUnEquipNoticePopup* notice = cDeckSkillItemPrivateUnEquipNoticePopup::node();
                    if (notice && notice->InitPopup(m_deckType, m_deckNum, slot))
                        popups()->instantPopupCurSceneAddChild(notice, kPrivateNoticeTag, true);
                } else {
                    cNet::sharedClass()->SendCS_DECK_EQUIP(m_deckType, m_deckNum, slot + 3, 0);
                }
            }
            removeFromParentAndCleanup(true);
            return;
        }
        // A negative result leaves the popup open, since the callback handed over is bound to it
        // and its presses return to this method.
        if (cLuckyItemUtil::UnEquipLuckyItem(m_ownedUID, CommandCallback(this, &cLuckyItemEuippedPopup::OnCommand)) >= 0)
            removeFromParentAndCleanup(true);
    } else if (is(name, "<btn>yesBtn")) {
        const int64_t uid = userValue(node);
        // The slot is found in the snapshot taken when the popup opened: a UID held in slot 2
        // sends (2, -1), and the first match ends the search. The test for uid > 0 keeps missing
        // user data, which reads as 0, from matching a slot that holds 0.
        for (int slot = 0; slot < kSlots; ++slot)
            if (uid > 0 && m_equippedUIDs[slot] == uid) {
                cNet::sharedClass()->SendCS_EQUIP_SKILL_SLOT(slot, -1);
                break;
            }
        popups()->removeInstantPopupByTag(kPrivateNoticeTag);
        removeFromParentAndCleanup(true);
    } else if (is(name, "<btn>noBtn")) {
        popups()->removeInstantPopupByTag(kPrivateNoticeTag);
    } else if (is(name, "<btn>btn_chat_link") || is(name, "<btn>btn_share1")) {
        cSkillItem* owned = item();
        if (!owned) return;
        stChatLinkLuckyItem link{m_skillUID, owned->GetSkillItem()->subType, owned->GetSkillItem()->subValue, 1};
        cChatUiPopup::show(link);
    } else {
        // Names not handled above go to the description helper, which changes these copies. The
        // text is redrawn only if it accepts the name.
        int mode = m_descMode;
        bool showMax = m_maxShown;
        if (cLuckyItemUtil::descriptCommand(name, mode, showMax)) setDescript(mode, showMax);
    }
}
