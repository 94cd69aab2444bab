// The script library's tutorial presentation: the guide balloon and its waits, iris masks and
// mask messages, animations and UI animation popups on the script layer, skip buttons, the
// board camera, player 0's HUD, sound effects, effect sprites, the end-of-tutorial reward popup
// and the monopoly effect popups.
#include <limits>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "screens/Script/CScriptMgr.h"
#include "LuaScriptArgs.h"
#include "LuaScriptLib.h"
#include "LuaScriptMatch.h"
#include "screens/Script/LuaSandbox.h"
#include "screens/Script/cScriptLayer.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "screens/Common/cTutorialRewardPopup.h"
#include "model/cUtil.h"

using namespace luaargs;
using namespace luamatch;

namespace {

// Added to the index a script gives, so index 5 becomes sound id 77. SOUND_INSERT and
// SOUND_EFFECT_INDEX_PLAY both go through it, which is why the same index reaches the same entry
// in both.
constexpr int kScriptSoundBase = 72;
// Shared by the show and close functions: the popup's pointer is not kept, so this tag is the only
// way back to it.
constexpr int kRewardPopupTag = 2914;
constexpr int kFirstPlayTutorial = 48;
constexpr int kFrontEffect = 0x400000;
constexpr const char* kEffectEndFile = "spr/GameEffectEnd.zqspr";

// Tests the system pointer before asking it anything, then wants both the layer flag and the layer
// itself. A true result also proves that system() is not null, and LuaReplaceMessage relies on
// that.
bool layerActive() {
    return system() && system()->IsScriptLayer() && system()->GetScriptLayer();
}

// ---- the balloon and its waits ----

int LuaStartMessage(lua_State*) {
    if (system()) system()->StartMessage("");
    return 0;
}

// Differs from SMES in that the script chooses the scene name. A null name skips the call, leaving
// the balloon as it was.
int LuaStartMessageWithOption(lua_State* L) {
    const char* scene = str(L, 1);
    if (scene && system()) system()->StartMessage(scene);
    return 0;
}

// A key types its text into the balloon and waits for it. An empty key only suspends; with
// nothing else to wait for it waits one frame, so the script is not left suspended for good.
int LuaMessage(lua_State* L) {
    const char* key = str(L, 1);
    cScriptSystem* s = system();
    if (!key || !s) return 0;
    if (*key) {
        // With no script layer there is no balloon to type into and so nothing that would end the
        // wait. The function returns without suspending and the script runs on.
        if (!layerActive()) return 0;
        s->SetMessage(key);
    } else if (s->getWaitState() == cScriptSystem::kWaitRunning) {
        s->SetDelay(1);
    }
    // The result must go straight back to Lua, because a C function suspends its script through
    // its return value. Work for after the wait belongs in the script's next call, not below this
    // line.
    return waitHere(L);
}

int LuaEndMessage(lua_State*) {
    if (system()) system()->MessageEnd();
    return 0;
}

// Suspends like MES, but puts the token into the message first. The key must not be empty, while
// an empty token is accepted as a replacement text.
int LuaReplaceMessage(lua_State* L) {
    const char* key = str(L, 1);
    const char* token = str(L, 2);
    if (!key || !token || !*key || !layerActive()) return 0;
    // No null test is needed on system() here, since layerActive() has just passed.
    system()->SetReplaceUserMessage(key, token);
    return waitHere(L);
}

// ---- masks ----

int LuaMaskEffect(lua_State* L) {
    const char* scene = str(L, 1);
    const char* control = str(L, 2);
    const float x = numF(L, 3);
    const float y = numF(L, 4);
    // Only 1 asks for the closing mask; 0, 2 or -1 all pass false.
    const int closes = num(L, 5);
    const float duration = numF(L, 6);
    if (system()) system()->MaskEffect(scene, control, x, y, closes == 1, duration);
    return 0;
}

// The common body of MASK_MSG and MASK_TIME_MSG. The fifth argument is read only for the timed
// form, so a MASK_MSG call needs just four. Either way the script suspends only once the mask wait
// has really begun.
int maskWait(lua_State* L, bool timed) {
    const char* scene = str(L, 1);
    const char* control = str(L, 2);
    const char* key = str(L, 3);
    const float duration = numF(L, 4);
    const float time = timed ? numF(L, 5) : 0.0f;
    cScriptSystem* s = system();
    // The control may be an empty string, but the scene and the key may not: with either one empty
    // no mask is started and the script is not suspended.
    if (!s || !scene || !control || !key || !*scene || !*key) return 0;
    if (timed)
        s->MaskTimeMessage(scene, control, key, duration, time);
    else
        s->MaskMessage(scene, control, key, duration);
    // The call above may end without starting a mask wait. Suspending then would leave the script
    // waiting for a mask that is not there, so the state is read back and the script goes on
    // unless it is kWaitMask.
    if (s->getWaitState() != cScriptSystem::kWaitMask) return 0;
    return waitHere(L);
}

int LuaMaskMessage(lua_State* L) {
    return maskWait(L, false);
}

int LuaMaskTimeMessage(lua_State* L) {
    return maskWait(L, true);
}

int LuaStopMask(lua_State*) {
    if (system()) system()->StopMask();
    return 0;
}

// ---- animations and UI animations ----

int LuaAnimationLoad(lua_State* L) {
    const char* file = str(L, 1);
    if (file && system()) system()->LoadAnimation(file);
    return 0;
}

// The slot given here is the number ANI_STOP takes later, so a script has to remember it to stop
// this animation.
int LuaAnimationPlay(lua_State* L) {
    const char* file = str(L, 1);
    const char* scene = str(L, 2);
    const int loop = num(L, 3);
    const float x = numF(L, 4);
    const float y = numF(L, 5);
    const int slot = num(L, 6);
    if (system()) system()->PlayAnimation(file, scene, loop == 1, x, y, slot);
    return 0;
}

int LuaAnimationStop(lua_State* L) {
    const int slot = num(L, 1);
    if (system()) system()->StopAnimation(slot);
    return 0;
}

int LuaAniPlayFromFile(lua_State* L) {
    const char* file = str(L, 1);
    const char* scene = str(L, 2);
    const char* track = str(L, 3);
    const int loop = num(L, 4);
    const int slot = num(L, 5);
    // Any non-zero value loops here, while ANI_PLAY loops only for 1. A loop argument of 2
    // therefore repeats in this function and not in that one.
    if (system()) system()->PlayAniFromFile(file, scene, track, loop != 0, slot);
    return 0;
}

int LuaUIPlay(lua_State* L) {
    const char* file = str(L, 1);
    const char* scene = str(L, 2);
    const float x = numF(L, 3);
    const float y = numF(L, 4);
    const int passThrough = num(L, 5);
    if (system()) system()->UIPlayAnimation(file, scene, x, y, passThrough == 1);
    return 0;
}

int LuaStopUI(lua_State*) {
    if (system()) system()->StopUI();
    return 0;
}

// The number identifies the popup afterwards: STOPUI_WITH_NUM and UI_SET_TEXT take the same one.
// It also decides the popup's tag, kTagUIAnimationBase plus the number, which the first-play
// reward uses to find its popup.
int LuaUIPlayWithNum(lua_State* L) {
    const int number = num(L, 1);
    const char* file = str(L, 2);
    const char* scene = str(L, 3);
    const float x = numF(L, 4);
    const float y = numF(L, 5);
    const int passThrough = num(L, 6);
    const int second = num(L, 7);
    if (system()) system()->UIPlayAnimationWithNum(number, file, scene, x, y, passThrough == 1, second == 1);
    return 0;
}

int LuaStopUIWithNum(lua_State* L) {
    const int number = num(L, 1);
    if (system()) system()->StopUIWithNum(number);
    return 0;
}

int LuaUISetText(lua_State* L) {
    const int number = num(L, 1);
    const char* control = str(L, 2);
    const char* key = str(L, 3);
    if (system()) system()->UIPlayAnimationSetText(number, control, key);
    return 0;
}

// The first-play reward: tutorial 48's reward scene of "pop_result.zqspr" with the item's icon
// and name.
int LuaUIPlayFiretPlayReward(lua_State* L) {
    const int number = num(L, 1);
    const int item = num(L, 2);
    const float x = numF(L, 3);
    const float y = numF(L, 4);
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global ? global->getRondelItemManager() : nullptr;
    // Everything the reward needs is tested before anything is shown, so a missing manager or
    // system leaves the screen unchanged.
    if (!items || !system()) return 0;
    const TUTORIAL_REWARD_INFO* record = items->GetTutorialInfo(kFirstPlayTutorial);
    if (!record) return 0;
    // The reward scene's name: the text field at byte 96 of the record.
    constexpr size_t kSceneAt = 96;
    static_assert(sizeof(TUTORIAL_REWARD_INFO) > kSceneAt, "the scene field lies inside the record");
    const char* field = reinterpret_cast<const char*>(record) + kSceneAt;
    // The copy stops at the first zero byte or at the end of the record, whichever comes first, so
    // a name that fills its field without a terminator does not read past the record. The string
    // then supplies the terminator that c_str() needs.
    const std::string scene(field, strnlen(field, sizeof(TUTORIAL_REWARD_INFO) - kSceneAt));
    system()->UIPlayAnimationWithNum(number, "pop_result.zqspr", scene.c_str(), x, y, true, false);
    // The play call hands back no popup, so it is looked up by its tag: number 3 gives
    // kTagUIAnimationBase + 3. If nothing was opened, or it is of another type, the cast gives
    // null and there is nothing to fill in.
    auto* popup = dynamic_cast<CCZqPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cScriptLayer::kTagUIAnimationBase + number));
    if (!popup) return 0;
    CCZqLayer* result = popup->getControlAsCCZqLayer("<layer>result");
    // The icon has to have this layer as its parent. Without it the name is not set either, and
    // the scene stays as it was loaded.
    if (!result) return 0;
    cUtil::AddIconImage(result, 0, item, 0, 0, 0, false, false);
    if (CCZqFont* name = popup->getControlAsCCZqFont("<text>result_01"))
        cUtil::SetIconName(name, item, 0, 0, 0);
    return 0;
}

