/*
 * One object owns the static tables by value, and callers read them through pointers and
 * references into those members. Loaders come first: until a table is filled, searches such as the
 * league and roulette ones find nothing and report null, zero or false. Item rules go through a
 * virtual lookup, which is how the client subclass can substitute a default item. Reward points
 * carry a file layer and a server layer, and draws share one replaceable random source. Reloading
 * or clearing a table ends the life of pointers taken from it, so fetch them again afterwards.
 */
#pragma once
// The static item data: the item list with its character index and reward modifications, and
// the tables around it: cards, enchanting, dice, skins, jewels, rewards, attendance and events,
// cubes, boxes and shops, with the treasure, league, mission and world-tour tables. Lookups
// return read-only pointers valid until the next load or Clear, or null.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include "model/Account/AccountRecords.h"
#include "model/Account/PlayerRecords.h"
#include "CardTableRecords.h"
#include "DiceJewelRecords.h"
#include "EventTableRecords.h"
#include "ItemRecords.h"
#include "ItemTableRecords.h"
#include "RewardTableRecords.h"
#include "ShopTableRecords.h"

// Meant to be used through a base reference or pointer as well as directly: the destructor is
// virtual, and a call to GetItemInfo reaches the client's override. Clear, by contrast, is not
// virtual, so state that a subclass adds is untouched by it.
class RondelItemManager {
public:
    // Starts with the tables empty by calling Clear, and leaves the random source unset.
    RondelItemManager();
    // The virtual operations, in their fixed order.
    virtual bool LoadCharacterCardSkin(const char* path);
    // The position of each virtual among these declarations matters to binaries built against this
    // header. Inserting, removing or moving one shifts the slots of those after it, so rebuild
    // every user together.
    virtual bool LoadRankRewardInfo(const char* path);
    virtual bool LoadPlayRewardInfo(const char* path);
    virtual bool LoadAllRankRewardInfo(const char* path, bool pro);
    virtual bool LoadTutorialReward(const char* path);
    virtual bool LoadRewardGameResult(const char* path);
    virtual ~RondelItemManager() = default;
    // Every rule that needs an item record goes through here, so the client's fallback applies.
    virtual const _ITEM_INFO* GetItemInfo(int id);

    // Empties every table and index.
    void Clear();

    // Item list
    bool LoadItemInfoList(const char* path);
    bool FindItemInfo(int id) const;
    // Keyed by item id in ascending order, which GetFurnitureToStockID relies on. The reward
    // points seen here already include the server's modifications.
    const std::map<int, _ITEM_INFO>& GetItemInfoMap() const { return m_itemInfo; }
    // Holds copies of items, one per characterType. When several character card or currency items
    // share a type, the one with the lowest key was kept. A pointer into this map is therefore not
    // the same object as the item in the main list.
    const std::map<int, _ITEM_INFO>& GetCharacterTypeToItemInfoMap() const { return m_characterIndex; }

    // Reward modifications sent by the server
    void SetItemModifyInfo(const std::list<_ITEM_MODIFY_INFO>& list);
    // Safe to repeat, because it writes fixed values and adds nothing up. LoadItemInfoList and
    // SetItemModifyInfo already call it themselves.
    void ApplyForceItemModifyInfo();
    // Forgets the server's values and writes the file's values back into both the item list and
    // the character index.
    void RestoreItemModifyInfo();
    // Only the server's layer is returned, so the map is empty before a list arrives and after
    // RestoreItemModifyInfo.
    const std::map<int, int>& GetItemModifyInfoList() const { return m_forceModify; }

    // Roulettes: rows with running probability sums, per roulette number
    bool LoadRouletteProbability(const char* path, int roulette);
    // Draws one row by weight. Null means that the roulette is unknown, has no rows or has a total
    // of zero.
    const ROULETTE_REWARD* GetRouletter(int roulette) const;
    // The row's probability field holds the running sum, not its own weight. To show a chance,
    // subtract the previous row's value: sums 10, 40 and 100 mean that row 1 has weight 30 of 100,
    // or 30 percent.
    const ROULETTE_REWARD* GetRouletterReward(int roulette, int i) const;
    // The upper end of the draw range, and 0 for a roulette that was never loaded.
    int GetRouletteTotal(int roulette) const;

    // Furniture
    bool LoadFamilyFurnitureInfo(const char* path);
    const FAMILY_FURNITURE_INFO* GetFamilyFurnitureInfo(int id) const;
    // Iterates in order of furniture id. getFurnitureList uses this map to pick one group.
    const std::map<int, FAMILY_FURNITURE_INFO>& GetFamilyFurnitureMap() const { return m_furniture; }

    // ---- Draws ----
    // The source of every weighted draw: r in a … b. Tests fix it; null restores GetBigRandomValue.
    using RandomSource = std::function<int(int, int)>;
    // A replacement has to stay within the two bounds it is given, both included. A value above
    // the roulette's total, for instance, leaves GetRouletter without a matching row and it
    // returns null.
    void SetRandomSource(RandomSource source);

    // ---- Character cards ----
    bool LoadCreateCardAbility(const char* abilityPrefix, const char* expPrefix);
    bool LoadCardLevelExpTable(const char* prefix, int table, int count);
    bool LoadFirstCreateCardInfo(const char* path);
    bool LoadCharacterCardSkinMix(const char* path);
    bool LoadCreateCardProbability(const char* path);
    bool LoadCardLevelRate(const char* prefix);
    bool LoadAbilityCorrect(const char* path);
    bool LoadBuffAbilityIndexList(const char* path);

