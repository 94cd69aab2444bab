// The file lists of the two long load phases, in their fixed order.
#include <cstdio>

#include "cDataFileManager.h"

// Pairs a path with a call that passes the same path, so the label and the file read cannot drift
// apart. It needs a local pointer named r at the place of use, which the lambda copies, and fn
// must be a member that takes a single path. Steps whose loader takes more arguments are written
// out by hand.
#define ITEM(file, fn) {file, [r] { return r->fn(file); }}
// The counterpart of ITEM for loaders of this class. The lambda holds this, so a step must not
// outlive the manager.
#define OWN(file, fn) {file, [this] { return fn(file); }}

// Building the list reads no file; it pairs labels with calls that do their work once run. The
// vector keeps the written order, so moving a line changes when its file is read. Most steps fill
// the item manager, but Data/SkillTypeEffect.dat goes into this manager's own table, where
// GetSkillTypeEffect finds it.
std::vector<cDataFileManager::LoadStep> cDataFileManager::rondelItemSteps() {
    // A borrowed pointer, copied into the lambdas. The list must be run while m_pRondelItem still
    // owns this same object, and r has to be non-null by then; loadRondelItem checks that before
    // it asks for the list.
    RondelItemManager* r = m_pRondelItem.get();
    // Where one loader reads several files, the label may name just the first: the step labelled
    // Data/DiceEnchantInfo.dat also reads Data/DiceAbility_all.dat, and Data/Attend.dat brings in
    // Data/AttendDay.dat. Data/GetCardAbility_ is a path prefix, handed over along with a second
    // one. Data/AllRankRewardInfoPro.dat and Data/AllRankRewardInfo.dat share a loader and differ
    // in the flag, true for the first and false for the second.
    return {
        ITEM("Data/ItemList.dat", LoadItemInfoList),
        ITEM("Data/FirstCreateCardInfo.dat", LoadFirstCreateCardInfo),
        ITEM("Data/AbilityCorrect.dat", LoadAbilityCorrect),
        ITEM("Data/GetCardProbability.dat", LoadCreateCardProbability),
        {"Data/GetCardAbility_", [r] { return r->LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"); }},
        ITEM("Data/CardMixPoint.dat", LoadCardGradeMixPoint),
        ITEM("Data/CardMixRate.dat", LoadCardMixRate),
        ITEM("Data/GetCardSkinMix.dat", LoadCharacterCardSkinMix),
        ITEM("Data/CardMixLuckyPrice.dat", LoadCardMixLuckyPrice),
        ITEM("Data/GetCardExp.dat", LoadCardEnchantDefaultExp),
        ITEM("Data/GetCardExpRaito.dat", LoadCardEnchantExpRatio),
        ITEM("Data/EnchantRate.dat", LoadCardEnchantRate),
        ITEM("Data/GetCardSkin.dat", LoadCharacterCardSkin),
        {"Data/DiceEnchantInfo.dat", [r] { return r->LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat"); }},
        ITEM("Data/BoxTypeInfo.dat", LoadBoxTypeInfo),
        ITEM("Data/ReturnRecommenderReward.dat", LoadReturnRecommenderRewardInfo),
        ITEM("Data/RankRewardInfo.dat", LoadRankRewardInfo),
        ITEM("Data/PlayRewardInfo.dat", LoadPlayRewardInfo),
        {"Data/AllRankRewardInfoPro.dat", [r] { return r->LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true); }},
        {"Data/AllRankRewardInfo.dat", [r] { return r->LoadAllRankRewardInfo("Data/AllRankRewardInfo.dat", false); }},
        ITEM("Data/BuffAbilityIndex.dat", LoadBuffAbilityIndexList),
        ITEM("Data/TermDailyRewardEvent.dat", LoadTermDailyRewardEventInfo),
        ITEM("Data/TermDailyRewardRandomTable.dat", LoadTermDailyRewardEventProbabilityInfo),
        ITEM("Data/CardUpgrade.dat", LoadCardUpgradeInfo),
        ITEM("Data/achievementkind.dat", LoadAchievementInfo),
        ITEM("Data/MultiAttendanceReward.dat", LoadMultiAttendDataInfo),
        ITEM("Data/ClassEnchant_SP.dat", LoadClassEnchantSPData),
        ITEM("Data/TreasureCardGrade.dat", LoadTreasureCardGrade),
        ITEM("Data/TreasurePveStage.dat", LoadTreasurePveStage),
        ITEM("Data/TreasureDiceProbability.dat", LoadTreasureDiceProbarbility),
        ITEM("Data/TreasureAttackReward.dat", LoadTreasureAttackReward),
        ITEM("Data/TreasureDefenceGoldPerMin.dat", LoadTreasureGoldPerMin),
        ITEM("Data/TreasureDefenceWinReward.dat", LoadTreasureWinReward),
        ITEM("Data/TreasureDiceTimeRange.dat", LoadTreasureDiceTimeRange),
        ITEM("Data/TreasureDifficultyOption.dat", LoadTreasureDifficultyOption),
        ITEM("Data/TreasureRetryPrice.dat", LoadTreasureRetryPrice),
        ITEM("Data/TreasureDefenceCardChance.dat", LoadTreasureDefenceCardChance),
        ITEM("Data/ClassEnchant.dat", LoadClassEnchant),
        ITEM("Data/ConEventValue.dat", LoadConWinEventValue),
        ITEM("Data/ConWinModeStockReward.dat", LoadConWinModeStockReward),
        {"Data/RandomBoxProbability_%d.dat", [this, r] {
             // One file per box number; each failure names its own file.
             const int count = r->GetMaxRandomBoxProbabilityIndex();
             // The count is an exclusive bound: a count of 3 reads the files numbered 0, 1 and 2.
             // It is fetched when the step runs, not when the list is built, so what earlier steps
             // loaded can affect it. A count of 0 reads nothing.
             for (int i = 0; i < count; ++i) {
                 // Room enough for any box number: 26 characters before it, at most 10 digits, 4
                 // for the extension and the terminator make 41. The buffer lives for one pass of
                 // the loop.
                 char path[64];
                 // The step's label keeps the raw %d pattern; the real file name exists just here,
                 // which is why errors are shown from inside the loop.
                 std::snprintf(path, sizeof(path), "Data/RandomBoxProbability_%d.dat", i);
                 // A failed box is shown and the loop goes on, so one bad file does not keep the
                 // later boxes from loading.
                 if (!r->LoadRandomBoxProbability(i, path)) showLoadError(path);
             }
             // Failures have already been shown file by file, so the step counts as done even if
             // none of the files loaded.
             return true;
         }},
        ITEM("Data/CubeData.dat", LoadCubeDataInfo),
        ITEM("Data/CubeTime.dat", LoadCubeTimeInfo),
        ITEM("Data/RewardGameResult.dat", LoadRewardGameResult),
        ITEM("Data/AttendanceReward.dat", LoadAttendDataInfo),
        ITEM("Data/tutorial.dat", LoadTutorialReward),
        ITEM("Data/Reselling.dat", LoadReSelling),
        ITEM("Data/AlbumReward.dat", LoadAlbumRewardInfo),
        ITEM("Data/MileageOption.dat", LoadMileageOption),
        ITEM("Data/DailyRewardGoldTable.dat", LoadDailyReward),
        ITEM("Data/TicketGrow.dat", Load_Ticket_Grow_Data),
        ITEM("Data/NEW_COLLECTION_EVENT.dat", LoadNewCollection),
        ITEM("Data/PieceInfo.dat", LoadPieceInfo),
        ITEM("Data/JewelInfo.dat", LoadJewelInfo),
        ITEM("Data/jeweltrade.dat", LoadJewelTradeInfo),
        ITEM("Data/EquipLimitedInSeed.dat", LoadEquipLimitedInSeedData),
        OWN("Data/SkillTypeEffect.dat", LoadSkillTypeEffectInfo),
        ITEM("Data/MileageStore.dat", LoadMileageStore),
        ITEM("Data/WorldTour_Continents.dat", LoadWorldTourContinents),
        ITEM("Data/WorldTour_Regions.dat", LoadWorldTourRegions),
        ITEM("Data/MapEventInfo.dat", LoadMapEventInfo),
        ITEM("Data/AreaFlag.dat", LoadNationalFlagData),
        ITEM("Data/PeriodItem.dat", LoadPeriodItemTables),
        ITEM("Data/BuffTable.dat", LoadBuffTable),
        ITEM("Data/FamilyFurniture.dat", LoadFamilyFurnitureInfo),
        ITEM("Data/FamilyPermit.dat", LoadFamilyPermit),
        {"Data/Mission.dat, Data/MissionItem.dat, Data/MissionReward.dat", [r] { return r->LoadMissionTables("Data/Mission.dat", "Data/MissionItem.dat", "Data/MissionReward.dat"); }},
        {"Data/FamilyMissionLevel.dat", [this, r] {
             // This group names the file that failed.
             if (const char* failed = r->LoadFamilyMissionTable("Data/FamilyMissionLevel.dat", "Data/FamilyMissionReward.dat", "Data/FamilyMissionNumber.dat")) showLoadError(failed);
             // The loader returns null on success or the name of the file that failed. That name
             // has been shown by now, so the step reports success in both cases, as the random-box
             // step does.
             return true;
         }},
        ITEM("Data/FamilyRankReward.dat", LoadFamilyRankReward),
        ITEM("Data/EventCraneSpacialPullOut.dat", LoadEventCraneSpacialPullOut),
        ITEM("Data/gambleWinLoseData.dat", LoadRPSWinLoseData),
        ITEM("Data/gambleReward.dat", LoadRPSReward),
        ITEM("Data/InstantPrice.dat", LoadInstantPriceInfo),
        ITEM("Data/dailyReward.dat", LoadDailyBonusGameRewardTable),
        ITEM("Data/dailyAddChance.dat", LoadDailyBonusGameAddChanceTable),
        ITEM("Data/EventResellCard.dat", LoadEventResellCard),
        ITEM("Data/EventResellSkill.dat", LoadEventResellSkill),
        ITEM("Data/StoreList.dat", LoadPieceStoreList),
        ITEM("Data/jewelboxprobability.dat", LoadJewlboxProbability),
        ITEM("Data/CubeReward.dat", LoadCubeReward),
        ITEM("Data/InteractiveTutorialgroup.dat", LoadInteractiveTutorialGroup),
        {"Data/Attend.dat", [r] { return r->LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"); }},
        ITEM("Data/championSeason.dat", LoadChampionSeason),
        ITEM("Data/championLeagueInfo.dat", LoadChampionInfo),
        ITEM("Data/championReward.dat", LoadChampionReward),
        ITEM("Data/championSetting.dat", LoadChampionSetting),
        ITEM("Data/championOpenTime.dat", LoadChampionMapOpenTime),
        ITEM("Data/championleagueGroup.dat", LoadChampionLeagueGroup),
        ITEM("Data/jackpotSeason.dat", LoadJackpotChampionSeason),
        ITEM("Data/jackpotLeagueInfo.dat", LoadJackpotChampionInfo),
        ITEM("Data/jackpotReward.dat", LoadJackpotChampionReward),
        ITEM("Data/jackpotSetting.dat", LoadJackpotChampionSetting),
        ITEM("Data/jackpotOpenTime.dat", LoadJackpotChampionMapOpenTime),
        ITEM("Data/jackpotleagueGroup.dat", LoadJackpotChampionLeagueGroup),
        ITEM("Data/jackpotAttendanceFee.dat", LoadJackpotChampionAttendanceFee),
        ITEM("Data/jackpotRankingReward.dat", LoadJackpotChampionRankingReward),
        ITEM("Data/BingoCompleteReward.dat", LoadBingoCompleteReward),
        ITEM("Data/packticketinfo.dat", LoadFixPackageInfo),
        ITEM("Data/packticketreward.dat", LoadFixPackageRewardInfo),
    };
}

// Runs the steps that fill the item manager. The result tells whether there was a manager to fill,
// not whether the files loaded: a file that fails does not turn it to false.
bool cDataFileManager::loadRondelItem() {
    // The steps call through the raw pointer without testing it, so this check has to come before
    // the list is built and run.
    if (!m_pRondelItem) return false;
    // Nothing is taken back from runSteps here; callers that need to know about a particular table
    // have to look at the table itself.
    runSteps(rondelItemSteps());
    return true;
}

// The order matters for at least one pair: Data/AttendanceSet.dat must come before
// Data/TreasurePvpNickName.dat, because LoadDiaAttendanceDummyFriend takes the number of friends
// from the set's tenth value. The list is built without reading anything, and its steps hold this,
// so it should be run while the manager is alive.
std::vector<cDataFileManager::LoadStep> cDataFileManager::clientExclusiveSteps() {
    // The four steps that go through m_pRecommendItem test it first, so without that object they
    // return false instead of calling through null. A new step that uses another helper object
    // needs the same test, since loadClientExclusiveData makes none for the whole phase.
    return {
        OWN("Data/RewardValue.dat", LoadAiRewardInfo),
        OWN("Data/Characterbook.dat", LoadCardDictionary),
        OWN("Data/LuckyItemDictionary.dat", LoadLuckyItemDictionary),
        OWN("Data/ClientOption.dat", LoadClientOptionData),
        OWN("Data/CardPackSpr.dat", LoadCardPackSprData),
        OWN("Data/LuckyItemGachaSpr.dat", LoadLuckyItemGachaSpr),
        OWN("Data/Clientpush.dat", LoadClientPushData),
        OWN("Data/IconInfo.dat", LoadIconInfo),
        OWN("Data/RepurchaseItemInfo.dat", LoadRepurchaseItemInfo),
        OWN("Data/IngameLoading.dat", LoadLoadingImageData),
        OWN("Data/EventBalloon.dat", LoadEventBalloon),
        OWN("Data/DiceEffectInfo.dat", LoadDiceEffectInfo),
        OWN("Data/CharacterSpr.dat", LoadCharacterSprInfo),
        OWN("Data/SlideShowLoadingTips.dat", LoadSlideShowLoadingTips),
        OWN("Data/SnsInviteReward.dat", LoadSNSInviteReward),
        OWN("Data/AdjustLog.dat", LoadAdjustLog),
        OWN("Data/InviteFriendRewardItem.dat", LoadInviteFriendCount),
        OWN("Data/TicketSubscriptionExpire.dat", LoadTicketExpireData),
        OWN("Data/EventDailyMission.dat", LoadEventDailyMission),
        OWN("Data/ExtendSocketinfo.dat", LoadExtendSocketInfo),
        OWN("Data/jeweltradeboxinfo.dat", LoadJewelTradeBoxInfo),
        OWN("Data/TreasureCharacterSpeech.dat", LoadTreasureSpeech),
        OWN("Data/Guide.dat", LoadGameGuideData),
        OWN("Data/QuickMatch.dat", LoadQuickMatchData),
        {"Data/recommenditem1.dat", [this] { return m_pRecommendItem && m_pRecommendItem->LoadRecommendItem1("Data/recommenditem1.dat"); }},
        {"Data/recommenditem2.dat", [this] { return m_pRecommendItem && m_pRecommendItem->LoadRecommendItem2("Data/recommenditem2.dat"); }},
        {"Data/psytest_dicegroup.dat", [this] { return m_pRecommendItem && m_pRecommendItem->LoadPsyTestDiceGroup("Data/psytest_dicegroup.dat"); }},
        {"Data/psytest_question.dat", [this] { return m_pRecommendItem && m_pRecommendItem->LoadPsyQuestion("Data/psytest_question.dat"); }},
        OWN("Data/ToolTip.dat", LoadToolTipData),
        OWN("Data/MapDisplayInfo.dat", LoadMapDisplayInfoData),
        OWN("Data/Category.dat", LoadShopCategoryInfo),
        OWN("Data/EventStoreClient.dat", LoadEventStoreClient),
        OWN("Data/ConWinModeEmblem.dat", LoadConWinModeEmblemInfo),
        OWN("Data/ConWinModeCpReward.dat", LoadConWinModeCpReward),
        OWN("Data/ConEventType.dat", LoadConEventType),
        OWN("Data/MapSelectDownload.dat", LoadMapSelectDownloadInfo),
        OWN("Data/WaterMoveInfo.dat", LoadWaterCannonMoveInfo),
        OWN("Data/AlarmInfo.dat", LoadAlarmInfo),
        OWN("Data/FrozenMoveInfo.dat", LoadFrozenMoveInfo),
        OWN("Data/SlimeAngle.dat", LoadSlimeAngle),
        OWN("Data/FamilyPlayTime.dat", LoadFamilyPlayTime),
        OWN("Data/FamilyPlayRegion.dat", LoadFamilyPlayRegion),
        OWN("Data/FamilyEmblem.dat", LoadFamilyEmblem),
        OWN("Data/FamilyEmblem_Random.dat", LoadFamilyEmblemRandomInfo),
        OWN("Data/FamilyEmblemRoundColor.dat", LoadFamilyEmblemColor),
        OWN("Data/FamilyNotice.dat", LoadFamilyNotice),
        OWN("Data/FamilyFurnitureLayout.dat", LoadFamilyFurnitureLayout),
        OWN("Data/FamilyMoveArea.dat", LoadFamilyMoveArea),
        OWN("Data/ServerCheckReward.dat", LoadServerCheckReward),
        OWN("Data/OnEventItemStock.dat", LoadEventOnStockUIDList),
        OWN("Data/StoreDifine.dat", LoadPieceShopDifine),
        OWN("Data/CategoryLayoutType_1.dat", LoadPieceShopLayout1),
        OWN("Data/CategoryLayoutType_2.dat", LoadPieceShopLayout2),
        OWN("Data/CategoryLayoutType_3.dat", LoadPieceShopLayout3),
        OWN("Data/OrbitMoveInfo.dat", LoadOrbitMoveInfo),
        OWN("Data/PlanetTollView.dat", LoadBlockTextDegree),
        OWN("Data/PlanetRondel.dat", LoadNowMoneyOffset),
        OWN("Data/HUDinfo.dat", LoadHudScaleInfo),
        OWN("Data/SkillEffectChangeInfo.dat", LoadSkillEffectChangeInfo),
        OWN("Data/InteractiveMapPlay.dat", LoadInteractiveMapPlay),
        OWN("Data/AttendanceGage.dat", LoadDiaAttendanceGauge),
        OWN("Data/AttendanceSet.dat", LoadDiaAttendanceSet),
        OWN("Data/TreasurePvpNickName.dat", LoadDiaAttendanceDummyFriend),
        OWN("Data/championIconSpr.dat", LoadLeagueIconSpr),
        OWN("Data/MapRotationTime.dat", LoadMapRotateSeedOpenTime),
        OWN("Data/TextBalloonString.dat", LoadDialogBalloonInfo),
        OWN("Data/StackImpose.dat", LoadStackItemGroupInfo),
    };
}

// Needs no manager check at the top, unlike loadRondelItem: a missing helper fails its own steps
// and the rest still run.
bool cDataFileManager::loadClientExclusiveData() {
    // Run this after the item manager has its random skin map. LoadDiaAttendanceDummyFriend looks
    // for group 104 there and fails if the manager or the group is absent, which leaves the friend
    // list unfilled.
    runSteps(clientExclusiveSteps());
    // Returned whatever the single files did, so true means that the phase ran to its end, not
    // that each table is filled. Lookups therefore still have to cope with empty tables.
    return true;
}