// ---- skip buttons ----

int LuaShowSkipBtn(lua_State*) {
    if (system()) system()->ShowSkipBtn();
    return 0;
}

int LuaHideSkipBtn(lua_State*) {
    if (system()) system()->HideSkipBtn();
    return 0;
}

int LuaMakeInGameSkipBtn(lua_State* L) {
    const char* name = str(L, 1);
    // The in-game skip button is made only while the script manager reports an in-game script; in
    // other scripts the call does nothing.
    if (system() && CScriptMgr::sharedClass()->GetUseInGameScript()) system()->StartSkip(name);
    return 0;
}

int LuaShowInGameSkipBtn(lua_State* L) {
    const bool show = flag(L, 1);
    if (system()) system()->ShowSkip(show);
    return 0;
}

// ---- board camera, HUD and window ----

int LuaBlockFocus(lua_State* L) {
    const int delay = num(L, 1);
    const int square = num(L, 2);
    const int duration = num(L, 3);
    const int zoom = num(L, 4);
    // The board pointer is null when no match board exists, so camera calls made outside a match
    // are ignored.
    if (g_pObjBoard) g_pObjBoard->BOARD_BLOCK_FOCUS(delay, nullptr, square, duration, zoom);
    return 0;
}

int LuaDefaultFocus(lua_State* L) {
    const int delay = num(L, 1);
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(delay, nullptr);
    return 0;
}

