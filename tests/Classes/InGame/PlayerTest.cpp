// A player's piece: its construction from the character art, its active scale, its z-order
// without a square, the refresh of a bankrupt piece, the stun trap and its telegrams, which keep
// their arguments by value.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/cImgNumber.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SprOverlay.h"
#include "support/TempDir.h"

namespace {

// The scene link that SetUp registers with CInGameData. It is a plain member of the fixture, so
// CInGameData holds a bare address that is good for as long as the running test's fixture.
class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// A piece that writes down which buff effects it was asked to show or take away.
class FlagPiece : public CObjectPlayer {
public:
    // Builds the piece through init alone, not createPlayer, so these tests need no item art. The
    // result is autoreleased: add it to a scene before frames run, or nothing keeps it alive.
    static FlagPiece* make(int slot) {
        auto* piece = new FlagPiece();
        piece->init();
        piece->m_Pnum = slot;
        piece->autorelease();
        return piece;
    }
    std::vector<std::string> calls;
// Each override drops both arguments and does not call the base, so no effect is built and the
// list holds just the names in call order. The delay a caller passes is therefore not checked
// here.
#define FLAG_CALL(fn, name) \
    void fn(int, CStateMachine*) override { calls.emplace_back(name); }
    FLAG_CALL(PLAYER_ADD_RIPOFF_PRICE_EFFECT, "+ripoff")
    FLAG_CALL(PLAYER_DEL_RIPOFF_PRICE_EFFECT, "-ripoff")
    FLAG_CALL(PLAYER_ADD_MOVE_REVERSE_EFFECT, "+reverse")
    FLAG_CALL(PLAYER_DEL_MOVE_REVERSE_EFFECT, "-reverse")
    FLAG_CALL(PLAYER_ADD_MOVEX2_EFFECT, "+x2")
    FLAG_CALL(PLAYER_DEL_MOVEX2_EFFECT, "-x2")
    FLAG_CALL(PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT, "+jackknife")
    FLAG_CALL(PLAYER_DEL_JACKKNIFE_EX_EX_EFFECT, "-jackknife")
    FLAG_CALL(PLAYER_EFFECT_USER_HOLD_EFFECT_ADD, "+hold")
    FLAG_CALL(PLAYER_EFFECT_USER_HOLD_EFFECT_DEL, "-hold")
#undef FLAG_CALL
};

// A board that writes down the structure changes it was asked for.
class StructBoard : public CObjectBoard {
public:
    // Autoreleased like the piece above, so the caller must add the board to the scene before
    // pointing g_pObjBoard at it.
    static StructBoard* make() {
        auto* board = new StructBoard();
        board->init();
        board->autorelease();
        return board;
    }
    struct Change {
        int square, server;
        bool owned;
    };
    std::vector<Change> changes;
    // Records the request without calling the base, so no structure is put up. Delay and cause are
    // ignored, and the owner flag is reduced to a bool, so any nonzero owner counts as owned.
    void changeStructMsg(int square, int server, stSTRUCT_INFO info, int, int) override {
        changes.push_back({square, server, info.bOwnerFlag != 0});
    }
};

class PlayerTest : public ::testing::Test {
protected:
    // Global state comes first, because createPlayer and refresh run against the region table,
    // gGlobal, the data manager and the scene link. No squares are registered here; a test that
    // needs them adds its own.
    void SetUp() override {
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        // The default art, spr/piece.zqspr, lies under this folder; without the path createPlayer
        // would return null in almost every test.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = 0;
        gDataFileMan = cDataFileManager::sharedClass();
        // The data manager is shared between tests, so the option is put back to 0 here; otherwise
        // a percentage set by the scale test would carry over into the next one.
        gDataFileMan->setClientOption(0, CObjectPlayer::kActiveScaleOption);
        // Telegram time is the fixture's own counter and moves only when a test changes it. The
        // lambda captures this, so TearDown has to remove it before the fixture is destroyed.
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
        helper->GetPlayerInfo(1)->GetUserInfo()->userUID = 101;
        // The item has no initialiser, so it is zeroed before its file name is filled in;
        // createPlayer would otherwise read leftover bytes.
        std::memset(&item, 0, sizeof(item));
        std::strcpy(item.lobbySpr, "piece.zqspr");
    }
    // Undoes the shared state for the next test. gGlobal is still used to drop the region table
    // and reset the map kind, so it must be nulled after those two lines.
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // Takes an absolute time, not a step. The clock starts at 1000, so a telegram posted then with
    // a delay of 300 falls due at 1300 and at(1301) delivers it. No frame is run, so animations
    // stand still.
    void at(int64_t ms) {
        now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // Reads the item as it is at the moment of the call, so a test that wants other art changes
    // item.lobbySpr first. A failed creation is handed back as null and nothing is added to the
    // scene.
    CObjectPlayer* makePiece(int slot) {
        CObjectPlayer* piece = CObjectPlayer::createPlayer(&item, 2, slot);
        if (piece) scene->addChild(piece);
        return piece;
    }

    boardtest::RegionTable regions;
    engine::Scene* scene = nullptr;
    FakeScene link;
    cInGameHelper* helper = nullptr;
    _ITEM_INFO item;
    int64_t now = 1000;
};

TEST_F(PlayerTest, APieceStandsOnTheStartSquareWithItsIdleActivity) {
    CObjectPlayer* piece = makePiece(1);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getPnum(), 1);
    EXPECT_EQ(piece->getColour(), 2);
    EXPECT_EQ(piece->getCurBlockNum(), 0);
    ASSERT_NE(piece->getActivitySprite(), nullptr);
    // The idle activity is drawn from the item's file under "spr/".
    EXPECT_EQ(piece->getActivitySprite()->getResolvedFileName(), "spr/piece.zqspr");
    EXPECT_EQ(piece->getActivitySprite()->getParent(), piece);
    EXPECT_EQ(piece->getActivitySprite()->getLocalZOrder(), CObjectPlayer::ZORDER_ACTIVITY);
    EXPECT_EQ(piece->getMoveStartSkillEff(), SKILL_TYPE_MAX);
    EXPECT_EQ(piece->getAdventureLevel(), 1);
    // No art, no piece.
    std::strcpy(item.lobbySpr, "missing.zqspr");
    EXPECT_EQ(CObjectPlayer::createPlayer(&item, 2, 1), nullptr);
    // A missing item record is answered with null just like missing art, so callers need a single
    // check.
    EXPECT_EQ(CObjectPlayer::createPlayer(nullptr, 2, 1), nullptr);
}

// The option is a percentage that counts only above 100: 120 gives 120 / 100 = 1.2 and 101 gives
// 1.01, while 100 and 0 both leave the piece at 1.0, so an unset option does not shrink it to
// nothing.
TEST_F(PlayerTest, ActiveScaleComesFromClientOption64AboveOneHundred) {
    struct Case {
        int option;
        float scale;
    } cases[] = {{120, 1.2f}, {100, 1.0f}, {101, 1.01f}, {0, 1.0f}};
    for (const Case& c : cases) {
        gDataFileMan->setClientOption(c.option, CObjectPlayer::kActiveScaleOption);
        CObjectPlayer* piece = makePiece(1);
        ASSERT_NE(piece, nullptr);
        piece->scaleAction(true, 0.1f);
        // Twenty frames of 0.01 s make 0.2 s, twice the 0.1 s asked for, so the scaling has ended
        // before the result is read.
        for (int i = 0; i < 20; ++i) engine::Director::getInstance()->mainLoop(0.01f);
        EXPECT_FLOAT_EQ(piece->getScale(), c.scale) << c.option;
    }
}

TEST_F(PlayerTest, WithoutASquareObjectThePieceTakesTheTopEffectZorder) {
    CObjectPlayer* piece = makePiece(1);
    ASSERT_NE(piece, nullptr);
    // This test registers no square, so the order has to come from this static. Changing it after
    // the piece was made shows that it is read at the time of the call.
    CObjectBoard::m_blockEffectTopZorder = 1722;
    EXPECT_EQ(piece->getPlayerZorder(), 1722);
}

// Refresh does not remember what is shown: for each buff it asks for the effect to be added or
// removed, even when there was none. The expected lists also pin the order of those calls, and the
// one case with four entries shows the reverse being left alone altogether.
TEST_F(PlayerTest, RefreshRedrawsTheBuffEffectsFromTheGoldenKeyFlags) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<int> set;  // bytes of the golden-key block set to 1
        int reverseKind;
        int mapKind;
        V calls;
    } cases[] = {
        {"nothing held", {}, 0, 0, {"-ripoff", "-reverse", "-x2", "-jackknife", "-hold"}},
        {"everything held", {0, 34, 36, 39, 40}, 0, 0, {"+ripoff", "+reverse", "+x2", "+jackknife", "+hold"}},
        {"a reverse of kind 1 off the taxi map", {34}, 1, 0, {"-ripoff", "+reverse", "-x2", "-jackknife", "-hold"}},
        // The taxi start square's reverse wears the taxi map's own marks, not the plain one.
        {"the taxi start square's reverse", {34}, 1, 17, {"-ripoff", "-x2", "-jackknife", "-hold"}},
        {"another reverse on the taxi map", {34}, 0, 17, {"-ripoff", "+reverse", "-x2", "-jackknife", "-hold"}},
    };
    FlagPiece* piece = FlagPiece::make(1);
    scene->addChild(piece);
    // This points into the player's own state, so writing through it is enough for refresh to see
    // the new flags; nothing has to be handed back.
    uint8_t* flags = helper->GetPlayerInfo(1)->GetGoldenKeyState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case set. The reverse kind is a byte of this same block, so it
        // has to be written after the clearing.
        std::memset(flags, 0, cPlayer::kGoldenKeyStateBytes);
        for (int at : c.set) flags[at] = 1;
        flags[cPlayer::kGkMoveReverseKind] = static_cast<uint8_t>(c.reverseKind);
        gGlobal->getRoomInfo()->mapKind = c.mapKind;
        piece->calls.clear();
        piece->refresh();
        EXPECT_EQ(piece->calls, c.calls);
    }
    // A bankrupt piece is only hidden: no effect is touched.
    helper->GetPlayerInfo(1)->SetBankrupt(true);
    piece->calls.clear();
    piece->refresh();
    EXPECT_TRUE(piece->calls.empty());
}

