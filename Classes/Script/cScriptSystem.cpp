/*
 * Keeps what scripts share with the match: the out-of-game layer, the last telegram and structure
 * cell, and the numbered control slots. Init drops the scenario scripts before it resets the match
 * state, and the destructor drops the scripts and the layer. GAME_OVER ends an in-match script
 * through the overridable EndProcess.
 */
#include "Script/cScriptSystem.h"

#include <cstring>

#include "InGame/Framework/CMessenger.h"
#include "InGame/Framework/defaulTel.h"
#include "Net/MatchRecords.h"

#include "Script/CScriptMgr.h"
#include "engine/Node.h"

cScriptSystem* g_pScriptSystem = nullptr;

cScriptSystem::~cScriptSystem() {
    ScriptClear();
    ReleaseOutGameLayer();
}

void cScriptSystem::setOutGameScriptLayer(engine::Node* layer) {
    if (layer == m_outGameScriptLayer) return;
    // Retained before the old layer is let go, so the new one survives even if the old one held
    // its last reference.
    if (layer) layer->retain();
    ReleaseOutGameLayer();
    m_outGameScriptLayer = layer;
}

void cScriptSystem::ReleaseOutGameLayer() {
    if (!m_outGameScriptLayer) return;
    engine::Node* layer = m_outGameScriptLayer;
    // Cleared before the removal, so a call back into this method during the cleanup finds null
    // and cannot release twice.
    m_outGameScriptLayer = nullptr;
    layer->removeFromParentAndCleanup(true);
    layer->release();
}

void cScriptSystem::OnMessage(const defaulTel* tel) {
    if (tel) m_lastTelegramId = tel->msgId;
}

void cScriptSystem::NotifyChangeStructCell(const stSTRUCT_CELL& cell) {
    static_assert(sizeof(cell) == sizeof(m_lastCell), "a structure cell is five flags");
    std::memcpy(m_lastCell, &cell, sizeof(m_lastCell));
}

void cScriptSystem::GAME_OVER() {
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    if (scripts->GetUseInGameScript())
        if (CMessenger* messenger = CMessenger::instanceIfAny()) messenger->clear();
    EndProcess();
    scripts->SetUseInGameScript(false);
}

void cScriptSystem::Init() {
    ScriptClear();
    std::memset(m_ctrls, 0, sizeof(m_ctrls));
    m_ctrlActive = false;
    m_clickedType = m_heldType = -1;
    m_turnCounter[0] = m_turnCounter[1] = 0;
    m_actingSide = 0;
    m_auto = false;
    m_actionFlags = 0;
    m_eventDone = false;
    m_holdTouch = false;
    m_popupHold = false;
    m_oddEvenStep = false;
    m_chanceCard = ChanceCardRecord{};
}

int cScriptSystem::GetCtrl(int n) const {
    // Slots are 0 to 349; any other number reads as 0.
    return n >= 0 && n < kCtrlSlots ? m_ctrls[n] : 0;
}

void cScriptSystem::SetCtrl(int n, int value) {
    if (n >= 0 && n < kCtrlSlots) m_ctrls[n] = value;
}
