// The table registry's accessors and the listed tables' loaders and lookups, out of the header so
// that a unit including cDataFileManager.h does not instantiate every table's container code.
#include "cDataFileManager.h"

#include <cstring>

#include "DataFileLoader.h"

// Hands the member slot and the new pointer to replaceOwned, the single path through which this
// setter and the three after it change a manager. Assigning the member directly would bypass
// whatever replaceOwned does with the manager already held, so keep new setters of this kind on
// the same path.
void cDataFileManager::setRondelItem(RondelItemManager* m) {
    replaceOwned(m_pRondelItem, m);
}

void cDataFileManager::setSkillItem(SkillManager* m) {
    replaceOwned(m_pSkillItem, m);
}

void cDataFileManager::setGlobalData(GlobalDataManager* m) {
    replaceOwned(m_pGlobalData, m);
}

void cDataFileManager::setRecommendItemMgr(RecommendItemManager* m) {
    replaceOwned(m_pRecommendItem, m);
}

// Returns the whole vector by value, so the caller holds a snapshot: editing it does not change
// the table, and a later load or clear does not change the snapshot. The other by-value getters
// below work alike. Keep the result in a local before iterating, because begin() and end() taken
// from two separate calls belong to two different copies.
std::vector<_AI_REWARD_INFO> cDataFileManager::getAiReward() const {
    return m_AI_REWARD_INFOVec;
}

// Replaces the entire table rather than appending to it. It writes the same member that
// LoadAiRewardInfo fills and clearListedTables empties, so whichever of the three runs last
// decides the contents.
void cDataFileManager::setAiReward(const std::vector<_AI_REWARD_INFO>& v) {
    m_AI_REWARD_INFOVec = v;
}

// A multimap, so one key can hold several cards and the copy carries all of them. For a table read
// often, take the copy once and reuse it, since each call allocates every node anew.
std::multimap<int, _CardDictionary> cDataFileManager::getNormalCardDictionary() const {
    return m_normalCardDictionary;
}

void cDataFileManager::setNormalCardDictionary(const std::multimap<int, _CardDictionary>& v) {
    m_normalCardDictionary = v;
}

// Writes the member that LoadLuckyItemDictionary also fills, so rows set here and rows loaded from
// a file share one table.
void cDataFileManager::setLuckItemDictionary(const std::multimap<int, _LuckyItemDictionary>& v) {
    m_LuckyItemDictionaryMultiMap = v;
}

std::multimap<int, _CardDictionary> cDataFileManager::getSpecialCardDictionary() const {
    return m_specialCardDictionary;
}

void cDataFileManager::setSpecialCardDictionary(const std::multimap<int, _CardDictionary>& v) {
    m_specialCardDictionary = v;
}

std::multimap<int, _CardDictionary> cDataFileManager::getTotalCardDictionary() const {
    return m_totalCardDictionary;
}

// The total dictionary is stored on its own and is not derived from the normal and special ones.
// Setting either of those leaves this one as it was, so a caller that changes one must set the
// total as well if they are to agree. None of the three is emptied by clearListedTables.
void cDataFileManager::setTotalCardDictionary(const std::multimap<int, _CardDictionary>& v) {
    m_totalCardDictionary = v;
}

std::multimap<int, _CardPackSpr> cDataFileManager::getCardPacSpr() const {
    return m_CardPackSprMultiMap;
}

void cDataFileManager::setCardPacSpr(const std::multimap<int, _CardPackSpr>& v) {
    m_CardPackSprMultiMap = v;
}

std::multimap<int, _LuckyItemGachaSpr> cDataFileManager::getLuckyItemGachaSpr() const {
    return m_LuckyItemGachaSprMultiMap;
}

void cDataFileManager::setLuckyItemGachaSpr(const std::multimap<int, _LuckyItemGachaSpr>& v) {
    m_LuckyItemGachaSprMultiMap = v;
}

std::map<int, DiceEffectInfo> cDataFileManager::getDiceEffInfo() const {
    return m_diceEffectInfo;
}

void cDataFileManager::setDiceEffInfo(const std::map<int, DiceEffectInfo>& v) {
    m_diceEffectInfo = v;
}

std::map<int, _CharacterSprInfo> cDataFileManager::getCharSprInfo() const {
    return m_CharacterSprInfoMap;
}

