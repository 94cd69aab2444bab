#pragma once
// The popup of one slot of a character's private set (instant popup 263): the slot's item and
// the item it becomes while the set is active, where to get it, and either a way to the
// lucky-item inventory (mode 0, from a card screen) or equipping the player's best item of the
// set (mode 1 from the lucky-item equip tab, mode 2 from a deck).
#include <cstdint>

#include "ui/CCZqPopupEx.h"

struct PRIVATE_CLASS_FILE_INFO;

class cLuckyItemPrivateSetPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 263;
    enum { Mode_Card = 0, Mode_EquipTab = 1, Mode_Deck = 2 };

    static cLuckyItemPrivateSetPopup* node();
    // False without the private-set record of the slot or either item's row.
    bool InitLuckyItemPrivateSetPopup(int mode, int cardKind, int grade, int slot);
    bool InitLuckyItemPrivateSetPopup_Deck(int deckType, int deckNum, int slot);
    void OnCommand(engine::Node* node, void* data);
    int getKind() const { return m_mode; }
    int getGrade() const { return m_grade; }
    int getSlot() const { return m_slot; }

protected:
    cLuckyItemPrivateSetPopup() = default;
    bool build(const PRIVATE_CLASS_FILE_INFO* record);
    const PRIVATE_CLASS_FILE_INFO* record() const;

private:
    int m_mode = 0;
    int m_cardKind = 0;
    int m_grade = 0;
    int m_slot = -1;
    int m_deckType = -1;
    int m_deckNum = -1;
    int64_t m_bestUID = -1;  // the best owned item of the set that "<btn>equip" equips (negative: none)
};
