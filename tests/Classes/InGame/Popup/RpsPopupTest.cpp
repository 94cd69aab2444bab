// The rock-paper-scissors popups on the match scene: the pick request, spectator blinding, the
// result's order of players, marks and winner line, and the board's dimming while they are up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DecisionFixture.h"
#include "screens/InGame/Popup/CRPSResultPopUp.h"
#include "screens/InGame/Popup/CRPSSelectPopUp.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "support/DrawingSurface.h"

namespace ingamepopup {
namespace {

using netclient::Bytes;
using netclient::readI32;

constexpr int kCardItem = 50001;  // the client tables know no item below 10,001
constexpr int kSelectId = 21026;

// Shared setup for the popup tests: three players with nicknames and one card item, short texts in
// the string table, and the board hung under the match. The helpers read an open popup back as
// plain strings, so that a test can compare a whole card or a whole side in one line.
class Rps : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups/watch"));
        // These texts are what info() returns in the tests. In "%s wins" the winner's nickname is
        // filled in, which gives "Ola wins".
        cStringTable::sharedClass()->setEntries({{"v69_1033", "pick a card"},
                                                 {"v69_1034", "result"},
                                                 {"v69_1035", "%s wins"},
                                                 {"v69_1036", "a draw"},
                                                 {"v69_1037", "name style"},
                                                 {"v69_1040", "watching"}});
        // One card whose sprite is "spr/card_face.zqspr".
        _ITEM_INFO card;
        // The record goes to the file as raw bytes, so it is zeroed first; otherwise unset fields
        // and padding would carry whatever was on the stack.
        std::memset(static_cast<void*>(&card), 0, sizeof(card));
        card.itemInfoUID = kCardItem;
        std::strcpy(card.lobbySpr, "card_face.zqspr");
        data.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&card), sizeof(card)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        std::strcpy(me->GetUserInfo()->NickName, "Mina");
        me->GetUserInfo()->stCharInfo.itemInfoUID = kCardItem;
        // The launchers hang the popups on the board's parent.
        match->addChild(board);
        // Client slots and server numbers differ: slot 1 is server number 0 and slot 2 is server
        // number 1. Code that mixed up the two would show the wrong nickname or send the wrong
        // number. Slot 3 is left without a player.
        seat(1, 0, 888, "Ola");
        seat(2, 1, 999, "Pia");
    }
    // Runs even when SetUp failed, hence the check on board. The inventory must let go of items
    // before the fixture dies, and the watching and dual control settings are put back here
    // because the tests that change them do not do it themselves.
    void TearDown() override {
        if (board) board->removeFromParent();
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        helper->setDualControl(false);
        helper->setDualPartnerSlot(-1);
        Decision::TearDown();
    }
    // A second or third player: client slot, server number, user id and nickname.
    void seat(int slot, int server, int64_t uid, const char* name) {
        cPlayer* p = helper->GetPlayerInfo(slot);
        p->GetUserInfo()->userUID = uid;
        std::strcpy(p->GetUserInfo()->NickName, name);
        p->GetUserInfo()->stCharInfo.itemInfoUID = kCardItem;
        p->SetPlayerNum(server);
    }
    // Goes through the board's launcher instead of building the popup, then looks it up under the
    // match by layer and kind. The arguments are client slots, and null means that the launcher
    // opened nothing.
    CRPSSelectPopUp* openSelect(int a, int b) {
        board->BOARD_LUCKY_ITEM_RPS_SELECT_POPUP(0, nullptr, a, b);
        return dynamic_cast<CRPSSelectPopUp*>(match->getChildWithZorderTag(CRPSPopUp::kLayer, CRPSSelectPopUp::kKind));
    }
    CRPSResultPopUp* shownResult() {
        return dynamic_cast<CRPSResultPopUp*>(match->getChildWithZorderTag(CRPSPopUp::kLayer, CRPSResultPopUp::kKind));
    }
    // The cards sit in a layer with tag 1 inside the popup's holder layer. Gives null if either is
    // absent, which the helpers below check for.
    static CCZqUILayer* cards(CUIPopUp* popup) {
        CCZqLayer* holder = popup->getControlAsCCZqLayer("<layer>GameRPS");
        return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(1)) : nullptr;
    }
    // The multi-scene names of the marks ("Select", "Blind") on card layer i.
    static std::vector<std::string> marks(CUIPopUp* popup, int i) {
        // Names are collected in child order and repeats are kept, so the result tells a card
        // blinded once from one blinded twice, and a mark added later comes after the earlier
        // ones.
        std::vector<std::string> names;
        CCZqUILayer* layer = cards(popup);
        CCZqLayer* slot = layer ? layer->getControlAsCCZqLayer(("<layer>card" + std::to_string(i)).c_str()) : nullptr;
        if (!slot) return names;
        for (engine::Node* child : slot->getChildren())
            if (auto* ui = dynamic_cast<CCZqUILayer*>(child)) {
                const std::string scene = ui->getMultiSceneName().c_str();
                if (scene == "Select" || scene == "Blind") names.push_back(scene);
            }
        return names;
    }
    // Side 1 (left) or 2 of the shown result: the player's nickname and the small card that shows.
    static std::string shownSide(CUIPopUp* popup, int side) {
        // Walks down by first children: the result scene is the first child of the select layer,
        // and each player and card layer holds its own scene as first child. A missing step yields
        // a placeholder text, so a failed comparison shows how far the popup was built.
        CCZqUILayer* layer = cards(popup);
        CCZqLayer* select = layer ? layer->getControlAsCCZqLayer("<layer>cardselect") : nullptr;
        auto* result = select && !select->getChildren().empty()
                           ? dynamic_cast<CCZqUILayer*>(select->getChildren().front())
                           : nullptr;
        if (!result) return "<no result>";
        const std::string n = std::to_string(side);
        std::string out = "<no player>";
        CCZqLayer* player = result->getControlAsCCZqLayer(("<layer>player" + n).c_str());
        auto* info = player && !player->getChildren().empty()
                         ? dynamic_cast<CCZqUILayer*>(player->getChildren().front())
                         : nullptr;
        if (auto* name = info ? dynamic_cast<CCZqFont*>(info->getControl("<text>nickname")) : nullptr)
            out = name->getText().c_str();
        CCZqLayer* card = result->getControlAsCCZqLayer(("<_layer>card" + n).c_str());
        auto* small = card && !card->getChildren().empty()
                          ? dynamic_cast<CCZqUILayer*>(card->getChildren().front())
                          : nullptr;
        // Every visible face is appended, not just the first. A side with two faces showing would
        // read "Mina Rock_S Paper_S" and fail the comparison.
        for (const char* face : {"Scissors_S", "Rock_S", "Paper_S"}) {
            engine::Node* sprite =
                small ? small->getControl((std::string("<scene>") + face).c_str()) : nullptr;
            if (sprite && sprite->isVisible()) out += std::string(" ") + face;
        }
        return out;
    }
    static std::string info(CUIPopUp* popup) {
        CCZqUILayer* layer = cards(popup);
        auto* font = layer ? layer->getControlAsCCZqFont("<_text>info1") : nullptr;
        return font ? font->getText().c_str() : "<missing>";
    }
    // One square in another state is enough for false, so this checks the whole board and not a
    // sample.
    bool allSquares(int state) const {
        for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
            if (block->getState() != state) return false;
        return true;
    }
    // The result message: participants by server number with their cards; the skill's owner.
    static std::vector<char> result(int owner, std::vector<std::pair<int, int>> players, int winner = 0) {
        // Both arrays are indexed by server number, so the numbers passed in must be 0 to 3.
        // Players not listed keep flag 0 and answer 0.
        int flags[4] = {}, answers[4] = {};
        for (const auto& p : players) {
            flags[p.first] = 1;
            answers[p.first] = p.second;
        }
        // The order of the fields is the message layout the handler reads: skill and owner near
        // the front, then the winner, four participation flags and four answers. No test passes a
        // winner, so that field is 0 even in the message that must end in "a draw".
        Bytes b;
        b.i32(1).i32(CRPSPopUp::kSkillType).i32(0).i32(owner).zeros(16).i32(winner);
        for (int f : flags) b.i32(f);
        for (int a : answers) b.i32(a);
        b.zeros(16);
        return b;
    }
    // Runs the director in 0.1 s frames.
    static void step(float seconds) {
        // Half a frame is added before the cut to int, so that a product slightly below a whole
        // number does not lose a frame: 3.3 seconds gives 33 frames, 0.2 gives 2.
        for (int i = static_cast<int>(seconds * 10 + 0.5f); i > 0; --i) engine::Director::getInstance()->mainLoop(0.1f);
    }
    // Calls the map's handler directly with the body, without going through message routing.
    void deliver(const std::vector<char>& body) { map->RECV_SC_RESULT_RPS(body.data(), static_cast<int>(body.size())); }

    RondelItemManagerClient items;
};

