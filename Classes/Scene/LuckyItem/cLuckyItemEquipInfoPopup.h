#pragma once
// The information popup of an owned lucky item on the equip tab (instant popup 256): the item
// and the kind it was opened for (0 chosen for equipping, 1 equipped), and its equip mode while
// the tab waits for a slot. Closing it ends the tab's selection.
#include <cstdint>

#include "RenderBridge/CCZqPopupEx.h"

class cLuckyItemEquipInfoPopup : public CCZqPopupEx {
public:
    static cLuckyItemEquipInfoPopup* node();
    // False when the item is not owned.
    bool InitLuckyItemPopup(int type, int64_t ownedUID, int deckType, int deckNum);
    void SetEquipMode(bool on) { m_equipMode = on; }
    bool getEquipMode() const { return m_equipMode; }
    int getType() const { return m_type; }
    int64_t getOwnedUID() const { return m_ownedUID; }
    // Ends the equip tab's selection and closes the popup.
    void CloseLuckyItemInfoPopup();

protected:
    cLuckyItemEquipInfoPopup() = default;

private:
    int m_type = 0;
    int64_t m_ownedUID = -1;
    bool m_equipMode = false;
};
