// The auto-play banner belongs to a running match: once the game-over message has arrived the
// board no longer opens it.
#include <gtest/gtest.h>

#include <vector>

#include "screens/InGame/CSceneGame.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/Popup/CAutoPlayPopUp.h"
#include "TurnPopupFixture.h"

namespace ingamepopup {
namespace {

using AutoPlayAfterGameOver = TurnPopups;

TEST_F(AutoPlayAfterGameOver, TheGameOverMessageEndsTheBanner) {
    CSceneGame* game = CSceneGame::node();
    ASSERT_NE(game, nullptr);
    game->retain();
    CInGameData::sharedClass()->setSceneGame(game);
    game->addChild(board);  // the banner opens on the board's scene
    auto banner = [&] { return dynamic_cast<CAutoPlayPopUp*>(game->getChildWithZorderTag(CObjectBoard::LAYER_AUTO_PLAY, 0)); };

    board->BOARD_POP_AUTOPLAY(0, nullptr);
    EXPECT_NE(banner(), nullptr);
    EXPECT_FALSE(game->getGameEndFlag());

    std::vector<char> body(sizeof(GAMEOVERRESULT), 0);
    map->RECV_SC_GAME_OVER(body.data(), static_cast<int>(body.size()));
    EXPECT_TRUE(game->getGameEndFlag());
    EXPECT_EQ(banner(), nullptr);  // the game over takes the banner down
    board->BOARD_POP_AUTOPLAY(0, nullptr);
    EXPECT_EQ(banner(), nullptr);

    board->removeFromParent();
    CInGameData::sharedClass()->setSceneGame(match);
    game->release();
}

}  // namespace
}  // namespace ingamepopup
