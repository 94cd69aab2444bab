#pragma once
// The static utility class every screen uses. It keeps no state: it reads the account and
// table managers at call time and answers a neutral value (0, -1, false, null or the empty
// text) when one is missing. Bodies live in cUtil<Area>.cpp, one file per area.
#include <sys/time.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "ui/ZqString.h"
#include "LeagueRewardInfo.h"
#include "engine/Callback.h"

class CCZqSprite;
class CCZqFont;
class CCZqSpriteACT;
class CCZqLayer;
struct CHAMPION_REWARD;
struct TREASURE_DEFENCE_CARD_CHANCE;
class CCZqUILayer;
class CCZqAnimationUILayer;
class cPlayer;
class CCZqResizablePopupEx;
class cMessageBox;
class cJewelBindItem;
struct stCHARINFO;
struct OWNED_SKILL_INFO;
struct stSOCKET_INFO;
struct stRONDEL_ITEM;
struct _FRIEND_DETAIL_INFO;
struct GAMEOVERUSERINFO;
struct JEWEL_INFO;
struct _EVENT_RESELL_CARD;
struct _EVENT_RESELL_SKILL;
struct _SKILL_STORE_INFO;
struct _CUBE_DATA_INFO;
struct _ITEM_BUFF_INFO;
struct _FIRST_CREATE_CARD_INFO;
class cFriendInfo;
class cFriendInfoScene;
class CStateMachine;
class cAllRankInfo;
struct _MailBoxInfo;
class cUtilRank;
class cAllRankInfo;
class cLimitSeedPopup;
class cCardInfoScene;
class cLuckyItemInfoScene;
struct USERINFO;
template <class T>
class CCZqMutableArray;
class cRondelItem;
struct _ALLRANK_REWARD_INFO;
struct _EVENT_INFO_CL;
class cSkillItem;
class cDeckInfo;
class CCZqScrollLayer;
struct LimitEquipInfo;
struct stDECK_INFO;
struct _ITEM_INFO;
struct _SKILL_UID_INFO;
struct XOVERRIDETRACKINFO;
struct cJSON;
namespace engine {
class Node;
class Ref;
class RenderTexture;
class FiniteTimeAction;
struct Rect;
struct Size;
struct Vec2;
}

// A leap year of the Gregorian calendar.
bool IsLeapYear(short year);

// Which of a card's two skills: the S+ skill or the special skill.
enum CHARACTER_SKILL_ORDER { CHARACTER_SKILL_ORDER_FIRST = 0, CHARACTER_SKILL_ORDER_SECOND = 1 };

class cUtil {
public:
    // --- numbers and money (cUtilNumber.cpp) ---
    // Decimal digits of |value|, filled in front with pad up to width, "-" before a negative.
    static ZqString NumToString(int64_t value, int width = 0, const ZqString& pad = "0");
    // As NumToString, with "," between groups of three digits.
    static ZqString NumToMoney(int64_t value, int width = 0, const ZqString& pad = "0");
    // As NumToMoney, but 0 gives the text of "v69_1020".
    static ZqString NumToMoneyFreeStr(int64_t value, int width = 0, const ZqString& pad = "0");
    // Abbreviated with one decimal and a unit letter K, M, B, T, Q per groupDigits digits
    // (1234 → "1.2K" with 3). Beyond Q the unit is left out.
    static ZqString NumToAccountMoney(int64_t value, int groupDigits);
    // Abbreviated in groups of the account's money partition: head, unit letter or word
    // ("s1761"…"s1765"), then the first power digits of the rest with leading zeros.
    static ZqString NumToKorAccountMoney(int64_t value, int power, bool useLetters);
    // Splits into decimal digits; returns how many were written.
    static int divideDigitNumber(int64_t value, int32_t* digits, int count, bool fromFront);

    // --- seed open hours (cUtilSeed.cpp) ---
    // A row of the map-rotation seed open-time table: seed, weekday, then the opening and the
    // closing hour (-1: no limit).
    struct SeedOpenTime {
        int32_t seed = 0;
        int32_t weekday = 0;
        int32_t openHour = -1;
        int32_t closeHour = -1;
    };
    // The first row filed under seed x 10 + weekday; both hours -1 when there is none or the
    // inventory or its item tables do not exist yet.
    static SeedOpenTime GetSeedOpenTime(int seed, int weekday);

