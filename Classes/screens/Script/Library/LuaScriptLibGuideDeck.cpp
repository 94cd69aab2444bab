// The guide scripts' functions for the deck screen: they hand the screen its messages as the
// player's taps would (view changes, the lucky item count, the tutorial's equip and item click)
// and open the dual-deck tutorial's default-set box. The deck screen is the scene of its id
// (the box needs it as the current scene); the control the player pressed is the script
// manager's event node, whose 64-bit user value names the deck item.
#include <cstdint>

#include "screens/Deck/DeckMessage.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "LuaScriptArgs.h"
#include "LuaScriptGuide.h"
#include "LuaScriptLib.h"
#include "screens/Common/cMessageBox.h"

namespace {

using luaargs::num;
using luaguide::eventNode;

constexpr int kDefaultSetBoxType = 23;
constexpr const char* kDefaultSetText = "v66_1156";

cDeckScene* deckScene() {
    return dynamic_cast<cDeckScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_DECK));
}

int LuaDureDeckGetLuckyItemCount(lua_State* L) {
    cDeckScene* deck = deckScene();
    if (!deck) return 0;
    DeckMessageParam_Value count;
    deck->processDeckMessage(DECK_MESSAGE_GET_SKILL_ITEM_COUNT, &count);
    lua_pushnumber(L, count.value);
    return 1;
}

int LuaDualDeckDefaultSetPopup(lua_State*) {
    cDeckScene* deck = luaguide::currentScene<cDeckScene>();
    if (!deck) return 0;
    cMessageBox* box = cMessageBox::ShowMessageBox(kDefaultSetBoxType, kDefaultSetText, "", deck,
                                                   &cDeckScene::OnCommandSkipDualDeckTutorial);
    if (box) box->setIsKeypad_closePopupEnabled(true);
    return 0;
}

int LuaDualDeckChangeViewMode(lua_State* L) {
    const int mode = num(L, 1);
    const int number = num(L, 2);
    const int kind = num(L, 3);
    cDeckScene* deck = deckScene();
    if (!deck) return 0;
    DeckViewModeInfo view(mode, 1, number, kind, false);
    deck->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &view);
    return 0;
}

int LuaDualDeckEquip(lua_State*) {
    cDeckScene* deck = deckScene();
    engine::Node* node = eventNode();
    if (!deck || !node) return 0;
    DeckMessageParam_Value slot(0, 0, static_cast<int32_t>(node->getUserValue()));
    deck->processDeckMessage(DECK_MESSAGE_TUTORIAL_EQUIP, &slot);
    return 0;
}

int LuaDualDeckClickItem(lua_State* L) {
    const int kind = num(L, 1);
    cDeckScene* deck = deckScene();
    engine::Node* node = eventNode();
    if (!deck || !node) return 0;
    DeckMessageParam_TutorialClickItem click(0, 0, kind, node->getUserValue());
    deck->processDeckMessage(DECK_MESSAGE_TUTORIAL_CLICK_ITEM, &click);
    lua_pushnumber(L, click.done ? 1 : 0);
    return 1;
}

}  // namespace

extern const luaL_Reg kScriptLibGuideDeck[] = {
    {"DUAL_DECK_GET_LUCKYITEM_COUNT", LuaDureDeckGetLuckyItemCount},
    {"DUAL_DECK_DEFAULT_SET_POPUP", LuaDualDeckDefaultSetPopup},
    {"DUAL_DECK_CHANGE_VIEW_MODE", LuaDualDeckChangeViewMode},
    {"DUAL_DECK_EQUIP", LuaDualDeckEquip},
    {"DUAL_DECK_CLICK_ITEM", LuaDualDeckClickItem},
    {nullptr, nullptr},
};
