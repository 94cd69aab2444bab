/*
 * Declares the shared store that screens ask for static game data, with loaders that fill the
 * tables and lookups that read them. Data flows from a file path through a Load method into a
 * member map or vector, and from there out as a copy, a reference or a pointer to a row. The
 * difference matters: copies stand alone, while references and row pointers follow the live table
 * and must not be kept across clearData or a reload. clearData has to come before the load phases,
 * as it creates the managers they fill.
 */
#pragma once
// The one owner of the client's static tables: the item, skill and global data managers, the
// client-only display tables, the client options and the patch-screen strings. It runs the
// load phases of the start-up road in their fixed order and reports a failed file without
// stopping. Everything else reaches it through gDataFileMan.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "ClientTableRecords.h"
#include "InterfaceTableRecords.h"
#include "GlobalDataManager.h"
#include "RecommendItemManager.h"
#include "RondelItemManager.h"
#include "SkillManager.h"

// A declaration is enough for both types here, since they appear only as pointers or references.
// Code that builds or reads one needs its full definition.
class cFamilyMemberInfo;
struct ACTIVE_SKILL_INFO;

// Built only through sharedClass and ended through release, because the constructor and destructor
// are private. The four sub-managers belong to it and die with it.
class cDataFileManager : public engine::Ref {
public:
    // Sets the size of the option array and the bound that the option getters, the setter and the
    // loader check, so changing it keeps them in step.
    static constexpr int kClientOptionCount = 103;

    // Creates the object on the first call, but not its sub-managers: until clearData has run,
    // getters such as getRondelItem return null.
    static cDataFileManager* sharedClass();
    // Ends the shared instance's own hold on the object. A later sharedClass call builds a new,
    // empty one, so pointers saved from before must be dropped.
    static void purgeSharedClass();
    static void purgeSharedClassNull();

