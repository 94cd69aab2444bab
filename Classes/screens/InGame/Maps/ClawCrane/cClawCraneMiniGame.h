#pragma once
// The claw crane map's betting game on the layer frame: a tower of nine numbered blocks. The
// playing client stakes one of three amounts and pulls a block by tapping it (the tower scrolls
// by dragging); the server decides whether the tower stands (4713). Each success doubles the
// prize; after one the player may stop or pull again, a collapse loses and a third success wins
// the server's sum. Every other client watches the same animations on a fitted view. The map
// process makes it on 4712, starts it with the record and hands it every result.
#include <random>
#include <string>
#include <vector>

#include "screens/InGame/Bonus/cMiniGame.h"

class CCZqClippingLayer;
class CCZqSprite;
class CCZqUILayer;

class cClawCraneMiniGame : public cMiniGame {
public:
    enum {
        tagBackground = 101,
        tagUserGame = 102,
        tagResultWinYou = 103,
        tagResultStopWin = 104,
        tagResultLose = 105,
        // inside "<layer>ClippingLayer"
        tagClipping = 107,
        tagOpening = 108,
        tagTower = 109,
        tagBlockButtons = 110,
    };
    static constexpr int kBlocks = 9;
    static constexpr int kWins = 3;
    static constexpr float kObserverScale = 0.32258f;
    static constexpr float kMissingLength = 4.0f;
    static constexpr float kDragSlop = 2.0f;
    static constexpr float kTowerFoot = 250.0f;
    static constexpr int kScrollSound = 53;
    static constexpr const char* kTowerFile = "spr/ZengaMinigame.zqspr";

    static cClawCraneMiniGame* node();
    ~cClawCraneMiniGame() override;
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    CCZqPopupX* getMiniGameBg() override;
    CCZqAnimationUILayerEx* getUserNameLayer() override;
    void EnableBetBtn(bool on) override;
    void UpdateSmallCard(float gap) override;
    // The history strip: "block_%d" of each history value in "<_layer>beforeCard".
    virtual void UpdateSmallCard();

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void OnCommand(engine::Node* node, void* name) override;

    void GameEndThrowEnd(float dt);
    void SetBettingUserStop(CCZqAnimationUILayerEx* layer);
    void SetHideAction();
    void EndPlayResultWithReady(engine::Node* sender);
    void EndResult(engine::Node* sender);
    // Shows the tower's tracks but those of the pulled blocks (keepLast: but the last one),
    // scrolls it to the dragged y and fits it to a watcher's view.
    void updateZengaBlock(CCZqSprite* sprite, bool keepLast, const char* scene);
    void InitEffect();
    void visibleUserControl(bool on);
    void VisibleHighLowBtn(bool on);
    void EnableHighLowBtn(bool on) { VisibleHighLowBtn(on); }
    void EnableStopBtn(bool on);

    CCZqAnimationUILayerEx* getResultWinYouSprite() { return resultLayer(tagResultWinYou); }
    CCZqAnimationUILayerEx* getResultStopWinSprite() { return resultLayer(tagResultStopWin); }
    CCZqAnimationUILayerEx* getResultLoseSprite() { return resultLayer(tagResultLose); }

    // ---- what the map process and tests read ----
    bool getSucceeded() const { return m_bWin; }
    const std::vector<int>& getRemovedBlocks() const { return m_removed; }
    // The node inside "<layer>ClippingLayer" with the tag (the opening under it, the rest in
    // the clipping layer), or null.
    engine::Node* towerNode(int tag);

protected:
    cClawCraneMiniGame() = default;

private:
    CCZqAnimationUILayerEx* resultLayer(int tag);
    engine::Node* clippingHolder();
    CCZqClippingLayer* newClippingLayer();
    CCZqClippingLayer* clippingLayer();
    CCZqSprite* addTowerScene(CCZqClippingLayer* clip, const char* scene, bool loop);
    // The outcome scene after the removal scene (null: none was shown).
    void playOutcome(engine::Node* removal);
    // This client plays the game and does not watch an observed match.
    bool mayPlayHere() const;
    bool insideClipping(engine::Touch* touch);
    // The first block 1-9 not yet pulled whose box in the button layer holds the touch; 0 for none.
    int blockAt(engine::Touch* touch);
    bool removed(int block) const;
    void sendBlock(int block);

    bool m_bIntro = false;
    bool m_bBlockChosen = false;
    bool m_bMoved = false;
    std::vector<int> m_removed;
    float m_fScrollY = 0;
    float m_fEndDelay = 0;
    engine::Vec2 m_beganPoint, m_lastPoint, m_currentPoint;
    std::string m_removalScene;
    std::string m_outcomeScene;
    // The removal scenes draw from this; the process-wide lrand48 sequence is left alone.
    std::minstd_rand m_random{std::random_device{}()};
};
