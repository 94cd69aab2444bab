/*
 * Creates the claw crane betting game through mapfactory::initialised, adding no play behaviour of
 * its own to cMiniGame.
 */
#include "engine/ActionInstant.h"
#include "InGame/MapProcess/MapFactory.h"
#include "InGame/Maps/ClawCrane/cClawCraneMiniGame.h"

#include <new>

cClawCraneMiniGame* cClawCraneMiniGame::node() { return mapfactory::initialised(new (std::nothrow) cClawCraneMiniGame()); }

cClawCraneMiniGame::~cClawCraneMiniGame() = default;