    // The argument order changes within this group: this method takes type then grade, while
    // GetCharacterTypeMaxLevel takes grade then type. Both are plain ints, so the compiler accepts
    // a swapped call. Check each declaration before copying a call from a neighbour.
    const CARD_ABILITY_INFO* GetCharacterCardAbilityInfo(int type, int grade) const;
    int GetCharacterTypePropertyInfo(int type, int grade) const;
    int GetCharacterTypeMaxLevel(int grade, int type) const;
    int GetSPlusSkillUID(int grade, int type) const;
    int GetSpecialSkillUID(int grade, int type) const;
    int GetCharacterEnchatDifferentCharacterLimitLevel(int grade, int type) const;
    int GetCharacterEnchatDifferentCharacterProbabilityTableIndex(int grade, int type) const;
    int GetCharacterEnchatMaterialIndex(int grade, int type) const;
    bool IsMixExtendSocket(int type, int grade) const;
    const char* GetCardBackSprite(int type, int grade) const;
    const char* GetCardHologramFile(int type, int grade) const;
    const char* GetCardHologramFront(int type, int grade) const;
    const char* GetCardHologramBack(int type, int grade) const;
    const char* GetCharacterTypePropertyString(int type, int grade) const;
    int GetCharacterCardLevel(int type, int grade, int exp) const;
    // The out parameter is a bare pointer, so the compiler cannot check how many ints are behind
    // it. The caller provides the storage.
    bool GetCharacterTypeAbilityInfo(int type, int grade, int exp, int* out13) const;
    // Two overloads share this name. Three ints return an int, while the form below takes two more
    // int references and returns a bool, with its results written into them.
    int GetCharacterCardLevelToExp(int type, int grade, int level) const;
    bool GetCharacterCardLevelToExp(int type, int grade, int exp, int& inLevel, int& toNext) const;
    int GetCharacterTypeMaxLevelExp(int grade, int type) const;
    int GetCorrectAbility(int slot, int value) const;
    const BUFF_ABILITY_INFO* GetBuffAbilityInfo(int index) const;
    // This overload starts from a buff record and a card record and is not const, unlike the one
    // that takes type, grade and exp.
    bool GetCharacterTypeAbilityInfo(const ITEM_BUFF_INFO* buff, const stRONDEL_ITEM* card, int* out13);
    // The reference is to the member itself, so it remains usable after Clear and then shows an
    // empty or reloaded list. Pointers and iterators to its elements do not survive that.
    const std::vector<_FIRST_CREATE_CARD_INFO>& GetFirstCharacterCardInfoVector() const { return m_card.firstCards; }
    // One list of skin rates per int key, in contrast to the single flat list returned by the next
    // accessor.
    const std::map<int, std::vector<CHARACTER_SKIN_RATE>>& GetCharacterSkinMapRandom() const { return m_card.skinGroups; }
    const std::vector<CHARACTER_SKIN_RATE>& getCharacterSkinVector_Random_Mix() const { return m_card.skinMix; }
    int GetCharacterSkinMixTotal(int grade) const;
    const CREATE_CARD_PROBABILITY* GetCreateCardProbability(int key) const;
    const CARD_LEVEL_RATE* GetCardLevelRate(int grade, int key) const;

    // ---- Card enchant, mix, upgrade, special enchant ----
    bool LoadCardGradeMixPoint(const char* path);
    bool LoadCardEnchantDefaultExp(const char* path);
    bool LoadCardEnchantExpRatio(const char* path);
    bool LoadCardEnchantRate(const char* path);
    bool LoadCardEnchantGradediff(const char* path);
    bool LoadCardEnchantCount(const char* path);
    bool LoadCardEnchantApplyRate(const char* path);
    bool LoadCardMixLuckyPrice(const char* path);
    bool LoadCardMixRate(const char* path);
    bool LoadCardMixRateLucky(const char* path);
    bool LoadCardUpgradeInfo(const char* path);
    bool LoadClassEnchant(const char* path);
    bool LoadClassEnchantSPData(const char* path);

    int GetCardGradeMixPoint(int grade) const;
    int GetCardGradeMixLuckyPrice(int mixType, int grade) const;
    int64_t GetCharacterCardEnchantPrice(int grade, int count) const;
    int GetCharacterCardEnchantGradeDiffApplyRate(int i) const;
    int GetCharacterCardEnchantGradeDiff(int diff, int column) const;
    int GetCharacterCardEnchantGradeDiffTotalProbability(int diff) const;
    int GetCharacterCardEnchantExp(const stRONDEL_ITEM* target, const stRONDEL_ITEM* material, eEnchantRateType rateType,
                                   bool withMaterialExp);
    // The flag comes first. Swapping the two arguments still compiles: a mix point of 5 would
    // become true, and true would become a mix point of 1.
    bool GetCharacterCardMixRate(bool lucky, int mixPoint, int* out6, int* outTotal) const;
    // Static, so it works only on the rates passed in and not on the tables of an object. The
    // bounds are unsigned, which means a negative int passed for either one turns into a very
    // large number.
    static int findNear(const std::vector<CREATE_CARD_RATE>& rates, unsigned low, unsigned high, int value);
    const std::vector<_CARD_UPGRADE_INFO>& GetCardUpgradeInfoVector() const { return m_enchant.upgrades; }
    // The compose price row of a source grade (its gold price and result grade): the first
    // upgrade row of that grade, or null.
    const _CARD_UPGRADE_INFO* GetCardMixPriceInfo(int grade) const;
    // This list and the result map below both live in m_enchant, so Clear resets them together
    // with the rest of the enchant tables.
    const std::vector<EVENT_CLASS_ENCHANT_SOURCE_INFO>& GetClassEnchantSourceVec() const { return m_enchant.classEnchantSources; }
    const std::map<int, EVENT_CLASS_ENCHANT_RESULT_GROUP>& GetClassEnchantResultMap() const { return m_enchant.classEnchantResults; }

    // The key helpers are static and can be called without a manager. The two key builders have
    // the same signature but are separate functions, so take care to use the one that fits the
    // side being searched.
    static int GetSpecialEnchantCardSearchKey(int card, int grade);
    static int GetSpecialEnchantCardMatSearchKey(int card, int grade);
    // Returns the two parts by value, so nothing in the result depends on how long a table lives.
    static std::pair<int, int> ParseSpecialEnchantCardKey(int key);
    static bool CheckSpecialCardSupportGrade(int grade);
    static std::vector<int> GetSpecialEnchatGradeList(int grade);
    // This check and the two after it are instance methods, unlike the static key and grade
    // helpers around them, so they have to be asked of a loaded manager.
    bool IsSpecialEnchantCard(int card, int grade) const;
    bool IsSpecialEnchantCardMat(int card, int grade, int material, int materialGrade) const;
    // The list is a copy that belongs to the caller and stays usable after a reload.
    std::vector<std::pair<int, int>> GetSpecialEnchantCardMatList(int card, int grade) const;
    static bool IsCardPropertyMaterial(int property);

    // ---- Dice, skins, jewels ----
    bool LoadDiceEnchantInfo(const char* enchantPath, const char* abilityPath);
    // Reads from the ability map passed as an argument and can be const although it is named as a
    // loader. The out parameter fixes the row length at kAbilityCount, so the compiler checks the
    // columns, but the number of rows is up to the caller.
    bool LoadDiceAbilityInfo(const std::map<int, DICE_ABILITY_ALL>& abilities, int group, int (*out)[kAbilityCount]) const;
    bool LoadSkinInfo(const char* path, const char* abilityPrefix);
    bool LoadSkinAbilityInfo(const char* path, int* out13) const;
    bool LoadJewelInfo(const char* path);
    bool LoadJewelTradeInfo(const char* path);
    bool LoadJewlboxProbability(const char* path);

