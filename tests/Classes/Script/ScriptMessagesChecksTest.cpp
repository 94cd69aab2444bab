// The scripted match's made-up payments as the match scene receives them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "model/Account/cGlobal.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"

namespace {

// Copies the bytes of a message and does not pass it on to cMapBase, so nothing is played and the
// pay roads are judged by their records alone.
class NotingProcess : public cMapBase {
public:
    static NotingProcess* make() {
        auto* map = new NotingProcess();
        map->init();
        map->autorelease();
        return map;
    }
    void OnReceive(int id, char* body, int length) override { got.push_back({id, std::vector<char>(body, body + length)}); }
    struct Got {
        int id;
        std::vector<char> body;
    };
    std::vector<Got> got;
};

// Gives 0 for a body too short to hold the four bytes, so a check against 0 means something only
// once the size has been asserted. memcpy reads at an unaligned offset too.
int32_t i32At(const std::vector<char>& body, size_t at) {
    int32_t v = 0;
    if (body.size() >= at + 4) std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}

class ScriptMessagesChecks : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        // An ASSERT that fails in the base SetUp leaves just that function, so the failure has to
        // be asked for here before the scene is built.
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        game->retain();
        process = NotingProcess::make();
        game->addChildWithZorderTag(process, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(game);
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        g_pScriptSystem = &script;
        gGlobal = cGlobal::sharedClass();  // as the start-up points it
    }
    // The fixture's own scene goes back into CInGameData before the game scene is released, so the
    // shared record is not left pointing at a released scene.
    void TearDown() override {
        gGlobal = nullptr;
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (game) game->release();
        moneytest::Match::TearDown();
    }
    CSceneGame* game = nullptr;
    NotingProcess* process = nullptr;
};

// Every payment the scripted match makes carries a skill record in its cleared form (no skill
// acted: uid 0, acting player -1), whichever road makes it.
TEST_F(ScriptMessagesChecks, PaymentsCarryAClearedSkillRecord) {
    for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayMoney(10000);
    ACTIVE_SKILL_INFO cleared;
    cleared.Clear();
    const struct {
        const char* road;
        std::function<void()> pay;
    } roads[] = {
        {"to the bank", [this] { script.MONEY_STATE(0, 0, 500, 0, -1); }},
        {"to a player", [this] { script.MONEY_STATE(1, 2, 300, 0, 0); }},
        {"a toll", [this] { script.SCRIPT_MONEY_STATE(0, 5, 2, 1); }},
        {"the computer's tax", [this] { script.DOTOTAX(1); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        // Emptied for each road, so the one message expected stands at index 0 and comes from this
        // road.
        process->got.clear();
        r.pay();
        ASSERT_EQ(process->got.size(), 1u);
        EXPECT_EQ(process->got[0].id, 4622);
        const std::vector<char> pay = process->got[0].body;
        ASSERT_EQ(pay.size(), 76u);
        // The record at byte 40 is compared whole, so a field that no check names must hold its
        // cleared value too.
        EXPECT_EQ(std::memcmp(pay.data() + 40, &cleared, sizeof cleared), 0);
        EXPECT_EQ(i32At(pay, 72), 0);
    }
}

}  // namespace
