#pragma once
// The steps the script library's map-variant functions share: every square of the map put into
// a state, a choice popup of the match scene removed, and the square the player may tap.
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "LuaScriptMatch.h"
#include "screens/Script/ScriptMatchAccess.h"
#include "screens/Script/cScriptSystem.h"

namespace luamapsteps {

constexpr int kChoiceLayer = 0x4000;  // the match scene's layer of choice popups
constexpr int kTagChoiceGuide = 72;   // the choice guide a scripted step replaces
constexpr int kStateNormal = 1;

inline void allSquares(int state) {
    const int count = scriptmatch::squareCount();
    for (int i = 0; i < count; ++i)
        if (CObjectBlock* block = scriptmatch::square(i)) block->changeState(state);
}

inline void removeSceneChoice(int tag) {
    if (CSceneGame* scene = luamatch::matchScene()) scene->removeChildWithZorderTag(kChoiceLayer, tag);
}

inline void setTappable(int square) {
    if (cScriptSystem* s = g_pScriptSystem) s->setOwnSquare(square);
}

}  // namespace luamapsteps
