#pragma once
// What the variant maps' replay suites share: a match on the whole road (the loopback peer's
// recorded messages go through the network client to the match scene, which makes the
// variant's map process and board), the variant's region table, the start replay that brings
// the match scene up, pieces for the seats and the replayed steps.
#include <functional>
#include <utility>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"

namespace ingamescene {

class VariantReplay : public SceneGame {
protected:
    // The region table of map kind 0 and the variant's kind, with the variant's squares.
    void installRegions(int mapKind, std::function<void(std::vector<stRgnInfo>&)> edit = nullptr) {
        regions.kinds = {0, mapKind};
        if (edit) regions.edit = std::move(edit);
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    // The start replay; true once the guest of seat 1 has come and the match scene is current.
    bool startMatch(const char* file) {
        gamepeer::ReplayResult result = replay(file);
        if (!result.ok) return false;
        if (!frameUntil([&] {
                return cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID == 2001;
            }))
            return false;
        testsupport::finishSceneTransition();
        return scenes->getCurSceneID() == SCENE_INGAME;
    }
    // The seats' server numbers (the matching scene that numbers them is skipped).
    static void numberSeats() {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot)
            if (cPlayer* player = helper->GetPlayerInfo(slot))
                player->SetPlayerNum(helper->GetServPNum_ByPN(slot));
    }
    // Numbered seats and a Piece on the board for each slot without one (the fixture's players
    // carry no piece item); squareOf, when given, is the square each slot's piece stands on.
    template <class Piece>
    void seatPieces(engine::Node* board, const std::function<int(int slot)>& squareOf = nullptr) {
        numberSeats();
        for (int slot = 0; slot < 4; ++slot) {
            CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
            if (!piece) {
                Piece* made = Piece::node();
                ASSERT_NE(made, nullptr);
                made->setPnum(slot);
                board->addChild(made);
                CInGameData::sharedClass()->setObjectPlayer(slot, made);
                piece = made;
            }
            if (squareOf) piece->setCurBlockNum(squareOf(slot));
        }
    }
    void step(const char* name) {
        gamepeer::ReplayResult result = replay(name);
        ASSERT_TRUE(result.ok) << name << ":" << result.line << " " << result.message << "\n" << logs.text();
    }
    boardtest::RegionTable regions;
};

}  // namespace ingamescene
