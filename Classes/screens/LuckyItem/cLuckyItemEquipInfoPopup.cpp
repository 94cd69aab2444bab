// The lucky-item information popup: building it for an owned item or a chat link, its bottom
// and top buttons, descriptions, and commands (equip routing, jumps to the enchant and compose
// tabs, the sale path, the period reward, chat links), and equip mode.
#include "cLuckyItemEquipInfoPopup.h"

#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "CLuckyItemResellPopup.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemCompositeLayer.h"
#include "cLuckyItemEnchantLayer.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cLuckyItemUtil.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
// Number of equip slots scanned for the player and for a deck; a slot index equal to it (4) stands
// for no free slot in m_privateSlot.
constexpr int kSlots = 4;
constexpr int kGradeSPlus = 5;
constexpr int kNoJewelLink = 2;
constexpr int kLuckyItemScene = 15;
// The goto states are stored in cGlobal before the change to the lucky-item scene; the callbacks
// run afterwards act only if that scene then stands on the matching tab.
constexpr int kGotoEnchant = 1;
constexpr int kGotoCompose = 2;
// From this enchant level on an item is enchanted in the special mode.
constexpr int kSpecialEnchantLevel = 5;
constexpr int kFaceTag = 1;
constexpr const char* kFile = cLuckyItemInvenScene::kUiFile;

// Every control that unVisibleAllButton resets. A bottom button missing from this list would stay
// visible from the layout or from an earlier mode, because the setup code after the reset mostly
// just switches buttons on.
const char* const kAllButtons[] = {"<btn>ok",      "<btn>ok2",     "<btn>ok3",     "<btn>cancel",  "<btn>cancel2",
                                   "<btn>cancel3", "<btn>enchant", "<btn>enchant2", "<btn>enchant3", "<btn>mix2",
                                   "<btn>mix3",    "<btn>Retry",   "<btn>change",  "<btn>enditem", "<btn>socket",
                                   "<btn>btn_job", "<btn>close",   "<btn>basicInfo", "<btn>subInfo", "<btn>max"};

// A null name matches nothing, so lookups through is and isAny need no null check of their own.
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
bool isAny(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (is(name, n)) return true;
    return false;
}
bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
cPlayer* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }
// Null while there is no inventory; skillRow passes that on as a null row, so callers test the row
// alone.
SkillManager* skillTables() { return inventory() ? inventory()->getSkillManager() : nullptr; }

const _SKILL_UID_INFO* skillRow(int id) { return skillTables() ? skillTables()->GetSkillUIDInfo(id) : nullptr; }

using uilayout::setLabel;

// Ids of 0 or below are refused first, so a popup opened from a link, whose owned id is 0, can't
// match an empty slot.
bool inPlayerSlots(int64_t uid) {
    cPlayer* player = me();
    if (!player || uid <= 0) return false;
    for (int i = 0; i < kSlots; ++i)
        if (cUtil::IsEquipSkillItem(player, uid, i)) return true;
    return false;
}

// Works on the built scene, not necessarily the current one, and gives null when that scene hasn't
// been built; callers then skip the equip tab's part.
cLuckyItemEquipLayer* equipTab() {
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getBuilt();
    return scene ? scene->getLuckyItemEquipLayer() : nullptr;
}

}  // namespace

// The popup is autoreleased, so the caller has to add it to a parent or retain it before the pool
// drains.
cLuckyItemEquipInfoPopup* cLuckyItemEquipInfoPopup::node() {
    auto* popup = new cLuckyItemEquipInfoPopup();
    popup->autorelease();
    return popup;
}

// Looks the item up by id on every call and keeps no pointer, so an item that has left the
// inventory shows up as null. In link mode the id is 0 and the result is null too.
cSkillItem* cLuckyItemEquipInfoPopup::item() const {
    cInventory* inv = inventory();
    return inv && m_ownedUID > 0 ? inv->GetSkillItem(m_ownedUID) : nullptr;
}

// Prefers the id the owned item carries now. m_skillUID serves when there is no owned item, which
// is how a link popup still gets its row.
const _SKILL_UID_INFO* cLuckyItemEquipInfoPopup::row() const {
    cSkillItem* owned = item();
    return owned ? skillRow(owned->GetSkillItem()->SkillUID) : skillRow(m_skillUID);
}

// Both deck lists, 0 and 1, count. Composing and selling are held back while either of them holds
// the item.
bool cLuckyItemEquipInfoPopup::inAnyDeck() const {
    return cUtil::getEquipSkillItemInDeckList(0, m_ownedUID) || cUtil::getEquipSkillItemInDeckList(1, m_ownedUID);
}