// The outcome is seen from the first card's side: scissors against rock is a loss, rock against
// scissors a win. The nine rows are all pairs of three cards.
TEST(RpsRules, CalcResultOverEveryPair) {
    using P = CRPSPopUp;
    const P::eCardSeq S = P::RPS_CARD_SCISSORS, R = P::RPS_CARD_ROCK, A = P::RPS_CARD_PAPER;
    const P::eResultState W = P::RPS_RESULT_WIN, L = P::RPS_RESULT_LOSE, D = P::RPS_RESULT_DRAW;
    struct Case {
        P::eCardSeq mine, other;
        P::eResultState want;
    } cases[] = {{S, S, D}, {S, R, L}, {S, A, W}, {R, S, W}, {R, R, D}, {R, A, L}, {A, S, L}, {A, R, W}, {A, A, D}};
    for (const Case& c : cases)
        EXPECT_EQ(CRPSResultPopUp::CalcResult(c.mine, c.other), c.want) << c.mine << " against " << c.other;
}

TEST_F(Rps, OnePickGoesOnceAndIsMarked) {
    CRPSSelectPopUp* popup = openSelect(0, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(info(popup), "pick a card");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(marks(popup, i).empty());
    // The first command already counts as the pick, despite its lower-case name. The next two, the
    // same card again and then another one, must neither send a second request nor move the mark.
    command(popup, "<btn>rock_b");  // names compare without regard to case
    command(popup, "<btn>Rock_B");
    command(popup, "<btn>Paper_B");
    std::vector<char> body = sent(kSelectId);
    // Twelve bytes: the picking player's server number, the card (2 is rock) and the skill number.
    ASSERT_EQ(body.size(), 12u);
    EXPECT_EQ(readI32(body, 0), kServer);
    EXPECT_EQ(readI32(body, 4), 2);
    EXPECT_EQ(readI32(body, 8), 184);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(kSelectId), 1);
    // Card layers 1, 2 and 3 are scissors, rock and paper, so the picked card is in the middle and
    // the other two are blinded.
    EXPECT_EQ(marks(popup, 1), std::vector<std::string>{"Blind"});
    EXPECT_EQ(marks(popup, 2), std::vector<std::string>{"Select"});
    EXPECT_EQ(marks(popup, 3), std::vector<std::string>{"Blind"});
}

