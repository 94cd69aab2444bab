// What the end of a match leaves behind: the jackpot league's win reward and its row, my weekly
// likes and the rankings, and the hint for a lost match on a losing streak.
#include <map>

#include "Classes/Util/Data/DataTestSupport.h"
#include "ClientRoad.h"
#include "Classes/Net/NetTestUtil.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ResultFixture.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"

namespace resulttest {
namespace {

constexpr int64_t kWinner = 900;

class MatchEnd : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        if (HasFatalFailure()) return;
        cLeagueManager::purgeSharedClass();
        addText("v67_gs0137", "final ##CURRENTRONDEL##");
        // The opponent in client slot 1 (server seat 0).
        cPlayer* other = helper->GetPlayerInfo(1);
        other->GetUserInfo()->userUID = kWinner;
        other->SetPlayerNum(0);
    }
    void TearDown() override {
        cGlobal::sharedClass()->setShowLosingStreakPopup(false);
        cGlobal::sharedClass()->clearCCMInfo();
        ResultScreen::TearDown();
    }
    void receive(int id, const std::vector<char>& body) {
        gamepeer::WireOptions options;
        options.sendSeq = 3;
        options.compress = false;
        ASSERT_TRUE(gamepeer::DeliverTo(*map, id, body, options));
    }
    // I (777, seat 2) lose to the opponent (seat 0).
    static GAMEOVERRESULT lostRecord() {
        GAMEOVERRESULT r{};
        row(r, 0, kWinner, 0, 0);
        row(r, 1, 777, kServer, 1);
        r.FinishType = 1;
        return r;
    }
    static std::vector<char> bytesOf(const GAMEOVERRESULT& r) {
        std::vector<char> body(sizeof(r));
        std::memcpy(body.data(), &r, sizeof(r));
        return body;
    }
    // Runs the end effect and opens the screen (a triple monopoly's ending is 2 s).
    void throughTheEnding() {
        at(nowMs + 4001);
        at(nowMs + 2201);
    }
    static WinRewardInfo* winReward() {
        return dynamic_cast<WinRewardInfo*>(cLeagueManager::sharedClass()->getRewardInfo(LEAGUE_SEASON_JACKPOT, 4));
    }
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }
};

// The league game-over carries 28 bytes after the record: currency type, the won amount, a
// second value and the win score. Only the jackpot seeds (4, 5) keep them in the win reward.
TEST_F(MatchEnd, TheJackpotLeagueGameOverFillsTheWinReward) {
    // The league game over is a board message: it needs the match's board.
    CObjectBoard* board = CObjectBoard::node();
    ASSERT_NE(board, nullptr);
    board->retain();
    g_pObjBoard = board;
    for (int seed : {3, 4, 5}) {
        SCOPED_TRACE(seed);
        cLeagueManager::purgeSharedClass();
        map->setMatchOver(false);
        game->getGameOverRecord(0)->userUID = 0;
        cGlobal::sharedClass()->getRoomInfo()->seedType = seed;
        std::vector<char> body = bytesOf(lostRecord());
        const int32_t currency = 5;
        const int64_t values[3] = {1500000, 9, 4200};
        body.insert(body.end(), reinterpret_cast<const char*>(&currency), reinterpret_cast<const char*>(&currency) + 4);
        body.insert(body.end(), reinterpret_cast<const char*>(values), reinterpret_cast<const char*>(values) + 24);
        receive(8012, body);
        WinRewardInfo* reward = winReward();
        ASSERT_NE(reward, nullptr);
        const bool jackpot = seed != 3;
        EXPECT_EQ(reward->rewardCurrencyType, jackpot ? 5 : 0);
        EXPECT_EQ(reward->rewardValue, jackpot ? 1500000 : 0);
        EXPECT_EQ(reward->secondValue, jackpot ? 9 : 0);
        EXPECT_EQ(reward->winScore, jackpot ? 4200 : 0);
        EXPECT_EQ(reward->resultPending, jackpot ? 1 : 0);
        // The rest of the game over goes on: the rows reach the match scene.
        EXPECT_EQ(game->getGameOverRecord(0)->userUID, kWinner);
    }
    // A league kind without season logic holds no reward; a reset gives a fresh one.
    EXPECT_EQ(cLeagueManager::sharedClass()->getRewardInfo(3, 4), nullptr);
    BaseRewardInfo* fresh = cLeagueManager::sharedClass()->resetRewardInfo(LEAGUE_SEASON_JACKPOT, 4);
    ASSERT_NE(dynamic_cast<WinRewardInfo*>(fresh), nullptr);
    EXPECT_EQ(dynamic_cast<WinRewardInfo*>(fresh)->rewardValue, 0);
    g_pObjBoard = nullptr;
    board->release();
}

