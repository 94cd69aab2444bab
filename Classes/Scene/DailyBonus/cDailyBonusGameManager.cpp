/*
 * Holds one manager, made on first use, and copies the server's records into it. SetData()
 * replaces the whole game record, while SetResult() overwrites only its times and reward flag and
 * leaves the rest of the last info standing. After a purge the next sharedClass() starts from a
 * cleared record.
 */
#include "Scene/DailyBonus/cDailyBonusGameManager.h"

#include "Scene/Lobby/LobbyInteractionHud.h"
#include "Scene/Lobby/cLobbyScene.h"
#include "Scene/cSceneManager.h"

namespace {
cDailyBonusGameManager* s_instance = nullptr;
}

cDailyBonusGameManager* cDailyBonusGameManager::sharedClass() {
    if (!s_instance) s_instance = new cDailyBonusGameManager();
    return s_instance;
}

void cDailyBonusGameManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cDailyBonusGameManager::UpdateDailyBonusGameTime() {
    // The cast also yields null for a null scene, so without a lobby nothing is updated.
    auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY));
    LobbyInteractionHud* hud = lobby ? lobby->getInteractionHud() : nullptr;
    if (hud) hud->SetLock(BUTTON_LOBBY_DAILYBONUS);
}

void cDailyBonusGameManager::SetData(const stSC_DAILY_BONUS_GAME_INFO& record) {
    m_info = record.info;
    m_busy = false;
}

void cDailyBonusGameManager::SetResult(const stSC_DAILY_BONUS_GAME_RESULT& result) {
    m_info.StartTime = result.StartTime;
    m_info.ResetTime = result.ResetTime;
    m_info.IsGetReward = 1;
    m_clear = result.IsClear != 0;
    m_played = true;
}
