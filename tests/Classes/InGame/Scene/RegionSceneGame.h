#pragma once
// The match harness over the region fixture's 32-square board of map kind 0 (square 0 the
// start, 8 the island, 16 the travel square, the others cities), so that the board the game
// start builds has its squares.
#include <cstring>
#include <string>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "SceneGameFixture.h"
#include "model/Data/ItemRecords.h"
#include "screens/InGame/CObjectPlayer.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {

class RegionSceneGame : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        // Squares in a ring, a villa, white pieces, dice.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/round"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        cGlobal::sharedClass()->setRgnInfo(nullptr);
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    // Runs steps written in the test; all of them must pass. Each run looks at what the client
    // sent since the previous run (the peer forgets the messages a run has seen).
    void steps(const std::string& text) {
        gamepeer::ReplayResult result = replayScript(gamepeer::ReplayScript::Parse(text));
        EXPECT_TRUE(result.ok) << result.line << " " << result.message << "\n" << logs.text();
        peer.Received().clear();
    }

    // The match started, each seat's player numbered with its server seat as the room gave it
    // when the players entered, every seat with its HUD.
    void startMatch() {
        SceneGame::startMatch();
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayerNum(helper->GetServPNum_ByPN(slot));
        // The seat order 0..3 in the room extras, and the HUDs built along it.
        stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
        ASSERT_NE(nullptr, etc);
        for (int seat = 0; seat < 4; ++seat) etc->values[3 + seat] = seat;
        ASSERT_NE(nullptr, g_pObjBoard);
        g_pObjBoard->BOARD_SET_STARTINFO(0, g_pObjBoard, false);
    }
    // Every seat's piece on the start square (the game start itself places none without the
    // players' character items).
    void seatPieces() {
        ASSERT_NE(g_pObjBoard, nullptr);
        _ITEM_INFO item;
        std::memset(&item, 0, sizeof(item));
        for (int slot = 0; slot < 4; ++slot) {
            std::strcpy(item.lobbySpr, slot == 0 ? "piece.zqspr" : "piece_red.zqspr");
            CObjectPlayer* piece = CObjectPlayer::createPlayer(&item, slot, slot);
            ASSERT_NE(piece, nullptr);
            g_pObjBoard->addChild(piece, piece->getPlayerZorder());
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
        }
    }

    boardtest::RegionTable regions;
};

}  // namespace ingamescene