    // --- equip limits, seed conditions, deck checks (cUtilEquipLimit, -SeedCondition, -Screens, -MatchCheck) ---
    // A seed's limits come from the item tables' limit rows; a client missing its managers is
    // never blocked, except where a function says otherwise.
    // Open by today's row of the server calendar; a window may cross midnight. False without
    // the server time.
    static bool IsOnSeedOpenTime(int seed);
    // The open hours are the server's: nothing to store on the client.
    static void SetSeedOpenTime(int seed, int weekday, int hour);
    static bool checkEnterRoomAccount(int seed, int level);
    static int getEnterRoomAcountMinLevel(int seed);
    static bool checkLimitEquipCard(int seed, int64_t ownedUID);
    // The own player's four lucky-item slots.
    static bool checkLimitEquipSkill(int seed);
    static bool checkDeckLimitEquipSkill(int seed, int cardGrade, cDeckInfo* deck);
    static bool checkLimitEquipItemDeck(int seed, const stDECK_INFO& deck);
    static bool checkLimitEquipItemMainSingleDeck(int seed);
    static bool checkLimitEquipItemMainDualDeck(int seed);
    // Checks that explain a refusal in a message box.
    static bool CheckSeedCondition(int seed, bool checkOpenTime);
    static bool CheckSeedConditionLuckyItem(int seed);
    static bool CheckDeckSeedConditionLuckyItem(int seed, int cardGrade, cDeckInfo* deck);
    static void ShowSeedConditionPopup(LimitEquipInfo* row, int seed);
    // The texts of those boxes: the closed-hours one, and the limit one (empty when the row's
    // combination of limits has no text).
    static std::string GetSeedOpenTimeText(int seed);
    static std::string GetSeedConditionText(const LimitEquipInfo* row, int seed);
    // The deck-setting question of a dual room: both main dual decks need their minimum items.
    static bool isPossiblePlayMainDualDeck();
    // The box telling that the dual deck is not set (instant popup 178 of the current scene), or
    // null.
    static cMessageBox* showNotSettingDualDeckMessage();
    // The match's map process waits for a dice throw (turn states 5, 39, 45 and 68).
    static bool IsTurnToCanThrowDice();
    // 0 the partner seat may be taken over; 1 no team room, 2 a dual deck misses items, 3 the
    // partner seat is held, 4 a record is missing.
    static int isDualControlConvertPossible();
    // The seed-limit popup of the seed as instant popup 601 of the current scene; null when its
    // layout or the scene is missing.
    static engine::Node* showDisableEnterRoomPopup(int seed, int deckType, bool dual);
    // The scroll layer keeps a slot near an edge just visible and centres any other.
    static void MoveSlotLogic(CCZqUILayer* slot, CCZqScrollLayer* scroll);

    // --- emblems, league rewards, treasure and currency pictures (cUtilEmblem.cpp) ---
    // The ranking emblem's scene: "emblem7" unless a rank row, or else a percentile row, covers
    // the rank (-1: last week's own rank and player count); the right dual seat keeps "emblem7".
    static std::string getRankEmblemScene(int rank, int total, bool small, EDECK_LOW_TYPE deckSide);
    static void addEmblem(CCZqLayer* layer, int rank, int total, bool small, bool fit, EDECK_LOW_TYPE deckSide);
    static void addEmblemPercentile(CCZqLayer* layer, int percent, bool small);
    static void SetChapionLeagueRewardInfo(stLeagueRewardInfo& out, const CHAMPION_REWARD& row);
    // The consecutive-win emblem of the wins, centred and fitted to the layer.
    static void addChampionLeagueEmblem(CCZqLayer* layer, int wins, bool small);
    // The league emblem of a win count (season 1 champion, 2 jackpot) of "spr/cp_emblem.zqspr",
    // centred and fitted to the layer. Animated, it plays once from the previous count's emblem
    // and then calls onEnd. False when the count, or the previous one, has no emblem.
    static bool LeagueEmblem(int season, CCZqLayer* layer, int league, int number, bool animate,
                             const engine::Callback<engine::Node*>& onEnd = {});
    // A league reward cell of "spr/Championleague.zqspr" or "spr/jackpotleague.zqspr": the item's
    // picture and name; false when a manager, the layer or its "<layer>reward_item" is missing.
    static bool LeagueRewardItem(const char* scene, CCZqLayer* layer, int itemId, int storeId, bool champion,
                                 int zOrder);
    static void AddTreasureRewardIcon(CCZqLayer* layer, int difficulty, int index);
    // The reward's item and two currency names, one a line.
    static void AddTreasureRewardName(CCZqFont* label, int level, int stage);
    static std::string GetTreasureRewardNameText(int level, int stage);
    // 0 the scene could not be set, 1 a specific chance icon, 2 the default one.
    static int SetItemChanceIcon(CCZqSprite* sprite, TREASURE_DEFENCE_CARD_CHANCE* chance);
    static void SetCurrency(CCZqSprite* icon, CCZqFont* label, int kind, int64_t amount);
    // A landmark in a player colour: its "tcv" track coloured, or, without one, the first layer
    // of its first track's scene pinned to that colour's run of images (runs of step images,
    // step the current map's square count). 1 when recoloured, 0 otherwise.
    static int ChangeLandMarkColor(CCZqSpriteACT* landmark, int colour);
    // The fallback alone, with the run length given; false when the sprite has no such layer.
    static bool PinLandMarkColourImage(CCZqSprite* landmark, int colour, int64_t step);

    // --- texts (cUtilText.cpp) ---
    // The text of a server result code: its key from the code table, else "rc<code>".
    static ZqString GetStringForResultCode(int code);
    // The key that GetStringForResultCode looks up.
    static std::string GetResultCodeKey(int code);
    static std::string ReplaceCurMaxString(const char* key, int cur, int max);
    static std::string ReplaceHistoryString(const char* key, int win, int lose, int total);
    // Strict: an optional "-", then digits only, in range; out is set only on success.
    static bool StringToInt(const std::string& text, int32_t& out);
    static bool StringToInt64(const std::string& text, int64_t& out);
    // Appends the non-empty tokens between delimiter characters.
    static void tokenize(const std::string& text, std::vector<std::string>& out, const std::string& delimiters);
    static bool convertJSONtoString(std::string* out, cJSON* json, bool formatted);
    static const char* getSceneStringName(int scene);
    // "Blue", "Yellow", "Green", "Pink", "Skyblue" for 1 to 5, else "Red".
    static ZqString getPlayerColorStr(int colour);
    static XOVERRIDETRACKINFO* getPlayerColorTrack(CCZqSprite* sprite, const char* trackName, int trackIndex);