// Builds the popup for an owned item. It returns false when the player, item, table row, deck,
// dictionary entry or layout is missing, and fields may already be set by then, so a popup that
// failed should be dropped and not shown. m_deckType and m_deckNum matter for Type_Deck, where
// they address the deck messages.
bool cLuckyItemEquipInfoPopup::InitLuckyItemPopup(int type, int64_t ownedUID, int deckType, int deckNum) {
    cInventory* inv = inventory();
    cPlayer* player = me();
    cSkillItem* owned = inv && ownedUID > 0 ? inv->GetSkillItem(ownedUID) : nullptr;
    const _SKILL_UID_INFO* info = owned ? skillRow(owned->GetSkillItem()->SkillUID) : nullptr;
    if (!player || !info) return false;
    // A non-null info implies a non-null owned item, so the record can be read here without
    // another test.
    const OWNED_SKILL_INFO record = *owned->GetSkillItem();
    m_type = type;
    m_ownedUID = ownedUID;
    m_skillUID = record.SkillUID;
    m_deckType = deckType;
    m_deckNum = deckNum;
    std::string scene = "new_luckyitem_pop";
    if (type == Type_Deck) {
        scene += "_deck";
        cDeckInfo* deck = inv->getDeckInfo(deckType, deckNum);
        if (!deck) return false;
        // Starts at 4, meaning no free slot, and the loop lowers it to the first empty one. With
        // slots holding 11, 0, 25, 0 it ends at 1, and opening item 25 also sets m_equipped. The
        // loop runs to the end because both answers are wanted.
        m_privateSlot = kSlots;
        for (int i = 0; i < kSlots; ++i) {
            const int64_t there = deck->GetDeckInfo()->OwnedSkillUID[i];
            if (there == ownedUID) m_equipped = true;
            if (there <= 0 && m_privateSlot == kSlots) m_privateSlot = i;
        }
    } else {
        // Outside a deck, equipped means worn in one of the player's own slots.
        m_equipped = inPlayerSlots(ownedUID);
    }
    // The description normally uses the item's own skill. It is swapped below when a private-group
    // card is in play, the item is equipped and an exchanged skill id exists.
    m_descSkillUID = m_skillUID;
    // m_equipped is an argument here, so it has to be settled by the slot checks above;
    // m_exchangedSkillUID is read only after this call.
    cLuckyItemUtil::getPrivateGroupSkill(ownedUID, m_cardKind, m_cardGrade, m_privateGroupCard, m_privateSlotCount,
                                         m_exchangedSkillUID, m_equipped);
    if (!luckyitemtext::HasDictionary(m_skillUID)) return false;
    if (m_privateGroupCard && m_equipped && m_exchangedSkillUID > 0) m_descSkillUID = m_exchangedSkillUID;
    // The layout must be loaded before any getControl call below can find a control.
    if (!initWithMultiSceneOfFile(kFile, scene.c_str(), true, kPopupOpenActionType_Default)) return false;
    // The order matters from here: hide everything, then show the buttons that apply. Resetting
    // later would hide what the steps below have chosen.
    unVisibleAllButton();
    setEquippedInfoBottomBtn();
    // Sets the private-item and share flags that setItemInfoTopBtn reads, so it has to run first.
    setInfoPopupUtilCheck();
    setItemInfoTopBtn();
    if (type == Type_Deck) {
        // In deck mode the back key must also tell the deck that the choice was cancelled; the
        // other types only clear the equip tab's selection.
        setCommandClickBackKey(this, &cLuckyItemEquipInfoPopup::clickBackKeyCallBack);
    } else {
        setCommandClickBackKey(this, &cLuckyItemEquipInfoPopup::CloseLuckyItemInfoPopup);
    }
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cLuckyItemEquipInfoPopup::OnCommand);
    setFace(owned, 0);
    setLabel(this, "<_text>itemname", luckyitemtext::Name(m_skillUID));
    setDescript(0, false);
    // The bottom row asks getIsPossibleMix(false), which refuses grade 5, so an S+ item gets its
    // way to the compose tab through the change button here.
    if (info->itemGrade == kGradeSPlus) {
        setLabel(this, "<_text>iteminfo2", cUtil::getSkillSubDescription(record, player->GetCardSocketInfo()->Socket));
        if (getIsPossibleMix(true) && !inAnyDeck()) showButton("<btn>change", true);
    } else {
        setLabel(this, "<_text>iteminfo2", uitext::text("v70_0334"));
    }
    setJewel(owned, info);
    // At the top level there is no higher level to preview, so the max button that the reset left
    // visible is hidden.
    if (record.enchantNum == info->MaxEnchantNum) showButton("<btn>max", false);
    setOwnUserName("");
    return true;
}

