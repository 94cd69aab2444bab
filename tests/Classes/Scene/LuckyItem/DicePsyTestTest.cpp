// The dice personality test from its start popup to the result: the drawn questions, the group the
// answers choose, the 1.5 s loading screen on the virtual clock, the preselected dice and the
// reward request at the loopback peer.
#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"

#include <memory>

#include "ui/CCZqMenuItemSprite.h"
#include "screens/LuckyItem/cDicePsyTest.h"
#include "screens/Event/cEventPopupEx.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RecommendItemManager.h"
#include "model/MathUtil.h"
#include "screens/Common/cMessageBox.h"
#include "engine/Scheduler.h"

namespace {

using namespace luckyscenetest;

// The same three ids stand in the item table and in all five dice groups, so a group is told apart
// by its description and not by its dice.
constexpr int kDice[3] = {60101, 60102, 60103};

// The draws the random source answers, in order; an empty list answers the low end.
std::vector<int>& draws() {
    // The random source is installed as a plain function pointer, which can carry no state of its
    // own. The list therefore lives in a static that both nextDraw() and the tests reach.
    static std::vector<int> list;
    return list;
}
// Takes the next listed value and uses it up, then clamps it to the range asked for: a listed 5 in
// a range of 0 to 1 answers 1. Once the list is empty each draw answers lo. The list must follow
// the order in which the code draws.
int nextDraw(int lo, int hi) {
    std::vector<int>& list = draws();
    const int v = list.empty() ? lo : list.front();
    if (!list.empty()) list.erase(list.begin());
    return v < lo ? lo : v > hi ? hi : v;
}

// Adds to the lucky-item fixture the popup layouts, questions, dice groups, prices and texts that
// the dice test reads, and replaces the random source with the listed draws.
class DicePsyTest : public LuckyItemScene {
protected:
    void SetUp() override {
        // The base goes first because the content root, the item helpers and the scene used below
        // come from it.
        LuckyItemScene::SetUp();
        std::vector<std::string> checks;
        for (int n = 1; n <= 3; ++n)
            for (const char* name : {"<layer>dice_%d", "<text>name%d", "<_text>sale%d", "<text>cost%d", "<text>stat%d_info",
                                            "<scene>holdbg%d", "<btn>check_%d", "<btn>checked_%d"}) {
                char control[32];
                std::snprintf(control, sizeof control, name, n);
                const std::string c = control;
                // The control's name decides the kind of track. Searching for "text>" catches both
                // "<text>" and "<_text>"; what is neither a layer nor a text becomes a scene
                // track, buttons included.
                checks.push_back(c.rfind("<layer>", 0) == 0  ? layerTrack(c)
                                 : c.find("text>") != std::string::npos ? textTrack(c)
                                                                        : sceneTrack(c));
            }
        for (const char* t : {"<text>title", "<text>result", "<_text>salecost1", "<_text>salecost2"}) checks.push_back(textTrack(t));
        for (const char* b : {"<btn>go", "<btn>close"}) checks.push_back(sceneTrack(b));
        root.put(psytest::kFile,
                 file({multi("Test_start", {sceneTrack("<btn>start"), sceneTrack("<btn>close")}),
                       multi("Test_question", {textTrack("<text>question"), textTrack("<text>Q"), textTrack("<text>num"),
                                               sceneTrack("<scene>Qimg"), sceneTrack("<btn>yes"), sceneTrack("<btn>no")}),
                       multi("Test_Loading", {}), multi("Test_result", checks)}));
        root.put("spr/lobby_notice.zqspr", file({multi("eventpop_2", {sceneTrack("<btn>gotest"), sceneTrack("<btn>close")})}));
        std::vector<PSY_QUESTION> questions;
        // Twenty questions make five blocks of four, one block for each question asked: ids 1 to 4
        // for the first, 5 to 8 for the second, and so on up to 17 to 20.
        for (int id = 1; id <= 20; ++id) {
            PSY_QUESTION q{};
            q.questionId = id;
            std::snprintf(q.questionKey, sizeof q.questionKey, "q%d", id);
            questions.push_back(q);
        }
        std::vector<PSY_DICE_GROUP> groups;
        for (int g = 1; g <= 5; ++g) {
            PSY_DICE_GROUP group{};
            group.groupNumber = g;
            for (int i = 0; i < 3; ++i) {
                group.dice[i].diceItemId = kDice[i];
                std::snprintf(group.dice[i].textKey, sizeof group.dice[i].textKey, "d%d", i + 1);
            }
            // The description key carries the group number, so the text on the result popup shows
            // which group was loaded.
            std::snprintf(group.descKey, sizeof group.descKey, "result%d", g);
            groups.push_back(group);
        }
        root.putRecords("Data/psytest_question.dat", questions);
        root.putRecords("Data/psytest_dicegroup.dat", groups);
        // The data manager outlives the test. A manager put there by an earlier test is used
        // again, and the two loads below refill it.
        if (!gDataFileMan->getRecommendItemMgr()) gDataFileMan->setRecommendItemMgr(new RecommendItemManager());
        ASSERT_TRUE(gDataFileMan->getRecommendItemMgr()->LoadPsyQuestion("Data/psytest_question.dat"));
        ASSERT_TRUE(gDataFileMan->getRecommendItemMgr()->LoadPsyTestDiceGroup("Data/psytest_dicegroup.dat"));
        std::vector<_ITEM_INFO> rows{itemRow(kCard, 2, 7)};
        for (int i = 0; i < 3; ++i) {
            _ITEM_INFO dice = itemRow(kDice[i], 3);
            dice.displayOrder = i + 1;
            // Prices are 100, 200 and 300, with sale prices of 80, 160 and 240, so a price label
            // alone tells which dice it belongs to.
            dice.directBuyPrice = 100 * (i + 1);
            dice.directBuyPrice_Sale = 80 * (i + 1);
            dice.directBuyPrice_SaleRate = 20;
            rows.push_back(dice);
        }
        putItems(rows);
        // Two kinds of placeholder are covered: number formats such as "Q%d", where "%d%% off"
        // with 20 gives "20% off", and the named marks ##VALUE## and ##MAX##.
        cStringTable::sharedClass()->setEntries({{"s2970", "Q%d"}, {"tr1040", "##VALUE##/##MAX##"}, {"q1", "first?"},
                                                 {"s3202", "your dice"}, {"result3", "three"}, {"s2201", "%d%% off"}});
        // Emptied before the source is installed, so draws made while the popups are prepared
        // answer the low end until a test sets its own list.
        draws().clear();
        SetRandomValueSource(&nextDraw);
    }
    void TearDown() override {
        // The source is global and would go on answering the draws of other tests. It is taken out
        // before the base takes its scene down.
        SetRandomValueSource(nullptr);
        draws().clear();
        LuckyItemScene::TearDown();
    }
    engine::Node* scene() const { return scenes->getCurScene(); }
    template <class T>
    T* child(int tag = -1) const {
        // Only direct children of the current scene are searched, and the first one of the type
        // wins. A tag of -1 accepts any tag.
        for (engine::Node* c : scene()->getChildren())
            if (auto* p = dynamic_cast<T*>(c); p && (tag == -1 || c->getTag() == tag)) return p;
        return nullptr;
    }
    static std::string text(CCZqUILayer* layer, const char* name) {
        CCZqFont* f = layer->getControlAsCCZqFont(name);
        // An absent control gives the same empty string as an empty label, so checks should
        // compare with a text that is not empty.
        return f ? f->getText().c_str() : "";
    }
    // The control must exist in the layout, since the pointer is used without a check. That is why
    // SetUp() lists the hold and check controls of all three dice.
    static bool visible(CCZqUILayer* layer, const char* name) { return layer->getControl(name)->isVisible(); }
    static void advance(float seconds) {
        // Steps the scheduler directly, without frames or real waiting. The small steps let one
        // timed action start the next within a single call; 1.6 seconds take about 64 of them.
        for (float t = 0; t < seconds; t += 0.025f) engine::Director::getInstance()->getScheduler()->update(0.025f);
    }
    // Runs the questions with the answers and returns the result popup after the loading screen.
    cDicePsyTestResultPopup* answer(const std::vector<bool>& yes) {
        cDicePsyTestPopup* questions = child<cDicePsyTestPopup>();
        EXPECT_NE(questions, nullptr);
        if (!questions) return nullptr;
        // The list must hold exactly the answers still open, because the loading screen is
        // expected right after the last one. A test that has answered one question itself passes
        // four.
        for (bool y : yes) questions->sendCommand(y ? "<btn>yes" : "<btn>no");
        EXPECT_NE(child<cDicePsyTestLoadingPopup>(), nullptr);
        // Just past the loading screen's 1.5 seconds, after which the result popup stands in the
        // scene.
        advance(1.6f);
        return child<cDicePsyTestResultPopup>(psytest::kResultTag);
    }
    void ownDice(int itemId) {
        stRONDEL_ITEM r{};
        // The owned uid comes from the last two digits of the item id, so the three dice get 901,
        // 902 and 903 and do not collide.
        r.OwnedItemUID = 900 + itemId % 100;
        r.ItemInfoUID = itemId;
        r.shUseDay = -1;
        r.shUseNum = -1;
        inv->AddItem(&r, false);
    }
};

TEST_F(DicePsyTest, TheEventNoticeOpensTheStartWhichLeadsToFiveDrawnQuestionsAndTheYesAnswersChooseTheGroup) {
    // The first five draws are offsets into the blocks of four questions: 0 gives id 1, 3 gives 5
    // + 3 = 8, and the last 0 gives 17. The sixth picks among the positions answered with yes,
    // counted from 0.
    draws() = {0, 3, 1, 2, 0, /* group among the yes positions: the second */ 1};
    cEventPopupEx* notice = cEventPopupEx::node();
    ASSERT_TRUE(notice->showPopup(cEventPopupEx::EVENT_DICE));
    scene()->addChild(notice, 10);
    notice->sendCommand("<btn>gotest");
    auto* start = child<cDicePsyTestStartPopup>(psytest::kStartTag);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getLocalZOrder(), psytest::kPopupZ);
    // The notice removes itself only after its animation, so it is still a child of the scene
    // until this time has passed.
    advance(1.0f);  // the notice's closing animation
    EXPECT_EQ(child<cEventPopupEx>(), nullptr);
    start->sendCommand("<btn>start");
    cDicePsyTestPopup* questions = child<cDicePsyTestPopup>();
    ASSERT_NE(questions, nullptr);
    EXPECT_EQ(questions->getQuestionId(0), 1);
    EXPECT_EQ(questions->getQuestionId(1), 8);
    EXPECT_EQ(questions->getQuestionId(4), 17);
    EXPECT_EQ(text(questions, "<text>question"), "first?");
    EXPECT_EQ(text(questions, "<text>Q"), "Q1");
    EXPECT_EQ(text(questions, "<text>num"), "1/5");
    questions->sendCommand("<btn>no");
    EXPECT_EQ(text(questions, "<text>num"), "2/5");
    // Yes at positions 2 and 3 of five: the draw takes the second of them.
    cDicePsyTestResultPopup* result = answer({true, true, false, false});
    ASSERT_NE(result, nullptr);
    // The answers were no, yes, yes, no, no, so the yes positions are 2 and 3. The draw of 1 takes
    // the second of them, which is group 3.
    EXPECT_EQ(result->getDiceGroupNumber(), 3);
    EXPECT_EQ(text(result, "<text>title"), "your dice");
    EXPECT_EQ(text(result, "<text>result"), "three");
    EXPECT_EQ(text(result, "<_text>sale2"), "20% off");
    // The cost label shows the sale price, 80 * 3, and not the direct price of 300.
    EXPECT_EQ(text(result, "<text>cost3"), "240");
    advance(1.0f);  // the loading screen's closing animation
    EXPECT_EQ(child<cDicePsyTestLoadingPopup>(), nullptr);
    EXPECT_EQ(child<cDicePsyTestPopup>(), nullptr);
}

