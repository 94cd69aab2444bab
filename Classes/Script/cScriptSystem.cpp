#include "Script/cScriptSystem.h"

#include <cstring>

#include "InGame/Framework/CMessenger.h"
#include "InGame/Framework/defaulTel.h"
#include "Net/MatchRecords.h"

#include "Script/CScriptMgr.h"
#include "engine/Node.h"

cScriptSystem* g_pScriptSystem = nullptr;

cScriptSystem::~cScriptSystem() {
    ReleaseOutGameLayer();
}

void cScriptSystem::setOutGameScriptLayer(engine::Node* layer) {
    if (layer == m_outGameScriptLayer) return;
    if (layer) layer->retain();
    ReleaseOutGameLayer();
    m_outGameScriptLayer = layer;
}

void cScriptSystem::ReleaseOutGameLayer() {
    if (!m_outGameScriptLayer) return;
    engine::Node* layer = m_outGameScriptLayer;
    m_outGameScriptLayer = nullptr;
    layer->removeFromParentAndCleanup(true);
    layer->release();
}

void cScriptSystem::OnTelegram(const defaulTel* tel) {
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
    m_ctrls.clear();
    m_ctrlActive = false;
    m_holdTouch = false;
    m_popupHold = false;
}

int cScriptSystem::GetCtrl(int n) const {
    auto it = m_ctrls.find(n);
    return it == m_ctrls.end() ? 0 : it->second;
}

void cScriptSystem::SetCtrl(int n, int value) {
    m_ctrls[n] = value;
}