    // The dice lookups that are not const need a mutable manager, as GetItemInfo does. A const
    // reference to the manager is enough for the skin and jewel record lookups.
    const DICE_INTEGRATION_INFO* GetDiceEnchantInfo(int dice);
    int GetDiceEnchantPrice(int dice, int level);
    int GetDiceEnchantResellPrice(int dice, int level);
    int GetDiceResellPriceRate(int dice);
    int GetDiceResellPriceRateUpgrade(int dice);
    int64_t GetResellDicePrice(const _ITEM_INFO* dice, int enchantCount);
    bool GetDiceAbilityInfo(int dice, int level, int* out13);
    bool GetDiceMaxAbilityInfo(int dice, int* out13);
    // With two arguments this answers yes or no for a base and a skin. The overload below takes
    // the skin alone and returns an int, so leaving out an argument changes the question and still
    // compiles.
    bool GetEquipAbleSkin(int base, int skin) const;
    int GetEquipAbleSkin(int skin) const;
    bool GetSkinAbilityInfo(int skin, int* out13);
    const SKIN_INTEGRATION_INFO* GetSkinInfo(int skin) const;
    const JEWEL_INFO* GetJewelInfo(int jewel) const;
    const std::map<int, JEWEL_INFO>& GetJewelInfoMap() const { return m_dice.jewels; }
    // Another overload of the ability lookup, selected by an int and a pointer: here the int is a
    // jewel and not a card type.
    bool GetCharacterTypeAbilityInfo(int jewel, int* values13) const;
    const JEWEL_TRADE_INFO* GetJewelTradeInfo(int key) const;
    const std::map<int, JEWEL_TRADE_INFO>& _jewelTradeMap() const { return m_dice.jewelTrades; }
    // Built for each call and returned by value, so keep the result if it is needed repeatedly.
    std::vector<JewelProbabilityInfo> GetJewelProbabilityReward(int box) const;

    // ---- Rewards, achievements, buffs, period items ----
    bool LoadNewPlayerRewardItem(const char* path);
    bool LoadReturnRecommenderRewardInfo(const char* path);
    bool LoadFacebook_first_login_reward(const char* path);
    bool LoadAlbumRewardInfo(const char* path);
    bool LoadAchievementInfo(const char* path);
    bool LoadDailyReward(const char* path);
    bool LoadServerCheckReward(const char* path);
    bool LoadBuffTable(const char* path);
    bool LoadPeriodItemTables(const char* path);
    bool LoadReSelling(const char* path);
    // The result goes into the caller's vector instead of a member, so Clear has no effect on it
    // and its lifetime is the caller's concern.
    bool LoadRankRewardItemList(const char* path, std::vector<int>& out);

    const PLAY_REWARD_INFO* GetPlayRewardInfo(int i) const;
    const RANK_REWARD_INFO* GetRankRewardInfo(int i) const;
    size_t GetRankRewardInfoSize() const;
    const ALLRANK_REWARD_INFO* GetAllRankRewardInfo(int i, bool pro) const;
    const TUTORIAL_REWARD_INFO* GetTutorialInfo(int key) const;
    int GetTutorialInfoSize() const;
    const TUTORIAL_REWARD_INFO* GetIndexToTutorialInfo(int i) const;
    const NEWPLAYER_REWARD_INFO* GetNewPlayerReward(int userType) const;
    // This returns the address of a member, so it is never null, even before any load. A null test
    // says nothing about whether the reward was loaded; the fields have to tell. The same holds
    // for the next accessor.
    const RETURN_RECOMMENDER_REWARD* GetReturnRecommenderReward() const { return &m_reward.returnRecommender; }
    const FIRST_FACEBOOK_LOGIN_REWARD* get_facebook_login_reward() const { return &m_reward.firstSocialLogin; }
    const std::vector<REWARD_GAME_RESULT>& GetRewardGameResultVector() const { return m_reward.rewardGameResults; }
    const ALBUM_REWARD_INFO* GetAlbuminfo(int album) const;
    const std::map<int, ALBUM_REWARD_INFO>& GetAlbumInfoMap() const { return m_reward.albums; }
    const ACHIEVEMENT_INFO* GetAchievementKind(int kind) const;
    // The vector receives pointers to records, not copies, so it must not be kept across a reload
    // of the achievements.
    void GetAllAchievementByKind(int kind, std::vector<const ACHIEVEMENT_INFO*>& out) const;
    // Besides the returned int, a position can be delivered through the pointer, so one call gives
    // both values.
    int GetDailyGoldReward(int* index) const;
    // The text is written to a buffer owned by the caller. As with the other bare out pointers,
    // its size is not checked by the compiler.
    void GetSceneName(int index, char* out64) const;
    const SERVER_CHECK_REWARD_INFO* GetServerCheckRewardInfo() const;
    const _BUFF_SYSTEM_DATA_INFO* GetBuffSystemData(int buff) const;
    const _BUFF_SYSTEM_DATA_INFO* GetBuffSystemDataInfo(int buff) const;
    const stPERIOD_ITEM* GetPeriodItem(int stock, int grade) const;
    int GetReSellingPrice(int grade, int count) const;
    int GetPKWinnerRewardInfoSize() const;
    const PK_RANDOM_REWARD_INFO* GetPKWinnerRewardInfo(int i) const;

    // ---- Attendance and events ----
    bool LoadAttendDataInfo(const char* path);
    bool LoadMultiAttendDataInfo(const char* path);
    bool LoadCommonAttend(const char* attendPath, const char* dayPath);
    bool LoadTermDailyRewardEventInfo(const char* path);
    bool LoadTermDailyRewardEventProbabilityInfo(const char* path);
    bool LoadDailyBonusGameSetTable(const char* path);
    bool LoadDailyBonusGameRewardTable(const char* path);
    bool LoadDailyBonusGameAddChanceTable(const char* path);
    bool LoadRPSWinLoseData(const char* path);
    bool LoadRPSReward(const char* path);
    bool LoadEventCraneSpacialPullOut(const char* path);
    bool LoadEventMacouReward(const char* path);
    bool LoadEventResellCard(const char* path);
    bool LoadEventResellSkill(const char* path);
    bool LoadNewCollection(const char* path);
    bool Load_Ticket_Grow_Data(const char* path);
    bool LoadNewUserPackageDaily(const char* path);
    bool LoadFixPackageInfo(const char* path);
    bool LoadFixPackageRewardInfo(const char* path);
    bool LoadBingoCompleteReward(const char* path);

