// The board's popup launchers in a running match: what the emoticon chooser clears on the match
// scene when it opens.
#include <gtest/gtest.h>

#include "RegionSceneGame.h"
#include "screens/InGame/Popup/CEmoticonPopUp.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

using BoardPopupChecks = RegionSceneGame;

TEST_F(BoardPopupChecks, TheEmoticonChooserClosesTheOtherChoicesFirst) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups/watch"));
    startMatch();
    CSceneGame* scene = game();
    const int stale[] = {0x40000 | 3, 0x80000 | 42, 0x4000 | 48};
    for (int tag : stale) scene->addChild(engine::Node::create(), tag, tag);
    g_pObjBoard->BOARD_POP_EMOTICON(0, g_pObjBoard);
    for (int tag : stale) {
        EXPECT_FALSE(scene->getChildByTag(tag) && !dynamic_cast<CEmoticonPopUp*>(scene->getChildByTag(tag)))
            << std::hex << tag;
    }
    EXPECT_NE(nullptr, dynamic_cast<CEmoticonPopUp*>(scene->getChildByTag(0x80000 | 42))) << logs.text();
}

}  // namespace
}  // namespace ingamescene
