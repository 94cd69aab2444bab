// The developer console's bar, shortcuts, dice menu, latency overlay and cheat popup, and the
// script side's cheat entry, with the match scene on the loopback game peer.
#include <gtest/gtest.h>

#include "CheatConsoleFixture.h"
#include "screens/InGame/CObjectPlayer.h"
#include "wire/NetProtocol.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/DevConsole/LATENCY.h"
#include "screens/DevConsole/cRondelCheat.h"
#include "screens/DevConsole/cRondelCheatPopup.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cUtil.h"
#include "engine/FontFreeType.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "host/JavaSide.h"
#include "support/ScopedRestore.h"

namespace {

using devconsoletest::CheatConsole;
using netclient::Bytes;

TEST_F(CheatConsole, AForwardedCommandGoesAsMatchChat) {
    cUtil::ProcessCheatLogic(0, nullptr, 3, "/give 1");
    EXPECT_EQ(last(3107), chat(3, "/give 1"));
    // A null text is dropped. The flush has to come before the count: it waits for a later marker
    // request to arrive, so a chat sent in error would have arrived too.
    cUtil::ProcessCheatLogic(0, nullptr, 3, nullptr);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3107), 1);
}

TEST_F(CheatConsole, ThePushTestSchedulesNotification201WithItsDefaults) {
    // A delay of 0 counts as none given, so the default of 10 seconds applies along with the
    // default title and body.
    cUtil::ProcessCheatLogic(0, nullptr, 1, "/pushtest 0");
    const auto& notes = host::JavaSide::instance()->getNotifications();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().id, 201);
    EXPECT_EQ(notes.back().delaySeconds, 10);
    EXPECT_EQ(notes.back().title, "[PUSH TEST] title");
    EXPECT_EQ(notes.back().body, "push content");
    // The list is held by reference, so the entry added by this second command is read through it
    // without asking again.
    cUtil::ProcessCheatLogic(0, nullptr, 1, "/pushtest 5 T C");
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().delaySeconds, 5);
    EXPECT_EQ(notes.back().title, "T");
    EXPECT_EQ(notes.back().body, "C");
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3107), 0);  // handled here, not forwarded
}

TEST_F(CheatConsole, LocalCommandsStopAndThePatchSizeNeedsThePatchScene) {
    // None of the three reaches the server, not even /patchsize, which has no patch scene to act
    // on here.
    for (const char* local : {"/openParade", "/luck_magnet", "/patchsize 3"}) cUtil::ProcessCheatLogic(0, nullptr, 1, local);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3107), 0);
    // By contrast, /fontview is forwarded as match chat with its text unchanged.
    cUtil::ProcessCheatLogic(0, nullptr, 1, "/fontview");
    EXPECT_EQ(last(3107), chat(1, "/fontview"));
}

// A piece that only records the lucky-item effects it is asked to play.
class EffectPiece : public CObjectPlayer {
public:
    // Does not pass the call on to CObjectPlayer, so a call leaves nothing but its record.
    void PLAYER_EFFECT_SKILL_ITEM(int delayMs, CStateMachine* from, int skillType, int value) override {
        calls.push_back({delayMs, from, skillType, value});
    }
    struct Call {
        int delayMs;
        CStateMachine* from;
        int skillType;
        int value;
    };
    std::vector<Call> calls;
};