// The jackpot row shows the won amount in the large-unit style and the score line; without an
// amount it shows the no-reward text.
TEST_F(MatchEnd, TheJackpotRowShowsTheWinReward) {
    struct Case {
        int64_t value;
        bool shown;
    };
    for (const Case& c : {Case{2500000, true}, Case{0, false}}) {
        SCOPED_TRACE(c.value);
        cGlobal::sharedClass()->setSelectSeedType(4);
        WinRewardInfo* reward = winReward();
        ASSERT_NE(reward, nullptr);
        reward->rewardValue = c.value;
        reward->winScore = 7300;
        GAMEOVERRESULT r{};
        row(r, 0, 777, kServer, 0, 500);
        row(r, 1, kWinner, 0, 1, 300);
        cResult* screen = open(&r);
        CCZqUILayerEx* mine = screen->getMyResult();
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(visible(mine, "<_imgNum>score"), c.shown);
        EXPECT_EQ(visible(mine, "<_text>score_none"), !c.shown);
        if (c.shown) {
            cImgNumber* number = mine->getControlAsImgNumber("<_imgNum>score");
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(std::string(number->getText().c_str()), cUtil::NumToKorAccountMoney(c.value, 4, true).c_str());
        }
        CCZqFont* score = mine->getControlAsCCZqFont("<_text>final_score");
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(std::string(score->getText().c_str()),
                  std::string("final ") + cUtil::NumToKorAccountMoney(7300, 4, true).c_str());
        screen->removeFromParent();
    }
}

// 4310 keeps my weekly likes for the close of the results: my record takes them (and its best
// when they beat it), the update time is stamped and both rankings' caches get my entry.
TEST_F(MatchEnd, MyWeeklyLikesReachMyRecordWhenTheResultsClose) {
    USERINFO* user = me->GetUserInfo();
    std::snprintf(user->snsUID, sizeof user->snsUID, "sns777");
    user->weekRankScore = 640;
    user->stGamePlay.WeeklyPopularPoint = 3;
    user->stGamePlay.HighestWeeklyPopularPoint = 10;
    cGlobal::sharedClass()->setDeviceClock([] { return int64_t{1700000000}; });
    const int64_t stamp = cGlobal::sharedClass()->getServerTime();
    GAMEOVERRESULT r = lostRecord();
    r.Gui[1].iPopularPointInGame = 2;
    r.Gui[1].iWeeklyPopularPoint = 12;
    r.Gui[0].iWeeklyPopularPoint = 99;  // the winner's: not mine
    receive(4310, bytesOf(r));
    EXPECT_EQ(+user->stGamePlay.WeeklyPopularPoint, 3);  // not before the close
    game->applyResultData();
    EXPECT_EQ(+user->stGamePlay.WeeklyPopularPoint, 12);
    EXPECT_EQ(+user->stGamePlay.HighestWeeklyPopularPoint, 12);
    EXPECT_EQ(cGlobal::sharedClass()->getMyUpdateDateTime(), stamp);
    cGlobal::sharedClass()->setDeviceClock({});
    cUtil::rankingMan.ApplyScoreCache();
    cUtil::popularPointRankingMan.ApplyScoreCache();
    EXPECT_EQ(cUtil::rankingMan.GetRankSortInfo("sns777").uid, "sns777");
    EXPECT_EQ(cUtil::rankingMan.GetRankSortInfo("sns777").score, 640);
    EXPECT_EQ(cUtil::popularPointRankingMan.GetRankSortInfo("sns777").score, 12);
    // Applied once: a later close (the scene's end) does not lower a best it did not beat.
    user->stGamePlay.WeeklyPopularPoint = 1;
    game->applyResultData();
    EXPECT_EQ(+user->stGamePlay.WeeklyPopularPoint, 1);
    EXPECT_EQ(+user->stGamePlay.HighestWeeklyPopularPoint, 12);
    cUtil::rankingMan.Clear();
    cUtil::popularPointRankingMan.Clear();
}