// Builds the popup for an item in a chat link, where there is no owned item. It leaves out
// setEquippedInfoBottomBtn, so the equip, cancel, enchant, compose and expired-item buttons stay
// hidden after the reset, and no jewel is drawn.
bool cLuckyItemEquipInfoPopup::InitLuckyItemPopup(const _SKILL_UID_INFO* linkRow, const stChatLinkLuckyItem& link) {
    // A link comes from another player: every id is looked up again here.
    const _SKILL_UID_INFO* info = linkRow ? skillRow(linkRow->skillUID) : nullptr;
    if (!info || !luckyitemtext::HasDictionary(info->skillUID)) return false;
    m_type = Type_Equip;
    // An owned id of 0 makes item() return null, so row() falls back to m_skillUID and setDescript
    // shows the maximum level.
    m_ownedUID = 0;
    m_skillUID = info->skillUID;
    m_descSkillUID = m_skillUID;
    // Must be set before setInfoPopupUtilCheck and setItemInfoTopBtn, which drop the share and
    // resell buttons in link mode.
    m_linkMode = true;
    // Kept so that openChatLink can pass the same sub-ability on, since no owned record is there
    // to read it from.
    m_linkSubType = link.subType;
    m_linkSubValue = link.subValue;
    cLuckyItemUtil::getPrivateGroupSkill(0, m_cardKind, m_cardGrade, m_privateGroupCard, m_privateSlotCount, m_exchangedSkillUID,
                                         false);
    if (!initWithMultiSceneOfFile(kFile, "new_luckyitem_pop", true, kPopupOpenActionType_Default)) return false;
    unVisibleAllButton();
    setInfoPopupUtilCheck();
    setItemInfoTopBtn();
    setCommandClickBackKey(this, &cLuckyItemEquipInfoPopup::CloseLuckyItemInfoPopup);
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cLuckyItemEquipInfoPopup::OnCommand);
    setFace(nullptr, m_skillUID);
    setLabel(this, "<_text>itemname", luckyitemtext::Name(m_skillUID));
    setDescript(0, false);
    std::string sub = uitext::text("v70_0334");
    // A sub type of 0, or one the tables don't know, leaves type null and the default text in
    // place.
    const _SKILL_TYPE_INFO* type = link.subType != 0 && skillTables() ? skillTables()->GetSkillTypeInfo(link.subType) : nullptr;
    if (type) {
        ZqString text(uitext::text(cUtil::skillTypeTextKey(type->skillType).c_str()).c_str());
        cUtil::setSkillValueString(text, link.subValue);
        sub = text.c_str();
    }
    setLabel(this, "<_text>iteminfo2", sub);
    // The user data carries the group id itself, packed into a pointer-sized value. It is not an
    // address and must not be dereferenced or freed.
    if (info->privateGroupID > 0)
        if (engine::Node* job = getControl("<btn>btn_job")) job->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(info->privateGroupID)));
    setOwnUserName("");
    return true;
}

// Shows or hides a control and, if it is a menu item, keeps its enabled state in step, so a hidden
// button can't be pressed. A name the layout lacks is ignored, so the same calls can serve several
// layouts. Passing shown as true with enabled as false gives a visible button that takes no press.
void cLuckyItemEquipInfoPopup::showButton(const char* name, bool shown, bool enabled) {
    engine::Node* control = getControl(name);
    if (!control) return;
    control->setVisible(shown);
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(control)) button->setEnabled(shown && enabled);
}

// Brings the controls back to a common start, with the four general ones visible, whatever was
// shown before. Both init paths and SetEquipMode rely on this before choosing buttons.
void cLuckyItemEquipInfoPopup::unVisibleAllButton() {
    for (const char* name : kAllButtons) showButton(name, false);
    if (engine::Node* hint = getControl("<scene>linkinfo")) hint->setVisible(false);
    for (const char* name : {"<btn>close", "<btn>basicInfo", "<btn>subInfo", "<btn>max"}) showButton(name, true);
}

// Draws the item's picture from the owned item if given, otherwise from skillId. Removing the
// child by tag first lets a repeated call replace the picture instead of stacking a second one.
void cLuckyItemEquipInfoPopup::setFace(cSkillItem* owned, int skillId) {
    engine::Node* layer = getControl("<layer>Luckitem");
    if (!layer) return;
    layer->removeChildByTag(kFaceTag);
    cLuckyItemInfoScene* face = cLuckyItemInfoScene::node();
    if (!face) return;
    if (owned) {
        face->InitLuckyItemInfo(owned, CCZqUILayer::CommandCallback(), -1);
        face->SetEnhanceMode(true, owned->GetSkillItem()->enchantNum);
        // Only an equipped item is drawn with the player's private set taken into account.
        if (m_equipped && me()) face->SetActivePrivateSetLuckyItem(me()->GetUserInfo());
    } else {
        face->InitLuckyItemInfo(skillId, CCZqUILayer::CommandCallback(), -1);
    }
    face->UpdateSize(layer->getContentSize(), false);
    layer->addChild(face, 0, kFaceTag);
}

// Shows the jewel that acts on an equipped item. Each early return leaves the socket button
// hidden, as the reset put it.
void cLuckyItemEquipInfoPopup::setJewel(cSkillItem* owned, const _SKILL_UID_INFO* info) {
    cPlayer* player = me();
    if (!owned || !player || !m_equipped || info->SkillLink_Type == kNoJewelLink) return;
    const stSOCKET_INFO* sockets = player->GetCardSocketInfo()->Socket;
    // A jewel for the skill being described, which may be the exchanged one, wins over a jewel
    // that merely matches the item's sub type.
    const JEWEL_INFO* jewel = cUtil::getJewelInfoWithSkillUID(m_descSkillUID, sockets);
    if (!jewel) jewel = cUtil::getJewelInfoWithSkillType(owned->GetSkillItem()->subType, sockets);
    if (!jewel) return;
    showButton("<btn>socket", true);
    // The jewel id is packed into the pointer value, as with the group id on the job button.
    if (engine::Node* socket = getControl("<btn>socket")) socket->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(jewel->JewelID)));
    if (engine::Node* layer = getControl("<_layer>socket")) cJewelManager::AddJewelIcon(layer, jewel, 255);
    setLabel(this, "<text>iteminfo_jewel", cJewelManager::sharedClass()->GetJewelAbilityInfoByText(jewel->JewelID));
}

