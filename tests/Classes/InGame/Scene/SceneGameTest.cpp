// The match scene over the loopback peer: game start, re-entry, chat, the scripted match's
// filter, stop and resume; and its own computations.
#include <cmath>
#include <cstring>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ClientRoad.h"
#include "wire/MsgHeader.h"
#include "SceneGameFixture.h"
#include "Classes/InGame/Framework/FrameworkFixture.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "ui/CCZqAudioHelper.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cInventory.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CUIHud.h"
#include "screens/Lobby/cLobbyScene.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/InGame/CCZqPopupX.h"
#include "zqrender/ZqFileUtils.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "ui/CCZqFont.h"
#include "ui/Text/cStringTable.h"

namespace ingamescene {
namespace {

// A plain message as the client hands it to the scenes.
// A packet as the server sends it.
std::vector<char> message(int id, const std::vector<char>& body) { return gamepeer::InboundPacket(id, body); }

// Hands a packet on the way the network client does: opened once, then its id and body.
template <class Receiver>
void receiveOpened(Receiver& to, std::vector<char> packet) {
    gamepeer::OpenedPacket opened = gamepeer::OpenInbound(packet);
    ASSERT_TRUE(opened.ok);
    to.OnReceive(opened.id, opened.body, opened.length);
}

std::vector<char> chatBody(int room, int64_t uid, int type, int length, const std::string& text, int tail) {
    std::vector<char> body;
    std::string error;
    std::string tokens = "i32:" + std::to_string(room) + " i64:" + std::to_string(uid) + " i32:" +
                         std::to_string(type) + " i32:" + std::to_string(length);
    EXPECT_TRUE(gamepeer::ReplayScript::ParseBody(tokens, body, error)) << error;
    body.insert(body.end(), text.begin(), text.end());
    body.resize(body.size() + static_cast<size_t>(tail), 0);
    return body;
}

// The game start whose seat list seats every player (each gets a HUD).
const char* const kSeatedStart = "game_start_seated.replay";

// The bubble shown at a slot's HUD (null without one).
engine::Node* bubbleAt(int slot) {
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr;
    CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr;
    engine::Node* layer = popup ? popup->getControlX("<layer>emotiLayer") : nullptr;
    return layer ? layer->getChildByTag(CObjectBoard::tagBUBBLE) : nullptr;
}

// The HUD layouts, with the font their texts are drawn in.
class HudArt {
public:
    HudArt() { ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud")); }
    // The match's start reads the text table, which names the game's own font.
    void afterStart() { CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf"); }

private:
    testsupport::ScopedRestore<std::string> m_font{CCZqUILayer::s_defaultFontName,
                                                   ::testsupport::fixturePath("/fonts/DejaVuSans.ttf")};
};

// Lets the board's running moves finish (a second of frames).
void settle(const std::function<void(float)>& frame) {
    for (int i = 0; i < 20; ++i) frame(0.05f);
}

// Moves the board's view off its resting place, as a drag and a zoom leave it.
void moveBoardOff() {
    g_pObjBoard->setScale(1.0f);
    g_pObjBoard->setPosition(g_pObjBoard->getRestPosition() + engine::Vec2(40, -30));
}

// True when the board shows its resting view again.
bool boardAtRest() {
    const engine::Vec2 at = g_pObjBoard->getPosition(), rest = g_pObjBoard->getRestPosition();
    return std::fabs(g_pObjBoard->getScale() - g_pObjBoard->getRestZoom()) < 1e-4f && std::fabs(at.x - rest.x) < 0.01f &&
           std::fabs(at.y - rest.y) < 0.01f;
}

// Shows my dice button as my turn does; true when it can be pressed.
bool offerMyDice() {
    g_pObjBoard->BOARD_VISIBLE_DICE_BTN(0, nullptr, cInGameHelper::sharedClass()->GetServPNum_ByPN(0));
    return g_pObjBoard->getDiceButton() && g_pObjBoard->getDiceButton()->isEnabled();
}

TEST_F(SceneGame, GameStartFillsSlotsByTheSeatMappingAndStartsTheBoardOnce) {
    HudArt hud;
    cSoundManager::sharedClass()->StopBGM();
    ASSERT_TRUE(startMatchScene(kSeatedStart)) << logs.text();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // This device sits at server seat 2: seats 0, 1, 2, 3 become slots 1, 2, 0, 3.
    const int64_t want[4] = {kMyUID, 2001, 2002, 2003};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(helper->GetPlayerInfo(slot)->GetUserInfo()->userUID, want[slot]) << slot;
        EXPECT_EQ(helper->GetPlayerInfo(slot)->GetClientSlot(), slot);
    }
    EXPECT_EQ(helper->GetMyPlayerInfoInGame(), cGlobal::sharedClass()->GetMyPlayerInfoInLobby());
    EXPECT_EQ(helper->GetPlayerInfo(0)->GetEnterRoomValues().familyName, "Clan");
    EXPECT_EQ(helper->GetPlayerInfo(0)->GetMatchState()[0], 1);
    EXPECT_EQ(helper->GetPlayerInfo(2)->GetEnterRoomValues().single, 41);
    const int seed = cGlobal::sharedClass()->getRoomInfo()->seedType;
    EXPECT_EQ(seed, 1);
    EXPECT_EQ(cGlobal::sharedClass()->getSelectSeedType(), 1);
    ASSERT_NE(g_pObjBoard, nullptr);
    CSceneGame* scene = game();
    ASSERT_NE(scene, nullptr);
    // The board started a fresh match: a HUD for each player on the scene, the match's music on.
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_NE(g_pObjBoard->getUIHud(slot), nullptr) << slot;
        EXPECT_EQ(g_pObjBoard->getUIHud(slot)->getParent(), scene) << slot;
    }
    EXPECT_EQ(cSoundManager::sharedClass()->getCurBGM(), BGM_GAMEPLAY3);
    EXPECT_EQ(scene->getState(), 1);
    EXPECT_EQ(scene->getChildWithZorderTag(CSceneGame::ZORDER_BOARD, 0), g_pObjBoard);
    EXPECT_NE(scene->getChildWithZorderTag(CSceneGame::ZORDER_ALARM_BOARD, 0), nullptr);
    EXPECT_EQ(scene->getChildWithZorderTag(CSceneGame::ZORDER_MESSENGER, 0), CMessenger::sharedClass());
    EXPECT_EQ(CInGameData::sharedClass()->getSceneGame(), scene);
}

// The fever events (87 gold, 88 rank points) mark my player at the game start while they are
// not yet accomplished (progress short of the event's first condition option).
TEST_F(SceneGame, GameStartSetsMyEventBonusFlagFromTheFeverEvents) {
    struct Case {
        int kind;
        int32_t option, accomplished;
        bool flag;
    };
    for (const Case& c : {Case{0, 0, 0, false}, Case{87, 5, 0, true}, Case{88, 3, 1, true}, Case{87, 4, 4, false},
                          Case{22, 5, 0, false}}) {
        SCOPED_TRACE(c.kind);
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        inventory->ClearEventInfo();
        inventory->ClearEventUserInfo();
        if (c.kind != 0) {
            _EVENT_INFO_CL event{};
            event.EVENT_SEQ = 1;
            event.KIND = c.kind;
            event.CONDITION_OPTION[0] = c.option;
            inventory->AddEventInfo(&event);
            _EVENT_USER_INFO_CL progress{};
            progress.EVENT_SEQ = 1;
            progress.KIND = c.kind;
            progress.ACCOMPLISH[0] = c.accomplished;
            inventory->AddEventUserInfo(&progress);
        }
        cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->SetEventBonusFlag(!c.flag);  // a previous match's
        cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID = 0;  // wait for this start
        startMatch();
        EXPECT_EQ(cInGameHelper::sharedClass()->GetMyPlayerInfoInGame()->GetEventBonusFlag(), c.flag);
    }
}

TEST_F(SceneGame, ShortGameStartIsIgnored) {
    std::vector<char> msg = message(4220, std::vector<char>(100, 0));
    receiveOpened(*game(), msg);
    EXPECT_TRUE(logs.contains("game-start record of 100 bytes ignored"));
    EXPECT_EQ(cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID, 0);
}

TEST_F(SceneGame, ReEntryWithoutMySeatLeavesTheRoom) {
    cGlobal::sharedClass()->setMasterPlayerUID(55);
    gamepeer::ReplayResult result = replay("reenter_without_me.replay");
    EXPECT_TRUE(result.ok) << result.line << " " << result.message;
    EXPECT_EQ(cGlobal::sharedClass()->getMasterPlayerUID(), 0);
    EXPECT_FALSE(cGlobal::sharedClass()->getReconnected());
}

TEST_F(SceneGame, TextChatIsCutToFiftyCharacters) {
    HudArt hud;  // the HUDs' bubbles
    startMatch();
    hud.afterStart();
    std::vector<_ChatInfo>* history = cGlobal::sharedClass()->getChatList(eCHAT_MSG_TYPE_FIRST);
    const size_t before = history->size();
    ASSERT_TRUE(deliver("chat_long.replay", [&] { return history->size() == before + 1; }));
    const char* const cut = "éééééééééé0123456789012345678901234567890123456789";
    EXPECT_EQ(history->back().chat, cut);
    EXPECT_EQ(history->back().name, cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->NickName);
    // The sender (user 2001, slot 1) says it in the bubble at the HUD.
    auto* bubble = dynamic_cast<CCZqResizablePopupEx*>(bubbleAt(1));
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->getBodyTextControl(), nullptr);
    EXPECT_EQ(bubble->getBodyTextControl()->getText(), cut);
}

TEST_F(SceneGame, ChatRecordsThatDoNotFitAreDropped) {
    startMatch();
    CSceneGame* scene = game();
    struct Case {
        int length;
        std::string text;
        int tail;
    };
    const Case cases[] = {
        {-1, "", 8},                    // negative length
        {257, std::string(257, 'a'), 8},  // above 256
        {10, "0123456789", 7},          // 28 + n is one byte more than the body
        {10, "0123", 0},                // text cut short
    };
    cGlobal* global = cGlobal::sharedClass();
    auto lines = [global] {
        return global->getChatList(eCHAT_MSG_TYPE_FIRST)->size() + global->getChatList(eCHAT_MSG_TYPE_SECOND)->size();
    };
    const size_t before = lines();
    for (const Case& c : cases) {
        std::vector<char> msg = message(4506, chatBody(kRoom, 2001, 1, c.length, c.text, c.tail));
        receiveOpened(*scene, msg);
        EXPECT_EQ(lines(), before) << c.length;
    }
    EXPECT_TRUE(logs.contains("does not fit"));
    // The same record whole is shown; another room's is not.
    std::vector<char> ok = message(4506, chatBody(kRoom, 2001, 3, 10, "0123456789", 8));
    receiveOpened(*scene, ok);
    ASSERT_EQ(lines(), before + 1);
    EXPECT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->back().chat, "0123456789");
    std::vector<char> other = message(4506, chatBody(kRoom + 1, 2001, 1, 2, "hi", 8));
    receiveOpened(*scene, other);
    EXPECT_EQ(lines(), before + 1);
}

