// A piece's activities, alarms, bankruptcy, emoticons, stun bubble and movement decorations on a
// 32-square board, with the piece-effect fixtures' character and effect art.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/AlarmTable.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/CCZqFont.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Stands in for the game scene that CInGameData points to. The fixtures own it as a member and
// hand over its address, so it has to outlive the pieces' use of it.
class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// Replaces the board's handling of the auto-play popup with a counter, so a test can tell whether
// a piece asked for the removal without needing the popup itself.
class RecordingBoard : public CObjectBoard {
public:
    // The board comes back autoreleased, so the caller has to add it to a parent before the pool
    // drains. SetUp adds it to the scene at once.
    static RecordingBoard* make() {
        auto* board = new RecordingBoard();
        board->init();
        board->autorelease();
        return board;
    }
    void BOARD_POP_DEL_AUTOPLAY(int delayMs, CStateMachine* sender) override {
        (void)delayMs, (void)sender;
        // Counted when the call arrives, whatever the delay, so a test can read the number without
        // moving the clock.
        ++autoPlayRemovals;
    }
    int autoPlayRemovals = 0;
};

// A board square whose fields are filled by hand instead of from map data. It derives from the
// real block so that the piece code can ask it for its side, z-orders and position.
class Square : public CObjectBlock {
public:
    static Square* make(int index) {
        auto* block = new Square();
        block->init();
        block->m_index = index;
        block->m_lineBlockNum = 8;
        // Eight squares make a side: 3 is on side 0, 12 on side 1, 16 starts side 2 and 28 is on
        // side 3. The tests choose their squares by this division.
        block->m_side = index / 8;
        // Each square gets its own z-orders, so a check against one square's value cannot pass
        // with a neighbour's. Square 4 gets 1120, 1620 and 44.
        block->setZorders(1000 + 30 * index, 1500 + 30 * index, 40 + index);
        block->setPosition(engine::Vec2(30.0f * index, 10.0f));
        block->autorelease();
        return block;
    }
};

// True when the node is a sprite drawing the named multi-scene at this moment. A null node gives
// false, so the result of getChildByTag can be passed in directly.
bool shows(engine::Node* node, const char* scene) {
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    // The drawing type is tested first because the drawing number is compared with a multi-scene
    // number. The test for 0 or above keeps a name the sprite does not have from matching a
    // drawing number that is negative too.
    return sprite && sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene &&
           sprite->getMultiSceneNo(scene) >= 0 && sprite->aniGetDrawingNo() == sprite->getMultiSceneNo(scene);
}

// The piece's child that shows that scene, or null.
engine::Node* childShowing(engine::Node* piece, const char* scene) {
    // Looks at direct children and returns the first match in child order; a scene nested deeper,
    // such as an emoticon inside its bubble, is not found.
    for (engine::Node* child : piece->getChildren())
        if (shows(child, scene)) return child;
    return nullptr;
}

