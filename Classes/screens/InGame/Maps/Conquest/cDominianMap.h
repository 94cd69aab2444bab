#pragma once
// The conquest map's process (map kind 6): it turns the conquest server messages into steps of
// the board, the squares, the pieces and the HUDs, keeps the base camps' records on the squares,
// opens the conquest popups and sends the controlling player's choices. Every operation takes
// its delay (ms) and sender first; delayed, or with a script layer up, it posts its telegram to
// the map and acts when the telegram falls due.
#include <cstdint>
#include <functional>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "DominianRecords.h"
#include "wire/NetProtocol.h"
#include "engine/Types.h"

class CObjectBlock;

#pragma pack(push, 1)
// The telegram arguments of a projectile handler.
struct ProjectileArgs {
    int32_t colour;
    int32_t square;
    int32_t target;
    int32_t kind;
    int32_t attackKind;
    double factor;
};
#pragma pack(pop)

class cDominianMap : public cMapBase {
public:
    static constexpr int kMapKind = 6;
    static constexpr int kMaxBaseCampLevel = 3;
    static constexpr int kSquares = 40;
    // Telegram ids of the map's own operations.
    enum Tel {
        TEL_SEND_ATTACK_BASECAMP_CHOOSE = 350,
        TEL_SEND_UPGRADE_BASECAMP_CHOOSE = 351,
        TEL_MAP_ATTACT_BASECAMP = 352,
        TEL_SEND_ATTACT_BASECAMP_EFFECT = 353,
        TEL_SEND_ATTACT_BASECAMP_BOMBER_CHOOSE = 354,
        TEL_SEND_LINE_ATTACT_BASECAMP_EFFECT = 355,
        TEL_SEND_START_POS_CHOOSE = 356,
        TEL_SEND_TEMP_BACECAMP_CHOOSE = 357,
        TEL_SEND_TEMP_BACECAMP_EFFECT = 358,
        TEL_SEND_NET_BASECAMP_REPAIR = 359,
        TEL_RECV_NET_INIT_BASECAMP = 360,
        TEL_RECV_NET_BASE_ATTACK_OR_UPGRADE_CHOOSE = 361,
        TEL_RECV_NET_BASE_ATTACK_ASK_UPDATE = 362,
        TEL_RECV_NET_UPGRADE_BASECAMP = 363,
        TEL_RECV_NET_LINEATTACK_BASECAMP_UPDATE = 364,
        TEL_RECV_NET_REPAIR_BASECAMP = 365,
        TEL_RECV_NET_SET_BOMBER_CHOOSE = 366,
        TEL_RECV_NET_SET_BOMBER_UPDATE = 367,
        TEL_RECV_NET_START_POS_CHOOSE = 368,
        TEL_RECV_NET_SET_RECOVERY_ENERGY = 369,
        TEL_RECV_NET_TEMP_ATTACK_CHOOSE = 370,
        TEL_RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE = 371,
        TEL_RECV_NET_UPGRADE_LANDMARK = 372,
        TEL_RECV_NET_TEMP_BASECAMP_OWNER_CHANGE = 373,
        TEL_RECV_NET_TEMP_BASECAMP_UPDATE = 374,
        TEL_BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE = 375,
        TEL_BOARD_POP_SELECT_BASE_ATTACK_CHOOSE = 376,
        TEL_BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE = 377,
        TEL_BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE = 378,
        TEL_BOARD_ATTACK_VISIBLE_DICE_BTN = 379,
        TEL_BOARD_BASECAMP_ATTACK_READY = 380,
        TEL_BOARD_BASECAMP_ATTACK = 381,
        TEL_BOARD_LANDMARK_ATTACK = 382,
        TEL_BOARD_NORMAL_ATTACK = 383,
        TEL_BOARD_POP_SELECT_START_BUILD_OR_REPAIR = 384,
        TEL_BOARD_POP_SELECT_BUILD_CHOOSE = 385,
        TEL_BOARD_POP_SELECT_BUILD_CHOOSE_DELETE = 386,
        TEL_BOARD_BUILD_BASECAMP = 387,
        TEL_BOARD_POP_SELECT_BOMB_CHOOSE = 388,
        TEL_BOARD_POP_SELECT_BOMB_CHOOSE_DELETE = 389,
        TEL_BOARD_BASECAMP_DISTORY = 390,
        TEL_BOARD_MYBASECAMP_ARRIVAL_MARK = 391,
        TEL_RECV_NET_BASE_ATTACK_UPDATE = 393,
        TEL_BOARD_ATTACK_INVISIBLE_DICE_BTN = 394,
    };
    static constexpr int CS_ATTACT_BASECAMP = netid::CS_ATTACT_BASECAMP;
    // The fortress marks are board children of tag kTagFortressMark + mark (0..5).
    static constexpr int kTagFortressMark = 5143;
    static constexpr int kFortressMarks = 6;

    static cDominianMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~cDominianMap() override;