    // With one argument the lookup is by attendIndex. With two, as in the overload below, it is by
    // group and joinCount, so the first argument changes its meaning.
    const ATTEND_REWARD_INFO* GetAttendRewardInfo(int attendIndex) const;
    const std::vector<ATTEND_REWARD_INFO>* GetAttendRewardGroup(int group) const;
    const ATTEND_REWARD_INFO* GetAttendRewardInfo(int group, int joinCount) const;
    // joinCount is an output here, although the neighbouring lookups take a value of that name as
    // input. It needs a variable and not a constant.
    const std::vector<ATTEND_REWARD_INFO>* GetAttendRewardGroup_StartTerm(int day, int& joinCount) const;
    const std::vector<ATTEND_REWARD_INFO>& GetAttendRewardVector() const { return m_event.attend; }
    const MULTI_ATTEND_REWARD_INFO* GetMultiAttendReward(int kind, int index) const;
    const COMMON_ATTEND* GetCommonAttend(int index) const;
    const std::map<int, COMMON_ATTEND>& GetCommonAttendGroup() const { return m_event.commonAttend; }
    const COMMON_ATTEND_DAY* GetCommonAttendDay(int index, int day) const;
    int GetCommonAttendRewardCount(int index, int day, const COMMON_ATTEND_DAY* row = nullptr) const;
    const COMMON_ATTEND_REWARD_SLOT* GetCommonAttendReward(int index, int day, int slot,
                                                           const COMMON_ATTEND_DAY* row = nullptr) const;
    int GetTermRewardItemInfoCount(int kind, int group) const;
    const TERM_DAILY_EVENT_REWARD_ITEM_INFO* GetTermDailyRewardItemInfo(int kind, int joinCount, int group) const;
    using TermDrawRange = std::pair<std::multimap<int, _TERM_DEAILY_REWARD_PROBABILITY_TABLE>::const_iterator,
                                    std::multimap<int, _TERM_DEAILY_REWARD_PROBABILITY_TABLE>::const_iterator>;
    // The pair marks the start and the end of the rows, as with equal_range. Walk from first up to
    // but not including second; when both are equal there are no rows, and first must not be
    // dereferenced.
    TermDrawRange GetTermDailyRewardProbabilityInfo(int key) const;
    const DAILY_BONUS_GAME* GetDailyBonusGameNow() const;  // by the device clock
    // Takes the time as an argument, so a result can be checked for any moment without changing
    // the device clock.
    const DAILY_BONUS_GAME* GetDailyBonusGameAt(int64_t now) const;
    const std::vector<DAILY_BONUS_GAME_REWARD>* GetDailyBonusGameRewardVector(int group, int slot) const;
    const DAILY_BONUS_GAME_REWARD* GetDailyBonusGameReward(int group, int slot, int index) const;
    const DAILY_BONUS_GAME_ADD_CHANCE* GetDailyBonusGameAddChanceMap(int buyCount) const;
    const RPS_WIN_LOSE_DATA* GetRPSWinLoseData(int stock, int grade) const;
    const RPS_PROBABILITY* GetRPSProbability(int stock, int grade) const;
    const RPS_REWARD* GetRPSReward(int rewardID) const;
    const std::vector<RPS_WIN_LOSE_DATA>& GetRPSWinLoseDataVector() const { return m_event.rpsData; }
    const _EVENT_CRANE_SPACIAL_PULLOUT* GetEventCraneSpacialPullOut(int id) const;
    int GetEventCraneSpacialPullOutRate() const;
    const EVENT_MACOU_REWARD* GetEventMacouReward(int key) const;
    // Forgetting the last argument does not fail to compile. Three ints such as card, grade and
    // level select the overload below, which reads them as a skill, an enchant and a bool.
    const EVENT_RESELL_CARD* GetEventResellInfo(int card, int grade, int level, bool next) const;
    const EVENT_RESELL_SKILL* GetEventResellInfo(int skill, int enchant, bool next) const;
    const NEW_COLLECTION_INFO* GetNewCollectionInfo(int id) const;
    const std::map<int, NEW_COLLECTION_INFO>& GetNewCollectionInfoMap() const { return m_event.collections; }
    const TICKET_GROW* get_ticket_grow(int item, int vipGrade) const;
    const NewUserPackageDaily* GetNewUserPackageDaily(int key) const;
    const PackageTicketInfo* GetPackageTicketInfo(int id) const;
    const std::map<int, PackageTicketInfo>& GetPackageTicketInfoMap() const { return m_event.packageTickets; }
    const PackageTicketReward* GetPackageTicketRewardInfo(int ticket, int step) const;
    const std::vector<BINGO_COMPLETE_REWARD>* FindBingoRewardGroup(int group) const;
    const BINGO_COMPLETE_REWARD* FindBingoCompleteReward(int group, int count) const;

    // ---- Cubes, random boxes, stores, shop ----
    bool LoadCubeDataInfo(const char* path);
    bool LoadCubeTimeInfo(const char* path);
    bool LoadCubeRewardInfo(const char* path);
    bool LoadCubeReward(const char* path);
    bool LoadBoxTypeInfo(const char* path);
    bool LoadMileageStore(const char* path);
    bool LoadMileageOption(const char* path);
    bool LoadMileageGradeDiff(const char* path);
    bool LoadPieceInfo(const char* path);
    bool LoadPieceStoreList(const char* path);
    bool LoadShopPackages(const char* path);
    bool LoadHiddenShopInfo(const char* path);
    bool LoadInstantPriceInfo(const char* path);
    // The one shop loader here without a path argument, so the caller cannot point it at another
    // file.
    bool LoadDailyLimitBuyItem();

