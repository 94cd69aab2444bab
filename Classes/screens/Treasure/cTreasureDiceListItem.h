#pragma once
// One dice row of the treasure item choice ("pop_enter_list"): the dice's icon and name, whether
// it is fully enchanted and resting, and in the defence lobby its rest time or defence time.
#include <string>

#include "ui/CCZqUILayerEx.h"

class cRondelItem;
class cTreasureItemSelectPopup;

class cTreasureDiceListItem : public CCZqUILayerEx {
public:
    static cTreasureDiceListItem* node();
    // Loads "pop_enter_list"; presses go to the row.
    bool InitRow();

    virtual cTreasureItemSelectPopup* getSelectPopup() const { return m_popup; }
    virtual void setSelectPopup(cTreasureItemSelectPopup* popup) { m_popup = popup; }
    virtual cRondelItem* getSelectItemInfo() const { return m_dice; }
    virtual void setSelectItemInfo(cRondelItem* dice) { m_dice = dice; }

    void SetDice(cRondelItem* dice, bool selected);
    // The key's text with "##remaintime##" (hours), "##remainminute##" and "##remainsecond##"
    // (two digits) of the seconds; shown by the callers.
    static std::string SetRemainTime(int seconds, const char* key);
    // The defence-lobby time texts: the rest left while resting, else the dice's defence time.
    void UpdateDefendTime();
    void OnCommand(engine::Node* sender, void* command);

protected:
    cTreasureDiceListItem() = default;

private:
    cTreasureItemSelectPopup* m_popup = nullptr;  // the popup that holds the row
    cRondelItem* m_dice = nullptr;                // owned by the inventory
};