TEST_F(SceneGame, EmoticonsGoToThePlayersSlot) {
    HudArt hud;                                                               // the HUDs' bubbles
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));  // the emoticons
    ASSERT_TRUE(startMatchScene(kSeatedStart)) << logs.text();
    hud.afterStart();
    CSceneGame* scene = game();
    // The emoticons a bubble's body shows, by scene name.
    auto shown = [](engine::Node* bubble) {
        std::vector<std::string> names;
        auto* popup = dynamic_cast<CCZqResizablePopupEx*>(bubble);
        engine::Node* body = popup ? popup->getBodyTextControl() : nullptr;
        for (engine::Node* child : body ? body->getChildren() : std::vector<engine::Node*>{})
            if (auto* icon = dynamic_cast<CCZqSprite*>(child))
                if (const char* name = icon->getMultiSceneName(icon->aniGetDrawingNo())) names.push_back(name);
        return names;
    };
    std::vector<char> emoticon = message(4506, chatBody(kRoom, 2002, 0, 5, "(0 5)", 8));
    receiveOpened(*scene, emoticon);
    // User 2002 sits in slot 2: its HUD alone shows the bubble.
    engine::Node* bubble = bubbleAt(2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(shown(bubble), (std::vector<std::string>{"imoticon_0_5"}));
    for (int slot : {0, 1, 3}) EXPECT_EQ(bubbleAt(slot), nullptr) << slot;
    // A stranger's emoticon shows nowhere.
    std::vector<char> stranger = message(4506, chatBody(kRoom, 9999, 0, 5, "(0 2)", 8));
    receiveOpened(*scene, stranger);
    EXPECT_EQ(bubbleAt(2), bubble);
    EXPECT_EQ(shown(bubble), (std::vector<std::string>{"imoticon_0_5"}));
    for (int slot : {0, 1, 3}) EXPECT_EQ(bubbleAt(slot), nullptr) << slot;
}

