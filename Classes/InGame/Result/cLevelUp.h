#pragma once
// The level-up popup, queued for the scene the player lands in. Least form: the popup and the
// two levels; the level bonus, reward rows and share buttons come with the share popups' work.
#include "RenderBridge/CCZqPopupEx.h"

class cLevelUp : public CCZqPopupEx {
public:
    static cLevelUp* node();
    virtual int getOldLevel() const { return m_OldLevel; }
    virtual void setOldLevel(int v) { m_OldLevel = v; }
    virtual int getCurLevel() const { return m_CurLevel; }
    virtual void setCurLevel(int v) { m_CurLevel = v; }
    bool InitLevelUp(int newLevel);
    void SetLevelUpInfo(int newLevel, int oldLevel);
    void OnCommand(engine::Node* node, void* name);

protected:
    cLevelUp() = default;
    int m_OldLevel = 0;
    int m_CurLevel = 0;
};
