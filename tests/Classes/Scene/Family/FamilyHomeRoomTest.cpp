// The family home's room: the layout and floor tables, the floor test and move marks, the move
// request and its gate, the characters' size, walk, drawing order, tint and touch area, and the
// furniture slots.
#include <cstring>

#include "FamilyFixture.h"
#include "screens/Family/Home/FamilyHomeTables.h"
#include "screens/Family/Home/cFamilyFurniture.h"
#include "screens/Family/Home/cFamilyHomeBackground.h"
#include "screens/Family/Home/cFamilyPlayer.h"
#include "model/Data/cDataFileManager.h"

namespace familytest {
namespace {

// Copies the four bytes in the machine's own order with memcpy, so the offset need not be aligned.
// Nothing checks the range: offset + 4 must stay inside the record.
void putInt(uint8_t* raw, size_t offset, int32_t v) { std::memcpy(raw + offset, &v, sizeof v); }

// Builds a raw layout record by byte offset: slot at 0, type at 4, subtype at 8, slot name from
// 12, scene name from 44 and eight integers from 108 to 139. The decoding tests depend on these
// offsets, so a changed record layout has to be followed here.
_stFamilyFurnitureLayout layoutRow(int32_t slot, int32_t type = 2, const char* scene = "slot_default") {
    _stFamilyFurnitureLayout raw{};
    putInt(raw.raw, 0, slot);
    putInt(raw.raw, 4, type);
    putInt(raw.raw, 8, 1);
    // Copies the eight letters without an end mark; the zero-initialised record supplies it. The
    // scene name below relies on the same zeros and may be at most 64 bytes long, or it would run
    // into the integers at 108.
    std::memcpy(raw.raw + 12, "v68_name", 8);
    std::memcpy(raw.raw + 44, scene, std::strlen(scene));
    // The eight integers get 10 to 17 in order, so a reader that is off by one field returns a
    // neighbour's number. The next line then overwrites the second one, at 112, with 1 because it
    // is the collision flag.
    for (int i = 0; i < 8; ++i) putInt(raw.raw, 108 + 4 * static_cast<size_t>(i), 10 + i);
    putInt(raw.raw, 112, 1);
    return raw;
}

_stFamilyMoveArea corner(int32_t i, int32_t x, int32_t y) {
    _stFamilyMoveArea raw{};
    putInt(raw.raw, 0, i);
    putInt(raw.raw, 4, x);
    putInt(raw.raw, 8, y);
    return raw;
}

// Corners in walking order round a 100 by 100 floor. The move tests take (50, 50) as a point on
// it, (150, 50) as one beside it and (0, 50) as one exactly on its edge.
const std::vector<engine::Vec2> kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

TEST(FamilyHomeTables, LayoutRowsDecodeTheirFieldsAndTextsStopAtTheirFieldEnd) {
    FamilyLayoutRow row = readFamilyLayoutRow(layoutRow(3, 2, "home_chair"));
    EXPECT_EQ(row.iSlotIndex, 3);
    EXPECT_EQ(row.iSlotType, FM_FT_BUFF);
    EXPECT_EQ(row.iSlotSubType, 1);
    EXPECT_EQ(row.szSlotName, "v68_name");
    EXPECT_EQ(row.szDefaultScene, "home_chair");
    EXPECT_EQ(row.iZOrderOffset, 10);
    EXPECT_EQ(row.bCollision, 1);
    // The last of the eight integers, at 108 + 4 * 7 = 136, holding 10 + 7.
    EXPECT_EQ(row.iRightLowerZ, 17);
    // A scene name filling its whole field without an end is read up to byte 107 only.
    _stFamilyFurnitureLayout full = layoutRow(4);
    std::memset(full.raw + 12, 'n', 16);
    // Fills bytes 44 to 107 completely, so the byte that follows belongs to the integer at 108.
    // Its value 10 is not zero there, so a read that looked for an end mark would take it into the
    // name.
    std::memset(full.raw + 44, 's', 64);
    row = readFamilyLayoutRow(full);
    EXPECT_EQ(row.szSlotName, std::string(16, 'n'));
    EXPECT_EQ(row.szDefaultScene, std::string(64, 's'));
    EXPECT_EQ(row.iZOrderOffset, 10);

    const std::vector<engine::Vec2> floor = readFamilyFloor({corner(1, 5, 6), corner(2, -7, 8)});
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_EQ(floor[1], engine::Vec2(-7, 8));
}

class FamilyHomeTableFiles : public FamilyTest {};

TEST_F(FamilyHomeTableFiles, AFileOfTheWrongSizeLoadsNoRowsAndADuplicateKeyKeepsTheFirst) {
    datatest_root root;
    cDataFileManager* data = cDataFileManager::sharedClass();
    // The data manager is shared and outlives the test, so rows left by an earlier test are
    // dropped first, and the test's own rows are dropped at the end.
    data->clearData();
    root.records("Data/FamilyFurnitureLayout.dat", std::vector<_stFamilyFurnitureLayout>{
                                                       layoutRow(3, 2, "first"), layoutRow(3, 2, "second"),
                                                       layoutRow(5, 1, "system")});
    ASSERT_TRUE(data->LoadFamilyFurnitureLayout("Data/FamilyFurnitureLayout.dat"));
    ASSERT_EQ(data->getFamilyFurnitureLayoutList().size(), 2u);
    EXPECT_EQ(readFamilyLayoutRow(data->getFamilyFurnitureLayoutList().at(3)).szDefaultScene, "first");

    data->clearData();
    // 141 bytes is one more than the 140 that layoutRow fills, so the length does not divide into
    // whole records. The load must fail and leave the list empty, without keeping a first row.
    root.folder.write("Data/FamilyFurnitureLayout.dat", std::string(141, '\1'));
    ZqFileUtils::ClearSearchPath();
    EXPECT_FALSE(data->LoadFamilyFurnitureLayout("Data/FamilyFurnitureLayout.dat"));
    EXPECT_TRUE(data->getFamilyFurnitureLayoutList().empty());
    data->clearData();
}

TEST(FamilyHomeFloor, TheEvenOddRuleDecidesWhatIsFloor) {
    struct Case {
        engine::Vec2 p;
        bool inside;
    } cases[] = {{{50, 50}, true}, {{150, 50}, false}, {{50, 150}, false}, {{-1, 50}, false}, {{99, 1}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(cFamilyHomeBackground::isFloorInside(kSquare, c.p), c.inside) << c.p.x << "," << c.p.y;
    // A floor without corners has no inside, so a room whose floor table is missing refuses the
    // point.
    EXPECT_FALSE(cFamilyHomeBackground::isFloorInside({}, {50, 50}));
    // A concave floor (an L) leaves its notch out.
    const std::vector<engine::Vec2> l = {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
    // On the line y = 75 the L has edges at x = 0 and x = 50. From (25, 75) one edge lies to the
    // right, an odd count, so it is floor; from (75, 75) there is none, so the notch is not,
    // although it lies within the L's outer bounds.
    EXPECT_TRUE(cFamilyHomeBackground::isFloorInside(l, {25, 75}));
    EXPECT_FALSE(cFamilyHomeBackground::isFloorInside(l, {75, 75}));
}

TEST(FamilyHomeFloor, TheMoveStartDelayIsCappedJustBeforeTheMarksEnd) {
    // The text is in milliseconds and the result in seconds. With a mark of 1 s, "1500" would be
    // 1.5 s and is cut to 0.95 s; empty, null and non-numeric texts give no delay.
    EXPECT_FLOAT_EQ(cFamilyHomeBackground::moveStartDelay("300", 1.0f), 0.3f);
    EXPECT_FLOAT_EQ(cFamilyHomeBackground::moveStartDelay("1500", 1.0f), 0.95f);
    EXPECT_FLOAT_EQ(cFamilyHomeBackground::moveStartDelay("", 1.0f), 0.f);
    EXPECT_FLOAT_EQ(cFamilyHomeBackground::moveStartDelay(nullptr, 1.0f), 0.f);
    EXPECT_FLOAT_EQ(cFamilyHomeBackground::moveStartDelay("soon", 1.0f), 0.f);
}

class FamilyHomeMoveTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        room = cFamilyHomeBackground::node();
        ASSERT_NE(room, nullptr);
        // The room is not added to a scene here, so the fixture holds its own reference for the
        // length of the test and gives it back in TearDown.
        room->retain();
        room->setFloor(kSquare);
        own.ownHome = true;
        clearSent();
    }
    void TearDown() override {
        // The check matters when SetUp stopped at its assertion: the test framework still calls
        // TearDown, and room is null then.
        if (room) room->release();
        FamilyTest::TearDown();
    }
    // The expected body of request 6147: x and then y as 16-bit integers, four bytes in all with
    // no header.
    static std::vector<char> moveBody(int16_t x, int16_t y) {
        std::vector<char> body(4);
        std::memcpy(body.data(), &x, 2);
        std::memcpy(body.data() + 2, &y, 2);
        return body;
    }
    cFamilyHomeBackground* room = nullptr;
    FamilyHomeTouchState own;
};

TEST_F(FamilyHomeMoveTest, AFloorTouchShowsItsMarkAndRequestsTheMoveAfterTheDelay) {
    eHomeMoveMark mark = eHomeMoveMark::None;
    EXPECT_FALSE(room->touchFloor({150, 50}, own, 0.3f, &mark));
    EXPECT_EQ(mark, eHomeMoveMark::Refused);
    // A point on the edge counts as handled, but gets no mark and queues no move, as the full
    // second of updates below shows.
    EXPECT_TRUE(room->touchFloor({0, 50}, own, 0.3f, &mark));  // on the floor's edge at x = 0
    EXPECT_EQ(mark, eHomeMoveMark::None);
    room->update(1.0f);
    EXPECT_TRUE(sent(6147).empty());

    EXPECT_TRUE(room->touchFloor({40.7f, 60.2f}, own, 0.3f, &mark));
    EXPECT_EQ(mark, eHomeMoveMark::Move);
    room->update(0.1f);
    // The gate closes when a request is sent, not when it is queued, so a second touch is still
    // accepted. It replaces the target and restarts the delay: the first touch would have been due
    // 0.2 s from here, yet nothing leaves before 0.3 s. The sent position is (50.9, 50.1) cut to
    // (50, 50).
    EXPECT_TRUE(room->touchFloor({50.9f, 50.1f}, own, 0.3f, &mark));  // replaces the first
    room->update(0.299f);
    EXPECT_TRUE(sent(6147).empty());
    room->update(0.001f);
    EXPECT_EQ(sent(6147), std::vector<std::vector<char>>{moveBody(50, 50)});
}

TEST_F(FamilyHomeMoveTest, TheGateReopensAfterTheWalkOrWhenTheAnswerNeverComes) {
    room->touchFloor({50, 50}, own, 0, nullptr);
    // With a delay of 0 the touch itself sends nothing; the request leaves at the next update,
    // even one of zero length.
    room->update(0);
    ASSERT_EQ(sent(6147).size(), 1u);
    EXPECT_FALSE(room->canRequestMove());
    EXPECT_FALSE(room->touchFloor({60, 60}, own, 0, nullptr));
    room->revertRequestInterval();  // the own walk and its pause are over
    EXPECT_TRUE(room->touchFloor({60, 60}, own, 0, nullptr));
    room->update(0.02f);
    EXPECT_EQ(sent(6147).size(), 2u);
    // A rejected move brings no walk: the gate opens at the reply time-out.
    room->update(24.999f);
    // The time-out is 25 s and counts from the sending. The 0.02 s step that sent the request is
    // not part of it, otherwise the gate would already be open after 24.999 s.
    EXPECT_FALSE(room->canRequestMove());
    room->update(0.001f);
    EXPECT_TRUE(room->canRequestMove());
}

TEST_F(FamilyHomeMoveTest, TouchesAreRefusedWhereTheyMayNotMove) {
    // Each state differs from the accepted one in a single flag, and the touch point is on the
    // floor with no delay, so a refusal can come from that flag alone.
    FamilyHomeTouchState states[4] = {own, own, own, own};
    states[0].ownHome = false;
    states[1].ownCharacterMoving = true;
    states[2].manageMenuOpen = true;
    states[3].messageBoxOpen = true;
    for (const FamilyHomeTouchState& s : states) {
        // Starts as Move so that the None expected below proves that touchFloor writes the mark on
        // a refusal too.
        eHomeMoveMark mark = eHomeMoveMark::Move;
        EXPECT_FALSE(room->touchFloor({50, 50}, s, 0, &mark));
        EXPECT_EQ(mark, eHomeMoveMark::None);
    }
    room->update(1.0f);
    EXPECT_TRUE(sent(6147).empty());
}

TEST_F(FamilyHomeMoveTest, MoveCoordinatesAreTruncatedAndKeptWithinInt16) {
    cFamilyHomeBackground::sendMove({-12.9f, 70000.f});
    // These values exceed even a 32-bit integer, so the limit has to be applied while they are
    // still floats; converting them to an integer first is undefined in C++. The row above shows
    // cutting towards zero: -12.9 becomes -12, not -13.
    cFamilyHomeBackground::sendMove({1e12f, -1e12f});
    EXPECT_EQ(sent(6147), (std::vector<std::vector<char>>{moveBody(-12, 32767), moveBody(32767, -32768)}));
}

TEST(FamilyHomePlayer, ScaleFollowsTheHeightAndAnEmptyRoomHeightKeepsTheBottomScale) {
    EXPECT_FLOAT_EQ(cFamilyPlayer::scaleByDistance(0, 100, 60, 400), 1.0f);
    // The arguments are the height, the bottom percent, the top percent and the room height. Half
    // way up, 100 and 60 percent blend to 80.
    EXPECT_FLOAT_EQ(cFamilyPlayer::scaleByDistance(200, 100, 60, 400), 0.8f);
    EXPECT_FLOAT_EQ(cFamilyPlayer::scaleByDistance(400, 100, 60, 400), 0.6f);
    EXPECT_FLOAT_EQ(cFamilyPlayer::scaleByDistance(200, 100, 60, 0), 1.0f);
    EXPECT_FLOAT_EQ(cFamilyPlayer::scaleByDistance(200, 100, 60, -5), 1.0f);
    // A missing percent (-1) or a zero one is the full size, never a zero scale.
    EXPECT_FLOAT_EQ(cFamilyPlayer::scaleByDistance(200, -1, -1, 400), 1.0f);
    EXPECT_FLOAT_EQ(cFamilyPlayer::scaleByDistance(200, 0, 0, 400), 1.0f);
    // Only the missing top percent is replaced by 100, so half way between 140 and 100 gives 120
    // percent.
    EXPECT_FLOAT_EQ(cFamilyPlayer::scaleByDistance(200, 140, -1, 400), 1.2f);
}

TEST(FamilyHomePlayer, AWalkTakesOneJumpPerStepAndAtLeastOne) {
    // 250 / 80 is 3.125, which gives 3 jumps. A step length of 0 cannot be divided by and falls
    // back to one jump.
    EXPECT_EQ(cFamilyPlayer::jumpCount(250, 80), 3);
    EXPECT_EQ(cFamilyPlayer::jumpCount(50, 80), 1);
    EXPECT_EQ(cFamilyPlayer::jumpCount(500, 0), 1);
    // The second argument is the time of a jump in hundredths of a second: 3 * 40 / 100 = 1.2 s.
    EXPECT_FLOAT_EQ(cFamilyPlayer::walkSeconds(3, 40), 1.2f);
}

TEST(FamilyHomePlayer, DrawingOrderFollowsTheHeightAndTheCollidingFurniture) {
    EXPECT_EQ(cFamilyPlayer::standingZOrder(480, 100, 0), 380);
    // 480 - 600 would be negative; the order stops at 0.
    EXPECT_EQ(cFamilyPlayer::standingZOrder(480, 600, 0), 0);
    EXPECT_EQ(cFamilyPlayer::walkingZOrder(480, 5), 486);
    FamilyLayoutRow row;
    row.bCollision = 1;
    row.iLeftBorderY = 50;
    row.iLeftUpperZ = 7;
    row.iLeftLowerZ = -3;
    row.iRightBorderY = 150;
    row.iRightUpperZ = 11;
    row.iRightLowerZ = -13;
    // The character's x of 10 is left of the furniture's 40, and its y of 100 is above the left
    // border of 50, so the offset is 7: 480 - 100 + 7 = 387.
    EXPECT_EQ(cFamilyPlayer::standingZOrder(480, 100, cFamilyPlayer::furnitureOffset(row, 10, 100, 40)), 387);
    // A y equal to the border takes the lower value. In the next row an x equal to the furniture's
    // takes the right side.
    EXPECT_EQ(cFamilyPlayer::furnitureOffset(row, 10, 50, 40), -3);
    EXPECT_EQ(cFamilyPlayer::furnitureOffset(row, 40, 151, 40), 11);
    EXPECT_EQ(cFamilyPlayer::furnitureOffset(row, 90, 150, 40), -13);
    row.bCollision = 0;
    EXPECT_EQ(cFamilyPlayer::furnitureOffset(row, 10, 100, 40), 0);
}

TEST(FamilyHomePlayer, TintsSpriteNamesAndTheTouchArea) {
    EXPECT_EQ(cFamilyPlayer::tintColour(1), engine::Color4B(50, 122, 255, 255));
    EXPECT_EQ(cFamilyPlayer::tintColour(5), engine::Color4B(65, 209, 240, 255));
    EXPECT_EQ(cFamilyPlayer::tintColour(7), engine::Color4B(0, 0, 0, 0));
    EXPECT_EQ(cFamilyPlayer::tintColour(-1), engine::Color4B(0, 0, 0, 0));

    EXPECT_EQ(cFamilyPlayer::spriteFile("char_01.zqspr", 32), "spr/char_01.zqspr");
    for (const char* bad : {"", "../etc.zqspr", "sub/char.zqspr"}) EXPECT_EQ(cFamilyPlayer::spriteFile(bad, 32), "") << bad;
    // The name comes from a fixed-size field, so its size is passed along. Without an end mark
    // inside that size the name is refused, and nothing is read beyond the four characters.
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(cFamilyPlayer::spriteFile(unterminated, sizeof unterminated), "");

    // 200 x 300 sprite: the area is 50 wide around x and 110 high from y.
    EXPECT_TRUE(cFamilyPlayer::touchHit({100, 20}, 200, 300, {124, 129}));
    // The half width of 25 ends at x = 125 and the height of 110 at y = 130, so 126 and 131 are
    // just outside.
    EXPECT_FALSE(cFamilyPlayer::touchHit({100, 20}, 200, 300, {126, 50}));
    EXPECT_FALSE(cFamilyPlayer::touchHit({100, 20}, 200, 300, {100, 131}));
    EXPECT_FALSE(cFamilyPlayer::touchHit({100, 20}, 20, 30, {100, 51}));  // a small sprite keeps its size
    EXPECT_EQ(cFamilyPlayer::roomTag(3), 2003);
    EXPECT_EQ(cFamilyPlayer::balloonTag(3), 652);
}

TEST(FamilyHomeFurniture, SlotsTagsAndTheBuffEffect) {
    // The slot is the thousands of the furniture's id: 3005 / 1000 = 3. Its widget tag is 1000
    // higher.
    EXPECT_EQ(cFamilyFurniture::slotOfFurniture(3005), 3);
    EXPECT_EQ(cFamilyFurniture::widgetTag(cFamilyFurniture::slotOfFurniture(3005)), 1003);
    EXPECT_EQ(cFamilyFurniture::placeholderName(3), "<layer>furniture_03");
    EXPECT_EQ(cFamilyFurniture::placeholderName(12), "<layer>furniture_12");
    EXPECT_EQ(cFamilyFurniture::slotZOrder(480, 100, 5), 385);
    EXPECT_EQ(cFamilyFurniture::slotZOrder(480, 600, 5), 0);

    cFamilyFurniture* widget = cFamilyFurniture::createFamilyFurniture(readFamilyLayoutRow(layoutRow(3)), nullptr);
    ASSERT_NE(widget, nullptr);
    cFamilyFurniture& slot = *widget;
    const int64_t now = 100000;
    EXPECT_EQ(slot.buffSecondsLeft(now), 0);
    stFurniture chair{};
    chair.iFurnitureID = 3005;
    // The end is an absolute time in seconds. The time left reaches 0 in the end second itself and
    // stays 0 afterwards instead of turning negative.
    chair.iBuffEndTime = static_cast<int32_t>(now + 90);
    slot.setFurnitureInfo(chair);
    EXPECT_EQ(slot.buffSecondsLeft(now), 90);
    EXPECT_EQ(slot.buffSecondsLeft(now + 89), 1);
    EXPECT_EQ(slot.buffSecondsLeft(now + 90), 0);
    EXPECT_EQ(slot.buffSecondsLeft(now + 200), 0);
    // The buff effect the room draws while the buff runs: FamilyHomeSceneTest.
}

}  // namespace
}  // namespace familytest