    // The table registry (getters of containers return copies unless they return a reference).
    // The three table managers are owned here; a setter takes ownership of what it is given.
    virtual RondelItemManager* getRondelItem() const { return m_pRondelItem.get(); }
    // Pointers taken earlier from getRondelItem must not be used once the manager is replaced, and
    // that includes the one loadPatchPrevData gives to the inventory.
    virtual void setRondelItem(RondelItemManager* m);
    virtual SkillManager* getSkillItem() const { return m_pSkillItem.get(); }
    // The caller must not delete the manager after handing it over, nor pass one that something
    // else already owns, or it would be freed twice.
    virtual void setSkillItem(SkillManager* m);
    virtual GlobalDataManager* getGlobalData() const { return m_pGlobalData.get(); }
    // The inventory also receives this manager in loadPatchPrevData, so after a replacement it has
    // to be given the new one.
    virtual void setGlobalData(GlobalDataManager* m);
    virtual RecommendItemManager* getRecommendItemMgr() const { return m_pRecommendItem.get(); }
    virtual void setRecommendItemMgr(RecommendItemManager* m);
    // Returns a new vector at each call, so begin() and end() must come from one saved result;
    // taken from two calls they belong to different vectors and a loop over them is undefined.
    virtual std::vector<_AI_REWARD_INFO> getAiReward() const;
    virtual void setAiReward(const std::vector<_AI_REWARD_INFO>& v);
    virtual std::multimap<int, _CardDictionary> getNormalCardDictionary() const;
    virtual void setNormalCardDictionary(const std::multimap<int, _CardDictionary>& v);
    // Gives the live table, open to changes, unlike the copying getters near it. Writes through it
    // alter what other readers see until the table is cleared or loaded again.
    virtual std::multimap<int, _LuckyItemDictionary>& getLuckItemDictionary() { return m_LuckyItemDictionaryMultiMap; }
    virtual void setLuckItemDictionary(const std::multimap<int, _LuckyItemDictionary>& v);
    virtual std::multimap<int, _CardDictionary> getSpecialCardDictionary() const;
    virtual void setSpecialCardDictionary(const std::multimap<int, _CardDictionary>& v);
    // Copies a whole multimap per call, so save the result outside a loop. A row pointer taken
    // from an unsaved result dangles as soon as the statement ends.
    virtual std::multimap<int, _CardDictionary> getTotalCardDictionary() const;
    virtual void setTotalCardDictionary(const std::multimap<int, _CardDictionary>& v);
    virtual std::multimap<int, _CardPackSpr> getCardPacSpr() const;
    virtual void setCardPacSpr(const std::multimap<int, _CardPackSpr>& v);
    virtual std::multimap<int, _LuckyItemGachaSpr> getLuckyItemGachaSpr() const;
    virtual void setLuckyItemGachaSpr(const std::multimap<int, _LuckyItemGachaSpr>& v);
    virtual std::map<int, DiceEffectInfo> getDiceEffInfo() const;
    virtual void setDiceEffInfo(const std::map<int, DiceEffectInfo>& v);
    virtual std::map<int, _CharacterSprInfo> getCharSprInfo() const;
    virtual void setCharSprInfo(const std::map<int, _CharacterSprInfo>& v);
    virtual std::map<int, VipPopupInfo> getVipGuidePopupItems() const;
    virtual void setVipGuidePopupItems(const std::map<int, VipPopupInfo>& v);
    virtual std::multimap<int, _ClientPush> getClientPush() const;
    virtual void setClientPush(const std::multimap<int, _ClientPush>& v);
    virtual std::list<LoadingImageInfo> getLoadingImageInfoList() const;
    virtual void setLoadingImageInfoList(const std::list<LoadingImageInfo>& v);
    virtual std::vector<_EventDailyMission> getEventDailyMissionList() const;
    virtual void setEventDailyMissionList(const std::vector<_EventDailyMission>& v);
    // A writable reference to the member itself: nothing is copied, but a reload or clear changes
    // the vector under a caller that still holds it.
    virtual std::vector<_GameGuide>& getGameGuideData() { return m_GameGuideVec; }
    virtual void setGameGuideData(const std::vector<_GameGuide>& v);
    // Binding the result to auto makes a copy, and to auto& keeps the live vector. Only the second
    // form passes changes on to the table.
    virtual std::vector<_QuickMatchData>& getQuickMatchData() { return m_QuickMatchDataVec; }
    virtual void setQuickMatchData(const std::vector<_QuickMatchData>& v);
    virtual std::vector<stSlideShowLoadingTips> getSlideShowLoadingTips() const;
    virtual void setSlideShowLoadingTips(const std::vector<stSlideShowLoadingTips>& v);
    virtual std::vector<stSlideShowLoadingTips> getFirstSlideShowLoadingTips() const;
    virtual void setFirstSlideShowLoadingTips(const std::vector<stSlideShowLoadingTips>& v);
    virtual std::map<int, _stTreasureSpeech> getTreasureSpeech() const;
    virtual void setTreasureSpeech(const std::map<int, _stTreasureSpeech>& v);
    // LoadIntroClientData carries this table across its clear, so the rows loaded at application
    // start can still be read after the intro load.
    virtual std::map<int, stAdjustLog> getAdjustLog() const;
    virtual void setAdjustLog(const std::map<int, stAdjustLog>& v);
    virtual std::map<int, stInviteFriendCount> getInviteFriendCount() const;
    virtual void setInviteFriendCount(const std::map<int, stInviteFriendCount>& v);
    virtual std::map<int, _TicketExpire> getTicketExpireData() const;
    virtual void setTicketExpireData(const std::map<int, _TicketExpire>& v);
    virtual std::map<int, _ExtendSocketInfo> getExtendSocketInfo() const;
    virtual void setExtendSocketInfo(const std::map<int, _ExtendSocketInfo>& v);
    virtual std::vector<_JewelTradeBoxInfo> getJewelTradeBoxInfoList() const;
    virtual void setJewelTradeBoxInfoList(const std::vector<_JewelTradeBoxInfo>& v);
    virtual std::multimap<int, _stToolTip> getToolTip() const;
    virtual void setToolTip(const std::multimap<int, _stToolTip>& v);
    virtual std::map<int, _stToolTipRotation> getToolTipRotation() const;
    virtual void setToolTipRotation(const std::map<int, _stToolTipRotation>& v);
    virtual std::map<int, _SkillTypeEffectInfo> getSkillTypeEffectInfo() const;
    virtual void setSkillTypeEffectInfo(const std::map<int, _SkillTypeEffectInfo>& v);
    // Shares its name with the lookup by id further down. Without an argument it returns the whole
    // writable map, with an id it returns a pointer to one read-only row.
    virtual std::map<int, _stMapDisplayInfo>& getMapDisplayInfo() { return m_stMapDisplayInfoMap; }
    virtual void setMapDisplayInfo(const std::map<int, _stMapDisplayInfo>& v);
    virtual std::map<int, _stShopCategoryInfo> getShopCategoryInfo() const;
    virtual void setShopCategoryInfo(const std::map<int, _stShopCategoryInfo>& v);
    virtual std::vector<_stFrozenMoveInfo> getFrozenMoveInfo() const;
    virtual void setFrozenMoveInfo(const std::vector<_stFrozenMoveInfo>& v);
    virtual std::map<int, stConWinModeEmblemInfo> getConWinModeEmblemInfo() const;
    virtual void setConWinModeEmblemInfo(const std::map<int, stConWinModeEmblemInfo>& v);
    virtual std::map<int, _CONWIN_MODE_CP_REWARD> getConWinModeCpInfo() const;
    virtual void setConWinModeCpInfo(const std::map<int, _CONWIN_MODE_CP_REWARD>& v);
    virtual std::map<int, stConEventType> getConEventType() const;
    virtual void setConEventType(const std::map<int, stConEventType>& v);

    // Clears (creating on the first call) the sub-managers, zeroes the client options and
    // empties the tables.
    void clearData();

    // Patch-screen strings, read before the text table exists.
    void loadPatchPrevString();
    // Never reports a miss: an unknown key comes back as its own text and a null key as an empty
    // string, so a caller can show the result directly.
    std::string getPatchPrevString(const char* key) const;
    void clearPatchPrevString();

    // Load phases
    bool LoadIntroClientData(bool firstRun);  // the intro's package-only load (failures not reported)
    // Needs the managers from clearData and returns false without them. It hands the item and
    // global managers to the inventory only if gGlobal and its inventory exist at that time.
    bool loadPatchPrevData();
    // Runs the item, skill, global and client-only loads in that order and returns the result of
    // the last one alone.
    bool loadDataFiles();
    bool loadRondelItem();
    // Returns false only when there is no skill manager. A file that fails is reported on the way
    // and the steps after it still run.
    bool loadSkillItem();
    // Reads the option files first and then the auto-match tables, and returns false only without
    // a global manager.
    bool loadGlobalData();
    bool loadClientExclusiveData();

