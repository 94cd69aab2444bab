#pragma once
// The channel-ticket popup for the ticket a channel needs (seeds 1, 2, 4, 5 and 6): its texts,
// price and icons; buying the ticket with in-game currency, for the champion league also a gold
// ticket at the event discount, or entering free while the seed's free-ticket buff runs; the
// cancel target the close and later buttons call instead of closing.
#include "ui/CCZqPopupEx.h"
#include "engine/Callback.h"

struct _ITEM_INFO;

class cSeedTicketPopup : public CCZqPopupEx {
public:
    static constexpr int kChannelTag = 373;
    static cSeedTicketPopup* node();
    bool init() override;
    bool InitSeedTicket(int seed, bool flag);
    // The close and later buttons call this instead of closing the popup.
    template <class T, class U>
    void setCancelCommandTarget(T* target, void (U::*fn)()) {
        m_cancel = target ? engine::Callback<>(target, fn) : engine::Callback<>();
    }
    void SetDefaultButton(bool freeBuff);
    void SetPopupInfo(bool freeBuff);
    void OnCommand(engine::Node* node, void* name);
    int getSeedType() const { return m_seedType; }
    bool getFlag() const { return m_flag; }
    // The gold ticket's price in currency 5 after the active champion event 7 (full otherwise).
    static double goldPrice(const _ITEM_INFO& item);

protected:
    cSeedTicketPopup() = default;
    // The free-ticket buff of the seed runs.
    bool freeBuffActive() const;
    void buyTicket(bool gold);
    // After a limit message or a shop redirect: closes unless in the champion league scene.
    void closeUnlessChampion();
    int m_seedType = 0;
    int m_ticketItemId = 0;
    int m_goldTicketItemId = 0;
    bool m_flag = false;
    int m_leagueId = 0;
    engine::Callback<> m_cancel;
};
