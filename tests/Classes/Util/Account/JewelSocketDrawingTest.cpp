// A card's sockets drawn from the socket fixture: the group picture of each open socket, the
// jewel fitted over it, and which screens make the sockets buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Classes/Util/UtilRulesFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/CLocalizeManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/LayerLinks.h"

namespace {

constexpr int64_t kCard = 77;
constexpr int kJewel = 30901;  // the client item table knows no id up to 10000

// Supplies a target and a callback for the socket buttons. The callback does nothing because the
// tests look at which buttons exist and are enabled, not at what a touch does.
class Handler : public engine::Node {
public:
    void onSocket(engine::Node*, void*) {}
};

// A bare scene that carries the treasure selection id, enough to make that id the current scene
// without building the real screen.
class TreasureSelect : public cSceneBase {
public:
    TreasureSelect() : cSceneBase(SCENE_TREASURE_SELECT) {}
};

class SocketDrawing : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The two sprite files are copied into the test's own data root, and an empty read stops
        // the setup here instead of showing up later as a missing layer.
        for (const char* name : {"largeCardBg", "jewel"}) {
            std::ifstream in(std::string(::testsupport::fixturePath("/jewel/spr/")) + name + ".zqspr", std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            ASSERT_FALSE(bytes.str().empty()) << name;
            root.put(std::string("spr/") + name + ".zqspr", bytes.str());
        }
        _ITEM_INFO row = rulestest::item(kJewel, 39);
        // The item row names the sprite file and the scene inside it from which the jewel's
        // picture is taken.
        std::snprintf(row.lobbySpr, sizeof(row.lobbySpr), "jewel.zqspr");
        std::snprintf(row.lobbySprMName, sizeof(row.lobbySprMName), "gem");
        putItems({row});
        JEWEL_INFO jewel = datatest::zeroed<JEWEL_INFO>();
        jewel.GroupID = 1;
        jewel.JewelID = kJewel;
        jewel.ability[0] = 3;
        root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{jewel});
        ASSERT_TRUE(items.LoadJewelInfo("Data/JewelInfo.dat"));
        // Socket 1 holds the jewel in group 1, socket 2 is open and empty (group 2), socket 3 closed.
        stRONDEL_ITEM_SOCKET binding{};
        binding.OwnedItemUID = kCard;
        binding.Socket[0] = stSOCKET_INFO{1, kJewel};
        binding.Socket[1] = stSOCKET_INFO{2, 0};
        jm = cJewelManager::sharedClass();
        jm->AddJewelBindItem(&binding);
        holder = engine::Node::create();
        // create() returns an autoreleased node, so the fixture takes its own reference and gives
        // it back in TearDown. The handler comes from new and already holds one.
        holder->retain();
        handler = new Handler;
    }
    void TearDown() override {
        holder->release();
        handler->release();
        RulesTest::TearDown();
    }
    // The socket layer sits under tag 6. The result is null before the first draw or when the
    // child is of another type.
    CCZqUILayerEx* sockets() const { return dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(6)); }
    // Sockets are numbered from 1 here. Null means that there is no layer yet or that the layer
    // drawn has no such button, which is how the tests recognise the plain layout.
    CCZqMenuItemSprite* button(int j) const {
        char name[32];
        std::snprintf(name, sizeof(name), "<btn>card_jewel_%d", j);
        return sockets() ? sockets()->getControlAsCCZqMenuItemSprite(name) : nullptr;
    }
    // Draws card 77's sockets at z-order 10. Without a target the short overload is used, so no
    // handler reaches the layer.
    void draw(bool withTarget, bool locked = false) {
        if (withTarget)
            jm->AddJewelAndSocketImage(holder, kCard, 10, nullptr, handler, &Handler::onSocket, locked);
        else
            jm->AddJewelAndSocketImage(holder, kCard, 10, nullptr);
    }
    cCharacterCardScene* showCardScene(int tab) {
        cCharacterCardScene* cards = cCharacterCardScene::create();
        cSceneManager::sharedClass()->AddScene(cards);
        cSceneManager::sharedClass()->ChangeScene(SCENE_INVENTORY);
        // The tab is chosen after the scene change, once the card scene is the one the drawing
        // code will ask.
        cards->UpdateState(tab, false);
        return cards;
    }

    cJewelManager* jm = nullptr;
    engine::Node* holder = nullptr;
    Handler* handler = nullptr;
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

