#pragma once
// One square of the board: its sprite, the structures standing on it, its record of ownership
// and structures, its texts and effects and its selection state. It decides nothing about the
// rules; the server's word reaches it as telegrams from the map process and the board, and it
// animates them. Map variants subclass it.
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/InGame/Board/BlockTelegrams.h"
#include "model/Data/PosType.h"
#include "wire/StructInfo.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "model/Data/RgnRecords.h"
#include "screens/Common/CStateMachine.h"
#include "engine/Log.h"
#include "engine/Types.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
class Touch;
class Event;
}  // namespace engine

class CCZqSprite;
class CCZqSpriteACT;
class CCZqFont;
class CCZqUILayer;
class CCZqPopupX;
struct MAP_EVENT_INFO;
struct sMapEventInfo;
struct ACTIVE_SKILL_INFO;
struct stRgnColorInfo;

// Board geometry (also exported to scripts).
enum {
    MAX_BOARD_BLOCK_NUM = 40,
    MAX_BLOCK_MUM_REAL = 32,
    MAX_BOARD_LINE_NUM = 4,
    LINE_COUNT = 4,
    LINE_BLOCK_NUM_8 = 8,
    LINE_BLOCK_NUM_9 = 9,
    LINE_BLOCK_NUM_10 = 10,
};

class CObjectBlock : public CStateMachine {
public:
    static constexpr int kCorners = 4;
    static constexpr int kAnchorCount = 19;
    static constexpr int kFrameWrap = 10000;
    static constexpr float kRaise = 150.0f;
    // Tag = z-order offsets from the base z of the structures standing on the square.
    static constexpr int kTagLand = 3, kTagHotel = 4, kTagBuilding = 5, kTagVilla = 6, kTagLandmark = 7,
                         kTagTower = 9, kTagNightBack = 1, kTagNightFront = 8, kPlayerZ = 19;
    static constexpr int kTagFestivalKeep = 10000, kTagResortWave = 10001;
    static constexpr const char* kSprFile = "spr/GameBoardBlock.zqspr";

    // An autoreleased square of the given index, or null.
    static CObjectBlock* createBlock(int mapKind, int index);
    bool init() override;
    ~CObjectBlock() override;

    int getMapKind() const { return m_mapKind; }
    int getBlockIndex() const { return m_index; }
    int getLineBlockNum() const { return m_lineBlockNum; }
    int getSide() const { return m_side; }

    // ---- index rules (bpl comes from the node's user data, set by the board) ----
    static int sideOf(int index, int bpl) { return bpl > 0 ? index / bpl : 0; }
    static bool isCorner(int index, int bpl) { return bpl > 0 && index % bpl == 0; }
    static const char* multiSceneName(int index, int bpl);
    static engine::Vec2 sideOffset(int side);
    bool isTopBlock() const { return m_lineBlockNum <= m_index && m_index <= 3 * m_lineBlockNum; }
    bool isBottomBlock() const { return !isTopBlock(); }

    // ---- depth numbers, set by the board ----
    void setZorders(int baseZ, int frontZ, int depth) {
        m_baseZorder = baseZ;
        m_frontZorder = frontZ;
        m_depthNum = depth;
    }
    int getBaseZorder() const { return m_baseZorder; }
    int getFrontZorder() const { return m_frontZorder; }
    int getDepthNum() const { return m_depthNum; }
    int getPlayerZorder() const { return m_baseZorder + kPlayerZ; }
    int GetTagSpaceTravelFront() const { return (m_frontZorder + 20) | 0x800; }
    int GetTagSpaceTravelBack() const { return (m_baseZorder + 21) | 0x800; }

    // ---- the square sprite and its tap area ----
    // The sprite that draws the square; it becomes a child of the square (retained).
    void setBlockSprite(CCZqSprite* sprite);
    CCZqSprite* getBlockSprite() const { return m_blockSprite; }
    const ZqString& getMultiSceneName() const { return m_multiScene; }
    // The tap area: corner i is (x[i], y[i]); from the "<coll>" boxes 1 = (a, b, c, d) and
    // 2 = (e, f, g, h) the corners are (c, d), (a, b), (e, f), (g, h).
    const float* getCollisionX() const { return m_collX; }
    const float* getCollisionY() const { return m_collY; }

    virtual engine::Vec2 getBlockCenterByBlock();
    virtual engine::Vec2 getBlockCenterByBoard();
    virtual engine::Vec2 getBlockPositionByPlayer();
    virtual engine::Vec2 getBlockPositionByPlayerOrigin();
    virtual void initBlockObjPosition();
    virtual void blockPosOrigin();
    const engine::Vec2& getAnchor(int i) const { return m_anchors[i >= 0 && i < kAnchorCount ? i : 0]; }
    // A point of the board in this square's own space, for the structures it holds as children
    // (the anchors are board points).
    engine::Vec2 onSquare(const engine::Vec2& boardPoint) const { return boardPoint - getPosition(); }
    const engine::Vec2& getBlackHoleOffset() const { return m_blackHoleOffset; }
    const engine::Vec2& getWhiteHoleOffset() const { return m_whiteHoleOffset; }

    // ---- life cycle ----
    virtual void initBlock();
    virtual void GetInitBlockMultiSceneSprInfo(ZqString& file, ZqString& multiScene);
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void OnMessage(defaulTel* tel) override;
    virtual void refresh();
    int getFrameCounter() const { return m_frameCounter; }