TEST_F(CheatConsole, TheLuckMagnetPlaysEffect31OnEveryPiece) {
    EffectPiece first, third;
    CInGameData* data = CInGameData::sharedClass();
    CObjectPlayer* saved[4];
    for (int i = 0; i < 4; ++i) saved[i] = data->getObjectPlayer(i);
    // Slots 1 and 3 stay null after this, so the command also has to get past empty slots to reach
    // the piece in slot 2.
    for (int i = 0; i < 4; ++i) data->setObjectPlayer(i, nullptr);
    data->setObjectPlayer(0, &first);
    data->setObjectPlayer(2, &third);
    EffectPiece other;
    CStateMachine* sender = &other;  // the sender is whatever machine the chat came from
    cUtil::ProcessCheatLogic(0, sender, 1, "/luck_magnet");
    // The slots are restored before the first ASSERT, which can leave the test early. Otherwise
    // the shared game data would keep pointers to pieces that live only as long as this test body.
    for (int i = 0; i < 4; ++i) data->setObjectPlayer(i, saved[i]);
    for (EffectPiece* piece : {&first, &third}) {
        ASSERT_EQ(piece->calls.size(), 1u);
        EXPECT_EQ(piece->calls[0].delayMs, 0);
        EXPECT_EQ(piece->calls[0].from, sender);
        EXPECT_EQ(piece->calls[0].skillType, 31);
        EXPECT_EQ(piece->calls[0].value, -1);
    }
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3107), 0);
}

TEST_F(CheatConsole, AHeartbeatAndItsAnswerMakeOneLatencySample) {
    LATENCY::TestStart();
    nowMs = 7000;
    net->SendCS_HEARTBEAT();
    EXPECT_TRUE(LATENCY::getIsWaiting());
    ASSERT_TRUE(frameUntil([&] { return count(netid::CS_HEARTBEAT) == 1; }));
    // The clock moves before the answer is sent, so the answer is timed at 7045, 45 ms after the
    // heartbeat at 7000.
    nowMs = 7045;
    ASSERT_TRUE(peer.Send(netid::CS_HEARTBEAT_RES));
    ASSERT_TRUE(frameUntil([] { return !LATENCY::getIsWaiting(); }));
    // Four more round trips of 45 ms make the average: the heartbeat's own was 45 ms too.
    for (int i = 0; i < 4; ++i) {
        nowMs += 1000;
        LATENCY::CS_SendTime();
        nowMs += 45;
        LATENCY::SC_RecvTime();
    }
    // Five samples of 45 sum to 225, and 225 / 5 is 45. An average needs five answers, so this
    // also shows that the real heartbeat counted as the first.
    EXPECT_EQ(LATENCY::GetAvgTime(), 45);
}

TEST_F(CheatConsole, TheBarOpensEightShortcutsAndTheDiceMenu) {
    cRondelCheat* c = console();
    engine::Node* shortcuts = c->getChildByTag(cRondelCheat::kShortcutMenuTag);
    ASSERT_NE(shortcuts, nullptr);
    EXPECT_FALSE(shortcuts->isVisible());
    EXPECT_EQ(shortcuts->getChildren().size(), 8u);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Index 5 stands one step of 135 right of the left edge at width / 2 - 270, not five steps, so
    // the shortcuts wrap into rows.
    EXPECT_FLOAT_EQ(item(shortcuts, 5)->getPosition().x, window.width / 2 - 270 + 135);
    EXPECT_FLOAT_EQ(item(shortcuts, 5)->getPosition().y, window.height - 97.5f);
    c->OpenMenu(nullptr);
    EXPECT_TRUE(shortcuts->isVisible());

    c->InputCheat(item(shortcuts, 6));  // the dice menu
    engine::Node* dice = c->getChildByTag(cRondelCheat::kDiceMenuTag);
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(dice->getChildren().size(), 12u);
    EXPECT_FALSE(shortcuts->isVisible());
    EXPECT_FLOAT_EQ(item(dice, 8)->getPosition().x, 50);  // number 9
    EXPECT_FLOAT_EQ(item(dice, 8)->getPosition().y, window.height - 120 - 70);
    // Items count from 0 and dice numbers from 1, so index 6 sends "/dice 7".
    c->InputDiceNum(item(dice, 6));
    EXPECT_EQ(last(3107), chat(0, "/dice 7"));
    // The same call that showed the shortcuts removes the dice menu when that is open.
    c->OpenMenu(nullptr);
    EXPECT_EQ(c->getChildByTag(cRondelCheat::kDiceMenuTag), nullptr);
}