TEST_F(SocketDrawing, WithoutScreenRulesHandlersMakeButtonsAndEmptySocketsStayOff) {
    draw(false);
    ASSERT_NE(sockets(), nullptr);
    EXPECT_EQ(sockets()->getLocalZOrder(), 10);
    EXPECT_EQ(button(1), nullptr);  // the plain layer
    EXPECT_NE(sockets()->getControl("<layer>jewel_1"), nullptr);

    draw(true);  // replaces the tag-6 layer
    ASSERT_NE(button(1), nullptr);
    // One child shows that the second draw took the old layer away instead of stacking a new one
    // over it.
    EXPECT_EQ(holder->getChildren().size(), 1u);
    EXPECT_TRUE(button(1)->isEnabled());
    // The button carries the id of the jewel in its socket, and 0 for an empty one.
    EXPECT_EQ(button(1)->getUserValue(), kJewel);
    EXPECT_FALSE(button(2)->isEnabled());
    EXPECT_EQ(button(2)->getUserValue(), 0);
    EXPECT_FALSE(button(3)->isEnabled());  // closed: never switched on

    jm->AddJewelAndSocketImage(holder, 0, 10, nullptr);  // no card, no binding: nothing changes
    EXPECT_NE(button(1), nullptr);
}

TEST_F(SocketDrawing, TheCardScreensChooseWhichCardsSocketsAreButtons) {
    // On the equip tab the card to match is the player's equipped one, so its id is set before the
    // scene is shown.
    gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->stCharInfo.ownedItemUID = kCard;
    cCharacterCardScene* cards = showCardScene(cCharacterCardScene::kTabEquip);
    draw(true);
    ASSERT_NE(button(2), nullptr);
    EXPECT_TRUE(button(2)->isEnabled());  // the equipped card's empty socket takes touches
    draw(false);
    ASSERT_NE(button(2), nullptr);  // still buttons, but an empty socket needs a handler
    EXPECT_FALSE(button(2)->isEnabled());
    // Another equipped card makes card 77 a mere display: even with a handler the plain layer is
    // drawn.
    gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->stCharInfo.ownedItemUID = 5;
    draw(true);
    EXPECT_EQ(button(1), nullptr);  // not the equipped card

    cards->UpdateState(cCharacterCardScene::kTabEnchant, false);
    // The enchant tab compares with its own target card. Here an empty socket stays disabled even
    // with a handler, unlike on the equip tab.
    cards->getCardEnchantLayer()->setTargetCardUID(kCard);
    draw(true);
    ASSERT_NE(button(1), nullptr);
    EXPECT_TRUE(button(1)->isEnabled());
    EXPECT_FALSE(button(2)->isEnabled());
    draw(true, true);
    EXPECT_EQ(button(1), nullptr);  // locked

    cards->UpdateState(cCharacterCardScene::kTabJewel, false);
    draw(true);
    EXPECT_EQ(button(1), nullptr);  // the jewel tab shows another card
    // The jewel tab has its own card id too, and the buttons appear once it matches the card being
    // drawn.
    cards->setJewelTabCardUID(kCard);
    draw(true);
    EXPECT_NE(button(1), nullptr);

    // Tab 3 gives no buttons, although the enchant target and the jewel tab's card still name card
    // 77.
    cards->UpdateState(3, false);
    draw(true);
    EXPECT_EQ(button(1), nullptr);

    auto* treasure = new TreasureSelect;
    // autorelease gives up the reference from new, so the scene lives on through what the scene
    // manager holds.
    treasure->autorelease();
    cSceneManager::sharedClass()->AddScene(treasure);
    cSceneManager::sharedClass()->ChangeScene(SCENE_TREASURE_SELECT);
    draw(true);
    EXPECT_EQ(button(1), nullptr);
}

