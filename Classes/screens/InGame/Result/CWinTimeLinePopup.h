#pragma once
// The win by monopoly (tags 505-507: tourist, line, triple) with its share buttons.
#include "TimeLineUI.h"
#include "ui/CCZqNode.h"

class CCZqPopupX;

class CWinTimeLinePopup : public CCZqLayer, public TimeLineUI {
public:
    static CWinTimeLinePopup* createWinTimeLinePopup();
    static CWinTimeLinePopup* node() { return createWinTimeLinePopup(); }
    virtual int getTimeLineType() const { return m_TimeLineType; }
    virtual void setTimeLineType(int v) { m_TimeLineType = v; }
    // The popup of type 1-3; false for other types or a missing scene.
    bool InitWinTimeLinePopup(int type);
    void SetHideAction();
    void OnCommand(engine::Node* node, void* name);
    CCZqPopupX* getPopup() const { return m_popup; }

protected:
    CWinTimeLinePopup() = default;
    void sayGoodbye(float dt);
    int m_TimeLineType = 0;
    CCZqPopupX* m_popup = nullptr;
};
