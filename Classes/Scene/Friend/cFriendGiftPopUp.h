#pragma once
// The popup that sends a gift to a friend: made and initialised for the present target kept in
// the client state. It shows no shop list.
#include "RenderBridge/CCZqPopupEx.h"

class cFriendGiftPopUp : public CCZqPopupEx {
public:
    static cFriendGiftPopUp* node();
    bool InitFriendGiftPopUp();
    bool isInitialised() const { return m_initialised; }

protected:
    cFriendGiftPopUp() = default;

private:
    bool m_initialised = false;
};
