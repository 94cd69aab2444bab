#pragma once
// The tutorial manager: which tutorials the player has cleared, which one is due next for the
// player's contents group, and which one runs. It starts the two kinds of tutorial: a scripted
// practice match on a map kind (in-game) and a guide script over an ordinary screen (out-game),
// and fills the inventory with the dummy cards, lucky items, cube, dice and jewel the guides
// show. Screens ask it whether a tutorial runs or is cleared before they show their own guides.
#include <cstdint>
#include <map>
#include <set>

#include "engine/Ref.h"

namespace engine {
class Node;
}
class cRondelItem;
struct _ITEM_INFO;
struct TUTORIAL_REWARD_INFO;

enum ETUTORIAL_TYPE : int {
    TUTORIAL_NONE = -1,
    TUTORIAL_DEFAULT_RULE = 0,
    BEGIN_TUTORIAL_TYPE = 0,
    TUTORIAL_MONOPOLY = 1,
    TUTORIAL_MAP_SPACE = 2,
    TUTORIAL_MAP_THEME = 3,
    TUTORIAL_MAP_ADVENTURE = 4,
    TUTORIAL_MAP_DOMINIAN = 5,
    TUTORIAL_MAP_ZOMBIE = 6,
    TUTORIAL_TREASURE = 7,
    TUTORIAL_NONE_USED2 = 8,
    TUTORIAL_MAP_TEMPLE = 9,
    TUTORIAL_MAP_POS_CONTROL = 10,
    TUTORIAL_MAP_FROZEN = 11,
    TUTORIAL_WORLD_TOUR = 12,
    TUTORIAL_ACTIVE_TUTORIAL = 13,
    TUTORIAL_PLAY_STYLE = 14,
    TUTORIAL_PRACTICE_NEW = 15,
    TUTORIAL_SEED_PK = 16,
    TUTORIAL_FAMILY_ENTER = 17,
    TUTORIAL_MAP_PET = 18,
    TUTORIAL_SINGLE_DECK = 19,
    TUTORIAL_DUAL_DECK = 20,
    TUTORIAL_MAP_PLANET = 21,
    TUTORIAL_MAP_WINTER_FESTIVAL = 22,
    TUTORIAL_CARD_ENHANCE = 23,
    TUTORIAL_CARD_COMPOSE = 24,
    TUTORIAL_LUCKY_ITEM_GACHA = 25,
    TUTORIAL_LUCKY_ITEM_ENHANCE = 26,
    TUTORIAL_STAR_CANDY = 27,
    TUTORIAL_CUBE = 28,
    TUTORIAL_DICE = 29,
    TUTORIAL_COLOR_TRIPLE_MONOPOLY = 30,
    TUTORIAL_LINE_TOUR_MONOPOLY = 31,
    TUTORIAL_SEND_CLOVER = 32,
    TUTORIAL_JEWEL = 33,
    TUTORIAL_DAILY_BONUS = 34,
    TUTORIAL_COLLECTION_EVENT = 35,
    TUTORIAL_USER_1PLAY = 36,
    TUTORIAL_USER_10PLAY = 45,
    TUTORIAL_LUCKY_ITEM_COMPOSE = 46,
    TUTORIAL_MAP_COLOR = 47,
    TUTORIAL_MAP_FIRST_PLAY = 48,
    TUTORIAL_ENTER_ROOM = 49,
    TUTORIAL_FIRST_AFTERPLAY_GUIDE = 50,
    TUTORIAL_SECOND_AFTERPLAY_GUIDE = 51,
    TUTORIAL_THIRD_AFTERPLAY_GUIDE = 52,
    TUTORIAL_FOURTH_AFTERPLAY_GUIDE = 53,
    TUTORIAL_OPEN_ALL_CONTENTS = 54,
    TUTORIAL_ROOM_SCENE = 55,
    TUTORIAL_CLASS_CHOICE_AND_MATCH_SCENE = 56,
    TUTORIAL_NEWBIE_CARD = 57,
    TUTORIAL_NEWBIE_LUCKYITEM = 58,
    TUTORIAL_NEWBIE_DICE = 59,
    TUTORIAL_NEWBIE_MINING = 60,
    MAX_TUTORIAL_TYPE = 61,
};

// The fields of a tutorial info record ("Data/tutorial.dat") that the manager reads.
struct TutorialInfoView {
    char titleKey[17] = {};
    char descriptionKey[17] = {};
    int32_t mapKind = 0;  // 0 to 17 an in-game tutorial, above 17 an out-game guide
    int32_t rewardKind = -1;
    int64_t rewardAmount = 0;
    int32_t rewardItemId = -1;
    int32_t clearCheck = 0;
    int32_t listPosition = -1;  // the row's place in the tutorial list popup (-1: not listed)
    static TutorialInfoView from(const TUTORIAL_REWARD_INFO& record);
};