    // ---- text colour ----
    const uint8_t* getTextColor() const { return m_textColor; }
    void SetTextColor(int mapKind, int index);
    // A map's colour record for this square (its text "r, g, b, a").
    void applyTextColorRecord(const stRgnColorInfo* record);
    // Exactly four comma-separated values (blanks trimmed) replace the colour; false otherwise.
    static bool parseTextColor(const char* text, uint8_t out[4]);

    // ---- the record ----
    const stSTRUCT_INFO& getStructInfo() const { return m_structInfo; }
    void setStructInfo(const stSTRUCT_INFO& info) { std::memcpy(&m_structInfo, &info, sizeof(m_structInfo)); }
    virtual void setOwnerStructInfo(stSTRUCT_INFO info) { setStructInfo(info); }
    static bool IsStructBuild(const stSTRUCT_INFO& info, int kind) {
        return kind >= 0 && kind < PROPERTY_KIND_MAX && info.stStruct[kind] == 1;
    }
    bool isSrvPNumProperty(int serverPnum) const;
    bool isPumProperty_IncludeTeam(int slot) const;
    bool isPNumPropertyTower_IncludeTeam(int slot) const { return isPumProperty_IncludeTeam(slot); }
    bool isPumProperty_IncludeTeam_Paint(int slot) const;
    // The owner that counts: the temporary (painting) owner for back-owner kinds 1, 3 and 4.
    int getEffectiveOwnerServPNum() const;

    // ---- structures ----
    virtual void manageStruct(const char* name, int tag, int scene, bool add, int mode, int colour);
    virtual void changeStructColor(int colour);
    static void setLandMarkColor(CCZqSpriteACT* sprite, int colour, int squareCount);
    void EnableDecoEffect() { m_decoEnabled = true; }
    void DisableDecoEffect() { m_decoEnabled = false; }

    // ---- motion and tint (the square's sprite and its structures) ----
    virtual void blockUp(bool raise, bool mark);
    virtual void blockDown();
    virtual void blockOpacityNormal(float seconds);
    virtual void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs);
    virtual void blockTintNormal(float seconds);
    int getUpCount() const { return m_upCount; }
    // Fades the parts of the square named by the mask bits (structures, texts, effects).
    virtual void changeStructOpacity(int mask, float seconds, uint8_t opacity);
    float getTollMultiple() const { return m_multiple; }

    // ---- region protection ----
    void addProtectSlot(int slot) { m_protectSlots.insert(slot); }
    void removeProtectSlot(int slot) { m_protectSlots.erase(slot); }
    bool isProtectedFor(int slot) const { return m_protectSlots.count(slot) != 0; }

    // ---- telegram handlers (delay in ms, sender, arguments); delay > 0 queues a telegram ----
    void BLOCK_INIT(int delayMs, CStateMachine* sender);
    void BLOCK_IDLE(int delayMs, CStateMachine* sender);
    virtual void BLOCK_BUILD_LAND(int delayMs, CStateMachine* sender, int colour, int mode);
    virtual void BLOCK_BUILD_VILLA(int delayMs, CStateMachine* sender, int colour, int mode);
    virtual void BLOCK_BUILD_BUILDING(int delayMs, CStateMachine* sender, int colour, int mode);
    virtual void BLOCK_BUILD_HOTEL(int delayMs, CStateMachine* sender, int colour, int mode);
    virtual void BLOCK_BUILD_LANDMARK(int delayMs, CStateMachine* sender, int colour, int mode);
    void BLOCK_BUILD_TOWER(int delayMs, CStateMachine* sender, int colour, int mode);
    void BLOCK_DESTROY_TOWER(int delayMs, CStateMachine* sender, int colour, int mode);
    void BLOCK_SELECT_FREE_BUILD(int delayMs, CStateMachine* sender);
    void BLOCK_DONT_TOUCH_ME(int delayMs, CStateMachine* sender);
    void BLOCK_SELECT_CHANCECARD_ATTACK(int delayMs, CStateMachine* sender, int a, int b);
    void BLOCK_SELECT_CHANCECARD_TRANSFERCITY(int delayMs, CStateMachine* sender, int a, int b);
    void BLOCK_SELECT_CHANCECARD_CHANGECITY(int delayMs, CStateMachine* sender, int a, int b);
    void BLOCK_SELECT_RGN_CHANGE_SKILL(int delayMs, CStateMachine* sender, int a, int b);
    void BLOCK_SPACE_TRAVEL_SELECT(int delayMs, CStateMachine* sender);
    void BLOCK_UPDATE_STRUCT_COLOR(int delayMs, CStateMachine* sender, int colour);
    void BLOCK_TINT_TO(int delayMs, CStateMachine* sender, int durationMs, uint8_t r, uint8_t g, uint8_t b);
    void BLOCK_OPCITY_TO(int delayMs, CStateMachine* sender, int durationMs, uint8_t opacity);
    void BLOCK_GAMEOVER_WARNING(int delayMs, CStateMachine* sender, int kind);
    void BLOCK_ALARM(int delayMs, CStateMachine* sender, int alarm, int timeMs);
    void BLOCK_REFRESH(int delayMs, CStateMachine* sender);
    void BLOCK_LANDMARK_NIGHTOPEN(int delayMs, CStateMachine* sender);
    void BLOCK_CHANGE_STRUCT_MSG(int delayMs, CStateMachine* sender, const stSTRUCT_INFO& info);
    // Festival and olympic panels, the attack increase, the island effect and the tolls are the
    // effect layer's; the square asks for them through these slots.
    virtual void BLOCK_OPEN_FESTIVAL(int delayMs, CStateMachine* sender);
    virtual void BLOCK_OPEN_OLYMPIC(int delayMs, CStateMachine* sender);
    virtual void BLOCK_OPEN_BIGFESTIVAL(int delayMs, CStateMachine* sender);
    virtual void BLOCK_DELETE_FESTIVAL_OLYMPIC(int delayMs, CStateMachine* sender);
    virtual void BLOCK_OPEN_ATTACK_INCREASE(int delayMs, CStateMachine* sender, int level);
    virtual void BLOCK_OPEN_ATTACK_AND_FESTIVAL(int delayMs, CStateMachine* sender, int level);
    virtual void BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender);
    virtual void BlockEffectTollMultiStealLockLogic(int mode);
    virtual void checkPaint();
    virtual void updateBlockTollsText();
    virtual void updateBlockMultiplesText();
    virtual bool GetIsShowPossibleSelectBlockMark();
    virtual int GetRefreshLandMarkDelay() { return 100; }
    virtual CCZqSpriteACT* GetFestivalKeepSprite();
    virtual CCZqSpriteACT* GetMonopolyKeepSprite();
    virtual CCZqSpriteACT* GetMonopolyWithFestivalKeepSprite();
    virtual void RemoveFestivalEffect();

    // The square shows the event map's currency (counted until its effect is drawn here).
    // The world-tour spaceship, the conquest base camp and the stun-bubble trap are drawn by the
    // square effects and structures; the square posts and receives them here.
    virtual void BLOCK_EFFECT_TOUR(int delayMs, CStateMachine* sender);
    virtual void BLOCK_BUILD_BASECAMP_BASE(int delayMs, CStateMachine* sender);
    virtual void BLOCK_EFFECT_STUNBUBBLE_TRAP(int delayMs, CStateMachine* sender, int phase);
    // The boss attack record of a tower square on the adventure map.
    void setBossAttack(const stBossAttInfo& att) { m_bossAtt = att; m_hasBossAtt = true; }
    bool hasBossAttack() const { return m_hasBossAtt; }
    const stBossAttInfo& getBossAttack() const { return m_bossAtt; }
    int getGameOverWarning() const { return m_nGameOverWarning; }
    int getAlarmKind() const { return m_nAlarmKind; }
    int getAlarmTime() const { return m_nAlarmTime; }
    bool isNightLandmark() const { return m_nightLandmark; }

    // The pending attack choice (filled by the chance-card selections, sent by a tap).
    static int m_AttackerSvrPNum, m_AttackGKNum, m_AttackUserNum, m_MyRgnNum, m_TargetRgnNum, m_targetServerPNum;
    static uint8_t m_AttackFlag, m_bChangeCity;

