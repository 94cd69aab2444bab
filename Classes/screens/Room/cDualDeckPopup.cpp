/*
 * Slides up a popup showing both decks of the main dual deck with their character card, skills,
 * lucky items and dice. build prepares the layout and calls UpdateDualDeck, which has
 * UpdateSkillItemInfo make a fresh panel for each deck. Every page button of a lucky-item bar
 * carries its deck number, slot and following page packed into its user data; OnCommand unpacks
 * them, and OnCommandSkillAbility finds the bar again through the child tags set while building.
 * The edit buttons leave for the deck scene, and closePopup slides the popup out before destroying
 * it.
 */
#include "cDualDeckPopup.h"

#include <cstdint>
#include <string>

#include "ui/CCScrollText.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "RoomUi.h"
#include "cRoomItemScene.h"
#include "cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"

using roomui::show;

// With 32-bit pointers the upper half of the value, which holds the deck number, would be cut off.
static_assert(sizeof(void*) >= sizeof(int64_t), "a button's user value is kept in its user data pointer");

namespace {

constexpr const char* kFile = cRoomItemScene::kFile;
constexpr int kButtonSound = 7;
constexpr int kCardTag = 0;
// The same number as kBarTag does no harm: rows hang under an icon layer inside a bar, bars under
// a slot's holder, and tags are looked up among direct children.
constexpr int kRowTag = 1;
constexpr int kBarTag = 1;
constexpr int kDiceTag = 2;
// Slots count from 0 in the deck record and from 1 in the control names, so 0 to 3 become
// Epuipitem1 to Epuipitem4.
constexpr int kLuckySlots = 4;
// The grade must be above this, so an item of grade 5 has the third row and one of grade 4 does
// not.
constexpr int kThirdAbilityGrade = 4;

USERINFO* ownRecord() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo() : nullptr;
}

// Gives an empty string when the tables or the row are missing. The key is read with its field
// size, as it may fill the field without a terminator.
std::string dictionaryName(int skillUID) {
    const _LuckyItemDictionary* row = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(skillUID) : nullptr;
    if (!row) return "";
    return uitext::text(roomui::field(row->nameKey, sizeof row->nameKey).c_str());
}

// The labels of a bar's rows are plain or scrolling labels.
void setLabel(CCZqUILayer* layer, const char* name, const std::string& text) {
    // uilayout::setLabel is kept for the labels that are not scrolling ones.
    if (CCScrollText* scroll = dynamic_cast<CCScrollText*>(layer->getControl(name))) {
        scroll->setText(text.c_str());
        return;
    }
    uilayout::setLabel(layer, name, text);
}

}  // namespace

// Layout: deck number in bits 32 to 63, slot in bits 8 to 15, next page in bits 0 to 7. Deck 12,
// slot 2, next 1 gives 0x0000000C00000201. The number passes through uint32_t so that a negative
// one can't spread its sign bits, and slot and page are masked, so they must lie within 0 to 255.
int64_t cDualDeckPopup::makeSkillSlotInfoBit(int deckNum, int slotIndex, int nextBtnType) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(deckNum)) << 32 |
                                static_cast<uint64_t>(slotIndex & 0xFF) << 8 |
                                static_cast<uint64_t>(nextBtnType & 0xFF));
}
// Shifts as unsigned and narrows to 32 bits before going back to int: 0x0000000C00000201 gives 12.
int cDualDeckPopup::getDeckNumBySkillSlotBit(int64_t value) {
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value) >> 32));
}
// Drops the page byte and masks off the deck number: 0x...0201 shifted by 8 ends in 2.
int cDualDeckPopup::getSlotIndexBySkillSlotBit(int64_t value) {
    return static_cast<int>((value >> 8) & 0xFF);
}
int cDualDeckPopup::getNextBtnTypeBySkillSlotBit(int64_t value) {
    return static_cast<int>(value & 0xFF);
}

// The pointer holds a number, not an address, so nothing may dereference or free it.
void cDualDeckPopup::setUserDataEX(engine::Node* button, int64_t value) {
    if (button) button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(value)));
}
// A null button gives 0, which unpacks to deck 0; OnCommandSkillAbility turns that away, because
// its last digit is neither 1 nor 2.
int64_t cDualDeckPopup::getUserDataEX(const engine::Node* button) {
    return button ? static_cast<int64_t>(reinterpret_cast<intptr_t>(button->getUserData())) : 0;
}

