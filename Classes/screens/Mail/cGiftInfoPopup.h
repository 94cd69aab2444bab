#pragma once
// The short notice the lobby shows when social points were earned: the way they were earned
// and the points, written 0.3 s after SetMsg; the notice closes itself after 4 s.
#include "ui/CCZqPopupEx.h"

class cGiftInfoPopup : public CCZqPopupEx {
public:
    // Autoreleased; null when the layout cannot be built.
    static cGiftInfoPopup* node();
    void SetMsg(int way, int points);
    int getPoints() const { return m_points; }
    void OutputText(float dt);
    void CloseTime(float dt);
    virtual void destoryUI() { destroyUI(); }
    // The notice text of a way (1 to 16), empty for ways without one.
    static const char* NoticeKey(int way);

protected:
    cGiftInfoPopup() = default;

private:
    int m_way = 0;
    int m_points = 0;
};
