#pragma once
// The card-toss event popup (instant popup 149): the player stakes one of his character cards in
// rock-paper-scissors against the server. It lists the cards that can be staked (owned, not
// worn, with a duel row), shows the staked one, sends the play, plays the duel the server's
// result asks for (the direction popup, child 1) and opens the reward list (instant popup 150).
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

class CCZqScrollLayer;
class cCardInfoScene;
class cRondelItem;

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
    static constexpr int kDirectionTag = 1;
    static constexpr int kSlotCardTag = 4;
    static constexpr int kSelectAnimationTag = 5;
    static constexpr int kButtonLayerTag = 7;
    static constexpr int kSelectOverlayId = 30;
    static constexpr int kSelectOverlayZ = 25;
    static constexpr int kRewardListTag = 150;
    static constexpr int kRewardListZ = 6;
    static constexpr float kCardScale = 0.6f;
    static constexpr float kCardGap = 10.0f;
    static constexpr float kTouchCheckSeconds = 0.1f;

    // Autoreleased; null when the layout cannot be built.
    static CRockPaperScissorsPopup* node();

    // Refills "<scroll>cardlist_toss" and clears the stake.
    void updateCardList();
    // Pressing the staked card again clears the stake; "<btn>sellcard" is enabled only with one
    // and while no play is out.
    void selectCard(int64_t uid);
    void onCardSelect(engine::Node* node);
    cCardInfoScene* getCardInfoSceneInList(int64_t uid) const;
    int getCardCount() const;
    void playSelectAnimation();
    void onShowRewardList();
    void onGotoShop(engine::Node* node);
    bool isPlaying() const { return m_playing; }
    // The server's answer to the play request: the playing state ends, the duel plays (child 1)
    // and the staked card leaves the list. A value outside the result kinds is logged and ignored.
    void showResult(int result);
    // Any general result answer ends an open play: "<btn>sellcard" works again.
    void onResultCode();

    void OnCommand(engine::Node* node, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnClosePopup(engine::Node* node);

protected:
    CRockPaperScissorsPopup() = default;

private:
    engine::Node* control(const char* name) const;
    CCZqScrollLayer* cardList() const;
    void _removeIteminInList(int64_t uid);
    void _insertItemToList(CCZqScrollLayer* list, cRondelItem* card);
    void _clearCardList();
    void showSlotCard();
    void releaseBackgroundTouch(float dt);
    // With the event on the play request goes out; with it off the player is told, and the
    // popup closes.
    void _playRPS();
    void updatePlayButton();

    int64_t m_selected = kNoCard;
    bool m_playing = false;
};
