#pragma once
// The dart betting mini-game.
#include "InGame/Bonus/cMiniGameBase.h"

GAME_BETTING_MINIGAME(cDart, "dart");
