#pragma once
// A winter festival match on the whole road: the loopback peer's game start of map kind 16 with
// this device at server seat 2, levers on squares 4, 12, 20 and 28, the map's fixture files
// first on the search path, and the map's pieces on squares the test names.
#include <string>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBlock.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBoard.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPlayer.h"
#include "ReplayScript.h"

namespace ingamescene {

constexpr int kLever = 4;

class WinterMatch : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        // The map's own files before the shared ones of the same names.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/winter"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/oddeven"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/control"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        regions.kinds = {0, MapKind_WinterFestival};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int lever : {kLever, 12, 20, 28}) {
                squares[lever].iPosType = WinterFestivalMapBlock::kPosTypeSpecial;
                squares[lever].cOwnClass = 0;  // nobody owns a lever
            }
        };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    // Seats' server numbers and pieces on their squares (the fixture's players carry no piece item).
    void seatPieces(WinterFestivalMapBoard* board, const int (&squares)[4]) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot) {
            if (cPlayer* player = helper->GetPlayerInfo(slot)) player->SetPlayerNum(helper->GetServPNum_ByPN(slot));
            auto* piece = dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(slot));
            if (!piece) {
                piece = WinterFestivalMapPlayer::node();
                ASSERT_NE(piece, nullptr);
                piece->setPnum(slot);
                board->addChild(piece);
                CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            }
            piece->updateForcePosition(squares[helper->GetServPNum_ByPN(slot)]);
        }
    }
    bool startWinterMatch() { return startMatchScene("game_start_winter.replay"); }
    void play(int ms) {
        for (int t = 0; t < ms; t += 16) advance(16);
    }
    // Forgets what the client sent so far (each script's expectations look at every message the
    // peer holds).
    void forget() {
        frame();
        peer.Pump();
        peer.Received().clear();
    }
    // Runs the steps of a script text (the tokens of the replay files).
    void script(const std::string& text) {
        gamepeer::ReplayScript parsed = gamepeer::ReplayScript::Parse(text);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        gamepeer::ReplayResult result = replayScript(parsed);
        ASSERT_TRUE(result.ok) << text << ":" << result.line << " " << result.message << "\n" << logs.text();
    }
    boardtest::RegionTable regions;
};

}  // namespace ingamescene