// Runs pieces on a live scene with two separate clocks. `now` is the messenger's time, moved by
// at(), and decides when delayed telegrams arrive; frames() drives the director, and with it fades
// and animations, and leaves `now` as it is. A test that needs a telegram and then its fade has to
// call at() first and frames() after it.
class FigureEffects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = 0;
        gDataFileMan = cDataFileManager::sharedClass();
        // The messenger is shared and outlives the test, while this lambda reads a member of the
        // fixture. TearDown therefore has to take the time source away again.
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot) {
            // The player number equals the slot, so a piece made for a slot and the player
            // information looked up by that slot belong together.
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
            helper->GetPlayerInfo(slot)->SetPlayerNum(slot);
        }
        board = RecordingBoard::make();
        scene->addChild(board);
        g_pObjBoard = board;
        for (int i = 0; i < 32; ++i) {
            Square* square = Square::make(i);
            board->addChild(square);
            // Squares are registered in rising order, so the block number a piece is given is also
            // the index into `squares`. That vector holds plain pointers, kept alive by the board.
            CInGameData::sharedClass()->addObjectBlock(square);
            squares.push_back(square);
        }
        alarms = CAlarmBoard::createAlarmBoard();
        scene->addChild(alarms);
        // The member has no initialiser, so the whole record is zeroed before the sprite name is
        // set; otherwise the piece would be created from random bytes.
        std::memset(&item, 0, sizeof(item));
        std::strcpy(item.lobbySpr, "hero.zqspr");
    }
    // Puts the shared objects back for the next test. gGlobal is still needed for the region and
    // map resets, so it is cleared after them, and the region information goes before the
    // `regions` member is destroyed.
    void TearDown() override {
        g_pObjBoard = nullptr;
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // Takes an absolute time in milliseconds, not a step; the tests start at 1000. A telegram
    // posted at 1000 with a delay of 600 arrives with at(1601), not with at(1600).
    void at(int64_t ms) {
        now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    void frames(float seconds) {
        // Steps of 10 ms let actions run through their middle states. The small margin absorbs the
        // rounding of the summed floats, so frames(0.05f) makes five steps and not a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Director::getInstance()->mainLoop(0.01f);
    }
    // Creates a piece with colour 2, puts it on the board and registers it for its slot. A second
    // call for the same slot registers the new piece in place of the old one. Null means that
    // creation failed, which the tests assert against.
    CObjectPlayer* piece(int slot, int square = 0) {
        CObjectPlayer* p = CObjectPlayer::createPlayer(&item, 2, slot);
        if (!p) return nullptr;
        board->addChild(p);
        CInGameData::sharedClass()->setObjectPlayer(slot, p);
        p->setCurBlockNum(square);
        return p;
    }
    // The name of the multi-scene the piece's figure shows.
    static std::string figure(CObjectPlayer* p) {
        CCZqSpriteACT* s = p->getActivitySprite();
        const char* name = s ? s->getMultiSceneName(s->aniGetDrawingNo()) : nullptr;
        // An absent sprite or scene name becomes an empty string, so a wrong figure shows up as a
        // failed comparison and not as a crash.
        return name ? name : "";
    }

    boardtest::RegionTable regions;
    // Captures the font name while the fixture is constructed, which is before SetUp overwrites
    // it.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    engine::Scene* scene = nullptr;
    FakeScene link;
    cInGameHelper* helper = nullptr;
    RecordingBoard* board = nullptr;
    CAlarmBoard* alarms = nullptr;
    std::vector<Square*> squares;
    _ITEM_INFO item;
    int64_t now = 1000;
};

// The side decides the mirroring: square 12 on side 1 gives a negative x scale, squares 3 and 28
// on sides 0 and 3 a positive one. The size depends on the activity, 1.2 for success and 1.5 for
// win, and the y scale stays positive.
TEST_F(FigureEffects, ActivitiesFaceTheSideAndReturnToIdle) {
    struct Case {
        const char* name;
        int square;
        float sx, sy;
        int facing;
    } cases[] = {{"success", 12, -1.2f, 1.2f, 1}, {"success", 3, 1.2f, 1.2f, 0}, {"win", 12, -1.5f, 1.5f, 1},
                 {"win", 28, 1.5f, 1.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.square));
        CObjectPlayer* p = piece(1, c.square);
        ASSERT_NE(p, nullptr);
        if (std::string(c.name) == "success") p->PLAYER_ACTIVITY_SUCCESS(0, nullptr);
        else p->PLAYER_ACTIVITY_WIN(0, nullptr);
        frames(0.05f);
        EXPECT_FLOAT_EQ(p->getActivitySprite()->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(p->getActivitySprite()->getScaleY(), c.sy);
        EXPECT_EQ(p->getActivitySprite()->getScaleX() < 0, c.facing == 1);  // mirrored on a top side
        EXPECT_EQ(p->getActivitySprite()->getLocalZOrder(), CObjectPlayer::ZORDER_ACTIVITY);
        p->removeFromParent();
        // Each activity can leave a delayed return to idle behind. Dropping it here keeps it from
        // reaching the piece just removed or mixing with the next case.
        CMessenger::sharedClass()->clear();
    }
}

TEST_F(FigureEffects, SuccessReplacesPendingIdleWithOneAtThreeSeconds) {
    CObjectPlayer* p = piece(1, 12);
    ASSERT_NE(p, nullptr);
    // Two returns to idle are queued, due after 1500 and 1800. Had the success left either of
    // them, the figure would already be idle at 4000, where it is still expected to show success.
    p->PLAYER_ACTIVITY_IDLE(500, p);
    p->PLAYER_ACTIVITY_IDLE(800, p);
    p->PLAYER_ACTIVITY_SUCCESS(0, nullptr);
    EXPECT_EQ(figure(p), "act_Success");
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLAYER_TEL_ACTIVITY_IDLE), CObjectPlayer::kIdleDelayMs);
    // A telegram is due once its time has passed.
    at(1000 + 3000);
    EXPECT_EQ(figure(p), "act_Success");
    at(1000 + 3001);
    EXPECT_EQ(figure(p), "act_Idle");
    // The marionette shows the failure figure and keeps it until the doll leaves.
    p->PLAYER_MAIONETTE_EFFECT_START(0, nullptr);
    EXPECT_EQ(figure(p), "act_Fai");
    // The same undelayed idle call is made twice: it has no effect while the doll is there and
    // works once the doll has gone.
    p->PLAYER_ACTIVITY_IDLE(0, nullptr);
    EXPECT_EQ(figure(p), "act_Fai");
    p->PLAYER_MAIONETTE_EFFECT_END(0, nullptr);
    p->PLAYER_ACTIVITY_IDLE(0, nullptr);
    EXPECT_EQ(figure(p), "act_Idle");
}