// Of three pending triggers one reaches the board: square 5 has an owner and exists, square 6 has
// no owner, and 40 lies beyond the 32 squares. All three are still marked done, so a skipped
// trigger is not tried again by a later refresh.
TEST_F(PlayerTest, RefreshAppliesThePendingPositionTriggersStructuresOnce) {
    StructBoard* board = StructBoard::make();
    scene->addChild(board);
    // The piece reaches the board through this global, so it must be set before refresh is called.
    g_pObjBoard = board;
    for (int i = 0; i < 32; ++i) {
        CObjectBlock* block = CObjectBlock::createBlock(0, i);
        board->addChild(block);
        CInGameData::sharedClass()->addObjectBlock(block);
    }
    CObjectPlayer* piece = makePiece(1);
    ASSERT_NE(piece, nullptr);
    MovePosTrigger owned;
    owned.square = 5;
    owned.structInfo.bOwnerFlag = 1;
    MovePosTrigger unowned;  // nothing to build: skipped, yet settled
    unowned.square = 6;
    MovePosTrigger offMap;
    offMap.square = 40;
    offMap.structInfo.bOwnerFlag = 1;
    piece->getMovePosTriggers() = {owned, unowned, offMap};
    piece->refresh();
    ASSERT_EQ(board->changes.size(), 1u);
    EXPECT_EQ(board->changes[0].square, 5);
    // The board is given the server's number for the player, not the local slot the piece was made
    // with.
    EXPECT_EQ(board->changes[0].server, helper->GetServPNum_ByPN(1));
    for (const MovePosTrigger& t : piece->getMovePosTriggers()) EXPECT_TRUE(t.done) << t.square;
    piece->refresh();  // settled triggers are not applied again
    EXPECT_EQ(board->changes.size(), 1u);
    // The scene owns the board and the global is a bare pointer, so it is cleared before the scene
    // can let the board go.
    g_pObjBoard = nullptr;
}

