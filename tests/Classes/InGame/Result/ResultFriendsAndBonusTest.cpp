// The rank among friends after a match, the game-over rows in the rankings, the bonus grid's
// event, new-user and buff icons, and the tutorial reward layer.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "screens/InGame/Result/cObserveResultPopup.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ResultFixture.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"

namespace resulttest {
namespace {

class FriendsAndBonus : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        if (HasFatalFailure()) return;
        std::snprintf(me->GetUserInfo()->snsUID, sizeof(me->GetUserInfo()->snsUID), "me");
        me->GetUserInfo()->snsType = 1;
        cUtil::rankingMan.Clear();
        cUtil::popularPointRankingMan.Clear();
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
        // a fixed device clock: the rows' update time is compared with the server time
        cGlobal::sharedClass()->setDeviceClock([] { return int64_t{1767000000}; });
    }
    void TearDown() override {
        cGlobal::sharedClass()->setDeviceClock(nullptr);
        cBuffSystemManager::sharedClass()->ClearBuffSystemInfo();
        cGlobal::sharedClass()->getInventory()->ClearEventInfo();
        cGlobal::sharedClass()->getInventory()->ClearEventUserInfo();
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        cGlobal::sharedClass()->getInventory()->setSkillManager(nullptr);
        cTutorialManager::sharedClass()->SetPlayCheat(false);
        cTutorialManager::sharedClass()->setTutorialGamePlay(0);
        cUtil::rankingMan.Clear();
        cUtil::popularPointRankingMan.Clear();
        for (const std::string& key : friends) {
            auto* map = cSNSManager::getInstance()->getFriendMap();
            auto it = map->find(key);
            if (it == map->end()) continue;
            it->second->release();
            map->erase(it);
        }
        ResultScreen::TearDown();
    }
    cFriendInfo* addFriend(const std::string& key, int64_t uid, int64_t score) {
        auto* f = new cFriendInfo();  // the friend map's reference
        f->setUID(key);
        f->setUserUID(uid);
        f->setFriendType(FRIEND_TYPE_SNS);
        f->setIsFriend(true);
        f->setScore(score);
        (*cSNSManager::getInstance()->getFriendMap())[key] = f;
        friends.push_back(key);
        rank(key, score);
        return f;
    }
    // Loads a table from a content folder of its own; the folder's start and end reset the file
    // search, so the result layouts are found again afterwards.
    template <class T>
    bool load(const char* file, const std::vector<T>& rows, bool (RondelItemManager::*loader)(const char*)) {
        bool loaded = false;
        {
            datatest::ContentRoot root;
            root.putRecords<T>(file, rows);
            loaded = (tables.*loader)(file);
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/result"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/ingame"));
        ZqFileUtils::ClearSearchPath();
        return loaded;
    }
    static void rank(const std::string& key, int64_t score) {
        _RankSortInfo info;
        info.uid = key;
        info.score = score;
        cUtil::rankingMan.AddScoreInfo(info);
        cUtil::rankingMan.Sort();
    }
    // What the game-over message keeps in the match scene for a row.
    void kept(int i, int64_t uid, int64_t score, int64_t bonus = 0, int64_t likes = 0) {
        SceneGameOverRecord* r = game->getGameOverRecord(i);
        r->userUID = uid;
        r->rankScore = score;
        r->bonus = bonus;
        r->popularPoint = likes;
    }
    void wonAgainst900() {
        row(record, 0, 777, kServer, 0, 500);
        row(record, 1, 900, 0, 1, 300);
    }
    static std::vector<std::string> items(cResult* r) {
        std::vector<std::string> names;
        CCZqScrollLayerEx* list = r ? r->getBonusScrollListLayer() : nullptr;
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* item = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i)))
                names.emplace_back(item->getMultiSceneName().c_str());
        return names;
    }
    static bool has(const std::vector<std::string>& names, const std::string& name) {
        for (const std::string& n : names)
            if (n == name) return true;
        return false;
    }

    RondelItemManager tables;
    std::vector<std::string> friends;
};

// The game-over rows go into this week's ranking: my row under my key, a friend's under the
// friend's (whose record takes the score, the likes and a first update time), a stranger's not.
TEST_F(FriendsAndBonus, GameOverRowsEnterTheRankings) {
    cFriendInfo* friendA = addFriend("fa", 900, 300);
    kept(0, 777, 240, 10, 4);
    kept(1, 900, -80, 20, 2);  // below zero counts as 0
    kept(2, 555, 999);         // no friend: skipped
    game->applyGameOverResultRankScore();
    EXPECT_EQ(cUtil::rankingMan.GetRankSortInfo("me").score, 250);
    EXPECT_EQ(cUtil::rankingMan.GetRankSortInfo("fa").score, 0);
    EXPECT_EQ(friendA->getScore(), 0);
    EXPECT_EQ(friendA->getPopularPoint(), 2);
    EXPECT_EQ(friendA->getUpdateDateTime(), cGlobal::sharedClass()->getServerTime());
    EXPECT_EQ(cUtil::rankingMan.GetCount(), 2);
    EXPECT_EQ(cUtil::getPopularPointRank("me"), 1);
}