TEST_F(DicePsyTest, FiveNoAnswersDrawAnyGroupAndOwnedDiceAreHeld) {
    // Owning dice 1: the visit 2, 3, 1 leaves dice 3 chosen.
    ownDice(kDice[0]);
    // Without any yes there are no positions to choose from, so the sixth draw is the group number
    // itself and no index.
    draws() = {0, 0, 0, 0, 0, /* any group 1-5 */ 5};
    ASSERT_TRUE(cDicePsyTestStartPopup::show());
    child<cDicePsyTestStartPopup>(psytest::kStartTag)->sendCommand("<btn>start");
    cDicePsyTestResultPopup* result = answer({false, false, false, false, false});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getDiceGroupNumber(), 5);
    EXPECT_EQ(result->getSelectDiceUID(), kDice[2]);
    EXPECT_EQ(result->getLastSelectIndex(), 2);
    EXPECT_TRUE(visible(result, "<scene>holdbg1"));
    EXPECT_FALSE(visible(result, "<scene>holdbg2"));
    EXPECT_TRUE(visible(result, "<btn>checked_3"));
    EXPECT_FALSE(visible(result, "<btn>checked_2"));
    // The label salecost2 holds the sale price of the chosen dice, 240 for the third, while
    // salecost1 below holds its direct price, 200 for the second.
    EXPECT_EQ(text(result, "<_text>salecost2"), "240");
    result->sendCommand("<btn>check_2");
    EXPECT_EQ(result->getSelectDiceUID(), kDice[1]);
    EXPECT_TRUE(visible(result, "<btn>checked_2"));
    EXPECT_FALSE(visible(result, "<btn>checked_3"));
    EXPECT_EQ(text(result, "<_text>salecost1"), "200");
    // Leaving without buying asks first; its yes sends the reward request.
    result->sendCommand("<btn>close");
    auto* box = child<cMessageBox>(psytest::kLeaveBoxTag);
    ASSERT_NE(box, nullptr);
    // The box's answer is handed to the popup's handler directly, with the button's name as the
    // command.
    result->OnCommandLeave(box, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(child<cMessageBox>(psytest::kLeaveBoxTag), nullptr);
    // The request has to have reached the peer before its messages are counted.
    EXPECT_TRUE(link.flushed());
    int rewards = 0;
    // The comparison adds 1 for a match and 0 otherwise. Exactly one request is expected, so a
    // doubled one would fail too.
    for (const gamepeer::PeerMessage& m : link.peer.Received()) rewards += m.id == 2822;
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(cGlobal::sharedClass()->getMentalityTestRewardRequested());
}