// Goes through build, which calls init itself. On failure the popup is not autoreleased yet and is
// deleted directly.
cDualDeckPopup* cDualDeckPopup::node() {
    auto* popup = new cDualDeckPopup;
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDualDeckPopup::build() {
    if (!init() || !initWithMultiSceneOfFile(kFile, "match_item_dual", false, kPopupOpenActionType_None))
        return false;
    // Remembered as the resting place for both slides. With y at 100 and a height of 300 the popup
    // starts at -200 and moves up to 100; closePopup takes it back down to -200.
    m_openPosition = getPosition();
    const float height = getUIRect().size.height;
    setPosition(engine::Vec2(m_openPosition.x, m_openPosition.y - height));
    if (engine::ActionInterval* up =
            engine::EaseInOut::create(engine::MoveTo::create(kSlideSeconds, m_openPosition), kSlideRate)) {
        // The tag lets closePopup stop this slide when the popup is closed before it ends.
        up->setTag(kSlideTag);
        runAction(up);
    }
    setCommandTarget(this, &cDualDeckPopup::OnCommand);
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(false, true);
    preventTouchOutside(true);
    // Has no result to test: when the decks are missing the popup still opens, with its frames
    // unfilled.
    UpdateDualDeck();
    return true;
}

// Needs the inventory, the lobby player and both decks. If one is missing it returns before
// changing anything on screen.
void cDualDeckPopup::UpdateDualDeck() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    cDeckInfo* first = nullptr;
    cDeckInfo* second = nullptr;
    if (!inventory || !me || !inventory->getMainDualDeckInfo(&first, &second) || !first || !second) return;
    // The master may edit in any match state; another player may not while the own match state is
    // 2.
    const bool editable =
        cGlobal::sharedClass()->IsMaster() || me->GetMatchState()[cPlayer::kMatchRoomState] != 2;
    roomui::enable(this, "<btn>edit_done1", editable);
    roomui::enable(this, "<btn>edit_done2", editable);
    if (cImgNumber* number = getControlAsImgNumber("<imgNum>num"))
        number->SetNumber(ZqString(std::to_string(first->getDeckSlotNum())), 0, false, nullptr, false);
    // Both the slot number and the title come from the first deck. An unnamed deck gets the fixed
    // title text, a named one has its name put in place of ##UserName##.
    const std::string name =
        roomui::field(first->GetDeckInfo()->DeckName, sizeof first->GetDeckInfo()->DeckName);
    uilayout::setLabel(this, "<text>dual_title",
            name.empty() ? uitext::text("v67_1088_1") : roomui::replaced("v67_1088", "##UserName##", name));
    UpdateSkillItemInfo(getControlAsCCZqLayer("<layer>frame_dual1"), first);
    UpdateSkillItemInfo(getControlAsCCZqLayer("<layer>frame_dual2"), second);
}

