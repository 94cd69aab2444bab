// The single-play scene: the map picker by buttons and swipes, the difficulty and its texts, the
// start that spends a clover and leads into loading, and the server's room record.
#include <cstring>
#include <set>
#include <vector>

#include "ClientRoad.h"
#include "Classes/Scene/Loading/LoadFixture.h"
#include "wire/CCommMsg.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Matching/cMatchScene.h"
#include "screens/SinglePlay/cAiMatchScene.h"
#include "model/Data/ClientTableRecords.h"
#include "engine/Event.h"
#include "support/SceneTransition.h"

namespace loadtest {
namespace {

class NoDownloads : public MapResPackSource {
public:
    std::set<int> needed;
    bool isNeedMapDownload(int kind) override { return needed.count(kind) != 0; }
    int getMapResDownloadState(int) override { return 0; }
    int getMapResDownloadProgressPercent(int) override { return 0; }
    uint64_t getNeedMapResourceCapacity(int, uint64_t* big, bool) override {
        if (big) *big = 0;
        return 0;
    }
    int startPatchMapResource(int) override { return 0; }
    int removeMapResource(int) override { return 0; }
    int64_t getFreeDiskSpace() override { return 0; }
    uint64_t getReserveMapDownloadSize() override { return 0; }
};

class SinglePlay : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        // The source is installed as a pointer to a member of this fixture, so TearDown has to
        // take it out again before the fixture is destroyed.
        mapres::setPackSource(&packs);
        cMatchScene::s_lastMapKindChecked = true;  // the stored kind stands as it is
        // Order equals kind, so the maps stand as 0, 1, 2 and the map after 0 is 1. The roll tests
        // count on this.
        for (int kind : {0, 1, 2}) displayRecord(kind, kind);
        // Difficulty rows: reward[1] is the low end, reward[4] the width of the range.
        std::vector<_AI_REWARD_INFO> rows;
        for (int d = 1; d <= 3; ++d) {
            // Slot 0 is the difficulty and the reward slots follow it, so reward[1] is values[2]
            // and reward[4] is values[5]. For d = 3 that gives a low end of 300 and a width of
            // 150, shown as "300 - 450 gold".
            int32_t values[6] = {d, 0, 100 * d, 0, 0, 50 * d};
            _AI_REWARD_INFO row{};
            std::memcpy(row.raw, values, sizeof values);
            rows.push_back(row);
        }
        gDataFileMan->setAiReward(rows);
        cStringTable::sharedClass()->setEntries(
            {{"s2401", "easy"}, {"s2402", "normal"}, {"s2403", "hard"}, {"s2420", "%d - %d gold"}});
        // Tests that set no clover count of their own start from these five; the download test
        // expects 5 after a refusal and 4 after a start.
        me()->sPoint = 5;
    }
    void TearDown() override {
        mapres::setPackSource(nullptr);
        LoadTest::TearDown();
    }
    // Writes the record by byte offset: the kind at 0 and the order at 8. Indexing the table by
    // kind replaces a record that is already there, so calling it again for the same kind leaves
    // one row.
    static void displayRecord(int kind, int32_t order) {
        _stMapDisplayInfo row{};
        std::memcpy(row.raw, &kind, sizeof kind);
        std::memcpy(row.raw + 8, &order, sizeof order);
        gDataFileMan->getMapDisplayInfo()[kind] = row;
    }
    cAiMatchScene* enter() {
        scenes->ChangeScene(SCENE_AIMATCH);
        // The change of scene runs through a transition, so it is finished first; only then is the
        // current scene the new one. The cast gives null if another scene came up.
        testsupport::finishSceneTransition();
        return dynamic_cast<cAiMatchScene*>(scenes->getCurScene());
    }
    // OnCommand takes a writable char pointer while the tests pass string literals, so the handler
    // may only read the name.
    static void command(cAiMatchScene* scene, const char* name) { scene->OnCommand(nullptr, const_cast<char*>(name)); }
    static std::string label(cAiMatchScene* scene, const char* name) {
        auto* font = dynamic_cast<CCZqFont*>(scene->getUIControl(cAiMatchScene::tagSTART_LAYER, name));
        return font ? font->getText().str() : std::string("<none>");
    }
    // The map roll the scene shows: its child drawing that multi-scene of the matching file.
    static CCZqSprite* roll(cAiMatchScene* scene, const char* name) {
        for (engine::Node* child : scene->getChildren()) {
            auto* sprite = dynamic_cast<CCZqSprite*>(child);
            // A drawing number means something only within its own file and drawing type, so all
            // three must match before the sprite counts as the roll. No match gives null.
            if (sprite && sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene &&
                std::strcmp(sprite->getFileName(), cAiMatchScene::kFile) == 0 &&
                sprite->aniGetDrawingNo() == sprite->getMultiSceneNo(name))
                return sprite;
        }
        return nullptr;
    }
    static CCZqSprite* leftRoll(cAiMatchScene* scene) { return roll(scene, "MapRoll_Left_SinglePlay"); }
    static CCZqSprite* rightRoll(cAiMatchScene* scene) { return roll(scene, "MapRoll_Right_SinglePlay"); }
    // A touch at a point of the rolling layer (its own space).
    engine::Touch* touchAt(cAiMatchScene* scene, float x, float y) {
        engine::Node* rolling = scene->getUIControl(cAiMatchScene::tagSTART_LAYER, "<layer>rolling");
        const engine::Vec2 world = rolling->convertToWorldSpace(engine::Vec2(x, y));
        // The touch holds a world position, hence the conversion above. The id stays 1, so
        // successive calls act as one finger, and the one Touch object is reused: each call
        // overwrites the point of the call before.
        touch.setTouchInfo(1, world);
        return &touch;
    }
    NoDownloads packs;
    engine::Touch touch;
};

