// What the dice buttons ask of the server: the throw and its acknowledgement by the kind of
// throw (plain, lucky-item dice mode 2, a marionette's), the boss and base-attack throws of their
// maps, and the tutorial's controls over the dice and choice buttons once its script has
// handed the dice over.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/InGame/Popup/TurnPopupFixture.h"
#include "Classes/Script/LuaChunk.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"

namespace ingamepopup {
namespace {

class DiceBoard : public CObjectBoard {
public:
    static DiceBoard* make(int mapKind) {
        auto* b = new DiceBoard();
        b->init();
        b->m_mapKind = mapKind;
        b->autorelease();
        return b;
    }
    using CObjectBoard::diceThrowDone;
    CCZqMenuItemSprite* getBossDiceButton() const { return m_pBossDiceBtn; }
    CCZqMenuItemSprite* getBaseDiceButton() const { return m_pBaseDiceBtn; }
    CCZqSprite* getBaseDiceGauge() const { return m_pBaseDiceGauge; }
};

struct Throw {
    int32_t slot;
    float power;
    int32_t choice;
};

Throw throwOf(const std::vector<char>& body) {
    Throw t{-1, -1.0f, -1};
    if (body.size() != 12) return t;
    std::memcpy(&t.slot, body.data(), 4);
    std::memcpy(&t.power, body.data() + 4, 4);
    std::memcpy(&t.choice, body.data() + 8, 4);
    return t;
}

class DiceThrowRequests : public TurnPopups {
protected:
    void SetUp() override {
        TurnPopups::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/oddeven"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ZqFileUtils::ClearSearchPath();
        seatRecord = helper->GetMyControlPlayerInfoByNowTurn();
        ASSERT_NE(seatRecord, nullptr);
        seatRecord->SetOddEvenRemain(3);
        seatRecord->SetOddEvenTotal(5);
    }
    void TearDown() override {
        if (dice) dice->removeFromParent();
        g_pObjBoard = board;
        TurnPopups::TearDown();
    }
    // A board of the map kind with its buttons, on the match, standing in for the fixture's.
    DiceBoard* diceBoard(int mapKind) {
        dice = DiceBoard::make(mapKind);
        match->addChild(dice);
        g_pObjBoard = dice;
        dice->initDiceButtons();
        EXPECT_NE(dice->getDiceButton(), nullptr);
        return dice;
    }
    // The fixture's map process replaced by another kind's.
    void useMapProcess(cMapBase* process) {
        match->removeChildWithZorderTag(CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        match->addChildWithZorderTag(process, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        ASSERT_EQ(match->getChildWithZorderTag(CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS), process);
    }
    // A tutorial on its layer; with "handed" its script has handed the dice over through the
    // library's switch (shown, mode 1: no choice pressed), and its controls read first, second.
    void tutorial(bool handed, int first, int second) {
        raiseScriptLayer();
        if (handed) scripttest::runLua("Vk.ENABLE_DICE(1, 1)");
        script.SetCtrl(300, first);
        script.SetCtrl(302, second);
    }
    cPlayer* seatRecord = nullptr;
    DiceBoard* dice = nullptr;
};

TEST_F(DiceThrowRequests, TheThrowAndItsAcknowledgementFollowTheKindOfThrow) {
    struct Case {
        const char* name;
        bool marionette;
        int diceMode;
        int throwId;
        int doneId;
    } cases[] = {
        {"plain", false, 0, 3110, 3111},
        {"lucky-item dice", false, 2, 6104, 6105},
        {"marionette, even in dice mode 2", true, 2, 6089, 6090},
    };
    DiceBoard* b = diceBoard(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        piece->setMarionette(c.marionette);
        map->setDiceButtonMode(c.diceMode);
        b->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
        b->updateDiceGauge();  // the gauge the press reads
        b->pressDiceButton(b->getDiceButton());
        // The plain throw leads with the user number and puts the server number last.
        const std::vector<char> body = sent(c.throwId);
        const bool plain = c.throwId == 3110;
        ASSERT_EQ(body.size(), plain ? 16u : 12u);
        int32_t server = -1, lead = -1;
        float power = -1;
        std::memcpy(&lead, body.data(), 4);
        std::memcpy(&power, body.data() + 4, 4);
        std::memcpy(&server, body.data() + (plain ? 12 : 0), 4);
        if (plain) {
            EXPECT_EQ(lead, kUNum);
        }
        EXPECT_EQ(server, kServer);
        EXPECT_FLOAT_EQ(power, 0.01f);  // the hidden gauge gives power 1
        // The flag holds until the dice are down: the acknowledgement is the marionette's too.
        EXPECT_EQ(piece->getMarionette(), c.marionette);
        b->diceThrowDone();
        const std::vector<char> done = sent(c.doneId);
        ASSERT_EQ(done.size(), plain ? 8u : 4u);
        std::memcpy(&server, done.data() + (plain ? 4 : 0), 4);
        EXPECT_EQ(server, kServer);
        EXPECT_FALSE(piece->getMarionette());
    }
    for (int id : {3110, 6104, 6089}) EXPECT_EQ(count(id), 1) << id;
}

TEST_F(DiceThrowRequests, AThrowAfterHoldingTheButtonSendsThePowerTheGaugeReached) {
    DiceBoard* b = diceBoard(0);
    b->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    b->getDiceButton()->selected();
    b->updateDiceGauge();
    ASSERT_TRUE(b->getDiceGauge()->isVisible());
    for (int frame = 0; frame < 18; ++frame) engine::Director::getInstance()->mainLoop(1.0f / 60);  // 0.3 s
    const float progress = b->getDiceGauge()->aniGetProgressRatio();
    EXPECT_GT(progress, 0.2f);
    b->pressDiceButton(b->getDiceButton());
    const std::vector<char> body = sent(3110);
    ASSERT_EQ(body.size(), 16u);
    float power = -1;
    std::memcpy(&power, body.data() + 4, 4);
    EXPECT_FLOAT_EQ(power, CObjectBoard::DicePowerOfProgress(progress) / 100.0f);
    EXPECT_GT(power, 0.01f);
    b->getDiceButton()->unselected();
}

TEST_F(DiceThrowRequests, TheBossAndBaseAttackThrowsGoToTheirMapsWithTheChoice) {
    cAdventureMap* adventure = cAdventureMap::node();
    ASSERT_NE(adventure, nullptr);
    useMapProcess(adventure);
    DiceBoard* boss = diceBoard(5);
    ASSERT_NE(boss->getBossDiceButton(), nullptr);
    boss->pressBossDiceButton(boss->getBossDiceButton());
    Throw t = throwOf(sent(6037));
    EXPECT_EQ(t.slot, kServer);
    EXPECT_FLOAT_EQ(t.power, 0.01f);
    EXPECT_EQ(t.choice, 0);
    dice->removeFromParent();

    cDominianMap* conquest = cDominianMap::node();
    ASSERT_NE(conquest, nullptr);
    useMapProcess(conquest);
    DiceBoard* base = diceBoard(6);
    ASSERT_NE(base->getBaseDiceButton(), nullptr);
    base->pressBaseAttackOddButton(base->getBaseOddButton());
    base->updateDiceGauge();
    base->pressBaseAttackDiceButton(base->getBaseDiceButton());
    t = throwOf(sent(cDominianMap::CS_ATTACT_BASECAMP));
    EXPECT_EQ(t.slot, kServer);
    EXPECT_FLOAT_EQ(t.power, 0.01f);
    EXPECT_EQ(t.choice, 1);
    EXPECT_FALSE(base->getBaseDiceButton()->isEnabled());
}

TEST_F(DiceThrowRequests, TheConquestTutorialsStepEndsWhenTheAttackGaugeStarts) {
    DiceBoard* base = diceBoard(6);
    ASSERT_NE(base->getBaseDiceButton(), nullptr);
    raiseScriptLayer();
    // The tutorial waits for the step's event.
    script.SetState(cScriptSystem::kWaitEvent);
    base->getBaseDiceButton()->setEnabled(true);
    base->updateDiceGauge();  // not held: nothing starts
    EXPECT_FALSE(script.ProcessUpdate());
    base->getBaseDiceButton()->selected();
    base->updateDiceGauge();
    EXPECT_TRUE(base->getBaseDiceGauge()->isVisible());
    EXPECT_FALSE(base->getDiceGauge()->isVisible());
    EXPECT_TRUE(script.ProcessUpdate()) << "the step's event is done";
    script.Update(0);  // the scenario goes on, then waits for the next event
    script.SetState(cScriptSystem::kWaitEvent);
    base->updateDiceGauge();  // still running: told once
    EXPECT_FALSE(script.ProcessUpdate());
}

TEST_F(DiceThrowRequests, ABaseAttackThrowDelayedBecomesTheMapsTelegramFirst) {
    cDominianMap* conquest = cDominianMap::node();
    ASSERT_NE(conquest, nullptr);
    useMapProcess(conquest);
    conquest->SEND_ATTACT_BASECAMP(500, nullptr, kServer, 73, 2);
    EXPECT_TRUE(pending(cDominianMap::TEL_MAP_ATTACT_BASECAMP));
    EXPECT_TRUE(nothingSent(cDominianMap::CS_ATTACT_BASECAMP));
    at(nowMs + 501);  // due once its time has passed
    const Throw t = throwOf(sent(cDominianMap::CS_ATTACT_BASECAMP));
    EXPECT_EQ(t.slot, kServer);
    EXPECT_FLOAT_EQ(t.power, 0.73f);
    EXPECT_EQ(t.choice, 2);
}

TEST_F(DiceThrowRequests, InATutorialTheDiceGoOnlyWithBothControlsUp) {
    struct Case {
        bool handed;
        int first, second;
        bool throws;
    } cases[] = {
        // First, dice not handed over yet: they act as outside a tutorial.
        {false, 0, 0, true}, {true, 1, 0, false}, {true, 0, 1, false},
        {true, 0, 0, false}, {true, 1, 1, true},
    };
    DiceBoard* b = diceBoard(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handed << " " << c.first << " " << c.second);
        tutorial(c.handed, c.first, c.second);
        b->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
        b->pressDiceButton(b->getDiceButton());
        // Refused, the press leaves the buttons as they were; taken, the script layer turns the
        // throw into the map's telegram.
        EXPECT_EQ(b->getDiceButton()->isEnabled(), !c.throws);
        EXPECT_EQ(pending(TEL_MAP_DONE_THROW), c.throws);
        CMessenger::sharedClass()->removeMessage(TEL_MAP_DONE_THROW, nullptr);
    }
    EXPECT_TRUE(nothingSent(3110));
}

TEST_F(DiceThrowRequests, InATutorialTheChoiceButtonsFollowTheControlsAndTellTheScript) {
    struct Case {
        const char* name;
        bool handed;
        int first, second;
        bool even;
        bool taken;
    } cases[] = {
        {"dice not handed over", false, 1, 0, false, false},
        {"odd allowed", true, 1, 0, false, true},
        {"odd with the second control up", true, 1, 1, false, false},
        {"odd with the first control down", true, 0, 0, false, false},
        {"even allowed", true, 0, 1, true, true},
        {"even with the first control up", true, 1, 1, true, false},
    };
    DiceBoard* b = diceBoard(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial(c.handed, c.first, c.second);
        seatRecord->SetOddEvenRemain(3);
        b->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
        CCZqMenuItemSprite* mine = c.even ? b->getEvenButton() : b->getOddButton();
        CCZqMenuItemSprite* other = c.even ? b->getOddButton() : b->getEvenButton();
        if (c.even)
            b->pressEvenButton(mine);
        else
            b->pressOddButton(mine);
        // A taken choice wears its count badge and uses one throw.
        EXPECT_EQ(mine->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE) != nullptr, c.taken);
        EXPECT_EQ(seatRecord->GetOddEvenRemain(), c.taken ? 2 : 3);
        if (c.taken) {
            // The chosen button's control goes up, it is locked and the other one opened.
            EXPECT_EQ(script.GetCtrl(c.even ? 300 : 302), 1);
            EXPECT_FALSE(mine->isEnabled());
            EXPECT_TRUE(other->isEnabled());
        }
        b->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    }
    // A tutorial's choice stays off the wire.
    EXPECT_TRUE(nothingSent(3214));
}

TEST_F(DiceThrowRequests, InATutorialOddThenEvenReleasesOddWithoutItsOwnPress) {
    DiceBoard* b = diceBoard(0);
    tutorial(true, 1, 0);
    seatRecord->SetOddEvenRemain(3);  // more uses than the script's one
    b->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
    b->pressOddButton(b->getOddButton());
    ASSERT_NE(b->getOddButton()->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE), nullptr);
    // The script lowers the first control to let even go.
    script.SetCtrl(300, 0);
    b->pressEvenButton(b->getEvenButton());
    EXPECT_EQ(b->getOddButton()->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE), nullptr);
    EXPECT_NE(b->getEvenButton()->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE), nullptr);
    EXPECT_EQ(seatRecord->GetOddEvenRemain(), 2);
    EXPECT_EQ(script.GetCtrl(300), 1);
}