// Rebuilds one deck's panel from scratch, so it can be called again after any change. The panel is
// filled first and added to the frame at the end.
void cDualDeckPopup::UpdateSkillItemInfo(CCZqLayer* frame, cDeckInfo* deck) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    USERINFO* me = ownRecord();
    if (!inventory || !me || !frame || !deck) return;
    // Drops the panel of an earlier call, so kDeckPanelTag marks a single child.
    frame->removeAllChildren();
    const stDECK_INFO* record = deck->GetDeckInfo();
    const int deckNum = record->DeckNum;
    // The last digit of the deck number picks the layout: 12 % 10 is 2 and takes frame_dual_info2,
    // while 11 takes frame_dual_info.
    CCZqUILayer* panel =
        CCZqUILayerEx::simpleUI(kFile, deckNum % 10 == 2 ? "frame_dual_info2" : "frame_dual_info");
    if (!panel) return;
    RondelItemManager* items = inventory->getRondelItemManager();
    cRondelItem* card = inventory->GetItem(record->OwnedCardUID);
    const _ITEM_INFO* cardItem = card ? card->getItemInfo() : nullptr;
    // Without a card, grade and character stay 0, and those zeros go into the slot check further
    // down.
    const int grade = card ? card->GetHaveItem()->gradeType : 0;
    const int character = cardItem ? cardItem->characterType : 0;
    // Filled by makeDeckCardView while it builds the card face. When the layout has no card layer
    // the branch below works it out instead: a private-group character whose skill the equipped
    // items don't apply counts as locked.
    bool linkLock = false;
    if (CCZqLayer* layer = panel->getControlAsCCZqLayer("<layer>dualcard")) {
        layer->removeChildByTag(kCardTag, true);
        if (cCardInfoScene* face = cRoomItemScene::makeDeckCardView(deck, layer->getContentSize(), &linkLock))
            layer->addChild(face, 0, kCardTag);
    } else if (card) {
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        linkLock = lucky->isPrivateGroupCharacter(character, grade) &&
                   !lucky->isApplyCharSkillByEquipPrivateSkill(deck);
    }
    const bool privateGroup =
        card && cLuckyItemManager::sharedClass()->isPrivateGroupCharacter(character, grade);

    // Character skills.
    if (card && items) {
        // Index 0 feeds the controls numbered 1 and index 1 those numbered 2. A value of 0 or less
        // means the character has no such skill.
        const int skills[2] = {items->GetSPlusSkillUID(grade, character),
                               items->GetSpecialSkillUID(grade, character)};
        const int maxExp = items->GetCharacterTypeMaxLevelExp(grade, character);
        if (skills[0] > 0 || skills[1] > 0) {
            show(panel, "<scene>dual_chitem1_job", linkLock);
            for (int n = 1; n <= 2; ++n) {
                const std::string k = std::to_string(n);
                CCZqLayer* layer = panel->getControlAsCCZqLayer(("<layer>dual_chitem" + k).c_str());
                // Each skill switches between two labels: the one ending in _1 carries the skill
                // text, the one without it shows when there is none. With skills {0, 25} the first
                // icon layer is hidden and its plain label shown, while the second gets its image
                // and text.
                const bool has = skills[n - 1] > 0;
                if (layer) {
                    layer->removeAllChildren();
                    layer->setVisible(has);
                }
                if (has) {
                    const CHARACTER_SKILL_ORDER order = n == 1 ? CHARACTER_SKILL_ORDER_FIRST : CHARACTER_SKILL_ORDER_SECOND;
                    show(panel, ("<text>dual_chitem" + k + "_1").c_str(), true);
                    if (layer) cUtil::SetCharacterSkillImage(layer, character, grade, CCZqUILayer::CommandCallback(), order);
                    cUtil::SetCharacterSkillText(panel->getControlAsCCZqFont(("<text>dual_chitem" + k + "_1").c_str()),
                                                 character, grade, maxExp, order);
                    show(panel, ("<text>dual_chitem" + k).c_str(), false);
                } else {
                    show(panel, ("<text>dual_chitem" + k + "_1").c_str(), false);
                    show(panel, ("<text>dual_chitem" + k).c_str(), true);
                }
            }
        } else {
            // With neither skill, the icons and the _1 labels are hidden and the plain labels stay
            // as the layout has them.
            show(panel, "<scene>dual_chitem1_job", false);
            for (int n = 1; n <= 2; ++n) {
                const std::string k = std::to_string(n);
                if (engine::Node* layer = panel->getControl(("<layer>dual_chitem" + k).c_str())) {
                    layer->removeAllChildren();
                    layer->setVisible(false);
                }
                show(panel, ("<text>dual_chitem" + k + "_1").c_str(), false);
            }
        }
    } else if (!card) {
        // Reached only without a card. A card without the item tables matches neither branch and
        // leaves these controls as laid out.
        show(panel, "<scene>dual_chitem1_job", false);
        show(panel, "<text>dual_chitem1_1", false);
        show(panel, "<text>dual_chitem2_1", false);
    }

    // Lucky-item bars.
    SkillManager* skillTables = inventory->getSkillManager();
    // The inventory's tables come first, then the shared ones. Both may be missing, which is why
    // skillRow is tested before it is used.
    if (!skillTables && gDataFileMan) skillTables = gDataFileMan->getSkillItem();
    for (int s = 0; s < kLuckySlots; ++s) {
        CCZqLayer* holder =
            panel->getControlAsCCZqLayer(("<layer>Epuipitem" + std::to_string(s + 1)).c_str());
        if (!holder) continue;
        holder->removeAllChildren();
        const int64_t uid = record->OwnedSkillUID[s];
        // A uid of 0 or less is an empty slot. An item the inventory doesn't return is treated the
        // same way and gets the empty bar.
        cSkillItem* owned = uid > 0 ? inventory->GetSkillItem(uid) : nullptr;
        const int skillUID = owned ? owned->GetSkillItem()->SkillUID : 0;
        const _SKILL_UID_INFO* skillRow =
            owned && skillTables ? skillTables->GetSkillUIDInfo(skillUID) : nullptr;
        const bool third = skillRow && skillRow->itemGrade > kThirdAbilityGrade;
        CCZqUILayer* bar = CCZqUILayerEx::simpleUI(kFile, owned ? "luckyitem_bar" : "luckyitem_bar_empty");
        if (!bar) continue;
        // Each bar is a UI layer of its own, so its buttons have to be pointed at this popup's
        // OnCommand.
        bar->setCommandTarget(this, &cDualDeckPopup::OnCommand);
        bar->adjustUINodeToPivot(true);
        // The check takes the slot counted from 0, the scene name counts from 1: slot 0 shows
        // slot_lock_1.
        const bool slotOpen = inventory->CheckSkillSlotEnable(s, grade);
        const std::string lockScene = "slot_lock_" + std::to_string(s + 1);
        // Hides the mark on an open slot and picks the lock picture only for a closed one. The
        // empty bar has one mark, the filled bar one for each row.
        auto lockMark = [&](const char* name) {
            if (CCZqSprite* mark = bar->getControlAsCCZqSprite(name)) {
                mark->setVisible(!slotOpen);
                if (!slotOpen) mark->setSceneWithName(lockScene.c_str(), false);
            }
        };
        if (owned) {
            lockMark("<_scene>lock1");
            lockMark("<_scene>lock2");
            if (third) lockMark("<_scene>lock3");
        } else {
            lockMark("<_scene>lock");
        }
        if (owned) {
            const OWNED_SKILL_INFO info = *owned->GetSkillItem();
            // Without a dictionary row the icons are still built, but the labels keep the text of
            // the layout.
            const bool hasDictionary = gDataFileMan && gDataFileMan->GetLuckyItemDictionary(skillUID);
            // Fills one row of the bar, and skips it entirely unless both its icon layer and its
            // label exist. The label is shown even when no text is set.
            auto fillRow = [&](const char* iconName, const char* labelName, const std::string& text,
                               bool withText) {
                CCZqLayer* icon = bar->getControlAsCCZqLayer(iconName);
                if (!icon || !bar->getControl(labelName)) return;
                icon->removeChildByTag(kRowTag, true);
                if (cLuckyItemInfoScene* view = cLuckyItemInfoScene::node()) {
                    view->InitLuckyItemInfo(owned, CCZqUILayer::CommandCallback(), -1);
                    view->SetEnhanceMode(true, info.enchantNum);
                    view->SetActivePrivateSetLuckyItem(me);
                    icon->addChild(view, 0, kRowTag);
                    view->UpdateSize(icon->getContentSize(), false);
                }
                if (withText) setLabel(bar, labelName, text);
                show(bar, labelName, true);
            };
            fillRow("<_layer>itemicon1", "<_text>dual_chitem_1", dictionaryName(skillUID), hasDictionary);
            // For a private-group character the active set can exchange the skill that is
            // described; a result below 1 means no exchange. With skill 500, a result of 0 keeps
            // 500 and a result of 620 describes 620. The name in the first row still comes from
            // skillUID.
            int describedUID = skillUID;
            if (privateGroup && cardItem) {
                const int exchanged = cLuckyItemManager::sharedClass()->getActiveExchangedPrivateSetSkillUID(
                    cardItem->itemInfoUID, grade, skillRow);
                if (exchanged >= 1) describedUID = exchanged;
            }
            const std::string main = hasDictionary
                                         ? cUtil::getSkillMainDescriptionByUID(
                                               describedUID, info.enchantNum,
                                               cUtil::SKILL_DESCRIPTION_MODE_CURRENTLEVEL, false, nullptr)
                                         : std::string();
            fillRow("<_layer>itemicon2", "<_text>dual_chitem_2", main, hasDictionary);
            if (third)
                fillRow("<_layer>itemicon3", "<_text>dual_chitem_3_1",
                        hasDictionary ? cUtil::getSkillSubDescription(info, nullptr) : std::string(),
                        hasDictionary);
        }
        // Each button stores the page its press leads to, where 0 is equip_slot1, 1 is equip_slot2
        // and 2 is equip_slot3. With a third row the pages run 0, 1, 2 and back to 0; without one
        // the second button leads straight back to 0. The first is the one visible at the start.
        engine::Node* first = bar->getControl("<btn>equip_slot1");
        engine::Node* second = bar->getControl("<btn>equip_slot2");
        engine::Node* third3 = bar->getControl("<btn>equip_slot3");
        if (first) {
            first->setVisible(true);
            setUserDataEX(first, makeSkillSlotInfoBit(deckNum, s, 1));
        }
        if (second) {
            second->setVisible(false);
            setUserDataEX(second, makeSkillSlotInfoBit(deckNum, s, third ? 2 : 0));
        }
        if (third3) {
            third3->setVisible(false);
            setUserDataEX(third3, makeSkillSlotInfoBit(deckNum, s, 0));
            if (!third) {
                // Disabling greys the button; keep the colour it had.
                const engine::Color3B colour = third3->getColor();
                roomui::enable(bar, "<btn>equip_slot3", false);
                third3->setColor(colour);
                for (engine::Node* child : third3->getChildren()) child->setColor(colour);
            }
        }
        // OnCommandSkillAbility reaches the bar through this tag.
        holder->addChild(bar, 0, kBarTag);
    }

    // Independent of the card: a deck without one still shows its dice, and a dice uid without an
    // owned item leaves the layer empty.
    if (CCZqLayer* dice = panel->getControlAsCCZqLayer("<layer>dice")) {
        dice->removeChildByTag(kDiceTag, true);
        cRondelItem* owned = inventory->GetItem(record->OwnedDiceUID);
        if (const _ITEM_INFO* diceItem = owned ? owned->getItemInfo() : nullptr)
            cUtil::AddItemIcon(dice, diceItem, kDiceTag, false);
    }
    frame->addChild(panel, 0, kDeckPanelTag);
}