    // Returns an item record, whereas GetCubeDataInfo below returns the cube's own data record.
    // The two have different types and keys named differently, item and stock.
    const _ITEM_INFO* GetCubeInfo(int item);
    const CUBE_DATA_INFO* GetCubeDataInfo(int stock) const;
    // Two lookups return the same record type by different ids. This one takes an index and the
    // next one a cube index, and since both are ints a mix-up compiles.
    const CUBE_TIME_INFO* GetCubeTimeInfo(int index) const;
    const CUBE_TIME_INFO* GetCubeTimeInfoWithCubeIndex(int cube) const;
    const CUBE_TIME_PER* GetCubeTimeGroup(int cube) const;
    const std::map<int, std::vector<CubeRewardInfo>>& GetCubeGroupReward() const { return m_shop.cubeRewardGroups; }
    const CUBE_REWARD_PER* GetCubeRewardGroup(int group, int randomIndex) const;
    const BOX_TYPE_INFO* GetBoxTypeInfo(int type) const;
    int GetMaxRandomBoxProbabilityIndex();
    bool LoadRandomBoxProbability(int n, const char* path);
    bool SetRandomBoxProbabilityFromDB(int n, const std::list<RANDOM_BOX_INFO>& list);
    void RestoreRandomboxProbability();
    const std::map<int, std::vector<RANDOM_BOX_INFO>>& GetRandomBoxProbabilityInfoMap() const { return m_shop.randomBoxes; }
    const std::vector<int32_t>& GetRandomBoxProbabilityRateSumVector() const { return m_shop.randomBoxTotals; }
    const stMILEAGE_STORE* GetMileageStore(int id) const;
    int GetMileageOption(int i) const;
    int GetMileageGradeDiff(int i) const;
    int GetMileageGradeDiffSum(int i) const;
    const PIECE_INFO* GetPieceInfo(int id) const;
    const std::map<int, _PIECE_INFO>& GetPieceInfoMap() const { return m_shop.pieces; }
    const NEW_PIECE_STORE* GetPieceStore(int id) const;
    const std::map<int, _NEW_PIECE_STORE>& GetPieceStoreMap() const { return m_shop.pieceStore; }
    const stSHOP_PACKAGE* GetShopPackage(int key) const;
    const stHIDDEN_SHOP* GetHiddenShop(int id) const;
    const INSTANT_PRICE_INFO* GetInstantPriceInGame(int seedType, int dualControl) const;
    const std::vector<int>* GetGroupItemVector(int) const;
    const LIMIT_BUY_ITEM* GetDailyLimitBuyItem(int item) const;

    // ---- Treasure mode ----
    const TREASURE_CARD_GRADE* GetTreasureCardGrade(int grade) const;
    const TREASURE_DICE_PROBARBILITY* GetTreasureDiceProbarbility(int key) const;
    const TREASURE_DEFENCE_CARD_CHANCE* GetTreasureDefenceCardChance(int group) const;
    const TREASURE_DIFFICULY_OPTION* GetTreasureDifficultyOption(int difficulty) const;
    // The form with three ints and the form below with a single key both give one stage record.
    // The key form is chosen as soon as only one argument is passed.
    const TREASURE_PVE_STAGE* GetTreasurePveStage(int difficulty, int stageOrWin, int stage) const;
    const TREASURE_PVE_STAGE* GetTreasurePveStage(int key) const;
    const TREASURE_RETRY_PRICE* GetTreasureRetryPrice(int difficulty, int stage) const;
    const TREASURE_ATTACK_REWARD* GetTreasureAttackReward(int level, int stageWin) const;
    // The random lookups are const because a draw alters no table, but repeated calls with the
    // same arguments can still return different rows. Keep the pointer if the same row is needed
    // again.
    const TREASURE_PVE_STAGE* GetRandomTreasurePveStage(int difficulty, int stageOrWin) const;
    const TREASURE_DICE_PROBARBILITY* GetRandomTreasureDiceProbarbility(int totalDice) const;
    const TREASURE_DEFENCE_CARD_CHANCE* GetRandomTreasureDefenceCardChance(int difficulty) const;
    int GetTreasureDefenceGoldPerMin(int level, int dice) const;
    int GetTreasureDefenceDiceTime(int dice) const;
    int GetTreasureDefenceGoldReward(int level) const;
    int GetTreasureDefenceWinReward(int wins) const;
    // Exposes m_treasure only. The tables declared in the next section are separate members with
    // their own accessors.
    const TreasureTables& GetTreasureGroups() const { return m_treasure; }

