/*
 * Builds, resets and takes apart the state of a scripted match, and keeps the out-game script
 * layer and a copy of the lobby player's equipped-card record. GAME_OVER ends a match through
 * Init, which relies on ScriptClear to drop the scenario script even when that script itself asked
 * for the end. The layer is held by one counted reference, taken in setOutGameScriptLayer and
 * given back in ReleaseOutGameLayer or Init. The card backup is outside that reset, so it survives
 * the end of the match.
 */
#include "cScriptSystem.h"

#include <cstring>

#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/MatchRecords.h"
#include "CScriptMgr.h"
#include "cLuaScript.h"
#include "screens/Script/MapHooks/cScriptDominianMap.h"
#include "screens/Script/MapHooks/cScriptFrozenMap.h"
#include "screens/Script/MapHooks/cScriptPlanetMap.h"
#include "cScriptLayer.h"
#include "screens/Script/MapHooks/cScriptPosControlMap.h"
#include "screens/Script/MapHooks/cScriptTempleMap.h"
#include "screens/Script/MapHooks/cScriptZombieMap.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Node.h"

cScriptSystem* g_pScriptSystem = nullptr;

// Both copies of the backup move sizeof(m_charBackup) raw bytes, so a record of another size would
// be cut short or overrun.
static_assert(sizeof(stCHARINFO) == 208, "the character backup holds one stCHARINFO");

cScriptSystem::cScriptSystem()
    : m_posControlHook(new cScriptPosControlMap()),
      m_planetHook(new cScriptPlanetMap()),
      m_dominianHook(new cScriptDominianMap()),
      m_templeHook(new cScriptTempleMap()),
      m_frozenHook(new cScriptFrozenMap()),
      m_zombieHook(new cScriptZombieMap()) {
    m_chanceCard.clear();
    m_hudInfo.clear();
}

cScriptSystem::~cScriptSystem() {
    ScriptClear();
    ReleaseOutGameLayer();
    // The hooks are engine nodes held once each, never added to a scene.
    m_posControlHook->release();
    m_planetHook->release();
    m_dominianHook->release();
    m_templeHook->release();
    m_frozenHook->release();
    m_zombieHook->release();
    if (g_pScriptSystem == this) g_pScriptSystem = nullptr;
}

void cScriptSystem::setOutGameScriptLayer(engine::Node* layer) {
    // Setting the same layer again must do nothing, since ReleaseOutGameLayer would take it off
    // its parent.
    if (layer == m_outGameScriptLayer) return;
    if (layer) layer->retain();
    ReleaseOutGameLayer();
    m_outGameScriptLayer = layer;
}

void cScriptSystem::CreateOutGameLayer() {
    setOutGameScriptLayer(cScriptLayer::create());
}

void cScriptSystem::ReleaseOutGameLayer() {
    if (!m_outGameScriptLayer) return;
    engine::Node* layer = m_outGameScriptLayer;
    // Cleared before the removal, so anything the layer's teardown calls back finds no layer to
    // release a second time.
    m_outGameScriptLayer = nullptr;
    layer->removeFromParentAndCleanup(true);
    layer->release();
}

void cScriptSystem::NotifyChangeStructCell(const stSTRUCT_CELL& cell) {
    setChangeStructCell(cell);
}

void cScriptSystem::GAME_OVER() {
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    // The flag has to be read before it is switched off below.
    if (scripts->GetUseInGameScript())
        if (CMessenger* messenger = CMessenger::instanceIfAny()) messenger->clear();
    Init();
    scripts->SetUseInGameScript(false);
}

void cScriptSystem::Init() {
    ScriptClear();
    std::memset(m_ctrls, 0, sizeof(m_ctrls));
    m_clickedType = m_heldType = -1;
    m_turnCounter[0] = m_turnCounter[1] = 0;
    m_actingSide = 0;
    m_auto = false;
    m_actionFlags = 0;
    m_eventDone = false;
    m_holdTouch = false;
    m_popupHold = false;
    m_oddEvenStep = false;
    m_chanceCard.clear();
    m_hudInfo.clear();
    // The out-game layer is forgotten here, not released: its scene owns it.
    if (m_outGameScriptLayer) {
        // Gives back only the reference taken in setOutGameScriptLayer; unlike ReleaseOutGameLayer
        // it leaves the layer on its parent.
        m_outGameScriptLayer->release();
        m_outGameScriptLayer = nullptr;
    }
    m_outGameKind = 0;
    m_ownSquare = 0;
    m_targetSquare = 0;
    m_userNum = 0;
    m_moveType = 0;
    if (cInGameHelper* helper = cInGameHelper::sharedClass())
        for (int slot = 0; slot < 4; ++slot)
            if (cPlayer* player = helper->GetPlayerInfo(slot)) player->GetMatchState()[cPlayer::kMatchChanceCard] = 0;
}

int cScriptSystem::GetCtrl(int n) const {
    // Slots run from 0 to 349; a read outside them gives 0 and SetCtrl drops such a write.
    return n >= 0 && n < kCtrlSlots ? m_ctrls[n] : 0;
}

void cScriptSystem::SetCtrl(int n, int value) {
    if (n >= 0 && n < kCtrlSlots) m_ctrls[n] = value;
}

// ---- the equipped-card backup ----

void cScriptSystem::SetBackUpCharInfo(const stCHARINFO* record) {
    if (!record) return;
    std::memcpy(m_charBackup, record, sizeof(m_charBackup));
    m_charBackupValid = true;
}

void cScriptSystem::RestoreBackUpCharInfo() {
    if (!m_charBackupValid) return;
    cPlayer* lobby = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Without a lobby player the backup stays valid, so a later call can still restore it.
    if (!lobby) return;
    std::memcpy(&lobby->GetUserInfo()->stCharInfo, m_charBackup, sizeof(m_charBackup));
    m_charBackupValid = false;
}
