#pragma once
// The lucky-mileage gauge: the player's mileage points fill a gauge of equal steps, every full
// step one stacked bonus. The system keeps the gauge state and plays each queued gain in the UI
// layer a screen hands it ("<_layer>mileage_gauge", "<_text>mileage_number", "<_layer>mileage_box"):
// the fill, a stack-up per crossed step and the end effect of the gain's grade and kind.
#include <cstdint>
#include <vector>

#include "LuckyItemRecords.h"

class CCZqUILayer;
struct _ITEM_INFO;

// One queued gain: where the gauge starts and ends, and the gain's grade and kind.
struct LuckyMileageGauge {
    int fromPoints = 0;
    int fromBonus = 0;
    float fromFraction = 0;
    int toPoints = 0;
    int toBonus = 0;
    float toFraction = 0;
    int grade = 0;
    int kind = 0;
};

class cLuckyMileageSystem {
public:
    static constexpr const char* kFile = "spr/lobby_Luckyitem_UI.zqspr";
    static constexpr int kGaugeTag = 100;
    static constexpr int kStackTag = 101;
    static constexpr int kGradeEffectTag = 102;
    static constexpr int kAlertTag = 103;
    static constexpr int kBoxItemTag = 104;
    static constexpr int kDefaultSize = 1500;
    static constexpr int kDefaultBonuses = 10;
    static constexpr int kShopCategory = 12;

    static cLuckyMileageSystem* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // Gauge size and bonus count from options 114 and 115 (1500 and 10 when either is 0); the
    // state emptied.
    void Init();
    // Takes the player's points (a running play is cancelled); returns the current bonus.
    int UpdateLuckyMileage();
    int getBonusCount() const { return m_bonuses; }
    int getStep() const { return m_step; }
    int getCurrentPoints() const { return m_points; }
    int getPreviousPoints() const { return m_prevPoints; }

    // The gains of a draw, queued one after another (a gain starting on a full gauge is dropped).
    void ClearLuckyMileageInfo() { m_queue.clear(); }
    void AddLuckyMileageInfo(const LUCKYMILEAGE_INFO& entry);
    const std::vector<LuckyMileageGauge>& getGaugeQueue() const { return m_queue; }

    void UpdateGauge(CCZqUILayer* layer);
    void UpdateGauge(CCZqUILayer* layer, int points, int bonus, float fraction);
    void PlayGauge(CCZqUILayer* layer);
    // Plays the whole queue at once, faster (the gacha result's open-all).
    void AutoPlayGauge(CCZqUILayer* layer);

    // The mileage shop's item of the highest price not above points (the later of equals); null
    // when none is affordable.
    static const _ITEM_INFO* BestAffordableItem(int points, int* index = nullptr);
    // The mileage shop as instant popup 459 (from the draw popup when gacha).
    void ShowPopup(bool gacha);

    // The bonus kind the server last named (0 none).
    virtual int getCurrentBonus() const { return m_currentBonus; }
    virtual void setCurrentBonus(int kind) { m_currentBonus = kind; }
    virtual ~cLuckyMileageSystem() = default;
    // The bonus mark of a layer ("<_scene>mileage", "<_text>mileage"), shown while the current
    // bonus is kind; with a text key the text is that key's, formatted with the kind's mileage
    // option. Without animate both pulse; with it the mark's own animation plays.
    void CheckBonus(CCZqUILayer* layer, int kind, const char* textKey, bool animate);
    // The value the texts show for a bonus kind.
    static int mileageOptionOf(int kind);

private:
    cLuckyMileageSystem() = default;
    int bonusOf(int points) const { return m_step > 0 ? points / m_step : 0; }
    float fractionOf(int points) const;
    void FillGauge(CCZqUILayer* layer);
    void UpStack(CCZqUILayer* layer);
    void EndGauge(CCZqUILayer* layer);
    void Finish(CCZqUILayer* layer);
    // Runs fn after seconds on the layer (an action the layer owns, so it ends with the layer).
    void after(CCZqUILayer* layer, float seconds, void (cLuckyMileageSystem::*fn)(CCZqUILayer*));
    float speed() const { return m_auto ? 2.0f : 1.0f; }

    bool m_firstUpdate = true;
    int m_size = kDefaultSize;
    int m_bonuses = kDefaultBonuses;
    int m_step = kDefaultSize / kDefaultBonuses;
    int m_prevPoints = 0, m_prevBonus = 0;
    float m_prevFraction = 0;
    int m_points = 0, m_bonus = 0;
    float m_fraction = 0;
    std::vector<LuckyMileageGauge> m_queue;
    bool m_playing = false;
    bool m_auto = false;
    int m_currentBonus = 0;
};