TEST_F(PlayerTest, RefreshOfABankruptPieceOnlyHidesItAndItsShadow) {
    CObjectPlayer* piece = makePiece(1);
    ASSERT_NE(piece, nullptr);
    CCZqSpriteACT* shadow = CCZqSpriteACT::spriteSceneWithFile("spr/piece.zqspr", "idle");
    ASSERT_NE(shadow, nullptr);
    // The shadow is a child of the scene, not of the piece, so hiding the piece does not hide it
    // and refresh has to do so itself.
    scene->addChild(shadow);
    piece->setShadow(shadow);
    // The destination differs from the current square 0, and the position is an odd spot, so any
    // placing done for a bankrupt piece would show up in the checks below.
    piece->setDestBlockNum(5);
    piece->setPosition(engine::Vec2(7, 9));
    helper->GetPlayerInfo(1)->SetBankrupt(true);
    piece->refresh();
    EXPECT_FALSE(piece->isVisible());
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_EQ(piece->getCurBlockNum(), 0);  // nothing else changed
    EXPECT_EQ(piece->getPosition(), engine::Vec2(7, 9));
    // In play again: it stands where the server sent it and is shown.
    helper->GetPlayerInfo(1)->SetBankrupt(false);
    piece->refresh();
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(piece->getCurBlockNum(), 5);
}