protected:
    CObjectBlock() = default;

    // Queues the telegram id for this square with its argument record copied by value.
    template <class Args>
    void post(int delayMs, CStateMachine* sender, int id, const Args& args);
    bool hasParentBoard() const { return getParent() != nullptr; }
    engine::Node* board() const { return getParent(); }
    // The counter effects (disease, black-out, yellow dust, sandstorm).
    struct CounterEffect {
        CCZqSpriteACT* keep = nullptr;
        int last = 0;
    };
    void updateCounterEffect(CounterEffect& effect, int counter, const char* keepName, const char* aniPrefix,
                             uint8_t r, uint8_t g, uint8_t b, int alarmKind);
    void rebuildFromRecord(int colour);
    void removeIdleSpaceship();
    void updateSaveTax();
    void addEffectToLandMark(engine::Node* sender);

    int32_t m_mapKind = 0;
    int32_t m_index = 0;
    int32_t m_lineBlockNum = LINE_BLOCK_NUM_8;
    int32_t m_side = 0;
    int32_t m_baseZorder = 0;
    int32_t m_frontZorder = 0;
    int32_t m_depthNum = 0;
    CCZqSprite* m_blockSprite = nullptr;
    ZqString m_multiScene;
    engine::Vec2 m_anchors[kAnchorCount];
    int m_frameCounter = 0;
    int m_lastColour = -1;
    CounterEffect m_disease, m_blackOut, m_yellowSand, m_sandStorm;
    int m_baseCampHp = 0;
    CCZqSpriteACT* m_festivalKeep = nullptr;
    bool m_festivalOff = false;
    engine::Node* m_tollText = nullptr;
    int64_t m_toll = 0;
    engine::Node* m_multiText = nullptr;
    float m_multiple = 1.0f;
    int64_t m_saveTax = 0;
    stSTRUCT_INFO m_structInfo{};
    int m_resortLevel = 0;
    bool m_selected = false;
    engine::Node* m_mustSellPopup = nullptr;
    bool m_pressed = false;
    int m_upCount = 0;
    engine::Vec2 m_blackHoleOffset;
    engine::Vec2 m_whiteHoleOffset;
    bool m_bouncing = false;
    engine::Node* m_gateKeep = nullptr;
    uint8_t m_textColor[4] = {255, 240, 195, 255};
    int m_paintType = 0, m_paintOwner = 0, m_paintCount = 0;
    std::set<int> m_protectSlots;
    std::map<int, engine::Node*> m_effects;
    bool m_decoEnabled = false;
    bool m_nightLandmark = false;
    int m_nGameOverWarning = -1;
    int m_nAlarmKind = -1;
    int m_nAlarmTime = 0;
    stBossAttInfo m_bossAtt{};
    bool m_hasBossAtt = false;

    // ==== structures, prices, tolls and monopolies (CObjectBlockStruct*.cpp) ====
