// The small family popups: the pay question and the shortage popup with its shop tabs, the
// status notice's close actions, the ring safe's gauges and pages, and the points recovery
// rules with their absolute values and recovery request.
#include "FamilyFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyCurrencyPopups.h"
#include "screens/Family/cFamilyNoticePopup.h"
#include "screens/Family/cFamilySafePopup.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"

namespace familytest {
namespace {

// Receives the pay popup's callback and keeps the answers in the order they came, so a test can
// check both how often it was called and with what. It must outlive the popups that point to it.
class Payer : public engine::Ref {
public:
    void onPay(bool canPay) { answers.push_back(canPay); }
    std::vector<bool> answers;
};

class FamilyPopupsTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        writePopupLayouts();
    }
    // Writes the whole layout file in one go, so a control that a test reads or presses has to be
    // listed here. Tests that call setGroups run this again afterwards.
    void writePopupLayouts() {
        const std::vector<std::string> yesNoBox = {scene("<scene>resize"), text("<text>title", 120),
                                                   text("<text>body", 60), text("<_text>ok", 20),
                                                   scene("<btn>ok", "panel", 30, 20), scene("<btn>no", "panel", 90, 20)};
        // The pay box is the yes/no box plus the currency icon and the price, so a change to the
        // shared controls reaches both.
        std::vector<std::string> payBox = yesNoBox;
        payBox.push_back(scene("<_scene>icon_currency"));
        payBox.push_back(text("<_text>price", 40));
        const std::vector<std::string> ring = {
            text("<text>ring_num", 150), layer("<layer>ring_limit_gauge", 130), text("<text>ring_limit_num", 110),
            scene("<scene>ring_tab1"), scene("<scene>ring_tab2"), text("<text>how_to_d", 90), text("<text>how_to2_d", 90),
            text("<text>how_to", 90), text("<text>how_to2", 90), text("<_text>info_font", 70),
            text("<_text>info_font2", 70), text("<text>caution", 50), text("<text>caution2", 50),
            scene("<btn>ring_tab1", "panel", 20, 10), scene("<btn>ring_tab2", "panel", 80, 10),
            scene("<btn>close", "panel", 150, 10)};
        const std::vector<std::string> rp = {text("<text>title", 150), text("<text>info1", 130), text("<text>info2", 110),
                                              text("<text>info3", 90), scene("<btn>RpGet", "panel", 20, 10),
                                              scene("<btn>ok", "panel", 80, 10), scene("<btn>close", "panel", 150, 10)};
        dir.write("spr/Family_main.zqspr",
                  file({multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBox), multi("pop_pay", payBox),
                        multi("pop_ring", ring), multi("pop_RPtime", rp),
                        multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)})},
                       {"pop_ring_gauge_green", "pop_ring_gauge_red"}));
        ZqFileUtils::ClearSearchPath();
    }
    // The family home of the own family (a member of grade 0), current.
    void enterOwnHome() {
        // Joining comes first, because the scene change below is given the address of the own
        // family's info.
        joinFamily(0);
        family->changeFamilyHomeScene(&family->getFamilyInfo(), 0, false, 0);
        testsupport::finishSceneTransition();
        // A failed ASSERT leaves only this helper, not the test that called it. The caller would
        // run on in the wrong scene and fail at its own checks.
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    }
    // A status-change notice queued for the current scene and shown by the queue; null when it
    // waits for the lobby or is not shown.
    cFamilyNoticePopup* shownAtOnce(int id) {
        cFamilyNoticePopup* notice = cFamilyNoticePopup::show(2, id);
        // A notice filed for the lobby would not come up in the present scene, so it counts as not
        // shown and the queue is not started.
        if (!notice || cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_LOBBY) != 0) return nullptr;
        cGlobal::sharedClass()->setCompleteScoreRankInfo(true);  // scenes other than the lobby show their queue after it
        cPopUpManager::sharedClass()->startPopup();
        frames(5, 0.1f);
        // Having a parent is the sign that the queue has really attached the popup; a notice that
        // is merely queued has none.
        return notice->getParent() ? notice : nullptr;
    }
    // Both ring counts are set together, since the record is replaced as a whole. Popups read it
    // when they are initialised, so call this before.
    void setRing(int64_t daily, int64_t total) {
        stFAMILY_RING ring{};
        ring.DailyRing = daily;
        ring.TotalRing = total;
        family->setFamilyRing(ring);
    }
};

