#pragma once
// The level-up popup, queued for the scene the player lands in: the new level, the level bonus
// of this and the next level, the level table's rewards and the share buttons.
#include "TimeLineUI.h"
#include "ui/CCZqPopupEx.h"

class cLevelUp : public CCZqPopupEx, public TimeLineUI {
public:
    static cLevelUp* node();
    virtual int getOldLevel() const { return m_OldLevel; }
    virtual void setOldLevel(int v) { m_OldLevel = v; }
    virtual int getCurLevel() const { return m_CurLevel; }
    virtual void setCurLevel(int v) { m_CurLevel = v; }
    bool InitLevelUp(int newLevel);
    void SetLevelUpInfo(int newLevel, int oldLevel);
    void OnCommand(engine::Node* node, void* name);
    void onClosePopup() override;
    // The level bonus of a level as shown: "%.1f" with a fraction, else "%d".
    static std::string levelBonusText(int level);

protected:
    cLevelUp() = default;
    // The level table's goods of the row, centred and fitted into the layer.
    void addRewardGoods(const char* layerName, int row);
    int m_OldLevel = 0;
    int m_CurLevel = 0;
};