int LuaHudScale(lua_State* L) {
    const int on = num(L, 1);
    if (system()) system()->HudScale(on == 1);
    return 0;
}

int LuaHudClick(lua_State* L) {
    const int on = opt(L, 1);
    if (system()) system()->HudClick(on == 1);
    return 0;
}

int LuaCloseWindow(lua_State*) {
    if (system()) system()->WindowClose();
    return 0;
}

// ---- sounds ----

// The sound id of a script's sound index (the base plus the index); false when the sum is past
// the id's range, so that no sound is touched.
bool scriptSoundId(int index, int& id) {
    // The limit is compared before the addition because signed overflow is undefined in C++. With
    // a 32-bit int the largest index accepted is 2147483647 - 72 = 2147483575.
    if (index > std::numeric_limits<int>::max() - kScriptSoundBase) return false;
    id = kScriptSoundBase + index;
    return true;
}

int LuaSoundInsert(lua_State* L) {
    int id = 0;
    if (!scriptSoundId(num(L, 1), id)) return 0;
    const char* file = str(L, 2);
    if (!luasandbox::isRelativeContentPath(file)) return 0;
    // emplace does not overwrite: if the id already has a file, the first one stays and a second
    // SOUND_INSERT with the same index changes nothing.
    if (std::map<int, std::string>* table = cSoundManager::sharedClass()->getSETable()) table->emplace(id, file);
    return 0;
}