public:
    // Anchor slots computed by initBlockObjPosition.
    enum AnchorSlot {
        kAnchorBase = 0,
        kAnchorResort0 = 1,  // 1..3: "Resort0".."Resort2"
        kAnchorLand = 4,
        kAnchorVilla = 5,
        kAnchorBuilding = 6,
        kAnchorHotel = 7,
        kAnchorLandMark = 8,
        kAnchorBlackOut = 9,
        kAnchorGauge = 10,
        kAnchorGauge2 = 11,
        kAnchorEffect0 = 12,  // 12..14
        kAnchorCharacter = 15,
    };
    static constexpr int kTagBaseCamp = 2, kTagSmallGauge = 13, kTagBigGauge = 14;
    static constexpr int kTagProtectMarker = 5483, kTagAttackReady = 5102, kDestroyGuideZ = 21000;
    static constexpr int kTagDamageOverlay = 1;
    static constexpr int kTagMonopolyStart = 10000;
    static constexpr int kBarTrailing = 20000, kBarCurrent = 20001, kBarHeal = 20002, kBarDamage = 20003;
    static constexpr int kBigBarOffset = 4;  // the large gauge's bars are 20004..20007

    virtual CCZqSpriteACT* GetOneMomentStopStartSprite();
    virtual CCZqSpriteACT* GetOneMomentStopIdleSprite();
    virtual CCZqSpriteACT* GetMonopolyStartSprite();
    virtual CCZqSpriteACT* GetFestivalStartSprite();
    virtual void BLOCK_DESTROY_LAND(int delayMs, CStateMachine* sender, int colour, int mode);
    virtual void BLOCK_DESTROY_VILLA(int delayMs, CStateMachine* sender, int colour, int mode);
    virtual void BLOCK_DESTROY_BUILDING(int delayMs, CStateMachine* sender, int colour, int mode);
    virtual void BLOCK_DESTROY_HOTEL(int delayMs, CStateMachine* sender, int colour, int mode);
    virtual void BLOCK_DESTROY_LANDMARK(int delayMs, CStateMachine* sender, int colour, int mode);
    void BLOCK_BUILD_NEUTRALITY(int delayMs, CStateMachine* sender, int a, int b);
    void BLOCK_DESTROY_NEUTRALITY(int delayMs, CStateMachine* sender, int a, int b);
    void BLOCK_BASECAMP_HP_CHANGE(int delayMs, CStateMachine* sender, int hp, bool damaged, bool healed);
    void Build_LandMark_Visible(bool show) { setStructVisible(kTagLandmark, show); }
    void Build_Villa_Visible(bool show) { setStructVisible(kTagVilla, show); }
    void Build_Building_Visible(bool show) { setStructVisible(kTagBuilding, show); }
    void Build_Hotel_Visible(bool show) { setStructVisible(kTagHotel, show); }
    int getLastColour() const { return m_lastColour; }
    int getResortLevel() const { return m_resortLevel; }

    // Resort and tower art: kind 0 start, 1 keep (looping), 2 release or end.
    CCZqSpriteACT* getResortSpr(int kind, int colour, int level, int side);
    CCZqSpriteACT* getResortSprTCV(int kind, int colour, int level);
    static CCZqSpriteACT* getTowerSpr(int kind, int topCount, int colour, int side);
    static std::string resortSceneName(int kind, int side, int level);
    static std::string towerSceneName(int kind, int side, int topCount, int colour);

    // Conquest base camps and their gauges.
    virtual void BaseCampStruct(int colour, int level, bool add, int mode);
    virtual void BaseTempCampStruct(int colour, int level, bool add, int mode);
    bool BaseCampStructTCV(int colour, int level, bool add, int mode);
    bool BaseTempCampStructTCV(int colour, int level, bool add, int mode);
    void InitBaseCampHpGauge(int hp, int max);
    void InitBigBaseCampHpGauge(int hp, int max);
    void UpdateBaseCampHpGauge(int hp, int max, bool damaged, bool healed);
    void UpdateBigBaseCampHpGauge(int hp, int max, bool damaged, bool healed);
    void openHpGauge();
    void closeHpGauge();
    void SetBaseCampHpNum(engine::Node* popup, int side, int hp);
    // The destroy hint for an attack of the given total damage (the damage the helper sums).
    void ShowGuideBaseCampDestroyByDamage(int damage, bool temporary);
    void energyChargeAnimation(const char* text, int serverPnum);
    void AttackReadyEffectVisible(bool show);
    void Build_Basecamp_Attack_Object_Visible(bool show);
    bool isSrvPNumProperty_basecamp(int serverPnum) const;
    bool isSrvPNumProperty_Tempbasecamp(int serverPnum) const;
    // The fill ratio of a gauge: hp / max, 0 when not positive.
    static float hpRatio(int hp, int max);
    // The damage overlay stage 0..3 of a camp at hp out of max.
    static int damageStage(int hp, int max);
    // The smallest dice total 2..12 whose extra damage percent lets damage reach hp, else 0.
    static int destroyGuideDice(int damage, int hp, const int addDamagePer[13]);

    // Prices (64-bit, truncated toward zero).
    // The product is formed in 128 bits so that a huge table price cannot overflow.
    static int64_t discounted(int64_t price, int ability) {
        return price - static_cast<int64_t>(static_cast<__int128>(price) * ability / 1000);
    }
    int64_t getRealStructPrice(int kind, int slot) const;
    int64_t getDefaultStructPrice(int kind) const;
    int64_t getBlockRealTollPrice() const;
    int64_t getBlockRealSellPrice() const;
    int64_t RepairMoney(int kind) const;
    int64_t UpgradeMoney(int kind) const;

    // Geometry.
    engine::Vec2 getBlockOriginByBoard() const { return getPosition(); }
    virtual int GetFestivalPanelZorder() const { return m_frontZorder + 2; }
    bool isLeftBlock() const { return m_index < 2 * m_lineBlockNum; }
    bool isRightBlock() const { return m_index > 2 * m_lineBlockNum; }
    bool isLookingToLeftBlock() const;
    bool isLookingToRightBlock() const;
    int getRgnType() const;
    virtual bool IsSpecialRgn() const;
    void reOrderBlockEffect(CCZqSpriteACT* sprite);
    static void adjustBlockPosForNextSpr(engine::Node* node, float x);
    virtual void UpdateBlockTextFontRotation(engine::Node* font) const;
    struct StructCellInfo {
        int square = -1;
        stSTRUCT_CELL cell{};
    };
    void setStructCellInfo(StructCellInfo* out, const stSTRUCT_CELL& cell) const;

    // Tolls, multiples and monopolies.
    virtual void BLOCK_EFFECT_TOLLS(int delayMs, CStateMachine* sender, int payerSlot, int64_t paidToll,
                                    int64_t defaultToll, bool final);
    void BLOCK_EFFECT_TOLLS_UP(int delayMs, CStateMachine* sender);
    void BLOCK_MONOPOLY(int delayMs, CStateMachine* sender);
    int checkTollUpEffectType(const stSTRUCT_INFO& newInfo) const;
    bool checkMonopolyTourism(int serverPnum, int square, std::vector<int>* a, std::vector<int>* b) const;
    bool checkMonopolyLine(int serverPnum, int square, std::vector<int>* a, std::vector<int>* b) const;
    bool checkMonopolyTriple(int serverPnum, int square, std::vector<int>* a, std::vector<int>* b) const;
    bool checkMonopolyfinish(int serverPnum, int square) const;
    void setTollMultiple(float m) { m_multiple = m; }
    // The adventure map's toll addition of its boss while present and active, else 0.
    int tollOption() const;