    // Client options
    bool LoadClientOptionData(const char* path);
    // Indexes run from 0 to 102; others give -1. Options the file did not supply read as 0.
    int64_t getClientOption(int n) const;
    // Cuts the stored 64-bit value to its low 32 bits, so use getClientOption for values that may
    // be larger than an int.
    int getClientOption_int(int n) const;
    // A double holds whole numbers exactly up to 2^53; larger options may be rounded. A bad index
    // gives -1.0.
    double getClientOption_double(int n) const;
    // Ignores a bad index without a report. The value lives in memory only and is lost at the next
    // clearData or LoadClientOptionData.
    void setClientOption(int64_t value, int n);

    void SetUseDefaultItem(bool use);

    // ---- hand-written readers (each with its own missing-file, size, key and emptying rule) ----
    bool LoadIconInfo(const char* path);
    bool LoadDiceEffectInfo(const char* path);
    bool LoadSNSInviteReward(const char* path);
    bool LoadAdjustLog(const char* path);
    bool LoadInviteFriendCount(const char* path);
    bool LoadExtendSocketInfo(const char* path);
    bool LoadTreasureSpeech(const char* path);
    bool LoadToolTipData(const char* path);
    bool LoadConWinModeEmblemInfo(const char* path);
    bool LoadConWinModeCpReward(const char* path);
    bool LoadConEventType(const char* path);
    bool LoadSlimeAngle(const char* path);
    bool LoadCardDictionary(const char* path);
    bool LoadRepurchaseItemInfo(const char* path);
    bool LoadServerCheckReward(const char* path);
    // The intro load calls this directly and ignores its result, so a failure there is not passed
    // to showLoadError by the caller.
    bool LoadSlideShowLoadingTips(const char* path);
    // The intro load reads this table only when its firstRun argument is true.
    bool LoadFirstSlideShowLoadingTips(const char* path);
    bool LoadLoadingImageData(const char* path);
    bool LoadFamilyEmblemRandomInfo(const char* path);
    // Readers that build their tables from a generic vector load.
    bool LoadAlarmInfo(const char* path);
    bool LoadLeagueIconSpr(const char* path);

    // ---- interface tables ----
    const _IconInfo* GetIconInfo(int kind, int id) const;
    // The two iterators bound a half-open range: walk from first up to, but not including, second.
    // Equal ends mean there are no rows.
    std::pair<std::multimap<int, _stToolTip>::const_iterator, std::multimap<int, _stToolTip>::const_iterator>
    GetToolTipGroupByID(int group) const;
    // Points to a row that stays owned here, so test for null and do not keep or free the pointer.
    const stAlarmInfo* getAlarmInfo(int kind, int id) const;
    const stDialogBalloonInfo* getDialogBalloonSet(int n) const;
    std::vector<int> getDialogIndexContainerByMap(int a, int b, int c) const;
    const std::vector<stDialogBalloonInfo>& getDialogBalloonInfo() const { return m_stDialogBalloonInfoVec; }
    const std::vector<stInteractiveMapPlay>& getInteractiveTutorialGameInfo() const { return m_stInteractiveMapPlayVec; }
    const _ClientPush* GetClientPush(int kind) const;
    const stAdjustLog* GetAdjustLog(const char* name, int kind) const;
    // Exposes the first of the two repurchase maps without copying it. The map is read-only here,
    // so lookups should use find or at, not operator[].
    const std::map<int, int>& getRepurchaseItemMap() const { return m_repurchaseA; }
    int GetRepurchaseItemInfo(int id) const;
    int GetOriginalItemInfo(int id) const;
    int FindRepurchaseItemStockID(int id) const;
    const stServerCheckReward& getServerCheckRewardInfo() const { return m_serverCheckReward; }
    const _ExtendSocketInfo* findExtendSocketInfo(int a, int b) const;

    // ---- card, item and shop display tables (cDataFileManagerDisplay.cpp) ----
    const _CardDictionary* getCardDictionary(int type, int grade) const;
    // Kind 1 normal, 2 special cards of the shared instance.
    static const _CardDictionary* getCardDictionaryByKind(int kind, int key);
    const _LuckyItemDictionary* GetLuckyItemDictionary(int id) const;
    const _CardPackSpr* GetCardPackSpr(int id) const;
    const _LuckyItemGachaSpr* GetLuckyItemGatchaSpr(int id) const;
    const _CharacterSprInfo* findCharSprInfo(int id) const;
    const DiceEffectInfo* findDiceEffectInfo(int id) const;
    // No load phase fills this table: always null in practice.
    const VipPopupInfo* findVipGuidePopupItems(int id) const;
    const _SkillTypeEffectInfo* GetSkillTypeEffect(int type) const;
    // Takes the skill by reference to a type that is only declared here, so the calling file must
    // include the definition of ACTIVE_SKILL_INFO.
    const _SkillTypeEffectInfo* GetSkillTypeEffectBySkill(const ACTIVE_SKILL_INFO& skill) const;
    const stPieceShopDifine* getPieceStoreDifineInfo(int id) const;
    const stPieceShopLayout1* getPieceStoreLayout1(int id) const;
    const _TicketExpire* getTicketSubscriptionExpireData(int id) const;
    // (a, b, c), then (a, b, -1), then (a, -1, -1), each with the name ignoring case.
    const stSKillEffectChangeInfo* getSkillChangeInfo(int a, int b, int c, const char* name) const;
    // Append (without emptying out) every layout record of the category, in file order.
    void getPieceStoreLayout2Vec(std::vector<stPieceShopLayout2>& out, int category) const;
    // Because out is not emptied, a vector reused for a second category still holds the rows of
    // the first; clear it before the call if only one category is wanted.
    void getPieceStoreLayout3Vec(std::vector<stPieceShopLayout3>& out, int category) const;
    // The package shop's first package whose event-store package record names the item.
    const SHOP_PACKAGE_ITEM* FindPackageItem(int itemId) const;
    // The first item of the expansion type whose amount is above count; 0 when none. The
    // type's list is built on first use and kept until clearData.
    int getExpansionStockID(int type, int count);
    // The same vector as GetstNoneTableEventItemInfoVec returns, so the two names cannot differ in
    // content.
    const std::vector<stNoneTableEventItemInfo>& getEventOnItemList() const { return m_stNoneTableEventItemInfoVec; }
    // The same multimap as GetstStackItemDataMultiMap returns; several items may share one key.
    const std::multimap<int, stStackItemData>& getStackItemData() const { return m_stStackItemDataMultiMap; }
    // The private-skill display maps (A: first record of a key; B: by the run counter).
    bool LoadPrivateSkillInfoCL(const char* path);
    // Keys are 64-bit, so a key calculated in int can overflow before the lookup. Do the
    // multiplication in int64_t.
    const std::map<int64_t, PRIVATE_CLASS_FILE_INFO>& getPrivateSkillMapA() const { return m_privateSkillA; }
    const std::map<int64_t, PRIVATE_CLASS_FILE_INFO>& getPrivateSkillMapB() const { return m_privateSkillB; }