TEST_F(FigureEffects, AlarmOfIdOneWaitsUntilTheShownOneHasStoodASecond) {
    ASSERT_TRUE(alarmtest::loadAlarms({1, 2, 5}));
    // The art folder is added again after the alarm table has been loaded, so the piece's sprites
    // are looked up with it present whatever the loader did to the paths.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
    ZqFileUtils::ClearSearchPath();
    CObjectPlayer* p = piece(2, 5);
    ASSERT_NE(p, nullptr);
    p->PLAYER_ALARM(0, nullptr, 5, 4000);
    EXPECT_EQ(p->getCurrentAlarm(), 5);
    EXPECT_NE(alarms->getChildByTag(CAlarmBoard::kKindPiece | 8), nullptr);  // slot 2's key 0x408
    at(1300);
    p->PLAYER_ALARM(0, nullptr, 1, 4000);
    EXPECT_EQ(p->getCurrentAlarm(), 5);
    // Alarm 5 has stood since 1000 and its second ends at 2000. The request came at 1300, so 700
    // ms remain.
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLAYER_TEL_ALARM), 700);
    at(2001);
    EXPECT_EQ(p->getCurrentAlarm(), 1);
    // The age counts from the moment the waiting alarm appears, not from the moment it was asked
    // for.
    EXPECT_EQ(p->getAlarmAge(), 0);
    // Any other id replaces at once.
    at(2100);
    // Alarm 1 has stood for just 99 ms here, so this shows that the waiting second does not hold
    // back id 2.
    p->PLAYER_ALARM(0, nullptr, 2, 4000);
    EXPECT_EQ(p->getCurrentAlarm(), 2);
    p->PLAYER_DELETE_ALARM(0, nullptr, true);
    EXPECT_EQ(p->getCurrentAlarm(), 0);
    EXPECT_EQ(alarms->getChildByTag(CAlarmBoard::kKindPiece | 8), nullptr);
}

TEST_F(FigureEffects, BankruptcyDropsTheAutoPlayPopupOnlyForSlotZero) {
    CObjectPlayer* zero = piece(0, 3);
    CObjectPlayer* two = piece(2, 3);
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(two, nullptr);
    // Slot 2 goes first, while the counter is still 0, so that a removal wrongly asked for by it
    // would be seen before slot 0 adds its own.
    two->PLAYER_BANKRUPT(0, nullptr);
    EXPECT_EQ(board->autoPlayRemovals, 0);
    zero->PLAYER_BANKRUPT(0, nullptr);
    EXPECT_EQ(board->autoPlayRemovals, 1);
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLAYER_TEL_BANKRUPT_END), CObjectPlayer::kBankruptEndMs);
    // One millisecond past the delay delivers the end telegram; the frames after it then give the
    // fade time to finish and hide the piece.
    at(1000 + CObjectPlayer::kBankruptEndMs + 1);
    frames(0.6f);
    EXPECT_FALSE(zero->isVisible());
    EXPECT_EQ(zero->getActivitySprite()->getOpacity(), 0);
}