// True for an owned item that isn't at its maximum level, hasn't expired and gets 1 from
// isPeriodItemEnchant. A link popup has no owned item and so always gets false.
bool cLuckyItemEquipInfoPopup::getIsPossibleEnchant() const {
    cSkillItem* owned = item();
    const _SKILL_UID_INFO* info = row();
    return owned && info && owned->GetSkillItem()->enchantNum != info->MaxEnchantNum &&
           !cUtil::checkExpiredLuckyItem(m_ownedUID, false) && cUtil::isPeriodItemEnchant(owned) == 1;
}

// Tells whether the item may go to the compose tab. allowSPlus lifts only the grade ceiling; the
// level, expiry and deck rules still hold. Grade 5 passes with true and fails with false, while
// grade 0 fails either way.
bool cLuckyItemEquipInfoPopup::getIsPossibleMix(bool allowSPlus) const {
    cSkillItem* owned = item();
    const _SKILL_UID_INFO* info = row();
    const SKILL_MIX_PRICE_INFO* mix = info && skillTables() ? skillTables()->GetMixPrice(info->itemGrade) : nullptr;
    if (!owned || !mix) return false;
    if (info->itemGrade > 4 && !allowSPlus) return false;
    const int needed = mix->baseSkillUpgrade;
    // A requirement of -1 means no minimum level. With a requirement of 3, an item at level 2 is
    // refused and one at level 3 goes on.
    if (needed != -1 && owned->GetSkillItem()->enchantNum < needed) return false;
    if (info->itemGrade == 0) return false;
    if (cUtil::checkExpiredLuckyItem(m_ownedUID, false) || cUtil::isPeriodItemEnchant(owned) != 1) return false;
    return !inAnyDeck();
}

// Chooses the bottom row from three facts: equipped, composable, enchantable. Composing wins when
// both are possible, so an unequipped item that allows both shows ok2 with mix2. It only adds
// buttons to a row already reset by unVisibleAllButton.
void cLuckyItemEquipInfoPopup::setEquippedInfoBottomBtn() {
    const bool e = getIsPossibleEnchant();
    const bool m = getIsPossibleMix(false);
    if (m_equipped) {
        if (m) {
            showButton("<btn>cancel2", true);
            showButton("<btn>mix2", true);
        } else if (e) {
            showButton("<btn>cancel2", true);
            showButton("<btn>enchant2", true);
        } else {
            showButton("<btn>cancel", true);
        }
        return;
    }
    if (m || e) {
        // 1 marks the row with two buttons, 0 the row with a single one.
        m_bottomMode = 1;
        showButton("<btn>ok2", true);
        showButton(m ? "<btn>mix2" : "<btn>enchant2", true);
        return;
    }
    m_bottomMode = 0;
    // Expiry is tested this late because an expired item has already failed both checks above. An
    // unexpired item at its top level that can't be composed ends here with the single ok button.
    if (!cUtil::checkExpiredLuckyItem(m_ownedUID, false)) {
        showButton("<btn>ok", true);
        return;
    }
    showButton("<btn>ok", false);
    RondelItemManager* items = inventory() ? inventory()->getRondelItemManager() : nullptr;
    const stPERIOD_ITEM* period = items ? items->GetPeriodItem(m_skillUID, 0) : nullptr;
    // The end button is shown for every expired item that reaches this point, but it can be
    // pressed only if the period record names a reward.
    showButton("<btn>enditem", true, period && period->RewardStockID > 0);
}

// Works out the flags for the top row. m_privateGroupID is written only for a positive group id,
// otherwise it keeps its former value. Sharing needs family membership and an item that didn't
// come from a link.
void cLuckyItemEquipInfoPopup::setInfoPopupUtilCheck() {
    const _SKILL_UID_INFO* info = row();
    m_privateItem = info && info->privateGroupID > 0;
    if (m_privateItem) m_privateGroupID = info->privateGroupID;
    m_shareAllowed = !m_linkMode && cFamilyManager::sharedClass()->isFamilyMember();
}

void cLuckyItemEquipInfoPopup::setItemInfoTopBtn() {
    engine::Node* holder = getControl("<layer>buttonLayer");
    if (!holder) return;
    // SetEquipMode calls this again, so the old buttons must go first or the row would double.
    holder->removeAllChildrenWithCleanup(true);
    std::vector<const char*> names;
    if (!m_linkMode) names.push_back("resell_btn");
    if (m_privateItem) names.push_back("link_btn");
    if (m_shareAllowed) names.push_back("share_btn");
    // Running left edge of the row. With buttons 60 and 80 wide, the three start at 0, 60 and 140;
    // one that fails to load is skipped and leaves no gap.
    float x = 0.0f;
    for (const char* name : names) {
        CCZqUILayer* layer = CCZqUILayer::simpleUI(kFile, name);
        if (!layer) continue;
        layer->setCommandTarget(this, &cLuckyItemEquipInfoPopup::OnCommand);
        layer->setPositionX(x);
        if (is(name, "link_btn")) {
            layer->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(m_privateGroupID)));
            if (engine::Node* hint = getControl("<scene>linkinfo")) {
                hint->setVisible(true);
                hint->setPositionX(holder->getPositionX() + x);
                // A hide timer from an earlier call could still be running and would cut the new
                // hint short.
                hint->stopAllActions();
                hint->runAction(engine::Sequence::create(engine::DelayTime::create(kLinkHintLife), engine::Hide::create(), nullptr));
            }
        }
        holder->addChild(layer);
        x += layer->getContentSize().width;
    }
}