TEST_F(Rps, ASpectatorSeesBlindCardsAndCannotPick) {
    // Neither slot 1 nor slot 2 is this client's player, which makes it a spectator of this
    // choice.
    CRPSSelectPopUp* popup = openSelect(1, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(info(popup), "watching");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(marks(popup, i), std::vector<std::string>{"Blind"});
    command(popup, "<btn>Scissors_B");
    EXPECT_TRUE(nothingSent(kSelectId));
}

TEST_F(Rps, DualControlPicksForTheTarget) {
    // With dual control on and slot 1 as partner, the client answers for the second slot of the
    // call. Without it, the same openSelect(0, 1) sends the pick under this client's own server
    // number, as OnePickGoesOnceAndIsMarked shows.
    helper->setDualControl(true);
    helper->setDualPartnerSlot(1);
    CRPSSelectPopUp* popup = openSelect(0, 1);
    ASSERT_NE(popup, nullptr);
    command(popup, "<btn>Scissors_B");
    std::vector<char> body = sent(kSelectId);
    ASSERT_EQ(body.size(), 12u);
    EXPECT_EQ(readI32(body, 0), 0);  // slot 1's server number
    EXPECT_EQ(readI32(body, 4), 1);
}

// The empty slot is tried on both sides, since either player missing must stop the launcher.
TEST_F(Rps, ASlotWithoutAPlayerOpensNothing) {
    EXPECT_EQ(openSelect(0, 3), nullptr);
    EXPECT_EQ(openSelect(3, 0), nullptr);
}

TEST_F(Rps, AWatchingClientSeesThePicksItIsShown) {
    // Set before opening, because the popup comes up already blinded. Slot 0 is this client's own
    // seat, so the flag alone turns a choice that could be made into one that is watched.
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    CRPSSelectPopUp* popup = openSelect(0, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(info(popup), "watching");
    // The map process passes on slot 0's answer: its card is marked over the blinding.
    popup->ShowCardSelectEffect(CRPSPopUp::RPS_CARD_PAPER);
    EXPECT_EQ(marks(popup, 3), (std::vector<std::string>{"Blind", "Select"}));
    // Showing a pick adds marks on top of those already there and removes none, so a card that was
    // not picked ends up with two "Blind" marks.
    EXPECT_EQ(marks(popup, 1), (std::vector<std::string>{"Blind", "Blind"}));
    command(popup, "<btn>Rock_B");
    EXPECT_TRUE(nothingSent(kSelectId));
}

// Follows one round from choice to result. The dimming belongs to both popups together: closing
// the choice must not lift it while the result is up, and the end of the result must remove the
// backdrop and restore the squares.
TEST_F(Rps, TheBoardStaysDimmedFromChoiceToResultEnd) {
    ASSERT_NE(openSelect(0, 1), nullptr);
    EXPECT_TRUE(allSquares(CRPSPopUp::kDimmedState));
    EXPECT_NE(board->getChildByTag(CRPSPopUp::kBackdropTag), nullptr);
    // The result closes the choice; the board stays dimmed under the result.
    deliver(result(kServer, {{0, CRPSPopUp::RPS_CARD_ROCK}, {kServer, CRPSPopUp::RPS_CARD_ROCK}}));
    EXPECT_EQ(match->getChildWithZorderTag(CRPSPopUp::kLayer, CRPSSelectPopUp::kKind), nullptr);
    CRPSResultPopUp* popup = shownResult();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(allSquares(CRPSPopUp::kDimmedState));
    EXPECT_EQ(info(popup), "result");
    // After 3.3 seconds the heading still stands, and by 3.5 the outcome line has replaced it. The
    // last step reaches 5.5 seconds, past the end of the animation, so small rounding in the frame
    // times does not matter.
    step(3.3f);
    EXPECT_EQ(info(popup), "result");
    step(0.2f);
    EXPECT_EQ(info(popup), "a draw");
    step(2.0f);  // the five-second result animation ends
    EXPECT_EQ(shownResult(), nullptr);
    EXPECT_EQ(board->getChildByTag(CRPSPopUp::kBackdropTag), nullptr);
    EXPECT_TRUE(allSquares(CRPSPopUp::kNormalState));
}

TEST_F(Rps, SquaresLitMeanwhileAreLeftAlone) {
    // No choice was opened here, so the dimming seen below comes from the result popup itself.
    deliver(result(kServer, {{0, CRPSPopUp::RPS_CARD_PAPER}, {kServer, CRPSPopUp::RPS_CARD_ROCK}}));
    ASSERT_NE(shownResult(), nullptr);
    // Stands for another part of the game lighting a square while the result is up.
    CInGameData::sharedClass()->getObjectBlock(7)->changeState(5);
    step(5.5f);
    EXPECT_EQ(shownResult(), nullptr);
    EXPECT_EQ(board->getChildByTag(CRPSPopUp::kBackdropTag), nullptr);
    // One square no longer in the dimmed state is enough to leave the whole board alone: 7 keeps
    // its new state 5, and 6 is not restored either. The backdrop goes in any case.
    EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(7)->getState(), 5);
    EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(6)->getState(), CRPSPopUp::kDimmedState);
}

