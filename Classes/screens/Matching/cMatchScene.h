#pragma once
// The match scene (id 8): the player picks a map in the carousel and a way of playing (an
// automatic match or one with friends; solo or team, single or dual control) and asks the game
// server for a match. The server's answers (channel entry, room creation or entry, the room
// handed over, the map rotation) are handled here too, whichever scene is shown.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
class Touch;
class Event;
}  // namespace engine
class CCZqUILayer;
class cMapSelectLayer;
struct ENTERROOMINFO;
struct _ITEM_INFO;
struct MAP_ROTATION_IN_DAY;

// The seconds after which the day's term rewards and rotation start over (set by the server
// in minutes).
extern int TERM_REWARD_EVENT_ONDAY_RESET_TERM;

// The scene number of a map's carousel icon in the matching sprite file ("_off" appended when
// not on); -1 when the file cannot be loaded or the map has no icon.
int GetSceneNoMapSelect(int mapKind, bool on);

class cMatchScene : public cSceneBase {
public:
    // Child and popup tags.
    static constexpr int tagMapSelectLayer = 0;
    static constexpr int tagMATCH_CCZqSprite_SoloPlay = 561;
    static constexpr int tagMATCH_UILayer = 562;
    static constexpr int tagMATCH_UILAYER_cMapNoticeLayer = 564;
    static constexpr int tagMATCH_CCZqSprite_TeamPlay1 = 565;
    static constexpr int tagMATCH_CCZqSprite_TeamPlay2 = 566;
    static constexpr int tagPOPMGR_instant_CCZqPopupEx_MapInfo = 560;
    static constexpr int tagPOPMGR_instant_cShopPopup_BUYRESULTPOPUP = 284;
    static constexpr int tagPOPMGR_instant_cEventPopupEx = 238;
    static constexpr int tagSCENE_cScriptLayer_OutGame_Tutorial = 587;
    static constexpr int kRandomMapKind = 18;
    static constexpr int kRandomDraws = 36;
    static constexpr const char* kFile = "spr/character_matching.zqspr";

    static engine::Scene* scene();
    static cMatchScene* node();

    // ---- accessors ----
    virtual int getMulti() const { return m_multi; }
    virtual void setMulti(int multi) { m_multi = multi; }
    virtual char getGameType() const { return m_gameType; }
    virtual void setGameType(char type) { m_gameType = type; }
    virtual int getMapKind() const { return m_mapKind; }
    virtual void setMapKind(int kind) { m_mapKind = kind; }
    virtual bool InitUILayer();

    // ---- scene ----
    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReceive(int id, char* body, int length) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    cMapSelectLayer* getMapSelectLayer() const;
    CCZqUILayer* getMatchUI() const;
    void OnCommand(engine::Node* node, void* command);
    void OnCommandFastStart(engine::Node* node, void* command);

    // ---- the match choice ----
    void ShowMatch(int multi, int mapKind);
    void ShowMatchUI(int mapKind);
    void EnableMatch();
    void VisibleMatch(bool visible);
    void PlayGo(int gameType, bool dual);
    void PlayDual();
    void updateRotationMap();
    void UpdateSeed();
    void updateTitle();
    // Reads only the stored last map kind and the client options, so callers need no match scene.
    static int CurrentMapKind();
    void refreshMapinfo(bool unused);
    void showMapInfoPopup(int kind);
    void closeMapInfoPopup();
    void ShowTutorialPopup();
    void ShowTutorialGuideEffect(int step);
    bool CheckTutorialPlay();
    // The shop's popup of a kind for an item over this scene (instant popup 284, the purchase
    // answer's success notice among them), unless an out-game script holds the screen.
    void ShowPopUp(int itemId, const _ITEM_INFO* item, bool flag);

    // ---- rotation lookups ----
    static const MAP_ROTATION_IN_DAY* GetMapRotationInDayByDayAndSeedType(int day, int seedType);
    static int GetToolTipGroupIDBySeedTypeAndDay(int seedType, int day);
    // (map kind, weight) pairs; fills the weights and sorts ascending (equal weights keep their
    // order).
    static void MakeRotationMapSortWeight(std::vector<std::pair<int, int>>& list, bool downloadPenalty);
    // The stored last map kind was reconciled with the client options in this run.
    static bool s_lastMapKindChecked;

    // ---- server answers ----
    void PROCESS_SC_ACCEPT_ENTERROOM(const char* data, int length);
    // Sends the create-room request of the current choice and clears the auto-create flag.
    static void SendCreateRoom();

protected:
    cMatchScene() : cSceneBase(SCENE_MATCH) {}

private:
    void closeModePanels(bool solo, bool team);
    // False when the panel cannot be built (the other panels then stay).
    bool addModePanel(int tag, const char* layerName);
    bool addSoloPanel();
    void onMatchAniEnded(engine::Node* node);
    void onPlayTeamAniEnded(engine::Node* node);
    void showPieceAlert();
    void addTutorialFingers();
    void buildNoticeBar(const std::vector<int>& in, const std::vector<int>& out, const std::vector<int>& next);

    void receiveChannelEntry(const char* data, int length);
    void receiveCreateInChannel(const char* data, int length);
    void receiveAutoMatchRoom(const char* data, int length);
    void receiveRoomCreated(const char* data, int length);
    void receiveMapRotation(const char* data, int length);
    void receiveResetTerm(const char* data, int length);
    void receiveDualDeckRefused(const char* data, int length);
    void chooseTeam(const ENTERROOMINFO& info, int myIndex);

    int m_multi = 0;
    char m_gameType = 0;
    int m_mapKind = 0;
};