// An empty name hides the whole box, which is how both init paths use it; otherwise the name
// replaces the marker in the text.
void cLuckyItemEquipInfoPopup::setOwnUserName(const std::string& name) {
    engine::Node* box = getControl("<scene>link_box");
    if (box) box->setVisible(!name.empty());
    if (name.empty()) return;
    std::string text = uitext::text("v64_1207");
    STRINGUTIL::replace(text, "##UserName##", name.c_str());
    setLabel(this, "<_text>link_box", text);
}

// The link button works only for a family member, and only while no chat popup is open.
void cLuckyItemEquipInfoPopup::updateLinkButton() {
    if (auto* link = getControlAsCCZqMenuItemSprite("<btn>btn_chat_link"))
        link->setEnabled(cFamilyManager::sharedClass()->isFamilyMember() && !cChatUiPopup::get());
}

// Stores the mode and the max flag before drawing, so that OnCommand can work out the next state
// from them. The drawing itself is done by cLuckyItemUtil from the description gathered here.
void cLuckyItemEquipInfoPopup::setDescript(int mode, bool showMax) {
    m_descMode = mode;
    m_maxShown = showMax;
    const _SKILL_UID_INFO* info = row();
    if (!info) return;
    cSkillItem* owned = item();
    cLuckyItemUtil::Description d;
    d.skillId = m_skillUID;
    d.equippedSkillId = m_descSkillUID;
    // Without an owned item there is no real level, so the maximum is used: a linked item whose
    // maximum is 10 is described at level 10.
    d.level = owned ? owned->GetSkillItem()->enchantNum : info->MaxEnchantNum;
    d.maxLevel = info->MaxEnchantNum;
    d.equipped = m_equipped;
    d.exchangedSkillId = m_exchangedSkillUID;
    d.sockets = me() ? me()->GetCardSocketInfo()->Socket : nullptr;
    cLuckyItemUtil::setDescript(this, d, mode, showMax);
}

// Clears the equip tab's selection and then removes the popup. The selection is touched only if
// this object is the popup registered under kTag, so another instance can't clear a selection that
// isn't its own.
void cLuckyItemEquipInfoPopup::CloseLuckyItemInfoPopup() {
    if (popups()->getInstantPopupByTag(kTag) == this)
        if (cLuckyItemEquipLayer* equip = equipTab()) {
            // The picture is found through the selected id, so this must happen before that id is
            // reset to -1.
            if (cLuckyItemInfoScene* face = equip->GetScrollItemInfoByUID(equip->getSelectedUID())) {
                face->UpdateEquipCover();
                face->SetSelect(false);
            }
            equip->SetEquipSkillItemSelect(false);
            equip->setSelectedUID(-1);
        }
    // Comes last because removal can release this object; no member may be used after it.
    popups()->removeInstantPopupByTag(kTag);
}

void cLuckyItemEquipInfoPopup::clickBackKeyCallBack() {
    DeckMessageParam param(m_deckType, m_deckNum);
    // Removing the popup can drop its last reference, yet sendDeckMessage still has to run on it.
    // The retain and release pair keeps it alive until the deck has its message.
    retain();
    popups()->removeInstantPopupByTag(kTag);
    sendDeckMessage(DECK_MESSAGE_CANCEL_EQUIP, &param);
    release();
}

// Closes the popup and asks the deck to put the item into the slot. The slot isn't checked here:
// onOk passes only 0 to 3. The object is retained across the removal, as in clickBackKeyCallBack.
void cLuckyItemEquipInfoPopup::EquipLogic(int slot) {
    if (m_type != Type_Deck) return;
    DeckMessageParam_SkillItem param(m_deckType, m_deckNum, slot, m_ownedUID);
    retain();
    popups()->removeInstantPopupByTag(kTag);
    sendDeckMessage(DECK_MESSAGE_EQUIP_SKILL_ITEM, &param);
    release();
}

// Switches the open popup to picking a slot: the buttons are rebuilt, then the deck is told which
// item is chosen, or outside a deck the backdrop is hidden.
void cLuckyItemEquipInfoPopup::SetEquipMode() {
    unVisibleAllButton();
    setEquippedInfoBottomBtn();
    setInfoPopupUtilCheck();
    setItemInfoTopBtn();
    if (m_type == Type_Deck) {
        // Keeps onOk from entering this mode a second time.
        m_equipModeEntered = true;
        DeckMessageParam_SkillItem param(m_deckType, m_deckNum, 0, m_ownedUID);
        sendDeckMessage(DECK_MESSAGE_SELECT_SKILL_ITEM, &param);
    } else if (engine::LayerColor* backdrop = getBackColorLayer()) {
        backdrop->setVisible(false);
    }
    // The reset made the max button visible again, so its state is decided anew; an item that
    // can't be enchanted loses it.
    showButton("<btn>max", getIsPossibleEnchant());
    if (engine::Node* layer = getControl("<layer>equip")) {
        // Cleared first so that repeated calls don't pile up select layers and arrows.
        layer->removeAllChildrenWithCleanup(true);
        if (CCZqUILayer* select = CCZqUILayer::simpleUI(kFile, "ItemSelect_pop")) {
            if (auto* arrow = select->getControlAsCCZqSprite("<scene>arrow")) {
                arrow->aniSetPlayLoop(true);
                arrow->playAnimation();
            }
            layer->addChild(select);
        }
    }
}

