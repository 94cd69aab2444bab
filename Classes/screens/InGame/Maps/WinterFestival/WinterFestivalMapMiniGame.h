#pragma once
// The winter festival map's snowball game: the thrower aims each snowball high, middle or low
// and the server says whether it hits. Three hits in a row freeze the target; after a hit the
// thrower may stop and keep the winnings; a miss ends the game. The hits so far stack up as
// snowballs on the ready picture. Only the client that controls the thrower gets the buttons.
#include <string>

#include "screens/InGame/Bonus/cMiniGameBase.h"

class CCZqAnimationUILayerEx;
class CCZqSprite;

class WinterFestivalMapMiniGame : public cMiniGameBase {
public:
    enum { kDirStop = 0, kDirUp = 1, kDirMiddle = 2, kDirDown = 3 };
    static constexpr int kTagHud = 66;
    static constexpr int kTagAimButtons = 67;
    static constexpr const char* kHudFile = "spr/hud.zqspr";

    static WinterFestivalMapMiniGame* node();
    ~WinterFestivalMapMiniGame() override;

    bool initMiniGame() override;
    void setMiniGameData(const SScBettingMacau* record) override;
    CCZqLayer* getAniPlayLayer() override;
    engine::Node* getResultLayer() override;
    void sendBettingInfo(int direction, bool throwing, bool reward) override;
    void UpdateSmallCard() override;
    void EndResultLose(engine::Node* node) override;
    void EndResultPerFactWinYou(engine::Node* node) override;
    void EndBettingUserStop(engine::Node* node) override;
    void EndPlayResultWithReady(engine::Node* node) override;
    void EnableSelectBtn(engine::Node* popup, bool on) override;
    void PlayerEffectMiniGameOut(int delay, int kind) override;

    // The aiming, stop and stake buttons.
    void OnCommand(engine::Node* node, void* name);
    // One throw's result (4713).
    void SetBettingResult(const SScBettingMacauResult* result);
    // The aiming layer shown (its animation from the start) or hidden (stopped).
    void VisibleSelectBtn(bool visible);
    // The two players' colours and names on the game's HUD.
    void SetInfoHUD();

    // "snow_up_%d", "snow_middle_%d", "snow_down_%d" for n = 1 or 2 (direction 1, 2, other), else empty.
    static std::string GetStrSnowResource(int direction, int n);
    // The same rule with "up_%d_stack", "middle_%d_stack", "down_%d_stack".
    static std::string GetStrSnowMultiScene(int direction, int n);
    // The result scene: "up_"/"middle_"/"down_" + "success_"/"fail_" + the hit count as two digits.
    static std::string getResultScene(int direction, bool success, int count);
    // One more hit in that direction (1..3).
    void AddSnowStackCount(int direction);
    int getSnowStackCount(int direction) const;
    // Hides the six stack tracks of the sprite (after at least one hit).
    void OffSnowSprite(CCZqSprite* sprite);
    // Shows the stack tracks of the directions hit once or twice (after at least one hit).
    void SetSnowStack(CCZqSprite* sprite);
    void ShowNotiPerfectWinBonus();

    int getTarget() const { return m_target; }
    // The delay of the end display of the last result in seconds; -1 when none was scheduled.
    CCZqAnimationUILayerEx* getAimLayer();

protected:
    WinterFestivalMapMiniGame() = default;
    bool controlsBettor() const;
    void endOfGame();

    int m_target = -1;
    int m_stack[3] = {0, 0, 0};
    float m_endDelay = -1;
};