void cDataFileManager::setCharSprInfo(const std::map<int, _CharacterSprInfo>& v) {
    m_CharacterSprInfoMap = v;
}

std::map<int, VipPopupInfo> cDataFileManager::getVipGuidePopupItems() const {
    return m_VipPopupInfoMap;
}

void cDataFileManager::setVipGuidePopupItems(const std::map<int, VipPopupInfo>& v) {
    m_VipPopupInfoMap = v;
}

std::multimap<int, _ClientPush> cDataFileManager::getClientPush() const {
    return m_ClientPushMultiMap;
}

void cDataFileManager::setClientPush(const std::multimap<int, _ClientPush>& v) {
    m_ClientPushMultiMap = v;
}

// The list is copied node by node; iterators into the result stay valid only as long as the
// caller's copy lives.
std::list<LoadingImageInfo> cDataFileManager::getLoadingImageInfoList() const {
    return m_loadingImageInfo;
}

void cDataFileManager::setLoadingImageInfoList(const std::list<LoadingImageInfo>& v) {
    m_loadingImageInfo = v;
}

std::vector<_EventDailyMission> cDataFileManager::getEventDailyMissionList() const {
    return m_EventDailyMissionVec;
}

void cDataFileManager::setEventDailyMissionList(const std::vector<_EventDailyMission>& v) {
    m_EventDailyMissionVec = v;
}

void cDataFileManager::setGameGuideData(const std::vector<_GameGuide>& v) {
    m_GameGuideVec = v;
}

void cDataFileManager::setQuickMatchData(const std::vector<_QuickMatchData>& v) {
    m_QuickMatchDataVec = v;
}

std::vector<stSlideShowLoadingTips> cDataFileManager::getSlideShowLoadingTips() const {
    return m_slideShowLoadingTips;
}

void cDataFileManager::setSlideShowLoadingTips(const std::vector<stSlideShowLoadingTips>& v) {
    m_slideShowLoadingTips = v;
}

std::vector<stSlideShowLoadingTips> cDataFileManager::getFirstSlideShowLoadingTips() const {
    return m_firstSlideShowLoadingTips;
}

// Held apart from the list set by setSlideShowLoadingTips, although the row type is the same:
// setting one never changes the other.
void cDataFileManager::setFirstSlideShowLoadingTips(const std::vector<stSlideShowLoadingTips>& v) {
    m_firstSlideShowLoadingTips = v;
}

std::map<int, _stTreasureSpeech> cDataFileManager::getTreasureSpeech() const {
    return m_treasureSpeech;
}

void cDataFileManager::setTreasureSpeech(const std::map<int, _stTreasureSpeech>& v) {
    m_treasureSpeech = v;
}

std::map<int, stAdjustLog> cDataFileManager::getAdjustLog() const {
    return m_adjustLog;
}

void cDataFileManager::setAdjustLog(const std::map<int, stAdjustLog>& v) {
    m_adjustLog = v;
}

std::map<int, stInviteFriendCount> cDataFileManager::getInviteFriendCount() const {
    return m_inviteFriendCount;
}

void cDataFileManager::setInviteFriendCount(const std::map<int, stInviteFriendCount>& v) {
    m_inviteFriendCount = v;
}

std::map<int, _TicketExpire> cDataFileManager::getTicketExpireData() const {
    return m_TicketExpireMap;
}

void cDataFileManager::setTicketExpireData(const std::map<int, _TicketExpire>& v) {
    m_TicketExpireMap = v;
}

std::map<int, _ExtendSocketInfo> cDataFileManager::getExtendSocketInfo() const {
    return m_extendSocketInfo;
}

void cDataFileManager::setExtendSocketInfo(const std::map<int, _ExtendSocketInfo>& v) {
    m_extendSocketInfo = v;
}

std::vector<_JewelTradeBoxInfo> cDataFileManager::getJewelTradeBoxInfoList() const {
    return m_JewelTradeBoxInfoVec;
}

void cDataFileManager::setJewelTradeBoxInfoList(const std::vector<_JewelTradeBoxInfo>& v) {
    m_JewelTradeBoxInfoVec = v;
}

// Copies every group. To read a single group, GetToolTipGroupByID gives a range over the stored
// table without copying any rows.
std::multimap<int, _stToolTip> cDataFileManager::getToolTip() const {
    return m_toolTip;
}

void cDataFileManager::setToolTip(const std::multimap<int, _stToolTip>& v) {
    m_toolTip = v;
}