    // ---- item tables loaded by the generic rules ----
public:
    bool LoadTreasureCardGrade(const char* path);
    bool LoadTreasurePveStage(const char* path);
    bool LoadTreasureDiceProbarbility(const char* path);
    bool LoadTreasureRetryPrice(const char* path);
    bool LoadTreasureDefenceCardChance(const char* path);
    bool LoadTreasureAttackReward(const char* path);
    bool LoadTreasureDiceTimeRange(const char* path);
    bool LoadTreasureDifficultyOption(const char* path);
    bool LoadTreasureGoldPerMin(const char* path);
    bool LoadTreasureWinReward(const char* path);
    const TREASURE_CARD_GRADE* GetTREASURE_CARD_GRADE(int key) const;
    const std::map<int, TREASURE_CARD_GRADE>& GetTREASURE_CARD_GRADEMap() const { return m_TREASURE_CARD_GRADEMap; }
    const TREASURE_PVE_STAGE* GetTREASURE_PVE_STAGE(int key) const;
    const std::map<int, TREASURE_PVE_STAGE>& GetTREASURE_PVE_STAGEMap() const { return m_TREASURE_PVE_STAGEMap; }
    // Where a row type has both a map and a vector, each container stores its own records. A
    // pointer from one never equals a pointer from the other, and a change to a row would have to
    // be made in both.
    const std::vector<TREASURE_PVE_STAGE>& GetTREASURE_PVE_STAGEVec() const { return m_TREASURE_PVE_STAGEVec; }
    const TREASURE_DICE_PROBARBILITY* GetTREASURE_DICE_PROBARBILITY(int key) const;
    const std::map<int, TREASURE_DICE_PROBARBILITY>& GetTREASURE_DICE_PROBARBILITYMap() const { return m_TREASURE_DICE_PROBARBILITYMap; }
    const std::vector<TREASURE_DICE_PROBARBILITY>& GetTREASURE_DICE_PROBARBILITYVec() const { return m_TREASURE_DICE_PROBARBILITYVec; }
    const TREASURE_RETRY_PRICE* GetTREASURE_RETRY_PRICE(int key) const;
    const std::map<int, TREASURE_RETRY_PRICE>& GetTREASURE_RETRY_PRICEMap() const { return m_TREASURE_RETRY_PRICEMap; }
    const TREASURE_DEFENCE_CARD_CHANCE* GetTREASURE_DEFENCE_CARD_CHANCE(int key) const;
    const std::map<int, TREASURE_DEFENCE_CARD_CHANCE>& GetTREASURE_DEFENCE_CARD_CHANCEMap() const { return m_TREASURE_DEFENCE_CARD_CHANCEMap; }
    const std::vector<TREASURE_DEFENCE_CARD_CHANCE>& GetTREASURE_DEFENCE_CARD_CHANCEVec() const { return m_TREASURE_DEFENCE_CARD_CHANCEVec; }
    const TREASURE_ATTACK_REWARD* GetTREASURE_ATTACK_REWARD(int key) const;
    const std::map<int, TREASURE_ATTACK_REWARD>& GetTREASURE_ATTACK_REWARDMap() const { return m_TREASURE_ATTACK_REWARDMap; }
    const std::vector<TREASURE_ATTACK_REWARD>& GetTREASURE_ATTACK_REWARDVec() const { return m_TREASURE_ATTACK_REWARDVec; }
    const TREASURE_DICE_TIME_RANGE* GetTREASURE_DICE_TIME_RANGE(int key) const;
    const std::map<int, TREASURE_DICE_TIME_RANGE>& GetTREASURE_DICE_TIME_RANGEMap() const { return m_TREASURE_DICE_TIME_RANGEMap; }
    const TREASURE_DIFFICULY_OPTION* GetTREASURE_DIFFICULY_OPTION(int key) const;
    const std::map<int, TREASURE_DIFFICULY_OPTION>& GetTREASURE_DIFFICULY_OPTIONMap() const { return m_TREASURE_DIFFICULY_OPTIONMap; }
    // This row type and the next have a vector and no map, so they are searched by walking the
    // list and not by key.
    const std::vector<TREASURE_DEFENCE_GOLD_PER_MIN>& GetTREASURE_DEFENCE_GOLD_PER_MINVec() const { return m_TREASURE_DEFENCE_GOLD_PER_MINVec; }
    const std::vector<TREASURE_DEFENCE_WIN_REWARD>& GetTREASURE_DEFENCE_WIN_REWARDVec() const { return m_TREASURE_DEFENCE_WIN_REWARDVec; }
    // Clear depends on this method for the listed treasure tables, since it does not name them
    // itself. A table added to this section has to be emptied here too, or its rows will survive a
    // Clear.
    void clearListedTables();
private:
    // These members are filled by the treasure loaders above and are distinct from m_treasure,
    // which is reset by assignment in Clear.
    std::map<int, TREASURE_CARD_GRADE> m_TREASURE_CARD_GRADEMap;
    std::map<int, TREASURE_PVE_STAGE> m_TREASURE_PVE_STAGEMap;
    std::vector<TREASURE_PVE_STAGE> m_TREASURE_PVE_STAGEVec;
    std::map<int, TREASURE_DICE_PROBARBILITY> m_TREASURE_DICE_PROBARBILITYMap;
    std::vector<TREASURE_DICE_PROBARBILITY> m_TREASURE_DICE_PROBARBILITYVec;
    std::map<int, TREASURE_RETRY_PRICE> m_TREASURE_RETRY_PRICEMap;
    std::map<int, TREASURE_DEFENCE_CARD_CHANCE> m_TREASURE_DEFENCE_CARD_CHANCEMap;
    std::vector<TREASURE_DEFENCE_CARD_CHANCE> m_TREASURE_DEFENCE_CARD_CHANCEVec;
    std::map<int, TREASURE_ATTACK_REWARD> m_TREASURE_ATTACK_REWARDMap;
    std::vector<TREASURE_ATTACK_REWARD> m_TREASURE_ATTACK_REWARDVec;
    std::map<int, TREASURE_DICE_TIME_RANGE> m_TREASURE_DICE_TIME_RANGEMap;
    std::map<int, TREASURE_DIFFICULY_OPTION> m_TREASURE_DIFFICULY_OPTIONMap;
    std::vector<TREASURE_DEFENCE_GOLD_PER_MIN> m_TREASURE_DEFENCE_GOLD_PER_MINVec;
    std::vector<TREASURE_DEFENCE_WIN_REWARD> m_TREASURE_DEFENCE_WIN_REWARDVec;

public:
    // ---- Champion and jackpot leagues ----
    bool LoadChampionInfo(const char* path);
    // The league loaders do not read one another's tables, and ids are followed only when a lookup
    // runs. The files can therefore be loaded in any order, as long as all are in place before the
    // first lookup.
    bool LoadChampionSeason(const char* path);
    bool LoadChampionLeagueGroup(const char* path);
    bool LoadChampionReward(const char* path);
    bool LoadChampionSetting(const char* path);
    bool LoadChampionMapOpenTime(const char* path);
    bool LoadChampionMatchScoreModifier(const char* path);
    bool LoadJackpotChampionInfo(const char* path);
    // Replacing a champion file and replacing a jackpot file are different operations. For groups,
    // rewards and opening times, loading a champion file again adds its rows to the old ones,
    // while the jackpot loader starts from an empty table.
    bool LoadJackpotChampionSeason(const char* path);
    bool LoadJackpotChampionLeagueGroup(const char* path);
    bool LoadJackpotChampionReward(const char* path);
    bool LoadJackpotChampionSetting(const char* path);
    bool LoadJackpotChampionMapOpenTime(const char* path);
    bool LoadJackpotChampionMatchScoreModifier(const char* path);
    bool LoadJackpotChampionAttendanceFee(const char* path);
    bool LoadJackpotChampionRankingReward(const char* path);

    const CHAMPION_INFO* FindChampionInfo(int league) const;
    const CHAMPION_SEASON* FindChampionSeason(int season) const;
    const std::vector<CHAMPION_LEAGUE_GROUP>* FindChampionLeagueGroup(int group) const;
    bool FindChampionInfoBySeasonId(int season, std::map<int, const CHAMPION_INFO*>& out) const;
    const std::vector<CHAMPION_REWARD>* FindChampionReward(int key) const;
    // -1 stands for an unknown league or an empty reward group, so test for it before using the
    // value as a limit: every win count is above it.
    int GetChampionRepeatMaxWinCondition(int league) const;
    int GetChampionOnetimeMaxWinCondition(int league) const;
    const CHAMPION_REWARD* FindChampionRepeatReward(int league, int wins) const;
    const CHAMPION_REWARD* FindChampionOntimeReward(int league, int wins) const;
    // Reads only the league id and the win and loss counts of the run, and changes nothing in it.
    bool IsChampionLeagueComplete(const ChampionLeague& run) const;
    const CHAMPION_SETTING* FindChampionSetting(int mode) const;
    const std::vector<CHAMPION_MAP_OPEN_TIME>* FindChampionMapOpenTime(int key) const;
    // The second argument has no influence on the result. The time is in seconds since the epoch,
    // is compared in UTC, and may be 0 to mean now.
    bool IsChampionMapOpen(int league, int unused, long when) const;
    // Null does not say why entry failed: the season, its group, the league or the opening hours
    // may be the cause. Ask IsChampionMapOpen separately when the reason has to be shown.
    const CHAMPION_INFO* GetChampionLeagueEntrance(int season, int league, int unused, long when) const;