TEST_F(SceneGame, ScriptedMatchSwallowsOnlyTheScriptMessage) {
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    g_pScriptSystem = &script;
    // The scenario waits for the match to finish playing a message.
    script.SetState(cScriptSystem::kWaitEvent);
    std::vector<char> own = message(4624, {});
    receiveOpened(*game(), own);
    EXPECT_FALSE(script.ProcessUpdate());
    std::vector<char> other = message(4625, {});
    receiveOpened(*game(), other);
    EXPECT_TRUE(script.ProcessUpdate()) << "the played message ends the wait";
    script.Update(0);
    script.SetState(cScriptSystem::kWaitEvent);
    CScriptMgr::sharedClass()->SetUseInGameScript(false);
    receiveOpened(*game(), other);
    EXPECT_FALSE(script.ProcessUpdate());
}

TEST_F(SceneGame, StopWithoutAutoPlayDoesNotAskForARefresh) {
    startMatch();
    CSceneGame* scene = game();
    moveBoardOff();
    scene->StopScene();
    EXPECT_FALSE(scene->getStopScene());
    // The stop brings the board back to its resting view.
    settle([this](float dt) { frame(dt); });
    EXPECT_TRUE(boardAtRest());
    scene->ResumeScene();
    gamepeer::ReplayResult result = replay("stop_before_decision.replay");
    EXPECT_TRUE(result.ok) << result.line << " " << result.message;
    EXPECT_FALSE(scene->getInVisibleProcess());
}