// Receives each button press, with the control's name as a C string in data, and hands it to the
// matching handler. Names that no branch knows are tried as description commands.
void cLuckyItemEquipInfoPopup::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    // While the script layer is up, a press outside a deck goes to the script alone. In deck mode
    // the deck is told about it and the normal handling below still runs.
    if (scriptLayerUp()) {
        if (m_type != Type_Deck) {
            CScriptMgr::sharedClass()->OnCommand(node, name, name);
            return;
        }
        DeckMessageParam_TutorialCommand param(m_deckType, m_deckNum, node, name);
        sendDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &param);
    }
    if (!inventory()) return;
    if (is(name, "<btn>close")) {
        if (m_type == Type_Deck) {
            clickBackKeyCallBack();
        } else {
            CloseLuckyItemInfoPopup();
        }
    } else if (isAny(name, {"<btn>ok", "<btn>ok2", "<btn>ok3"})) {
        onOk();
    } else if (is(name, "<btn>enditem")) {
        // Needs m_skillUID for the period record, so it comes before the popup is closed.
        showPeriodReward();
        // Copied to a local because closing can release this object.
        const int64_t uid = m_ownedUID;
        CloseLuckyItemInfoPopup();
        // The reward popup's request names the equip tab's selected item, which closing cleared.
        if (cLuckyItemEquipLayer* equip = equipTab()) equip->setSelectedUID(uid);
    } else if (isAny(name, {"<btn>sell", "<btn>btn_sales"})) {
        onSell();
    } else if (isAny(name, {"<btn>enchant", "<btn>enchant2", "<btn>enchant3"})) {
        onEnchant();
    } else if (isAny(name, {"<btn>mix2", "<btn>mix3", "<btn>Retry", "<btn>change"})) {
        onMix();
    } else if (isAny(name, {"<btn>cancel", "<btn>cancel2", "<btn>cancel3"})) {
        // Unequipping is skipped if the player or the item is gone, but the popup closes either
        // way.
        if (me() && item())
            if (cLuckyItemEquipLayer* equip = equipTab()) equip->UnEquipLuckyItem(m_ownedUID);
        CloseLuckyItemInfoPopup();
    } else if (is(name, "<btn>btn_job")) {
        if (m_privateGroupID <= 0) return;
        if (cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node()) {
            book->ChangeTab(1);
            popups()->instantPopupCurSceneAddChild(book, kEncyclopediaTag, true);
        }
    } else if (isAny(name, {"<btn>btn_chat_link", "<btn>btn_share1"})) {
        openChatLink();
    } else {
        // Works on copies, so the stored mode and flag change only through setDescript, and only
        // when descriptCommand accepts the name.
        int mode = m_descMode;
        bool showMax = m_maxShown;
        if (cLuckyItemUtil::descriptCommand(name, mode, showMax)) setDescript(mode, showMax);
    }
}

// Finds a slot and equips. In a deck the slot is m_privateSlot, chosen from the deck at init,
// while the inventory scene uses the first empty slot of the player.
void cLuckyItemEquipInfoPopup::onOk() {
    cPlayer* player = me();
    if (!player) return;
    int slot = -1;
    // Stops at the first empty slot: with 0 and 1 filled and 2 empty, slot becomes 2. It stays -1
    // when all four are taken.
    for (int i = 0; i < kSlots && slot < 0; ++i)
        if (cUtil::getEquipSkillItemOwnedItemUID(player, i) <= 0) slot = i;
    if (m_privateGroupCard) {
        const int assigned = cLuckyItemManager::sharedClass()->getEquipIndexPrivateSetLuckyItem(m_cardKind, m_cardGrade, row());
        // A private-group card's assigned index overrides the first empty slot, for the player and
        // the deck alike; an index outside 0 to 3 is ignored.
        if (assigned >= 0 && assigned < kSlots) {
            slot = assigned;
            m_privateSlot = assigned;
        }
    }
    if (m_type == Type_Info) {
        CloseLuckyItemInfoPopup();
    } else if (m_type == Type_Deck) {
        // In a full deck m_privateSlot is still 4, so the first press enters equip mode. A further
        // press does nothing here, because m_equipModeEntered is set by then.
        if (m_privateSlot >= 0 && m_privateSlot < kSlots) EquipLogic(m_privateSlot);
        else if (!m_equipModeEntered) SetEquipMode();
    } else if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getBuilt()) {
        // Back from a room, the player hears when the equipped items break the room's seed limits.
        cGlobal* g = cGlobal::sharedClass();
        // This only informs the player; the equipping below goes ahead whatever the check says.
        if (g->getIsRoomMove())
            if (ROOMINFO* room = g->getRoomInfo())
                if (!cUtil::checkLimitEquipSkill(room->seedType)) cUtil::showDisableEnterRoomPopup(room->seedType, 0, false);
        // No free slot and no assigned one, so the choice is left to the scene's select popup.
        if (slot == -1) {
            scene->ShowSelectPopup(m_ownedUID, false);
        } else if (cLuckyItemEquipLayer* equip = scene->getLuckyItemEquipLayer()) {
            equip->EquipLuckyItem(slot, m_ownedUID);
        }
    }
}

