/*
 * Builds one tooltip from a layout file and fills its labels, arrows and chat-link button. A
 * caller takes an instance from node() and then calls one of the Init methods. Each of them goes
 * through build(), which loads the layout and connects OnCommand, and returns false when that
 * fails. The two methods that show an item also fill m_link, which OnCommand later hands to the
 * chat popup, so m_link must be complete before the link button can be pressed.
 */
#include "cLuckyItemToolTipPopup.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Family/cFamilyManager.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemInfoScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kSPlusGrade = 5;
// A row with this SkillLink_Type gets no jewel layout, whatever its sockets hold.
constexpr int kNoJewelLink = 2;
constexpr const char* kLockedTexts[4] = {"s2807", "s2808", "s2809", "s2810"};

// A null name matches nothing, so OnCommand can compare its data without testing it first.
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

using uilayout::setLabel;

using uilayout::show;

}  // namespace

// A popup whose init() fails is deleted by hand, because it is not yet in the autorelease pool. On
// success the caller gets an autoreleased popup without a layout, and must add it to a parent or
// retain it to keep it.
cLuckyItemToolTipPopup* cLuckyItemToolTipPopup::node() {
    auto* popup = new cLuckyItemToolTipPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The two strings are kept as pointers and not copied, so they must outlive the popup; the callers
// pass literals and static constants. They are stored only once the layout has loaded, so both
// getters still return "" after a failure.
bool cLuckyItemToolTipPopup::build(const char* file, const char* scene) {
    if (!initWithMultiSceneOfFile(file, scene, false, kPopupOpenActionType_Default)) {
        engine::log("lucky-item tooltip: no layout \"%s\" in %s", scene, file);
        return false;
    }
    m_file = file;
    m_scene = scene;
    enableAutoCloseByTouch(true, true);
    setCommandTarget(this, &cLuckyItemToolTipPopup::OnCommand);
    return true;
}

// Slot 2 shows "<scene>arrow3" and hides the other three. A slot outside 0 to 3 matches none, so
// an item shown without a slot has no arrow.
void cLuckyItemToolTipPopup::showArrow(int slot) {
    for (int i = 0; i < 4; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "<scene>arrow%d", i + 1);
        show(this, name, i == slot);
    }
}

bool cLuckyItemToolTipPopup::InitLuckyItemToolTipPopup(int slot, const _SKILL_UID_INFO* row, OWNED_SKILL_INFO item,
                                                       int enchantNum, int style, const stCHARINFO* card,
                                                       const stSOCKET_INFO* sockets) {
    if (!row) return false;
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    // The skill whose level description and jewel are shown. It differs from the row's own id only
    // when the card's active private set exchanges the skill; the name, the info text and the chat
    // link keep the row's id.
    int id = row->skillUID;
    bool exchanged = false;
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const _ITEM_INFO* cardRow = card && items ? items->GetItemInfo(card->itemInfoUID) : nullptr;
    if (cardRow && lucky->isPrivateGroupCharacter(cardRow->characterType, card->gradeType)) {
        const int other = lucky->getActiveExchangedPrivateSetSkillUID(card->itemInfoUID, card->gradeType, row);
        // A result below 1 means that no exchange is active, and id stays that of the row.
        if (other >= 1) {
            id = other;
            exchanged = true;
        }
    }
    const int subType = item.subType;
    // A jewel counts when it matches either the shown skill or the item's sub type. The test uses
    // the exchanged id, so it has to come after the exchange step.
    const bool jewel = row->SkillLink_Type != kNoJewelLink &&
                       (cUtil::haveJewelWithSkillUID(id, sockets) || cUtil::haveJewelWithSkillType(subType, sockets));
    // A style other than 0 or 1 ends here, before a layout is loaded.
    const char* file = style == 0 ? kCardFile : style == 1 ? kBoxFile : nullptr;
    if (!file) return false;
    const bool sPlus = row->itemGrade == kSPlusGrade;
    // Grade and jewel each change the layout name: an item of grade 5 with a jewel gives
    // "pop_iteminfo_SS_jewel", one of another grade with a jewel "pop_iteminfo_jewel".
    const char* scene = sPlus && jewel ? "pop_iteminfo_SS_jewel" : sPlus ? "pop_iteminfo_SS" : jewel ? "pop_iteminfo_jewel" : "pop_iteminfo";
    if (!build(file, scene)) return false;
    adjustUINodeToPivot(true);
    // Without a dictionary entry the labels keep what the layout holds, but the popup still opens
    // with its arrow and link.
    if (luckyitemtext::HasDictionary(row->skillUID)) {
        setLabel(this, "<text>itemname", luckyitemtext::Name(row->skillUID));
        std::string stat;
        // An item shown without a slot is described by its own id at level 0, with neither the
        // exchange nor an enchant level applied.
        if (slot >= 4) {
            stat = cUtil::getSkillMainDescriptionByUID(row->skillUID, 0, 0, jewel, sockets);
        } else {
            int level = enchantNum;
            // A level of -1 asks for the level of whatever the player has equipped in this slot;
            // other values are used as given.
            if (level == -1) level = cUtil::getEquipSkillItemEnchantNum(g->GetMyPlayerInfoInLobby(), slot);
            stat = cUtil::getSkillMainDescriptionByUID(id, level, 0, jewel, sockets);
        }
        setLabel(this, "<text>itemstat", stat);
        // The colour marks a description taken from the exchanged skill, so it is left out for
        // slots of 4 or more, whose text uses the row's own id.
        if (exchanged && slot < 4) cLuckyItemManager::changePrivateSetLuckyItemFontColor(getControlAsCCZqFont("<text>itemstat"), 1);
        setLabel(this, "<text>iteminfo", luckyitemtext::Info(row->skillUID));
        setLabel(this, "<text>iteminfo_ss", cUtil::getSkillSubDescription(item, sockets));
        if (jewel) {
            const JEWEL_INFO* info = cUtil::getJewelInfoWithSkillUID(id, sockets);
            // Same order as the test above: a jewel for the skill is preferred to one for its sub
            // type.
            if (!info) info = cUtil::getJewelInfoWithSkillType(subType, sockets);
            if (info) {
                if (engine::Node* icon = getControl("<layer>jewelicon")) cJewelManager::AddJewelIcon(icon, info, 255);
                setLabel(this, "<text>jewelinfo", cJewelManager::sharedClass()->GetJewelAbilityInfoByText(info->JewelID));
            }
        }
    }
    showArrow(slot);
    m_link.itemId = row->skillUID;
    m_link.subType = item.subType;
    m_link.subValue = item.subValue;
    m_link.owned = inventory && inventory->GetSkillItem(item.ownedSkillUID) ? 1 : 0;
    updateLinkButton();
    return true;
}