// Who stands left is decided in two steps: this device's player if it takes part, otherwise the
// skill's owner. In the first row Mina is left although the owner is server number 0, Ola; in the
// second neither player is this client's, so the owner Pia is left.
TEST_F(Rps, TheResultPutsThisDevicesPlayerLeftElseTheOwner) {
    struct Case {
        const char* what;
        int owner;
        std::vector<std::pair<int, int>> players;
        std::string leftSide, rightSide;  // the nickname and the small card shown
        const char* line;
    } cases[] = {
        {"own player second in server order", 0, {{0, 1}, {kServer, 3}}, "Mina Paper_S", "Ola Scissors_S",
         "Ola wins"},
        {"watching others: the owner left", 1, {{0, 2}, {1, 1}}, "Pia Scissors_S", "Ola Rock_S", "Ola wins"},
        {"the owner takes no part: nothing shown", 3, {{0, 2}, {1, 1}}, "", "", nullptr},
    };
    // The rows share one match, so each result must have run out before the next message is
    // delivered; 3.5 and 2.0 seconds together take it past its five.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(result(c.owner, c.players));
        CRPSResultPopUp* popup = shownResult();
        if (!c.line) {
            // Unset fields close the popup, so its end lifts the dimming at once.
            step(0.5f);
            EXPECT_EQ(shownResult(), nullptr);
            EXPECT_TRUE(allSquares(CRPSPopUp::kNormalState));
            continue;
        }
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shownSide(popup, 1), c.leftSide);
        EXPECT_EQ(shownSide(popup, 2), c.rightSide);
        step(3.5f);
        EXPECT_EQ(info(popup), c.line);
        step(2.0f);
        EXPECT_EQ(shownResult(), nullptr);
    }
}

