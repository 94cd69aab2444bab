#pragma once
// The full panel of one deck (or one half of a dual deck): the card with its character skills,
// jewels and event buff, the dice, the four lucky-item slots with their abilities, the frame,
// the deck's ability totals and, for dual halves, the two names. Lucky items are placed into
// slots here and every deck equip request of the editor goes out from here.
#include <cstdint>
#include <string>

#include "DeckMessage.h"
#include "screens/Common/cMessageBox.h"

class cRondelItem;
class cSkillItem;
class cDeckInfo;

// One filled lucky-item slot: two layouts (controls ending in 1 and 2), the main ability or
// the second one.
class cDualControlSkillItemInfoSlot : public CCZqUILayerEx {
public:
    static cDualControlSkillItemInfoSlot* node();
    // Draws the item of the slot; its widgets and buttons report to handler.
    void updateSkillItem(int type, int number, int slot, cSkillItem* item, cRondelItem* card,
                         const CommandCallback& handler);
    // True: layout 1 (the main ability); false: layout 2.
    void showAbilityType(bool main);
    void enableEquipSlotButton(bool on);
    void enableUnEquipButton(bool on);
    int64_t getSkillItemUID() const { return m_uid; }
    bool hasSecondAbility() const { return m_hasSecond; }
    int getSlot() const { return m_slot; }

private:
    cDualControlSkillItemInfoSlot() = default;
    int m_type = -1;
    int m_number = -1;
    int m_slot = -1;
    int64_t m_uid = -1;
    bool m_hasSecond = false;
};

class cDeckInfoLayer : public CCZqUILayerEx, public DeckMessage {
public:
    static constexpr int kAbilityKinds = 13;
    static constexpr int kDefaultAbilityKind = 5;
    static constexpr int kSlots = 4;
    // Child tags of the panel's popups, and of the slot layers' children.
    static constexpr int kCardInfoTag = 12, kSkillItemInfoTag = 13, kJewelInfoTag = 14, kDiceInfoTag = 15, kBuffTipTag = 16;
    static constexpr int kAbilityPopupTag = 6, kSlotBarTag = 2, kTwinkleTag = 3, kTooltipTag = 10;
    static constexpr int kPrivateUnequipPopupTag = 469;
    static constexpr float kTooltipSeconds = 5.0f;

    // "deckInfo" for a single deck and a left half, "deckInfo_dual2" for a right half.
    static cDeckInfoLayer* create(const char* scene);
    bool initInfo(const char* file, const char* scene);
    // frameButtons: 1 the frame's "<btn>edit", 2 its "<btn>changeSlot", 0 neither.
    void updateDeckInfo(int type, int number, int frameButtons);
    void processDeckMessage(int kind, DeckMessageParam* param) override;
    // Positions 3-6; uid 0 empties the slot.
    void sendEquipSkillItem(int position, int64_t uid);
    // Starts (uid above 0) or ends placing a lucky item.
    void enableEquipSkillItem(int64_t uid);
    // Puts the item being placed into the slot whose widget holds slotItemUid.
    void changeSkillSlotItem(int64_t slotItemUid);
    // The slot an item goes to: on an exclusive-group card, the exclusive index naming its group.
    int changePrivateGroupSlotIndex(int slot, int64_t uid);
    void changeSkillSlotAbilityInfo(int64_t uid, bool main);
    void showAbilityInfoPopup(bool expanded);
    void playFrameEffect(bool on);
    void removePopup(bool collapse);
    void OnCommand(engine::Node* node, void* command);
    void OnCommandItem(engine::Node* node, void* command);
    void OnCommandDiceAbilityInfo(engine::Node* node, void* command);

    int getDeckType() const { return m_type; }
    int getDeckNum() const { return m_number; }
    bool getSlotLayout(int slot) const { return slot >= 0 && slot < kSlots && m_layout[slot]; }
    bool isAbilityExpanded() const { return m_expanded; }
    // The settings key of the selected ability kind for this deck.
    std::string abilityKindKey() const;
    static std::string tooltipKey(int type, int number, int slot);

private:
    cDeckInfoLayer() = default;
    cDeckInfo* deck() const;
    cRondelItem* card() const;
    int cardGrade() const;
    int cardItemId() const;
    int cardCharacterType() const;
    bool isPrivateGroupCard() const;
    int privateSlotCount() const;
    void updateNickName();
    void updateCardInfo();
    void updateCharSkill(int index, int skill, bool locked, int level, const void* sockets);
    void updateSkillItemInfo();
    void showSkillSlotEnableTooltip(engine::Node* slotLayer, int slot, cDualControlSkillItemInfoSlot* widget);
    void updateDeckFrame(int frameButtons);
    void updateDiceInfo();
    // The 13 totals and dice values of the shown deck.
    void abilityValues(int total[kAbilityKinds], int dice[kAbilityKinds]) const;
    void placeInto(int slot);
    // Plays the click; while a guide script runs hands the command to it as kind 18. True when
    // the command is done with (also without a name).
    bool tutorialCommand(engine::Node* node, const char* name);
    void openInfoPopup(engine::Node* popup, int tag);
    bool ownsLuckyItem(int64_t uid, int* slot) const;

    int m_type = EDECK_MAX;
    int m_number = -1;
    int64_t m_placing = -1;
    int m_abilityKind = kAbilityKinds;
    bool m_layout[kSlots] = {true, true, true, true};
    bool m_expanded = false;
    bool m_hasDeck = false;
    stDECK_INFO m_deck{};
};

// The confirmation before taking an exclusive lucky item out of a deck.
class cDeckSkillItemPrivateUnEquipNoticePopup : public cMessageBox {
public:
    static cDeckSkillItemPrivateUnEquipNoticePopup* node();
    // False (nothing built) without the deck, for a slot above 3 or without an owned item with
    // its skill record there.
    bool InitPopup(int type, int number, int slot);
    void OnCommand(engine::Node* node, void* command);

private:
    cDeckSkillItemPrivateUnEquipNoticePopup() = default;
    int m_type = EDECK_MAX;
    int m_number = -1;
    int m_slot = -1;
};
