// The client state's social-point events, cheer points, maximum-enchant reward and chat lists.
#include <gtest/gtest.h>

#include <list>

#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/ScopedRestore.h"

namespace {

// Fixture around the shared cGlobal. The device clock is a lambda that reads the member now at
// each call, so a test moves time just by changing now.
class SocialState : public ::testing::Test {
protected:
    void SetUp() override {
        g = cGlobal::sharedClass();
        g->setDeviceClock([this] { return now; });
        g->setSettingsStore(nullptr);
        g->getInventory()->setGlobalDataManager(&data);
    }
    void TearDown() override {
        // data is a member and dies with the fixture, while the inventory belongs to the shared
        // state, so the inventory must drop its pointer first.
        g->getInventory()->setGlobalDataManager(nullptr);
    }
    _EVENT_INFO_CL event(int64_t seq, int kind, int state, int64_t start, int64_t end) {
        _EVENT_INFO_CL e{};
        e.EVENT_SEQ = seq;
        e.KIND = kind;
        e.STATE = state;
        e.START_DATETIME = start;
        e.END_DATETIME = end;
        return e;
    }
    // The list serves as a marker: restoring the options empties it, so a list that is still
    // filled shows that no restore has run.
    void forceSomeOption() { data.SetForceOptionData(std::list<_OPTION_DATA>{{1, 5}}); }
    cGlobal* g = nullptr;
    GlobalDataManager data;
    int64_t now = 1700000000;
};

TEST_F(SocialState, SocialPointEventRestoresOnceAfterItsEnd) {
    _EVENT_INFO_CL e = event(77, 9, 1, now - 100, now + 100);
    g->getInventory()->AddEventInfo(&e);
    // The event has to be in the inventory as well as handed to UpdateSPointEvent; the tests do
    // both, in this order, before they ask CheckSPointEvent.
    g->UpdateSPointEvent(&e);
    EXPECT_TRUE(g->getIsSPointApply());
    EXPECT_EQ(g->getApplySPointEventSeq(), 77);
    forceSomeOption();
    EXPECT_TRUE(g->CheckSPointEvent(9));
    EXPECT_FALSE(data.GetForceOptionData().empty());

    now += 100;  // exactly at the end: the check is strict
    EXPECT_FALSE(g->CheckSPointEvent(9));
    EXPECT_TRUE(data.GetForceOptionData().empty());
    EXPECT_FALSE(g->getIsSPointApply());
    EXPECT_EQ(g->getApplySPointEventSeq(), 0);

    // Filling the list again shows whether the next failing check restores a second time. The
    // applied flag and sequence were cleared by the first one, so it must leave the options alone.
    forceSomeOption();
    EXPECT_FALSE(g->CheckSPointEvent(9));
    EXPECT_FALSE(data.GetForceOptionData().empty());  // not restored again
    EXPECT_FALSE(g->CheckSPointEvent(10));
}

TEST_F(SocialState, CheckIsStrictAtTheStartAndStoppingAnEventRestores) {
    _EVENT_INFO_CL e = event(5, 9, 1, now, now + 100);
    g->getInventory()->AddEventInfo(&e);
    g->UpdateSPointEvent(&e);
    // The start equals now, and a strict comparison does not count that as started.
    EXPECT_FALSE(g->CheckSPointEvent(9));

    // Same kind, but started one unit before now, so it passes although event 5 is still in the
    // inventory and has not.
    _EVENT_INFO_CL f = event(6, 9, 1, now - 1, now + 100);
    g->getInventory()->AddEventInfo(&f);
    g->UpdateSPointEvent(&f);
    EXPECT_TRUE(g->CheckSPointEvent(9));
    forceSomeOption();
    // A sequence that matches no event returns false; the applied event 6 keeps running until its
    // own sequence is given.
    EXPECT_FALSE(g->StopEvent(12345));
    EXPECT_TRUE(g->StopEvent(6));
    EXPECT_TRUE(data.GetForceOptionData().empty());
    EXPECT_FALSE(g->getIsSPointApply());
    EXPECT_FALSE(g->CheckSPointEvent(9));
}

TEST_F(SocialState, CloverBonusKinds) {
    // The result depends on two things: whether the player's sPoint has reached the limit, and
    // whether the event's reward count is used up. Below the limit gives 3, at the limit 2; with
    // the rewards used up these become 1 and 4.
    _ReceiveSPointTable entry{};
    EXPECT_EQ(g->GetEventBonusType(nullptr, 5), 0);
    EXPECT_EQ(g->GetEventBonusType(&entry, 5), 0);  // no bonus event
    _EVENT_INFO_CL e = event(3, 126, 1, now - 10, now + 10);
    e.CURRENCY_TYPE = 4;
    g->getInventory()->AddEventInfo(&e);
    // The limit is a global that other tests read too, so its value is saved here and put back
    // when the scope ends.
    testsupport::ScopedRestore<decltype(LIMIT_RECV_SPOINT_COUNT)> savedLimit(LIMIT_RECV_SPOINT_COUNT);
    LIMIT_RECV_SPOINT_COUNT = 10;
    // An amount of 0 earns no bonus even while the event is running.
    EXPECT_EQ(g->GetEventBonusType(&entry, 0), 0);
    EXPECT_EQ(g->GetEventBonusType(&entry, 5), 3);
    // 10 points against a limit of 10: reaching the limit is enough, it need not be passed.
    g->GetMyPlayerInfoInLobby()->GetUserInfo()->sPoint = 10;
    EXPECT_EQ(g->GetEventBonusType(&entry, 5), 2);
    _EVENT_USER_INFO_CL progress{};
    progress.KIND = 126;
    progress.EVENT_SEQ = 3;
    // 2 of 2 rewards taken. The progress record is tied to the event by KIND 126 and EVENT_SEQ 3.
    progress.CURRENT_REWARD_COUNT = 2;
    progress.MAX_REWARD_COUNT = 2;
    g->getInventory()->AddEventUserInfo(&progress);
    EXPECT_EQ(g->GetEventBonusType(&entry, 5), 4);
    g->GetMyPlayerInfoInLobby()->GetUserInfo()->sPoint = 1;
    EXPECT_EQ(g->GetEventBonusType(&entry, 5), 1);
}

TEST_F(SocialState, SocialPointExperienceKinds) {
    int saved[SEND_SPOINT_EXP_COUNT];
    std::copy(SEND_SPOINT_EXP, SEND_SPOINT_EXP + SEND_SPOINT_EXP_COUNT, saved);
    // With the whole table at 0 only index 3 is enabled, whatever values were loaded before. The
    // checks use EXPECT, which runs on after a failure, so the copy at the end still puts the
    // global table back.
    std::fill(SEND_SPOINT_EXP, SEND_SPOINT_EXP + SEND_SPOINT_EXP_COUNT, 0);
    SEND_SPOINT_EXP[3] = 2;
    EXPECT_TRUE(g->CheckSPointExpEnable(3));
    EXPECT_FALSE(g->CheckSPointExpEnable(4));
    EXPECT_FALSE(g->CheckSPointExpEnable(17));
    EXPECT_FALSE(g->CheckSPointExpEnable(6));
    std::copy(saved, saved + SEND_SPOINT_EXP_COUNT, SEND_SPOINT_EXP);
}

// A stored time equal to now is already free, now + 1 is not yet, and a receiver without a record,
// 44, is free as well.
TEST_F(SocialState, CheerPointsAreFreeOnceTheirTimeHasCome) {
    g->addSentCheearPoint({42, now});
    g->addSentCheearPoint({43, now + 1});
    EXPECT_TRUE(g->isFreeSendCheerPoint(42));
    EXPECT_FALSE(g->isFreeSendCheerPoint(43));
    EXPECT_TRUE(g->isFreeSendCheerPoint(44));
}

TEST_F(SocialState, MaximumEnchantRewardNeedsAnItemOrAMail) {
    OWNED_SKILL_INFO item{};
    _MailBoxInfo mail{};
    mail.uID = 5;
    g->setMaxEnchantReward(&item, &mail);
    EXPECT_TRUE(g->getIsMaxEnchantReward());
    int64_t mailUid = g->getMaxEnchantRewardMail()->uID;
    EXPECT_EQ(mailUid, 5);
    // With both the item's and the mail's id at 0 there is no reward, and the stored mail is
    // overwritten rather than kept from the call before.
    mail.uID = 0;
    g->setMaxEnchantReward(&item, &mail);
    EXPECT_FALSE(g->getIsMaxEnchantReward());
    mailUid = g->getMaxEnchantRewardMail()->uID;
    EXPECT_EQ(mailUid, 0);
    item.ownedSkillUID = 9;
    // A null mail is accepted; the item's id of 9 is enough by itself.
    g->setMaxEnchantReward(&item, nullptr);
    EXPECT_TRUE(g->getIsMaxEnchantReward());
    g->Init();
    EXPECT_FALSE(g->getIsMaxEnchantReward());
    int64_t itemUid = g->getMaxEnchantRewardItem()->ownedSkillUID;
    EXPECT_EQ(itemUid, 0);
}

// Four lines reach the first list but only ann becomes a target: her second line is a duplicate,
// bob's line has type 8, and the line from "me" is passed with true as its second argument.
TEST_F(SocialState, ChatLinesAndReportTargets) {
    g->addChat(1, false, "ann", "a", "sns-a", 0, 10, eCHAT_MSG_TYPE_FIRST);
    g->addChat(1, false, "ann", "b", "sns-a", 0, 11, eCHAT_MSG_TYPE_FIRST);
    g->addChat(8, false, "bob", "c", "sns-b", 0, 12, eCHAT_MSG_TYPE_FIRST);
    g->addChat(1, true, "me", "d", "sns-me", 0, 13, eCHAT_MSG_TYPE_FIRST);
    g->addChat(1, false, "cy", "e", "sns-c", 0, 14, eCHAT_MSG_TYPE_SECOND);
    // 2 names neither list, so the line is dropped and the lookup for it gives null.
    g->addChat(1, false, "dd", "f", "sns-d", 0, 15, static_cast<eCHAT_MSG_TYPE>(2));
    std::vector<_ChatInfo>* first = g->getChatList(eCHAT_MSG_TYPE_FIRST);
    ASSERT_EQ(first->size(), 4u);
    EXPECT_EQ(first->front().chat, "d");  // the newest first
    EXPECT_FALSE(first->front().isShow);
    std::vector<_ReportTargeInfo>* targets = g->getReportTargetList(eCHAT_MSG_TYPE_FIRST);
    ASSERT_EQ(targets->size(), 1u);
    EXPECT_EQ(targets->front().snsUID, "sns-a");
    EXPECT_EQ(g->getChatList(eCHAT_MSG_TYPE_SECOND)->size(), 1u);
    EXPECT_EQ(g->getReportTargetList(eCHAT_MSG_TYPE_SECOND)->size(), 1u);
    EXPECT_EQ(g->getChatList(static_cast<eCHAT_MSG_TYPE>(2)), nullptr);
    g->ClearChatList();
    // Clearing empties the vectors in place, so pointers fetched earlier can still be used.
    EXPECT_TRUE(first->empty());
    EXPECT_TRUE(targets->empty());
    EXPECT_EQ(g->getChatMarker(), -1);
    EXPECT_EQ(g->getChatTime(), 0);
}

TEST_F(SocialState, SentPointsAreFoundByReceiverAndRemoved) {
    auto* sent = new cSendSocialPointInfo();
    _SendSPointTable record{};
    record.uID = 1;
    // The lookup compares this receiver id, 99, and not the map key, which is 1 like the record's
    // uID.
    record.recvUserUID = 99;
    sent->SetInfo(&record);
    (*g->getSendSPList())[1] = sent;
    EXPECT_EQ(g->GetSendSocialPointInfoByReceiveSNSUid(99), sent);
    EXPECT_EQ(g->GetSendSocialPointInfoByReceiveSNSUid(98), nullptr);
    g->RemoveSendSocialPointInfo(1);
    EXPECT_TRUE(g->getSendSPList()->empty());
    (*g->getReceiveSPList())[4] = new cReceiveSocialPointInfo();
    // A newly built entry already counts as active, and it does not add to the mail count.
    EXPECT_EQ(g->GetReceiveSPActiveCount(), 1);
    EXPECT_EQ(g->GetMailBoxActiveCount(), 0);
}

}  // namespace