// Turns one bar to page next. The frame comes from the last digit of the deck number, so deck 12
// is looked for in frame_dual2. This relies on the first dual deck's number ending in 1 and the
// second's in 2, as UpdateDualDeck fills the frames by order.
void cDualDeckPopup::OnCommandSkillAbility(int deckNum, int slotIndex, int next) {
    const int frameNo = deckNum % 10;
    if (frameNo != 1 && frameNo != 2) return;
    engine::Node* frame = getControl(("<layer>frame_dual" + std::to_string(frameNo)).c_str());
    CCZqUILayer* panel = frame ? roomui::asUI(frame->getChildByTag(kDeckPanelTag)) : nullptr;
    engine::Node* holder =
        panel ? panel->getControl(("<layer>Epuipitem" + std::to_string(slotIndex + 1)).c_str()) : nullptr;
    CCZqUILayer* bar = holder ? roomui::asUI(holder->getChildByTag(kBarTag)) : nullptr;
    // One test covers the whole chain, since a missing frame, panel or holder passes null down to
    // here.
    if (!bar) return;
    // For 0 to 2 exactly one button is shown; another value would hide all three.
    show(bar, "<btn>equip_slot1", next == 0);
    show(bar, "<btn>equip_slot2", next == 1);
    show(bar, "<btn>equip_slot3", next == 2);
    // The label that comes into view starts its scroll again.
    auto restart = [bar](const char* name) {
        if (auto* scroll = dynamic_cast<CCScrollText*>(bar->getControl(name))) {
            scroll->resetScrollWaitTime();
            // Copied first, so that setText doesn't read from a string it may be replacing.
            const std::string text = scroll->getText().c_str();
            scroll->setText(text.c_str());
        }
    };
    if (bar->getControl("<btn>equip_slot2")) restart("<_text>dual_chitem_2");
    if (bar->getControl("<btn>equip_slot3")) restart("<_text>dual_chitem_3_1");
}

