// A frozen piece's slide on the loopback peer: the server's range (8170) and move (4514) or
// forced move (4515) through the map process, the steps and speeds the slide plans, the ice it
// breaks on the way, its landing and the moment it acknowledges the move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FrozenFixture.h"
#include "Classes/InGame/FigureHop.h"
#include "ui/CCZqSpriteACT.h"
#include "model/Account/cPlayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"

namespace {

using namespace frozentest;
using Kind = FrozenSlipMoveType::Kind;

class FrozenSlideTest : public Frozen {
protected:
    void SetUp() override {
        Frozen::SetUp();
        if (HasFatalFailure()) return;
        cDataFileManager::sharedClass()->setFrozenMoveInfo({});
    }
    void TearDown() override {
        cDataFileManager::sharedClass()->setFrozenMoveInfo({});
        Frozen::TearDown();
    }
    void range(int server, int first, int last) {
        receive(netid::SC_FROZEN_ROAD_STATE, ints({server, first, last, 0, frozen::EFRST_MOVE_REMOVE, 0}));
    }
    void moveTo(int server, int destination, int type, bool reverse) {
        Bytes b;
        b.i32(server).i32(destination).i32(type).u8(reverse ? 1 : 0).i32(-1).i32(0);
        receive(netid::SC_MOVE_PLAYER, b);
    }
    void forceTo(int server, int destination, int kind) {
        receive(netid::SC_FORCE_MOVE_PLAYER, ints({server, destination, kind}));
    }
    // The counts of the ice rip-offs the board shows now, from their digits ("num<count>").
    std::set<int> shownRipoffs() const {
        std::set<int> out;
        for (engine::Node* child : frozenBoard->getChildren())
            for (engine::Node* inner : child->getChildren())
                if (auto* ui = dynamic_cast<CCZqUILayerEx*>(inner))
                    if (cImgNumber* number = ui->getControlAsImgNumber("<_imgNum>total_num")) {
                        const std::string digits = number->getMultiSceneName().c_str();
                        if (digits.rfind("num", 0) == 0) out.insert(std::atoi(digits.c_str() + 3));
                    }
        return out;
    }
    // A frame of the match; the rip-off counts shown in it join those shown since the last clear.
    void frame() {
        Frozen::frame();
        for (int count : shownRipoffs()) ripoffs.insert(count);
    }
    void runTo(int64_t start, int64_t ms) {
        while (nowMs < start + ms) frame();
    }
    std::set<int> ripoffs;
    // A speed row for slides of low..high slide steps.
    static _stFrozenMoveInfo speedRow(int low, int high, float inc, float start, float factor, float cap, float iceSeconds) {
        _stFrozenMoveInfo r{};
        r.iMinSlipCount = low;
        r.iMaxSlipCount = high;
        r.fSpeedIncrement = inc;
        r.fStartSpeed = start;
        r.fSpeedFactor = factor;
        r.fMaxSpeed = cap;
        r.fIceStepSeconds = iceSeconds;
        r.fOwnedLandingWait = 0.25f;
        return r;
    }
    // The squares laid out in a row, spacing apart, from first on in the move's direction, so
    // that each step shows as a move up in x and the piece stands on first.
    void layOutInARow(CFrozenPlayer* piece, int first, bool reverse = false, float spacing = 100) {
        rowFirst = first;
        rowReverse = reverse;
        for (int r = 0; r < 32; ++r) blocks[rowSquare(r)]->setPosition(engine::Vec2(spacing * static_cast<float>(r), 0));
        piece->setCurBlockNum(first);
        piece->setPosition(blocks[first]->getBlockPositionByPlayer());
    }
    int rowSquare(int r) const { return ((rowReverse ? rowFirst - r : rowFirst + r) % 32 + 32) % 32; }
    // A step of a move read from the piece's drawn path over the row: the square it left,
    // whether it hopped (rose above the line to the next square) and how high, its time from
    // leaving the square to reaching the next, and its speed along that line (0 when too fast
    // to read).
    struct Seen {
        int square;
        bool hop;
        float height, seconds, speed;
    };
    // Steps the clock in frames of the given length until the piece stands on the square (at
    // most limit seconds), and reads the steps it took there.
    std::vector<Seen> stepsTo(CFrozenPlayer* piece, int destination, float frame = 1.0f / 400, float limit = 40) {
        struct Sample {
            float t;
            engine::Vec2 at;
        };
        std::vector<Sample> path{{0, piece->getPosition()}};
        const engine::Vec2 end = blocks[destination]->getBlockPositionByPlayer();
        float carry = 0;
        for (float t = frame; t <= limit; t += frame) {
            carry += frame * 1000;
            nowMs += static_cast<int64_t>(carry);
            carry -= std::floor(carry);
            engine::Director::getInstance()->mainLoop(frame);
            CMessenger::sharedClass()->dispatchDelayedMessage(0);
            for (int count : shownRipoffs()) ripoffs.insert(count);
            path.push_back({t, piece->getPosition()});
            if (piece->getCurBlockNum() == destination && piece->getPosition().distance(end) < 0.01f) break;
        }
        std::vector<Seen> steps;
        for (int r = 0; rowSquare(r) != destination && r < 31; ++r) {
            const engine::Vec2 a = blocks[rowSquare(r)]->getBlockPositionByPlayer();
            const engine::Vec2 b = blocks[rowSquare(r + 1)]->getBlockPositionByPlayer();
            float left = -1, reached = -1, rise = 0;
            std::vector<float> speeds;
            for (size_t i = 1; i < path.size(); ++i) {
                const Sample& p = path[i - 1];
                const Sample& q = path[i];
                if (p.at.x <= a.x + 1e-3f && q.at.x > a.x + 1e-3f) left = p.t;
                if (reached < 0 && q.at.x >= b.x - 1e-3f && left >= 0) reached = q.t;
                const bool inside = q.at.x > a.x + 1e-3f && q.at.x < b.x - 1e-3f;
                if (inside) rise = std::max(rise, q.at.y - (a.y + (b.y - a.y) * (q.at.x - a.x) / (b.x - a.x)));
                if (inside && p.at.x > a.x + 1e-3f && q.at.x > p.at.x) speeds.push_back(q.at.distance(p.at) / (q.t - p.t));
            }
            std::sort(speeds.begin(), speeds.end());
            steps.push_back({rowSquare(r), rise > 1, rise, reached - left, speeds.empty() ? 0 : speeds[speeds.size() / 2]});
        }
        return steps;
    }
    // The squares left and whether each step hopped.
    static std::vector<std::pair<int, bool>> hops(const std::vector<Seen>& steps) {
        std::vector<std::pair<int, bool>> out;
        for (const Seen& s : steps) out.push_back({s.square, s.hop});
        return out;
    }
    // The squares left and whether each step hops, as a slide plans them: the walk and the hop
    // onto the ice hop, the slide's steps glide.
    static std::vector<std::pair<int, bool>> planned(const std::vector<std::pair<int, int>>& plan) {
        std::vector<std::pair<int, bool>> out;
        for (const auto& step : plan) out.push_back({step.first, step.second != Kind::SLIDE && step.second != Kind::LAST});
        return out;
    }
    int rowFirst = 0;
    bool rowReverse = false;
    // Steps the clock until the piece stands on the square; the moment it got there.
    int64_t arrive(CFrozenPlayer* piece, int square) {
        const int64_t start = nowMs;
        while (piece->getCurBlockNum() != square && nowMs < start + 10000) frame();
        EXPECT_EQ(piece->getCurBlockNum(), square);
        return nowMs;
    }
    static std::string nameOf(engine::Node* node) {
        auto* sprite = dynamic_cast<CCZqSprite*>(node);
        const char* name = sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    static std::string pose(CFrozenPlayer* piece) { return nameOf(piece->getActivitySprite()); }
    // The scene shown by the piece's newest child at a z-order, or "".
    static std::string shownAt(CFrozenPlayer* piece, int z) {
        std::string shown;
        for (engine::Node* child : piece->getChildren())
            if (child->getLocalZOrder() == z) shown = nameOf(child);
        return shown;
    }
    // The acknowledgements this device sent up to now.
    int acks() {
        EXPECT_TRUE(flushed());
        return count(netid::CS_DONE_MOVE_PLAYER);
    }
    static void clearEffects(CFrozenPlayer* piece) {
        std::vector<engine::Node*> shown;
        for (engine::Node* child : piece->getChildren())
            if (child->getLocalZOrder() == CObjectPlayer::ZORDER_FRONT_EFFECT) shown.push_back(child);
        for (engine::Node* child : shown) child->removeFromParentAndCleanup(true);
    }
    // The text of a landing effect's number, or "" when the piece shows none.
    static std::string powerText(CFrozenPlayer* piece) {
        for (engine::Node* child : piece->getChildren()) {
            auto* effect = dynamic_cast<CCZqSpriteACT*>(child);
            if (!effect || child->getLocalZOrder() != CObjectPlayer::ZORDER_FRONT_EFFECT) continue;
            for (engine::Node* inner : effect->getChildren())
                if (auto* ui = dynamic_cast<CCZqUILayerEx*>(inner))
                    if (cImgNumber* number = ui->getControlAsImgNumber("<_imgNum>total_num"))
                        return number->getText().c_str();
        }
        return "";
    }
};

TEST_F(FrozenSlideTest, TheStepsWalkUpToTheIceHopOnSlideAndEndAfterTheLastIce) {
    struct Case {
        int from, first, last;
        bool reverse;
        std::vector<std::pair<int, int>> steps;
        int slideSteps;  // the slide's steps over the ice and off it, which pick the speed row
    } cases[] = {
        {0, 3, 5, false, {{0, Kind::WALK}, {1, Kind::WALK}, {2, Kind::ONTO_ICE}, {3, Kind::SLIDE}, {4, Kind::SLIDE}, {5, Kind::LAST}}, 3},
        {2, 3, 3, false, {{2, Kind::ONTO_ICE}, {3, Kind::LAST}}, 1},
        {6, 4, 3, true, {{6, Kind::WALK}, {5, Kind::ONTO_ICE}, {4, Kind::SLIDE}, {3, Kind::LAST}}, 2},
        {30, 31, 1, false, {{30, Kind::ONTO_ICE}, {31, Kind::SLIDE}, {0, Kind::SLIDE}, {1, Kind::LAST}}, 3},
    };
    // Each count of slide steps has its row, told apart by the time of the hop onto the ice.
    const float iceSeconds[] = {0, 0.3f, 0.4f, 0.6f};
    cDataFileManager::sharedClass()->setFrozenMoveInfo({speedRow(1, 1, 30, 50, 1.3f, -1, iceSeconds[1]),
                                                        speedRow(2, 2, 30, 50, 1.3f, -1, iceSeconds[2]),
                                                        speedRow(3, 3, 30, 50, 1.3f, -1, iceSeconds[3])});
    for (const Case& c : cases) {
        CFrozenPlayer* piece = frozenPieces[1];
        layOutInARow(piece, c.from, c.reverse);
        range(kRival, c.first, c.last);
        const int destination = (c.reverse ? c.last + 31 : c.last + 1) % 32;
        moveTo(kRival, destination, CFrozenPlayer::kMoveSlip, c.reverse);
        EXPECT_TRUE(shownRipoffs().empty()) << "no ice breaks before the hop";
        const std::vector<Seen> steps = stepsTo(piece, destination);
        EXPECT_EQ(hops(steps), planned(c.steps)) << c.from << " onto " << c.first << ".." << c.last;
        const int onto = (c.reverse ? c.first + 1 : c.first + 31) % 32;  // the square the hop leaves
        for (const Seen& s : steps)
            if (s.square == onto) { EXPECT_NEAR(s.seconds, iceSeconds[c.slideSteps], 3e-3f) << c.from; }
        piece->refresh();
    }
}

TEST_F(FrozenSlideTest, AnArmedOneMomentStopHopsOnAsAWalkAndBouncesWithThatJumpOnTheIcesFirstSquare) {
    CFrozenPlayer* piece = frozenPieces[1];
    layOutInARow(piece, 1);
    piece->setOneMomentStop(true, 2);
    range(kRival, 3, 4);
    moveTo(kRival, 5, CFrozenPlayer::kMoveSlip, false);
    // A walk's hop and the hop onto the ice as the walk's 0.2 s jump of height 40.
    const std::vector<Seen> steps = stepsTo(piece, 3);
    ASSERT_EQ(hops(steps), planned({{1, Kind::WALK}, {2, Kind::ONTO_ICE_STOP}}));
    EXPECT_NEAR(steps[1].seconds, 0.2f, 3e-3f);
    EXPECT_NEAR(steps[1].height, 40.0f, 0.4f);
    // The stop is taken on the ice's first square: the piece bounces toward the next square
    // and back with the hop's jump it kept; then the slide breaks both ices and lands.
    const figurehop::Hop bounce = figurehop::hopBetween(piece, piece->getPosition(), blocks[4]->getBlockCenterByBoard(),
                                                      [](float dt) { engine::Director::getInstance()->mainLoop(dt); });
    ASSERT_GT(bounce.frames, 0);
    EXPECT_NEAR(bounce.seconds, 0.2f, 1e-3f);
    EXPECT_NEAR(bounce.height, 40.0f, 0.4f);
    arrive(piece, 5);
    runTo(nowMs, 100);
    EXPECT_FALSE(piece->isOneMomentStopPending());
    EXPECT_EQ(ripoffs, (std::set<int>{1, 2})) << "each broken ice shows the count so far";
}

TEST_F(FrozenSlideTest, ARangeStartingUnderThePieceBreaksItsIceAtOnceAndNeverHops) {
    for (int square : {4, 5, 6}) setFrozen(square, true);
    receive(netid::SC_FROZEN_ROAD_STATE, ints({kRival, 4, 6, 1, frozen::EFRST_NONE, 0}));
    ASSERT_NE(blocks[4]->GetIceSprite(), nullptr);
    CFrozenPlayer* piece = frozenPieces[1];
    layOutInARow(piece, 4);
    range(kRival, 4, 6);
    moveTo(kRival, 7, CFrozenPlayer::kMoveSlip, false);
    EXPECT_EQ(shownRipoffs(), std::set<int>{1});
    EXPECT_EQ(blocks[4]->GetIceSprite(), nullptr);
    EXPECT_NE(blocks[5]->GetIceSprite(), nullptr);
    // The slide, without a hop, breaks the rest as it passes and lands one square after the
    // last ice.
    EXPECT_EQ(hops(stepsTo(piece, 7)), planned({{4, Kind::SLIDE}, {5, Kind::SLIDE}, {6, Kind::LAST}}));
    runTo(nowMs, 100);
    EXPECT_EQ(blocks[5]->GetIceSprite(), nullptr);
    EXPECT_EQ(blocks[6]->GetIceSprite(), nullptr);
    EXPECT_EQ(piece->getCurBlockNum(), 7);
    EXPECT_EQ(ripoffs, (std::set<int>{1, 2, 3}));
}

TEST_F(FrozenSlideTest, TheLosePoseAndTheSurpriseComeWithTheHopAndTheSafeEmoticonWithTheLanding) {
    CFrozenPlayer* piece = frozenPieces[1];
    ASSERT_TRUE(piece->activityFromMultiScene("spr/frozenpawn.zqspr", "frozenpawn"));
    // Standing on the ice: the pose at once.
    piece->setCurBlockNum(4);
    range(kRival, 4, 5);
    moveTo(kRival, 6, CFrozenPlayer::kMoveSlip, false);
    EXPECT_EQ(pose(piece), "lose");
    arrive(piece, 6);
    runTo(nowMs, 1500);
    // Walking up to the ice: no pose before the hop; the surprise with the hop, the pose on the ice.
    piece->PLAYER_ACTIVITY_IDLE(0, nullptr);
    ASSERT_EQ(pose(piece), "idle");
    piece->setCurBlockNum(1);
    range(kRival, 3, 4);
    moveTo(kRival, 5, CFrozenPlayer::kMoveSlip, false);
    EXPECT_EQ(pose(piece), "idle");
    EXPECT_EQ(shownAt(piece, CObjectPlayer::ZORDER_BANKRUPT), "");
    arrive(piece, 2);
    frame();
    EXPECT_EQ(shownAt(piece, CObjectPlayer::ZORDER_BANKRUPT), "emo_surprise");
    EXPECT_EQ(pose(piece), "idle");
    // The slide over the ice ends on a free square: the pose held, then the safe emoticon.
    arrive(piece, 5);
    EXPECT_EQ(pose(piece), "lose");
    frame();
    EXPECT_EQ(shownAt(piece, CObjectPlayer::ZORDER_BANKRUPT), "emo_safe");
}

TEST_F(FrozenSlideTest, ARangeOffTheBoardPlansNoSlideAndThePieceWalksToItsDestination) {
    CFrozenPlayer* piece = frozenPieces[1];
    layOutInARow(piece, 2);
    piece->setWalkTarget(2);
    piece->SetFrozenBlockRange(40, 3);
    piece->move(5, false, CFrozenPlayer::kMoveSlip, 0);
    EXPECT_EQ(hops(stepsTo(piece, 5)), planned({{2, Kind::WALK}, {3, Kind::WALK}, {4, Kind::WALK}}));
    EXPECT_EQ(piece->getCurBlockNum(), 5);
}

TEST_F(FrozenSlideTest, TheSpeedsGrowByTheRowThatHoldsTheStepCount) {
    // Each row's hop onto the ice takes its own time, which shows the row the slide's four
    // steps picked.
    auto row = [](int low, int high, float inc, float start, float factor, float cap) {
        return speedRow(low, high, inc, start, factor, cap, 0.25f + 0.05f * static_cast<float>(low));
    };
    struct Case {
        const char* what;
        std::vector<_stFrozenMoveInfo> rows;
        std::vector<float> speeds;
        float hopSeconds;
        float spacing;  // the squares' spacing: each slide step lasts some frames
    } cases[] = {
        {"no rows: the defaults", {}, {80.0f, 95.0f, 114.5f, 139.85f}, 1.0f, 100},
        {"no cap", {row(1, 9, 30, 50, 10, -1)}, {80.0f, 530.0f, 5030.0f, 50030.0f}, 0.3f, 2000},
        {"a cap", {row(1, 9, 30, 50, 1.3f, 90)}, {80.0f, 90.0f, 90.0f, 90.0f}, 0.3f, 100},
        {"the row [3, 5] for 4 steps", {row(1, 2, 1, 10, 1, -1), row(3, 5, 2, 20, 1, -1), row(6, 9, 3, 30, 1, -1)},
         {22.0f, 22.0f, 22.0f, 22.0f}, 0.4f, 100},
        {"past every row: the last", {row(1, 2, 1, 10, 1, -1), row(8, 9, 3, 30, 1, -1)}, {33.0f, 33.0f, 33.0f, 33.0f}, 0.65f, 100},
    };
    for (const Case& c : cases) {
        cDataFileManager::sharedClass()->setFrozenMoveInfo(c.rows);
        CFrozenPlayer* piece = frozenPieces[1];
        layOutInARow(piece, 2, false, c.spacing);
        range(kRival, 3, 6);
        moveTo(kRival, 7, CFrozenPlayer::kMoveSlip, false);
        // The hop onto the ice, then four slide steps, each over its distance at its speed.
        const std::vector<Seen> steps = stepsTo(piece, 7);
        ASSERT_EQ(hops(steps), planned({{2, Kind::ONTO_ICE}, {3, Kind::SLIDE}, {4, Kind::SLIDE}, {5, Kind::SLIDE}, {6, Kind::LAST}}))
            << c.what;
        EXPECT_NEAR(steps[0].seconds, c.hopSeconds, 3e-3f) << c.what;
        for (size_t i = 0; i < c.speeds.size(); ++i)
            EXPECT_NEAR(steps[i + 1].speed, c.speeds[i], 0.005f * c.speeds[i]) << c.what << " step " << i;
        piece->refresh();
    }
}

TEST_F(FrozenSlideTest, ASlideLandsAndAcknowledgesAfterItsWaitsByTheSquaresOwner) {
    // The safe emoticon holds the piece 0.6 s, the power rip-off 0.7 s; an owned square adds
    // the end wait of 0.5 s before the landing.
    struct Case {
        const char* what;
        int owner;  // server number, -1 free
        int64_t waitMs;
        bool power;
    } cases[] = {
        {"free", -1, 600, false},
        {"mine", kMine, 500 + 600, false},
        {"a rival's", kRival, 500 + 700, true},
    };
    for (const Case& c : cases) {
        stSTRUCT_INFO info{};
        blocks[8]->setStructInfo(info);
        if (c.owner >= 0) own(8, c.owner, false);
        CFrozenPlayer* piece = frozenPieces[0];
        piece->setCurBlockNum(1);
        range(kMine, 3, 7);
        const int before = acks();
        ripoffs.clear();
        moveTo(kMine, 8, CFrozenPlayer::kMoveSlip, false);
        const int64_t landed = arrive(piece, 8);
        EXPECT_EQ(powerText(piece), "") << c.what;
        runTo(landed, c.waitMs - 100);
        EXPECT_EQ(acks(), before) << c.what;
        runTo(landed, c.waitMs + 100);
        EXPECT_EQ(acks(), before + 1) << c.what;
        // Five broken ices, counted afresh by each slide once the last has landed, and the
        // landing: the rip-off of count 6.
        EXPECT_EQ(ripoffs, (std::set<int>{1, 2, 3, 4, 5})) << c.what;
        EXPECT_EQ(powerText(piece), c.power ? "60%" : "") << c.what;
        clearEffects(piece);
        runTo(nowMs, 1200);
    }
}

TEST_F(FrozenSlideTest, ARivalsSquareShakesTheBoardAndATeamMatesDoesNot) {
    struct Case {
        bool teams;
        bool shakes;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        room->cTeamFlag = c.teams ? 1 : 0;
        for (int slot : {1, 2}) cInGameHelper::sharedClass()->GetPlayerInfo(slot)->GetMatchState()[cPlayer::kMatchTeam] = 1;
        own(6, 1, false);  // slot 2's square
        CFrozenPlayer* piece = frozenPieces[1];
        piece->setCurBlockNum(2);
        frozenBoard->setPosition(engine::Vec2(0, 0));
        range(kRival, 3, 5);
        moveTo(kRival, 6, CFrozenPlayer::kMoveSlip, false);
        const int64_t landed = arrive(piece, 6);
        bool moved = false;
        while (nowMs < landed + 1200) {  // the end wait, then the shake delay
            frame();
            moved = moved || frozenBoard->getPosition() != engine::Vec2(0, 0);
        }
        EXPECT_EQ(moved, c.shakes) << "teams " << c.teams;
        clearEffects(piece);
        runTo(nowMs, 1500);
        room->cTeamFlag = 0;
    }
}

TEST_F(FrozenSlideTest, AContinuedSlideLandsAfterTheForcedMoveOrShowsOnlyItsRipoffOnIce) {
    own(20, kRival, false);
    setFrozen(9, true);
    CFrozenPlayer* piece = frozenPieces[0];
    piece->setCurBlockNum(1);
    range(kMine, 3, 7);
    moveTo(kMine, 8, CFrozenPlayer::kMoveSlipContinue, false);
    runTo(arrive(piece, 8), 100);
    // No landing yet: the five broken ices and no landing effect; the count stays for the
    // continuation.
    EXPECT_EQ(ripoffs, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(powerText(piece), "");
    // On ice again: the rip-off of the count with the slide's landing, 6, on the square left,
    // and no landing.
    const int before = acks();
    ripoffs.clear();
    forceTo(kMine, 9, 0);
    EXPECT_EQ(shownRipoffs().count(6), 1u);
    EXPECT_EQ(powerText(piece), "");
    runTo(nowMs, 1200);
    EXPECT_EQ(acks(), before + 1) << "the drop acknowledges at its end";
    // The warp onto a rival's square lands after the warp's 2000 ms and acknowledges after the
    // landing's hold of 700 ms more.
    const int64_t start = nowMs;
    forceTo(kMine, 20, 1);
    runTo(start, 1900);
    EXPECT_EQ(powerText(piece), "");
    runTo(start, 2100);
    EXPECT_EQ(powerText(piece), "60%");
    runTo(start, 2640);
    EXPECT_EQ(acks(), before + 1);
    runTo(start, 2760);
    EXPECT_EQ(acks(), before + 2);
    // The continuation has landed: the next slide counts its ices afresh.
    clearEffects(piece);
    runTo(nowMs, 1500);
    ripoffs.clear();
    range(kMine, 21, 22);
    moveTo(kMine, 23, CFrozenPlayer::kMoveSlip, false);
    runTo(arrive(piece, 23), 100);
    EXPECT_EQ(ripoffs, (std::set<int>{1, 2}));
}

// The plain forced move rises 100 above the piece, crosses to 100 above the destination and drops
// onto it, whatever the two heights.
TEST_F(FrozenSlideTest, TheDropCrossesToAboveTheDestinationFromHigherGround) {
    // Square 0 lies 180 higher on the board than square 5.
    constexpr int target = 5;
    blocks[0]->setPosition(engine::Vec2(400, 300));
    blocks[target]->setPosition(engine::Vec2(150, 120));
    CFrozenPlayer* piece = frozenPieces[0];
    piece->setCurBlockNum(0);
    const engine::Vec2 start = blocks[0]->getBlockPositionByPlayer();
    const engine::Vec2 d = blocks[target]->getBlockPositionByPlayer();
    ASSERT_GT(start.y - d.y, 100.0f);
    piece->setPosition(start);
    const int64_t begin = nowMs;
    forceTo(kMine, target, 0);
    float highest = start.y;
    float crossedAt = -1;  // the height when the piece first stands over the destination
    while (nowMs < begin + 1200) {
        frame();
        const engine::Vec2 at = piece->getPosition();
        highest = std::max(highest, at.y);
        if (crossedAt < 0 && std::abs(at.x - d.x) < 0.01f) crossedAt = at.y;
    }
    EXPECT_NEAR(highest, start.y + 100, 2.0f);
    EXPECT_NEAR(crossedAt, d.y + 100, 3.0f) << "over the destination at 100 above it, not at the start's height";
    EXPECT_EQ(piece->getPosition(), d);
}

}  // namespace
