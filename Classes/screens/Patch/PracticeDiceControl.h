#pragma once
// The practice dice game shown while patch files download. A target number from 2 to 12 is
// lit; the player holds the roll button while a power gauge swings and releases it; two 3-D
// dice are thrown to the total the gauge stood at, and an exact hit counts a combo. Nothing
// goes to a server. The control is busy from the button going down until the turn's result
// effect has ended; the patch scene waits for that before it removes the control.
#include <functional>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "engine/Callback.h"

class cDiceObject;
class CCZqSprite;

// Told when the roll button goes down and up.
class DiceButtonSelectDelegate {
public:
    virtual ~DiceButtonSelectDelegate() = default;
    virtual void onSelectDiceButton() = 0;
    virtual void onUnSelectDiceButton() = 0;
};

// The roll button: a sprite button that also reports press and release to its delegate.
class DiceButtonMenuItemSprite : public CCZqMenuItemSprite {
public:
    static DiceButtonMenuItemSprite* itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                              const char* selected, const char* disabled,
                                                              const ClickCallback& callback);
    template <class T, class U>
    static DiceButtonMenuItemSprite* itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                              const char* selected, const char* disabled, T* target,
                                                              void (U::*fn)(engine::Ref*)) {
        return itemWithMultiSceneOfFile(file, normal, selected, disabled, ClickCallback(target, fn));
    }
    void selected() override;
    void unselected() override;
    void setSelectDelegate(DiceButtonSelectDelegate* delegate) { m_selectDelegate = delegate; }
    DiceButtonSelectDelegate* getSelectDelegate() const { return m_selectDelegate; }

protected:
    DiceButtonMenuItemSprite() = default;
    DiceButtonSelectDelegate* m_selectDelegate = nullptr;  // not retained
};

class PracticeDiceControl : public CCZqUILayerEx, public DiceButtonSelectDelegate {
public:
    static constexpr const char* kFile = "spr/LoadingPlay.zqspr";
    static constexpr int kDiceItemId = 60009;
    // Children and actions.
    static constexpr int kTagMenu = 1;
    static constexpr int kTagRollButton = 1;
    static constexpr int kTagGauge = 2;
    static constexpr int kTagGaugeBg = 3;
    static constexpr int kTagGaugeNum = 4;
    static constexpr int kTagGaugeFx = 5;
    static constexpr int kTagFadeAction = 6;
    static constexpr int kTagThrowAction = 7;
    static constexpr int kTagDie0 = 8;
    static constexpr int kTagDie1 = 9;
    static constexpr int kTagResultEffect = 10;
    static constexpr int kTagHitPanel = 11;
    static constexpr int kTagPressAction = 12;
    static constexpr float kDieInterval = 0.15f;
    static constexpr float kAfterThrow = 0.2f;
    static constexpr float kFadeTime = 0.2f;

    using ThrowEndCallback = std::function<void(engine::Node*)>;
    using PressCallback = engine::Callback<int>;

    static PracticeDiceControl* node();
    bool init() override;

    // ---- the game ----
    void playDiceGame();
    void enableGame(bool on);
    void pressDiceButton(engine::Ref* sender);
    void onSelectDiceButton() override;
    void onUnSelectDiceButton() override;
    void endDiceGaugeEffect();
    void throwDice(int total);
    void endThrowDice();
    void endDiceResultOpenEffect(engine::Node* node);
    void endDiceResultCloseEffect(engine::Node* node);
    void showNode(engine::Node* node, bool fade);
    void hideNode(engine::Node* node, bool fade);

    // ---- children ----
    CCZqMenuItemSprite* getDiceBtn() const;
    CCZqSprite* getDiceGauge() const;
    CCZqSprite* getDiceGaugeBG() const;
    CCZqSprite* getDiceGaugeEffect() const;
    CCZqUILayerEx* getDiceNumUI() const;
    cDiceObject* getDie(int index) const;

    // ---- rules, for the control and its tests ----
    // The total for a gauge progress r (0 to 1 through the swing): 2 at the ends, 12 at the top.
    static int TotalForGauge(float r);
    // Two faces of 1 to 6 adding up to total (2 to 12), the extra pips handed out at random.
    static void SplitFaces(int total, int faces[2]);
    // Random draws of the game: seeded from seed on (one seed per draw), or the random device
    // when negative.
    static void SetRandomSeed(long long seed) { s_seed = seed; }
    static int Random(int lo, int hi);

    // ---- state ----
    void setTargetNumber(int n) { m_targetNumber = n; }
    bool isDisabled() const { return m_disabled; }
    void setThrowEndCallback(ThrowEndCallback callback) { m_throwEnd = std::move(callback); }

    // ---- what the patch scene uses ----
    bool isGameRunning() const { return m_busy; }
    // Told after each throw with the number of throws so far.
    template <class T, class U>
    void setPressTarget(T* target, void (U::*fn)(int)) {
        m_pressTarget = PressCallback(target, fn);
    }
    // One more finished throw, counted and reported to the press target.
    void pressDice();
    // Stops the game and takes the control off its parent.
    void removeControl();

protected:
    PracticeDiceControl() = default;
    engine::Node* holder(const char* name) const;
    void replaceEffect(const char* holderName, int tag, const char* scene, void (PracticeDiceControl::*done)(engine::Node*));

    int m_targetNumber = 0;
    int m_thrownTotal = 0;
    int m_combo = 0;
    bool m_busy = false;
    bool m_disabled = false;
    ThrowEndCallback m_throwEnd;
    int m_faces[2] = {0, 0};
    float m_restY[2] = {0, 0};
    int m_pressCount = 0;
    PressCallback m_pressTarget;
    bool m_building = false;
    static long long s_seed;
};