    // --- owned-item rules (cUtilItem.cpp) ---
    // 1 usable (also without an item, a manager or a period row), 0 when the period row forbids
    // use, 2 when a period item has expired or has no uses left.
    static int isPeriodItemEnchant(const cRondelItem* card);
    static int isPeriodItemEnchant(const cSkillItem* item);
    // The default rows of client options 54 and 55 (items) and 57 (lucky items).
    static bool isDefaultItemInfo(const _ITEM_INFO* row);
    static bool IsDefaultSkillUIDInfo(const _SKILL_UID_INFO* row);
    // The deck of the single (0) or dual (1) list holding the card or dice, a main deck first.
    static cDeckInfo* getEquipRondelItemInDeckList(int kind, int64_t uid, bool dummy = false);
    static cDeckInfo* getEquipSkillItemInDeckList(int kind, int64_t uid);
    // The card's level equals the highest level of its character type and grade.
    static bool isMaxEnchantCard(const cRondelItem* card);

    // --- time and day marks (cUtilTime.cpp; the offer popups in cUtilScreens.cpp) ---
    // The times below read the device clock of cGlobal (getDeviceTime).
    // year×10^8 + month×10^6 + day×10^4 + hour×100 + minute/5 of the UTC clock (tm fields).
    static int64_t getNowInt64UTC();
    // The key's text with "##remaintime##", "##remainminute##" and "##remainsecond##" filled.
    static std::string MakeRemainTimeStr(int64_t seconds, const char* key);
    // The local broken-down time (zeroed when it fails); human: absolute year, month from 1.
    static tm convertTimeToLocaltime(long t, bool humanFields);
    // Seconds since 1970 of UTC calendar fields (no zone or daylight-saving adjustment).
    static int mkgmtime(const tm* t);
    // Seconds left until the server's midnight; 0 without the server's local time.
    static int64_t GetRemainingTimeUntilMidnight();
    static float timedifference_msec(timeval start, timeval end);
    // Once-a-day marks under a caller's key in the settings store.
    static bool CheckLastDateIsToday(const char* key);
    static void SetLastDateAsToday(const char* key);
    static bool isLastDate(const char* key);
    static void ClearLastDate(const char* key);
    static bool TodayIsFirstDate();
    static void ResetFirstDate();
    // Timing of the shop's offer popups.
    static bool CheckDiaPopupDate();
    static bool CheckDiaLastDate();
    static bool checkRebuyDate();
    static bool CheckFirstBuyPopup(bool flag);
    static bool isShowEventPopupForDiamond(bool a, bool b);
    static void writeDiscountDiamondPopupShowCount(int count);
    static void writeDiscountDiamondPopupShowDate();
    static void showEventPopup(int kind);
    static void closeEventPopup();
    static void CloseFirstRebuyPopup();
    // The stored start-tutorial state.
    static bool IsTutorialState(int state);
    static void SetTutorialState(int state);
    static int CurrentTutorialState();

    // --- platform calls (cUtilPlatform.cpp; IsFileExist in cUtilUi.cpp) ---
    static constexpr int kProtocolVersion = 63;
    static constexpr int kClientBuild = 70;
    static constexpr int64_t kPictureCacheSeconds = 259200;
    static void SendNotification(int id, int64_t delay, const char* title, const char* body, bool flag);
    static void CancelNotification(int id);
    static void CancelNotifications();
    static void SendClientPush(int id, int64_t delay, const char* title = nullptr, const char* body = nullptr,
                               bool flag = false);
    static void UpdateClientPush();
    // Reminders a day and two hours before the first mail expires.
    static void SendMailBoxPush();
    // A picture of the device database stored at most three days ago: a new copy of its
    // bytes (delete[] by the caller), their count and its type.
    static bool myDb_SelectDb_Excute(const char* key, int& length, char*& bytes, int& type);
    static void myDb_UpdateDb_Excute(const char* key, const char* bytes, int64_t storeTime, int length, int format);
    static void myDb_CreateDb_Excute() {}
    static void myDb_DeleteDb_Excute() {}
    static void AdjustTrackEvent(const char* name, int kind);
    static void GpgTrackEventInit();
    static void GpgTrackEventSubmit(const char* eventId);
    static void setFullscreen(bool on);
    static void SendWhatsAppMessage(const char* text);
    static void getDeepLinkParam();
    static void faceBookReauthorizeDataAcess();
    static bool postFacebookPhotoUINode(engine::Node* node, const char* text, engine::Node* frame);
    static void Terminate();
    static int GetDeviceMemoryValue();
    static ZqString GetVersionName(bool withBuild, bool withPrefix);
    // The string member "playerID" of the object member "2"; "" otherwise.
    static std::string ParseGetLoadChannelPID(const char* json);
    static bool IsFileExist(const char* path, bool a, bool b);
    static bool isRightToLeftTextDirection();
    static double getDealRatioVIP();
    static double getDealRatioVVIP();

