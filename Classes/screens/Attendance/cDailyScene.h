#pragma once
// The daily login reward (order popup 21 of the lobby): a card roll that reveals the day's
// character card, lucky item and rolling gold amount.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class CCZqUILayer;
class cRondelItem;
class cSkillItem;

class cDailyScene : public CCZqPopupEx {
public:
    static constexpr int kMainTag = 75;
    static constexpr int kResultTag = 76;
    static constexpr int kStartButtonTag = 77;
    static constexpr int kRollTag = 78;

    static cDailyScene* node();
    bool init() override;
    void SetDaily(long long gold, cRondelItem* card, cSkillItem* luckyItem);
    void EndStart();
    void EndResult(engine::Node* node);
    void showBonusGold();
    void OnCommand(engine::Node* node, void* name);
    virtual long long getAddMoney() const { return m_addMoney; }
    virtual void setAddMoney(long long gold) { m_addMoney = gold; }
    // The main UI (tag 75), the result UI (tag 76) and the rolling gold number, or null.
    CCZqUILayer* mainUi() const;
    CCZqUILayer* resultUi() const;

protected:
    cDailyScene() = default;

private:
    void showUi(float dt);
    void removeEnded(engine::Node* node);
    void showGoldLater(float dt);

    long long m_addMoney = 0;
    bool m_building = false;
};