    const JACKPOT_CHAMPION_INFO* FindJackpotChampionInfo(int league) const;
    const JACKPOT_CHAMPION_SEASON* FindJackpotChampionSeason(int season) const;
    const std::vector<CHAMPION_LEAGUE_GROUP>* FindJackpotChampionLeagueGroup(int group) const;
    bool FindJackpotChampionInfoBySeasonId(int season, std::map<int, const JACKPOT_CHAMPION_INFO*>& out) const;
    // The caller gets CHAMPION_INFO pointers to jackpot records, so one map type can serve both
    // league families. They stay valid only as long as the jackpot info table.
    bool FindJackpotChampionInfoBySeasonId_CL(int season, std::map<int, const CHAMPION_INFO*>& out) const;
    const std::vector<CHAMPION_REWARD>* FindJackpotChampionReward(int key) const;
    int GetJackpotChampionRepeatMaxWinCondition(int league) const;
    int GetJackpotChampionOnetimeMaxWinCondition(int league) const;
    const CHAMPION_REWARD* FindJackpotChampionRepeatReward(int league, int wins) const;
    const CHAMPION_REWARD* FindJackpotChampionOntimeReward(int league, int wins) const;
    bool IsJackpotChampionLeagueComplete(const ChampionLeague& run) const;
    const CHAMPION_SETTING* FindJackpotChampionSetting(int mode) const;
    const std::vector<CHAMPION_MAP_OPEN_TIME>* FindJackpotChampionMapOpenTime(int key) const;
    bool IsJackpotChampionMapOpen(int league, int unused, long when) const;
    const JACKPOT_CHAMPION_INFO* GetJackpotChampionLeagueEntrance(int season, int league, int unused, long when) const;
    const CHAMPION_MATCH_SCORE_MODIFIER* FindJackpotChampionMatchScoreModifier(int score) const;
    // Returns the whole fee group by its group number. The next method starts from a league
    // instead and finds the group through the league's info record.
    const std::vector<JACKPOT_ATTENDANCE_FEE>* FindJackpotAttendanceFee(int group) const;
    const JACKPOT_ATTENDANCE_FEE* FindJackpotAttendanceFeeInfo(int fee, int league, int wins) const;
    const std::vector<JACKPOT_RANKING_REWARD>* FindJackpotRankingReward(int key) const;
    // The third argument decides which search runs: an int is the number of participants, a bool
    // picks the kind of limit. Passing 0 or 1 for the flag selects this overload, and 0 then
    // always gives null.
    const JACKPOT_RANKING_REWARD* FindJackpotRankingRewardInfo(int season, int rank, int total) const;
    // value is compared directly, so a percentage has to be worked out by the caller, and a value
    // of zero or less matches the first row that has a limit of its kind.
    const JACKPOT_RANKING_REWARD* FindJackpotRankingRewardInfo(int season, int value, bool byPercent) const;
    // Both league families' tables whole (the season lists are walked for the next opening).
    const LeagueTables& GetLeagueTables() const { return m_league; }

    // ---- Missions, family, world tour, map rules ----
    bool LoadMissionTables(const char* mission, const char* item, const char* reward);
    // Returns a const char* and not a bool like the other loaders, so a test written for them
    // would check a pointer here.
    const char* LoadFamilyMissionTable(const char* level, const char* reward, const char* number);
    bool LoadFamilyPermit(const char* path);
    bool LoadFamilyRankReward(const char* path);
    bool LoadWorldTourContinents(const char* path);
    bool LoadWorldTourRegions(const char* path);
    bool LoadMapEventInfo(const char* path);
    bool LoadMapRotateOpenTime(const char* path);
    bool LoadNationalFlagData(const char* path);
    bool LoadConWinEventValue(const char* path);
    bool LoadConWinModeCpReward(const char* path);
    bool LoadConWinModeStockReward(const char* path);
    bool LoadEquipLimitedInSeedData(const char* path);
    bool LoadInteractiveTutorialGroup(const char* path);

    using MissionItemRange = std::pair<std::multimap<int, _MISSION_ITEM>::const_iterator, std::multimap<int, _MISSION_ITEM>::const_iterator>;
    const _MISSION* GetMission(int cd) const;
    const _MISSION_ITEM* GetMissionItem(int cd, int day, int seq) const;
    const _MISSION_REWARD* GetMissionReward(int rewardCD) const;
    // Both mission ranges are iterator pairs into a multimap. They may be empty, and they end
    // their life when the mission tables are cleared or reloaded.
    MissionItemRange GetMissionSteps(int cd, int day) const;
    MissionItemRange GetMissionByMissionCD(int cd) const;
    // Overwrites the target count of one step row in every index of the steps; false when the
    // table has no such step.
    bool SetMissionItemAchieveCount(int cd, int day, int seq, int32_t count);
    // Keyed by int with one mission per key, while the steps of a mission are reached through the
    // ranges above.
    const std::map<int, _MISSION>& GetMissionMap() const { return m_mission.missions; }

    int GetFamilyMissionLevel(int points) const;
    int GetFamilyMissionMemberPoint(int members) const;
    const stFAMILY_MISSION_REWARD* GetFamilyMissionReward(int cd, int day, int seq) const;
    int GetFamilyMissionLastStepKey(int cd) const;
    int GetFamilyPermit(int rank) const;
    const FAMILY_RANK_REWARD_INFO* GetFamilyRankRewad(int i) const;
    // Hands out the start of the reward rows without a count, so the caller must know how many
    // there are. The method above takes an index instead.
    const FAMILY_RANK_REWARD_INFO* GetFamilyRankRewadPro() const { return m_mission.familyRankRewards; }

    // Static, so a key can be formed without a manager. Continent and region are both ints and
    // easy to swap.
    static int MakeWorldTourKey(int continent, int region);
    const _WORLD_TOUR_CONTINENT* GetWorldTourContinent(int id) const;
    const _WORLD_TOUR_REGION* GetWorldTourRegion(int key) const;
    int GetWorldTourContinentRegionCount(int continent) const;
    int GetWorldTourTravelMin(int from, int to, int cellsPerStep, int minutesPerStep, int maxMinutes) const;
    static int GetWorldTourDiaPerTime(int64_t seconds, int minutesPerDia);

