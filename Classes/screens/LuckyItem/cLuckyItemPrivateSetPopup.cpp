/*
 * Shows one item of a character's private set, with its effect before and after it turns into its
 * exchanged form, and offers a way to get or equip it. Both entry points end in build: the deck
 * one first takes character and grade from the deck's card, the other gets them from its caller.
 * The set record is found from the card kind, grade and slot held in members, so these are stored
 * before record() runs. Outside Mode_Card, build also picks the owned item that the equip button
 * will use.
 */
#include "cLuckyItemPrivateSetPopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kSlots = 4;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

const _SKILL_UID_INFO* skillRow(int id) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    return skills ? skills->GetSkillUIDInfo(id) : nullptr;
}

using uilayout::setLabel;

// Text from a fixed-size record array: the copy stops at the first zero byte or at size, so a full
// array without a terminator is not read past its end.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

using uilayout::show;

}  // namespace

cLuckyItemPrivateSetPopup* cLuckyItemPrivateSetPopup::node() {
    auto* popup = new cLuckyItemPrivateSetPopup();
    popup->autorelease();
    return popup;
}

// Looks the record up anew on each call rather than keeping a pointer. Null for a slot outside 0
// to 3, which makes both build and the equip command stop.
const PRIVATE_CLASS_FILE_INFO* cLuckyItemPrivateSetPopup::record() const {
    if (m_slot < 0 || m_slot >= kSlots) return nullptr;
    return cLuckyItemManager::sharedClass()->getPrivateSkillInfoByEquipIndex(m_cardKind, m_grade, m_slot);
}

bool cLuckyItemPrivateSetPopup::InitLuckyItemPrivateSetPopup(int mode, int cardKind, int grade, int slot) {
    m_mode = mode;
    m_cardKind = cardKind;
    m_grade = grade;
    m_slot = slot;
    if (!cGlobal::sharedClass()->getInventory() || !cGlobal::sharedClass()->getRondelItemManager()) return false;
    // A slot or card without a set gives null here, which build turns into false.
    return build(record());
}

bool cLuckyItemPrivateSetPopup::InitLuckyItemPrivateSetPopup_Deck(int deckType, int deckNum, int slot) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    cDeckInfo* deck = inv ? inv->getDeckInfo(deckType, deckNum) : nullptr;
    cRondelItem* card = deck ? inv->GetItem(deck->GetDeckInfo()->OwnedCardUID) : nullptr;
    if (!card) return false;
    // Stored before the shared init, because build reads both to search for the best item of this
    // deck.
    m_deckType = deckType;
    m_deckNum = deckNum;
    return InitLuckyItemPrivateSetPopup(Mode_Deck, card->GetHaveItem()->ItemInfoUID, card->GetHaveItem()->gradeType, slot);
}

bool cLuckyItemPrivateSetPopup::build(const PRIVATE_CLASS_FILE_INFO* set) {
    const _SKILL_UID_INFO* item = set ? skillRow(set->iManangerSkillUID) : nullptr;
    const _SKILL_UID_INFO* becomes = set ? skillRow(set->iExchangeLuckyItemUID) : nullptr;
    // Both skills are needed, the item and what it becomes, since the two descriptions are shown
    // against each other. Checked before the layout loads, so a bad record builds nothing.
    if (!item || !becomes) return false;
    if (!initWithMultiSceneOfFile(cLuckyItemInvenScene::kUiFile, "iteminfo_noequip_pop_job", true, kPopupOpenActionType_Default))
        return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cLuckyItemPrivateSetPopup::OnCommand);
    if (engine::Node* layer = getControl("<layer>Luckitem"))
        if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
            face->InitLuckyItemInfo(item->skillUID, CCZqUILayer::CommandCallback(), -1);
            face->UpdateSize(layer->getContentSize(), false);
            layer->addChild(face);
        }
    const _LuckyItemDictionary* dictionary = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(item->skillUID) : nullptr;
    setLabel(this, "<text>itemname", cLuckyItemManager::getStringPrivateSetLuckyItemName(m_cardKind, dictionary));
    setLabel(this, "<text>itemkind", uitext::text(field(set->cPrivateLuckyItemKind, sizeof set->cPrivateLuckyItemKind).c_str()));
    setLabel(this, "<text>how", uitext::text(field(set->cAcquireWay, sizeof set->cAcquireWay).c_str()));
    // Both texts use the exchanged skill's top level, so they differ by skill and not by level: if
    // becomes has a maximum of 10, the item is also described at 10, whatever its own maximum.
    setLabel(this, "<text>iteminfo_before", cUtil::getSkillMainDescriptionByUID(item->skillUID, becomes->MaxEnchantNum, 0, false, nullptr));
    setLabel(this, "<text>iteminfo_after", cUtil::getSkillMainDescriptionByUID(becomes->skillUID, becomes->MaxEnchantNum, 0, false, nullptr));
    // The two buttons exclude each other: Mode_Card leads to the inventory, the other modes equip
    // on the spot.
    show(this, "<btn>goinven", m_mode == Mode_Card);
    show(this, "<btn>equip", m_mode != Mode_Card);
    if (m_mode != Mode_Card) {
        // Deck mode searches with the deck's type and number, the remaining mode by private group
        // alone. The result is kept for OnCommand, so it reflects what was owned when the popup
        // was built.
        m_bestUID = m_mode == Mode_Deck
                        ? cLuckyItemManager::sharedClass()->getHighestGradeOwnedSkillUIDByPrivateGroupID_Deck(m_deckType, m_deckNum,
                                                                                                              set->iPrivateGroupID)
                        : cLuckyItemManager::sharedClass()->getHighestGradeOwnedSkillUIDByPrivateGroupID(set->iPrivateGroupID);
        if (auto* equip = getControlAsCCZqMenuItemSprite("<btn>equip")) equip->setEnabled(m_bestUID >= 0);
        setLabel(this, "<_text>btn_eqip", uitext::text(m_bestUID <= 0 ? "v61_1174" : "v61_1046"));
    }
    return true;
}

void cLuckyItemPrivateSetPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (is(name, "<btn>goinven")) {
        // The popup may be gone after this, so the rest of the branch uses shared objects only and
        // returns before the removal at the end.
        destroyUI();
        cSceneManager* scenes = cSceneManager::sharedClass();
        if (scenes->getCurSceneID() != SCENE_LUCKYITEM) {
            // The current scene has to be recorded as the one to go back to before ChangeScene
            // replaces it. In the lucky-item scene itself the button just closes the popup.
            cGlobal::sharedClass()->AddPrevScene(scenes->getCurSceneID(), 1);
            scenes->ChangeScene(SCENE_LUCKYITEM);
        }
        return;
    }
    // A non-null record also proves that m_slot is within 0 to 3. The item is equipped only with a
    // UID above 0 and a built inventory scene with its equip layer; otherwise the tap just closes
    // the popup.
    if (is(name, "<btn>equip") && record() && m_bestUID > 0)
        if (cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getBuilt())
            if (cLuckyItemEquipLayer* equip = scene->getLuckyItemEquipLayer()) equip->EquipLuckyItem(m_slot, m_bestUID);
    // Reached by every command but goinven, unknown names included. It comes last because
    // equipping still reads m_slot and m_bestUID, and it finds the popup by tag, so the popup must
    // have been registered under kTag.
    popups->removeInstantPopupByTag(kTag);
}