namespace {

// The lucky-item scene's enchant tab when the scene stands on it, or null.
cLuckyItemEnchantLayer* currentEnchantTab() {
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    return scene && scene->getCurrentTab() == LUCKYITEM_TAB_ENCHANT ? scene->getLuckyItemEnchantLayer() : nullptr;
}

// Goes to the lucky-item scene's enchant tab, where the item is chosen as the target once it stands.
void enchantInLuckyItemScene(int64_t uid) {
    // The state must be stored before the scene change starts. The callback captures the id by
    // value because the popup may no longer exist when it runs.
    cGlobal::sharedClass()->setGotoState(kGotoEnchant);
    cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(kLuckyItemScene), [uid]() {
        if (cLuckyItemEnchantLayer* enchant = currentEnchantTab()) enchant->checkSelectItem(uid);
    });
}

}  // namespace

// Takes the item to the enchant tab by one of three ways: from a deck through a scene change,
// inside the current lucky-item scene by switching tabs, or from elsewhere through a scene change
// that first records where the player was.
void cLuckyItemEquipInfoPopup::onEnchant() {
    const _SKILL_UID_INFO* info = row();
    cSkillItem* owned = item();
    if (!info || !owned) return;
    const int period = cUtil::isPeriodItemEnchant(owned);
    // 0 and 2 are results that getIsPossibleEnchant refuses too. The jump is dropped only if the
    // notice function returns true for them.
    if ((period == 0 || period == 2) &&
        cLuckyItemEnchantLayer::showNoticeCantPeriodItemEnchant(period, owned->GetSkillItem()->SkillUID)) {
        CloseLuckyItemInfoPopup();
        return;
    }
    if (m_type == Type_Deck) {
        if (owned->GetSkillItem()->enchantNum >= info->MaxEnchantNum) {
            cUtil::ShowGuideNotice(uitext::text("s3233").c_str(), true, true);
            CloseLuckyItemInfoPopup();
            return;
        }
        DeckMessageParam param(m_deckType, m_deckNum);
        // Sent before leaving, so that the deck gets it while the change of scene hasn't begun.
        sendDeckMessage(DECK_MESSAGE_KEEP_CURRENT_DECKVIEWMODE, &param);
        enchantInLuckyItemScene(m_ownedUID);
        return;
    }
    // The scene is already up, so no reload is needed. The tab and mode are set before the item is
    // selected, and the list is refreshed last. An item at level 4 opens normal mode, one at level
    // 5 special mode.
    if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent()) {
        scene->SelectTab(LUCKYITEM_TAB_ENCHANT);
        if (cLuckyItemEnchantLayer* enchant = scene->getLuckyItemEnchantLayer()) {
            const bool special = owned->GetSkillItem()->enchantNum >= kSpecialEnchantLevel;
            enchant->ChangeEnchantMode(special ? LUCKYITEM_ENCHANT_MODE_SPECIAL : LUCKYITEM_ENCHANT_MODE_NORMAL);
            enchant->UpdateItemSelected(m_ownedUID, true);
            enchant->UpdateSkillItems(scene->getSortType());
        }
    } else {
        cSceneManager* scenes = cSceneManager::sharedClass();
        // Reads the current scene id, so it has to come before the scene change.
        cGlobal::sharedClass()->AddPrevScene(scenes->getCurSceneID(), 0);
        enchantInLuckyItemScene(m_ownedUID);
    }
    CloseLuckyItemInfoPopup();
}

void cLuckyItemEquipInfoPopup::onMix() {
    if (m_type == Type_Deck) {
        DeckMessageParam param(m_deckType, m_deckNum);
        sendDeckMessage(DECK_MESSAGE_KEEP_CURRENT_DECKVIEWMODE, &param);
    }
    cGlobal::sharedClass()->setGotoState(kGotoCompose);
    const int64_t uid = m_ownedUID;
    // Only the id is captured. The item, its row and the tab are looked up again once the new
    // scene stands, since the popup may be gone and the item may have left the inventory.
    cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(kLuckyItemScene), [uid]() {
        cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
        cInventory* inv = inventory();
        cSkillItem* owned = inv ? inv->GetSkillItem(uid) : nullptr;
        const _SKILL_UID_INFO* info = owned ? skillRow(owned->GetSkillItem()->SkillUID) : nullptr;
        if (!scene || !info || scene->getCurrentTab() != LUCKYITEM_TAB_COMPOSE) return;
        if (cLuckyItemCompositeLayer* compose = scene->getLuckyItemCompositeLayer()) {
            // S+ items use their own compose mode, which is set before the item is handed over.
            compose->ChangeComposeMode(info->itemGrade == kGradeSPlus);
            compose->setCompositeItem(uid);
            // An item asking no warning of its own enters the main slot at once.
            if (std::strncmp(info->alertNum, "-1", sizeof info->alertNum) == 0) compose->UpdateSelectItem(0);
        }
    });
}

