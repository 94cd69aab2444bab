#pragma once
// The daily bonus game's popups as the lobby's messages reach them: the game (instant 794),
// which takes an opened card and bought stars; the clear notice (instant 797); the start effect
// (order 67) and the tutorial guide (order 68). Each keeps what it was given, without layouts
// or animations of its own.
#include "RenderBridge/CCZqPopupEx.h"
#include "Scene/DailyBonus/DailyBonusGameRecords.h"

class cDailyBonusGamePopup : public CCZqPopupEx {
public:
    static cDailyBonusGamePopup* node();
    void CardOpenResult(const stSC_DAILY_BONUS_GAME_CARD_OPEN& record) { m_lastCard = record.value; }
    int32_t getLastOpenedCard() const { return m_lastCard; }
    void SetStar(int count) { m_stars = count; }
    int getStar() const { return m_stars; }
    void AddBuyEffect() { ++m_buyEffects; }
    int getBuyEffectCount() const { return m_buyEffects; }

protected:
    cDailyBonusGamePopup() = default;

private:
    int32_t m_lastCard = -1;
    int m_stars = 0;
    int m_buyEffects = 0;
};

class cDailyBonusGameClearPopup : public CCZqPopupEx {
public:
    static cDailyBonusGameClearPopup* node();
    void SetResult(const stSC_DAILY_BONUS_GAME_RESULT& result) { m_result = result; }
    const stSC_DAILY_BONUS_GAME_RESULT& getResult() const { return m_result; }

protected:
    cDailyBonusGameClearPopup() = default;

private:
    stSC_DAILY_BONUS_GAME_RESULT m_result{};
};

class cDailyBonusGameStartEffectPopup : public CCZqPopupEx {
public:
    static cDailyBonusGameStartEffectPopup* node();

protected:
    cDailyBonusGameStartEffectPopup() = default;
};

class cDailyBonusGameTutorialGuide : public CCZqPopupEx {
public:
    static cDailyBonusGameTutorialGuide* node();

protected:
    cDailyBonusGameTutorialGuide() = default;
};
