// The match message dispatcher's table, met through the message road while a board stands: a
// fixed body one byte short of its route is refused with the one line that names both sizes and
// the exact body reaches its handler; a list's empty body reaches its handler, which refuses it
// in its own words; a bodiless message is handled without a body, and the ids the table lacks
// are left alone without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StagedMapFixture.h"
#include "engine/Log.h"

namespace {

class MapDispatch : public maptest::StagedMap {
protected:
    void SetUp() override {
        maptest::StagedMap::SetUp();
        if (HasFatalFailure()) return;
        cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;
        gGlobal = cGlobal::sharedClass();
        placeSquares(32);
        if (HasFatalFailure()) return;
        ASSERT_NE(standBoard(), nullptr);
    }
    void TearDown() override {
        gGlobal = nullptr;
        maptest::StagedMap::TearDown();
    }
    // The lines logged while the body is delivered.
    std::string logged(int id, int bytes) {
        engine::ScopedLogCapture log;
        receive(id, std::vector<char>(static_cast<size_t>(bytes), 0));
        return log.text();
    }
    static std::string refusal(int id, int bytes, int expected) {
        return "cMapBase: message " + std::to_string(id) + " has " + std::to_string(bytes) + " body bytes, " +
               std::to_string(expected) + " expected; dropped";
    }
    static bool sizedRefusal(const std::string& text, int id) {
        return text.find("cMapBase: message " + std::to_string(id) + " has ") != std::string::npos;
    }
};

TEST_F(MapDispatch, AFixedBodyShortOfItsRouteIsRefusedByNameAndTheExactOneIsHandled) {
    struct Case {
        int id;
        int size;
    } cases[] = {
        {4206, 4},    {4229, 12},  {4308, 4356}, {4508, 17},  {4509, 4},    {4510, 9},    {4511, 16},
        {4512, 42},   {4513, 220}, {4514, 21},   {4515, 12},  {4600, 56},   {4604, 152},  {4611, 4324},
        {4613, 16},   {4617, 93},  {4622, 76},   {4623, 86},  {4702, 4368}, {4709, 336},  {4712, 40},
        {4713, 64},   {4714, 52},  {4715, 64},   {4718, 20},  {8012, 3304}, {8024, 12},   {8032, 69},
        {8138, 145},  {8188, 97},  {8196, 29},   {8214, 77},  {8215, 12},   {18007, 84},  {20007, 11},
        {20011, 280}, {20043, 14},
    };
    for (const Case& c : cases) {
        const std::string shortLines = logged(c.id, c.size - 1);
        EXPECT_EQ(shortLines, refusal(c.id, c.size - 1, c.size) + "\n") << c.id;
        EXPECT_FALSE(sizedRefusal(logged(c.id, c.size), c.id)) << c.id;
    }
}

TEST_F(MapDispatch, AListsEmptyBodyReachesItsHandlerWhichRefusesIt) {
    // The list routes and the end-of-match ids, which read their own bodies.
    const int lists[] = {4608, 4609, 8011, 8178, 8210, 18009, 8283, 8284, 20041, 4310, 4411};
    for (int id : lists) {
        const std::string text = logged(id, 0);
        EXPECT_FALSE(sizedRefusal(text, id)) << id << ":\n" << text;
        EXPECT_NE(text.find("cMapBase: "), std::string::npos) << id;
        EXPECT_NE(text.find(std::to_string(id)), std::string::npos) << id << ":\n" << text;
    }
}

TEST_F(MapDispatch, ABodilessMessageIsHandledWithoutABody) {
    // The end of an invisible process lights the dimmed board again.
    g_pObjBoard->setColor(engine::Color3B(90, 90, 90));
    EXPECT_EQ(logged(4724, 0), "");
    const engine::Color3B lit = g_pObjBoard->getDisplayedColor();
    EXPECT_EQ(static_cast<int>(lit.r), 255);
    EXPECT_EQ(static_cast<int>(lit.g), 255);
    EXPECT_EQ(static_cast<int>(lit.b), 255);
}

TEST_F(MapDispatch, TheIdsOutsideTheTableAreLeftAloneWithoutALine) {
    // Each of them with an empty body, which every route of the table would answer with a line.
    const int outside[] = {4220, 4601, 4721, 0, 65535};
    for (int id : outside) EXPECT_EQ(logged(id, 0), "") << id;
}

}  // namespace