    virtual int getNormalDamage() const { return m_normalDamage; }
    virtual void setNormalDamage(int damage) { m_normalDamage = damage; }
    // The running delay of the bomb effects (ms): one value for the whole process.
    // A square's bomb anchor (its centre on the board when its last bomb was placed).
    engine::Vec2 getBombAnchor(int square) const;
    void setBombAnchor(int square, const engine::Vec2& at);

    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    void initMustVisibleMsg() override;
    void initSoundFileName() override;
    cMiniGame* createBettingMiniGame() override;

    // ---- the square predicates ----
    static bool checkBasecampActiveBySvrPnum(int square, int serverPnum);
    static bool checkTempBasecampActiveBySvrPnum(int square, int serverPnum);
    static bool checkAllBasecampActiveBySvrPnum(int square, int serverPnum);
    // The permanent camps of the player's opponents; the last one's square through the pointer.
    static int checkAttactTargetCount(int serverPnum, int* square);
    // Outside a team room every other player is an opponent; in one, players whose records
    // both exist and whose team numbers differ.
    static bool isOpponent(int serverPnum, int otherServerPnum);

    // ---- requests (cDominianMapRequests.cpp) ----
    virtual void SEND_ATTACK_BASECAMP_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int target);
    virtual void SEND_UPGRADE_BASECAMP_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum);
    // The attack dice rolled: power 0..100 goes out as power / 100 with the odd/even choice.
    virtual void SEND_ATTACT_BASECAMP(int delayMs, CStateMachine* sender, int serverSlot, int power, int choice);
    virtual void SEND_ATTACT_BASECAMP_EFFECT(int delayMs, CStateMachine* sender, int value, int target, int attacker);
    virtual void SEND_ATTACT_BASECAMP_BOMBER_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                                    bool flag);
    virtual void SEND_LINE_ATTACT_BASECAMP_EFFECT(int delayMs, CStateMachine* sender, int value, int target);
    virtual void SEND_START_POS_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int choice);
    virtual void SEND_TEMP_BACECAMP_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int target);
    virtual void SEND_TEMP_BACECAMP_EFFECT(int delayMs, CStateMachine* sender, int value, int target);
    virtual void SEND_NET_BASECAMP_REPAIR(int delayMs, CStateMachine* sender, int serverPnum, int square);

    // ---- base camps, temporary camps and bombs (cDominianMapCamps.cpp) ----
    virtual void BOARD_BUILD_BASECAMP(int delayMs, CStateMachine* sender);
    virtual void RECV_NET_INIT_BASECAMP(int delayMs, CStateMachine* sender, const SScDecidedBaseCamp& record);
    virtual void BOARD_MYBASECAMP_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square, bool show, int mark);
    virtual void RECV_NET_START_POS_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int build, int repair);
    virtual void BOARD_POP_SELECT_START_BUILD_OR_REPAIR(int delayMs, CStateMachine* sender, int serverPnum, int build,
                                                        int repair);
    virtual void RECV_NET_BASE_ATTACK_OR_UPGRADE_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum);
    virtual void BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE(int delayMs, CStateMachine* sender, int serverPnum);
    virtual void BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum);
    virtual void RECV_NET_UPGRADE_BASECAMP(int delayMs, CStateMachine* sender, const SScUpgradeBaseCamp& record);
    virtual void RECV_NET_REPAIR_BASECAMP(int delayMs, CStateMachine* sender, const SScRepairBaseCamp& record);
    virtual void RECV_NET_SET_RECOVERY_ENERGY(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                              int energy, int gained);
    virtual void RECV_NET_UPGRADE_LANDMARK(int delayMs, CStateMachine* sender, int serverPnum, int square, int level);
    virtual void RECV_NET_TEMP_BASECAMP_UPDATE(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                               int level, int attack);
    virtual void RECV_NET_TEMP_BASECAMP_OWNER_CHANGE(int delayMs, CStateMachine* sender, int serverPnum, int square);
    virtual void RECV_NET_SET_BOMBER_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, bool flag);
    virtual void BOARD_POP_SELECT_BOMB_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum);
    virtual void BOARD_POP_SELECT_BOMB_CHOOSE_DELETE(int delayMs, CStateMachine* sender);
    virtual void RECV_NET_SET_BOMBER_UPDATE(int delayMs, CStateMachine* sender, const SScSetBomberUpdateMessage& record);
    // Only posts its telegram: it has no work of its own.
    virtual void BOARD_POP_SELECT_BUILD_CHOOSE(int delayMs, CStateMachine* sender, int value);
    virtual void BOARD_POP_SELECT_BUILD_CHOOSE_DELETE(int delayMs, CStateMachine* sender);
    virtual void BOARD_BASECAMP_DISTORY(int delayMs, CStateMachine* sender, int square, int level);

    // ---- attacks (cDominianMapAttack.cpp) ----
    virtual void RECV_NET_BASE_ATTACK_ASK_UPDATE(int delayMs, CStateMachine* sender, int serverPnum, int weakPoint,
                                                 int guide, int target);
    virtual void BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum);
    virtual void BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE(int delayMs, CStateMachine* sender);
    virtual void RECV_NET_TEMP_ATTACK_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum);
    virtual void RECV_NET_BASE_ATTACK_UPDATE(int delayMs, CStateMachine* sender, const SScAttackBaseCampUpdate& record);
    virtual void RECV_NET_LINEATTACK_BASECAMP_UPDATE(int delayMs, CStateMachine* sender,
                                                     const SScLineAttackBaseCamp& record);
    virtual void RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE(int delayMs, CStateMachine* sender,
                                                      const SScTempAttackBaseCamp& record);
    // ---- projectiles (cDominianMapProjectiles.cpp); end (may be null) receives the end (ms) ----
    virtual void BOARD_BASECAMP_ATTACK_READY(int delayMs, CStateMachine* sender, int colour, int square, int target,
                                             int* end);
    virtual void BOARD_BASECAMP_ATTACK(int delayMs, CStateMachine* sender, int colour, int square, int target, int kind,
                                       int attackKind, int* end, double factor);
    virtual void BOARD_LANDMARK_ATTACK(int delayMs, CStateMachine* sender, int colour, int square, int target,
                                       int attackKind, int* end, double factor);
    virtual void BOARD_NORMAL_ATTACK(int delayMs, CStateMachine* sender, int colour, int square, int target,
                                     int attackKind, int* end, double factor);
    // The target mark of the side (1..4) in the colour, on the board with tag 10003.
    void attackTargetEffect(int side, int colour);
    // Tour and beach squares whose owner's permanent camp is the target buff its defence.
    void deffenceBuffEffect(int side, int target);
    // ---- the attack dice (cDominianMapDice.cpp) ----
    virtual void BOARD_ATTACK_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverPnum);
    virtual void BOARD_ATTACK_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender);

