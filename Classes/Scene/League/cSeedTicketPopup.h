#pragma once
// The channel-ticket popup for the ticket a channel needs: its layout, the seed and flag it was
// opened for and the cancel target. It makes no ticket offer of its own.
//
#include "RenderBridge/CCZqPopupEx.h"
#include "engine/Callback.h"

class cSeedTicketPopup : public CCZqPopupEx {
public:
    static cSeedTicketPopup* node();
    bool init() override;
    bool InitSeedTicket(int seed, bool flag);
    // The close and later buttons call this instead of closing the popup.
    template <class T, class U>
    void setCancelCommandTarget(T* target, void (U::*fn)()) {
        m_cancel = target ? engine::Callback<>(target, fn) : engine::Callback<>();
    }
    void OnCommand(engine::Node* node, void* name);
    int getSeedType() const { return m_seedType; }
    bool getFlag() const { return m_flag; }

protected:
    cSeedTicketPopup() = default;
    int m_seedType = 0;
    bool m_flag = false;
    engine::Callback<> m_cancel;
};
