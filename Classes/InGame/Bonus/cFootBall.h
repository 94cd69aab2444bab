#pragma once
// The football betting mini-game.
#include "InGame/Bonus/cMiniGameBase.h"

GAME_BETTING_MINIGAME(cFootBall, "football");