class cTutorialManager : public engine::Ref {
public:
    static constexpr int kInGameMaxMapKind = 17;
    static constexpr int kOutGameLayerTag = 587;
    static constexpr int kOutGameLayerZOrder = 1024;
    static constexpr int kTutorialDiceId = 65000;

    static cTutorialManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // Empties the clear list and resets every field.
    void init();

    // The info record of a tutorial id; false without the item tables or a row.
    static bool getTutorialInfo(int type, TutorialInfoView& out);

    // --- queries ---
    int getCurrentGroupTutorialIdx() const;
    bool isAllClearMytutorialGroup() const;
    bool GetTutorialClear(int type) const;
    bool isPassCurrentTutorialGroup() const;
    bool canTutorialGroupPlayTutorial() const;
    int getPlaygameTutorialIdxCurrentSet() const;
    bool isMyTutorialSet(int type) const;
    bool CheckFlowTutorialIdx(int type) const;
    int getCurrentTutorialGroup() const { return m_currentGroupStep; }
    int64_t GetDummyBaseUID() const { return m_dummyBaseUID; }
    // A tutorial runs, or an out-game script is in use: a reconnect then returns to the lobby.
    bool CheckReconnectMoveLobby() const;
    static bool CheckSendTutorialLog(int type, bool flag, int other) { return other == -1 && (!flag || type == 48); }
    // The practice match's loading picture: scene "guideLoadingScene_<due>" of "spr/guide_Loading.zqspr".
    engine::Node* getTutorialGamePlayLoadingImage() const;

    // --- plain fields ---
    void setForceTutorialIdx(int i) { m_forceTutorialIdx = i; }
    int getForceTutorialIdx() const { return m_forceTutorialIdx; }
    void setTutorialRecvToServer(bool v) { m_tutorialListReceived = v; }
    bool getTutorialRecvToServer() const { return m_tutorialListReceived; }
    int getCompleteTutorialIdx() const { return m_completeTutorialIdx; }
    void setDefaultCompleteTutorialIdx() { m_completeTutorialIdx = -1; }
    void setTutorialGamePlay(int type) { m_tutorialGamePlay = type; }
    int getTutorialGamePlay() const { return m_tutorialGamePlay; }
    void SetPlayCheat(bool on) { m_playCheat = on; }
    int getTutorialEquipDiceUID() const { return m_tutorialEquipDiceUID; }
    // Marks a tutorial as running or none (the disconnect handling's tests drive it).
    void setTutorialRunning(bool running) { m_currentTutorial = running ? TUTORIAL_DEFAULT_RULE : TUTORIAL_NONE; }

    // --- clear list ---
    void insertClearTutorial(int id);
    void removeClearTutorial(int id);
    void initCurrentTutorialGroup();
    bool isInClearList(int id) const { return m_clearList.count(id) != 0; }

    // --- running ---
    bool playTutorial(int type, bool showPopup, bool queuePopup);
    void StartInGameTutorial(int type);
    void StartOutGameTutorial(int type);
    void endTutorial();
    void skipTutorial();
    void CallTutorialUpdateState();
    bool OnCommandByOutGameLayer(engine::Node* sender, const char* name, const char* value);
    void SetUseOutGameScriptByManager(bool on);
    void resumeTutorial() { SetUseOutGameScriptByManager(true); }
    // The script of an out-game guide and the script system's out-game kind ("" for none).
    static const char* getOutGameScript(int type, int& kind);

    // --- dummy items ---
    void SetTutorialDummyData(int type, int stage);
    void EquipTutorialDice();
    void ClearDummySkillItem();
    void ClearDummyCardItem();
    void ClearDummyDice();
    void ClearDummyJewel();
    void ClearAllTutorialDummyItem();
    // The dice guide's list order: a missing row first, then the tutorial dice, then display order.
    static bool SortTutorialDiceList(const _ITEM_INFO* a, const _ITEM_INFO* b);

    // The running tutorial, -1 when none (28 and 29 select the inventory's tutorial cube and
    // cards).
    int getCurrentTutorial() const { return m_currentTutorial; }
    void setCurrentTutorial(int n) { m_currentTutorial = n; }

private:
    cTutorialManager();
    void resetFields();
    // The group table of the player's contents group; null without the tables, the record or
    // the group.
    const std::map<int, int>* myGroup() const;
    bool groupFinished() const { return m_currentGroupStep == 0; }
    void setDummyCard(int slot, int itemId, int grade, int exp, int maxLevel);
    void setDummyLuckyItem(int slot, int skillId, int enchant);

    std::set<int> m_clearList;
    int m_forceTutorialIdx = -1;
    int m_currentGroupStep = 0;
    bool m_tutorialListReceived = false;
    int64_t m_dummyBaseUID = 0;
    int m_currentTutorial = TUTORIAL_NONE;
    int m_completeTutorialIdx = -1;
    int m_tutorialGamePlay = TUTORIAL_NONE;
    bool m_playCheat = false;
    int m_tutorialEquipDiceUID = 0;
};

extern cTutorialManager* gTutorialMgr;