TEST_F(CheatConsole, TheMailShortcutPacesItsReceiptsOnTheClock) {
    // The map is ordered by key, so the receipt for 0x71 goes out before the one for 0x72.
    std::map<int64_t, cMailBoxInfo*>* mails = cGlobal::sharedClass()->getMailBoxList();
    (*mails)[0x71] = new cMailBoxInfo();
    (*mails)[0x72] = new cMailBoxInfo();
    cRondelCheat* c = console();
    c->InputCheat(item(c->getChildByTag(cRondelCheat::kShortcutMenuTag), 0));
    EXPECT_EQ(last(2913), Bytes().i64(0x71).get());
    // The press sends only the first receipt; the second needs time to pass, which the 0.11 frame
    // below provides.
    EXPECT_EQ(count(2913), 1);
    frame(0.0f);
    frame(0.11f);
    EXPECT_EQ(last(2913), Bytes().i64(0x72).get());
    EXPECT_EQ(count(2913), 2);
}

TEST_F(CheatConsole, TheLatencyOverlayFollowsTheTest) {
    cRondelCheat* c = console();
    // The last of the eight shortcuts is the latency switch.
    engine::MenuItem* button = item(c->getChildByTag(cRondelCheat::kShortcutMenuTag), cRondelCheat::kShortcutCount - 1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(labelText(button), "Latency Test On");
    // The toggle changes the text under the existing button, so the pointer fetched above can be
    // read again after each switch.
    c->ToggleLatencyTest();
    EXPECT_TRUE(LATENCY::getIsTesting());
    ASSERT_NE(c->getChildByTag(cRondelCheat::kLatencyOverlayTag), nullptr);
    EXPECT_EQ(labelText(button), "Latency Test Off");
    // No average exists right after the start, so the overlay shows 0ms.
    EXPECT_EQ(labelText(c->getChildByTag(cRondelCheat::kLatencyOverlayTag)), "Latency : 0ms");
    c->ToggleLatencyTest();
    EXPECT_FALSE(LATENCY::getIsTesting());
    EXPECT_EQ(c->getChildByTag(cRondelCheat::kLatencyOverlayTag), nullptr);
    EXPECT_EQ(labelText(button), "Latency Test On");
}

TEST_F(CheatConsole, TheCheatPopupSendsItsTextOrClosesWhenEmpty) {
    cRondelCheat* c = console();
    c->InputCheat(item(c->getChildByTag(cRondelCheat::kShortcutMenuTag), 1));
    auto* popup = dynamic_cast<cRondelCheatPopup*>(c->getChildByTag(cRondelCheat::kCheatPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getControlAsCCZqFont("<text>title")->getText().str(), "Cheat Popup");
    EXPECT_FALSE(popup->getControl("<text>input")->isVisible());
    ASSERT_NE(findIn<CTextFieldTTFExt>(popup), nullptr);
    // One button has two jobs: with an empty field it closes the popup, with text it sends that
    // text. OnCommand takes a char*, hence the const_cast on the literal.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>noBtn"));  // empty: closes
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3107), 0);

    c->InputCheat(item(c->getChildByTag(cRondelCheat::kShortcutMenuTag), 1));
    // The first popup is already closing, so the pointer has to be looked up again once the
    // shortcut has opened another.
    popup = dynamic_cast<cRondelCheatPopup*>(c->getChildByTag(cRondelCheat::kCheatPopupTag));
    ASSERT_NE(popup, nullptr);
    engine::MenuItem* quick = nullptr;
    // The quick commands sit in a Menu that is a direct child of the popup, and index 1 is its
    // second entry.
    for (engine::Node* child : popup->getChildren())
        if (dynamic_cast<engine::Menu*>(child)) quick = item(child, 1);
    ASSERT_NE(quick, nullptr);
    // A quick command only fills the text field; the button press below is what sends it, as chat
    // of kind 0.
    popup->InputCheat(quick);
    EXPECT_EQ(findIn<CTextFieldTTFExt>(popup)->getString(), "/next");  // the second quick command
    popup->OnCommand(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(last(3107), chat(0, "/next"));
}

}  // namespace
