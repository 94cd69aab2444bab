// The board's popup launchers in a running match: what the emoticon chooser clears on the match
// scene when it opens, and what each notice remover takes off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "RegionSceneGame.h"
#include "screens/InGame/Popup/CEmoticonPopUp.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

using BoardPopupChecks = RegionSceneGame;

// Plain nodes are planted under three tags, the chooser is opened with delay 0, and the tags are
// looked up again without a frame in between, so the clearing has to happen inside the call.
TEST_F(BoardPopupChecks, TheEmoticonChooserClosesTheOtherChoicesFirst) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups/watch"));
    startMatch();
    CSceneGame* scene = game();
    // The tags come to 0x40003, 0x8002a and 0x4030. The second is also the tag the chooser itself
    // uses, so that node has to make way for it.
    const int stale[] = {0x40000 | 3, 0x80000 | 42, 0x4000 | 48};
    for (int tag : stale) scene->addChild(engine::Node::create(), tag, tag);
    g_pObjBoard->BOARD_POP_EMOTICON(0, g_pObjBoard);
    for (int tag : stale) {
        // An empty tag passes, and so does one that now holds the chooser. The check fails when a
        // plain planted node is still there.
        EXPECT_FALSE(scene->getChildByTag(tag) && !dynamic_cast<CEmoticonPopUp*>(scene->getChildByTag(tag)))
            << std::hex << tag;
    }
    EXPECT_NE(nullptr, dynamic_cast<CEmoticonPopUp*>(scene->getChildByTag(0x80000 | 42))) << logs.text();
}

// The notice removers take off exactly their own notices.
TEST_F(BoardPopupChecks, EachNoticeRemoverTakesItsOwnNotices) {
    startMatch();
    CObjectBoard* b = g_pObjBoard;
    CSceneGame* scene = game();
    // The holder is the node whose children the remover works on: the board for the first five
    // cases, the match scene for the last two.
    struct Case {
        const char* name;
        std::function<void()> call;
        engine::Node* holder;
        std::vector<int> gone;
    } cases[] = {
        {"tour", [&] { b->BOARD_DELETE_TOUR_NOTICE(0, b); }, b, {-99, 0x4000 | 11}},
        {"black hole", [&] { b->BOARD_DELETE_BLACKHOLE_NOTICE(0, b); }, b, {0x4000 | 12}},
        {"olympic", [&] { b->BOARD_POP_DELETE_OLYMPIC_NOTICE(0, b); }, b, {0x4000 | 8}},
        {"tower", [&] { b->BOARD_POP_DELETE_TOWER_NOTICE(0, b); }, b, {-99, 0x4000 | 15}},
        {"double select", [&] { b->BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(0, b); }, b,
         {0x4000 | 27, 0x4000 | 26}},
        {"draw", [&] { b->BOARD_DECIDED_PLAY_TURN_ANI_END(0, b); }, scene, {0x10000 | 38}},
        {"auto-play", [&] { b->BOARD_POP_DEL_AUTOPLAY(0, b); }, scene, {0x1000000, 0x1000000 | 3}},
    };
    // This is the union of the gone lists. Each case plants all ten tags, so the tour case, for
    // example, must remove two and leave eight. A tag added to a case has to be added here too, or
    // it is never checked.
    const std::vector<int> all = {-99, 0x4000 | 11, 0x4000 | 12, 0x4000 | 8, 0x4000 | 15, 0x4000 | 27,
                                  0x4000 | 26, 0x10000 | 38, 0x1000000, 0x1000000 | 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int tag : all) {
            // Removing before adding gives each tag a fresh node, even where the match had already
            // put one there.
            c.holder->removeChildByTag(tag);
            c.holder->addChild(engine::Node::create(), tag, tag);
        }
        c.call();
        for (int tag : all) {
            // The comparison works both ways: a listed tag that survives fails, and so does an
            // unlisted one that disappears.
            const bool gone = std::find(c.gone.begin(), c.gone.end(), tag) != c.gone.end();
            EXPECT_EQ(gone, c.holder->getChildByTag(tag) == nullptr) << std::hex << tag;
        }
        // The survivors are cleared because the next case may use the same holder.
        for (int tag : all) c.holder->removeChildByTag(tag);
    }
}

}  // namespace
}  // namespace ingamescene