std::map<int, _stToolTipRotation> cDataFileManager::getToolTipRotation() const {
    return m_toolTipRotation;
}

void cDataFileManager::setToolTipRotation(const std::map<int, _stToolTipRotation>& v) {
    m_toolTipRotation = v;
}

std::map<int, _SkillTypeEffectInfo> cDataFileManager::getSkillTypeEffectInfo() const {
    return m_SkillTypeEffectInfoMap;
}

void cDataFileManager::setSkillTypeEffectInfo(const std::map<int, _SkillTypeEffectInfo>& v) {
    m_SkillTypeEffectInfoMap = v;
}

// Shares its member with LoadMapDisplayInfoData, so it overwrites loaded rows, and
// clearListedTables drops what is set here.
void cDataFileManager::setMapDisplayInfo(const std::map<int, _stMapDisplayInfo>& v) {
    m_stMapDisplayInfoMap = v;
}

std::map<int, _stShopCategoryInfo> cDataFileManager::getShopCategoryInfo() const {
    return m_stShopCategoryInfoMap;
}

void cDataFileManager::setShopCategoryInfo(const std::map<int, _stShopCategoryInfo>& v) {
    m_stShopCategoryInfoMap = v;
}

std::vector<_stFrozenMoveInfo> cDataFileManager::getFrozenMoveInfo() const {
    return m_stFrozenMoveInfoVec;
}

void cDataFileManager::setFrozenMoveInfo(const std::vector<_stFrozenMoveInfo>& v) {
    m_stFrozenMoveInfoVec = v;
}

std::map<int, stConWinModeEmblemInfo> cDataFileManager::getConWinModeEmblemInfo() const {
    return m_conWinModeEmblemInfo;
}

void cDataFileManager::setConWinModeEmblemInfo(const std::map<int, stConWinModeEmblemInfo>& v) {
    m_conWinModeEmblemInfo = v;
}

std::map<int, _CONWIN_MODE_CP_REWARD> cDataFileManager::getConWinModeCpInfo() const {
    return m_conWinModeCpInfo;
}

void cDataFileManager::setConWinModeCpInfo(const std::map<int, _CONWIN_MODE_CP_REWARD>& v) {
    m_conWinModeCpInfo = v;
}

std::map<int, stConEventType> cDataFileManager::getConEventType() const {
    return m_conEventType;
}

void cDataFileManager::setConEventType(const std::map<int, stConEventType>& v) {
    m_conEventType = v;
}

void cDataFileManager::clearPatchPrevString() {
    m_patchStrings.clear();
}

// Returns a half-open range over the stored multimap. With rows under groups 1, 1 and 3, asking
// for 1 yields two rows, while asking for 2 yields two equal iterators that both sit on the row of
// group 3. Compare first with second before dereferencing, or a row of another group is read. The
// iterators point into the member, so do not keep them across setToolTip.
std::pair<std::multimap<int, _stToolTip>::const_iterator, std::multimap<int, _stToolTip>::const_iterator>
cDataFileManager::GetToolTipGroupByID(int group) const {
    return m_toolTip.equal_range(group);
}

// The count is simply the container's size; no date or state is tested here, so what the container
// holds decides what counts as active. The cast narrows size_t to the int that callers receive.
int cDataFileManager::getActiveChampionEventCount() const {
    return static_cast<int>(m_championEvents.size());
}

// Unlike the by-value getters, this returns a reference to the member itself. It costs no copy,
// but it must not outlive the manager, and pointers or iterators to its elements must not be kept
// across setZomvieKingVoiceInfo.
const std::vector<stZombieKingVoice>& cDataFileManager::getZomvieKingVoiceInfo() const {
    return m_zombieKingVoice;
}

// Taken by value and then moved: a caller passing a temporary or a moved vector pays for no
// element copies, and one passing a named vector pays for exactly one copy and keeps its own.
void cDataFileManager::setZomvieKingVoiceInfo(std::vector<stZombieKingVoice> voices) {
    m_zombieKingVoice = std::move(voices);
}

// Replaces any earlier hook, so only one is held at a time. An empty function is stored like any
// other, and calling an empty std::function throws std::bad_function_call, so code that runs the
// hook must test it first. Anything the hook captures by reference has to outlive its
// registration.
void cDataFileManager::setLoadErrorHook(std::function<void(const std::string&)> hook) {
    m_loadErrorHook = std::move(hook);
}