TEST_F(FigureEffects, EmoticonsPickTheirSceneAndActivity) {
    CObjectPlayer* p = piece(1, 3);
    ASSERT_NE(p, nullptr);
    struct Case {
        int skill;
        const char* scene;  // null: an empty bubble
        const char* activity;
    } cases[] = {{75, "imoticon_0_2", "act_Fai"}, {110, "imoticon_1_18", "act_Success"}, {73, nullptr, "act_Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Back to idle before each case, so the figure checked at the end comes from this
        // emoticon. Skill 73 has no activity of its own and leaves the idle figure standing.
        p->PLAYER_ACTIVITY_IDLE(0, nullptr);
        p->PLAYER_EMOTICON_PLAY(0, nullptr, c.skill);
        // The bubble is fetched by its tag in each round, so the one from the round before has to
        // be replaced and not joined by another.
        auto* bubble = dynamic_cast<CCZqSpriteACT*>(p->getChildByTag(CObjectPlayer::tagEFFECT_A));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getLocalZOrder(), 7);
        engine::Node* holder = bubble->getControl("<layer>imoticon");
        ASSERT_NE(holder, nullptr);
        if (c.scene) {
            ASSERT_EQ(holder->getChildren().size(), 1u);
            EXPECT_TRUE(shows(holder->getChildren()[0], c.scene));
        } else {
            EXPECT_TRUE(holder->getChildren().empty());
        }
        EXPECT_EQ(figure(p), c.activity);
    }
}

TEST_F(FigureEffects, OddEvenEmoticonFadesOverTwoSeconds) {
    CObjectPlayer* p = piece(1, 3);
    ASSERT_NE(p, nullptr);
    p->PLAYER_EMOTICON_PLAY(0, nullptr, 70);
    engine::Node* effect = p->getChildByTag(CObjectPlayer::tagEFFECT_A);
    ASSERT_TRUE(shows(effect, "OddEven"));
    EXPECT_EQ(effect->getLocalZOrder(), 7);
    EXPECT_EQ(figure(p), "act_Success");
    // Halfway through a two-second fade from 255 about 127 is left, which is above 100. The later
    // check still reads the node, so the effect has to end hidden on the piece, not removed from
    // it.
    frames(1.0f);
    EXPECT_GT(effect->getOpacity(), 100);
    frames(1.05f);
    EXPECT_FALSE(effect->isVisible());
}

TEST_F(FigureEffects, TailEmissionsFollowTheFallingRate) {
    struct Case {
        float rate, last, clock, span;
        int emitted;
        float lastAfter;
    } cases[] = {
        {10, 0.05f, 0.5f, 1.0f, 2, 0.45f},  // rate 5 at half the span: 0.45 s make two, 0.4 s advance
        {10, 0.0f, 0.1f, 1.0f, 0, 0.0f},    // interval 1/9 s not reached
        {10, 0.0f, 1.0f, 1.0f, 0, 0.0f},    // past the span nothing
        {10, 0.0f, 0.5f, 0.0f, 0, 0.0f},    // a span of 0 emits nothing
        {0, 0.0f, 0.5f, 1.0f, 0, 0.0f},     // nor a rate of 0
    };
    // The rate falls in a straight line over the span, rate x (1 - clock / span), so the second
    // case has 10 x 0.9 = 9 a second.
    for (const Case& c : cases) {
        PlayerTailEntry entry;
        entry.rate = c.rate;
        entry.lastEmission = c.last;
        EXPECT_EQ(CObjectPlayer::tailEmissions(entry, c.clock, c.span), c.emitted) << c.clock << " " << c.span;
        // The last emission moves on by whole intervals and not to the clock. In the first case it
        // stops at 0.45 s, and the 0.05 s left over counts towards the next sprite.
        EXPECT_NEAR(entry.lastEmission, c.lastAfter, 1e-4f);
    }
}

