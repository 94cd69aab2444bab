#pragma once
// The popups that show one equipped item of a deck (card, jewels, dice, lucky item) beside the
// control it was opened from. The plain classes open from the deck rows, the variants from the
// deck panel. Each remembers its deck and item, shows the side it opened on, and offers the
// actions on the item: take it out, jump into the editor's inventory, or leave to enchant it.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "DeckMessage.h"

// The side a popup opened on: 0 none, 1-4 the anchor it stands by.
using UI_LABEL = int;

class cDeckItemInfoPopup : public CCZqPopupEx, public DeckMessage {
public:
    int getDeckType() const { return m_type; }
    int getDeckNum() const { return m_number; }
    // Each kind of popup draws its own arrows for the label; the base draws none.
    virtual void setUILabel(UI_LABEL label);
    void OnCommand(engine::Node* node, void* command);
    // The command of a pressed control; true when it was one of this popup's.
    virtual bool runCommand(engine::Node* node, const char* command);

protected:
    cDeckItemInfoPopup() = default;
    // Builds the popup from a scene of the deck file; pivot-aligned popups let Back close them.
    bool build(const char* scene, bool pivot);
    // The main single deck keeps its card and dice ("v67_1166"); otherwise the item of this kind
    // is taken out. The popup closes either way.
    void unequip(int kind);
    // The editor on this deck with the inventory on a kind.
    void openInventory(int kind);
    int m_type = EDECK_MAX;
    int m_number = -1;
};

class DeckCardInfoPopup : public cDeckItemInfoPopup {
public:
    static DeckCardInfoPopup* create();
    // False without the deck; the card's name, level, skills and gauges show when it is owned.
    bool updateCardInfo(int type, int number);
    // Max mode on a card at its grade's maximum experience shows "s3865" and changes nothing.
    void updateCardAbilityGauge(bool max);
    void setUILabel(UI_LABEL label) override;
    bool runCommand(engine::Node* node, const char* command) override;

protected:
    virtual const char* sceneName() const { return "pop_cardinfo_deck"; }
    int64_t m_cardUID = -1;
};

class cDualControlEquipCardInfoPopup : public DeckCardInfoPopup {
public:
    static cDualControlEquipCardInfoPopup* create();

protected:
    const char* sceneName() const override { return "pop_cardinfo"; }
};

class DeckJewelInfoPopup : public cDeckItemInfoPopup {
public:
    static DeckJewelInfoPopup* create();
    bool updateJewelInfo(int type, int number);
    void setUILabel(UI_LABEL label) override;
    bool runCommand(engine::Node* node, const char* command) override;

protected:
    virtual const char* sceneName() const { return "pop_geminfo_deck"; }
    virtual bool pivot() const { return false; }
    int64_t m_cardUID = -1;
};

class cDualControlEquipJewelInfoPopup : public DeckJewelInfoPopup {
public:
    static cDualControlEquipJewelInfoPopup* create();

protected:
    const char* sceneName() const override { return "pop_geminfo"; }
    bool pivot() const override { return true; }
};

class DeckDiceInfoPopup : public cDeckItemInfoPopup {
public:
    static DeckDiceInfoPopup* create();
    // False without the deck or its owned dice.
    bool updateDiceInfo(int type, int number);
    // Max mode on a dice at its maximum enchant shows "v58_1321" and changes nothing.
    void updateDiceAbilityGauge(bool max);
    void setUILabel(UI_LABEL label) override;
    bool runCommand(engine::Node* node, const char* command) override;
    int getDiceItemID() const { return m_diceItemID; }

protected:
    virtual const char* sceneName() const { return "pop_diceinfo_deck"; }
    virtual bool pivot() const { return false; }
    int m_diceItemID = 0;
};

class cDualControlEquipDiceInfoPopup : public DeckDiceInfoPopup {
public:
    static cDualControlEquipDiceInfoPopup* create();

protected:
    const char* sceneName() const override { return "pop_diceinfo"; }
    bool pivot() const override { return true; }
};

class DeckSkillItemInfoPopup : public cDeckItemInfoPopup {
public:
    static DeckSkillItemInfoPopup* create();
    // False for a slot outside 0-3, a missing deck, or an item there that is not owned or has
    // no skill record or dictionary entry.
    bool initInfoPopup(int type, int number, int slot);
    void setUILabel(UI_LABEL label) override;
    bool runCommand(engine::Node* node, const char* command) override;
    virtual std::string getSuffixMultisceneName() const { return "_deck"; }
    int getSlot() const { return m_slot; }
    int64_t getItemUID() const { return m_itemUID; }
    const std::string& getSceneName() const { return m_scene; }

protected:
    int m_slot = -1;
    int64_t m_itemUID = -1;
    std::string m_scene;
};

class cDualControlEquipSkillItemInfoPopup : public DeckSkillItemInfoPopup {
public:
    static cDualControlEquipSkillItemInfoPopup* create();
    std::string getSuffixMultisceneName() const override { return ""; }
};