    // ---- map, match, league and treasure display tables ----
    const _stMapDisplayInfo* getMapDisplayInfo(int id) const;
    const stMapSelectDownloadInfo* getMapSelectDownlaodInfo(int id) const;
    const _stWaterCannonMoveInfo* getWaterCannonMoveInfo(int id) const;
    const stSlimeAngle* getSlimeAngleData(int id) const;
    const stHudScaleInfo* getHudScaleInfo(int id) const;
    const stConEventType* findConEventType(int id) const;
    const stOrbitMoveInfo* getOrbitMoveInfo(int id) const;
    const stBlockTextDegree* getBlockTextDegree(int i) const;
    const stNowMoneyOffset* getNowMoneyOffset(int i) const;
    const std::vector<LEAGUE_ICON>* FindLeagueIcon(int id) const;
    const stConWinModeEmblemInfo* findConWinModeEmblemInfo(int points) const;
    int findMaxCpPoint() const;
    void checkChampionLeagueEvent();
    const stChampionLeagueEventValue* getActiveChampionEvent(int key) const;
    int getActiveChampionEventCount() const;
    int PriceForTreasureItemRevive(int grade) const;
    // Writes its answer into a record supplied by the caller, so the result does not depend on how
    // long the table lives. Read the record only after a true result.
    bool FindTreasureRewardInfo(int stage, int step, TREASURE_ATTACK_REWARD* out) const;
    // The zombie king's voices (no load phase fills them; empty means silence).
    const std::vector<stZombieKingVoice>& getZomvieKingVoiceInfo() const;
    // Takes the vector by value, so a caller that is done with its list can move it in and save a
    // copy.
    void setZomvieKingVoiceInfo(std::vector<stZombieKingVoice> voices);

    // Failure reports. Each failed file goes to the diagnostic log and to the hook, if set
    // (the developer console and tests read it); players never see it.
    void showLoadError(const char* path);
    // The hook is called inside showLoadError, right after the log line and before the next file
    // is read, so slow work in it delays loading. Setting an empty function turns it off.
    void setLoadErrorHook(std::function<void(const std::string&)> hook);

    // ---- family, social and attendance tables ----
    const std::vector<stFamilyPlayTime>& getFamilyPlayTimeList() const { return m_stFamilyPlayTimeVec; }
    const std::vector<stFamilyPlayRegion>& getFamilyPlayRegionList() const { return m_stFamilyPlayRegionVec; }
    const std::map<int, _stFamilyFurnitureLayout>& getFamilyFurnitureLayoutList() const { return m_stFamilyFurnitureLayoutMap; }
    const std::vector<_stFamilyMoveArea>& getFamilyMoveArea() const { return m_stFamilyMoveAreaVec; }
    const std::map<int, stDiaAttendanceGauge>& getDiaAttendanceGauge() const { return m_stDiaAttendanceGaugeMap; }
    const stDiaAttendanceSet& getDiaAttendanceSet() const { return m_diaAttendanceSet; }
    // The number has no default value, so an entry made without braces must have characterType set
    // before it is read.
    struct DummyFriend {
        std::string name;
        int characterType;
    };
    const std::vector<DummyFriend>& getDiaAttendanceDummyFriend() const { return m_dummyFriends; }
    // Points to the first of exactly three numbers. The pointer carries no length, so valid
    // indexes are 0, 1 and 2.
    const int* GetSNSInviteReward() const { return m_snsInviteReward; }
    int getFamilyAllPlayTime() const;
    int getFamilyPlayTimeIndex(const std::string& name) const;
    std::string getFamilyPlayTimeText(int mask) const;
    int getFamilyPlayRegionIndex(const std::string& name) const;
    int getFamilyPlayRegionType(int id) const;
    std::string getFamilyPlayRegionText(int id) const;
    const stFamilyEmblem* getFamilyEmblem(int type, int id) const;
    // Fills the list with pointers, not copies; the emblem rows stay owned by this object, and the
    // list must be dropped before the tables are cleared.
    void getFamilyEmblemList(int type, std::vector<const stFamilyEmblem*>& out) const;
    const stFamilyEmblemColor* getFamilyEmblemColor(int id) const;
    void getFamilyEmblemColorList(std::vector<const stFamilyEmblemColor*>& out) const;
    const stEMBLEM_INFO* getFamilyEmblemRandomInfo();
    const stFamilyNotice* getFamilyNotice(int kind, int id) const;
    // Has the shape of a sort comparator. Under std::sort such a function must return false for
    // equal members and for a member compared with itself, or the sort is undefined.
    static bool sortRegistration(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b);
    static bool sortRankingPoint(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b);
    static bool sortPopularPoint(const cFamilyMemberInfo* a, const cFamilyMemberInfo* b);
    // The text-table lookup of the family texts; tests replace it.
    void setTextLookup(std::function<std::string(const char*)> lookup);

