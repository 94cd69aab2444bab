#pragma once
// The dice and lucky-item choice before a treasure duel ("pop_enter", instant popup 541): the
// owned dice as rows, or the lucky items the current screen allows. Its start button asks for
// the duel (PvE from the select scene and the duel scene, PvP from the attack lobby) or hands the
// choice to the defence lobby.
#include "ui/CCZqPopupEx.h"

class cRondelItem;
class cSkillItem;

class cTreasureItemSelectPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 541;
    // The 3-s "no dice" guide is a child of the popup.
    static constexpr int kNoDiceGuideTag = 100;
    static constexpr int kNoDiceGuideZOrder = 10;
    enum eListState { LIST_DICE = 0, LIST_LUCKY_ITEM = 1 };
    enum eResetMode { RESET_DICE = 0, RESET_DICE_PRESSED = 1, RESET_ALL = 2 };

    static cTreasureItemSelectPopup* node();
    // Made modal with the difficulty and its dice list, as instant popup 541; null when the
    // layout cannot be built.
    static cTreasureItemSelectPopup* Show(int difficulty);
    // Loads "pop_enter" and clears the choice; in the defence lobby its title says so.
    bool InitPopup();

    virtual cRondelItem* getSelectDiceInfo() const { return m_dice; }
    virtual void setSelectDiceInfo(cRondelItem* dice) { m_dice = dice; }
    virtual cSkillItem* getSelectLuckyItem() const { return m_lucky; }
    virtual void setSelectLuckyItem(cSkillItem* item) { m_lucky = item; }
    virtual int getSelectDiff() const { return m_difficulty; }
    virtual void setSelectDiff(int difficulty) { m_difficulty = difficulty; }
    virtual int getListState() const { return m_listState; }
    virtual void setListState(int state) { m_listState = state; }

    void UpdateDiceList();
    void UpdateLuckyItemList();
    void SetDice(cRondelItem* dice);
    void SetLuckyItem(cSkillItem* item);
    void ResetList(int mode);
    void SetItemPopup();
    void ScheduleDefendRemainTime(float dt);
    void OnCommand(engine::Node* sender, void* command);
    void onExit() override;

protected:
    cTreasureItemSelectPopup() = default;

private:
    void Start();
    void stopTimer();

    cRondelItem* m_dice = nullptr;  // owned by the inventory
    cSkillItem* m_lucky = nullptr;  // owned by the inventory
    int m_difficulty = 0;
    int m_listState = LIST_DICE;
};
