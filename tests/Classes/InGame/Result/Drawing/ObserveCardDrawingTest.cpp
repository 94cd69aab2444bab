// The watcher's result cards drawn on the headless surface: each card's grade frame wears the
// colour of its player's server number through its "tcv" track.
#include <gtest/gtest.h>

#include <cstring>

#include "Classes/InGame/Result/ResultFixture.h"
#include "screens/InGame/Result/cObserveResultPopup.h"
#include "screens/InGame/Result/cObserveResultUserInfo.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "support/DrawingSurface.h"

namespace resulttest {
namespace {

// An item table holding one card whose picture is "spr/card_hero.zqspr".
class CardTable : public RondelItemManager {
public:
    static constexpr int kCard = 5000;
    CardTable() {
        // Zeroing the whole record first matters twice: the other fields read as zero, and since
        // the copy below stops one byte short of the buffer, the last byte stays a terminator.
        std::memset(static_cast<void*>(&m_card), 0, sizeof m_card);
        std::strncpy(m_card.inGameSpr, "card_hero.zqspr", sizeof m_card.inGameSpr - 1);
    }
    // Any id but 5000 gives null. The pointer refers to a member, so it is valid only while this
    // table lives.
    const _ITEM_INFO* GetItemInfo(int id) override { return id == kCard ? &m_card : nullptr; }

private:
    _ITEM_INFO m_card;
};

// Seats two watched players, server numbers 0 and 1, whose match record rows carry the same user
// ids (900 and 901) and the one known card. Two static helpers then find a card's frame sprite and
// search the drawn image around it.
class ObserveCardDrawing : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so this one has to stop
        // by itself.
        if (HasFatalFailure()) return;
        cGlobal* g = cGlobal::sharedClass();
        g->getInventory()->setRondelItemManager(&items);
        g->setWatchingObserveGame(true);
        for (int server = 0; server < 2; ++server) {
            USERINFO user{};
            user.userUID = 900 + server;
            // The client slot is looked up from the server number and may differ from it; the
            // colour index below follows the server number, not the slot.
            const int slot = helper->GetPNum_ByServPN(server);
            helper->SetPlayerInfo(slot, &user);
            cPlayer* p = helper->GetPlayerInfo(slot);
            p->SetPlayerNum(server);
            p->SetPlayerColorIndex(server);
            p->GetMatchState()[cPlayer::kMatchPlayState] = 1;
            p->GetMatchState()[cPlayer::kMatchPlaySet] = 1;
            row(record, server, 900 + server, server, server);
            record.Gui[server].stCharInfo.itemInfoUID = CardTable::kCard;
        }
        m_surface.setUp();
    }
    void TearDown() override {
        m_surface.tearDown();
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        // The inventory was given the address of a fixture member, so it is reset before the
        // fixture is destroyed.
        if (cGlobal::sharedClass()->getInventory()) cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        ResultScreen::TearDown();
    }
    // The frame sprite of a card slot's equipped card (the last child of its card layer).
    static CCZqSprite* frameOf(cObserveResultPopup* popup, const char* slot) {
        // A missing control, an empty holder or a child of another type all end as null, which the
        // test asserts on.
        engine::Node* holder = popup->getControl(slot);
        auto* card = holder && !holder->getChildren().empty()
                         ? dynamic_cast<cObserveResultUserInfo*>(holder->getChildren().front())
                         : nullptr;
        engine::Node* layer = card ? card->getControl("<layer>Card") : nullptr;
        return layer && layer->getChildrenCount() >= 1 ? dynamic_cast<CCZqSprite*>(layer->getChildren().back()) : nullptr;
    }
    // Whether a pixel of the colour lies within a few points of the node's origin.
    static bool colourNear(const engine::Image& image, engine::Node* node, int r, int g, int b) {
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(0, 0));
        // Searches a square of 25 by 25 pixels centred on the origin and stops at the first match.
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                uint8_t rgba[4] = {};
                testsupport::DrawingSurface::pixelAt(image, static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy, rgba);
                if (testsupport::isColor(rgba, r, g, b)) return true;
            }
        return false;
    }

    CardTable items;
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(ObserveCardDrawing, FramesWearTheServerNumbersColour) {
    if (!m_surface.view()) GTEST_SKIP();
    cObserveResultPopup* popup = cObserveResultPopup::node();
    ASSERT_NE(popup, nullptr);
    popup->SetObserveResultInfo(&record);
    game->addChildWithZorderTag(popup, 0x400000, 0);
    tick(1.0);  // the opening action has ended
    CCZqSprite* first = frameOf(popup, "<layer>list2_0");
    CCZqSprite* second = frameOf(popup, "<layer>list2_1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    m_surface.clear();
    engine::Image image;
    ASSERT_TRUE(m_surface.drawFrame(stage, &image));
    EXPECT_TRUE(colourNear(image, first, 255, 36, 30));
    EXPECT_TRUE(colourNear(image, second, 50, 122, 255));
    // The second player's colour must be absent here, so two frames sharing one colour would not
    // pass.
    EXPECT_FALSE(colourNear(image, first, 50, 122, 255));
}

}  // namespace
}  // namespace resulttest