    // ==== UI operations, reward icons and names, expiry/money/room checks ====
    // (cUtilUi.cpp, cUtilIcon.cpp, cUtilCheck.cpp)

    // --- UI operations (cUtilUi.cpp; getMapKindToLosingStreak in cUtilScreens.cpp) ---
    // The card-flip pair: front and back scale away and back in 0.25 s steps eased at rate 7,
    // over the horizontal axis for side 1, else the vertical one. Run only when both are given.
    static void makeFlipAction(engine::Node* front, engine::Node* back, int side, float hold, bool repeat);
    // Every child with the tag goes (popups close with their close action when asked).
    static void removeChildByTagEX(engine::Node* node, int tag, bool closePopups);
    // The node's picture cut to the alpha of the scene of sprFile, in a render texture of size
    // (autoreleased, drawn at once); null when an argument is null or the mask cannot be made.
    static engine::RenderTexture* SetClippingLayerBySprite(const engine::Size& size, engine::Node* node,
                                                           const char* sprFile, const char* scene);
    static bool getSpriteClipBoxRect(CCZqSprite* sprite, engine::Rect& out, const char* multiScene, int trackIndex);
    // Scales the sprite so that its clip box fills size; (1, 1) when there is none.
    static engine::Vec2 updateSpriteUseClipBoxInfo(const engine::Size& size, CCZqSprite* sprite,
                                                   const char* multiScene, bool uniform, int trackIndex);
    static void SetSpriteToFit(engine::Node* node, CCZqSprite* sprite, bool centre);
    static bool Between(float low, float value, float high, bool inclusive);
    static float GetAnimationRemainTime(CCZqSprite* sprite);
    static void setControlVisible(CCZqUILayer* layer, const char* name, bool visible);
    static void AddChildAndPlayAnimation(engine::Node* layer, CCZqAnimationUILayer* animLayer, bool clear,
                                         bool cleanup, bool loop);
    static void AddChildAndPlayAnimation(engine::Node* layer, CCZqSprite* sprite, bool clear, bool cleanup, bool loop);
    // Shows and plays the event balloons of "Data/EventBalloon.dat" that name this layer's file.
    static void ZqUILayerSetVisiableTrack(CCZqUILayer* layer);
    // Fills the brand-logo controls of a loading layer from "spr/Loading_BI.zqspr".
    // A target's member receives the button commands of the pieces that have commands.
    template <class T, class U>
    static void addLoadingBI(CCZqUILayer* layer, T* target, void (U::*fn)(engine::Node*, void*)) {
        addLoadingBIPieces(layer, [target, fn](auto* piece) {
            if (target) piece->setCommandTarget(target, fn);
        });
    }
    static void addLoadingBI(CCZqUILayer* layer) { addLoadingBIPieces(layer, nullptr); }
    static void addLoadingBIPieces(CCZqUILayer* layer, const std::function<void(CCZqUILayer*)>& bindCommands);
    static engine::Node* getLoadingBILayer(CCZqUILayer* layer, const char* name, bool fallback);
    // A random loading picture: the first qualifying entry of the list replaces the scene.
    static CCZqSprite* getLoadingImage(const char* file, const char* scene);
    static void AddSocialPointEffect(engine::Node* parent, const engine::Vec2& position);
    static void AddSocialPointEffectLobby(engine::Node* parent, engine::Node* button, int kind);
    static void AddSocialPointEffectGift(engine::Node* parent, engine::Node* button, const engine::Callback<>& onDone);
    // A store-goods picture with the "CardPack_Default", "Dice_Basic" or "Default_item" fallback.
    static CCZqSprite* getStoreGoodsSprite(const char* scene, const char* file = "spr/Store_Goods.zqspr");
    // A uniform draw in [low, high] from a freshly seeded 64-bit Mersenne Twister.
    static int getNewRandNum(int low, int high);
    // A map for the losing-streak computer match: one of option group 10's entries 2 to 6 that
    // the channel enables and that needs no download; -1 when there is none.
    static int getMapKindToLosingStreak();