    // The long form searches by the conditions of a game, the short form below by serial alone.
    // The last argument is a bool, and an int in its place converts silently.
    const MAP_EVENT_INFO* GetMapEventInfo(int index, int seed, int users, int mapKind, bool test) const;
    const MAP_EVENT_INFO* GetMapEventInfo(int serial) const;
    bool CheckMapRotateOpenTime(const int& map) const;
    // Takes the hour and minute explicitly, which makes it the form to use for checking a map at a
    // chosen time.
    bool CheckMapRotateOpenTimeAt(int map, int hour, int minute) const;
    // A multimap, because one map can have several opening periods. Use equal_range to see them
    // all, since find gives just one.
    const std::multimap<int, MAP_ROTATION_OPEN_TIME>& GetMapRotateOpenTime() const { return m_mission.mapOpenTimes; }
    bool CheckNationalFlag(const int& flag) const;
    const std::map<int, _NATIONAL_FLAG>& GetNationalFlags() const { return m_mission.flags; }
    const std::map<int, _WORLD_TOUR_CONTINENT>& GetWorldTourContinents() const { return m_mission.continents; }
    const std::map<int, _WORLD_TOUR_REGION>& GetWorldTourRegions() const { return m_mission.regions; }

    const _CONWIN_MODE_EVENT* GetConWinModeEvent(int id) const;
    const _CONWIN_MODE_CP_REWARD* GetConWinModeCpReward(int finishType) const;
    const _CONWIN_MODE_STOCK_REWARD* GetConWinModeStockReward(int conWin) const;
    const std::vector<_CONWIN_MODE_STOCK_REWARD>& GetConWinModeStockRewardVector() const { return m_mission.conWinStockRewards; }

    bool IsLimitEquipCard(int seed, int grade) const;
    bool IsLimitEquipSkill(int seed, int a, int b, int c) const;
    bool IsLimitEquipSkillCount(int seed, int count) const;
    bool IsCheckEmptySkillSlot(int seed, bool check) const;
    bool IsEnterRoomAccount(int seed, int level) const;
    int getEnterRoomAcountMinLevel(int seed) const;
    // Unlike the const lookups, this returns a pointer that can be written through, so a caller
    // can change the limits that others read. Use it for reading unless a change is intended.
    LimitEquipInfo* GetLimitEquipSeedMap(int seed);

    // Returns a whole inner map for one grade. The check below answers for a single value and
    // spares the caller the null test.
    const std::map<int, int>* GetInteractiveTutorialGroup_Grade(int grade) const;
    bool CheckInteractiveTutorialGroup_Index(int grade, int value) const;

private:
    const LimitEquipInfo* activeSeedLimit(int seed) const;
    // Both members have their own clear method, which Clear calls, so a table added inside them
    // has to be handled there.
    LeagueTables m_league;
    MissionTables m_mission;

protected:
    // The exact lookup without any fallback. It is protected so that the client's GetItemInfo can
    // build on it; calling GetItemInfo from there would recurse.
    const _ITEM_INFO* findItem(int id) const;
    // Const so that const lookups such as GetRouletter can draw.
    int drawRandom(int a, int b) const;

private:
    // Only rewardSPointEXP is changed, and ids in the table that match no item are ignored.
    void applyModifyTable(const std::map<int, int>& table);
    const CARD_ABILITY_INFO* cardRow(int type, int grade) const;
    const std::vector<int32_t>* cardExpTable(const CARD_ABILITY_INFO& row) const;
    bool loadMixRate(const char* path, std::vector<CREATE_CARD_RATE>& out);
    const DICE_INTEGRATION_INFO* diceEntry(int dice);

    // Kept in id order. That order decides which item represents a characterType and which
    // furniture item is found first.
    std::map<int, _ITEM_INFO> m_itemInfo;
    std::map<int, _ITEM_INFO> m_characterIndex;  // characterType -> copy of the card item
    // The item list's own field is overwritten when server values are applied, so this copy is the
    // only place from which the file's value can be restored.
    std::map<int, int> m_baseModify;             // itemInfoUID -> rewardSPointEXP of the file
    std::map<int, int> m_forceModify;            // itemInfoUID -> rewardSPointEXP of the server
    // Rows and totals must change together: the total equals the running sum in the last row, such
    // as 100 for sums 10, 40 and 100. A total that is too high would let draws miss all rows, and
    // one that is too low would cut off the last ones.
    std::map<int, std::vector<ROULETTE_REWARD>> m_roulettes;
    std::map<int, int> m_rouletteTotals;
    std::map<int, _BUFF_SYSTEM_DATA_INFO> m_buffTable;
    std::map<int, FAMILY_FURNITURE_INFO> m_furniture;
    std::map<int, TUTORIAL_REWARD_INFO> m_tutorialRewards;
    CardTables m_card;
    CardEnchantTables m_enchant;
    DiceJewelTables m_dice;
    RewardTables m_reward;
    EventTables m_event;
    ShopTables m_shop;
    TreasureTables m_treasure;
    // Empty until SetRandomSource is called, and kept by Clear, so a test that fixes it must reset
    // it with null afterwards.
    RandomSource m_random;
};

// The client's variant: a fallback to default items (client options 54 and 55).
class RondelItemManagerClient : public RondelItemManager {
public:
    // Unknown ids can yield a default item, so the returned record's itemInfoUID may differ from
    // the id that was asked for. Compare them when the exact item matters.
    const _ITEM_INFO* GetItemInfo(int id) override;
    void SetUseDefaultItem(bool use) { m_useDefaultItem = use; }

    // Returns the item id, or 0 when no item from startId onwards carries this furniture. To look
    // for a further match, call again with the previous result plus 1.
    int GetFurnitureToStockID(int startId, int furnitureId) const;
    // Returns copies, so the list stays usable after the furniture table is reloaded but does not
    // follow its changes.
    std::vector<FAMILY_FURNITURE_INFO> getFurnitureList(int group) const;
    // The amount matters only for buff types 1 and 3; other types return the buff's own value. An
    // unknown buff gives -1, so check for that before using the result in a sum.
    int64_t GetBuffTypeToValue(int buffId, int64_t amount) const;

private:
    // Off at the start, so unknown ids give null until SetUseDefaultItem turns the fallback on.
    // Clear does not reset it.
    bool m_useDefaultItem = false;
};
