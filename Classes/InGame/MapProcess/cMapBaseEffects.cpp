// Map process operations without traffic: sounds, rewards, money states, the serial queue, the
// olympic mark and the lucky-item effect sprites.
#include "InGame/Framework/CMessenger.h"
#include "InGame/MapProcess/cMapBase.h"
#include "Script/cScriptSystem.h"
#include "Util/cSoundManager.h"

void cMapBase::INGAME_PLAY_SOUND(int delayMs, CStateMachine* sender, int effect) {
    // When postsRequest() accepts the delay, the call becomes a TEL_MAP_PLAY_SOUND message
    // carrying the effect number and nothing plays now. Otherwise the sound plays at once.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_PLAY_SOUND, effect);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(effect), false);
}

void cMapBase::INGAME_DISPATCH_SERIALIZABLE_MESSAGE(int delayMs, CStateMachine* sender) {
    // Direct dispatch needs both a delay below 1 and no script layer. With delay 0 while a script
    // layer is up, the call is posted instead; a null script system counts as no layer.
    if (delayMs < 1 && !(g_pScriptSystem && g_pScriptSystem->IsScriptLayer())) {
        CMessenger::sharedClass()->dispatchSerializableMessage();
        return;
    }
    postArgs(delayMs, sender, TEL_MAP_DISPATCH_SERIALIZABLE);
}

void cMapBase::NET_GAME_PLAY_REWARD(int delayMs, CStateMachine* sender, long long value) {
    // The value travels as an argument of the posted message, so the caller need not keep it.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_GAME_PLAY_REWARD, value);
}

void cMapBase::NET_PLAY_USER_MONEY_STATE(int delayMs, CStateMachine* sender, SScPlayMoneyView view, int value) {
    // The view is taken by value and handed on as a message argument, so the caller's copy may
    // change afterwards.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_PLAY_USER_MONEY_STATE, view, value);
}

void cMapBase::ChangeOlympic(const stMapRgnInfo*, int, int, bool) {}

CCZqSpriteACT* cMapBase::GetPlayLuckyItemAddEffectPlayerSprite(int, int) {
    return nullptr;
}

CCZqSpriteACT* cMapBase::GetPlayLuckyItemAddEffectBackSprite(int) {
    return nullptr;
}

void cMapBase::EVENT_MAP_ACTIVE_NOTICE(int) {}