TEST_F(SocketDrawing, ACardFaceGivesItsSocketLayersWhileJewelsAreOn) {
    CCZqUILayer* face = CCZqUILayer::simpleUI("spr/largeCardBg.zqspr", "card_face");
    ASSERT_NE(face, nullptr);
    engine::Node* card = engine::Node::create();
    card->addChild(face, 0, 36);
    EXPECT_EQ(cJewelManager::GetSocketLayer(card, 1), nullptr);  // no sockets drawn yet
    // The sockets are drawn onto the normal picture of the face's background button, so
    // GetSocketLayer has to reach them through the card, the face and that button.
    CCZqSprite* background = face->getControlAsCCZqMenuItemSprite("<btn>bg")->getNormalSprite();
    ASSERT_NE(background, nullptr);
    jm->AddJewelAndSocketImage(background, kCard, 0, nullptr);
    auto* plain = dynamic_cast<CCZqUILayer*>(background->getChildByTag(6));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(cJewelManager::GetSocketLayer(card, 2), plain->getControl("<layer>jewel_2"));
    jm->AddJewelAndSocketImage(background, kCard, 0, nullptr, handler, &Handler::onSocket, false);
    auto* buttons = dynamic_cast<CCZqUILayer*>(background->getChildByTag(6));
    ASSERT_NE(buttons, nullptr);
    // The button layout names its socket layers with an extra underscore, so the lookup has to
    // cope with both spellings.
    EXPECT_EQ(cJewelManager::GetSocketLayer(card, 2), buttons->getControl("<_layer>jewel_2"));
    // Without this check the comparison above would also pass if both sides were null.
    EXPECT_NE(cJewelManager::GetSocketLayer(card, 2), nullptr);
    // Switching the function off hides the layer from the lookup even though the sockets are still
    // attached to the card.
    CLocalizeManager::sharedClass()->setServerFuncEnable(static_cast<eLOCALIZE_FUNCID>(25), false);
    EXPECT_EQ(cJewelManager::GetSocketLayer(card, 2), nullptr);
}

class SocketPicture : public SocketDrawing {
protected:
    void SetUp() override {
        SocketDrawing::SetUp();
        // Without a drawing surface the rest of the setup is skipped. The test then finds no view
        // and skips itself.
        if (!m_surface.setUp()) return;
        // Design size and surface are both 120 by 40, so one point is one pixel and the
        // coordinates below can be read straight from the image.
        m_surface.view()->setDesignResolutionSize(120, 40, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(120, 40));
    }
    void TearDown() override {
        // The surface goes first, while what the base setup created still exists.
        m_surface.tearDown();
        SocketDrawing::TearDown();
    }
    testsupport::DrawingSurface m_surface{120, 40, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(SocketPicture, OpenSocketsShowTheirGroupAndTheJewelFittedOverIt) {
    if (!m_surface.view()) GTEST_SKIP();
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    scene->addChild(holder);
    draw(false);
    engine::Node* slot = sockets()->getControl("<layer>jewel_1");
    ASSERT_NE(slot, nullptr);
    // The order matters: children added later are drawn on top, so the jewel has to follow the
    // group picture.
    ASSERT_EQ(slot->getChildren().size(), 2u);  // the group picture, then the jewel
    engine::Image frame;
    ASSERT_TRUE(m_surface.drawFrame(scene, &frame));
    const std::string png = root.path() + "/sockets.png";
    // The frame goes through a PNG file and is read back, so the pixels checked are those of the
    // saved picture.
    ASSERT_TRUE(frame.saveToFile(png));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(png));
    // The sockets are centred at x 20, 60 and 100, all at y 20. A 30-point picture covers y 5 to
    // 35, so 33 is inside and 37 outside; an unscaled 40-point jewel would reach 37. The 20-point
    // group picture ends at 30, so 33 is already background.
    struct Case {
        int x, y, r, g, b;
        const char* what;
    } cases[] = {
        {20, 20, 0, 0, 255, "the jewel over socket 1"},
        {20, 33, 0, 0, 255, "the jewel fills the 30-point socket"},
        {20, 37, 0, 0, 0, "the 40-point picture is scaled down to it"},
        {60, 20, 0, 255, 0, "socket 2 shows group 2"},
        {60, 33, 0, 0, 0, "the group picture is 20 points wide"},
        {100, 20, 0, 0, 0, "socket 3 is closed"},
    };
    for (const Case& c : cases) {
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(image, c.x, c.y, rgba);
        EXPECT_TRUE(testsupport::isColor(rgba, c.r, c.g, c.b)) << c.what;
    }
    // Releasing the scene drops its hold on holder, which survives through the fixture's own
    // reference until TearDown.
    scene->release();
}

}  // namespace