TEST_F(FigureEffects, GradeTailsOnlyAtTheCardsMaximumLevel) {
    CObjectPlayer* p = piece(1, 3);
    ASSERT_NE(p, nullptr);
    cPlayer* player = helper->GetPlayerInfo(1);
    // The children added to the board since `from`: afterimages sit under the piece, tail
    // sprites at its z-order.
    using Children = std::set<engine::Node*>;
    // Takes a copy of the child pointers, so that comparing with it later shows what a single
    // update added.
    const auto children = [&] {
        const auto& all = board->getChildren();
        return Children(all.begin(), all.end());
    };
    // The z-order separates the two kinds of decoration, which are both added to the board and not
    // to the piece.
    const auto added = [&](const Children& from, int z) {
        std::vector<engine::Node*> out;
        for (engine::Node* child : board->getChildren())
            if (!from.count(child) && child->getLocalZOrder() == z) out.push_back(child);
        return out;
    };
    // Without the item tables the level is unknown: decorations on, no tails.
    p->makeMoveTailEffect(player, &item);
    p->setMoving(true);
    Children before = children();
    p->updateMoveDecorations(0.1f);
    EXPECT_EQ(added(before, p->getLocalZOrder() - 1).size(), 2u) << "one afterimage of each stream";
    EXPECT_TRUE(added(before, p->getLocalZOrder()).empty()) << "no tail";
    // The landing dust turns the figure to its landing scene on each step.
    p->moveZorder(nullptr);
    EXPECT_EQ(figure(p), "land1");
    // A tail entry emits beside the piece, offset by the figure's half width and 10 more.
    p->addTailEffect(CObjectPlayer::kTailSprFile, "air01", 10);
    const engine::Size size = p->getActivitySprite()->getContentSize();
    // Rate 10 x 0.45 = 4.5 a second at 0.55 s of the 1 s span: 0.55 s since the last emission
    // make two sprites.
    before = children();
    p->updateMoveDecorations(0.45f);
    const std::vector<engine::Node*> tails = added(before, p->getLocalZOrder());
    ASSERT_EQ(tails.size(), 2u);
    // The tail is on the right of the figure on a bottom square and on the left elsewhere, so the
    // sign of the expected offset follows the square.
    const float side = squares.at(p->getCurBlockNum())->isBottomBlock() ? 1.0f : -1.0f;
    for (engine::Node* tail : tails) {
        const engine::Vec2 off = tail->getPosition() - p->getPosition();
        // The position may vary by 40 either way around the expected centre, with the lower end
        // included and the upper one not.
        EXPECT_GE(off.x, side * (10 + size.width / 2) - 40);
        EXPECT_LT(off.x, side * (10 + size.width / 2) + 40);
        EXPECT_GE(off.y, size.height / 2 - 40);
        EXPECT_LT(off.y, size.height / 2 + 40);
    }
    // The next emission is due 1/4.5 s after the last; 0.05 s more makes none.
    before = children();
    // The last emission stands at 2 / 4.5 = 0.444 s. At 0.6 s just 0.156 s have passed, less than
    // one interval.
    p->updateMoveDecorations(0.05f);
    EXPECT_TRUE(added(before, p->getLocalZOrder()).empty());
}

TEST_F(FigureEffects, StunBubbleLayersAndFloat) {
    CObjectPlayer* p = piece(1, 3);
    ASSERT_NE(p, nullptr);
    p->PLAYER_ADD_STUN_BUBBLE_EFFECT(0, nullptr, 3);
    engine::Node* front = p->getChildByTag(CObjectPlayer::tagSTUN_FRONT);
    engine::Node* back = p->getChildByTag(CObjectPlayer::tagSTUN_BACK);
    ASSERT_TRUE(shows(front, "bubble_start_front"));
    ASSERT_TRUE(shows(back, "bubble_start_back"));
    EXPECT_EQ(front->getLocalZOrder(), 5);
    EXPECT_EQ(back->getLocalZOrder(), 2);
    // The float starts after the front's CHARACTER_UP delay (0.6 s).
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(PLAYER_TEL_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION), 600);
    at(1601);
    EXPECT_NE(p->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT), nullptr);
    // The float is an action on the piece itself and not on the bubble, so removing the two layers
    // would not stop it; the end has to stop it as well.
    p->PLAYER_END_STUN_BUBBLE_EFFECT(0, nullptr);
    EXPECT_EQ(p->getChildByTag(CObjectPlayer::tagSTUN_FRONT), nullptr);
    EXPECT_EQ(p->getActionByTag(CObjectPlayer::tagACTION_STUN_FLOAT), nullptr);
}

