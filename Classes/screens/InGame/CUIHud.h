#pragma once
// One player's heads-up display during a match: portrait, nickname, cash and total-asset
// counters, rank medal, turn colour and time bar, team marks, the button row of the own
// player, like and observer counters, lucky-item banners and the panels of the adventure and
// conquest maps. The board creates one per occupied slot (tag 4096 | client slot) and tells it
// what happens; every operation silently does nothing when the HUD popup or a control is
// missing. Map variants derive from it, so the order of the virtual operations is fixed.
//
// Sources: Hud/CUIHud.cpp (building, counters, rank, turn), Hud/CUIHudTeam.cpp (team marks,
// small state displays), Hud/CUIHudCommand.cpp (buttons, likes, observers, chat, recording),
// Hud/CUIHudEffect.cpp (banners, boosters, alert), Hud/CUIHudPanels.cpp (map panels).
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "wire/MatchRecords.h"
#include "ui/CCZqNode.h"
#include "ui/ZqString.h"

class CCZqPopupX;
class CCZqUILayer;
class cPlayer;
class cOption;
struct _ITEM_INFO;
struct stHudScaleInfo;

class CUIHud : public CCZqLayer {
public:
    enum {
        TAG_HUD_MAIN = 471,
        TAG_HUD_BUTTON = 472,
        TAG_HUD_ATTACKUI = 473,
        TAG_HUD_ALERT_MESSAGE = 474,
        TAG_HUD_DEMAGE_EFFECT = 475,
        TAG_HUD_ATTACK_INFO = 476,
        TAG_HUD_LUCKYITEM_EFFECT_ACTIVE = 477,
        TAG_HUD_LUCKYITEM_EFFECT_DEACTIVE_1 = 478,
        TAG_HUD_LUCKYITEM_EFFECT_DEACTIVE_2 = 479,
        TAG_HUD_LUCKYITEM_START_EFFECT = 480,
        TAG_HUD_LUCKYITEM_END_EFFECT = 481,
        TAG_HUD_LUCKYITEM_END_EFFECT_COUNT = 482,
        TAG_HUD_EVENTMAP_CURRENCY_INFO_BTN = 483,
        TAG_HUD_EVENTMAP_CURRENCY_INFO_EFFECT = 484,
        TAG_HUD_EVENTMAP_CURRENCY_INFO_CLIPBOX = 485,
        TAG_HUD_WATCHING_INFO_UI = 486,
        TAG_HUD_TURN_EFFECT = 487,
        TAG_HUD_DUAL_CONTROL_NEXT_TURN_EFFECT = 488,
        TAG_HUD_RECORDING = 489,
        tag_CUIHud_Layer_FaceSpr = 490,
        tag_CUIHud_Layer_Switch_FaceSpr = 491,
        tag_CUIHud_Layer_Popular_Eff_Play = 492,
        tag_CUIHud_Layer_Popular_nickName_Play = 493,
        tag_CUIHud_Layer_Popular_nickName_Play_after = 494,
        tag_CUIHud_Layer_RankLayer = 495,
        tag_CUIHud_Layer_FaceSlot_BG = 496,
        tag_CUIHud_Layer_FaceSlot_UI = 497,
    };
    enum { kHudTagBase = 4096 };  // the board's tag of a HUD: 4096 | client slot
    enum { kLuckyItemMoveActionTag = 1011 };
    // Tags of the HUD's own repeatable actions, so a new one replaces the running one.
    enum {
        kBackScaleActionTag = 0x4855,
        kCircleTintActionTag = 0x4856,
        kObserverPauseActionTag = 0x4857,
        kBoosterHideActionTag = 0x4858,
        kAlertFadeActionTag = 0x4859,
    };

    enum enHudTeamState { HUD_TEAM_STATE_NONE = 0, HUD_TEAM_STATE_LIKE = 1, HUD_TEAM_STATE_WATCHING = 2 };
    enum HudTrun { HUD_TURN_MINE = 1, HUD_TURN_PAUSE = 2, HUD_TURN_OTHER = 3 };

    // One queued lucky-item banner.
    struct stLUCKYITEM_EFFECT {
        ACTIVE_SKILL_INFO skill;
        int32_t growItem = 0;  // non-zero: a growing-item banner of that item
        int32_t growValue = 0;
        int32_t growThird = -1;
        int32_t value = 1;
    };
    static_assert(sizeof(stLUCKYITEM_EFFECT) == 48, "a queued banner is 48 bytes");

    using Nickname = std::array<char, 64>;

    // ---- creation ----
    static CUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    bool init() override;
    ~CUIHud() override;

