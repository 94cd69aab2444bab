#pragma once
// What the high/low betting games (coin, alien, penalty kick, dart) hold alike on top of the
// layer frame: the playing player's name layer, the stake multiplier layer and the four result
// layers, with their accessors, and the making of a game node.
#include "cMiniGame.h"

class cHighLowGame : public cMiniGame {
public:
    CCZqAnimationUILayerEx* getUserNameLayer() override { return m_pUserGame; }

    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, UserGame);
    MINIGAME_MEMBER(engine::Node*, MultipleLayer);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultLose);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinMini);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinYou);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultStopWin);

protected:
    cHighLowGame() = default;

    // A new game, autoreleased once its init succeeds; released and null otherwise.
    template <class Game>
    static Game* made(Game* game) {
        if (!game->init()) {
            game->release();
            return nullptr;
        }
        game->autorelease();
        return game;
    }
};
