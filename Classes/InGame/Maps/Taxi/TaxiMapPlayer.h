#pragma once
// A player's piece on the taxi map. It keeps no taxi rides or lap counts; it shows the final
// mission's failure on the start square.
#include "InGame/CObjectPlayer.h"

class TaxiMapPlayer : public CObjectPlayer {
public:
    static constexpr int kTagFinalMission = 1021;
    static constexpr int kFinalMissionZ = 7;
    static constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";

    static TaxiMapPlayer* node();
    // node() then initPlayer; null when initPlayer fails.
    static TaxiMapPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    // The taxi piece of a client slot whose player is in play, else null.
    static TaxiMapPlayer* ofSlot(int slot);

    // The failure notice in the colour of the square the piece stands on, its two texts placed
    // at the scene's text rectangles; played once over the piece.
    void ShowFinalMissionFailAlarm();

protected:
    TaxiMapPlayer() = default;
};