TEST_F(FamilyPopupsTest, ThePayQuestionTellsTheCallerWhetherThePlayerHoldsTheAmountAndDeductsNothing) {
    enterLobby();
    me()->tUserMoney = 500;
    Payer payer;
    // With 500 held, 400 is covered and 600 is not. The box closes after "ok" in both cases, and
    // the shortage is only reported to the caller through the false answer.
    for (const long long amount : {400LL, 600LL}) {
        cFamilyUseCurrencyPopup* pay =
            cFamilyUseCurrencyPopup::show("pay?", "title", CURRENCY_MONEY, amount, &payer, &Payer::onPay);
        ASSERT_NE(pay, nullptr);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyUseCurrencyPopup::kTag), pay);
        EXPECT_TRUE(pay->sendCommand("<btn>ok"));
        frames(5, 0.1f);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyUseCurrencyPopup::kTag), nullptr);
    }
    EXPECT_EQ(payer.answers, (std::vector<bool>{true, false}));
    // The amount is still 500 after a true answer: the popup compares and reports, and taking the
    // money is left to others.
    const int64_t held = me()->tUserMoney;
    EXPECT_EQ(held, 500);
    // "no" closes without asking.
    cFamilyUseCurrencyPopup* pay = cFamilyUseCurrencyPopup::show("pay?", "t", CURRENCY_MONEY, 1, &payer, &Payer::onPay);
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->sendCommand("<btn>no"));
    frames(5, 0.1f);
    // Still the two answers from the loop, so "no" did not call back with false either.
    EXPECT_EQ(payer.answers.size(), 2u);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyUseCurrencyPopup::kTag), nullptr);
}

TEST_F(FamilyPopupsTest, TheShortagePopupNamesTheShopTabOfEachCurrency) {
    enterLobby();
    // The text has to be in the table before show, because the button label is read while the
    // popup is built.
    cStringTable::sharedClass()->setText("v62_1257", "to the shop");
    cFamilyNeedCurrencyPopup* need = cFamilyNeedCurrencyPopup::show("short", "t", CURRENCY_SOCIAL);
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyNeedCurrencyPopup::kTag), need);
    EXPECT_EQ(textIn(need, "<_text>ok"), "to the shop");
    struct Case {
        int currency, main, sub;
    };
    // Currencies 1 and 2 share sub tab 6, 3 and 5 share 7, and 4 has 8, all under main tab 1.
    // Numbers without an entry of their own, such as 0 and 7, fall back to main tab 0 and sub tab
    // 4.
    for (const Case& c : std::vector<Case>{{1, 1, 6}, {2, 1, 6}, {3, 1, 7}, {4, 1, 8}, {5, 1, 7}, {0, 0, 4}, {7, 0, 4}}) {
        // Starting from -1, which no case expects, makes an output that was never written show up
        // as a failure.
        int mainTab = -1;
        int subTab = -1;
        cFamilyNeedCurrencyPopup::shopTabOf(c.currency, mainTab, subTab);
        EXPECT_EQ(mainTab, c.main) << c.currency;
        EXPECT_EQ(subTab, c.sub) << c.currency;
    }
    EXPECT_TRUE(need->sendCommand("<btn>no"));
    frames(5, 0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyNeedCurrencyPopup::kTag), nullptr);
}