// The text of the toll badge a piece shows ("<none>" without a badge).
std::string tollBadgeText(CObjectPlayer* piece) {
    // Recognises the badge by the scene it is drawing rather than by a tag. Children that are not
    // sprites, or that draw another scene such as the idle activity, are passed over, and the
    // first match decides the answer.
    for (engine::Node* child : piece->getChildren()) {
        auto* badge = dynamic_cast<CCZqSpriteACT*>(child);
        const char* scene = badge ? badge->getMultiSceneName(badge->aniGetDrawingNo()) : nullptr;
        if (!scene || std::strcmp(scene, "multiple_power") != 0) continue;
        auto* number = dynamic_cast<cImgNumber*>(badge->getControl("<_imgNum>total_num"));
        // A badge whose number control is absent gets a text of its own, so a failed check tells
        // it apart from no badge at all.
        return number ? number->getText().c_str() : "<no number>";
    }
    return "<none>";
}

TEST_F(PlayerTest, DelayedAndDirectTollBadgesAreTheSame) {
    // A piece file that also holds the badge ("multiple_power" and its control layer, whose
    // number is drawn from the frozen map's number art).
    testsupport::TempDir folder;
    // The folder path is joined to file names without a separator, here and below, so it has to
    // end in one.
    const std::string overlay = folder.path() + "badge.json";
    ASSERT_TRUE(folder.write(
        "badge.json",
        R"({"images": [], "sheets": [], "scenes": [], "multiScenes": [)"
        R"({"name": "multiple_power", "playTime": 900, "tracks": []},)"
        R"({"name": "multiple_power_layer", "playTime": 900, "tracks": [{"name": "<_imgNum>total_num",)"
        R"( "kind": "script", "text": "GameEffectFrozenNum, num1, x, 0, 0, l, c", "script": {"rect": [0, 20, 60, 0]}}]}]})"));
    ASSERT_TRUE(folder.write("spr/badge_piece.zqspr", ""));  // makes the folder the overlay goes into
    // Replaces the empty placeholder with the ordinary piece art plus the two badge scenes, so
    // createPlayer still finds what it needs in the same file.
    ASSERT_TRUE(testsupport::writeSprOverlay(::testsupport::fixturePath("/board/spr/piece.zqspr"), overlay,
                                             folder.path() + "spr/badge_piece.zqspr"));
    ZqFileUtils::AddSearchPath(folder.path().c_str());
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/frozen"));
    ZqFileUtils::ClearSearchPath();
    std::strcpy(item.lobbySpr, "badge_piece.zqspr");
    CObjectPlayer* direct = makePiece(1);
    // Both pieces share item, colour and slot, so the delay is the one thing that can make their
    // badges differ.
    CObjectPlayer* delayed = makePiece(1);
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(delayed, nullptr);
    direct->PLAYER_EFFECT_TOLL_ADD_MULTI(0, nullptr, 150);
    // Posted at 1000 and due at 1300, so this piece must show nothing until the clock passes that,
    // while a delay of 0 takes effect within the call.
    delayed->PLAYER_EFFECT_TOLL_ADD_MULTI(300, nullptr, 150);
    EXPECT_EQ(tollBadgeText(direct), "150%");
    EXPECT_EQ(tollBadgeText(delayed), "<none>");
    at(1301);
    EXPECT_EQ(tollBadgeText(delayed), "150%");
    EXPECT_EQ(tollBadgeText(direct), "150%");
}