    // ---- client display tables loaded by the generic rules ----
public:
    // This group follows the loader form that runSteps expects: a path goes in, and a false result
    // makes the runner report the file.
    bool LoadEventStoreClient(const char* path);
    bool LoadMapSelectDownloadInfo(const char* path);
    bool LoadWaterCannonMoveInfo(const char* path);
    bool LoadPieceShopDifine(const char* path);
    bool LoadPieceShopLayout1(const char* path);
    bool LoadMapRotateSeedOpenTime(const char* path);
    bool LoadDiaAttendanceGauge(const char* path);
    bool LoadStackItemGroupInfo(const char* path);
    bool LoadLuckyItemDictionary(const char* path);
    bool LoadCardPackSprData(const char* path);
    bool LoadLuckyItemGachaSpr(const char* path);
    bool LoadCharacterSprInfo(const char* path);
    bool LoadVipPopupInfo(const char* path);
    bool LoadClientPushData(const char* path);
    bool LoadTicketExpireData(const char* path);
    bool LoadSkillTypeEffectInfo(const char* path);
    bool LoadShopCategoryInfo(const char* path);
    bool LoadFamilyFurnitureLayout(const char* path);
    bool LoadOrbitMoveInfo(const char* path);
    bool LoadHudScaleInfo(const char* path);
    bool LoadMapDisplayInfoData(const char* path);
    bool LoadPieceShopLayout2(const char* path);
    bool LoadPieceShopLayout3(const char* path);
    bool LoadAiRewardInfo(const char* path);
    bool LoadGameGuideData(const char* path);
    bool LoadQuickMatchData(const char* path);
    bool LoadEventDailyMission(const char* path);
    bool LoadEventBalloon(const char* path);
    bool LoadJewelTradeBoxInfo(const char* path);
    bool LoadFrozenMoveInfo(const char* path);
    bool LoadDiaAttendanceSet(const char* path);
    bool LoadDiaAttendanceDummyFriend(const char* path);
    bool LoadFamilyPlayTime(const char* path);
    bool LoadFamilyPlayRegion(const char* path);
    bool LoadFamilyEmblem(const char* path);
    bool LoadFamilyEmblemColor(const char* path);
    bool LoadFamilyNotice(const char* path);
    bool LoadFamilyMoveArea(const char* path);
    bool LoadEventOnStockUIDList(const char* path);
    bool LoadBlockTextDegree(const char* path);
    bool LoadNowMoneyOffset(const char* path);
    bool LoadSkillEffectChangeInfo(const char* path);
    bool LoadDialogBalloonInfo(const char* path);
    bool LoadInteractiveMapPlay(const char* path);
    // Returns the member itself, so the call is cheap and the rows cannot be changed through it.
    // Rows with the same package key stand next to each other.
    const std::multimap<int, SHOP_PACKAGE_ITEM>& GetSHOP_PACKAGE_ITEMMultiMap() const { return m_SHOP_PACKAGE_ITEMMultiMap; }
    // The event-store package records of a package key.
    std::pair<std::multimap<int, SHOP_PACKAGE_ITEM>::const_iterator, std::multimap<int, SHOP_PACKAGE_ITEM>::const_iterator>
    GetShopPackageItemPair(int key) const;
    const std::map<int, stMapSelectDownloadInfo>& GetstMapSelectDownloadInfoMap() const { return m_stMapSelectDownloadInfoMap; }
    const std::map<int, _stWaterCannonMoveInfo>& GetstWaterCannonMoveInfoMap() const { return m_stWaterCannonMoveInfoMap; }
    const std::map<int, stPieceShopDifine>& GetstPieceShopDifineMap() const { return m_stPieceShopDifineMap; }
    const std::map<int, stPieceShopLayout1>& GetstPieceShopLayout1Map() const { return m_stPieceShopLayout1Map; }
    const std::multimap<int, MAP_ROTATION_SEED_OPEN_TIME>& GetMAP_ROTATION_SEED_OPEN_TIMEMultiMap() const { return m_MAP_ROTATION_SEED_OPEN_TIMEMultiMap; }
    // Gives one row by key, while the getter after it gives the whole map for walking in key
    // order.
    const stDiaAttendanceGauge* GetstDiaAttendanceGauge(int key) const;
    const std::map<int, stDiaAttendanceGauge>& GetstDiaAttendanceGaugeMap() const { return m_stDiaAttendanceGaugeMap; }
    const std::multimap<int, stStackItemData>& GetstStackItemDataMultiMap() const { return m_stStackItemDataMultiMap; }
    // The read-only way to the table that getLuckItemDictionary opens for writing; prefer this one
    // when nothing has to change.
    const std::multimap<int, _LuckyItemDictionary>& GetLuckyItemDictionaryMultiMap() const { return m_LuckyItemDictionaryMultiMap; }
    const std::multimap<int, _CardPackSpr>& GetCardPackSprMultiMap() const { return m_CardPackSprMultiMap; }
    const std::multimap<int, _LuckyItemGachaSpr>& GetLuckyItemGachaSprMultiMap() const { return m_LuckyItemGachaSprMultiMap; }
    const std::map<int, _CharacterSprInfo>& GetCharacterSprInfoMap() const { return m_CharacterSprInfoMap; }
    const std::map<int, VipPopupInfo>& GetVipPopupInfoMap() const { return m_VipPopupInfoMap; }
    const std::multimap<int, _ClientPush>& GetClientPushMultiMap() const { return m_ClientPushMultiMap; }
    const std::map<int, _TicketExpire>& GetTicketExpireMap() const { return m_TicketExpireMap; }
    const std::map<int, _SkillTypeEffectInfo>& GetSkillTypeEffectInfoMap() const { return m_SkillTypeEffectInfoMap; }
    const std::map<int, _stShopCategoryInfo>& GetstShopCategoryInfoMap() const { return m_stShopCategoryInfoMap; }
    const std::map<int, _stFamilyFurnitureLayout>& GetstFamilyFurnitureLayoutMap() const { return m_stFamilyFurnitureLayoutMap; }
    const std::map<int, stHudScaleInfo>& GetstHudScaleInfoMap() const { return m_stHudScaleInfoMap; }
    // The read-only counterpart of getMapDisplayInfo without an argument, over the same map.
    const std::map<int, _stMapDisplayInfo>& GetstMapDisplayInfoMap() const { return m_stMapDisplayInfoMap; }
    const std::vector<stPieceShopLayout2>& GetstPieceShopLayout2Vec() const { return m_stPieceShopLayout2Vec; }
    const std::vector<stPieceShopLayout3>& GetstPieceShopLayout3Vec() const { return m_stPieceShopLayout3Vec; }
    const std::vector<LEAGUE_ICON>& GetLEAGUE_ICONVec() const { return m_LEAGUE_ICONVec; }
    // Costs no copy, unlike getAiReward, but its elements are good only while the table is neither
    // reloaded nor cleared.
    const std::vector<_AI_REWARD_INFO>& GetAI_REWARD_INFOVec() const { return m_AI_REWARD_INFOVec; }
    const std::vector<_GameGuide>& GetGameGuideVec() const { return m_GameGuideVec; }
    const std::vector<_QuickMatchData>& GetQuickMatchDataVec() const { return m_QuickMatchDataVec; }
    const std::vector<_EventDailyMission>& GetEventDailyMissionVec() const { return m_EventDailyMissionVec; }
    const std::vector<EventBalloon>& GetEventBalloonVec() const { return m_EventBalloonVec; }
    const std::vector<_JewelTradeBoxInfo>& GetJewelTradeBoxInfoVec() const { return m_JewelTradeBoxInfoVec; }
    const std::vector<_stFrozenMoveInfo>& GetstFrozenMoveInfoVec() const { return m_stFrozenMoveInfoVec; }
    const std::vector<stDiaAttendanceSetParsing>& GetstDiaAttendanceSetParsingVec() const { return m_stDiaAttendanceSetParsingVec; }
    const std::vector<stTreasurePvpNickName>& GetstTreasurePvpNickNameVec() const { return m_stTreasurePvpNickNameVec; }
    const std::vector<stAlarmInfo>& GetstAlarmInfoVec() const { return m_stAlarmInfoVec; }
    const std::vector<stFamilyPlayTime>& GetstFamilyPlayTimeVec() const { return m_stFamilyPlayTimeVec; }
    const std::vector<stFamilyPlayRegion>& GetstFamilyPlayRegionVec() const { return m_stFamilyPlayRegionVec; }
    const std::vector<stFamilyEmblem>& GetstFamilyEmblemVec() const { return m_stFamilyEmblemVec; }
    const std::vector<stFamilyEmblemColor>& GetstFamilyEmblemColorVec() const { return m_stFamilyEmblemColorVec; }
    const std::vector<stFamilyNotice>& GetstFamilyNoticeVec() const { return m_stFamilyNoticeVec; }
    const std::vector<_stFamilyMoveArea>& GetstFamilyMoveAreaVec() const { return m_stFamilyMoveAreaVec; }
    const std::vector<stNoneTableEventItemInfo>& GetstNoneTableEventItemInfoVec() const { return m_stNoneTableEventItemInfoVec; }
    const std::vector<stBlockTextDegree>& GetstBlockTextDegreeVec() const { return m_stBlockTextDegreeVec; }
    const std::vector<stNowMoneyOffset>& GetstNowMoneyOffsetVec() const { return m_stNowMoneyOffsetVec; }
    const std::vector<stSKillEffectChangeInfo>& GetstSKillEffectChangeInfoVec() const { return m_stSKillEffectChangeInfoVec; }
    const std::vector<stDialogBalloonInfo>& GetstDialogBalloonInfoVec() const { return m_stDialogBalloonInfoVec; }
    const std::vector<stInteractiveMapPlay>& GetstInteractiveMapPlayVec() const { return m_stInteractiveMapPlayVec; }
    // Called by clearData along with clearReaderTables. A table added to this class has to be
    // emptied by one of the two or by clearData itself, or old rows stay after a clear.
    void clearListedTables();
private:
    // A multimap keeps rows that share a key, in the order they were inserted, so file order
    // survives within one package.
    std::multimap<int, SHOP_PACKAGE_ITEM> m_SHOP_PACKAGE_ITEMMultiMap;
    // A map holds one row per key, so a duplicate id in the file cannot give two rows, and walking
    // it follows the id rather than the file.
    std::map<int, stMapSelectDownloadInfo> m_stMapSelectDownloadInfoMap;
    std::map<int, _stWaterCannonMoveInfo> m_stWaterCannonMoveInfoMap;
    std::map<int, stPieceShopDifine> m_stPieceShopDifineMap;
    std::map<int, stPieceShopLayout1> m_stPieceShopLayout1Map;
    std::multimap<int, MAP_ROTATION_SEED_OPEN_TIME> m_MAP_ROTATION_SEED_OPEN_TIMEMultiMap;
    std::map<int, stDiaAttendanceGauge> m_stDiaAttendanceGaugeMap;
    std::multimap<int, stStackItemData> m_stStackItemDataMultiMap;
    std::multimap<int, _LuckyItemDictionary> m_LuckyItemDictionaryMultiMap;
    std::multimap<int, _CardPackSpr> m_CardPackSprMultiMap;
    std::multimap<int, _LuckyItemGachaSpr> m_LuckyItemGachaSprMultiMap;
    std::map<int, _CharacterSprInfo> m_CharacterSprInfoMap;
    std::map<int, VipPopupInfo> m_VipPopupInfoMap;
    std::multimap<int, _ClientPush> m_ClientPushMultiMap;
    std::map<int, _TicketExpire> m_TicketExpireMap;
    std::map<int, _SkillTypeEffectInfo> m_SkillTypeEffectInfoMap;
    std::map<int, _stShopCategoryInfo> m_stShopCategoryInfoMap;
    std::map<int, _stFamilyFurnitureLayout> m_stFamilyFurnitureLayoutMap;
    std::map<int, stOrbitMoveInfo> m_stOrbitMoveInfoMap;
    std::map<int, stHudScaleInfo> m_stHudScaleInfoMap;
    std::map<int, _stMapDisplayInfo> m_stMapDisplayInfoMap;
    // A vector keeps the file order and repeated categories, which the layout lookups rely on when
    // they append rows in file order.
    std::vector<stPieceShopLayout2> m_stPieceShopLayout2Vec;
    std::vector<stPieceShopLayout3> m_stPieceShopLayout3Vec;
    std::vector<LEAGUE_ICON> m_LEAGUE_ICONVec;
    std::vector<_AI_REWARD_INFO> m_AI_REWARD_INFOVec;
    std::vector<_GameGuide> m_GameGuideVec;
    std::vector<_QuickMatchData> m_QuickMatchDataVec;
    std::vector<_EventDailyMission> m_EventDailyMissionVec;
    std::vector<EventBalloon> m_EventBalloonVec;
    std::vector<_JewelTradeBoxInfo> m_JewelTradeBoxInfoVec;
    std::vector<_stFrozenMoveInfo> m_stFrozenMoveInfoVec;
    // Holds rows in their parsing form; getDiaAttendanceSet returns the separate
    // m_diaAttendanceSet instead.
    std::vector<stDiaAttendanceSetParsing> m_stDiaAttendanceSetParsingVec;
    std::vector<stTreasurePvpNickName> m_stTreasurePvpNickNameVec;
    std::vector<stAlarmInfo> m_stAlarmInfoVec;
    std::vector<stFamilyPlayTime> m_stFamilyPlayTimeVec;
    std::vector<stFamilyPlayRegion> m_stFamilyPlayRegionVec;
    // The flat list behind GetstFamilyEmblemVec. A second holder, m_familyEmblems, is keyed by a
    // pair of numbers and is cleared on its own in clearData.
    std::vector<stFamilyEmblem> m_stFamilyEmblemVec;
    std::vector<stFamilyEmblemColor> m_stFamilyEmblemColorVec;
    std::vector<stFamilyNotice> m_stFamilyNoticeVec;
    std::vector<_stFamilyMoveArea> m_stFamilyMoveAreaVec;
    std::vector<stNoneTableEventItemInfo> m_stNoneTableEventItemInfoVec;
    std::vector<stBlockTextDegree> m_stBlockTextDegreeVec;
    std::vector<stNowMoneyOffset> m_stNowMoneyOffsetVec;
    std::vector<stSKillEffectChangeInfo> m_stSKillEffectChangeInfoVec;
    std::vector<stDialogBalloonInfo> m_stDialogBalloonInfoVec;
    std::vector<stInteractiveMapPlay> m_stInteractiveMapPlayVec;
public:

private:
    // Tables of the hand-written readers and the tables built from generic loads.
    std::multimap<int, _IconInfo> m_iconInfo[5];
    std::map<int, DiceEffectInfo> m_diceEffectInfo;
    // Returned as a bare pointer by GetSNSInviteReward, so changing the length also changes what
    // callers may index.
    int m_snsInviteReward[3] = {0, 0, 0};
    // Swapped out and back by LoadIntroClientData, so it is one table that outlives the intro's
    // clear.
    std::map<int, stAdjustLog> m_adjustLog;
    std::map<int, stInviteFriendCount> m_inviteFriendCount;
    std::map<int, _ExtendSocketInfo> m_extendSocketInfo;
    std::map<int, _stTreasureSpeech> m_treasureSpeech;
    std::multimap<int, _stToolTip> m_toolTip;
    std::map<int, _stToolTipRotation> m_toolTipRotation;
    std::map<int, stConWinModeEmblemInfo> m_conWinModeEmblemInfo;
    std::map<int, _CONWIN_MODE_CP_REWARD> m_conWinModeCpInfo;
    std::map<int, stConEventType> m_conEventType;
    std::map<int, stSlimeAngle> m_slimeAngle;
    std::multimap<int, _CardDictionary> m_normalCardDictionary, m_specialCardDictionary, m_totalCardDictionary;
    std::map<int, int> m_repurchaseA, m_repurchaseB;
    // Keys in 64 bits: the file's fields are scaled by up to 10^7 and may not fit 32 bits.
    std::map<int64_t, PRIVATE_CLASS_FILE_INFO> m_privateSkillA, m_privateSkillB;
    // Expansion type -> (item id, amount), sorted by amount.
    std::map<int, std::vector<std::pair<int, int>>> m_expansionItems;
    // Starts with -1 in its three leading numbers and 0 in the others, so a reader can tell the
    // untouched state from a reward of 0.
    stServerCheckReward m_serverCheckReward = {{-1, -1, -1}, 0, 0};
    std::vector<stSlideShowLoadingTips> m_slideShowLoadingTips, m_firstSlideShowLoadingTips;
    std::list<LoadingImageInfo> m_loadingImageInfo;
    std::vector<stEMBLEM_INFO> m_familyEmblemRandom;
    // Two levels of keys. A lookup has to use find on both, because operator[] would add an empty
    // inner map for an unknown key and is not allowed in const methods.
    std::map<int, std::map<int, stAlarmInfo>> m_alarmInfo;
    std::map<int, std::vector<LEAGUE_ICON>> m_leagueIcons;
    std::map<int, stChampionLeagueEventValue> m_championEvents;
    std::vector<stZombieKingVoice> m_zombieKingVoice;  // no load phase fills it
    // The counterpart of clearListedTables for tables filled by the hand-written readers;
    // clearData calls both.
    void clearReaderTables();
    // One file of a load phase. The text in report is not copied, so it must outlive the step;
    // string literals do. The load function returns false to have that text reported as a failed
    // file.
    struct LoadStep {
        const char* report;
        std::function<bool()> load;  // empty: logged as a file without a reader, and skipped
    };
    // Private, so the object cannot be made on the stack or a second time by outside code, which
    // keeps sharedClass the single source.
    cDataFileManager();
    ~cDataFileManager() override;
    void runSteps(const std::vector<LoadStep>& steps);
    // Builds the list anew at each call and returns it by value, ready to be given to runSteps.
    std::vector<LoadStep> rondelItemSteps();
    std::vector<LoadStep> clientExclusiveSteps();