TEST_F(SceneGame, StopPastTheTurnPickHandsMyTurnsToAutoPlay) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));  // the dice buttons
    startMatch();
    CSceneGame* scene = game();
    ASSERT_NE(scene->getMapProcess(), nullptr);
    scene->getMapProcess()->setTurnState(CSceneGame::TURN_STATE_DECISION_PLAY_TURN + 1);
    ASSERT_TRUE(offerMyDice());
    g_pObjBoard->setPreventAutoPlayTurn(true);
    moveBoardOff();
    scene->StopScene();
    EXPECT_FALSE(scene->getStopScene());
    EXPECT_TRUE(g_pObjBoard->getDiceButton()->isEnabled()) << "no auto-play: my dice stay mine";
    settle([this](float dt) { frame(dt); });
    EXPECT_TRUE(boardAtRest());

    g_pObjBoard->setPreventAutoPlayTurn(false);
    moveBoardOff();
    scene->StopScene();
    EXPECT_TRUE(scene->getStopScene());
    EXPECT_TRUE(scene->getInVisibleProcess());
    EXPECT_FALSE(g_pObjBoard->getDiceButton()->isEnabled());
    settle([this](float dt) { frame(dt); });
    EXPECT_TRUE(boardAtRest());
    gamepeer::ReplayResult result =
        gamepeer::ReplayRunner(peer, {[this] { frame(); }, nullptr}).Run(gamepeer::ReplayScript::Parse("expect 3211 i32:77 u8:2 ...\n"));
    EXPECT_TRUE(result.ok) << result.message;
}

TEST_F(SceneGame, ResumeAfterAStopWithAutoPlayAsksForTheWholeState) {
    startMatch();
    CSceneGame* scene = game();
    scene->setStopScene(true);
    scene->ResumeScene();
    EXPECT_FALSE(scene->getStopScene());
    EXPECT_TRUE(scene->getInVisibleProcess());
    gamepeer::ReplayResult result =
        gamepeer::ReplayRunner(peer, {[this] { frame(); }, nullptr}).Run(gamepeer::ReplayScript::Parse("expect 3220\n"));
    EXPECT_TRUE(result.ok) << result.message;
}

TEST_F(SceneGame, MessengerPausesWithTheStopAndResumesWithTheResume) {
    startMatch();
    CSceneGame* scene = game();
    struct Receiver : CStateMachine {
        int got = 0;
        void OnMessage(defaulTel*) override { ++got; }
    };
    auto* receiver = new Receiver;
    receiver->init();
    receiver->autorelease();
    scene->addChild(receiver);
    CMessenger::sharedClass()->sendMessage(3000, scene, receiver, 300);
    advance(1000);
    scene->StopScene();
    // The application is stopped: no frames run while its clock moves on.
    m_nowMs += 5000;
    frame();
    EXPECT_EQ(receiver->got, 0);
    // Stopped before the turn pick: no auto-play, yet the resume lets the telegrams run again.
    EXPECT_FALSE(scene->getStopScene());
    scene->ResumeScene();
    advance(1500);
    EXPECT_EQ(receiver->got, 0);
    advance(600);
    EXPECT_EQ(receiver->got, 1);
}

TEST_F(SceneGame, ReconnectHooks) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));  // the dice buttons
    startMatch();
    CSceneGame* scene = game();
    ASSERT_TRUE(offerMyDice());
    auto* option = engine::Node::create();
    scene->addChildWithZorderTag(option, 0x2000000, 3);
    scene->OnReconnectBeforeProcess();
    EXPECT_TRUE(scene->getReconnecting());
    EXPECT_FALSE(g_pObjBoard->getDiceButton()->isEnabled());
    EXPECT_EQ(scene->getChildByFrontBitTag(0x2000000), nullptr);
    scene->OnReconnectAfterProcess();
    EXPECT_FALSE(scene->getReconnecting());
    gamepeer::ReplayResult result = gamepeer::ReplayRunner(peer, {[this] { frame(); }, nullptr})
                                        .Run(gamepeer::ReplayScript::Parse("expect 3211 i32:77 u8:2 i32:0\n"));
    EXPECT_TRUE(result.ok) << result.message;
}

// The stay-reconnect switch alone (no reconnect popup up) is no stay-reconnect: the whole state
// of a match does not run the scene's after-reconnect step, which would ask for auto-play.
TEST_F(SceneGame, TheGameStateWithoutAStayReconnectShownEndsNone) {
    startMatch();
    cGlobal::sharedClass()->setStayReconnect(true);
    ASSERT_FALSE(scenes->IsStayReconnected());
    gamepeer::ReplayResult result = gamepeer::ReplayRunner(peer, {[this] { frame(); }, nullptr})
                                        .Run(gamepeer::ReplayScript::Parse("send 4308 @4356\nframe 3\nnone 3211\n"));
    EXPECT_TRUE(result.ok) << result.message;
    cGlobal::sharedClass()->setStayReconnect(false);
}