TEST_F(DiceThrowRequests, TheCountPopupFillsItsPlaceholdersAsText) {
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dicecount"));
    ZqFileUtils::ClearSearchPath();
    seatRecord->SetOddEvenRemain(2);
    seatRecord->SetOddEvenTotal(7);
    struct Case {
        CObjectBoard::DICE_COUNT_POPUP_TYPE type;
        const char* text;
    } cases[] = {{CObjectBoard::DICE_COUNT_POPUP_EVEN, "<text>even_count"},
                 {CObjectBoard::DICE_COUNT_POPUP_ODD, "<text>odd_count"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCZqSpriteACT* popup = board->ShowDiceItemCountPopup(c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), 100);
        EXPECT_EQ(popup->getParent(), nullptr);  // the caller adds it
        CCZqFont* text = popup->getControlAsCCZqFont(c.text);
        ASSERT_NE(text, nullptr);
        // Every placeholder is replaced; a stray conversion stays as written.
        EXPECT_STREQ(text->getText().c_str(), "2 of 7 (2 %s)");
    }
    // Nobody to count for (no turn yet): zeros.
    helper->setNowTurnPNum(-1);
    CCZqSpriteACT* popup = board->ShowDiceItemCountPopup(CObjectBoard::DICE_COUNT_POPUP_ODD);
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getControlAsCCZqFont("<text>odd_count")->getText().c_str(), "0 of 0 (0 %s)");
}

}  // namespace
}  // namespace ingamepopup