// A won match re-ranks me among friends: 501 is queued when I climb past a friend, or when I was
// not ranked before and a friend now stands below me; not when my place stays.
TEST_F(FriendsAndBonus, RankUpAmongFriendsAfterAWin) {
    struct Case {
        const char* name;
        bool rankedBefore;
        int64_t matchScore;
        bool queued;
    };
    const Case cases[] = {
        {"climbs past the second friend", true, 250, true},
        {"stays third", true, 150, false},
        {"first ranking with a friend below", false, 250, true},
    };
    cFriendInfo* friendA = addFriend("fa", 900, 300);
    cFriendInfo* friendB = addFriend("fb", 901, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cUtil::rankingMan.Clear();
        friendA->setScore(300);
        friendB->setScore(200);
        rank("fa", 300);
        rank("fb", 200);
        if (c.rankedBefore) rank("me", 100);
        me->GetUserInfo()->weekRankScore = 100;
        kept(0, 777, c.matchScore);
        wonAgainst900();
        resultArrived(c.matchScore);
        cResult* r = open(&record);
        ASSERT_NE(r, nullptr);
        tick(0.1);  // the screen's queue opens the rank-up first
        EXPECT_EQ(r->getChildByTag(RESULT_POP_RANKUP) != nullptr, c.queued);
        EXPECT_EQ(+me->GetUserInfo()->weekRankScore, c.matchScore);
        EXPECT_EQ(cUtil::GetRank("me", false), c.matchScore > 200 ? 2 : 3);
        r->removeFromParent();
    }
}

// A lost match applies the rows too (then the defence offer is queued).
TEST_F(FriendsAndBonus, ALossAppliesTheRowsToo) {
    addFriend("fa", 900, 300);
    kept(0, 777, 40);
    row(record, 0, 777, kServer, 1);
    row(record, 1, 900, 0, 0);
    resultArrived(40);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(cUtil::rankingMan.GetRankSortInfo("me").score, 40);
    tick(0.1);
    EXPECT_EQ(r->getChildByTag(RESULT_POP_RANKUP), nullptr);
}

// A watcher's match end shows the watcher's result and puts the rows into the rankings too.
TEST_F(FriendsAndBonus, AWatchersResultPutsTheRowsIntoTheRankings) {
    cFriendInfo* friendA = addFriend("fa", 900, 300);
    kept(0, 900, 420, 5, 7);
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    map->INGAME_GAMEOVER(0, nullptr);
    cGlobal::sharedClass()->setWatchingObserveGame(false);
    EXPECT_NE(dynamic_cast<cObserveResultPopup*>(game->getChildWithZorderTag(cResult::kTag, 0)), nullptr);
    EXPECT_EQ(cUtil::rankingMan.GetRankSortInfo("fa").score, 425);
    EXPECT_EQ(friendA->getPopularPoint(), 7);
}

// The bonus grid asks for the item table: without it nothing is listed.
TEST_F(FriendsAndBonus, NoBonusIconsWithoutTheItemTable) {
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
    row(record, 0, 777, kServer, 1);
    row(record, 1, 900, 0, 0);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(items(r).empty());
}