TEST_F(SceneGame, RoomGoneAfterAReconnectReturnsToTheLobby) {
    startMatch();
    cGlobal::sharedClass()->getRoomInfo()->mapKind = -1;
    game()->OnReconnectAfterProcess();
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(SceneGame, EndOfTheMatchRemovesItsObjects) {
    startMatch();
    CSceneGame* scene = game();
    auto* popup = engine::Node::create();
    scene->addChildWithZorderTag(popup, 0x400000, 7);
    scene->setPendingScore(1234, 3);
    std::vector<frameworktest::Delivery> delivered;
    frameworktest::Receiver* waiting = frameworktest::Receiver::make(&delivered);
    CMessenger::sharedClass()->sendMessage(500, nullptr, waiting, 1);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    m_nowMs += 1000;
    CMessenger::sharedClass()->dispatchDelayedMessage(0);
    EXPECT_TRUE(delivered.empty());  // the match's telegrams went with it
    waiting->release();
    EXPECT_EQ(g_pObjBoard, nullptr);
    EXPECT_EQ(scene->getChildByFrontBitTag(0x400000), nullptr);
    EXPECT_EQ(scene->getChildWithZorderTag(CSceneGame::ZORDER_ALARM_BOARD, 0), nullptr);
    USERINFO* mine = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo();
    const int64_t score = mine->weekRankScore;
    const int64_t best = mine->MaxRankScore;
    EXPECT_EQ(score, 1234);
    // The score was applied once: applying again leaves a later score alone.
    mine->weekRankScore = 77;
    scene->applyResultData();
    const int64_t again = mine->weekRankScore;
    EXPECT_EQ(again, 77);
    mine->weekRankScore = score;
    EXPECT_EQ(best, 1234);
}

TEST_F(SceneGame, TheMatchPlaysAtTheInGameVolumesAndLeavesAtHalf) {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setIngameBGMVolume(30);
    sound->setIngameSEVolume(70);
    startMatch();
    EXPECT_FLOAT_EQ(sound->getMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(sound->getSharedAudioHelper()->getEffectsVolume(), 0.7f);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    EXPECT_EQ(sound->getCurBGM(), BGM_GAMEPLAY_KOR_BEFORE);
    EXPECT_FLOAT_EQ(sound->getMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->getSharedAudioHelper()->getEffectsVolume(), 0.5f);
    sound->setIngameBGMVolume(50);
    sound->setIngameSEVolume(50);
}

TEST_F(SceneGame, TheMapProcessTakesClientOptionsThirtyThreeToFifty) {
    cDataFileManager* tables = cDataFileManager::sharedClass();
    gDataFileMan = tables;
    for (int n = 32; n <= 51; ++n) tables->setClientOption(1000 + n, n);
    startMatch();
    cGlobal* global = cGlobal::sharedClass();
    EXPECT_EQ(global->getMatchOptionValue(0), 1033);
    EXPECT_EQ(global->getMatchOptionValue(17), 1050);
    EXPECT_EQ(global->getMatchOptionValue(18), 0);  // outside the table
    for (int i = 0; i < cGlobal::kMatchOptionCount; ++i) global->setMatchOptionValue(i, 0);
    cDataFileManager::purgeSharedClass();
    gDataFileMan = nullptr;
}

TEST_F(SceneGame, BackKeyShowsTheNoticeUnlessABlockingPopupIsOpen) {
    startMatch();
    CSceneGame* scene = game();
    auto* blocking = engine::Node::create();
    scene->addChild(blocking, 0, 0x8002A);
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(scene->getChildByTag(0x800000 | CSceneGame::tagSCENE_BACK_NOTICE), nullptr);
    scene->removeChild(blocking, true);
    auto* box = engine::Node::create();
    scene->addChild(box, 0, 0x1000000C);
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(scene->getChildByTag(0x1000000C), nullptr);
}

// ---- the scene's own computations ----

TEST_F(SceneGame, MoneyStateRingWrapsAfterNine) {
    CSceneGame* scene = game();
    SScPlayMoneyView* first = scene->GetUsablePlayMoneyState();
    std::vector<SScPlayMoneyView*> got{first};
    for (int i = 1; i < 11; ++i) got.push_back(scene->GetUsablePlayMoneyState());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], first + i) << i;
    EXPECT_EQ(got[10], first);
    SScPlayMoneyView view;
    view.state.iDstSvrPNum = 9;
    scene->SetBackPlayMoneyState(2, view);
    const int32_t kept = scene->GetBackPlayMoneyState(2)->state.iDstSvrPNum;  // a packed field: copied
    EXPECT_EQ(kept, 9);
    EXPECT_EQ(scene->GetBackPlayMoneyState(4), nullptr);
}

TEST(SceneGameText, DownloadSizes) {
    const std::string units = "B, KB, MB, GB";
    EXPECT_EQ(CSceneGame::GetDownloadSizeText(1536, units), "1.50KB");
    EXPECT_EQ(CSceneGame::GetDownloadSizeText(900, units), "900B");
    EXPECT_EQ(CSceneGame::GetDownloadSizeText(1023, units), "1023B");
    EXPECT_EQ(CSceneGame::GetDownloadSizeText(1024, units), "1.00KB");
    EXPECT_EQ(CSceneGame::GetDownloadSizeText(5LL << 30, units), "5.00GB");
    // Past the last unit the count stays there.
    EXPECT_EQ(CSceneGame::GetDownloadSizeText(3LL << 40, units), "3072.00GB");
    EXPECT_EQ(CSceneGame::GetDownloadSizeText(2048, "B"), "2048B");
}