// Fetches the decks again instead of keeping pointers from the last update, and does nothing
// unless both are there.
void cDualDeckPopup::editDeck(int which) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cDeckInfo* first = nullptr;
    cDeckInfo* second = nullptr;
    if (!inventory || !inventory->getMainDualDeckInfo(&first, &second) || !first || !second) return;
    cDeckInfo* deck = which == 1 ? first : second;
    cGlobal* g = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    g->setIsRoomMove(true);
    if (scenes->getCurSceneID() == SCENE_ROOM)
        if (auto* room = dynamic_cast<cRoomScene*>(scenes->getCurScene())) {
            cRoomItemScene* panel = room->getRoomItemScene();
            // Leaves the chosen main slot and the return type with the room before the scene
            // changes; a missing item panel counts as slot 0.
            room->setDualDeckMainSlot(panel ? panel->getDualMainSlot() : 0);
            room->setDeckEditReturnType(1);
        }
    // Set before ChangeScene, so that the deck scene finds the chosen deck when it starts.
    cDeckScene::setStartDeckViewMode(DeckViewModeInfo(2, deck->GetDeckInfo()->DeckType, deck->GetDeckInfo()->DeckNum, 0, false));
    // Has to come before ChangeScene, while the current id is still that of the scene to return
    // to.
    g->AddPrevScene(scenes->getCurSceneID(), 0);
    scenes->ChangeScene(SCENE_DECK);
}