TEST_F(FigureEffects, TheActivePieceIsDrawnOverOthersOnItsSquareUntilDeactivated) {
    CObjectPlayer* mine = piece(0, 4);
    CObjectPlayer* other = piece(1, 4);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    const int z = squares[4]->getPlayerZorder();
    mine->PLAYER_ACTIVE(0, nullptr);
    EXPECT_TRUE(mine->getActive());
    // One above the square's own player z-order is enough to draw the active piece over the others
    // standing there, and deactivating returns it to the shared value.
    EXPECT_EQ(mine->getLocalZOrder(), z + 1);
    // Its markers: the upper at z 6, the lower at z 1, both in its colour (2, yellow).
    engine::Node* up = childShowing(mine, "CharTurn_Yellow");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getLocalZOrder(), CObjectPlayer::ZORDER_ABOVE);
    engine::Node* down = childShowing(mine, "CharTurn_Yellow_Down");
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->getLocalZOrder(), CObjectPlayer::ZORDER_TURN_MARKER_LOW);
    mine->PLAYER_DEACTIVE(0, nullptr);
    EXPECT_FALSE(mine->getActive());
    EXPECT_EQ(mine->getLocalZOrder(), z);
    frames(0.6f);
    // An inactive piece stays visible at half opacity, while its marker fades out completely. The
    // marker is still read here, so it has to remain a child after the fade.
    EXPECT_EQ(mine->getActivitySprite()->getOpacity(), 128);
    EXPECT_EQ(up->getOpacity(), 0);
    // A bankrupt player's piece is not activated.
    helper->GetPlayerInfo(1)->SetBankrupt(true);
    other->PLAYER_ACTIVE(0, nullptr);
    EXPECT_FALSE(other->getActive());
}

TEST_F(FigureEffects, AttackBubbleFormatsOnlyAOneIntegerText) {
    cStringTable* table = cStringTable::sharedClass();
    cStringTable* const previous = gStrTable;
    // The piece code reads its texts through this global pointer. It is put back at the end, after
    // both texts have been emptied in the shared table.
    gStrTable = table;
    table->setText("s4256", "+%d attack");
    table->setText("s4257", "%s less");  // not one integer: shown as it is
    CObjectPlayer* p = piece(1, 3);
    ASSERT_NE(p, nullptr);
    // The text gets the difference of the two values: 10 to 25 gives +15. The second text expects
    // a string, and an integer formatted into it would be read as a pointer, so it has to appear
    // unformatted.
    struct Case {
        int from, to;
        const char* scene;  // null: no bubble
        const char* text;
    } cases[] = {{10, 25, "attack_up", "+15 attack"}, {25, 5, "attack_down", "%s less"}, {5, 5, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const size_t before = p->getChildren().size();
        p->PLAYER_ATTACK_ALARM(0, nullptr, c.from, c.to);
        // The new value is stored even when it equals the old one and no bubble appears.
        EXPECT_EQ(p->getAttackValue(), c.to);
        if (!c.scene) {
            EXPECT_EQ(p->getChildren().size(), before);
            continue;
        }
        CCZqSpriteACT* bubble = nullptr;
        for (engine::Node* child : p->getChildren())
            if (shows(child, c.scene)) bubble = dynamic_cast<CCZqSpriteACT*>(child);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getLocalZOrder(), CObjectPlayer::ZORDER_BUBBLE);
        ASSERT_NE(bubble->getControlAsCCZqFont("<_text>message"), nullptr);
        EXPECT_EQ(std::string(bubble->getControlAsCCZqFont("<_text>message")->getText().c_str()), c.text);
    }
    // The up bubble stays for its bg length (1.5 s), the down one 1.25 s without a bg track.
    frames(1.3f);
    bool up = false, down = false;
    for (engine::Node* child : p->getChildren()) {
        up = up || shows(child, "attack_up");
        down = down || shows(child, "attack_down");
    }
    EXPECT_TRUE(up);
    EXPECT_FALSE(down);
    table->setText("s4256", "");
    table->setText("s4257", "");
    gStrTable = previous;
}