protected:
    void setStructVisible(int offset, bool show);
    void abductStruct(int offset);
    void showProtectionMarker(int colour);
    void baseCampDraw(int colour, int level, bool add, int mode, bool temporary);
    void buildGauge(bool big, int hp, int max);
    void updateGauge(bool big, int hp, int max, bool damaged, bool healed);
    engine::Node* makeBlockText(const char* activity, int createSize, int fontSize);
    const stRgnInfo* regionRecord() const;
    const stRgnInfo* regionRecordOf(int square) const;

    std::map<int, int> m_savedTrackScene;  // the attack object's scene while hidden

    // ==== motion, tint and decorations (CObjectBlockMotion*.cpp); selection, touch and paint
    // alarms (CObjectBlockSelect*.cpp) ====
public:
    static constexpr int kActionHighlight = 100, kActionRise = 101;
    static constexpr float kRiseHeight = 10.0f;
    // Decoration tags = base z + these; each is drawn at its structure's z-order.
    static constexpr int kTagDecoLand = 14, kTagDecoVilla = 15, kTagDecoBuilding = 16, kTagDecoHotel = 17,
                         kTagDecoLandmark = 18;
    // Board tags (+ the square index) of the marks and alarms here.
    static constexpr int kTagSelectMark = 5060, kTagPaintAlarm = 5816, kTagPossibleSelect = 5849;
    static constexpr int kTagEasyRecom = 5054, kTagAttackRecom = 10002, kTagPointSelect = 5057;
    static constexpr int kTagEdge = 5891;  // the edge highlight, a child of the square

    virtual void blockBounce();
    virtual void blockEarthquake();
    // 24 moves of 0.055 s alternating (0, -3) and (0, +3), down first, in a bounce easing.
    static engine::ActionInterval* blockEarthquakeAction();
    void endBlockBounce(engine::Node* sender);
    bool isBouncing() const { return m_bouncing; }
    // The nodes that move with the square besides its sprite, the decorations and the pieces.
    std::vector<engine::Node*> getBlockSetNodes() const;
    // The decorations shown (none while decorations are off).
    std::vector<engine::Node*> getDecoNodes() const;
    // The resting position of a node of the set (its anchor; the resort sprite that of its level).
    engine::Vec2 getRestPosition(const engine::Node* node) const;
    // Decoration tag offset (14..18) of a structure name, compared without case.
    static int DecoTagFromName(const char* name);
    // The z-order offset a decoration of that tag offset is drawn at (+3 ... +7), else the offset.
    static int getDecoZorder(int decoOffset);
    CCZqSpriteACT* getDecoSpr(const char* activity, const char* effect, int deco, int sceneOffset);
    void manageDecoEffect(int tag, const char* name, int sceneOffset, int colour, int mode, bool add);
    void RemoveDecoEffects();
    void DestroyDecoByUFO(const char* name);
    void DecoEffectUp();
    void DecoEffectPosOrigin();
    void BLOCK_EFFECT_STRUCTURE_DECO(int delayMs, CStateMachine* sender, int tag, const char* name, int scene,
                                     int colour, int mode, bool add);
    void BLOCK_EFFECT_STRUCTURE_DECO_CREATE(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_STRUCTURE_DECO_DESTORY(int delayMs, CStateMachine* sender);
    // The edge highlight: a "Select" keep sprite in the owner's colour fading in after delay.
    virtual void BlockUpAddBlockEdge(float delay, float fade);
    // The selection frame ("spr/Block_Select.zqspr"); point: the looping pointing frame.
    virtual void renderBlockSelect(bool point);
    // Puts the frame of that scene of "spr/Block_Select.zqspr" on the board at the square: the
    // looping pointing frame (tag 5057) at loopZ, or the single-shot one (square index + 5060,
    // replacing an earlier one) at onceZ.
    void addSelectMark(const char* scene, bool point, int loopZ, int onceZ);

    // Touch: one touch at a time inside the tap area; a completed tap runs clickBlock.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Even-odd crossing test of the point against the polygon of n corners.
    static bool InsidePolygon(const float* xs, const float* ys, int n, const engine::Vec2& point);
    bool isPressed() const { return m_pressed; }
    bool isSelectedForSale() const { return m_selected; }
    virtual void clickBlock();

    void BLOCK_EFFECT_POSSIBLE_SELECT_MARK();
    void BLOCK_DELETE_EFFECT_POSSIBLE_SELECT_MARK();
    void BLOCK_ATTACK_RECOM(int delayMs, CStateMachine* sender, int kind);
    void BLOCK_EASY_RECOM(int delayMs, CStateMachine* sender);
    // The repair offer above the square (null when delayed or not made).
    CCZqPopupX* BLOCK_EFFECT_REPAIR_RECOM(int delayMs, CStateMachine* sender);
    // Puts a bubble at the square's centre on the board, kept inside the screen.
    void SetAlarmPosition(engine::Node* bubble);
    // The bubble of an alarm kind at the square's "OlympicInit" "effectStart" point, or null.
    engine::Node* alarmMessage(int value, int kind);

    virtual void showPaintAlarm();
    virtual void changePaintAlarmTurn();
    virtual void hidePaintAlarm();
    engine::Vec2 getPaintAlarmPosition();
    virtual void addPaintAlarmWarning();
    void callback_hidePaintAlarm(engine::Node* sender);
    void callback_changePaintAlarmTurn(engine::Node* sender);

protected:
    // The telegrams of the marks, decorations and motion (false: not one of them).
    bool OnMotionSelectMessage(defaulTel* tel);
    // Records the attack choice of a player this device controls; false for any other player.
    static bool takeAttackChoice(int serverPnum, int card);
    void runOnSet(const std::function<engine::Action*(engine::Node*)>& make, bool withDecos);
    void raisePieces(float dy);
    void rebuildMustSellPopup();
    // The taps of the chance cards' city choices (states 5..9) and of the base-camp choices (15..18).
    void clickCardCityChoice(int state);
    void clickBaseCampChoice(int state);
    int64_t mustSellSum() const;
    std::map<int, engine::Vec2> m_boardRest;  // board items' places before the first rise
    engine::Vec2 m_spriteRest;

    // ==== square effects (CObjectBlockEffect*.cpp) ====
public:
    static constexpr int kWordPopZ = 3013;
    static constexpr int kChanceIconZ = 3101;
    static constexpr int kTagRandomTakeOver = 5815, kTagMarathon = 5530;
    static constexpr int kTagFestivalStart = 5449, kTagStealLock = 5535;
    static constexpr int kTagCurrencyAmount = 5578, kTagCurrencyNext = 5611, kTagCurrencySingle = 5644,
                         kTagCurrencyBar = 5677;
    static constexpr int kTagTicketFront = 5531, kTagTicketBack = 5532, kTagTicketEndFront = 5533,
                         kTagTicketEndBack = 5534;
    static constexpr int kTagWarningArrow = 5187, kTagWarningLaser = 5228, kTagWarningTint = 100;
    // Routes the effect telegrams; false for an id that is not one of them.
    bool OnEffectMessage(defaulTel* tel);

    // Sprite factories (map variants replace the art).
    virtual CCZqSpriteACT* GetOneMomentStopGetSprite();
    virtual CCZqSpriteACT* GetOneMomentStopEndSprite();
    virtual CCZqSpriteACT* GetMultiStealLockStartSprite();
    virtual CCZqSpriteACT* GetMultiStealLockIdleSprite();
    virtual CCZqSpriteACT* GetMultiStealLockEndSprite();
    virtual CCZqSpriteACT* GetGamblerOlimInstallFrontSprite();
    virtual CCZqSpriteACT* GetGamblerOlimIdleFrontSprite();
    virtual CCZqSpriteACT* GetGamblerOlimDestroyFrontSprite();
    virtual CCZqSpriteACT* GetGamblerOlimInstallBackSprite();
    virtual CCZqSpriteACT* GetGamblerOlimIdleBackSprite();
    virtual CCZqSpriteACT* GetGamblerOlimDestroyBackSprite();
    virtual CCZqSpriteACT* GetGamblerHiddenTicketOepnFrontSprite();
    virtual CCZqSpriteACT* GetGamblerHiddenTicketIdleFrontSprite();
    virtual CCZqSpriteACT* GetGamblerHiddenTicketCloseFrontSprite();
    virtual CCZqSpriteACT* GetGamblerHiddenTicketOepnBackSprite();
    virtual CCZqSpriteACT* GetGamblerHiddenTicketIdleBackSprite();
    virtual CCZqSpriteACT* GetGamblerHiddenTicketCloseBackSprite();
    virtual CCZqSpriteACT* GetBlockSelectKeepSprite();
    virtual CCZqSpriteACT* GetBlockWarningYellowSprite();
    virtual CCZqSpriteACT* GetBlockWarningRedSprite();

    // Word pops.
    void BLOCK_EFFECT_FESTIVAL(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_REWARD_TOLL_DOUBLE(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_ATTACK_INCREASE(int delayMs, CStateMachine* sender, int level);
    void BLOCK_EFFECT_OLYMPIC(int delayMs, CStateMachine* sender);
    void BLOCK_MONOPOLY_TEXT(int delayMs, CStateMachine* sender);
    // Held panels.
    void BLOCK_DELETE_OLYMPIC(int delayMs, CStateMachine* sender);
    // One-shot marks.
    void BLOCK_EFFECT_BLOCK_FIREWORKS(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_TOLLS_FIREWORK(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_START_RANDOM_TAKE_OVER(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_MARATHONE_TAKEOVER();
    int BLOCK_EFFECT_LUCKY_ITEM_I_GO_LOWCOST_ENEMY_GO_HIGHCOST_START(int delayMs, CStateMachine* sender);
    int BLOCK_EFFECT_LUCKY_ITEM_I_GO_LOWCOST_ENEMY_GO_HIGHCOST_END(int delayMs, CStateMachine* sender);
    void BLOCK_RECOM(int delayMs, CStateMachine* sender, int scene);
    void BLOCK_EFFECT_CHANCECARD_ICON(int delayMs, CStateMachine* sender, int scene);
    void BLOCK_EARTHQUAKE_BOUNCE(int delayMs, CStateMachine* sender);
    void BLOCK_INCOMING_BOSS_METEO(int delayMs, CStateMachine* sender);
    void BLOCK_INCOMING_BOSS_SANDSTORM(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_BOSS_ATTACK(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_DEFENCE_BUFF(int delayMs, CStateMachine* sender, int level);
    void BLOCK_EFFECT_BASECAMP_DEFENCE_BUFF(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_PERSONAL_AIRPLANE();
    // Simple states and switches.
    virtual void BLOCK_SELECT_OLYMPIC(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_ODD_EVEN(int delayMs, CStateMachine* sender, bool flag);
    void BLOCK_DELETE_ALARM(int delayMs, CStateMachine* sender);
    void BLOCK_DELETE_MONOPOLY(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_TOLL_MULTI_STEAL_LOCK(int delayMs, CStateMachine* sender, int kind);
    void BLOCK_DELETE_ALLPLAYER_ALARM() {}
    virtual int BLOCK_MINIGAME_OPEN_EFFECT() { return 0; }
    virtual int BLOCK_MINIGAME_PERFECT_END_EFFECT() { return 0; }
    virtual int BLOCK_MINIGAME_END_EFFECT() { return 0; }
    virtual int GetAniTimeBonusGameBlockOpenEff() { return 0; }
    // Overlays and their removal.
    void BLOCK_EFFECT_OLYMPIC_BLOCK(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_END_OLYMPIC(int delayMs, CStateMachine* sender);
    void BLOCK_DELETE_EFFECT_OLYMPIC(int delayMs, CStateMachine* sender);
    virtual void BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_WAITING_TOUR(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_START_TOUR(int delayMs, CStateMachine* sender);
    void BLOCK_DELETE_EFFECT_START_TOUR(int delayMs, CStateMachine* sender);
    void BLOCK_DELETE_EFFECT_STATR_TOUR_HELPER(int tag);
    void BLOCK_EFFECT_START_LUCKYITEM_GAMBLERS_HIDDEN_TICKET(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_END_LUCKYITEM_GAMBLERS_HIDDEN_TICKET(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_LUCKY_ITEM_BEST_HEAVEY_EQUIP(int delayMs, CStateMachine* sender, int a, int slot, int skill);
    int BLOCK_EFFECT_BOMB(int delayMs, CStateMachine* sender, const SScSetBomberUpdate& record);
    void BLOCK_EFFECT_BOMB_FIRE_EFFECT(int delayMs, CStateMachine* sender, int defence, int attack, double damage,
                                       int kind);
    virtual void AddFestivealEffect();
    // Game-over warning: the duration in seconds.
    float BlockGameoverWarningLogic(int kind);
    // The scene level of a currency amount n with thresholds a and b: 1 below a, else
    // min(5, ceil((n - a) / b) + 1); a step b of 0 gives 1.
    static int currencyLevel(int64_t n, int64_t a, int64_t b);
    static std::string currencySceneName(const char* prefix, int level);
    static std::string currencyIdleSceneName(const char* prefix, int level, int variant);
    static std::string currencyEndSceneName(const char* prefix, int level);
    static bool currencyIsBig(int64_t n, int kind) { return kind == 5 && n > 9999; }
    // The event map's bar of the first (which 0) or second currency of the event, on this side;
    // null without its art.
    virtual CCZqUILayer* GetCurrencyEventBarLayer(const MAP_EVENT_INFO* event, int which);
    // The centre of the side's coin control, where a gained amount flies from; (0, 0) without it.
    virtual engine::Vec2 GetCurrencyEventEffectPos();
    void callbackCurrencyEffectEnd(engine::Node* sender);
    int GetBlackHoleValue() const { return m_structInfo.cBlackHole; }
    void SetBlackHoleValue(int v);
    void SetSandHellValue(int v);

protected:
    // Chained sprites: each next one waits for the one before it; the list ends with null.
    void BlockEffectEndAniLoop(int tag, int z, const engine::Vec2& at, std::initializer_list<CCZqSpriteACT*> sprites);
    void BlockEffectNotLoop(int tag, int z, const engine::Vec2& at, std::initializer_list<CCZqSpriteACT*> sprites);
    void BlockInstantEffect(int z, const engine::Vec2& at, std::initializer_list<CCZqSpriteACT*> sprites);
    void wordPop(const char* scene, float raise);
    void heldPanel(const char* effect);
    void oneShotOnBoard(const char* file, const char* scene, const engine::Vec2& at, int z, int tag);
    void frontBackPair(const char* file, const char* backA, const char* backB, int backZ, int backTag,
                       const char* frontA, const char* frontB, int frontZ, int frontTag);
    int seatedPiecesOn(int square) const;
    // The desert island's two-part look on the board at the given z-orders and tags, replacing an
    // earlier one; and its closing look over each part that still stands.
    void showIslandLook(int backZ, int backTag, int frontZ, int frontTag);
    void closeShownIslandLook(int backZ, int backTag, int frontZ, int frontTag);
    int m_counterCache = 0;
    bool m_campBuff = false;

public:
    void setCampBuff(bool on) { m_campBuff = on; }
    bool getCampBuff() const { return m_campBuff; }

    // ==== lucky-item, event and attack marks (CObjectBlockLuckyEffect.cpp, CObjectBlockEventEffect.cpp) ====
public:
    // Board tags (the floor, bubble and trap tags + the square index).
    static constexpr int kTagMagnet = 5277, kTagMagnetFloor = 5359, kTagMagnetBubble = 5318, kTagStunTrap = 5401;
    static constexpr int kTagOneMomentStop = kTagProtectMarker, kTagOneMomentStopBoard = 5482,
                         kTagOneMomentStopEnd = 5524, kTagOneMomentStopGet = 5525;
    // Tags on the square sprite.
    static constexpr int kTagGamblerOlimFront = 5526, kTagGamblerOlimBack = 5527, kTagGamblerOlimDestroyFront = 5528,
                         kTagGamblerOlimDestroyBack = 5529;
    static constexpr int kSalaryZ = 3012, kLuckyPopupZ = 1403;
    // Routes the lucky-item telegrams; false for an id that is not one of them.
    bool OnLuckyEffectMessage(defaulTel* tel);
    void BLOCK_EFFECT_LUCKY_ITEM_EMERGENCY_CALL(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START(int delayMs, CStateMachine* sender, int slot, int second);
    void BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END(int delayMs, CStateMachine* sender, int slot, int second);
    void BLOCK_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_GROW(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_DECREASE(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_LUCKY_ITEM_NOT_FOR_SALE(int delayMs, CStateMachine* sender, int grade, int slot);
    void BLOCK_EFFECT_VICTORY_RUSH_UP(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_VICTORY_RUSH_DOWN(int delayMs, CStateMachine* sender);
    void BLOCK_EFFECT_SALARY(int delayMs, CStateMachine* sender, int64_t amount, int payerSlot);
    void BLOCK_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int slot, const ACTIVE_SKILL_INFO& skill, int64_t amount);
    void BLOCK_MAGNET_SHOW_EFFECT(int delayMs, CStateMachine* sender, int kind, bool trap);
    void BLOCK_MAGNET_SHOW_FLOOR_EFFECT(int delayMs, CStateMachine* sender, int kind);
    // The floor scene of a magnet kind on this square.
    std::string magnetFloorSceneName(int kind) const;
    void add_magnetic_bubble(CCZqSpriteACT* sprite, const char* file, const char* scene, const char* turns, bool animated);
    void BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(int delayMs, CStateMachine* sender, int slot);
    void BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(int delayMs, CStateMachine* sender, int slot);
    void BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(int delayMs, CStateMachine* sender, int slot, int value, bool flag);
    void BLOCK_EFFECT_START_LUCKYITEM_CHANCECARD_CHANGE_OLYMPIC();
    void BLOCK_EFFECT_END_LUCKYITEM_CHANCECARD_CHANGE_OLYMPIC();
    // The z-order of the olympic's back part under the square sprite.
    int gamblerOlimBackZorder() const;
    void BLOCK_BASECAMP_DAMAGE_HP_CHANGE(int delayMs, CStateMachine* sender, int damage, bool flag1, bool flag2);
    void BLOCK_BASECAMP_DESTROY_GUIDE(int delayMs, CStateMachine* sender, int value1, int value2, bool flag);
    // The destroy hint of an attack by player a from camp b on square c.
    void ShowGuideBaseCampDestroy(int a, int b, int c, bool temporary);
    int getShownBaseCampHp() const { return m_baseCampHp; }
    void setShownBaseCampHp(int hp) { m_baseCampHp = hp; }
    // 0 when the steal lock stays, 1 when it turns on, 2 when it turns off.
    int checkTollMultiStealLockChangeType(const stSTRUCT_INFO& newInfo) const;
    // The event map's currency on the square, from the event record and the square's state.
    void BLOCK_EFFECT_SET_CURRENCY_EVENT(const MAP_EVENT_INFO& event, const sMapEventInfo& state);
    void BLOCK_EFFECT_REMOVE_CURRENCY_EVENT();
    const engine::Vec2& getCurrencyBarPos() const { return m_currencyBarPos; }
    const engine::Vec2& getCurrencyEndPos() const { return m_currencyEndPos; }
    // A scene of the file played once at the square's origin on the board (an instant chain).
    void playInstantEffectAtOrigin(const char* file, const char* scene);

protected:
    void luckyOneShot(CCZqSpriteACT* sprite, const engine::Vec2& at, int z, bool removed);
    void chainOnSquareSprite(int tag, int z, std::initializer_list<CCZqSpriteACT*> sprites);
    engine::Vec2 m_currencyBarPos;
    engine::Vec2 m_currencyEndPos;
};


template <class Args>
void CObjectBlock::post(int delayMs, CStateMachine* sender, int id, const Args& args) {
    defaulTel* tel = defaulTel::alloc(sizeof(Args));
    if (!tel) {
        engine::logError("CObjectBlock: no memory for telegram %d", id);
        return;
    }
    tel->put(0, args);
    CMessenger::setCommTel(tel, delayMs, sender, this, id);
    CMessenger::sharedClass()->sendMessage1(tel);
}
