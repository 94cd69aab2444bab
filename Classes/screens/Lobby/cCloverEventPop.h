#pragma once
// The popup form of the new-year clover event; its buttons report to the lobby.
#include "ui/CCZqPopupEx.h"

class cCloverEventPop : public CCZqPopupEx {
public:
    static cCloverEventPop* node();
    bool InitCloverEventPop();
    void onClosePopup() override;
    bool getisUpdateFriendList() const { return m_updateFriendList; }
    void setisUpdateFriendList(bool v) { m_updateFriendList = v; }
    bool getIsOnClosePopup() const { return m_onClosePopup; }
    void setIsOnClosePopup(bool v) { m_onClosePopup = v; }

protected:
    cCloverEventPop() = default;

private:
    bool m_updateFriendList = false;
    bool m_onClosePopup = false;
};
