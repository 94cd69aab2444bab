#pragma once
// The champion league's event list ("champion_pop_3" of "spr/room.zqspr") and the texts of the
// consecutive-win mode events; no screen opens it.
#include "ui/CCZqPopupEx.h"
#include "ui/ZqString.h"

class cChampoinLeagueEventPopup : public CCZqPopupEx {
public:
    static constexpr int kDualNoSlotTag = 179;  // tagROOM_DUAL_NOT_HAVE_SLOT
    cChampoinLeagueEventPopup();
    // False when the layout cannot be built.
    bool InitPop();
    void UpdateTodayEventList();
    // The text of the event row by its kind with "##BONUS##" filled; empty without a row.
    ZqString getEventInfo(int id);
    void OnCommand(engine::Node* node, void* name);
    void OnCommandNewRoomMove(engine::Node* node, void* name);
};
