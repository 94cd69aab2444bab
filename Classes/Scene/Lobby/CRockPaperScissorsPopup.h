#pragma once
// The card-toss event popup (instant popup 149): the player stakes one of his character cards in
// rock-paper-scissors against the server. This holds the popup's layout, the staked card, the
// "playing" state of an open play request, the result the server sent and the back key. It
// shows no card list, duel direction or reward list.
#include <cstdint>

#include "RenderBridge/CCZqPopupEx.h"
#include "RenderBridge/CCZqUILayerEx.h"

enum RPS_RESULT_TYPE {
    RPS_RESULT_TYPE_WIN = 0,
    RPS_RESULT_TYPE_DRAW = 1,
    RPS_RESULT_TYPE_LOSE = 2,
    RPS_RESULT_TYPE_MAX = 3,
};

// The event's bar in the friend list ("listbar_toss"); its button opens the event popup.
class CRockPaperScissorsBar : public CCZqUILayerEx {
public:
    static constexpr int kEventKind = 90;  // EVENT_KIND_RPS
    static bool isEventOn();
    // Null when the layout cannot be built.
    static CRockPaperScissorsBar* node();
    void OnCommandBar(engine::Node* node, void* name);

protected:
    CRockPaperScissorsBar() = default;
};

class CRockPaperScissorsPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_card_resell.zqspr";
    static constexpr int kNoCard = -1;

    // Autoreleased; null when the layout cannot be built.
    static CRockPaperScissorsPopup* node();

    // Pressing the staked card again clears the stake; "<btn>sellcard" is enabled only with one
    // and while no play is out.
    void selectCard(int64_t uid);
    int64_t getSelectedCard() const { return m_selected; }
    bool isPlaying() const { return m_playing; }
    // The server's answer to the play request: the playing state ends and the staked card
    // leaves the popup. A value outside the result kinds is logged and ignored.
    void showResult(int result);
    // The last result shown, RPS_RESULT_TYPE_MAX before the first.
    int getLastResult() const { return m_lastResult; }
    int getResultCount() const { return m_resultCount; }
    // Any general result answer ends an open play: "<btn>sellcard" works again.
    void onResultCode();

    void OnCommand(engine::Node* node, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    CRockPaperScissorsPopup() = default;

private:
    // With the event on the play request goes out; with it off the player is told, and the
    // popup closes.
    void _playRPS();
    void updatePlayButton();

    int64_t m_selected = kNoCard;
    bool m_playing = false;
    int m_lastResult = RPS_RESULT_TYPE_MAX;
    int m_resultCount = 0;
};