int LuaSoundEffectIndexPlay(lua_State* L) {
    int id = 0;
    if (scriptSoundId(num(L, 1), id)) cSoundManager::sharedClass()->PlaySE(id, false);
    return 0;
}

int LuaSoundEffectFileNamePlay(lua_State* L) {
    const char* file = str(L, 1);
    // Direct play applies the same path test as SOUND_INSERT, so both ways of naming a sound file
    // accept the same paths.
    if (luasandbox::isRelativeContentPath(file)) cSoundManager::sharedClass()->PlaySE(file, false);
    return 0;
}

int LuaSoundEffectStop(lua_State*) {
    cSoundManager::sharedClass()->StopSE();
    return 0;
}

// ---- effect sprites and tags ----

int LuaAddBoardVolatilizeSprite(lua_State* L) {
    const char* file = str(L, 1);
    const char* scene = str(L, 2);
    const int zOrder = num(L, 3);
    const int tag = num(L, 4);
    // All conditions come before the sprite is created, so no sprite is made that has no board to
    // be added to.
    if (!scene || !luasandbox::isRelativeContentPath(file) || !g_pObjBoard) return 0;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!effect) return 0;
    // The pointer is not kept after this function. The sprite is marked volatile before it starts
    // playing, and the tag given on adding is what a later removal can go by.
    effect->setVolatilize(true);
    effect->playAnimationVisible();
    g_pObjBoard->addChild(effect, zOrder, tag);
    return 0;
}

// The argument is a tag's front bits, not a full tag. This one removes from the match scene and
// REMOVE_MAPBOARD_TAG from the board, so a sprite added with ADDBOARD_VOLATILIZE is reached
// through the latter.
int LuaRemoveSceneGameTag(lua_State* L) {
    const int bits = num(L, 1);
    if (CSceneGame* scene = matchScene()) scene->removeChildByFrontBitTag(bits);
    return 0;
}

int LuaRemoveMapBoardTag(lua_State* L) {
    const int bits = num(L, 1);
    if (g_pObjBoard) g_pObjBoard->removeChildByFrontBitTag(bits);
    return 0;
}

// ---- the end-of-tutorial reward popup ----

int LuaShowEndTutorialRewardPopup(lua_State* L) {
    const int tutorial = num(L, 1);
    engine::Node* layer = system() ? system()->GetCurrentScriptLayer() : nullptr;
    if (!layer) return 0;
    cEndTutorialRewardPopup* popup = cEndTutorialRewardPopup::node();
    if (!popup) return 0;
    // The popup is set up for its tutorial before it joins the layer, so it is not attached
    // without its contents.
    popup->initPop(tutorial);
    layer->addChild(popup, 4, kRewardPopupTag);
    return 0;
}

int LuaCloseEndTutorialRewardPopup(lua_State*) {
    if (engine::Node* layer = system() ? system()->GetCurrentScriptLayer() : nullptr)
        layer->removeChildByTag(kRewardPopupTag);
    return 0;
}

// ---- the monopoly effect popups ----

void monopolyEffect(const char* scene, int multiplier) {
    // Builds one effect popup from the named scene, writes the multiplier into it, and adds it to
    // the match scene with fireworks. Without a match scene, or if the popup cannot be made,
    // nothing is shown.
    CSceneGame* match = matchScene();
    if (!match) return;
    CCZqPopupX* popup = CCZqPopupX::simplePopup(false, kEffectEndFile, scene, false);
    if (!popup) return;
    // The number control is optional: a scene without it, or with a control of another type, gives
    // null and the popup still plays without the multiplier text.
    if (auto* digits = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>multiple"))) {
        std::string text = cStringTable::sharedClass()->getText("v62_1024").str();
        const std::string token = "##VALUE##";
        const std::string value = std::to_string(multiplier);
        // Replaces every token in the text. The search resumes behind the inserted value, so
        // replaced text is not scanned again: with "x##VALUE##" and 3 the token is found at 1, the
        // text becomes "x3" and the next search starts at 2.
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
        digits->SetText(ZqString(text.c_str()), false);
    }
    popup->adjustUINodeToCenter();
    match->addChildWithZorderTag(popup, kFrontEffect, 0);
    // The popup's lifetime is the length of its main animation, so it needs no closing call from
    // the script.
    popup->timeToSayGoodbye(popup->aniGetMainSprLength(), nullptr);
    // The fireworks are a separate sprite from the same file. If they cannot be loaded, the popup
    // already added plays alone.
    if (CCZqSpriteACT* fireworks = CCZqSpriteACT::spriteMultiSceneWithFile(kEffectEndFile, "Fireworks")) {
        fireworks->setVolatilize(true);
        fireworks->playAnimationVisible();
        match->addChildWithZorderTag(fireworks, kFrontEffect, 0);
    }
}

