// The HUD's portrait button on a match whose map process takes the server's messages.
#include "HudFixture.h"

#include "ClientRoad.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "wire/NetProtocol.h"

namespace hudtest {
namespace {


// The match's map process, with the auto-play request it is asked to send kept for the test.
class AutoPlayMap : public cMapBase {
public:
    static AutoPlayMap* make() {
        auto* map = new AutoPlayMap;
        map->init();
        map->autorelease();
        return map;
    }
    void NET_AUTOPLAY(int, CStateMachine*, int serverPnum, char mode) override { asked.push_back({serverPnum, mode}); }
    std::vector<std::pair<int, int>> asked;
};

class HudChecks : public HudTest {
protected:
    // The server's auto-play message for server player 0 (client slot 0 here).
    static void autoPlay(AutoPlayMap* map, uint8_t value) {
        std::string body;
        const int32_t server = 0;
        body.append(reinterpret_cast<const char*>(&server), 4);
        body.push_back(static_cast<char>(value));
        ASSERT_TRUE(gamepeer::DeliverTo(*map, netid::SC_AUTOPLAY, std::vector<char>(body.begin(), body.end())));
    }
};

// After the server's auto-play message turned auto-play on, the own portrait tap switches it off
// instead of opening the player information.
TEST_F(HudChecks, PortraitTapSwitchesOffTheAutoPlayTheServerTurnedOn) {
    CObjectBoard* board = CObjectBoard::node();  // the map process takes messages once a board exists
    ASSERT_NE(board, nullptr);
    board->retain();
    g_pObjBoard = board;
    testsupport::AtScopeEnd noBoard([board] {
        g_pObjBoard = nullptr;
        board->release();
    });
    AutoPlayMap* map = AutoPlayMap::make();
    game()->addChildWithZorderTag(map, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
    ASSERT_EQ(game()->getMapProcess(), map);
    CUIHud* hud = makeHud(0, 0);
    ASSERT_NE(hud, nullptr);
    autoPlay(map, 2);
    ASSERT_EQ(player(0)->GetAutoPlay(), 2);
    ASSERT_TRUE(hud->getHudPopup()->sendCommand("<btn>back"));
    ASSERT_EQ(map->asked.size(), 1u);
    EXPECT_EQ(map->asked[0], std::make_pair(0, 0));
    map->removeFromParent();
}

// The server's auto-play message brings the auto-play banner up on the controlled player's
// screen and its end takes it down.
TEST_F(HudChecks, TheServersAutoPlayMessageShowsAndRemovesTheBanner) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/turnpopups"));
    ZqFileUtils::ClearSearchPath();
    CObjectBoard* board = CObjectBoard::node();
    ASSERT_NE(board, nullptr);
    game()->addChild(board);  // the board's launchers hang their popups on its parent
    g_pObjBoard = board;
    AutoPlayMap* map = AutoPlayMap::make();
    game()->addChildWithZorderTag(map, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
    testsupport::AtScopeEnd offStage([board, map] {
        g_pObjBoard = nullptr;
        map->removeFromParent();
        board->removeFromParent();
    });
    ASSERT_NE(makeHud(0, 0), nullptr);
    constexpr int kBannerTag = 0x1000000;
    autoPlay(map, 2);
    EXPECT_NE(game()->getChildByTag(kBannerTag), nullptr);
    autoPlay(map, 0);
    frame();
    EXPECT_EQ(game()->getChildByTag(kBannerTag), nullptr);
}

// The team icon takes the emoticon chooser and both information popups off the match scene
// before it looks for a team mate to show.
TEST_F(HudChecks, TheTeamIconClosesTheChooserAndTheInformationPopups) {
    CUIHud* hud = makeHud(0, 0);
    ASSERT_NE(hud, nullptr);
    struct Placed {
        int layer, kind;
    };
    const Placed placed[] = {{0x80000, 42}, {0x40000, 43}, {0x40000, 44}};
    for (const Placed& p : placed) game()->addChildWithZorderTag(engine::Node::create(), p.layer, p.kind);
    ASSERT_TRUE(hud->getHudPopup()->sendCommand("<_btn>team_icon"));
    for (const Placed& p : placed) EXPECT_EQ(game()->getChildByTag(p.layer | p.kind), nullptr) << std::hex << (p.layer | p.kind);
}

// The quit and emoticon buttons reach the board's launchers, which hang their popups on the
// match scene: the quit question at 0x2000000 | 41, the chooser at 0x80000 | 42.
TEST_F(HudChecks, QuitAndEmoticonButtonsOpenTheirPopupsOnTheMatchScene) {
    for (const char* folder : {"/turnpopups", "/popups/watch"}) ZqFileUtils::AddSearchPath(::testsupport::fixturePath(folder));
    ZqFileUtils::ClearSearchPath();
    CObjectBoard* board = CObjectBoard::node();
    ASSERT_NE(board, nullptr);
    game()->addChild(board);
    g_pObjBoard = board;
    testsupport::AtScopeEnd offStage([board] {
        g_pObjBoard = nullptr;
        board->removeFromParent();
    });
    CUIHud* hud = makeHud(0, 0);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->GetHudButton(), nullptr);
    struct Case {
        CCZqUILayer* layer;
        const char* button;
        int tag;
    };
    for (const Case& c : {Case{hud->getHudPopup(), "<btn>stop", 0x2000000 | 41}, Case{hud->GetHudButton(), "<btn>emoticon", 0x80000 | 42}}) {
        ASSERT_TRUE(c.layer->sendCommand(c.button)) << c.button;
        EXPECT_NE(game()->getChildByTag(c.tag), nullptr) << c.button;
    }
}

}  // namespace
}  // namespace hudtest