    // Takes over given and destroys the manager held before. Passing null destroys the old one and
    // leaves the slot empty.
    template <class T>
    static void replaceOwned(std::unique_ptr<T>& owned, T* given) {
        // Handing back the manager already held must do nothing: reset would store the pointer and
        // then delete that same object, leaving it dangling.
        if (owned.get() != given) owned.reset(given);
    }

    // Typed as the base class, while clearData puts a RondelItemManagerClient in it. Deleting
    // through the base needs a virtual destructor there.
    std::unique_ptr<RondelItemManager> m_pRondelItem;
    // Holds a SkillManagerClient after the first clearData; loadSkillItem works through the base
    // type and so uses just the base's interface.
    std::unique_ptr<SkillManager> m_pSkillItem;
    std::unique_ptr<GlobalDataManager> m_pGlobalData;
    // Members are destroyed in reverse order of declaration, so this manager goes first and the
    // item manager last of the four.
    std::unique_ptr<RecommendItemManager> m_pRecommendItem;
    // Turns true at the first clearData and is not set back, so a manager that was replaced by
    // null is not created again by a later clear.
    bool m_managersCreated = false;
    // Has no initial value here; the constructor zeroes it, so the getters give 0 rather than
    // garbage before the first load.
    int64_t m_clientOptions[kClientOptionCount];
    // Maps a trimmed key to a trimmed text, both cut to 4096 bytes. loadPatchPrevString empties
    // and refills it for the chosen locale.
    std::map<std::string, std::string> m_patchStrings;
    bool m_useDefaultItem = false;
    // May be empty, so showLoadError tests it before the call; calling an empty std::function
    // throws.
    std::function<void(const std::string&)> m_loadErrorHook;
    // Pairs sort by their first number and then the second, so (1, 9) comes before (2, 0) and
    // entries with the same first number lie together.
    std::map<std::pair<int, int>, stFamilyEmblem> m_familyEmblems;
    std::map<int, stFamilyEmblemColor> m_familyEmblemColors;
    std::map<std::pair<int, int>, stFamilyNotice> m_familyNotices;
    // The braces give its members defined starting values, so getDiaAttendanceSet can be called
    // before a load.
    stDiaAttendanceSet m_diaAttendanceSet{};
    std::vector<DummyFriend> m_dummyFriends;
    // Set through setTextLookup. It is empty until then, so it has to be tested before it is
    // called.
    std::function<std::string(const char*)> m_textLookup;
    std::string familyText(const char* key) const;
};

// Not the same variable as the pointer behind sharedClass: creating the instance does not set this
// one, so it can still be null when the instance exists.
extern cDataFileManager* gDataFileMan;