// One lookup is held, and a new one replaces it. It returns std::string by value, so its result
// does not depend on the lifetime of the key pointer passed in.
void cDataFileManager::setTextLookup(std::function<std::string(const char*)> lookup) {
    m_textLookup = std::move(lookup);
}

// The loader's bool is passed back unchanged. The target is a multimap because several rows may
// share one key; GetShopPackageItemPair reads them back as a range.
bool cDataFileManager::LoadEventStoreClient(const char* path) {
    return LoadExcelDataToMultiMap(&m_SHOP_PACKAGE_ITEMMultiMap, path);
}

// The container type picks the helper: this table is a std::map, which can hold only one row per
// key. A table whose keys repeat needs a multimap and LoadExcelDataToMultiMap instead, as the
// event store table above has.
bool cDataFileManager::LoadMapSelectDownloadInfo(const char* path) {
    return LoadExcelDataToMap(&m_stMapSelectDownloadInfoMap, path);
}

bool cDataFileManager::LoadWaterCannonMoveInfo(const char* path) {
    return LoadExcelDataToMap(&m_stWaterCannonMoveInfoMap, path);
}

bool cDataFileManager::LoadPieceShopDifine(const char* path) {
    return LoadExcelDataToMap(&m_stPieceShopDifineMap, path);
}

bool cDataFileManager::LoadPieceShopLayout1(const char* path) {
    return LoadExcelDataToMap(&m_stPieceShopLayout1Map, path);
}

bool cDataFileManager::LoadMapRotateSeedOpenTime(const char* path) {
    return LoadExcelDataToMultiMap(&m_MAP_ROTATION_SEED_OPEN_TIMEMultiMap, path);
}

bool cDataFileManager::LoadDiaAttendanceGauge(const char* path) {
    return LoadExcelDataToMap(&m_stDiaAttendanceGaugeMap, path);
}

bool cDataFileManager::LoadStackItemGroupInfo(const char* path) {
    return LoadExcelDataToMultiMap(&m_stStackItemDataMultiMap, path);
}

bool cDataFileManager::LoadLuckyItemDictionary(const char* path) {
    return LoadExcelDataToMultiMap(&m_LuckyItemDictionaryMultiMap, path);
}

bool cDataFileManager::LoadCardPackSprData(const char* path) {
    return LoadExcelDataToMultiMap(&m_CardPackSprMultiMap, path);
}

bool cDataFileManager::LoadLuckyItemGachaSpr(const char* path) {
    return LoadExcelDataToMultiMap(&m_LuckyItemGachaSprMultiMap, path);
}

bool cDataFileManager::LoadCharacterSprInfo(const char* path) {
    return LoadExcelDataToMap(&m_CharacterSprInfoMap, path);
}

bool cDataFileManager::LoadVipPopupInfo(const char* path) {
    return LoadExcelDataToMap(&m_VipPopupInfoMap, path);
}

bool cDataFileManager::LoadClientPushData(const char* path) {
    return LoadExcelDataToMultiMap(&m_ClientPushMultiMap, path);
}

bool cDataFileManager::LoadTicketExpireData(const char* path) {
    return LoadExcelDataToMap(&m_TicketExpireMap, path);
}

bool cDataFileManager::LoadSkillTypeEffectInfo(const char* path) {
    return LoadExcelDataToMap(&m_SkillTypeEffectInfoMap, path);
}

bool cDataFileManager::LoadShopCategoryInfo(const char* path) {
    return LoadExcelDataToMap(&m_stShopCategoryInfoMap, path);
}

