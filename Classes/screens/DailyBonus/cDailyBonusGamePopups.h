#pragma once
// The daily bonus game's popups: the board (instant 794), buying a chance (796), the end (799),
// the clear notice (797), the start effect (order 67) and the tutorial guide (order 68).
#include "ui/CCZqPopupEx.h"
#include "DailyBonusGameRecords.h"
#include "model/Data/EventTableRecords.h"

class CCZqLayer;
class CCZqUILayer;

enum eDailyBonusGameTurnOrder { eDailyBonusGameTurn_First = 0, eDailyBonusGameTurn_Second = 1 };

// The board (instant popup 794): eight cards with a back, a remembered face and a face, the
// chance stars and the extra-chance panel. Touches ask the server to open a card; the answers
// turn cards, judge pairs, turn mismatches back and ask for the result when all pairs are found.
class cDailyBonusGamePopup : public CCZqPopupEx {
public:
    static constexpr int kBackTag = 0;
    static constexpr int kRememberedTag = 1;
    static constexpr int kFaceTag = 2;
    static constexpr int kTurnTag = 3;
    static constexpr int kCorrectTag = 4;
    static constexpr int kStarBgTag = 5;
    static constexpr int kFiveStarTag = 6;
    static constexpr int kExtraChanceTag = 7;
    static constexpr int kBuyEffectTag = 8;
    static constexpr int kRememberedOpacity = 51;
    static constexpr float kTurnBackPoll = 0.5f;
    static constexpr float kResultDelay = 1.5f;
    static constexpr int kMatchSound = 58;
    static constexpr int kMismatchSound = 59;

    static cDailyBonusGamePopup* node();
    bool init() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void CardOpenResult(const stSC_DAILY_BONUS_GAME_CARD_OPEN& answer);
    void SetStar(int count);
    void AddBuyEffect();
    void SetAddChanceUI();
    void Turn(int card, bool open, eDailyBonusGameTurnOrder order);
    void ResetOpacity();
    void RequestGameResult(float dt = 0);
    void OnCommand(engine::Node* node, void* name);

    // The card layer "<layer>reward0%d" of card i (0 to 7), or null.
    CCZqLayer* getCardLayer(int card) const;
    CCZqUILayer* getFace(int card, int tag) const;
    CCZqUILayer* getFiveStarPanel() const;
    CCZqUILayer* getExtraChancePanel() const;
    bool isTurning() const { return m_turning[0] || m_turning[1]; }

protected:
    cDailyBonusGamePopup() = default;

private:
    void buildCard(int card);
    void CardTurnPlayEnd1(engine::Node* node);
    void CardTurnPlayEnd2(engine::Node* node);
    void CardTurnPlayEndAction(int card);
    void AddCorrectEffect(int card);
    void CardCorrectEffectEnd(engine::Node* node);
    void AddBuyEffectEnd(engine::Node* node);
    void Update(float dt);
    void showRemembered(int card);
    int cardOf(engine::Node* node) const;
    void showExtraChancePanel();

    bool m_building = false;
    bool m_turning[2] = {false, false};
    bool m_turnBackPending = false;
    bool m_extraShownOnce = false;
};

// Buying an extra chance (instant popup 796).
class cDailyBonusGameAddChancePopup : public CCZqPopupEx {
public:
    static cDailyBonusGameAddChancePopup* node();
    bool init() override;
    void OnCommand(engine::Node* node, void* name);

protected:
    cDailyBonusGameAddChancePopup() = default;

private:
    bool m_building = false;
};

// Quitting or finishing the game (instant popup 799).
class cDailyBonusGameEndPopup : public CCZqPopupEx {
public:
    static cDailyBonusGameEndPopup* node();
    bool init() override;
    void OnCommand(engine::Node* node, void* name);

protected:
    cDailyBonusGameEndPopup() = default;

private:
    bool m_building = false;
};

// The result animation (instant popup 797): "bonus_clear" for all four pairs, else "bonus_quit";
// at its end the reward popup opens and the board goes.
class cDailyBonusGameClearPopup : public CCZqPopupEx {
public:
    static cDailyBonusGameClearPopup* node();
    bool init() override;
    void SetResult(const stSC_DAILY_BONUS_GAME_RESULT& result) { m_result = result; }
    void SetResult(const stSC_DAILY_BONUS_GAME_RESULT* result) {
        if (result) m_result = *result;
    }
    const stSC_DAILY_BONUS_GAME_RESULT& getResult() const { return m_result; }
    void PlayEnd(engine::Node* node);

protected:
    cDailyBonusGameClearPopup() { m_result.Clear(); }

private:
    void playEndLater(float dt);
    stSC_DAILY_BONUS_GAME_RESULT m_result;
    bool m_building = false;
};

// The rewards won (instant popup 798).
class cDailyBonusGameRewardPopup : public CCZqPopupEx {
public:
    static constexpr int kMaxRewards = 4;

    static cDailyBonusGameRewardPopup* node();
    bool InitPopup(const stSC_DAILY_BONUS_GAME_RESULT* result);
    void OnCommand(engine::Node* node, void* name);
    const DAILY_BONUS_GAME_REWARD* getRow(int i) const { return i >= 0 && i < kMaxRewards ? m_rows[i] : nullptr; }

protected:
    cDailyBonusGameRewardPopup() = default;

private:
    const DAILY_BONUS_GAME_REWARD* m_rows[kMaxRewards] = {};
};

// A prize's explanation (instant popup 795), built from the prize row's scene.
class cDailyBonusGameRewardGuidePopup : public CCZqPopupEx {
public:
    static cDailyBonusGameRewardGuidePopup* node();
    bool CreateUI(const char* scene);
    void OnCommand(engine::Node* node, void* name);

protected:
    cDailyBonusGameRewardGuidePopup() = default;
};

// The four prizes (order popup 67); after 2 s its effect plays and then the board shows.
class cDailyBonusGameStartEffectPopup : public CCZqPopupEx {
public:
    static constexpr float kFirstPart = 2.0f;
    static constexpr int kEffectTag = 1;
    static constexpr int kEffectZ = 5;

    static cDailyBonusGameStartEffectPopup* node();
    bool init() override;
    void PlayEnd_First(float dt);
    void PlayEnd_Second(engine::Node* node);

protected:
    cDailyBonusGameStartEffectPopup() = default;

private:
    bool m_building = false;
};

// The first-time guide (order popup 68) with its "do not show again" mark.
class cDailyBonusGameTutorialGuide : public CCZqPopupEx {
public:
    static cDailyBonusGameTutorialGuide* node();
    bool init() override;
    void OnCommand(engine::Node* node, void* name);
    bool getSeen() const { return m_seen; }

protected:
    cDailyBonusGameTutorialGuide() = default;

private:
    bool m_building = false;
    bool m_seen = false;
};
