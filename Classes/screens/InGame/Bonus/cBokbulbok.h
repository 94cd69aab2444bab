#pragma once
// The lucky roulette popup that every client of the match shows when a piece stops on a roulette
// square: the penalty card the server drew ("Step_01"), a start button for the player on the
// square ("Step_02", with the turn bar and the timer ring), then the roulette of the target
// group the server chose, then the close. Only the client that controls that player answers:
// request 3217 when the start button is pressed (once per card), 3218 when the roulette ends.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class CCZqAnimationUILayerEx;

#pragma pack(push, 1)
// Message 4719.
struct SScBokbulbokCardOpen {
    int32_t iSvrPNum;                  // the player on the roulette square
    int32_t iBokbulbokCardNO;          // BokbulbokCard_*
    int32_t iBokbulbokTargetNo;        // BokbulbokTarget_*
    char cBokbulbokApplySvrPNum[4];    // the players the card applies to (the server's)
};
static_assert(sizeof(SScBokbulbokCardOpen) == 16, "the roulette card record is 16 bytes");
// Message 4720.
struct SScBokbulbokTargetMakeStart {
    int32_t iSvrPNum;
};
static_assert(sizeof(SScBokbulbokTargetMakeStart) == 4, "the roulette start record is 4 bytes");
#pragma pack(pop)

enum BokbulbokCard {
    BokbulbokCard_None = 0,
    BokbulbokCard_Move_Prison = 1,
    BokbulbokCard_ForceSell = 2,
    BokbulbokCard_RipoffPrices = 3,
    BokbulbokCard_Move_Reverse = 4,
    BokbulbokCard_Move_X2 = 5,
    BokbulbokCard_Move_ChanceCard = 6,
    BokbulbokCard_Withdraw_X1 = 7,
    BokbulbokCard_Withdraw_X2 = 8,
    BokbulbokCard_Withdraw_X3 = 9,
    BokbulbokCard_Tax = 10,
    BokbulbokCard_Move_Tarvel = 11,
    BokbulbokCard_BlackOut = 12,
    BokbulbokCard_Move_Start = 13,
    MAX_BokbulbokCard = 14,
};

enum BokbulbokTarget {
    BokbulbokTarget_None = 0,
    BokbulbokTarget_Except_Me = 1,
    BokbulbokTarget_Rank_First = 2,
    BokbulbokTarget_Rank_Last = 3,
    BokbulbokTarget_All = 4,
    BokbulbokTarget_Only_Me = 5,
    MAX_BokbulbokTarget = 6,
};

class cBokbulbok : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/GameBokbulbok.zqspr";
    static constexpr const char* kTimerFile = "spr/Bg_Timer.zqspr";
    static constexpr uint8_t kBackdropAlpha = 130;
    static constexpr float kBackdropFade = 0.1f;
    static constexpr int kUserIdOrder = 100;
    static constexpr int kTimerTag = 100;
    static constexpr float kTimerLead = 9.0f;  // the ring runs over the last 9 s of the turn

    static cBokbulbok* node();
    ~cBokbulbok() override;
    bool init() override;

    virtual int getPnum() const { return m_Pnum; }
    virtual void setPnum(int slot) { m_Pnum = slot; }
    virtual CCZqAnimationUILayerEx* getPopStart() const { return m_PopStart; }
    virtual void setPopStart(CCZqAnimationUILayerEx* layer) { m_PopStart = layer; }
    virtual CCZqAnimationUILayerEx* getPopIdle() const { return m_PopIdle; }
    virtual void setPopIdle(CCZqAnimationUILayerEx* layer) { m_PopIdle = layer; }
    virtual CCZqAnimationUILayerEx* getPopEnd() const { return m_PopEnd; }
    virtual void setPopEnd(CCZqAnimationUILayerEx* layer) { m_PopEnd = layer; }
    virtual SScBokbulbokCardOpen getBokbulbokData() const { return m_BokbulbokData; }
    virtual void setBokbulbokData(SScBokbulbokCardOpen data) { m_BokbulbokData = data; }
    virtual float getTimerDelay() const { return m_TimerDelay; }
    virtual void setTimerDelay(float seconds) { m_TimerDelay = seconds; }

    // Step 1 (message 4719).
    void InitBokbulbok(const SScBokbulbokCardOpen* card);
    // Step 3 (message 4720).
    void playRoulette(const SScBokbulbokTargetMakeStart* start);
    void OnCommand(engine::Node* node, void* name);
    void step0_End(float elapsed);
    void approchTimer(float dt);
    void bokbulbokEnd(float dt);
    // The card's explanation laid out in the size; null for card 0 and outside 1-13.
    engine::Node* getInfoText(const engine::Size& size);
    void SetHideAction();
    void CloseRemoveFromParent();

    // The text key of a card's explanation; null for card 0 and outside 1-13.
    static const char* infoTextKey(int card);

protected:
    cBokbulbok() = default;
    bool controlsPlayer() const;
    // A step's layer: stopped root, scale 1, opacity 255, added to the popup; null when missing.
    CCZqAnimationUILayerEx* addStepLayer(const char* multiScene, bool commands);
    // The scene number of name + card - 1 in the roulette file; -1 when there is none.
    int cardScene(const char* first) const;
    // The card's explanation into a text control, in the size of its script rectangle.
    void fillInfoText(engine::Node* control, const char* multiScene, const char* rectName);

    int m_Pnum = 0;
    CCZqAnimationUILayerEx* m_PopStart = nullptr;  // children of the popup, not retained
    CCZqAnimationUILayerEx* m_PopIdle = nullptr;
    CCZqAnimationUILayerEx* m_PopEnd = nullptr;
    SScBokbulbokCardOpen m_BokbulbokData{};
    float m_TimerDelay = 0;
};