protected:
    cDominianMap() = default;

private:
    // The conquest messages, once the base has read the common ones.
    void receiveConquest(int id, const char* body);
    void receiveAttackResult(const SScAttackBaseCampUpdate& record);
    void gameNotify(const char* body);
    // 8070 and 8188 while the attack dice waits: the odd and even buttons take their skins again.
    void rearmAttackDice(int id, char* data, int length);
    void baseAttackOrUpgradeChoose(int serverPnum);
    void changeStructList(char* data, int length);
    // Before the base applies 4611: the player's camps become lost-camp candidates.
    void markLostCamps(const char* body, int length);
    void lostCamps(int serverPnum);
    void bankruptcy(int serverPnum);
    void tourDefence(const char* body);
    // The target of an attack after its show: bomb count 0, gauge closed, no defence buff.
    static void cleanUpTarget(int target);
    // The squares' projectiles of an attack, timed from the lead (ms); sideOnly limits them to
    // one board side (-1: all). What it fired, for the camps' start and the normal damage.
    struct Volley {
        int latestEnd = -1;
        int landmarks = 0;
        int others = 0;
    };
    Volley fireSquares(int attacker, int target, int colour, int lead, int attackKind, double factor, int sideOnly);
    // A line or temporary-camp attack: the warning, one side's squares, then the named camps.
    struct SideAttack {
        const char* warning;
        int side;
        int attackKind;
        double squareFactor;
        int lineType;  // the side's attack-line effect
        int sendKind;  // the effect-done request of attackOutcome
        std::function<bool(int)> camps;
    };
    void sideAttack(const SideAttack& attack, int attacker, int targetSquare, int newHp);
    // The camps that fires(square) names shoot at campStart; T, their latest end (campStart
    // without any), and their number through fired.
    int fireCamps(const std::function<bool(int)>& fires, int target, int colour, int campStart, int attackKind,
                  double factor, int* fired);
    // The warning sprite of an attack on the scene; its length (ms) after the given delay (s).
    int attackWarning(const char* scene, float after, bool volatileCleared);
    // An attack's end on every client: the target's HP, its fall, the normal damage and the
    // effect-done request at T (ms); divisor is the hits' weight.
    void attackOutcome(int target, int newHp, int sendKind, int value, int attacker, int T, int divisor);
    static void refresh(int slot);
    static void refreshPresent();
    static void luckyBanner(CStateMachine* sender, int slot, const ACTIVE_SKILL_INFO& skill);
    // Posts the handler's telegram when it is delayed or under a script layer; a telegram being
    // delivered does its work at delay 0.
    template <class... A>
    bool deferred(int delayMs, CStateMachine* sender, int id, const A&... values) {
        if (!postsRequest(delayMs)) return false;
        postArgs(delayMs, sender, id, values...);
        return true;
    }

    int m_weakPoint = 0;
    int m_normalDamage = 0;
    int m_bombEffectDelay = 0;
    uint8_t m_lostCamp[kSquares] = {};
    uint8_t m_lostCampLevel[kSquares] = {};
    engine::Vec2 m_bombAnchor[kSquares];
};
