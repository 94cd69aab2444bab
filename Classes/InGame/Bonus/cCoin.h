#pragma once
// The coin betting mini-game.
#include "InGame/Bonus/cMiniGameBase.h"

GAME_BETTING_MINIGAME(cCoin, "coin");