// Difficulty runs from 1 to 3 and wraps at both ends: left from 1 gives 3, right from 3 gives 1.
// Each row sets its own starting level, so no row depends on the one before.
TEST_F(SinglePlay, TheDifficultyButtonsWrapAndSetTheTexts) {
    cAiMatchScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    cGlobal* g = cGlobal::sharedClass();
    EXPECT_TRUE(g->getAiPlayFlag());
    const struct {
        int from;
        const char* button;
        int to;
        const char* level;
        const char* gold;
    } rows[] = {{1, "<btn>Lv_L", 3, "hard", "300 - 450 gold"},
                {3, "<btn>Lv_R", 1, "easy", "100 - 150 gold"},
                {1, "<btn>Lv_R", 2, "normal", "200 - 300 gold"},
                {2, "<btn>Lv_L", 1, "easy", "100 - 150 gold"}};
    for (const auto& row : rows) {
        g->setAiDifficulty(row.from);
        command(scene, row.button);
        EXPECT_EQ(g->getAiDifficulty(), row.to) << row.from << " " << row.button;
        EXPECT_EQ(label(scene, "<_text>level"), row.level);
        EXPECT_EQ(label(scene, "<_text>gold tip"), row.gold);
    }
}

// The charge time is zeroed before each start, so a nonzero value afterwards was written by that
// start. Spending from 5 stamps it; spending from 4 leaves it at zero.
TEST_F(SinglePlay, StartingSpendsACloverAndLeadsIntoLoading) {
    ASSERT_TRUE(link.connect());
    const struct {
        int64_t before, after;
        bool stamped;
    } rows[] = {{5, 4, true}, {4, 3, false}};
    for (const auto& row : rows) {
        me()->sPoint = row.before;
        me()->sPointChargedTime = 0;
        cAiMatchScene* scene = enter();
        ASSERT_NE(scene, nullptr);
        scene->setMapKind(2);
        command(scene, "<btn>startSingle");
        // EXPECT_EQ takes its arguments by reference; the brace conversion hands it a temporary
        // value instead of the record's field itself.
        EXPECT_EQ(int64_t{me()->sPoint}, row.after);
        EXPECT_EQ(int64_t{me()->sPointChargedTime} != 0, row.stamped) << row.before;
        EXPECT_EQ(cGlobal::sharedClass()->getSelectMapKind(false), 2);
        command(scene, "<btn>startSingle");  // started: a second press spends nothing
        EXPECT_EQ(int64_t{me()->sPoint}, row.after);
        // The scene does not change on the press itself: time has to pass for the effect, and then
        // the transition has to finish, before loading is the current scene.
        stepSeconds(0.6f);  // the clover effect ends
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAMELOADING);
        // The chosen map has reached the room record as well as the selection.
        EXPECT_EQ(int{room()->mapKind}, 2);
    }
}

TEST_F(SinglePlay, WithoutACloverTheShopOpensAndNothingStarts) {
    // Both point fields are emptied, so the start has nothing to spend.
    me()->sPoint = 0;
    me()->sPoint_P = 0;
    cAiMatchScene* scene = enter();
    command(scene, "<btn>startSingle");
    // The refusal shows in two places: the scene is still the map picker and the selected kind is
    // still 0.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_AIMATCH);
    EXPECT_EQ(cGlobal::sharedClass()->getSelectMapKind(false), 0);
    // Nothing stays started: with a clover the next press spends it.
    me()->sPoint = 2;
    // Kind 1 differs from the 0 seen above, so the selection read below can only come from this
    // second press.
    scene->setMapKind(1);
    command(scene, "<btn>startSingle");
    EXPECT_EQ(int64_t{me()->sPoint}, 1);
    EXPECT_EQ(cGlobal::sharedClass()->getSelectMapKind(false), 1);
}

