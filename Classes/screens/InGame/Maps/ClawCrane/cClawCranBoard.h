/*
 * Runs one pull-out of the claw crane on the board node: a goods is picked and lifted, a square is
 * chosen, the crane travels there while opponents may shake it, and the outcome is shown and
 * reported to the server. The steps of the trip take a delay; at 1 ms or more they post themselves
 * as a message and return, otherwise they run at once. Sprites pass from step to step as children
 * found by tag, while the map process keeps the step number and the chosen goods. BOARD_CRANE_END
 * clears up from whichever step was reached.
 */
#pragma once
// The claw crane board: the crane machine in the middle of the board (door, goods, goods buttons,
// the crane sprites that catch a goods and carry it to a square), the disturb button of the other
// players and the map help. Each crane operation is a step of one pull-out.
#include "screens/InGame/Board/CObjectBoard.h"

class CClawCraneMapUIHud;
class CCZqUILayerEx;
class CCZqMenuItemSprite;

class cClawCranBoard : public CObjectBoard {
public:
    // Message ids of the delayed steps. A queued step can be cancelled through its id:
    // BOARD_CRANE_MOVE_TO_BLOCK removes 362 and 363 from the messenger before it starts the
    // journey.
    static constexpr int TEL_MAP_HELP = 359;
    static constexpr int TEL_CRANE_START = 360;
    static constexpr int TEL_END_CRANE_OPEN_ANIMATION = 361;
    static constexpr int TEL_CRANE_PICK_CHOICE_DOLL = 362;
    static constexpr int TEL_CRANE_MOVE_TO_CENTER = 363;
    static constexpr int TEL_CHOICE_POS_FOR_DROP_DOLL = 364;
    static constexpr int TEL_PREPARE_CRANE_MOVE_WARNING = 365;
    static constexpr int TEL_CRANE_MOVE_TO_BLOCK = 366;
    static constexpr int TEL_CRANE_SHAKE = 367;
    static constexpr int TEL_CRANE_MOVE_SUCCESS = 368;
    static constexpr int TEL_CRANE_END = 369;
    static constexpr int TEL_GET_EVENT_GOODS = 370;

    static constexpr int kTagGoodsLayout = 5974;
    static constexpr int kTagDoor = 5975;
    // Doll tags are walked as one range from here up to kTagSelectMark, so 5976 to 5985. A new tag
    // placed inside that range would be handled as a doll.
    static constexpr int kTagFirstDoll = 5976;
    static constexpr int kTagSecondDoll = 5981;
    static constexpr int kTagSelectMark = 5986;
    static constexpr int kTagCrane = 5987;
    static constexpr int kTagCraneBack = 5988;
    static constexpr int kTagVibratingCrane = 5989;
    static constexpr int kTagFallingCrane = 5990;
    // Marks an action, not a child, so that a crash can stop the falling crane's move by itself.
    static constexpr int kTagJourney = 5991;
    static constexpr int kTagDisturbLayout = 5992;
    static constexpr int kTagCountLayout = 5993;
    static constexpr int kTagDisturbTimer = 5994;
    static constexpr int kTagEmpty = 5995;
    static constexpr int kTagDropMarks = 5996;
    // Marks an action run on the board; the choice of a square stops it when it is still running.
    static constexpr int kTagCatchCamera = 5997;
    // First of four consecutive tags, 6064 to 6067, which BOARD_CRANE_END removes after step 8.
    static constexpr int kTagHelpMark = 6064;
    static constexpr int kCraneZ = 3109;
    static constexpr int kPopupZ = 0x1000;
    static constexpr int kTagChoicePopup = 72;
    static constexpr int kTagTextPopup = 73;
    static constexpr int kTagWarningPopup = 74;
    // Also the scale for the time left after a shake: a crane frozen halfway has 950 ms to go.
    static constexpr float kJourneySeconds = 1.9f;
    static constexpr const char* kCraneFile = "spr/Crane.zqspr";
    static constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
    static const engine::Vec2 kCenterPoint;
    static const engine::Vec2 kCatchCameraPoint;
    static const engine::Vec2 kLiftCameraPoint;