TEST_F(PlayerTest, SalaryTelegramKeepsTheWholeMoneyState) {
    CObjectPlayer* piece = makePiece(1);
    ASSERT_NE(piece, nullptr);
    {
        SScUserMoneyState state;
        std::memset(&state, 0, sizeof(state));
        // Too large for 32 bits, so an amount cut down anywhere on its way through the telegram
        // would fail the check.
        state.tChangedPlayMoney = 123456789012LL;
        state.iUserMoneyKind = 1;
        // Due at 1200, long after the local record has gone out of scope. The telegram must hold a
        // copy of the record; a kept pointer would read the overwritten bytes.
        piece->PLAYER_READY_SALARY_MONEY(200, nullptr, &state);
        std::memset(&state, 0xEE, sizeof(state));  // the caller's record is reused at once
    }
    // Another poster lays the record into a telegram of its own.
    unsigned char raw[sizeof(SScUserMoneyState)] = {};
    const int64_t second = 777;
    // Byte 20 is where tChangedPlayMoney sits, as the final check reads 777 back from that field.
    // It is not a multiple of 8, hence memcpy rather than a cast pointer.
    std::memcpy(raw + 20, &second, sizeof(second));
    defaulTel* tel = defaulTel::alloc(sizeof(raw));
    ASSERT_NE(tel, nullptr);
    std::memcpy(tel->args(), raw, sizeof(raw));
    // Due at 1400, so at(1201) delivers just the first telegram and at(1401) the second, whose
    // amount replaces the one already stored.
    CMessenger::setCommTel(tel, 400, nullptr, piece, PLAYER_TEL_READY_SALARY_MONEY);
    CMessenger::sharedClass()->sendMessage1(tel);
    EXPECT_FALSE(piece->isSalaryReady());
    at(1201);
    EXPECT_TRUE(piece->isSalaryReady());
    // Copied into a local because EXPECT_EQ binds its arguments by reference, and this field does
    // not lie on an 8-byte boundary.
    int64_t salary = piece->getSalaryState().tChangedPlayMoney;
    int32_t kind = piece->getSalaryState().iUserMoneyKind;
    EXPECT_EQ(salary, 123456789012LL);
    EXPECT_EQ(kind, 1);
    at(1401);
    salary = piece->getSalaryState().tChangedPlayMoney;
    EXPECT_EQ(salary, 777);
}

TEST_F(PlayerTest, ATelegramWhoseRecordIsCutShortIsIgnoredWithOneLogLine) {
    CObjectPlayer* piece = makePiece(1);
    ASSERT_NE(piece, nullptr);
    // Another poster's telegram holds only half of the money record.
    defaulTel* tel = defaulTel::alloc(sizeof(SScUserMoneyState) / 2);
    ASSERT_NE(tel, nullptr);
    CMessenger::setCommTel(tel, 100, nullptr, piece, PLAYER_TEL_READY_SALARY_MONEY);
    CMessenger::sharedClass()->sendMessage1(tel);
    // Opened after the telegram is posted and just before it is delivered, so the single line
    // counted comes from the delivery.
    engine::ScopedLogCapture logs;
    at(1201);
    EXPECT_FALSE(piece->isSalaryReady());
    EXPECT_EQ(logs.lines(), 1);
    EXPECT_TRUE(logs.contains("CObjectPlayer: telegram")) << logs.text();
}

TEST_F(PlayerTest, AStunTrapWaitsForItsSquare) {
    CObjectPlayer* piece = makePiece(1);
    ASSERT_NE(piece, nullptr);
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));  // the bubble's art
    ZqFileUtils::ClearSearchPath();
    // Looks the bubble up by tag on each call, since the checks need its presence at that moment
    // and a stored pointer would go stale once the child is removed.
    auto bubble = [&] { return piece->getChildByTag(CObjectPlayer::tagSTUN_FRONT); };
    // A new piece has no trap: no bubble on its square.
    piece->update(0.016f);
    EXPECT_EQ(bubble(), nullptr);
    // The piece still stands on square 0, so the armed trap has to wait; it springs on the first
    // update after the current square becomes 7.
    piece->setStunTrap(7);
    piece->update(0.016f);
    EXPECT_EQ(bubble(), nullptr);
    piece->setCurBlockNum(7);
    piece->update(0.016f);
    ASSERT_NE(bubble(), nullptr);
    // The trap is spent: the next frame on the square shows no new bubble.
    piece->removeChildByTag(CObjectPlayer::tagSTUN_FRONT, true);
    piece->update(0.016f);
    EXPECT_EQ(bubble(), nullptr);
}

}  // namespace