TEST_F(SinglePlay, AMapThatMustBeDownloadedDoesNotStart) {
    // Only kind 1 is held back. The check comes before the payment, so the refused press leaves
    // all five clovers, and kind 2 then takes the count from 5 to 4.
    packs.needed = {1};
    cAiMatchScene* scene = enter();
    scene->setMapKind(1);
    command(scene, "<btn>startSingle");
    EXPECT_EQ(int64_t{me()->sPoint}, 5);
    EXPECT_NE(cGlobal::sharedClass()->getSelectMapKind(false), 1);
    // Nothing stays started: a map at hand starts on the next press.
    scene->setMapKind(2);
    command(scene, "<btn>startSingle");
    EXPECT_EQ(int64_t{me()->sPoint}, 4);
    EXPECT_EQ(cGlobal::sharedClass()->getSelectMapKind(false), 2);
}

TEST_F(SinglePlay, TwoQuickPressesMoveTheMapOneStep) {
    cAiMatchScene* scene = enter();
    ASSERT_NE(leftRoll(scene), nullptr);
    scene->setMapKind(0);
    command(scene, "<btn>rightMap");
    // Short enough that the first roll is still playing when the second press arrives. The
    // assertion after it guards that, since a finished roll would make the second press an
    // ordinary one.
    stepSeconds(0.2f);
    ASSERT_TRUE(leftRoll(scene)->aniIsPlaying());
    command(scene, "<btn>rightMap");
    // The second press is swallowed: the map reads 1 here and still 1 once the roll has run out,
    // not 2.
    EXPECT_EQ(scene->getMapKind(), 1);
    stepSeconds(1.2f);
    EXPECT_FALSE(leftRoll(scene)->aniIsPlaying());
    EXPECT_EQ(scene->getMapKind(), 1);
    command(scene, "<btn>leftMap");  // one roll back to the previous map
    stepSeconds(1.2f);
    EXPECT_EQ(scene->getMapKind(), 0);
    // The two directions use different rolls: stepping forward plays the left one, stepping back
    // shows the right one and hides the left.
    EXPECT_TRUE(rightRoll(scene)->isVisible());
    EXPECT_FALSE(leftRoll(scene)->isVisible());
}

// The ratio is the distance dragged divided by 200 units: 50 gives 0.25 and 70 gives 0.35. The
// limit for committing lies between these two, so a changed limit or scale can break either half
// of the test.
TEST_F(SinglePlay, AShortDragRunsBackAndALongOneCommits) {
    cAiMatchScene* scene = enter();
    scene->setMapKind(0);
    // 50 units: ratio 0.25, released; the roll runs back over 0.25 s and the map stays.
    ASSERT_TRUE(scene->onTouchBegan(touchAt(scene, 300, 100), nullptr));
    scene->onTouchMoved(touchAt(scene, 250, 100), nullptr);
    // A drag to the left shows the left roll, and it follows the finger.
    EXPECT_TRUE(leftRoll(scene)->isVisible());
    EXPECT_FALSE(rightRoll(scene)->isVisible());
    EXPECT_NEAR(leftRoll(scene)->aniGetProgressRatio(), 0.25f, 0.01f);
    scene->onTouchEnded(touchAt(scene, 250, 100), nullptr);
    // Released, the touch is no longer followed.
    scene->onTouchMoved(touchAt(scene, 240, 100), nullptr);
    // Had the finger still been followed, 240 would have given (300 - 240) / 200 = 0.30.
    EXPECT_NEAR(leftRoll(scene)->aniGetProgressRatio(), 0.25f, 0.01f);
    // The way back is sampled twice: after 0.1 s the roll is still under way, and after 0.4 s in
    // total it has passed its 0.25 s and stands at zero.
    stepSeconds(0.1f);
    EXPECT_GT(leftRoll(scene)->aniGetProgressRatio(), 0.0f);
    stepSeconds(0.3f);
    EXPECT_NEAR(leftRoll(scene)->aniGetProgressRatio(), 0.0f, 0.01f);
    EXPECT_EQ(scene->getMapKind(), 0);

    // 70 units: ratio 0.35 commits while moving; the map advances when the roll ends.
    ASSERT_TRUE(scene->onTouchBegan(touchAt(scene, 300, 100), nullptr));
    scene->onTouchMoved(touchAt(scene, 230, 100), nullptr);
    EXPECT_TRUE(leftRoll(scene)->aniIsPlaying());
    // A committed drag does not change the map at once; it still reads 0 while the roll plays and
    // becomes 1 only after the roll has ended.
    EXPECT_EQ(scene->getMapKind(), 0);
    // The roll plays on by itself: moving the finger back no longer steers it.
    scene->onTouchMoved(touchAt(scene, 290, 100), nullptr);
    // At 290 the finger is only 10 units from its start, a ratio of 0.05, yet the roll plays on
    // and the later release does not cancel it.
    EXPECT_TRUE(leftRoll(scene)->aniIsPlaying());
    scene->onTouchEnded(touchAt(scene, 290, 100), nullptr);
    stepSeconds(1.0f);
    EXPECT_EQ(scene->getMapKind(), 1);
}