    // --- reward icons and names (cUtilIcon.cpp) ---
    // The pile size 1 to 6 that a currency icon shows for an amount ("Ruby_", "Clove", "Coin_").
    static int getCurrencyPileSize(const char* sceneFormat, int64_t amount);
    static engine::Node* AddIconImage(CCZqLayer* layer, int boxType, int itemId, int storeId, int rewardKind,
                                      int64_t amount, bool gift, bool keepItem);
    static CCZqSprite* AddIconImage(CCZqLayer* layer, const engine::Size& box, const char* file, const char* scene,
                                    int zOrder);
    static bool AddItemIcon(CCZqLayer* layer, const char* file, const char* scene, int tag, bool gift);
    static bool AddItemIcon(CCZqLayer* layer, const char* scene, int tag, bool gift);
    static bool AddItemIcon(CCZqLayer* layer, const _ITEM_INFO* item, int tag, bool gift);
    static std::string getItemSpriteFilename(const char* file, const char* name) {
        (void)file;
        return name ? name : "";
    }
    static std::string SetIconType(CCZqFont* label, int itemId, int storeId, int rewardKind, int64_t amount);
    static std::string SetIconName(CCZqFont* label, int itemId, int storeId, int rewardKind, int64_t amount);
    static std::string SetIconNames(CCZqFont* label, const int* ids, int count, int rewardKind, int64_t amount,
                                    const char* separator);
    // A lucky-item face sized to the layer, tagged and added; presses go to the callback. The
    // id form also marks an active private set of the owner. Null without a layer.
    static cLuckyItemInfoScene* AddSkillIcon(CCZqLayer* layer, cSkillItem* item, int tag,
                                             const engine::Callback<engine::Node*, void*>& callback, bool flag);
    static cLuckyItemInfoScene* AddSkillIcon(CCZqLayer* layer, int skillUID, int tag,
                                             const engine::Callback<engine::Node*, void*>& callback, bool flag,
                                             const USERINFO* owner);
    // The face of the card's skill of that order; its slot layer takes the order as its tag.
    static cLuckyItemInfoScene* SetCharacterSkillImage(CCZqLayer* layer, int characterType, int grade,
                                                       const engine::Callback<engine::Node*, void*>& callback,
                                                       CHARACTER_SKILL_ORDER order);
    // The card's skill of that order (0 its S+ skill, 1 its special skill) described at the card's level.
    static void SetCharacterSkillText(CCZqFont* label, int characterType, int grade, int enchantExp,
                                      CHARACTER_SKILL_ORDER order);
    // The layer shows only the card face (tag 1501, level hidden) of the item at the grade.
    static void renderCardWithLayerScale(CCZqLayer* layer, int grade, int itemId);
    // The small card picture of the player's equipped card, fitted by its clip box.
    static CCZqSprite* AddPlayerSmallCard(CCZqLayer* layer, cPlayer* player);
    // The layer shows only the national flag of the id.
    static void AddNationFlagIcon(CCZqLayer* layer, int flagId);

    // --- expiry, money and room checks (cUtilCheck.cpp; those showing a box in cUtilScreens.cpp) ---
    static bool checkExpiredCard(int64_t ownedUID, bool notify);
    static bool checkExpiredLuckyItem(int64_t ownedUID, bool notify);
    static bool checkEquipExpiredItem();
    static bool CheckExpiredItem(cPlayer* player);
    static bool CheckExpiredDualDeck();
    // True when the player cannot pay for the item.
    static bool checkMoney(const _ITEM_INFO* item, bool eventStore);
    static bool checkDiaBalaceForBuyItem(const _ITEM_INFO* item);
    // Room in the card, lucky-item and currency inventories for every listed reward.
    static bool getIsEnoughInventory(const std::vector<int>& itemIds);
    static int getOwnedCardCount(int itemId, int grade);
    static int getOwnedLuckyItemCount(int skillUID);
    static bool CheckResource(cPlayer* player);
    static bool checkNewDice(int diceId);
    static int GetTreasureRetryPrice(int difficulty, int stage);
    static bool NeedToShowTreasureTutorialPopup();
    static const _ALLRANK_REWARD_INFO* GetAllRankReward(bool current, int& currencyType, int& currencyValue,
                                                        int& item1, int& item2);
    static int getRewardCount(const _EVENT_INFO_CL* event);
    // The guide notice naming the fixed card of a card pack, or a low lucky item of the store.
    static void ShowReceiveFixedItemNotice(int itemId, int storeId);
    // Whether a gacha opening shows its good effect (client option optionNumber percent).
    static bool CheckGachaEffect(int kind, int grade, int optionNumber);
    static void showEventPoupForInventory(int kind, bool a, bool b);
    // ==== end of the block ====

    // ==== guide notices, ability gauges, equipment, skill texts, enchant rules ====
    // Bodies: cUtilNotice.cpp, cUtilGauge*.cpp, cUtilEquip.cpp, cUtilSkill.cpp, cUtilEnchant.cpp.

    // --- guide notices (cUtilNotice.cpp; the match's in cUtilScreens.cpp) ---
    static constexpr int kGuideNoticeTag = 277;
    static constexpr int kGuideNoticeIngameZTag = 33554432;
    // A text bubble from "guide_1" of "spr/lobby_bg.zqspr" shown at once as instant popup 277
    // (the previous one goes first); autoClose closes it after 3 s.
    static CCZqResizablePopupEx* ShowGuideNotice(const char* text, bool closeOnOutsideTouch, bool autoClose);
    // The same, queued as order popup 277 of the given scene.
    static CCZqResizablePopupEx* ShowGuideNotice(const char* text, int scene, bool closeOnOutsideTouch, bool autoClose);
    // The same on the match scene under its z-order tag; made but not shown without a match.
    static CCZqResizablePopupEx* ShowGuideNoticeIngame(const char* text, bool closeOnOutsideTouch, bool autoClose);
    static void EndGuideNotice();
    static void EndGuideNoticeSelector() { EndGuideNotice(); }