// Event bonuses on a win (both the event and my progress of kind 87 / 88 held), the running
// new-user package, and the owned buffs' result icons; a score-keeping buff only after a loss,
// where it also keeps the defence icon away.
TEST_F(FriendsAndBonus, EventNoviceAndBuffIcons) {
    auto buff = [](int id, int effect, const char* icon) {
        _BUFF_SYSTEM_DATA_INFO b = datatest::zeroed<_BUFF_SYSTEM_DATA_INFO>();
        b.BuffCD = id;
        b.BuffEffectType = effect;
        std::snprintf(b.GameResultBuffIcon, sizeof(b.GameResultBuffIcon), "%s", icon);
        return b;
    };
    ASSERT_TRUE(load<_BUFF_SYSTEM_DATA_INFO>("Data/BuffTable.dat",
                                             {buff(1, 3, "bonus_icon5"), buff(2, 9, "bonus_icon7"), buff(3, 4, "0")},
                                             &RondelItemManager::LoadBuffTable));
    for (int id : {1, 2, 3}) {
        BUFF_SYSTEM_INFO owned;
        owned.BuffCD = id;
        owned.ExpireDate = cGlobal::sharedClass()->getServerTime() + 30 * 86400;  // applied for a month
        cBuffSystemManager::sharedClass()->AddBuffSystemInfo(&owned);
    }
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    _EVENT_INFO_CL event{};
    event.EVENT_SEQ = 41;
    event.KIND = 87;
    inventory->AddEventInfo(&event);
    _EVENT_USER_INFO_CL progress{};
    progress.EVENT_SEQ = 41;
    progress.KIND = 87;
    inventory->AddEventUserInfo(&progress);
    me->GetUserInfo()->newUserPackageExpireTime = cGlobal::sharedClass()->getServerTime() + 100;

    wonAgainst900();
    cResult* won = open(&record);
    const std::vector<std::string> winIcons = items(won);
    EXPECT_TRUE(has(winIcons, "bonus_icon12"));
    EXPECT_FALSE(has(winIcons, "bonus_icon15"));  // no event of kind 88
    EXPECT_TRUE(has(winIcons, "bonus_icon6"));
    EXPECT_TRUE(has(winIcons, "bonus_icon5"));
    EXPECT_FALSE(has(winIcons, "bonus_icon7"));
    ASSERT_FALSE(winIcons.empty());
    EXPECT_EQ(winIcons.back(), "bonus_icon5");  // the buffs follow the outcome icon
    won->removeFromParent();

    me->GetUserInfo()->newUserPackageExpireTime = cGlobal::sharedClass()->getServerTime();
    GAMEOVERRESULT lostRecord{};
    row(lostRecord, 0, 777, kServer, 1);
    row(lostRecord, 1, 900, 0, 0);
    cResult* lost = open(&lostRecord);
    std::vector<std::string> lossIcons = items(lost);
    EXPECT_FALSE(has(lossIcons, "bonus_icon12"));
    EXPECT_FALSE(has(lossIcons, "bonus_icon6"));
    EXPECT_TRUE(has(lossIcons, "bonus_icon7"));
    auto* holder = dynamic_cast<CCZqUILayer*>(lost->getBonusScrollListLayer()->getItemByIndex(
        lost->getBonusScrollListLayer()->getItemCount() - 1));
    ASSERT_NE(holder, nullptr);
    engine::Node* buffLayer = holder->getControl("<layer>icon_buff");
    ASSERT_NE(buffLayer, nullptr);
    EXPECT_EQ(buffLayer->getChildrenCount(), 1u);  // the buff animation
    lost->DefencMyRp(10, -20);
    lossIcons = items(lost);
    EXPECT_FALSE(has(lossIcons, "bonus_icon14"));
}

// Inside the first tutorials the reward scene of the tutorial's record plays as tag 508; its
// ok leaves the room.
TEST_F(FriendsAndBonus, TutorialRewardLayerAndItsWayOut) {
    TUTORIAL_REWARD_INFO info{};
    info.tutorialIndex = 40;
    const char scene[] = "WinReward";
    std::memcpy(reinterpret_cast<char*>(&info) + cResult::kTutorialRewardSceneOffset, scene, sizeof(scene));
    ASSERT_TRUE(load<TUTORIAL_REWARD_INFO>("Data/tutorial.dat", {info}, &RondelItemManager::LoadTutorialReward));
    SkillManager skills;
    cGlobal::sharedClass()->getInventory()->setSkillManager(&skills);
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    tutorials->SetPlayCheat(true);  // the tutorial group is not finished
    wonAgainst900();
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);

    tutorials->setTutorialGamePlay(46);
    EXPECT_FALSE(r->ShowTutorialRewardUI());
    tutorials->setTutorialGamePlay(40);
    ASSERT_TRUE(r->ShowTutorialRewardUI());
    auto* reward = dynamic_cast<CCZqUILayer*>(r->getChildByTag(cResult::kTutorialRewardTag));
    ASSERT_NE(reward, nullptr);
    EXPECT_STREQ(reward->getMultiSceneName().c_str(), "WinReward");
    reward->sendCommand("<btn>ok");
    EXPECT_EQ(r->getChildByTag(cResult::kTutorialRewardTag), nullptr);
    const std::vector<char> body = sent(2807);
    EXPECT_FALSE(body.empty());

    tutorials->SetPlayCheat(false);  // the group finished: no reward layer
    EXPECT_FALSE(r->ShowTutorialRewardUI());
}

}  // namespace
}  // namespace resulttest