// Two units of movement still count as a tap. At x = 300 the tap is inside the slide area and map
// 1 stays; at x = 50 it is left of the area and rolls back to map 0.
TEST_F(SinglePlay, ATapBesideTheSlideAreaRollsAndInsideDoesNothing) {
    cAiMatchScene* scene = enter();
    scene->setMapKind(1);
    // The slide area spans 100 to 500 of the rolling layer's 600 units.
    ASSERT_TRUE(scene->onTouchBegan(touchAt(scene, 300, 100), nullptr));
    scene->onTouchEnded(touchAt(scene, 302, 100), nullptr);
    stepSeconds(1.2f);
    EXPECT_EQ(scene->getMapKind(), 1);
    ASSERT_TRUE(scene->onTouchBegan(touchAt(scene, 50, 100), nullptr));
    scene->onTouchEnded(touchAt(scene, 52, 100), nullptr);
    stepSeconds(1.2f);
    EXPECT_EQ(scene->getMapKind(), 0);
}

TEST_F(SinglePlay, OneEnabledMapDoesNotRoll) {
    // Removes the three records from SetUp before the scene is entered, leaving kind 0 as the only
    // map.
    gDataFileMan->getMapDisplayInfo().clear();
    displayRecord(0, 0);
    cAiMatchScene* scene = enter();
    ASSERT_TRUE(scene->onTouchBegan(touchAt(scene, 300, 100), nullptr));
    // The same 70 units commit a roll when there are three maps; here there is no other map to go
    // to.
    scene->onTouchMoved(touchAt(scene, 230, 100), nullptr);
    scene->onTouchEnded(touchAt(scene, 230, 100), nullptr);
    stepSeconds(1.2f);
    EXPECT_EQ(scene->getMapKind(), 0);
}

// Two deliveries that must be ignored come first, one with the flag off and one a byte too short,
// so the room's map kind has to stay 0 until the full record arrives with the flag on.
TEST_F(SinglePlay, TheRoomRecordIsTakenOnlyInSinglePlay) {
    cAiMatchScene* scene = enter();
    // The record sent below has zeroed seats, so the 9000 and the gender found in the seat at the
    // end must come from my own player info.
    me()->tUserMoney = 9000;
    me()->Sex = 1;
    ROOMINFO sent{};
    sent.mapKind = 2;
    sent.seedType = 1;
    sent.cTeamFlag = 0;
    // The expected body is the room record plus four more bytes, left zero here; a body one byte
    // shorter than that is refused.
    std::vector<char> body(sizeof(ROOMINFO) + 4, 0);
    std::memcpy(body.data(), &sent, sizeof sent);
    // The room record as the server sends it, through the client's receive road.
    auto receive = [&](size_t length) {
        std::vector<char> sentBody(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_TRUE(gamepeer::DeliverTo(*scene, netid::SC_CREATEROOM, sentBody));
    };
    cGlobal* g = cGlobal::sharedClass();
    g->setAiPlayFlag(false);
    receive(body.size());
    EXPECT_EQ(int{room()->mapKind}, 0);
    g->setAiPlayFlag(true);
    receive(body.size() - 1);
    EXPECT_EQ(int{room()->mapKind}, 0);
    receive(body.size());
    EXPECT_EQ(int{room()->mapKind}, 2);
    EXPECT_EQ(g->getSelectSeedType(), 1);
    EXPECT_EQ(g->getMasterPlayerUID(), kMe);
    // The seat of my server player number, renumbered from my first position.
    const int mine = g->GetMyPlayerInfoInLobby()->GetPlayerNum();
    ASSERT_EQ(mine, 0);
    const stROOM_PLAYER_INFO seat = room()->PlayerInfo[mine];
    EXPECT_EQ(int{seat.bExist}, 1);
    EXPECT_EQ(int64_t{seat.tUserMoney}, 9000);
    EXPECT_EQ(int{seat.cGender}, 1);
}

// The scene set the single-play flag on entry, so leaving by the back key has to clear it again.
TEST_F(SinglePlay, BackLeavesForTheChannelsAndClearsTheFlag) {
    cAiMatchScene* scene = enter();
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cGlobal::sharedClass()->getAiPlayFlag());
}

}  // namespace
}  // namespace loadtest