    // ---- the fixed virtual operations, in slot order ----
    virtual ZqString getHudMSceneName(int position);
    virtual void setDefaultHud(const _ITEM_INFO* card, CCZqPopupX* hud, cPlayer* player);
    virtual ZqString getHudBtnMSceneName();
    virtual void doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup);
    virtual void setHud(cPlayer* player, int64_t totalAsset, int rank, bool bankrupt);
    virtual void setAsset(int64_t value);
    virtual void setZombieKingAttackDamage(int damage);
    virtual void setTotalAsset(int64_t value);
    virtual void setBankMoney(int64_t value);
    virtual void setRanking();
    virtual int getTurnOrderNum();
    virtual int64_t calAniMoney(int64_t* target, int64_t* shown, int64_t step);
    virtual void onCommand(engine::Node* sender, void* name);
    virtual ZqString getPopularPointRecvEffect(int position);
    virtual ZqString getPopularPointBubble(int position);

    // ---- popup and controls ----
    CCZqPopupX* getHudPopup() const;
    CCZqPopupX* GetUIHud() const { return getHudPopup(); }
    CCZqPopupX* GetHudButton() const;
    CCZqPopupX* createHudPopup(int position);

    // ---- per-frame work, counters, rank and turn ----
    void update(float dt) override;
    void setTurn(int64_t seconds);
    void setHudScale(int state);
    void ChangeHudButtonScale(float scale, float seconds);
    void updateRank();
    engine::Node* getRankSpr();
    void FirstHudStartLogic();
    void FirstMoveEndCallBack(engine::Node* node);
    void timerEnd(engine::Node*) {}

    // ---- small state displays ----
    void setExitBtnVisible(bool visible);
    void setBadNetworkFlag(bool bad);
    void setAutoPlayer(char state);
    void setAttackBtnEnabled(bool enabled);
    void SetIsHudTouchEnable(bool enabled);
    void setSelectArrowVisible(bool visible);
    void RemoveSelectArrow();
    void showNextTurnForDualControl();
    void removeNextTurnForDualControl();
    engine::Vec2 getThrowDiceStartPosition();
    void SetObjectScaleByHud(engine::Node* node);
    static void setRecursiveBtnEnable(engine::Node* node, bool enabled);

    // ---- team marks ----
    bool checkSharedTeamSkill(int clientSlot, int& mate);
    bool checkSharedTeamSkill(int clientSlot) {
        int mate = -1;
        return checkSharedTeamSkill(clientSlot, mate);
    }
    void setHudTeamState(enHudTeamState state);
    enHudTeamState getHudTeamState() const { return m_HudTeamState; }
    bool getIsShowObjectPopularPoint() const;
    void setIsVisibleHudTeamSprite(CCZqPopupX* hud, const char* name, bool show);
    void initHudTeam(CCZqPopupX* hud);
    void initHudTeamSkill(CCZqPopupX* hud);
    void setIsVisibleHudTeamSkill(CCZqPopupX* hud, bool show);
    void updateHudTeamPopularPoint();
    void updateHudTeamSpritePopularPoint(const char* name);
    void updateHudTeamSkillPopularPoint();

    // ---- likes, observers, chat, emoticons, recording ----
    void setHudPopularPoint();
    void addRecvPopularPointContainer(const char* nickname);
    void removeRecvPopularPointContainer();
    void clearRecvPopularPointContainer();
    void playHudPopularPointRecvEffect();
    void playPopularPointNickNameEffect();
    void callbackNickNameEffect(engine::Node* node);
    void callbackPopularPointRecvDelay(engine::Node* node);
    void ShowFailSendCheerupPointPopEffect(int resultCode);
    void callbackClosePopularPointInfo(engine::Node* node);
    void setEnableCheerUpBtn();
    void setHudObserverUserCount();
    void observeUserCountInfo(engine::Node* node);
    void setEnableObserverListButton(bool enabled);
    void setMuteChatInterface();
    void ShowChatButton(bool show);
    void ShowNewSpr(bool show);
    void UpdateImoticonState();
    void ToggleImoticonState();
    static bool getDisableImoticon();
    void UpdateRecordUI();
    void onRecording(engine::Node* sender, void* name);

    // ---- lucky-item banners, boosters, alert ----
    void AddLuckyItemEffect(const ACTIVE_SKILL_INFO& skill, int value);
    void AddLuckyItemEffect(int item, int value, int third, int activePNum, int count);
    void RemoveLuckyItemEffect(ACTIVE_SKILL_INFO skill);
    void RemoveLuckyItemEffect(int item, int value, int third);
    void viewLuckyitemEffect(const ACTIVE_SKILL_INFO& skill, int value);
    void viewGrowLuckyitemEffect(int item, int value, int third, int activePNum);
    engine::Node* setluckyitemEffect(const ACTIVE_SKILL_INFO& skill, int clientSlot, const char* scene, int value);
    engine::Node* setGrowluckyitemEffect(int item, int value, int third, const char* scene);
    void callbackLuckyItemEffectEnd(engine::Node* node);
    void playEffectDoubleBooster();
    void playEffectSalaryBooster();
    void viewAlertMessage(const char* text);
    static CCZqPopupX* setAlertMessage(const char* file, const char* scene, const char* text, bool autoClose);

    // ---- map panels ----
    void setAdventureLevel(int level);
    void setAttackValue(int value);
    static CCZqPopupX* setAttackUI(const char* scene, int clientSlot);
    CCZqPopupX* setDemageEffect(const char* scene, int dice, bool doubled, bool autoClose);
    void viewDemageEffect(bool doubled, int dice);
    void aniDamage2XEffect(engine::Node* node);
    static CCZqPopupX* showAttackInfo(int clientSlot);
    void energyRecovery(int square, int change, int energy, int serverPNum);
    // The gauge's play ratio for an energy and its change: 0.32 to 0.86 of the animation;
    // negative when MAX_BASECAMP_ENERGY is not positive (the gauge is then left alone).
    static float conquestGaugeRatio(int change, int energy);
    void energyEffectEnable(bool full, int dual);
    void checkMyStruct(const char* text, int serverPNum);
    void setCurrencyHaveInfo();
    void updateCurrencyHaveInfo();
    void callbackCurrencyHaveEffectEnd(engine::Node* node);

    // ---- fields read by the board and the map process ----
    int getClientPNum() const { return m_ClientPNum; }
    void setClientPNum(int pnum) { m_ClientPNum = pnum; }
    int getHudPosition() const { return m_Position; }
    int getPlayerColorIndex() const { return m_Color; }
    int getRank() const { return m_Rank; }
    int getShownRank() const { return m_ShownRank; }
    void setRankingOn(bool on) { m_RankingOn = on ? 1 : 0; }
    bool getRankingOn() const { return m_RankingOn != 0; }
    void setStartLogicDone(bool done) { m_StartLogicDone = done ? 1 : 0; }
    int64_t getTargetAsset() const { return m_TargetAsset; }
    int64_t getTargetTotalAsset() const { return m_TargetTotalAsset; }
    int64_t getShownTotalAsset() const { return m_ShownTotalAsset; }
    int64_t getTargetBankMoney() const { return m_TargetBankMoney; }
    float getTurnTimeLeft() const { return m_TurnTimeLeft; }
    float getTurnTime() const { return m_TurnTime; }
    void setPopularPoint(int points) { m_PopularPoint = points; }
    int getPopularPoint() const { return m_PopularPoint; }

