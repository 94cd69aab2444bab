#pragma once
// The pinball betting mini-game.
#include "InGame/Bonus/cMiniGameBase.h"

GAME_BETTING_MINIGAME(cPinball, "pinball");