// Goes through the obstacles in turn and stops at the first: worn by the player, placed in a deck,
// set as the treasure defence item. The sale popup opens directly only when none applies.
void cLuckyItemEquipInfoPopup::onSell() {
    const int64_t uid = m_ownedUID;
    if (inPlayerSlots(uid)) {
        cMessageBox* box = cMessageBox::ShowMessageBox(6, "s2709", nullptr);
        if (box) box->SetBtnText("s2710", nullptr);
        return;
    }
    if (inAnyDeck()) {
        DeckUnEqiupItemPopup* popup = DeckUnEqiupItemPopup::node();
        if (popup && popup->initPopup(uid, true)) popups()->instantPopupCurSceneAddChild(popup, kDeckUnEquipTag, true);
        return;
    }
    // The test for a positive id keeps an id of 0 from matching a treasure record that holds 0.
    if (uid > 0 && cTreasureExternInfo::sharedClass()->getTreasureDefItemInfo().defOwnedSkillUID == uid) {
        // This variant doesn't add the box to the scene itself, so it is added below under
        // kTreasureBoxTag, the tag by which OnCommandTreasureBox removes it.
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(5, "s7652", nullptr, this, &cLuckyItemEquipInfoPopup::OnCommandTreasureBox);
        if (!box) return;
        box->SetBtnText("s7649", "s7637");
        popups()->instantPopupCurSceneAddChild(box, kTreasureBoxTag, true);
        return;
    }
    CLuckyItemResellPopup* sale = CLuckyItemResellPopup::node();
    if (sale->InitLuckyItemResellPopup(uid)) popups()->instantPopupCurSceneAddChild(sale, kResellPopupTag, true);
}

// Whatever the answer, the box goes away; only the yes button carries on to the sale.
void cLuckyItemEquipInfoPopup::OnCommandTreasureBox(engine::Node*, void* data) {
    popups()->removeInstantPopupByTag(kTreasureBoxTag);
    if (!is(static_cast<const char*>(data), "<btn>yesBtn")) return;
    CLuckyItemResellPopup* sale = CLuckyItemResellPopup::node();
    if (sale->InitLuckyItemResellPopup(m_ownedUID)) popups()->instantPopupCurSceneAddChild(sale, kResellPopupTag, true);
}

// Shows what an expired item turns into. Without a period record nothing opens.
void cLuckyItemEquipInfoPopup::showPeriodReward() {
    RondelItemManager* items = inventory() ? inventory()->getRondelItemManager() : nullptr;
    const stPERIOD_ITEM* period = items ? items->GetPeriodItem(m_skillUID, 0) : nullptr;
    if (!period) return;
    const int reward = period->RewardStockID;
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup("spr/lobby_gift.zqspr", "limited_pop", true);
    if (!popup) return;
    std::string name;
    auto* icon = dynamic_cast<CCZqLayer*>(popup->getControl("<layer>icon"));
    // Ids from 1 to 9999 are looked up as lucky-item boxes, the rest as ordinary items: 500 goes
    // to the icon table, 12000 to GetItemInfo.
    if (reward >= 1 && reward <= 9999) {
        // A lucky-item box: the icon table names it, else the dictionary row of its item.
        const _SKILL_STORE_INFO* box = skillTables() ? skillTables()->GetSkillStoreInfo(reward) : nullptr;
        const _IconInfo* boxIcon = gDataFileMan ? gDataFileMan->GetIconInfo(1, reward) : nullptr;
        // The text fields have a fixed size, and strnlen bounds the copy even if one is filled to
        // the end without a terminator.
        if (boxIcon) name = uitext::text(std::string(boxIcon->nameKey, strnlen(boxIcon->nameKey, sizeof boxIcon->nameKey)).c_str());
        else if (box) name = luckyitemtext::Name(box->skillUID);
        // A box without an icon row can still get its name from the dictionary, but no picture.
        if (icon && boxIcon) cUtil::AddItemIcon(icon, std::string(boxIcon->picture, strnlen(boxIcon->picture, sizeof boxIcon->picture)).c_str(), 0, false);
    } else if (const _ITEM_INFO* rewardItem = items->GetItemInfo(reward)) {
        name = uitext::text(std::string(rewardItem->itemNameIndex, strnlen(rewardItem->itemNameIndex, sizeof(rewardItem->itemNameIndex))).c_str());
        if (icon) cUtil::AddItemIcon(icon, rewardItem, 0, false);
    }
    if (CCZqFont* label = popup->getControlAsCCZqFont("<text>itemname")) {
        // The label's own text is the template, so the marker is replaced in it and the result
        // written back. A reward that wasn't found leaves an empty name.
        std::string text = label->getText().c_str();
        STRINGUTIL::replace(text, "##Itemname##", name.c_str());
        label->setText(text.c_str());
    }
    popup->adjustUINodeToCenter();
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getBuilt();
    // The enchant tab handles the answer when the lucky-item scene is built; otherwise the popup
    // handles its own buttons.
    if (cLuckyItemEnchantLayer* enchant = scene ? scene->getLuckyItemEnchantLayer() : nullptr)
        popup->setCommandTarget(enchant, &cLuckyItemEnchantLayer::OnCommandPeriodItemRewardPopup);
    else
        popup->setCommandTarget(popup, &CCZqPopupEx::OnCommand);
    popups()->instantPopupCurSceneAddChild(popup, kPeriodRewardTag, true);
}

// Builds the link from the owned record or, for an item that itself came from a link, from the
// values kept at init, so a linked item can be passed on with its sub-ability unchanged.
void cLuckyItemEquipInfoPopup::openChatLink() {
    stChatLinkLuckyItem link{};
    cSkillItem* owned = item();
    link.itemId = m_skillUID;
    link.subType = owned ? owned->GetSkillItem()->subType : m_linkSubType;
    link.subValue = owned ? owned->GetSkillItem()->subValue : m_linkSubValue;
    link.owned = 1;
    cChatUiPopup::show(link);
}