// Reads the file itself instead of going through LoadExcelDataToMap, because the key has to be
// taken out of the row's raw bytes. Both failure returns come before the clear, so a rejected path
// or a file of partial records leaves the previous table intact.
bool cDataFileManager::LoadFamilyFurnitureLayout(const char* path) {
    // Keyed by the slot index (the first int32); of two rows of one slot the first is kept.
    if (!datafile::validPath(path)) return false;
    datafile::FileBytes file(path);
    // A file that is not found counts as success, and the rows already held stay in place. A true
    // result therefore does not prove that anything was read.
    if (!file.found()) return true;
    if (!file.wholeRecords(sizeof(_stFamilyFurnitureLayout))) return false;
    // Cleared only after the checks have passed. The clear is also needed for the emplace below:
    // without it, rows from an earlier load would win over the new rows of the same slot.
    m_stFamilyFurnitureLayoutMap.clear();
    const size_t n = file.count(sizeof(_stFamilyFurnitureLayout));
    for (size_t i = 0; i < n; ++i) {
        const _stFamilyFurnitureLayout row = file.record<_stFamilyFurnitureLayout>(i);
        int32_t slot = 0;
        // memcpy reads the key without assuming that raw is aligned for an int32_t and without
        // breaking the aliasing rules, which a pointer cast could do. The bytes are taken in the
        // machine's own order: 05 00 00 00 gives slot 5 on a little-endian machine. The value is
        // not range checked, so negative slots are stored too.
        std::memcpy(&slot, row.raw, sizeof slot);
        // emplace does nothing when the key exists. Rows with slots 2, 5, 2 leave two entries, the
        // third row being dropped without an error; assigning through operator[] would keep the
        // last row instead.
        m_stFamilyFurnitureLayoutMap.emplace(slot, row);
    }
    return true;
}

bool cDataFileManager::LoadOrbitMoveInfo(const char* path) {
    return LoadExcelDataToMap(&m_stOrbitMoveInfoMap, path);
}

bool cDataFileManager::LoadHudScaleInfo(const char* path) {
    return LoadExcelDataToMap(&m_stHudScaleInfoMap, path);
}

bool cDataFileManager::LoadMapDisplayInfoData(const char* path) {
    return LoadExcelDataToMap(&m_stMapDisplayInfoMap, path);
}

// The first piece shop layout is a map reached by key, but this one and the third are vectors, so
// their rows are found by position or by a scan.
bool cDataFileManager::LoadPieceShopLayout2(const char* path) {
    return LoadExcelDataToVector(&m_stPieceShopLayout2Vec, path);
}

bool cDataFileManager::LoadPieceShopLayout3(const char* path) {
    return LoadExcelDataToVector(&m_stPieceShopLayout3Vec, path);
}

bool cDataFileManager::LoadAiRewardInfo(const char* path) {
    return LoadExcelDataToVector(&m_AI_REWARD_INFOVec, path);
}

bool cDataFileManager::LoadGameGuideData(const char* path) {
    return LoadExcelDataToVector(&m_GameGuideVec, path);
}

bool cDataFileManager::LoadQuickMatchData(const char* path) {
    return LoadExcelDataToVector(&m_QuickMatchDataVec, path);
}

bool cDataFileManager::LoadEventDailyMission(const char* path) {
    return LoadExcelDataToVector(&m_EventDailyMissionVec, path);
}

bool cDataFileManager::LoadEventBalloon(const char* path) {
    return LoadExcelDataToVector(&m_EventBalloonVec, path);
}

bool cDataFileManager::LoadJewelTradeBoxInfo(const char* path) {
    return LoadExcelDataToVector(&m_JewelTradeBoxInfoVec, path);
}

bool cDataFileManager::LoadFrozenMoveInfo(const char* path) {
    return LoadExcelDataToVector(&m_stFrozenMoveInfoVec, path);
}

bool cDataFileManager::LoadFamilyPlayTime(const char* path) {
    return LoadExcelDataToVector(&m_stFamilyPlayTimeVec, path);
}

bool cDataFileManager::LoadFamilyPlayRegion(const char* path) {
    return LoadExcelDataToVector(&m_stFamilyPlayRegionVec, path);
}

bool cDataFileManager::LoadFamilyMoveArea(const char* path) {
    return LoadExcelDataToVector(&m_stFamilyMoveAreaVec, path);
}

// The member's name differs from the loader's: these rows land in m_stNoneTableEventItemInfoVec,
// which is the one to search for when tracing their use.
bool cDataFileManager::LoadEventOnStockUIDList(const char* path) {
    return LoadExcelDataToVector(&m_stNoneTableEventItemInfoVec, path);
}

bool cDataFileManager::LoadBlockTextDegree(const char* path) {
    return LoadExcelDataToVector(&m_stBlockTextDegreeVec, path);
}

bool cDataFileManager::LoadNowMoneyOffset(const char* path) {
    return LoadExcelDataToVector(&m_stNowMoneyOffsetVec, path);
}