// The result drawn: both small cards and both players' marks.
class RpsDrawing : public Rps {
protected:
    // The surface is set up inside the condition, after the base fixture. If that fails, SetUp
    // still ends normally, and the test skips itself when it finds no view.
    void SetUp() override {
        Rps::SetUp();
        if (HasFatalFailure() || !m_surface.setUp()) return;
    }
    void TearDown() override {
        // Reverse order of SetUp: the surface goes first, while the scene and its players still
        // exist.
        m_surface.tearDown();
        Rps::TearDown();
    }
    // How many pixels of a colour lie left and right of the window's middle.
    static std::pair<int, int> sides(const engine::Image& image, int r, int g, int b) {
        // Counts exact colour matches that are nearly opaque, so blended edge pixels are left out.
        // Column 160 is the first of the right half; the loop bounds and that middle must agree
        // with the size of m_surface.
        std::pair<int, int> n{0, 0};
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                uint8_t rgba[4];
                testsupport::DrawingSurface::pixelAt(image, x, y, rgba);
                if (rgba[3] > 240 && rgba[0] == r && rgba[1] == g && rgba[2] == b) (x < 160 ? n.first : n.second)++;
            }
        return n;
    }
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(RpsDrawing, BothSmallCardsAndTheWinAndLoseMarks) {
    // Skips where no drawing surface could be made, so a machine without one does not report a
    // failure.
    if (!m_surface.view()) GTEST_SKIP();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    // This device plays scissors against paper.
    deliver(result(1, {{0, CRPSPopUp::RPS_CARD_PAPER}, {kServer, CRPSPopUp::RPS_CARD_SCISSORS}}));
    // The owner in this message is server number 1, who takes no part. This client's player does,
    // and that is enough to fill both sides.
    ASSERT_NE(shownResult(), nullptr);
    // One second in, the animation is still running and both the cards and the marks are on
    // screen.
    step(1.0f);
    m_surface.clear();
    engine::Image image;
    ASSERT_TRUE(m_surface.drawFrame(scene, &image));
    // Each picture is told apart by one pure colour: red scissors, blue paper and green rock, then
    // yellow for win, magenta for lose and cyan for draw. Counting per half shows both which
    // picture was drawn and on which side.
    const auto scissors = sides(image, 255, 0, 0), paper = sides(image, 0, 0, 255), rock = sides(image, 0, 255, 0);
    const auto win = sides(image, 255, 255, 0), lose = sides(image, 255, 0, 255), draw = sides(image, 0, 255, 255);
    EXPECT_GT(scissors.first, 100);
    EXPECT_EQ(scissors.second, 0);
    EXPECT_GT(paper.second, 100);
    EXPECT_EQ(paper.first, 0);
    // The card nobody played must not appear in either half; the same goes for the draw mark
    // below.
    EXPECT_EQ(rock.first + rock.second, 0);
    EXPECT_GT(win.first, 100);
    EXPECT_EQ(win.second, 0);
    EXPECT_GT(lose.second, 100);
    EXPECT_EQ(lose.first, 0);
    EXPECT_EQ(draw.first + draw.second, 0);
}

}  // namespace
}  // namespace ingamepopup