TEST_F(FamilyPopupsTest, AnExpulsionInTheLobbyWaitsForTheLobbyAndANewerNoticeReplacesIt) {
    enterLobby();
    // Each notice row with a body of its own.
    std::vector<stFamilyNotice> rows;
    for (const auto& notice :
         {std::make_pair(int{FM_STATUS_REJECT}, "nt_reject"), std::make_pair(int{FM_STATUS_KICK}, "nt_kick")}) {
        // The zero fill matters: the names are copied below without their terminator, and the
        // zeros after them end the strings.
        stFamilyNotice row{};
        row.eKind = 2;
        row.id = notice.first;
        // The title key starts at byte 0 of the rest and the body key at byte 16, so the title key
        // must stay shorter than 16 characters. "nt_title" uses 8.
        std::memcpy(row.rest, "nt_title", 8);
        std::memcpy(row.rest + 16, notice.second, std::strlen(notice.second));
        rows.push_back(row);
    }
    writeRecords("Data/FamilyNotice.dat", rows);
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyNotice("Data/FamilyNotice.dat"));
    // The rows hold string table keys and not the shown text, so each key gets a text of its own
    // by which the two notices can be told apart.
    cStringTable::sharedClass()->setText("nt_kick", "you were expelled");
    cStringTable::sharedClass()->setText("nt_reject", "your request was refused");
    joinFamily(0);
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    // Looks the queue up anew on every call, which matters because the second notice takes the
    // place of the first.
    auto queued = [] {
        return dynamic_cast<cFamilyNoticePopup*>(
            cPopUpManager::sharedClass()->getChildByOrderAndScene(cFamilyNoticePopup::kOrder, SCENE_LOBBY));
    };
    // The message body is just the status id in 4 bytes; the kind 2 checked below is supplied by
    // the receiver of the message.
    std::vector<char> body(4);
    put(body, 0, int32_t{FM_STATUS_KICK});
    receive(netid::SC_FAMILY_NOTICE, body);
    cFamilyNoticePopup* first = queued();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getKind(), 2);
    EXPECT_EQ(textIn(first, "<text>body"), "you were expelled");
    put(body, 0, int32_t{FM_STATUS_REJECT});
    receive(netid::SC_FAMILY_NOTICE, body);
    cFamilyNoticePopup* second = queued();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textIn(second, "<text>body"), "your request was refused");
    // One waiting popup after two messages: the second replaced the first instead of lining up
    // behind it. The pointer to the first notice must not be used any more.
    EXPECT_EQ(cPopUpManager::sharedClass()->getNotShowPopupCountByOrder(cFamilyNoticePopup::kOrder), 1);
}

TEST_F(FamilyPopupsTest, AStatusNoticeInTheHomeClosesTheFamilyBoxAndShowsForAnyScene) {
    enterLobby();
    loadFamilyNotices(2, {FM_STATUS_KICK});
    enterOwnHome();
    // A general family box has to be open beforehand so that its disappearance can be put down to
    // the notice.
    ASSERT_NE(cFamilyMessageBox::showOk("nt_body", "nt_title", cFamilyManager::kTagGeneral), nullptr);
    ASSERT_NE(box(cFamilyManager::kTagGeneral), nullptr);
    cFamilyNoticePopup* notice = cFamilyNoticePopup::show(2, FM_STATUS_KICK);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
    // Scene -1 stands for any scene. Outside the lobby the notice is filed there, so it does not
    // have to wait for a return to the lobby.
    EXPECT_EQ(cPopUpManager::sharedClass()->getChildByOrderAndScene(cFamilyNoticePopup::kOrder, -1), notice);
    EXPECT_EQ(cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_LOBBY), 0);
}

