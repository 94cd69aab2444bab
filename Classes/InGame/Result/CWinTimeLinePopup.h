#pragma once
// The win by monopoly (tags 505-507: tourist, line, triple). Least form: the popup of the type
// and closing; the share buttons come with the share popups' work.
#include "RenderBridge/CCZqNode.h"

class CCZqPopupX;

class CWinTimeLinePopup : public CCZqLayer {
public:
    static CWinTimeLinePopup* createWinTimeLinePopup();
    virtual int getTimeLineType() const { return m_TimeLineType; }
    virtual void setTimeLineType(int v) { m_TimeLineType = v; }
    // The popup of type 1-3; false for other types or a missing scene.
    bool InitWinTimeLinePopup(int type);
    void SetHideAction() { removeFromParent(); }
    void OnCommand(engine::Node* node, void* name);
    CCZqPopupX* getPopup() const { return m_popup; }

protected:
    CWinTimeLinePopup() = default;
    int m_TimeLineType = 0;
    CCZqPopupX* m_popup = nullptr;
};
