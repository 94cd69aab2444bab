#pragma once
// The tooltip of one lucky item of a card's four slots: the slot and the item it was opened for
// (skill id, enchant level, the slot's item record, the card). It draws no panels.
//
#include <cstdint>

#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Account/PlayerRecords.h"

class cLuckyItemToolTipPopup : public CCZqPopupEx {
public:
    static cLuckyItemToolTipPopup* node();
    // An empty slot.
    bool InitLuckyItemToolTipPopup(int slot);
    bool InitLuckyItemToolTipPopup(int slot, int skillId, const stSOCKET_INFO* sockets, const OWNED_SKILL_INFO* item,
                                   int enchant, const stCHARINFO* card);
    int getSlot() const { return m_slot; }
    int getSkillId() const { return m_skillId; }
    int getEnchant() const { return m_enchant; }
    const OWNED_SKILL_INFO& getItem() const { return m_item; }
    int32_t getCardItemInfoUID() const { return m_cardItemId; }

protected:
    cLuckyItemToolTipPopup() = default;

private:
    int m_slot = -1;
    int m_skillId = 0;
    int m_enchant = 0;
    OWNED_SKILL_INFO m_item{};
    int32_t m_cardItemId = 0;
};