TEST_F(FamilyPopupsTest, ClosingAnExpulsionInTheHomeClearsTheFamilyAndReturnsToTheLobby) {
    enterLobby();
    loadFamilyNotices(2, {FM_STATUS_KICK});
    enterOwnHome();
    cFamilyNoticePopup* notice = shownAtOnce(FM_STATUS_KICK);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->sendCommand("<btn>ok"));
    // The family is checked before the transition is finished: closing the notice clears the data
    // at once, while the lobby is reached only when the scene change has run.
    const int64_t famId = family->getFamilyInfo().FamID;
    EXPECT_EQ(famId, 0);
    EXPECT_EQ(family->getMember(kMe), nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(FamilyPopupsTest, ClosingAJoinNoticeInTheEnterSceneLeadsIntoTheFamilyHomeWithNoWayBack) {
    enterLobby();
    loadFamilyNotices(2, {FM_STATUS_MEMBER});
    joinFamily(-1);
    // An earlier scene is put on the list on purpose, as an empty list at the end would prove
    // nothing if it had been empty from the start.
    cGlobal::sharedClass()->AddPrevScene(SCENE_ROOM, 3);
    // Sets only the scene id, without building the enter scene; that id is what the notice's close
    // action has to go by.
    scenes->setCurSceneID(SCENE_FAMILY_ENTER);
    cFamilyNoticePopup* notice = shownAtOnce(FM_STATUS_MEMBER);
    ASSERT_NE(notice, nullptr);
    // The back key presses "ok".
    notice->onKeyReleased(static_cast<engine::EventKeyboard::KeyCode>(6), nullptr);
    // The way back is dropped by the press itself, before the move to the family home is finished.
    EXPECT_TRUE(cGlobal::sharedClass()->getPrevSceneList()->empty());
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    EXPECT_TRUE(family->isFamilyMember());
}

TEST_F(FamilyPopupsTest, ALoginNoticeOnlyCloses) {
    enterLobby();
    loadFamilyNotices(1, {FM_STATUS_KICK});
    joinFamily(0);
    // The same expulsion status as in the home test, but of kind 1. The kind decides that "ok"
    // closes the popup without clearing the family.
    cFamilyNoticePopup* notice = cFamilyNoticePopup::show(1, FM_STATUS_KICK);
    ASSERT_NE(notice, nullptr);
    frames(5, 0.1f);
    EXPECT_TRUE(notice->sendCommand("<btn>ok"));
    EXPECT_TRUE(family->isFamilyMember());
    // Runs out any scene change that might have been started, so that one begun by mistake would
    // be seen in the next line.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(FamilyPopupsTest, TheRingSafeGaugeFollowsTodaysRingsAgainstTheDailyLimit) {
    enterLobby();
    // The last number, 40, is the daily ring limit used by all the cases below.
    setGroups({{1, 3, 40}});
    writePopupLayouts();
    struct Case {
        int64_t daily;
        bool green, red;
        float ratio;  // of the shown sprite
        const char* limitText;
    };
    // With 0 rings neither sprite is shown, so that case's ratio is not compared. 39 of 40 is
    // green at 0.975, and reaching the limit turns the gauge red. 55 stays at a full 1.0 while the
    // text still tells the real 55/40.
    for (const Case& c : std::vector<Case>{{0, false, false, 0.0f, "0/40"},
                                           {39, true, false, 39.0f / 40.0f, "39/40"},
                                           {40, false, true, 1.0f, "40/40"},
                                           {55, false, true, 1.0f, "55/40"}}) {
        // The counts are set before the popup is initialised, and each case gets a new popup, so
        // no gauge state carries over from one case to the next.
        setRing(c.daily, 1234567);
        FamilySafePopup* safe = FamilySafePopup::node();
        ASSERT_TRUE(safe->InitFamilySafePopup());
        CCZqSprite* green = safe->getGauge(FamilySafePopup::TAG_GREEN);
        CCZqSprite* red = safe->getGauge(FamilySafePopup::TAG_RED);
        ASSERT_NE(green, nullptr);
        ASSERT_NE(red, nullptr);
        EXPECT_EQ(green->isVisible(), c.green) << c.daily;
        EXPECT_EQ(red->isVisible(), c.red) << c.daily;
        if (c.green) { EXPECT_FLOAT_EQ(green->aniGetProgressRatio(), c.ratio); }
        if (c.red) { EXPECT_FLOAT_EQ(red->aniGetProgressRatio(), c.ratio); }
        EXPECT_EQ(textIn(safe, "<text>ring_limit_num"), c.limitText);
        EXPECT_EQ(textIn(safe, "<text>ring_num"), "1,234,567");
    }
}

TEST_F(FamilyPopupsTest, TheRingSafePagesSwapTheirTextsAndTabs) {
    enterLobby();
    setRing(0, 0);
    FamilySafePopup* safe = FamilySafePopup::node();
    ASSERT_TRUE(safe->InitFamilySafePopup());
    auto tabEnabled = [&](const char* name) { return safe->getControlAsCCZqMenuItemSprite(name)->isEnabled(); };
    EXPECT_TRUE(shown(safe, "<text>how_to_d"));
    EXPECT_FALSE(shown(safe, "<text>how_to"));
    // The tab of the open page is the disabled one, so the page in view can't be chosen again.
    EXPECT_FALSE(tabEnabled("<btn>ring_tab1"));
    EXPECT_TRUE(safe->sendCommand("<btn>ring_tab2"));
    for (const char* c : {"<scene>ring_tab2", "<text>how_to", "<text>how_to2", "<_text>info_font2", "<text>caution2"})
        EXPECT_TRUE(shown(safe, c)) << c;
    for (const char* c : {"<scene>ring_tab1", "<text>how_to_d", "<text>how_to2_d", "<_text>info_font", "<text>caution"})
        EXPECT_FALSE(shown(safe, c)) << c;
    EXPECT_TRUE(tabEnabled("<btn>ring_tab1"));
    EXPECT_FALSE(tabEnabled("<btn>ring_tab2"));
    // Going back checks that the swap works in both directions and not only from the freshly
    // opened state.
    EXPECT_TRUE(safe->sendCommand("<btn>ring_tab1"));
    EXPECT_FALSE(tabEnabled("<btn>ring_tab1"));
    EXPECT_TRUE(tabEnabled("<btn>ring_tab2"));
    EXPECT_TRUE(shown(safe, "<text>caution"));
}

TEST_F(FamilyPopupsTest, ThePointsRecoveryRulesShowAbsoluteValuesAndAskForARecovery) {
    enterLobby();
    // The recovery time is held in seconds: 1800 / 60 gives the 30 minutes in the expected text.
    setGroups({{1, 16, 1800}});
    writePopupLayouts();
    cStringTable::sharedClass()->setText(
        "v62_1375", "##RpRecoveryValue## of ##RpRecoveryMax##, lost ##RpLostToday##, every ##RpRecoveryTime## min");
    cStringTable::sharedClass()->setText("v62_1334", "recover");
    cFamilyRPChargePopup* rp = cFamilyRPChargePopup::node();
    // The arguments are mode, maximum, recovery value and points lost today. The signs of -5 and
    // -2 are dropped, so the text reads "3 of 5, lost 2". Mode 1 offers the recovery button in
    // place of "ok".
    ASSERT_TRUE(rp->initFamilyRPChargePopup(1, -5, 3, -2));
    EXPECT_EQ(textIn(rp, "<text>info2"), "3 of 5, lost 2, every 30 min");
    EXPECT_EQ(textIn(rp, "<text>title"), "recover");
    EXPECT_TRUE(shown(rp, "<btn>RpGet"));
    EXPECT_FALSE(shown(rp, "<btn>ok"));
    clearSent();
    EXPECT_TRUE(rp->sendCommand("<btn>RpGet"));
    // The inner braces are one message with an empty body. This differs from an empty list, which
    // would mean that nothing was sent.
    EXPECT_EQ(sent(6152), (std::vector<std::vector<char>>{{}}));

    cFamilyRPChargePopup* info = cFamilyRPChargePopup::node();
    // Mode 0 only informs, so it has "ok" and no recovery button. Mode 3 below is not known and
    // makes the initialisation fail.
    ASSERT_TRUE(info->initFamilyRPChargePopup(0, 1, 1, 1));
    EXPECT_FALSE(shown(info, "<btn>RpGet"));
    EXPECT_TRUE(shown(info, "<btn>ok"));
    EXPECT_FALSE(cFamilyRPChargePopup::node()->initFamilyRPChargePopup(3, 1, 1, 1));
}

}  // namespace
}  // namespace familytest