bool cLuckyItemToolTipPopup::InitLuckyItemToolTipPopup(int slot) {
    if (!build(kCardFile, "pop_iteminfo")) return false;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    // Without a player or an inventory the popup still counts as built and keeps the layout's own
    // texts, arrows and link button.
    if (!player || !inventory) return true;
    setLabel(this, "<text>itemname", "");
    SkillManager* skills = inventory->getSkillManager();
    if (skills && skills->CheckSkillSlotEnable(slot, player->getCardGradeType())) {
        setLabel(this, "<text>itemstat", uitext::text("s2804"));
        setLabel(this, "<text>iteminfo", uitext::text("s2805"));
    } else {
        setLabel(this, "<text>itemstat", uitext::text("s2806"));
        // The range test guards the table index. A locked slot 2 reads "s2809".
        if (slot >= 0 && slot < 4) setLabel(this, "<text>iteminfo", uitext::text(kLockedTexts[slot]));
    }
    showArrow(slot);
    show(this, "<btn>btn_chat_link", false);
    return true;
}

bool cLuckyItemToolTipPopup::InitCharSkillToolTipPopup(const _SKILL_UID_INFO*, int skillId, int level,
                                                       CHARACTER_SKILL_ORDER order, bool needsJob, bool hasJob) {
    if (!build(kCardFile, "popup_iteminfo2")) return false;
    show(this, "<scene>arrow1", order == CHARACTER_SKILL_ORDER_FIRST);
    show(this, "<scene>arrow2", order == CHARACTER_SKILL_ORDER_SECOND);
    if (luckyitemtext::HasDictionary(skillId)) {
        if (engine::Node* layer = getControl("<layer>luckyitem"))
            if (cLuckyItemInfoScene* face = cLuckyItemInfoScene::node()) {
                face->InitLuckyItemInfo(skillId, CCZqUILayer::CommandCallback(), true, false);
                face->UpdateSize(layer->getContentSize(), false);
                layer->addChild(face);
            }
        setLabel(this, "<text>itemstat", cUtil::getSkillMainDescriptionByUID(skillId, level, 1, false, nullptr));
    }
    show(this, "<scene>require_job_tag", order == CHARACTER_SKILL_ORDER_FIRST && needsJob && !hasJob);
    // Starting from an empty link keeps the sub type, sub value and owned flag at zero, as only
    // the skill id is known here.
    m_link = stChatLinkLuckyItem{};
    m_link.itemId = skillId;
    updateLinkButton();
    return true;
}

// The button shows only for a family member with no chat popup open, no AI play and no script
// layer or out-of-game layer active. A missing script system counts as no script. The state is
// worked out once per call, so a later change needs another call.
void cLuckyItemToolTipPopup::updateLinkButton() {
    const bool scripts = g_pScriptSystem && (g_pScriptSystem->getIsOutGameLayer() || g_pScriptSystem->IsScriptLayer());
    const bool on = cFamilyManager::sharedClass()->isFamilyMember() && !cChatUiPopup::get() &&
                    !cGlobal::sharedClass()->getAiPlayFlag() && !scripts;
    show(this, "<btn>btn_chat_link", on);
}

void cLuckyItemToolTipPopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(name, "<btn>close")) {
        closePopup(nullptr);
    } else if (is(name, "<btn>goinven")) {
        cSceneManager* scenes = cSceneManager::sharedClass();
        const SCENE now = scenes->getCurSceneID();
        // Leaving the parent may drop the last reference while this handler is still running;
        // retain with autorelease keeps the object alive until the pool is next drained.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
        // The current scene is recorded before the change, except for the lobby, which is not
        // recorded.
        if (now != SCENE_LOBBY) cGlobal::sharedClass()->AddPrevScene(now, 1);
        scenes->ChangeScene(SCENE_LUCKYITEM);
    } else if (is(name, "<btn>btn_chat_link")) {
        cChatUiPopup::show(m_link);
    }
}