// My row's losing-streak byte asks for the consolation offer; the hint, made first, names what
// the winner had better (here his card's grade). Without the byte no hint is made.
TEST_F(MatchEnd, ALossOnALosingStreakStoresTheHint) {
    struct Case {
        uint8_t streak;
        bool offer;
        int code;
    };
    for (const Case& c : {Case{1, true, 1}, Case{0, false, 0}}) {
        SCOPED_TRACE(+c.streak);
        map->setMatchOver(false);
        cGlobal::sharedClass()->setShowLosingStreakPopup(false);
        cGlobal::sharedClass()->clearCCMInfo();
        me->GetUserInfo()->stCharInfo.gradeType = 1;
        helper->GetPlayerInfo(1)->GetUserInfo()->stCharInfo.gradeType = 3;
        GAMEOVERRESULT r = lostRecord();
        r.Gui[1].loseConsecutiveReward = c.streak;
        receive(4310, bytesOf(r));
        throughTheEnding();
        ASSERT_NE(game->getChildWithZorderTag(cResult::kTag, 0), nullptr);
        // The offer waits for the matching scene and has consumed the flag; the hint stays.
        cPopUpManager* popups = cPopUpManager::sharedClass();
        EXPECT_EQ(popups->getChildByOrderAndScene(5, 8) != nullptr, c.offer);
        EXPECT_FALSE(cGlobal::sharedClass()->getShowLosingStreakPopup());
        const cGlobal::stCCMInfo hint = cGlobal::sharedClass()->getCCMInfo();
        EXPECT_EQ(hint.CCMtype, c.code);
        EXPECT_EQ(hint.bUse, c.code != 0);
        popups->removeByOrder(5);
        game->removeChildByFrontBitTag(cResult::kTag);
    }
}

// A win leaves no hint, and the record shares its bytes with the card comparison value that the
// match choice clears.
TEST_F(MatchEnd, AWinLeavesNoHintAndClearingTheComparisonClearsIt) {
    cGlobal* global = cGlobal::sharedClass();
    global->setShowLosingStreakPopup(true);
    cGlobal::stCCMInfo old;
    old.bUse = true;
    old.CCMtype = 6;
    global->setCCMInfo(old);
    GAMEOVERRESULT r{};
    row(r, 0, 777, kServer, 0);
    row(r, 1, kWinner, 0, 1);
    for (int i = 0; i < 2; ++i) {
        SceneGameOverRecord* kept = game->getGameOverRecord(i);
        kept->userUID = r.Gui[i].userUID;
        kept->rank = r.Gui[i].MyRank;
    }
    game->compareWinnerAndSetCCMInfo();
    EXPECT_FALSE(global->getCCMInfo().bUse);
    EXPECT_EQ(global->getCCMInfo().CCMtype, 0);
    global->setCCMInfo(old);
    EXPECT_EQ(global->getCCMInfo().CCMtype, 6);
    global->setCardCompareValue(0);
    EXPECT_FALSE(global->getCCMInfo().bUse);
    EXPECT_EQ(global->getCCMInfo().CCMtype, 0);
}

// Lucky-item rows by skill id with their grade.
class Skills : public SkillManager {
public:
    std::map<int, _SKILL_UID_INFO> rows;
    const _SKILL_UID_INFO* GetSkillUIDInfo(int uid) override {
        auto it = rows.find(uid);
        return it == rows.end() ? nullptr : &it->second;
    }
};