TEST(SceneGameText, ShownRatioRunsFastFirst) {
    EXPECT_NEAR(CSceneGame::GetShownRatio(0.6), 0.86, 1e-9);
    EXPECT_NEAR(CSceneGame::GetShownRatio(0.1), 0.2, 1e-9);
    EXPECT_NEAR(CSceneGame::GetShownRatio(0.3), 0.56, 1e-9);
    EXPECT_NEAR(CSceneGame::GetShownRatio(0.9), 0.98, 1e-9);
    EXPECT_NEAR(CSceneGame::GetShownRatio(0.25), 0.5, 1e-9);
}

TEST(SceneGameText, CutUtf8) {
    EXPECT_EQ(CSceneGame::cutUtf8("abc", 2), "ab");
    EXPECT_EQ(CSceneGame::cutUtf8("\xc3\xa9x", 1), "\xc3\xa9");
    EXPECT_EQ(CSceneGame::cutUtf8("a\xc3", 5), "a");  // a broken sequence ends the text
}

TEST_F(SceneGame, SquareTypeWithoutRegionTableIs27AndSlotsAreChecked) {
    startMatch();
    EXPECT_EQ(game()->getRgnPosType(3), 27);
    EXPECT_TRUE(game()->CheckPlayerPNum(1, true));
    EXPECT_FALSE(game()->CheckPlayerPNum(4, false));
    cInGameHelper::sharedClass()->GetPlayerInfo(3)->GetMatchState()[0] = 2;
    EXPECT_TRUE(game()->CheckPlayerPNum(3, false));
    EXPECT_FALSE(game()->CheckPlayerPNum(3, true));
}

TEST(SceneGameBlocks, BlockInLineForEightPerSide) {
    EXPECT_TRUE(CInGameData::checkBlockNumInLineNum(8, 1, 8));
    EXPECT_TRUE(CInGameData::checkBlockNumInLineNum(8, 2, 8));
    EXPECT_TRUE(CInGameData::checkBlockNumInLineNum(0, 4, 8));
    EXPECT_FALSE(CInGameData::checkBlockNumInLineNum(9, 1, 8));
}

}  // namespace
}  // namespace ingamescene

namespace ingamescene {
namespace {

TEST_F(SceneGame, ScriptedMatchBuildsTheTutorialRoomAndItsBoard) {
    HudArt art;  // the HUDs and their time bars
    cSoundManager::sharedClass()->StopBGM();
    cStringTable::sharedClass()->setEntries({{"to5086", "Guide"}});
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 2;
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    scenes->ChangeScene(SCENE_INGAME);
    testsupport::finishSceneTransition();
    CSceneGame* scene = game();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->GetScriptLayer(), nullptr);
    EXPECT_EQ(scene->GetScriptLayer()->getParent(), scene);
    EXPECT_EQ(scene->GetScriptLayer()->getLocalZOrder(), CSceneGame::ZORDER_SCRIPT);
    // No tutorial script here: the built-in players.
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int maxUsers = room->MaxUserNum;
    const int mapKind = room->mapKind;
    EXPECT_EQ(maxUsers, 2);
    EXPECT_EQ(mapKind, 2);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    EXPECT_EQ(helper->GetMyPlayerInfoInGame(), cGlobal::sharedClass()->GetMyPlayerInfoInLobby());
    EXPECT_STREQ(helper->GetPlayerInfo(1)->GetUserInfo()->NickName, "Guide");
    EXPECT_EQ(helper->GetPlayerInfo(1)->GetPlayerNum(), 1);
    ASSERT_NE(g_pObjBoard, nullptr);
    EXPECT_EQ(g_pObjBoard->getMapKind(), 2);
    // The board is set up for the script's match: my HUD on the scene with its turn clock stopped,
    // and no match music started (the script plays its own).
    CUIHud* hud = g_pObjBoard->getUIHud(0);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getParent(), scene);
    auto* clock = dynamic_cast<CCZqSprite*>(hud->getHudPopup()->getControl("<_scene>timeBar"));
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->aniIsPlaying());
    EXPECT_NE(cSoundManager::sharedClass()->getCurBGM(), BGM_GAMEPLAY3);
    int alarmBoards = 0;
    for (engine::Node* child : scene->getChildren())
        if (child->getTag() == CSceneGame::ZORDER_ALARM_BOARD) ++alarmBoards;
    EXPECT_EQ(alarmBoards, 1);
    // A stop in a scripted match holds the script's telegrams and never hands over to auto-play;
    // the resume lets them run again and asks for no state. (The missing tutorial script closed
    // itself and switched scripting off: on again.)
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    g_pScriptSystem = &script;
    // A telegram due in 3 s is still 3 s away after 5 s stopped (an id the board ignores).
    constexpr int kHeld = 999999;
    CMessenger::sharedClass()->sendMessage(3000, nullptr, g_pObjBoard, kHeld);
    scene->StopScene();
    EXPECT_FALSE(scene->getInVisibleProcess());
    m_nowMs += 5000;  // a stopped app runs no frames
    scene->ResumeScene();
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(kHeld), 3000);
    EXPECT_FALSE(scene->getInVisibleProcess());
    CMessenger::sharedClass()->removeMessage(kHeld, nullptr);
    CScriptMgr::sharedClass()->SetUseInGameScript(false);
}

