#pragma once
// The character card detail popup: what the family chat link needs of it (item id, grade, the
// three sockets, whether the card is owned), filled from a player's equipped card record. It
// draws no large card face or panels.
#include <cstdint>

#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Account/PlayerRecords.h"

class cCardInfoPopup : public CCZqPopupEx {
public:
    static cCardInfoPopup* node();
    void clearData();
    // A player's equipped card with its sockets (null: none); false without a card record.
    bool InitCardInfoPopup(const stCHARINFO* card, const stSOCKET_INFO* sockets);
    int32_t getItemInfoUID() const { return m_itemId; }
    int32_t getGrade() const { return m_grade; }
    const stSOCKET_INFO& getSocket(int i) const { return m_sockets[i < 0 ? 0 : i > 2 ? 2 : i]; }
    bool isOwned() const { return m_owned; }

protected:
    cCardInfoPopup() { clearData(); }

private:
    int32_t m_itemId = 0;
    int32_t m_grade = 0;
    stSOCKET_INFO m_sockets[3]{};
    bool m_owned = false;
};