void cDualDeckPopup::OnCommand(engine::Node* sender, void* name) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // A null name becomes an empty string and matches no command, though the button sound has
    // already played.
    const std::string command = name ? static_cast<const char*>(name) : "";
    if (command == "<btn>edit_done1") {
        editDeck(1);
    } else if (command == "<btn>edit_done2") {
        editDeck(2);
    } else if (command == "<btn>equip_slot1" || command == "<btn>equip_slot2" ||
               command == "<btn>equip_slot3") {
        // All three page buttons share this path, because the sender's user data says which bar to
        // turn and to which page.
        const int64_t value = getUserDataEX(sender);
        OnCommandSkillAbility(getDeckNumBySkillSlotBit(value), getSlotIndexBySkillSlotBit(value),
                              getNextBtnTypeBySkillSlotBit(value));
    } else if (command == "<btn>dual_btn") {
        closePopup(nullptr);
    }
}

void cDualDeckPopup::closePopup(engine::Action*) {
    // Without the second test another tap during the slide would report the close twice and start
    // a second slide.
    if (!getUINode() || m_closing) return;
    m_closing = true;
    // The close is reported as the slide begins, while the popup still exists; a set callback
    // takes the place of onClosePopup.
    if (m_onCloseTarget)
        m_onCloseTarget(this);
    else
        onClosePopup();
    // A popup closed while still opening would otherwise have two moves pulling at its position.
    stopActionByTag(kSlideTag);
    // Measured from the resting place, not the current position, so a close halfway through the
    // opening ends at the same point.
    const engine::Vec2 down(m_openPosition.x, m_openPosition.y - getUIRect().size.height);
    engine::ActionInterval* move =
        engine::EaseInOut::create(engine::MoveTo::create(kSlideSeconds, down), kSlideRate);
    engine::Sequence* out = move ? engine::Sequence::create(
                                       move, engine::CallFunc::create(this, &CCZqUILayer::destroyUI), nullptr)
                                 : nullptr;
    // Without the move there is nothing to call destroyUI later, so the popup is destroyed at
    // once.
    if (!out) {
        destroyUI();
        return;
    }
    // Input is off during the slide, so no button can act on a popup that is about to be
    // destroyed.
    enableUI(false);
    recursiveLayerTouchEnabled(false);
    // The backdrop fades over the same time as the slide, so both end together.
    if (engine::LayerColor* back = getBackColorLayer())
        back->runAction(engine::FadeTo::create(kSlideSeconds, 0));
    runAction(out);
}