// With all three dice owned there is nothing left to buy, so closing skips the question. The popup
// is built by hand here, as its random flag is what the two rounds compare.
TEST_F(DicePsyTest, AllThreeOwnedSaysSoHidesTheBuyAndClosingAsksTheRewardAtOnceUnlessRandom) {
    for (int id : kDice) ownDice(id);
    for (bool randomDice : {false, true}) {
        // The flag is global, and the first round sets it. Without the reset the second round
        // could not show that nothing was asked.
        cGlobal::sharedClass()->setMentalityTestRewardRequested(false);
        cDicePsyTestResultPopup* result = cDicePsyTestResultPopup::node();
        ASSERT_NE(result, nullptr);
        scene()->addChild(result, psytest::kPopupZ, psytest::kResultTag);
        result->setDiceGroupNumberAndLoadDiceGroup(2, randomDice);
        EXPECT_TRUE(result->getDiceBuyed());
        EXPECT_FALSE(visible(result, "<btn>go"));
        ASSERT_NE(child<cMessageBox>(psytest::kAllOwnedBoxTag), nullptr);
        // Taken away by hand so that the next round's check finds its own box and not this one.
        scene()->removeChildByTag(psytest::kAllOwnedBoxTag, true);
        // The peer's list keeps growing over both rounds. Only messages after this index belong to
        // the close that follows.
        const size_t before = link.flushed() ? link.peer.Received().size() : 0;
        result->sendCommand("<btn>close");
        EXPECT_EQ(child<cMessageBox>(psytest::kLeaveBoxTag), nullptr) << "nothing to ask";
        EXPECT_TRUE(link.flushed());
        int rewards = 0;
        const auto& received = link.peer.Received();
        for (size_t i = before; i < received.size(); ++i) rewards += received[i].id == 2822;
        EXPECT_EQ(rewards, randomDice ? 0 : 1) << randomDice;
        EXPECT_EQ(cGlobal::sharedClass()->getMentalityTestRewardRequested(), !randomDice);
        // Lets the result popup finish closing before the next round adds another one under the
        // same tag.
        advance(1.0f);
    }
}

}  // namespace

