#pragma once
// The piece of the winter festival map: it can be hidden inside the bobsleigh and moved to a
// square at once.
#include "InGame/CObjectPlayer.h"

class WinterFestivalMapPlayer : public CObjectPlayer {
public:
    static WinterFestivalMapPlayer* node();
    static WinterFestivalMapPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~WinterFestivalMapPlayer() override;

    // The piece now stands on square, without animation; the square it stood on becomes its
    // previous one.
    void updateForcePosition(int square);
    // The base, and a piece being hidden is also placed at its square's piece position.
    void setHiddenPlayer(bool hidden) override;

protected:
    WinterFestivalMapPlayer() = default;
};
