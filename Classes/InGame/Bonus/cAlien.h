#pragma once
// The alien betting mini-game.
#include "InGame/Bonus/cMiniGameBase.h"

GAME_BETTING_MINIGAME(cAlien, "alien");