class Equipment : public MatchEnd {
protected:
    void SetUp() override {
        MatchEnd::SetUp();
        if (HasFatalFailure()) return;
        for (int id : {1, 2, 3}) {
            _SKILL_UID_INFO row{};
            row.skillUID = id;
            row.itemGrade = id;  // skill 1 grade 1, skill 3 grade 3
            skills.rows[id] = row;
        }
        cGlobal::sharedClass()->getInventory()->setSkillManager(&skills);
        winner = helper->GetPlayerInfo(1);
    }
    void TearDown() override {
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        inventory->ClearInven();
        inventory->setSkillManager(nullptr);
        inventory->setRondelItemManager(nullptr);
        MatchEnd::TearDown();
    }
    // Three dice in display order 10 (item 501), 20 (502), 30 (503).
    void loadDice() {
        datatest::ContentRoot root;
        std::vector<_ITEM_INFO> rows;
        for (int i = 0; i < 3; ++i) {
            _ITEM_INFO dice{};
            dice.itemInfoUID = 501 + i;
            dice.itemType = 3;
            dice.displayOrder = 10 * (i + 1);
            rows.push_back(dice);
        }
        root.putRecords("Data/items.dat", rows);
        ASSERT_TRUE(items.LoadItemInfoList("Data/items.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        for (const char* dir : {::testsupport::fixturePath("/result"), ::testsupport::fixturePath("/ingame")}) ZqFileUtils::AddSearchPath(dir);
        ZqFileUtils::ClearSearchPath();
    }
    void own(int itemId) {
        stRONDEL_ITEM owned{};
        owned.OwnedItemUID = 9000 + itemId;
        owned.ItemInfoUID = itemId;
        cGlobal::sharedClass()->getInventory()->AddItem(&owned, false);
    }
    struct Gear {
        int grade = 2, level = 5, dice = 501, diceEnchant = 3;
        std::vector<std::pair<int, int>> skills;  // (skill id, enchant)
    };
    static void equip(cPlayer* player, const Gear& gear) {
        USERINFO* user = player->GetUserInfo();
        user->stCharInfo.gradeType = gear.grade;
        user->stCharInfo.EnchantNum = gear.level;
        user->stCharInfo.EquipDiceItemInfoUID = gear.dice;
        user->stCharInfo.EquipDiceEnchantNum = gear.diceEnchant;
        std::memset(user->skillSlotinfo, 0, sizeof user->skillSlotinfo);
        for (size_t i = 0; i < gear.skills.size() && i < 4; ++i) {
            user->skillSlotinfo[i].SkillUID = gear.skills[i].first;
            user->skillSlotinfo[i].enchantNum = gear.skills[i].second;
        }
    }
    int compare(const Gear& mine, const Gear& theirs) {
        equip(me, mine);
        equip(winner, theirs);
        return CSceneGame::compareEquipment(*me, *winner);
    }

    Skills skills;
    RondelItemManager items;
    cPlayer* winner = nullptr;
};

// Each code in turn, the first that holds wins: card grade, card level, dice enchant, then the
// lucky items' grades, enchants and count. Without another owned dice the dice come first.
TEST_F(Equipment, TheFirstThingTheWinnerHadBetterNamesTheHint) {
    struct Case {
        const char* what;
        Gear mine, theirs;
        int code;
    };
    Gear same;
    Gear lowGrade = same;
    lowGrade.grade = 1;
    Gear lowLevel = same;
    lowLevel.level = 4;
    Gear lowDice = same;
    lowDice.diceEnchant = 2;
    Gear lowGradeLowDice = lowGrade;
    lowGradeLowDice.diceEnchant = 2;
    Gear oneGrade3 = same;  // grade 3 + 1 = 4, enchant 3 + 1 = 4, one item
    oneGrade3.skills = {{3, 3}};
    Gear twoGrade1 = same;  // (1 + 1) × 2 = 4, (1 + 1) × 2 = 4, two items
    twoGrade1.skills = {{1, 1}, {1, 1}};
    Gear oneGrade1 = same;
    oneGrade1.skills = {{1, 0}};
    Gear oneGrade1Enchanted = same;
    oneGrade1Enchanted.skills = {{1, 4}};
    Gear lowLevelBetterSkills = lowLevel;
    lowLevelBetterSkills.skills = {{3, 9}};
    for (const Case& c : {Case{"equal", same, same, 0}, Case{"card grade", lowGrade, same, 1},
                          Case{"card level", lowLevel, same, 2}, Case{"dice enchant", lowDice, same, 4},
                          Case{"dice before card", lowGradeLowDice, same, 4},
                          Case{"lucky-item grades", oneGrade1, oneGrade3, 5},
                          Case{"lucky-item enchants", oneGrade1, oneGrade1Enchanted, 6},
                          Case{"lucky-item count", oneGrade3, twoGrade1, 7},
                          Case{"better gear of mine", oneGrade1Enchanted, oneGrade1, 0},
                          Case{"card before lucky items", lowLevelBetterSkills, oneGrade1, 2}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compare(c.mine, c.theirs), c.code);
    }
}

// The dice: an earlier dice in the display order is code 3. Owning a dice after the first of
// the order puts the card checks first; owning only the first keeps the dice first.
TEST_F(Equipment, TheDiceOrderAndWhichComesFirst) {
    loadDice();
    Gear mine;
    mine.grade = 1;  // a lower card too
    mine.dice = 501;
    Gear theirs;
    theirs.dice = 503;
    own(501);
    EXPECT_EQ(compare(mine, theirs), 3);
    own(502);
    EXPECT_EQ(compare(mine, theirs), 1);
    mine.grade = theirs.grade;
    EXPECT_EQ(compare(mine, theirs), 3);
    // A later dice of mine, or one outside the order, is no hint.
    mine.dice = 503;
    theirs.dice = 501;
    EXPECT_EQ(compare(mine, theirs), 0);
    mine.dice = 777;
    EXPECT_EQ(compare(mine, theirs), 0);
}

}  // namespace
}  // namespace resulttest