    static cClawCranBoard* node();
    static CObjectBoard* createBoard(int index);
    ~cClawCranBoard() override;

    void OnMessage(defaulTel* tel) override;
    bool initBoard(int index) override;
    CUIHud* createUIHudByMap() override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    CClawCraneMapUIHud* getMapHud(int slot) const;

    void BOARD_MAP_HELP(int delayMs, CStateMachine* sender);
    void BOARD_CRANE_START(int delayMs, CStateMachine* sender, int pullingServer, bool rebuild);
    void BOARD_END_CRANE_OPEN_ANIMATION(int delayMs, CStateMachine* sender);
    void BOARD_CRANE_PICK_CHOICE_DOLL(int delayMs, CStateMachine* sender, int kind, bool rebuild);
    void BOARD_CRANE_MOVE_TO_CENTER(int delayMs, CStateMachine* sender, int kind);
    void BOARD_CHOICE_POS_FOR_DROP_DOLL(int delayMs, CStateMachine* sender, int range);
    void BOARD_PREPARE_CRANE_MOVE_WARNING(int delayMs, CStateMachine* sender, int pullingServer);
    void BOARD_CRANE_MOVE_TO_BLOCK(int delayMs, CStateMachine* sender, int target);
    // Kind 1 freezes the cranes and vibrates, 0 resumes the journey and 2 drops the goods; other
    // values do nothing.
    void BOARD_CRANE_SHAKE(int delayMs, CStateMachine* sender, int kind);
    void BOARD_CRANE_MOVE_SUCCESS(int delayMs, CStateMachine* sender);
    void BOARD_CRANE_END(int delayMs, CStateMachine* sender, bool answer);
    void BOARD_GET_EVENT_GOODS(int delayMs, CStateMachine* sender, int key);

    // The length may be null; otherwise it receives the closing time in ms, or 0 when no closing
    // animation starts.
    void closeBoardCover(int* length);
    void endCraneEndAnimation(engine::Node* sender);
    void showChoiceBlockTimer(bool show);
    void appearChoiceBlockTimer(float dt);
    void onCommand_PullOutDollChoice(engine::Node* sender, void* name);
    engine::Vec2 getRevisionCameraPos(float zoom, const engine::Vec2& point);
    engine::Vec2 getCraneTargetBlockPos(int kind, int square);
    int getCraneGoodsZorder() const;
    void setShowDisturbButton(bool show);
    void endShowDisturbButtonAnimation(engine::Node* effect);
    void setEnableDisturbButton(bool enable, bool pressed, bool timer);
    void updateDisturbCount(int slot);
    void disableBuyDisturbButton(int slot);
    void onCommandPressDisturbButton(engine::Node* sender, void* name);
    void onCommandPressBuyDisturbCountButton(engine::Node* sender, void* name);
    void onCommandPressCantBuyDisturbCountButton(engine::Node* sender, void* name);

    // The goods layout's buttons in order "<btn>1" ...; the disturb layout and its button.
    CCZqUILayerEx* getGoodsLayout() const;
    CCZqUILayerEx* getDisturbLayout() const;
    CCZqMenuItemSprite* getDisturbButton() const;

protected:
    cClawCranBoard() = default;

private:
    void removeCraneChildren(std::initializer_list<int> tags);
    void removeDolls();
    void placeGoods(CCZqUILayerEx* layout, const std::vector<struct stPullOutInfo>& goods);
    void levelAllLevers();
    void setCountLayouts(CCZqMenuItemSprite* button, bool withCount, int shown);
    void setButtonImages(CCZqMenuItemSprite* button, const char* normal, const char* selected, const char* disabled);
    void openTextPopup(const char* scene, const std::string& text, int tag, bool centred);
    void shakeBoard();
    // Written by BOARD_CRANE_MOVE_TO_BLOCK and read by the shake and success steps, so the journey
    // has to start before either of them.
    engine::Vec2 m_journeyTarget;
};