    // --- ability gauges (cUtilGauge.cpp, cUtilGaugeCard.cpp) ---
    static constexpr int tag_ability_gauge_green = 1500;
    static constexpr int tag_ability_gauge_yellow = 1501;
    static constexpr int tag_ability_gauge_blue = 1502;
    static constexpr int tag_ability_gauge_jewel_purple = 1503;
    // fill = min(ratio, 1) x layer width / the "<bound>" width, kept in 0..1; animate moves to
    // it in 0.2 s.
    static void UpdateGauge(engine::Node* layer, CCZqSprite* sprite, float ratio, bool animate);
    // Right-to-left locales: a bar wider than its layer moves left by the excess.
    static void AdjustGauge(engine::Node* layer, CCZqSprite* sprite);
    // Clears the 13 ability rows.
    static void UpdateAbilityGauge(CCZqUILayer* layer);
    // A stored card of the player with its dice, jewels and item buff, drawn for a gauge kind.
    static void UpdateAbilityGauge(CCZqUILayer* layer, stRONDEL_ITEM* card, stRONDEL_ITEM* dice, cJewelBindItem* jewels,
                                   int kind, bool atMax);
    // Another player's equipped card (dice item -1: none).
    static void UpdateAbilityGauge(CCZqUILayer* layer, stCHARINFO* card, int diceItemId, int diceEnchant, int ignored,
                                   _ITEM_BUFF_INFO* buff, cJewelBindItem* jewels, stSOCKET_INFO* sockets, int kind);
    // A card of the item table at a grade, at experience 0 or at the grade's maximum.
    static void UpdateAbilityGauge(CCZqUILayer* layer, const _ITEM_INFO* card, int grade, bool atMax);
    // A card offered at character creation.
    static void UpdateAbilityGauge(CCZqUILayer* layer, const _FIRST_CREATE_CARD_INFO* choice);
    static void UpdateAbilityGaugeForCardBack(CCZqUILayer* layer, stRONDEL_ITEM* card);
    static void UpdateCompareAbility(CCZqUILayer* layer, stRONDEL_ITEM* first, stRONDEL_ITEM* second, stRONDEL_ITEM* dice,
                                     bool atMax);
    static void UpdateCompAbilityCardDictionary(CCZqUILayer* layer, int firstId, int secondId);
    // The six dice rows.
    static void UpdateAbilityDiceGauge(CCZqUILayer* layer, stRONDEL_ITEM* dice, bool keepFill, bool atMax);
    static void UpdateAbilityDiceGauge(CCZqUILayer* layer, const _ITEM_INFO* dice, bool keepFill, bool atMax);

    // --- equipment lookups (cUtilEquip.cpp; the match's skill check in cUtilMatchCheck.cpp) ---
    static int IsEquipCard(cPlayer* player, int64_t ownedUID);
    static stCHARINFO* getEquipCardInfo(cPlayer* player);
    static int64_t getEquipCardOwnedItemUID(cPlayer* player);
    static int getEquipCardItemInfoUID(cPlayer* player);
    static int getEquipCardItemGradeType(cPlayer* player);
    static int getEquipDiceItemInfoUID(cPlayer* player);
    static int getEquipDiceEnchantNum(cPlayer* player);
    static int64_t getEquipDiceOwnedUID(cPlayer* player);
    static OWNED_SKILL_INFO* getEquipSkillItemInfo(cPlayer* player, int slot);
    static int64_t getEquipSkillItemOwnedItemUID(cPlayer* player, int slot);
    static bool IsEquipSkillItem(cPlayer* player, int64_t ownedUID, int slot);
    static int getEquipSkillItemUID(cPlayer* player, int slot);
    static int getEquipSkillItemEnchantNum(cPlayer* player, int slot);
    static std::vector<int64_t> getEquipSkillItemOwnedItemUIDList(cPlayer* player);
    static int GetCharType(cPlayer* player);
    static stCHARINFO* getEquipCardInfo(_FRIEND_DETAIL_INFO* detail);
    static int getEquipCardItemGradeType(_FRIEND_DETAIL_INFO* detail);
    static stSOCKET_INFO* getEquipCardSocketInfo(_FRIEND_DETAIL_INFO* detail);
    static OWNED_SKILL_INFO* getEquipSkillItemInfo(_FRIEND_DETAIL_INFO* detail, int slot);
    static int getEquipSkillItemUID(_FRIEND_DETAIL_INFO* detail, int slot);
    static int getEquipSkillItemEnchantNum(_FRIEND_DETAIL_INFO* detail, int slot);
    static int getEquipCardItemInfoUID(const GAMEOVERUSERINFO* line);
    static int getEquipCardItemGradeType(const GAMEOVERUSERINFO* line);
    // 13 values in ability order; false (out untouched for the total) when a part is missing.
    static bool getEquipCardAbility(cPlayer* player, int* out);
    static bool getEquipDiceAbility(cPlayer* player, int* out);
    static bool getEquipTotalAbility(cPlayer* player, int* out);
    static int getCharacterTypeToItemInfoUID(int characterType);
    static const _ITEM_INFO* GetCardItemInfoByCharacterType(int characterType);
    static bool getEquipSkillItemSkillType(int playerNumber, int skillType);
    static cDeckInfo* getEquipRondelItemInDeckListCheckAll(int64_t ownedUID);

