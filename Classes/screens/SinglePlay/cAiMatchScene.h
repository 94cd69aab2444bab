#pragma once
// The single-play scene (id 14): a match alone against computer players. A rolling picker shows
// one map at a time (buttons, swipes and taps roll it), the difficulty of the computer players
// with their pictures and the gold range, and a start button that spends a clover and changes to
// the loading scene. While the single-play flag is set it takes the server's room record (4007).
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
class Touch;
class Event;
}  // namespace engine
class CCZqSprite;
class CCZqUILayer;

class cAiMatchScene : public cSceneBase {
public:
    static constexpr int tagSTART_LAYER = 567;
    static constexpr int tagSINGLE_CHA = 568;
    static constexpr int tagSINGLE_TEXT = 569;
    static constexpr int tagMAP_HELP = 570;
    static constexpr int tagPOPMGR_instant_MapInfo = 531;
    static constexpr int tagCOVER_CHILD = 1500;
    static constexpr int kRandomMapKind = 18;
    static constexpr int kRandomDraws = 38;
    static constexpr float kDragDeadZone = 10.0f;
    static constexpr float kRatioPerUnit = 0.005f;
    static constexpr float kCommitRatio = 0.3f;
    static constexpr float kTapSlack = 5.0f;
    static constexpr const char* kFile = "spr/character_matching.zqspr";

    static engine::Scene* scene();
    static cAiMatchScene* node();

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReceive(int id, char* body, int length) override;
    void OnReconnectBeforeProcess() override {}
    void OnReconnectAfterProcess() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnCommand(engine::Node* node, void* command);

    // ---- the map picker ----
    void initSelectMapUI(int kind, bool dragging, float ratio);
    void rollLeftSelectMap();
    void rollRightSelectMap();
    void endRollMapType(engine::Node* sprite);
    void reverseRatio();
    void refreshMapinfo();
    void showMapInfoPopup();
    bool touchBeganMapSelect(engine::Touch* touch);
    void touchMovedMapSelect(engine::Touch* touch);
    void touchEndedMapSelect(engine::Touch* touch);

    // ---- difficulty ----
    void refreshAiCharacter(bool jumpToEnd);
    void refreshDifficulty();

    // ---- start ----
    void PlayGo();
    void startInGameLoading(engine::Node* node);

    // The control `name` of the scene child with `tag` (a UI layer), or null.
    engine::Node* getUIControl(int tag, const char* name) const;

    int getMapKind() const { return m_mapKind; }
    void setMapKind(int kind) { m_mapKind = kind; }

protected:
    cAiMatchScene() : cSceneBase(SCENE_AIMATCH) {}

private:
    void startCommand();
    void receiveRoomRecord(const char* data, int length);
    void rollTo(int step);
    void stopRolls();
    void hideMapHelp();
    void setIconTracks(CCZqSprite* sprite, int gone, int under, int center, int over);

    int m_mapKind = 0;
    CCZqSprite* m_leftRoll = nullptr;
    CCZqSprite* m_rightRoll = nullptr;
    engine::Touch* m_trackedTouch = nullptr;
    float m_touchStartX = 0;
    float m_touchStartY = 0;
    int m_dragDirection = 0;
    bool m_skipAdvance = false;
    bool m_started = false;
};
