#pragma once
// The popups of the deck inventory that put a touched card, lucky item or dice into the deck
// being edited. A card or dice goes to the server at once; a lucky item goes to the deck panel
// as a deck message, which asks for the slot.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "DeckMessage.h"

class cDeckInvenEquipPopup : public CCZqPopupEx, public DeckMessage {
public:
    virtual void EquipLogic(int slot) = 0;
    int getDeckType() const { return m_type; }
    int getDeckNum() const { return m_number; }
    // The back key acts only while the scene manager allows it and no guide script runs.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    cDeckInvenEquipPopup() = default;
    bool build(const char* scene);
    // While a guide script runs the command goes to it as deck message 18; true then.
    bool forwardToTutorial(engine::Node* node, const char* command);
    int m_type = EDECK_MAX;
    int m_number = -1;
    bool m_built = false;
};

class cDeckInvenCardEquipPopup : public cDeckInvenEquipPopup {
public:
    static cDeckInvenCardEquipPopup* create();
    // False, and nothing kept, without the card.
    bool updateInfo(int deckType, int deckNumber, long long uid);
    // Each of the 13 abilities against the deck's current card: an arrow up or down with the
    // difference, "-" when equal.
    void updateCompareAbility(long long uid);
    void EquipLogic(int slot) override;
    void OnCommand(engine::Node* node, void* command);

private:
    cDeckInvenCardEquipPopup() = default;
    int64_t m_uid = 0;
};

class cDeckInvenSkillItemEquipPopup : public cDeckInvenEquipPopup {
public:
    static cDeckInvenSkillItemEquipPopup* create();
    // False, and nothing built, without the item, its skill record, its dictionary entry or the deck.
    bool initPopup(int deckType, int deckNumber, long long uid);
    // Closes and hands (slot, uid) to the deck panel.
    void EquipLogic(int slot) override;
    void OnCommand(engine::Node* node, void* command);
    void clickBackKeyCallBack();
    int64_t getSkillItemUID() const { return m_uid; }

private:
    cDeckInvenSkillItemEquipPopup() = default;
    int64_t m_uid = 0;
    // The first empty slot (4 when all are full), the exclusive slot of its group on an
    // exclusive-group card.
    int m_slot = 4;
};

// The three dice popups differ only in their scene.
class cDeckInvenDicePopup : public cDeckInvenEquipPopup {
public:
    // False, and nothing kept, without the deck or the dice's item record.
    bool updateInfo(int deckType, int deckNumber, int itemId);
    void refreshUI();
    // Max mode on an owned dice at its maximum shows "v58_1321" and changes nothing.
    void updateDiceAbilityGauge(bool max);
    // A dice not owned: the dice scene's purchase popup, or the shop's dia page without the dia.
    void checkBuyDiceItem();
    // An owned dice: the enchant request, or the shop's gold page without the gold.
    void checkEnchantDiceItem();
    void EquipLogic(int slot) override;
    void OnCommand(engine::Node* node, void* command);
    int getDiceItemID() const { return m_itemId; }
    virtual const char* sceneName() const = 0;

protected:
    cDeckInvenDicePopup() = default;
    int m_itemId = 0;
};

class cDeckInvenEquipEnchantDicePopup : public cDeckInvenDicePopup {
public:
    static cDeckInvenEquipEnchantDicePopup* create();
    const char* sceneName() const override { return "dice_info_equip"; }
};

class cDeckInvenEnchantDicePopup : public cDeckInvenDicePopup {
public:
    static cDeckInvenEnchantDicePopup* create();
    const char* sceneName() const override { return "dice_info_enchant"; }
};

class cDeckInvenBuyDicePopup : public cDeckInvenDicePopup {
public:
    static cDeckInvenBuyDicePopup* create();
    const char* sceneName() const override { return "dice_info_buy"; }
};