    // --- skill and jewel descriptions (cUtilSkill.cpp) ---
    enum emSKILL_DESCRIPTION_MODE {
        SKILL_DESCRIPTION_MODE_CURRENTLEVEL = 0,
        SKILL_DESCRIPTION_MODE_MAXLEVEL = 1,
        SKILL_DESCRIPTION_MODE_INGAME_HUD1 = 2,
        SKILL_DESCRIPTION_MODE_INGAME_HUD2 = 3,
        SKILL_DESCRIPTION_MODE_INGAME_HUD3 = 4,
        SKILL_DESCRIPTION_MODE_INGAME_HUD_DUALSUB1 = 5,
        SKILL_DESCRIPTION_MODE_INGAME_HUD_DUALSUB2 = 6,
        SKILL_DESCRIPTION_MODE_INGAME_HUD_DUALSUB3 = 7,
        SKILL_DESCRIPTION_MODE_BASIC = 8,
    };
    static int getSkillTypeWithDetailIndex(int skillUID, int index);
    static int getSkillGrade(int skillUID);
    static int getSkillDualType(int skillUID);
    static bool checkSkillActiveCount(int skillUID);
    static bool IsTeamShareSkill(int skillUID);
    static int getSkillValueWithDetailIndex(int skillUID, int index, int level, bool flag = false);
    static int getSkillValueWithSkillType(int skillUID, int type, int level, bool flag = false);
    static int getApplyLimitSkillCount(int skillUID, int level);
    // The value at an enchant level between low and high for a maximum enchant of maxEnchant.
    static int calcSkillLevelValue(int low, int high, int maxEnchant, int level);
    static bool haveJewelWithSkillType(int type, const stSOCKET_INFO* sockets);
    static const JEWEL_INFO* getJewelInfoWithSkillType(int type, const stSOCKET_INFO* sockets);
    static bool haveJewelWithSkillTypeDeck(int type, int deckType, int deckNum);
    static const JEWEL_INFO* getJewelInfoWithSkillTypeDeck(int type, int deckType, int deckNum);
    static bool haveJewelWithSkillUID(int skillUID, const stSOCKET_INFO* sockets);
    static const JEWEL_INFO* getJewelInfoWithSkillUID(int skillUID, const stSOCKET_INFO* sockets);
    static bool haveJewelWithSkillUIDDeck(int skillUID, int deckType, int deckNum);
    static const JEWEL_INFO* getJewelInfoWithSkillUIDDeck(int skillUID, int deckType, int deckNum);
    // "##skillvalue##" becomes value; a text without it is a one-integer format (checked first).
    static void setSkillValueString(ZqString& text, int value);
    static std::string getSkillMainDescriptionByUID(int skillUID, int level, int mode, bool withJewel,
                                                    const stSOCKET_INFO* sockets);
    static std::string getSkillMainDescriptionByUIDDeck(int skillUID, int level, int mode, int deckType, int deckNum);
    static std::string getSkillMainDescription(OWNED_SKILL_INFO item, const stSOCKET_INFO* sockets);
    static std::string getSkillSubDescription(OWNED_SKILL_INFO item, const stSOCKET_INFO* sockets);
    // The text key of a dictionary row's template for a mode ("" for an unknown mode).
    static std::string getLuckyItemDictionaryKey(int skillUID, int mode);
    // The text key naming a skill type ("skilltype_<type>").
    static std::string skillTypeTextKey(int type);

    // --- enchant, resell and event-mark rules (cUtilEnchant.cpp; the warning boxes in cUtilScreens.cpp) ---
    static int CalcCardEnchantAddExp(cRondelItem* card, int characterType, std::vector<int64_t>& materials,
                                     bool sameCharacterRule);
    static int64_t CalcCardEnchantCost(cRondelItem* card, int characterType, std::vector<int64_t>& materials);
    static int GetCharacterCardEnchantNum(int64_t ownedUID);
    static int64_t GetItemInfoSellPrice(int itemId);
    static int getPeriodComposeType(const cRondelItem* card);
    static int getPeriodComposeType(const cSkillItem* item);
    static bool CheckOnEventItem(int id, int kind);
    static bool CheckCollectionMaterial(int itemId, int grade, bool achieveOnly);
    static bool CheckAllTypeEventItem(int id, int kind, bool achieveOnly);
    static const _EVENT_RESELL_CARD* CheckResellCardEvent(int itemId, int grade, int level, bool next);
    static const _EVENT_RESELL_SKILL* CheckResellSkillEvent(int skillUID, int enchantNum, bool next);
    static int CheckAllTypeEventItemCard(int itemId, int grade, int level, bool resellFlag, bool achieveOnly);
    static int CheckAllTypeEventItemSkill(int skillUID, int enchantNum, bool resellFlag, bool achieveOnly);
    static int getResellOrEnchantSelectTypeCount(int kind, const std::vector<int64_t>& picked);
    static int getLuckyItemResellOrEnchantSelectTypeCount(int kind, const std::vector<int64_t>& picked);
    static void getResellOrEnchantReleaseList(int kind, std::vector<int64_t>& out, const std::vector<int64_t>& picked);
    static void getLuckyItemResellOrEnchantReleaseList(int kind, std::vector<int64_t>& out,
                                                       const std::vector<int64_t>& picked);
    static cMessageBox* CheckCharacterCardManualSelectWarning(bool forSale, int64_t ownedUID, int tag);
    static cMessageBox* CheckLuckyItemManualSelectWarning(bool forSale, int64_t ownedUID, int warnKinds, int tag);
    static ZqString GetGradeString(int grade);
    static int ProbabilityToGrade(int probabilityType);
    static bool IsFixedCardPack(const _ITEM_INFO* pack);
    static const _ITEM_INFO* GetCardItemInfoByFixedCardPack(const _ITEM_INFO* pack);
    // The pack's card drawn at the pack's grade (autoreleased), or null.
    static cCardInfoScene* GetCardInfoSceneByFixedCardPack(const _ITEM_INFO* pack);
    static bool isDefaultSkillStoreInfo(const _SKILL_STORE_INFO* row);
    static bool IsDefaultCubeInfo(const _CUBE_DATA_INFO* row);
    static void ShowUnusableDefaultItemPopup();
    static int64_t getScriptDummyItemUID(bool luckyItem);
    // ==== end of guide notices … enchant rules ====