protected:
    CUIHud() = default;

    // The map guide button of this device's HUD ("<btn>blackhole"): hidden, then shown in the
    // HUD art's scene while the saved count `shown` reads is at most `limit` and no script layer
    // is up, one more show then counted by `count`. Nothing without the HUD's popup.
    void showMapGuide(const char* scene, int limit, int (*shown)(const cOption*), void (*count)(cOption*));

    void resetState();
    // The steps of setDefaultHud.
    void setDefaultGuides(CCZqPopupX* hud, int kind, bool scripted);
    void setDefaultButtonRow(bool watching);
    void setDefaultCard(CCZqPopupX* hud, const _ITEM_INFO* card, cPlayer* player);
    void setDefaultWatching(CCZqPopupX* hud, bool watching);
    void serveLuckyItemQueue();
    bool shiftLuckyItemBanners(float seconds);
    void addCardPicture(CCZqUILayer* slot, const _ITEM_INFO* card);
    static float hudScalePercent(const stHudScaleInfo* info, bool ownTurn);
    void showBooster(const char* name);
    void writeMoneyText(const char* control, int64_t value, int fontSize, bool colourByTable);
    void callbackBackMoveEnd(engine::Node* node);
    void callbackBoosterEnd(engine::Node* node);

    engine::Size m_WinSize;
    int64_t m_TargetAsset = 0;
    int64_t m_TargetTotalAsset = 0;
    int64_t m_TargetBankMoney = 0;
    int32_t m_Rank = 0;
    int64_t m_ShownAsset = 0;
    int64_t m_ShownTotalAsset = 0;
    int64_t m_ShownBankMoney = 0;
    int64_t m_AssetStep = 0;
    int64_t m_TotalAssetStep = 0;
    int64_t m_BankMoneyStep = 0;
    int32_t m_ShownRank = 0;
    uint8_t m_RankingOn = 0;
    int32_t m_ServerPNum = 0;
    int32_t m_ClientPNum = 0;
    int32_t m_Color = 0;
    int32_t m_Position = 0;
    uint8_t m_FirstMoveDone = 0;
    uint8_t m_StartLogicDone = 0;
    engine::Vec2 m_BackHomePos;
    engine::Vec2 m_BackScaledPos;
    uint8_t m_BackMoving = 0;
    float m_TurnTimeLeft = 0;
    float m_TurnTime = 0;
    uint8_t m_EnergyFull = 0;
    enHudTeamState m_HudTeamState = HUD_TEAM_STATE_NONE;
    std::vector<stLUCKYITEM_EFFECT> m_LuckyItemEffects;
    int32_t m_PopularPoint = 0;
    int32_t m_ObserverCount = 0;
    std::deque<Nickname> m_RecvPopularPoints;
};
