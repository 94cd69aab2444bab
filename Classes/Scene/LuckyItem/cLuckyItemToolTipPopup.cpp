/*
 * Makes an autoreleased tooltip popup and stores the slot, skill, enchant, item and card it was
 * opened for, which its getters read back.
 */
#include "Scene/LuckyItem/cLuckyItemToolTipPopup.h"

cLuckyItemToolTipPopup* cLuckyItemToolTipPopup::node() {
    auto* popup = new cLuckyItemToolTipPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLuckyItemToolTipPopup::InitLuckyItemToolTipPopup(int slot) {
    m_slot = slot;
    m_skillId = 0;
    m_enchant = 0;
    m_item = OWNED_SKILL_INFO{};
    return true;
}

bool cLuckyItemToolTipPopup::InitLuckyItemToolTipPopup(int slot, int skillId, const stSOCKET_INFO*,
                                                       const OWNED_SKILL_INFO* item, int enchant,
                                                       const stCHARINFO* card) {
    // The reset comes first, so a null item leaves an empty record rather than the one from an
    // earlier call.
    InitLuckyItemToolTipPopup(slot);
    m_skillId = skillId;
    m_enchant = enchant;
    if (item) m_item = *item;
    m_cardItemId = card ? card->itemInfoUID : 0;
    return true;
}