    // ==== friend rows, bookmark requests and mail texts (cUtilFriend.cpp) ====
    using BoxCommand = engine::Callback<engine::Node*, void*>;
    // The row of a friend in a friend list node (rows 100 + i, child 802); null when the node
    // is no friend list or the friend is not listed.
    static cFriendInfoScene* GetFriendInfoScene(int64_t userUID, engine::Node* list);
    static cFriendInfoScene* GetFriendInfoScene(const std::string& uid, engine::Node* list);
    // The lobby's ranking list (child 44 of the lobby).
    static cFriendInfoScene* GetFriendInfoFromLobby(int64_t userUID);
    static cFriendInfoScene* GetFriendInfoFromLobby(const std::string& uid);
    // The room's friend popup (instant popup 350), only while the room is the current scene.
    static cFriendInfoScene* GetFriendInfoFromRoom(int64_t userUID);
    static cFriendInfoScene* GetFriendInfoFromRoom(const std::string& uid);
    // The lobby's invite list popup (instant popup 516), only while the lobby exists.
    static cFriendInfoScene* GetFriendInfoFromLobbyFriendInvitePop(int64_t userUID);
    static cFriendInfoScene* GetFriendInfoFromLobbyFriendInvitePop(const std::string& uid);
    // Asks whether to bookmark name; the command receives the question box's buttons. At the
    // limit the notice box shows instead. The box shown, or null (the silent case).
    static engine::Node* requestionBookMarking(const char* name, const BoxCommand& command);
    static engine::Node* requestionBookMarking(const char* name, int64_t userUID, const BoxCommand& command, bool ask);
    static engine::Node* requestionBookMarkingFromFamily(const char* name, int64_t userUID, const BoxCommand& command);
    template <class T, class U>
    static engine::Node* requestionBookMarking(const char* name, T* target, void (U::*fn)(engine::Node*, void*)) {
        return requestionBookMarking(name, target ? BoxCommand(target, fn) : BoxCommand());
    }
    template <class T, class U>
    static engine::Node* requestionBookMarking(const char* name, int64_t userUID, T* target,
                                               void (U::*fn)(engine::Node*, void*), bool ask) {
        return requestionBookMarking(name, userUID, target ? BoxCommand(target, fn) : BoxCommand(), ask);
    }
    template <class T, class U>
    static engine::Node* requestionBookMarkingFromFamily(const char* name, int64_t userUID, T* target,
                                                         void (U::*fn)(engine::Node*, void*)) {
        return requestionBookMarkingFromFamily(name, userUID, target ? BoxCommand(target, fn) : BoxCommand());
    }
    // The display text of a mail: "key;n1;n2" formats the key's text with the two numbers, a
    // bare key adds the reward's type name, an empty message names the reward.
    static std::string getConvertMailMessage(const _MailBoxInfo* mail);
    // The sender's picture into layer: the friend's address, else the default gift sender.
    static engine::Node* AddMailUserPhoto(engine::Node* layer, cFriendInfo* friendInfo);
    static engine::Node* AddMailUserPhotoWithInt64(engine::Node* layer, int64_t userUID);
    static engine::Node* AddMailUserPhotoWithString(engine::Node* layer, const char* uid);
    // ==== end of friend rows ====
    // The script side's cheat entry, defined only in developer builds (cUtilCheat.cpp of the
    // console): a few commands run here, every other text goes to the game server as match chat.
    static void ProcessCheatLogic(int delay, CStateMachine* sender, char kind, const char* text);
    // --- friend rankings (cUtilRank.cpp) ---
    // This week's and last week's score rankings and the popularity ranking, for the run.
    static cUtilRank rankingMan;
    static cUtilRank lastWeekRankingMan;
    static cUtilRank popularPointRankingMan;
    // The 1-based rank of a social key; -1 when absent or unranked.
    static int GetRank(const std::string& uid, bool lastWeek);
    static int getPopularPointRank(const std::string& uid);
    // Points below 1 are stored as -1: no popularity rank.
    static void addPopularPointRank(const std::string& uid, int64_t points);
    // The friends in ranking order, then the other counting friends (appended, never cleared).
    static void SortRankList(CCZqMutableArray<cFriendInfo*>* array, bool lastWeek);
    static void getPopularPointRankFriendList(CCZqMutableArray<cFriendInfo*>* array);
    static void getScoreRankFriendObserveGameList(CCZqMutableArray<cFriendInfo*>* array);
    // The key of the playing SNS friend ranked just below the player; "" when none.
    static std::string GetJuniorFriendUID();
    // --- all-players ranking (cUtilAllRank.cpp) ---
    // The entry of the client state's ranking data holding the rank, or null.
    static cAllRankInfo* GetAllRankByRank(int rank);
    // Drops count entries, with their list rows, from the last rank upwards or the first downwards.
    static void DeleteAllRank(bool fromLast, int count);
};