int LuaLineMonopolyEffect(lua_State*) {
    monopolyEffect("Line", 3);
    return 0;
}

int LuaTripleMonopolyEffect(lua_State*) {
    monopolyEffect("Triple", 2);
    return 0;
}

int LuaTourismMonopolyEffect(lua_State*) {
    monopolyEffect("Tourism", 5);
    return 0;
}

}  // namespace

// Scripts call the functions by these strings, so each spelling is part of the interface,
// including the double underscore in SOUND_EFFECT_FILENAME__PLAY. The null pair must stay last
// because it marks the end of the list.
const luaL_Reg kScriptLibPresentation[] = {
    {"SMES", LuaStartMessage},
    {"SMESWO", LuaStartMessageWithOption},
    {"MES", LuaMessage},
    {"EMES", LuaEndMessage},
    {"RPMES", LuaReplaceMessage},
    {"MASKEFFECT", LuaMaskEffect},
    {"MASK_MSG", LuaMaskMessage},
    {"MASK_TIME_MSG", LuaMaskTimeMessage},
    {"STOPMASK", LuaStopMask},
    {"ANI_LOAD", LuaAnimationLoad},
    {"ANI_PLAY", LuaAnimationPlay},
    {"ANI_STOP", LuaAnimationStop},
    {"ANI_PLAY_FROM_FILE", LuaAniPlayFromFile},
    {"UIPLAY", LuaUIPlay},
    {"STOPUI", LuaStopUI},
    {"UIPLAY_WITH_NUM", LuaUIPlayWithNum},
    {"STOPUI_WITH_NUM", LuaStopUIWithNum},
    {"UI_SET_TEXT", LuaUISetText},
    {"UIPLAY_FIRST_PLAY_REWARD", LuaUIPlayFiretPlayReward},
    {"SHOW_SKIP_BTN", LuaShowSkipBtn},
    {"HIDE_SKIP_BTN", LuaHideSkipBtn},
    {"MAKE_INGAME_SKIP_BTN", LuaMakeInGameSkipBtn},
    {"SHOW_INGAME_SKIP_BTN", LuaShowInGameSkipBtn},
    {"BLOCK_FOCUS", LuaBlockFocus},
    {"DEFAULT_FOCUS", LuaDefaultFocus},
    {"HUD_SCALE", LuaHudScale},
    {"HUD_CLICK", LuaHudClick},
    {"WCLOSE", LuaCloseWindow},
    {"SOUND_INSERT", LuaSoundInsert},
    {"SOUND_EFFECT_INDEX_PLAY", LuaSoundEffectIndexPlay},
    {"SOUND_EFFECT_FILENAME__PLAY", LuaSoundEffectFileNamePlay},
    {"SOUND_EFFECT_STOP", LuaSoundEffectStop},
    {"ADDBOARD_VOLATILIZE", LuaAddBoardVolatilizeSprite},
    {"REMOVE_SCENEGAME_TAG", LuaRemoveSceneGameTag},
    {"REMOVE_MAPBOARD_TAG", LuaRemoveMapBoardTag},
    {"SHOW_END_TUTORIAL_REWARD_POPUP", LuaShowEndTutorialRewardPopup},
    {"CLOSE_END_TUTORIAL_REWARD_POPUP", LuaCloseEndTutorialRewardPopup},
    {"LINE_MONOPOLY_EFFECT", LuaLineMonopolyEffect},
    {"TRIPLE_MONOPOLY_EFFECT", LuaTripleMonopolyEffect},
    {"TOURISM_MONOPOLY_EFFECT", LuaTourismMonopolyEffect},
    {nullptr, nullptr},
};
