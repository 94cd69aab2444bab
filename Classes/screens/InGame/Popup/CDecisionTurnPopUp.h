#pragma once
// The turn-order card pick at the start of a match: one face-down card per player. Each client
// picks for the players it controls; the server confirms every pick to all clients and, once all
// are picked, names the first player, whose card flies to that player's corner of the screen (on
// the conquest map every card flies to its owner's base camp side) while the others fade.
#include "CUIPopUp.h"

class CCZqMenuItemSprite;

class CDecisionTurnPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 38;
    static constexpr int kMaxCards = 4;
    static constexpr const char* kFile = "spr/GameWinDecisionPlayTurn.zqspr";
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kFlightDelay = 1.4f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFlightScale = 0.2f;
    static constexpr int kConquestMapKind = 6;

    static CDecisionTurnPopUp* node();

    virtual int getCardNum() const { return m_CardNum; }
    virtual void setCardNum(int count) { m_CardNum = count; }
    virtual int getFirstPlayerPnum() const { return m_FirstPlayerPnum; }
    virtual void setFirstPlayerPnum(int slot) { m_FirstPlayerPnum = slot; }

    bool initDecisionTurnPopUp(int cardNum, int firstPlayerPnum);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    // The server's confirmation of a pick; false when it is ignored.
    bool setDecidedCard(int pickerClientPnum, int cardIndex);
    void moveDecidedCard();
    void moveDecidedCardFromDominian();
    void ScriptTimeOverSelect(engine::Node* node);
    // "<btn>card0" … "<btn>card3", null for another index or a missing control.
    CCZqMenuItemSprite* getCard(int index) const;
    void UptoOneTouchPriorty() {}

    // The point a conquest card flies to from the base camp side 0 … 3.
    static engine::Vec2 baseCampSidePoint(int side);

protected:
    CDecisionTurnPopUp() = default;
    void playTimer(engine::Node* node);
    void timerEnded(engine::Node* node);
    // The first card index below m_CardNum whose owner is the first player, else m_CardNum.
    int firstCardIndex() const;
    void flyCard(CCZqMenuItemSprite* card, const engine::Vec2& to, float scale);
    void setCardFace(int index, const char* scene, bool firstTrackOff);

    int m_CardOwners[kMaxCards] = {0, 0, 0, 0};
    int m_CardNum = 0;
    int m_FirstPlayerPnum = 0;
    bool m_LocalPicked = false;
};
