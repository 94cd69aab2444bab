/*
 * Runs the card-toss event from the friend list's bar to the server's answer. The bar's button has
 * the lobby open the popup; there selectCard stakes a card, OnCommand marks the play as open and
 * _playRPS sends it. showResult or onResultCode then ends the open play. m_selected and m_playing
 * together decide whether the play button works, so a change to them that leaves the popup open is
 * followed by updatePlayButton.
 */
#include "Scene/Lobby/CRockPaperScissorsPopup.h"

#include <cstring>

#include "Net/Client/cNet.h"
#include "RenderBridge/CCZqMenuItemSpriteEx.h"
#include "Scene/Lobby/cLobbyScene.h"
#include "Scene/cSceneManager.h"
#include "Script/CScriptMgr.h"
#include "Script/cScriptSystem.h"
#include "Util/Account/cGlobal.h"
#include "Util/cMessageBox.h"
#include "Util/cSoundManager.h"
#include "engine/Log.h"

namespace {
constexpr int kButtonSound = 7;
}  // namespace

bool CRockPaperScissorsBar::isEventOn() { return cGlobal::sharedClass()->checkValidEvent(kEventKind); }

CRockPaperScissorsBar* CRockPaperScissorsBar::node() {
    auto* bar = new CRockPaperScissorsBar();
    if (!bar->init() || !bar->initWithMultiSceneOfFile("spr/lobby_main.zqspr", "listbar_toss")) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    bar->setCommandTarget(bar, &CRockPaperScissorsBar::OnCommandBar);
    return bar;
}

void CRockPaperScissorsBar::OnCommandBar(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command || std::strcmp(command, "<btn>toss_event") != 0) return;
    // The press is dropped while an out-game script is in use and holds touches; g_pScriptSystem
    // is tested first because getHoldTouch is called through it.
    if (CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch()) return;
    if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)))
        lobby->ShowRockPaperScissorsPopup();
}

CRockPaperScissorsPopup* CRockPaperScissorsPopup::node() {
    auto* popup = new CRockPaperScissorsPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(kFile, "sellcard_toss", true, kPopupOpenActionType_VerticalScaleIn)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &CRockPaperScissorsPopup::OnCommand);
    popup->updatePlayButton();
    return popup;
}

// With card 12 staked, pressing 12 gives kNoCard, while pressing 15 moves the stake to 15.
void CRockPaperScissorsPopup::selectCard(int64_t uid) {
    m_selected = (uid == m_selected) ? kNoCard : uid;
    updatePlayButton();
}

void CRockPaperScissorsPopup::updatePlayButton() {
    if (CCZqMenuItemSpriteEx* play = getControlAsCCZqMenuItemSpriteEx("<btn>sellcard"))
        play->setEnabled(m_selected != kNoCard && !m_playing);
}

void CRockPaperScissorsPopup::_playRPS() {
    // The event can end while the popup is open, so it is checked at the moment of play.
    if (CRockPaperScissorsBar::isEventOn()) {
        if (cNet* net = cNet::sharedClass()) net->SendCS_PLAY_RPS(m_selected);
        return;
    }
    m_playing = false;
    cMessageBox::ShowMessageBoxForPopupManager(0, "gs3011", "gs3010");
    closePopup(nullptr);
}

void CRockPaperScissorsPopup::showResult(int result) {
    // Kinds 0 to 2 pass; the check comes before any state changes, so a refused value does not
    // count as a result.
    if (result < RPS_RESULT_TYPE_WIN || result >= RPS_RESULT_TYPE_MAX) {
        engine::log("card toss: result %d is no result kind", result);
        return;
    }
    m_playing = false;
    m_lastResult = result;
    ++m_resultCount;
    m_selected = kNoCard;
    updatePlayButton();
}

// Unlike showResult this keeps the stake, so the same card can be played again at once.
void CRockPaperScissorsPopup::onResultCode() {
    m_playing = false;
    updatePlayButton();
}

void CRockPaperScissorsPopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    // Played before the name is matched, so any named command makes the sound.
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>sellcard") == 0) {
        if (m_selected == kNoCard || m_playing) return;
        // Set before the request goes out, so a second press ends at the check above instead of
        // sending the card twice.
        m_playing = true;
        updatePlayButton();
        _playRPS();
    } else if (std::strcmp(command, "<btn>Exit") == 0) {
        closePopup(nullptr);
    }
}

void CRockPaperScissorsPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (!m_playing) closePopup(nullptr);
}
