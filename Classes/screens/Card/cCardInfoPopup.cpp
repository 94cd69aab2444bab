/*
 * Shows a card's details from one of three sources: an inventory card, a character record, or
 * plain item data with a grade. Each InitCardInfoPopup overload clears the stored data, records
 * the item, grade and sockets, builds the frame, adds the card face and ability gauge, and ends in
 * finish. The recorded fields outlive set-up, because showChatPopup builds the chat link from
 * them. OnCommand handles the buttons.
 */
#include "cCardInfoPopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "cCardInfoScene.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kButtonSound = 7;
constexpr int kGaugeMode = 7;
// Both lists name the same three elements in two variants; buildFrame hides the list it is given.
const char* const kPieces[3] = {"<scene>bg_piece", "<scene>lucky_bg_piece", "<text>popName_piece"};
const char* const kFull[3] = {"<scene>bg", "<scene>lucky_bg", "<text>popName"};

using uilayout::isCommand;

}  // namespace

// A fresh popup has no layout until one of the InitCardInfoPopup overloads succeeds.
cCardInfoPopup* cCardInfoPopup::node() {
    auto* popup = new cCardInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Runs first in every overload, so sockets or the owned mark of an earlier card cannot end up in a
// later chat link.
void cCardInfoPopup::clearData() {
    m_itemId = 0;
    m_grade = 0;
    for (stSOCKET_INFO& s : m_sockets) s = stSOCKET_INFO{0, 0};
    m_owned = 0;
}

// Loads the layout, so it must succeed before any getControl call can find something. It logs the
// scene name on failure, as the callers only pass on false.
bool cCardInfoPopup::buildFrame(const char* scene, const char* const hidden[3]) {
    if (!initWithMultiSceneOfFile(kFile, scene, true, kPopupOpenActionType_Default)) {
        engine::logError("card info popup: no layout \"%s\" in %s", scene, kFile);
        return false;
    }
    setCommandTarget(this, &cCardInfoPopup::OnCommand);
    engine::Node* controls[3] = {getControl(hidden[0]), getControl(hidden[1]), getControl(hidden[2])};
    // The three are hidden together or not at all: a layout that lacks one of them keeps the
    // others visible.
    if (controls[0] && controls[1] && controls[2])
        for (engine::Node* c : controls) c->setVisible(false);
    return true;
}

// Fits the face to the card layer and adds it under kCardTag, the tag getCardFace searches for.
// Callers ignore a false result, so the popup can open without a face.
bool cCardInfoPopup::addFace(cCardInfoScene* face) {
    engine::Node* layer = getControl("<layer>card");
    if (!face || !layer) return false;
    face->UpdateSize(layer->getContentSize(), false);
    layer->addChild(face, 0, kCardTag);
    return true;
}

// The face is found by tag on each call, not kept in a member, so the result is null when none was
// added.
cCardInfoScene* cCardInfoPopup::getCardFace() const {
    engine::Node* layer = getControl("<layer>card");
    return layer ? dynamic_cast<cCardInfoScene*>(layer->getChildByTag(kCardTag)) : nullptr;
}

// The shared last step of all overloads. It reads m_grade and m_sockets and looks up controls, so
// it has to follow both the field set-up and buildFrame.
void cCardInfoPopup::finish(int characterType, int skillLevel, bool withSockets) {
    if (engine::Node* special = getControl("<layer>special_info"))
        cCardInfoScene::UpdateSpecialInfoUI(special, m_grade, characterType, kFile, "popCardinfo_special");
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    // Without item tables both skill ids are passed as 0.
    const int splus = items ? items->GetSPlusSkillUID(m_grade, characterType) : 0;
    const int specialSkill = items ? items->GetSpecialSkillUID(m_grade, characterType) : 0;
    // Sockets reach the skill panel only when withSockets is true, which only the character record
    // overload asks for.
    cLuckyItemInfoScene::UpdateCharSkillInfoUI(this, splus, specialSkill, skillLevel, withSockets,
                                               withSockets ? m_sockets : nullptr, kFile, "popCardinfo_slot_none",
                                               "popCardinfo_bg_none");
    // Starts with the owner line hidden, so a caller that wants a name must call setOwnUserName
    // after the set-up.
    setOwnUserName("");
    updateLinkButton();
}

// The overload for a card in the inventory. It is the only one that sets m_owned, and it takes the
// sockets from the jewel binding instead of a parameter.
bool cCardInfoPopup::InitCardInfoPopup(cRondelItem* card, bool again) {
    clearData();
    cGlobal* global = cGlobal::sharedClass();
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    RondelItemManager* items = global->getRondelItemManager();
    if (!item || !global->getInventory() || !items) return false;
    const stRONDEL_ITEM* owned = card->GetHaveItem();
    m_itemId = item->itemInfoUID;
    m_grade = owned->gradeType;
    m_owned = 1;
    // A card without a jewel binding keeps the empty sockets left by clearData.
    if (cJewelBindItem* binding = cJewelManager::sharedClass()->GetJewelBindItem(owned->OwnedItemUID))
        for (int i = 0; i < 3; ++i) m_sockets[i] = binding->GetHaveItem()->Socket[i];
    // The "again" variant is a separate scene, popCardinfo_again, and the only one for which the
    // cost is filled in below.
    const std::string scene = again ? std::string("popCardinfo") + "_again" : std::string("popCardinfo");
    if (!buildFrame(scene.c_str(), kPieces)) return false;
    cCardInfoScene* face = cCardInfoScene::create();
    if (face && face->InitCardInfo_RondelItem(card, true)) addFace(face);
    // Jewels and sockets are drawn on the card layer itself, looked up by the card's UID, even if
    // no face could be added.
    if (engine::Node* layer = getControl("<layer>card"))
        cJewelManager::sharedClass()->AddJewelAndSocketImage(layer, owned->OwnedItemUID, 10, nullptr);
    cUtil::UpdateAbilityGauge(this, card->GetHaveItem(), nullptr,
                              cJewelManager::sharedClass()->GetJewelBindItem(owned->OwnedItemUID), kGaugeMode, false);
    if (items->GetCharacterTypePropertyInfo(item->characterType, m_grade) == 1)
        if (engine::Node* holder = getControl("<layer>SpecialCardinfo"))
            if (CCZqUILayer* mark = CCZqUILayer::simpleUI(kFile, "SpecialCardinfo")) holder->addChild(mark, 1);
    if (again)
        if (CCZqFont* cost = getControlAsCCZqFont("<_text>cost1"))
            cost->setText(std::to_string(items->GetCardGradeMixLuckyPrice(2, m_grade)).c_str());
    // Uses the level stored in the record, while the other two overloads derive it from
    // experience.
    finish(item->characterType, owned->EnchantNum, false);
    return true;
}

// The overload for a character record, with sockets supplied by the caller. Null sockets leave all
// three empty.
bool cCardInfoPopup::InitCardInfoPopup(const stCHARINFO* card, const stSOCKET_INFO* sockets) {
    clearData();
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    const _ITEM_INFO* item = card && items ? items->GetItemInfo(card->itemInfoUID) : nullptr;
    if (!card) return false;
    m_itemId = card->itemInfoUID;
    m_grade = card->gradeType;
    if (sockets)
        for (int i = 0; i < 3; ++i) m_sockets[i] = sockets[i];
    // The id, grade and sockets are already stored at this point. A non-null item also proves that
    // items is not null, which the calls below depend on.
    if (!item || !global->getInventory()) return false;
    if (!buildFrame("popCardinfo", kPieces)) return false;
    // The face needs the player's own info for its private set state. Without a player the popup
    // still opens, just with no face.
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (me) {
        cCardInfoScene* face = cCardInfoScene::create();
        if (face && face->InitCardInfo_DefaultChar(card, true, sockets ? m_sockets : nullptr,
                                                   CCZqUILayer::CommandCallback(), true)) {
            face->SetActivePrivateSetCharacter(me->GetUserInfo());
            addFace(face);
        }
    }
    // The gauge gets a local copy, so the caller's record cannot be changed through it.
    stCHARINFO record = *card;
    cUtil::UpdateAbilityGauge(this, &record, -1, 0, 0, nullptr, nullptr, m_sockets, kGaugeMode);
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    // The lock display is updated only for characters of a private group, depending on whether the
    // equipped private skill applies.
    if (lucky->isPrivateGroupCharacter(item->characterType, m_grade))
        lucky->updateCharSkillLockByEquipPrivateSkill(this, lucky->isApplyCharSkillByEquipPrivateSkill(card), kFile,
                                                      "popCardinfo_lock_job", {}, {});
    finish(item->characterType, items->GetCharacterCardLevel(item->characterType, m_grade, card->EnchantExp), true);
    return true;
}

// The overload for a card nobody needs to own, such as a preview by item and grade. The sockets
// given here go only into the chat link: neither the face nor the skill panel receives them.
bool cCardInfoPopup::InitCardInfoPopup(const _ITEM_INFO* item, int grade, bool showMaxLevel, const stSOCKET_INFO* sockets,
                                       bool fullBackground) {
    clearData();
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    if (!item || !global->getInventory() || !items) return false;
    m_itemId = item->itemInfoUID;
    m_grade = grade;
    if (sockets)
        for (int i = 0; i < 3; ++i) m_sockets[i] = sockets[i];
    if (!buildFrame("popCardinfo", fullBackground ? kFull : kPieces)) return false;
    cCardInfoScene* face = cCardInfoScene::create();
    if (face && face->InitCardInfo_ItemInfo_Enchant(item, grade, showMaxLevel, true, nullptr,
                                                    CCZqUILayer::CommandCallback(), true, false))
        addFace(face);
    cUtil::UpdateAbilityGauge(this, item, grade, showMaxLevel);
    // Experience is either the maximum for this grade and type or 0, so the skill panel shows the
    // highest level or the one that 0 experience gives.
    const int exp = showMaxLevel ? items->GetCharacterTypeMaxLevelExp(grade, item->characterType) : 0;
    finish(item->characterType, items->GetCharacterCardLevel(item->characterType, grade, exp), false);
    return true;
}

// Changes the face only; the gauge and skill panel keep the level from set-up.
void cCardInfoPopup::updateLevel(int level) {
    if (cCardInfoScene* face = getCardFace()) face->UpdateLevel(level);
}

// An empty name hides the box and also clears the text, so no earlier name stays behind. Otherwise
// the name replaces each "##UserName##" in the localized line.
void cCardInfoPopup::setOwnUserName(const std::string& name) {
    if (engine::Node* box = getControl("<scene>link_box")) box->setVisible(!name.empty());
    CCZqFont* text = getControlAsCCZqFont("<_text>link_box");
    if (!text) return;
    if (name.empty()) {
        text->setText("");
        return;
    }
    std::string line = cStringTable::sharedClass()->getText("v64_1207").c_str();
    ReplaceAll(line, "##UserName##", name);
    text->setText(line.c_str());
}

// The link button needs a family membership and no chat popup already open. This is checked when
// called, so a later change shows only after another call.
void cCardInfoPopup::updateLinkButton() {
    engine::Node* button = getControl("<btn>btn_chat_link");
    if (!button) return;
    button->setVisible(cFamilyManager::sharedClass()->isFamilyMember() && !cChatUiPopup::get());
}

// The braces zero the whole link before it is filled. In each socket pair, index 0 holds the group
// and index 1 the jewel.
void cCardInfoPopup::showChatPopup() {
    stChatLinkCharacterCard link{};
    link.itemInfoUID = m_itemId;
    link.gradeType = m_grade;
    for (int i = 0; i < 3; ++i) {
        link.sockets[i][0] = m_sockets[i].GroupID;
        link.sockets[i][1] = m_sockets[i].JewelID;
    }
    // Any nonzero mark is sent as exactly 1.
    link.owned = m_owned != 0 ? 1 : 0;
    cChatUiPopup::show(link);
}

// Every command plays the button sound, even a name that no branch matches.
void cCardInfoPopup::OnCommand(engine::Node* /*node*/, void* name) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(name, "<btn>close") || isCommand(name, "<btn>ok")) {
        closePopup(nullptr);
    } else if (isCommand(name, "<btn>btn_chat_link")) {
        showChatPopup();
    }
    // A running script in the matching out-game state is told after any command, not only after
    // closing.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer() && g_pScriptSystem->GetCheckOutGameKind(2))
        if (cLuaScript* script = CScriptMgr::sharedClass()->getRunningScript()) script->CallFn("GetComposeCard", 1);
}