// A tutorial script as the content ships it: it keeps the built-in players and runs on.
const char* const kTutorialScript =
    "function Load(kind) return 0 end\n"
    "function PlayerSetting(kind) return 0 end\n"
    "function InitGameData(kind) return 0 end\n"
    "function Update(ms) return 0 end\n";

// The text a HUD draws in one of its text controls ("" without it).
std::string hudText(CUIHud* hud, const char* control) {
    CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr;
    auto* text = popup ? dynamic_cast<CCZqFont*>(popup->getControlX(control)) : nullptr;
    return text ? std::string(text->getText().c_str()) : std::string();
}

TEST_F(SceneGame, ScriptedMatchShowsTheComputerOpponentsHudWithItsName) {
    HudArt art;
    testsupport::TempDir content;
    ASSERT_TRUE(content.write("Script/Tutorial.lua", kTutorialScript));
    ZqFileUtils::AddSearchPath(content.path().c_str());
    ZqFileUtils::ClearSearchPath();
    cStringTable::sharedClass()->setEntries({{"to5086", "Guide"}});
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 2;
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    scenes->ChangeScene(SCENE_INGAME);
    testsupport::finishSceneTransition();
    art.afterStart();
    CSceneGame* scene = game();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->GetScriptLayer(), nullptr);
    ASSERT_TRUE(CScriptMgr::sharedClass()->IsHighScriptRun()) << logs.text();
    ASSERT_NE(g_pObjBoard, nullptr);
    // Both players' HUDs are on the scene: mine with my name, the opponent's with its name.
    CUIHud* mine = g_pObjBoard->getUIHud(0);
    CUIHud* theirs = g_pObjBoard->getUIHud(1);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->getParent(), scene);
    EXPECT_EQ(theirs->getParent(), scene);
    EXPECT_EQ(hudText(mine, "<_text>playerName"), "me");
    EXPECT_EQ(hudText(theirs, "<_text>playerName"), "Guide");
    // Outside a tutorial game play both HUDs show their ranking: level at the start, I move first
    // and so lead.
    engine::Node* myLight = mine->getHudPopup()->getControlX("<_scene>1stLight");
    engine::Node* theirLight = theirs->getHudPopup()->getControlX("<_scene>1stLight");
    ASSERT_NE(myLight, nullptr);
    ASSERT_NE(theirLight, nullptr);
    EXPECT_TRUE(myLight->isVisible());
    EXPECT_FALSE(theirLight->isVisible());
    CScriptMgr::sharedClass()->SetUseInGameScript(false);
}

}  // namespace
}  // namespace ingamescene

namespace ingamescene {
namespace {

TEST_F(SceneGame, AcceptedObserverEntryShowsTheWatchedPlayersView) {
    startMatch();
    gamepeer::ReplayResult result = replay("observe_accepted.replay");
    ASSERT_TRUE(result.ok) << result.line << " " << result.message;
    testsupport::finishSceneTransition();
    cGlobal* global = cGlobal::sharedClass();
    EXPECT_TRUE(global->getWatchingObserveGame());
    EXPECT_EQ(global->getWatchedPlayerUID(), 2002);
    EXPECT_EQ(global->getObserverValue(), 6);
    ASSERT_NE(global->getObserveUserInfo(3003), nullptr);
    EXPECT_STREQ(global->getObserveUserInfo(3003)->NickName, "fan");
    EXPECT_NE(global->getObserveUserInfo(kMyUID), nullptr);
    // The watched player (seat 1) is slot 0, seat 0 slot 1.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    EXPECT_EQ(helper->GetPlayerInfo(0)->GetUserInfo()->userUID, 2002);
    EXPECT_EQ(helper->GetPlayerInfo(1)->GetUserInfo()->userUID, 2001);
    EXPECT_EQ(helper->GetPlayerInfo(0)->GetPlayerNum(), 1);
    EXPECT_EQ(global->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID, kMyUID);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAME);
    global->setWatchingObserveGame(false);
}

TEST_F(SceneGame, ObserverEntryWithoutTheWatchedPlayerForgetsIt) {
    startMatch();
    cGlobal::sharedClass()->setWatchedPlayerUID(77);
    std::vector<char> body(11927 + 14, 0);
    std::vector<char> msg = message(8212, body);
    receiveOpened(*game(), msg);
    EXPECT_EQ(cGlobal::sharedClass()->getWatchedPlayerUID(), 0);
    EXPECT_FALSE(cGlobal::sharedClass()->getWatchingObserveGame());
    // More observers announced than the body holds: nothing is read.
    std::vector<char> lying(11927 + 14, 0);
    lying[11927 + 12] = 5;
    std::vector<char> bad = message(8212, lying);
    cGlobal::sharedClass()->setWatchedPlayerUID(77);
    receiveOpened(*game(), bad);
    EXPECT_EQ(cGlobal::sharedClass()->getWatchedPlayerUID(), 77);
    EXPECT_TRUE(logs.contains("lists 5 observers"));
}

TEST_F(SceneGame, ObserverListReplacesTheAccountsList) {
    cGlobal::sharedClass()->addObserveUserInfo(JOIN_OBSERVE_GAME_PLAYER_INFO{42, 0, {}});
    std::vector<char> body;
    std::string error;
    ASSERT_TRUE(gamepeer::ReplayScript::ParseBody("u16:2 i64:7 i32:0 \"a\" @79 i64:8 i32:0 \"b\" @156", body, error)) << error;
    std::vector<char> msg = message(8216, body);
    receiveOpened(*game(), msg);
    EXPECT_EQ(cGlobal::sharedClass()->getObserverUserCount(), 2);
    EXPECT_EQ(cGlobal::sharedClass()->getObserveUserInfo(42), nullptr);
    std::vector<char> shortList = message(8216, std::vector<char>{3, 0});
    receiveOpened(*game(), shortList);
    EXPECT_EQ(cGlobal::sharedClass()->getObserverUserCount(), 2);
}

}  // namespace
}  // namespace ingamescene