// The lowering depends on the distance from square 16, where side 2 begins: 100 on it, 65 one
// square away, 30 two away and 0 from three on, the same in both directions.
TEST_F(FigureEffects, LevelBubblesAreLoweredNearTheThirdCorner) {
    CObjectPlayer* p = piece(1, 0);
    ASSERT_NE(p, nullptr);
    struct Case {
        int square;
        float lowered;
    } cases[] = {{16, 100}, {15, 65}, {17, 65}, {14, 30}, {18, 30}, {19, 0}, {0, 0}};
    for (const Case& c : cases) {
        p->setCurBlockNum(c.square);
        EXPECT_FLOAT_EQ(p->alarmLowering(), c.lowered) << c.square;
    }
}

}  // namespace

#include "support/DrawingSurface.h"

namespace {

// The stun bubble drawn: its back under the figure, its front over it.
class StunBubblePicture : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a drawing surface nothing further is set up and the test skips itself. TearDown
        // still runs then, which is why it checks gGlobal before using it.
        if (!surface.setUp()) return;
        // Design size, world size and surface are all 80 by 80, so one unit is one pixel and the
        // test can sample at the coordinates where it places nodes.
        surface.view()->setDesignResolutionSize(80, 80, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(80, 80));
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
        ZqFileUtils::ClearSearchPath();
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = 0;
        CInGameData::sharedClass()->setSceneGame(&link);
        std::memset(&item, 0, sizeof(item));
        std::strcpy(item.lobbySpr, "hero.zqspr");
    }
    void TearDown() override {
        if (gGlobal) {
            gGlobal->setRgnInfo(nullptr);
            gGlobal->getRoomInfo()->mapKind = -1;
        }
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        surface.tearDown();
    }

    testsupport::DrawingSurface surface{80, 80, testsupport::DrawingSurface::Director::Bound};
    boardtest::RegionTable regions;
    FakeScene link;
    _ITEM_INFO item;
};

TEST_F(StunBubblePicture, BackUnderTheFigureFrontOverIt) {
    if (!surface.view()) GTEST_SKIP();
    engine::Scene* scene = engine::Scene::create();
    // The scene is never run by the director, so nothing else holds it; this reference keeps it
    // alive until the release at the end.
    scene->retain();
    CObjectPlayer* p = CObjectPlayer::createPlayer(&item, 2, 1);
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    p->setPosition(engine::Vec2(40, 40));
    p->PLAYER_ADD_STUN_BUBBLE_EFFECT(0, nullptr, 0);
    engine::Image frame;
    ASSERT_TRUE(surface.drawFrame(scene, &frame));
    // All three layers are centred on 40, so the front covers 35 to 45, the figure 30 to 50 and
    // the back 20 to 60. Each sample lies outside the layers above the one it tests: 47 is past
    // the front, 55 past the figure and 70 past the back.
    struct Case {
        int x, y, r, g, b;
        const char* what;
    } cases[] = {
        {40, 40, 0, 0, 255, "the 10-pixel front over the figure"},
        {47, 40, 0, 200, 0, "the 20-pixel figure over the back"},
        {55, 40, 200, 40, 200, "the 40-pixel back around it"},
        {70, 40, 0, 0, 0, "nothing beyond"},
    };
    for (const Case& c : cases) {
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(frame, c.x, c.y, rgba);
        EXPECT_TRUE(testsupport::isColor(rgba, c.r, c.g, c.b)) << c.what;
    }
    scene->release();
}

}  // namespace