// Closing the start popup asks first: no keeps it open, yes closes it without the reward request.
TEST_F(DicePsyTest, ClosingTheStartAsksFirstAndYesLeavesWithoutTheReward) {
    ASSERT_TRUE(cDicePsyTestStartPopup::show());
    auto* start = child<cDicePsyTestStartPopup>(psytest::kStartTag);
    ASSERT_NE(start, nullptr);
    start->sendCommand("<btn>close");
    auto* box = child<cMessageBox>(psytest::kLeaveBoxTag);
    ASSERT_NE(box, nullptr);
    start->OnCommandLeave(box, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(child<cMessageBox>(psytest::kLeaveBoxTag), nullptr);
    // The very same popup is still there: a no takes away the box and does not rebuild the start.
    EXPECT_EQ(child<cDicePsyTestStartPopup>(psytest::kStartTag), start);
    // The no has used up the first box, so close must be pressed again to get a new one to answer.
    start->sendCommand("<btn>close");
    box = child<cMessageBox>(psytest::kLeaveBoxTag);
    ASSERT_NE(box, nullptr);
    start->OnCommandLeave(box, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(child<cMessageBox>(psytest::kLeaveBoxTag), nullptr);
    advance(1.0f);  // the closing animation
    EXPECT_EQ(child<cDicePsyTestStartPopup>(psytest::kStartTag), nullptr);
    // The absence of a message proves something only once all that was sent has arrived, so the
    // flush comes before the search for 2822.
    EXPECT_TRUE(link.flushed());
    for (const gamepeer::PeerMessage& m : link.peer.Received()) EXPECT_NE(m.id, 2822);
}