bool cDataFileManager::LoadSkillEffectChangeInfo(const char* path) {
    return LoadExcelDataToVector(&m_stSKillEffectChangeInfoVec, path);
}

bool cDataFileManager::LoadDialogBalloonInfo(const char* path) {
    return LoadExcelDataToVector(&m_stDialogBalloonInfoVec, path);
}

bool cDataFileManager::LoadInteractiveMapPlay(const char* path) {
    return LoadExcelDataToVector(&m_stInteractiveMapPlayVec, path);
}

// Same contract as GetToolTipGroupByID: an unknown key gives two equal iterators, not an error.
// Rows of one key come in the order they were inserted. Calling clearListedTables invalidates the
// range, so use it up before the tables are dropped or reloaded.
std::pair<std::multimap<int, SHOP_PACKAGE_ITEM>::const_iterator,
          std::multimap<int, SHOP_PACKAGE_ITEM>::const_iterator>
cDataFileManager::GetShopPackageItemPair(int key) const {
    return m_SHOP_PACKAGE_ITEMMultiMap.equal_range(key);
}

// Returns null when the key is absent, so test the result before use. find is used because
// operator[] would insert an empty row and cannot be called in a const method. The pointer refers
// to the row inside the map and dangles once clearListedTables has run.
const stDiaAttendanceGauge* cDataFileManager::GetstDiaAttendanceGauge(int key) const {
    auto it = m_stDiaAttendanceGaugeMap.find(key);
    return it == m_stDiaAttendanceGaugeMap.end() ? nullptr : &it->second;
}

// Empties every table that a Load method above fills, along with several others of the same kind.
// Tables outside this list keep their rows, among them the card dictionaries, the tooltips and the
// zombie king voices, as do the managers and the two stored functions. When a new loader is added,
// add its table here too, or its old rows survive the reset.
void cDataFileManager::clearListedTables() {
    m_SHOP_PACKAGE_ITEMMultiMap.clear();
    m_stMapSelectDownloadInfoMap.clear();
    m_stWaterCannonMoveInfoMap.clear();
    m_stPieceShopDifineMap.clear();
    m_stPieceShopLayout1Map.clear();
    m_MAP_ROTATION_SEED_OPEN_TIMEMultiMap.clear();
    m_stDiaAttendanceGaugeMap.clear();
    m_stStackItemDataMultiMap.clear();
    m_LuckyItemDictionaryMultiMap.clear();
    m_CardPackSprMultiMap.clear();
    m_LuckyItemGachaSprMultiMap.clear();
    m_CharacterSprInfoMap.clear();
    m_VipPopupInfoMap.clear();
    m_ClientPushMultiMap.clear();
    m_TicketExpireMap.clear();
    m_SkillTypeEffectInfoMap.clear();
    m_stShopCategoryInfoMap.clear();
    m_stFamilyFurnitureLayoutMap.clear();
    m_stOrbitMoveInfoMap.clear();
    m_stHudScaleInfoMap.clear();
    m_stMapDisplayInfoMap.clear();
    // Clearing a vector destroys its rows but keeps its capacity, so a later load can reuse the
    // memory. Pointers into it are invalid all the same.
    m_stPieceShopLayout2Vec.clear();
    m_stPieceShopLayout3Vec.clear();
    m_LEAGUE_ICONVec.clear();
    m_AI_REWARD_INFOVec.clear();
    m_GameGuideVec.clear();
    m_QuickMatchDataVec.clear();
    m_EventDailyMissionVec.clear();
    m_EventBalloonVec.clear();
    m_JewelTradeBoxInfoVec.clear();
    m_stFrozenMoveInfoVec.clear();
    m_stDiaAttendanceSetParsingVec.clear();
    m_stTreasurePvpNickNameVec.clear();
    m_stAlarmInfoVec.clear();
    m_stFamilyPlayTimeVec.clear();
    m_stFamilyPlayRegionVec.clear();
    m_stFamilyEmblemVec.clear();
    m_stFamilyEmblemColorVec.clear();
    m_stFamilyNoticeVec.clear();
    m_stFamilyMoveAreaVec.clear();
    m_stNoneTableEventItemInfoVec.clear();
    m_stBlockTextDegreeVec.clear();
    m_stNowMoneyOffsetVec.clear();
    m_stSKillEffectChangeInfoVec.clear();
    m_stDialogBalloonInfoVec.clear();
    m_stInteractiveMapPlayVec.clear();
}
