// The guide scripts' functions for the treasure duel: the dice and lucky-item choice, the guide's
// cards and dice set into the duel, the card choice it asks for, the opponent's cards and the
// dice total shown, and the dice button. The duel is the current scene of its class (nothing
// happens otherwise).
#include "screens/League/cTreasureInGameScene.h"
#include "screens/Treasure/cTreasureItemSelectPopup.h"
#include "LuaScriptArgs.h"
#include "LuaScriptGuide.h"
#include "LuaScriptLib.h"
#include "model/cPopUpManager.h"

namespace {

using luaargs::num;
using luaguide::currentScene;

cTreasureInGameScene* duel() { return currentScene<cTreasureInGameScene>(); }

// The dice and lucky-item choice with its dice list, touches outside it held (popup 541).
int LuaShowTreasureSelectPopup(lua_State*) {
    cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::node();
    if (!popup) return 0;
    popup->preventTouchOutside(true);
    popup->UpdateDiceList();
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cTreasureItemSelectPopup::kTag, true);
    return 0;
}

int LuaShowAttackCard(lua_State* L) {
    if (cTreasureInGameScene* scene = duel()) scene->ShowAttackCards(num(L, 1), num(L, 2));
    return 0;
}

int LuaTreasureButton(lua_State* L) {
    if (cTreasureInGameScene* scene = duel()) scene->EnableDiceButton(num(L, 1) != 0);
    return 0;
}

int LuaTreasureShowEnemyCard(lua_State*) {
    if (cTreasureInGameScene* scene = duel()) {
        scene->UpdateGameScene();
        scene->playCardAppearToDefender();
    }
    return 0;
}

int LuaTreasureShowTotalDice(lua_State*) {
    if (cTreasureInGameScene* scene = duel()) scene->playDiceTotalRollAnimation();
    return 0;
}

int LuaTreasureSetMyCard(lua_State* L) {
    if (cTreasureInGameScene* scene = duel()) scene->SetCardForTutorial(num(L, 1), num(L, 2), num(L, 3));
    return 0;
}

int LuaTreasureSetEnemyCard(lua_State* L) {
    if (cTreasureInGameScene* scene = duel()) scene->SetEnemyCard(num(L, 1), num(L, 2), num(L, 3), num(L, 4));
    return 0;
}

int LuaTreasureSetFirstDice(lua_State* L) {
    if (cTreasureInGameScene* scene = duel()) scene->SetPlayerFirstDice(num(L, 1), num(L, 2), num(L, 3));
    return 0;
}

int LuaTreasureSetSecondDice(lua_State* L) {
    if (cTreasureInGameScene* scene = duel()) scene->SetPlayerSecondDice(num(L, 1), num(L, 2), num(L, 3));
    return 0;
}

}  // namespace

extern const luaL_Reg kScriptLibGuideTreasure[] = {
    {"SHOW_TREASURE_SELECT_POPUP", LuaShowTreasureSelectPopup},
    {"SHOW_ATTACKCARDS", LuaShowAttackCard},
    {"TREASURE_DICE_BUTTON", LuaTreasureButton},
    {"SHOW_ENEMYCARD", LuaTreasureShowEnemyCard},
    {"SHOW_TOTALDICE", LuaTreasureShowTotalDice},
    {"SET_MYCARD", LuaTreasureSetMyCard},
    {"SET_ENEMYCARD", LuaTreasureSetEnemyCard},
    {"SET_FIRSTDICE", LuaTreasureSetFirstDice},
    {"SET_SECONDDICE", LuaTreasureSetSecondDice},
    {nullptr, nullptr},
};