namespace ingamescene {
namespace {

TEST(SceneGameText, DownloadGauge) {
    const int64_t mb = 1048576;
    CSceneGame::GaugeView mid = CSceneGame::GetGaugeView(60 * mb, 100 * mb, 3, "none ##PERCENT##", "##PERCENT##% ##VALUE##/##MAX##");
    EXPECT_NEAR(mid.ratio, 0.86, 1e-9);
    EXPECT_EQ(mid.text, "86% 86.00/100.00");
    CSceneGame::GaugeView none = CSceneGame::GetGaugeView(0, 0, 0, "none ##PERCENT##", "x");
    EXPECT_EQ(none.ratio, 1.0);
    EXPECT_EQ(none.text, "none 100");
    CSceneGame::GaugeView done = CSceneGame::GetGaugeView(100 * mb, 100 * mb, 3, "", "##PERCENT##");
    EXPECT_EQ(done.ratio, 1.0);
    EXPECT_EQ(done.text, "100");
    // 0.999 of the way shows 99.98 %, which reads as done.
    CSceneGame::GaugeView nearly = CSceneGame::GetGaugeView(999, 1000, 1, "", "##PERCENT##");
    EXPECT_EQ(nearly.text, "100");
}

}  // namespace
}  // namespace ingamescene

namespace ingamescene {
namespace {

// A refused cheer-up (8211 with a result other than 31) reaches the lobby while a watched match
// shows: the watched player's HUD says so and the in-game cheer-up popup closes.
TEST_F(SceneGame, ARefusedCheerUpWhileWatchingShowsOnThatPlayersHudAndClosesTheCheerPopup) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
    startMatch();
    replayStep("observe_accepted.replay");
    testsupport::finishSceneTransition();
    game()->setObserveMode();  // the loading scene's step once the watched match is loaded
    // The lobby scene that the app keeps registered meanwhile; it gets the opened packet as the
    // network client hands it to every scene.
    engine::Scene* lobbyScene = cLobbyScene::scene();
    ASSERT_NE(lobbyScene, nullptr);
    auto* lobby = dynamic_cast<cLobbyScene*>(lobbyScene->getChildByTag(cSceneBase::kLayerTag));
    ASSERT_NE(lobby, nullptr);
    CObjectBoard* board = g_pObjBoard;
    ASSERT_NE(board, nullptr);
    CUIHud* watched = board->getUIHud(1);  // user 2001, seat 0
    ASSERT_NE(watched, nullptr);
    constexpr int kCheerPopupTag = 0x2000000 | 60;
    game()->addChild(engine::Node::create(), 0, kCheerPopupTag);
    auto bubbles = [](CUIHud* hud) {
        int n = 0;
        for (engine::Node* child : hud->getChildren())
            if (auto* ui = dynamic_cast<CCZqUILayer*>(child))
                if (std::string(ui->getMultiSceneName().c_str()).rfind("hud_watch_bubble_", 0) == 0) ++n;
        return n;
    };
    const int before = bubbles(watched);
    auto refused = [](int64_t target) {
        std::vector<char> body(24, 0);
        std::memcpy(body.data(), &target, sizeof target);
        const int32_t result = 1189;
        std::memcpy(body.data() + 20, &result, sizeof result);
        return message(8211, body);
    };
    receiveOpened(*lobby, refused(2001));
    EXPECT_EQ(game()->getChildByTag(kCheerPopupTag), nullptr);
    EXPECT_EQ(bubbles(watched), before + 1);
    receiveOpened(*lobby, refused(2002));
    EXPECT_EQ(bubbles(watched), before + 1) << "another player's answer leaves this HUD alone";
    cGlobal::sharedClass()->setWatchingObserveGame(false);
}

}  // namespace
}  // namespace ingamescene
