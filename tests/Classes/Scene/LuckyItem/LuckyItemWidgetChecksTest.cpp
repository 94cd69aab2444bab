// The lucky-item face's marks as the deck and tab screens read them: the equip cover of the deck
// that holds the item, the deck inventory's cover of a dual pair, and the selection highlights.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoSceneCover.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "engine/Director.h"
#include "support/ScopedRestore.h"
#include "support/SourcePaths.h"

namespace {

// Returns the layout name for both kinds of node that can draw one: a layer knows its own, a
// sprite is asked for the name at its current drawing number. A null node, or one of another type,
// gives an empty string, because the casts then yield null.
std::string multiOf(engine::Node* node) {
    if (auto* layer = dynamic_cast<CCZqUILayer*>(node)) return layer->getMultiSceneName().c_str();
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    const char* name = sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : nullptr;
    return name ? name : "";
}
std::string numberOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayerEx*>(node);
    cImgNumber* digits = layer ? layer->getControlAsImgNumber(control) : nullptr;
    return digits ? digits->getText().c_str() : "<none>";
}

class LuckyItemWidgetChecksTest : public accounttest::AccountTables {
protected:
    void SetUp() override {
        // The base class goes first, because the file root and the skill table filled below belong
        // to it.
        AccountTables::SetUp();
        engine::Director::getInstance();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
        root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
        // The deck number's font: the digits of the image-number fixture under the name the
        // covers' tracks ask for.
        std::ifstream digits(testsupport::fixturePath("/imgnum/digits.zqspr"), std::ios::binary);
        std::string font(std::istreambuf_iterator<char>(digits), {});
        const std::string main = "\"name\": \"main\"";
        // Only the first match is renamed. The test for npos is needed because
        // std::string::replace throws when its start lies beyond the end.
        if (font.find(main) != std::string::npos) font.replace(font.find(main), main.size(), "\"name\": \"digits\"");
        root.put("spr/number.zqspr", font);
        putSkills({skillRow(501, 2)});
    }
    // Each call adds an owned item of skill 501 under the given uid, so every face in a test takes
    // a uid of its own. The empty callback asks for the face without a press handler. A null node
    // is passed back for the caller to assert on.
    cLuckyItemInfoScene* face(int64_t uid) {
        cLuckyItemInfoScene* f = cLuckyItemInfoScene::node();
        if (f) f->InitLuckyItemInfo(addLucky(uid, 501), CCZqUILayer::CommandCallback(), -1);
        return f;
    }
    void deck(int type, int number, bool main, int64_t lucky, int slot = 1) {
        // The braces zero the whole record, so the slots not set here hold 0 and only the given
        // slot names an item.
        stDECK_INFO d{};
        d.DeckType = type;
        d.DeckNum = number;
        d.MainDeck = main ? 1 : 0;
        d.OwnedSkillUID[slot] = lucky;
        inv->addDeckInfo(d);
    }
    // The equip cover is the child with tag 4. Null means that the face has no cover layer or that
    // the item is drawn as not equipped; callers that need to know which check the cover layer
    // themselves.
    static engine::Node* equipCover(cLuckyItemInfoScene* f) {
        cLuckyItemInfoSceneCover* c = f->getLuckyItemInfoSceneCover();
        return c ? c->getChildByTag(4) : nullptr;
    }
    // The member is initialised when the fixture is constructed, before SetUp changes the static
    // font name, so it holds the earlier value to put back.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

TEST_F(LuckyItemWidgetChecksTest, EquipCoverNamesTheDeckThatHoldsTheItem) {
    struct Case {
        int type;
        int number;
        bool main;
        const char* scene;
        const char* shown;
    };
    int64_t uid = 41;
    // The number shown is the deck number divided by ten: 20 gives 2, 30 gives 3, and 42 of deck
    // type 1 gives 4. For type 0 the main deck and another deck use different layouts.
    for (const Case& c : std::vector<Case>{{0, 20, true, "equip_slot1_deck", "2"},
                                           {0, 30, false, "equip_slot1_single_deck", "3"},
                                           {1, 42, false, "equip_slot6_deck", "4"}}) {
        deck(c.type, c.number, c.main, uid);
        cLuckyItemInfoScene* f = face(uid);
        ASSERT_NE(f, nullptr);
        f->UpdateEquipCover();
        engine::Node* cover = equipCover(f);
        ASSERT_NE(cover, nullptr) << c.scene;
        EXPECT_EQ(multiOf(cover), c.scene);
        EXPECT_EQ(numberOf(cover, "<imgNum>num"), c.shown) << c.scene;
        // A fresh uid for each case keeps the decks apart, as the earlier ones stay in the
        // inventory. After three cases the uid is 44, which no deck holds, and the face below uses
        // it.
        ++uid;
    }
    cLuckyItemInfoScene* free = face(uid);
    ASSERT_NE(free, nullptr);
    free->UpdateEquipCover();
    EXPECT_EQ(equipCover(free), nullptr);
}

TEST_F(LuckyItemWidgetChecksTest, DeckInventoryCoverOfADualPairNamesItsHalf) {
    deck(1, 32, false, 51, 2);
    cLuckyItemInfoScene* f = face(51);
    ASSERT_NE(f, nullptr);
    // Asked for type 1 and number 30, the face finds its item in deck 32 of that pair and shows 3,
    // the tens of the number.
    f->UpdateEquipCoverDeckInven(1, 30);
    ASSERT_NE(equipCover(f), nullptr);
    EXPECT_EQ(multiOf(equipCover(f)), "equip_slot5_deck");
    EXPECT_EQ(numberOf(equipCover(f), "<imgNum>num"), "3");
    // The item is in no deck of type 0, so this call must also take away the cover that the call
    // before it drew. Type 2 then has to leave the face bare as well.
    f->UpdateEquipCoverDeckInven(0, 30);
    EXPECT_EQ(equipCover(f), nullptr);
    f->UpdateEquipCoverDeckInven(2, 30);
    EXPECT_EQ(equipCover(f), nullptr);
}

TEST_F(LuckyItemWidgetChecksTest, SelectionHighlightsByKind) {
    cLuckyItemInfoScene* f = face(61);
    ASSERT_NE(f, nullptr);
    cLuckyItemInfoSceneCover* c = f->getLuckyItemInfoSceneCover();
    ASSERT_NE(c, nullptr);
    // Gives both highlights as "layer/sprite", with "-" for one that is absent. They are separate
    // children with separate tags, so reading them together also shows whether setting one has
    // removed the other.
    auto shown = [c]() {
        engine::Node* layer = c->getChildByTag(cLuckyItemInfoSceneCover::kTagHighlightLayer);
        engine::Node* sprite = c->getChildByTag(cLuckyItemInfoSceneCover::kTagHighlightSprite);
        return (layer ? multiOf(layer) : std::string("-")) + "/" + (sprite ? multiOf(sprite) : std::string("-"));
    };
    // Uid 62 is not this face's item, so nothing lights up; 61 is, and gets the sprite form.
    f->SetSelect(int64_t{62});
    EXPECT_EQ(shown(), "-/-");
    f->SetSelect(int64_t{61});
    EXPECT_EQ(shown(), "-/Slot_select");
    f->SetEnhanceSelectedType(1);
    EXPECT_EQ(shown(), "equip_slot2/-");
    f->SetEnhanceSelectedType(2);
    EXPECT_EQ(shown(), "equip_slot3/-");
    // Composite kind 3 has no highlight and clears the one left by the enhance kind, while kind 5
    // draws the same layout as enhance kind 2.
    f->SetCompositeSelectedType(3);
    EXPECT_EQ(shown(), "-/-");
    f->SetCompositeSelectedType(5);
    EXPECT_EQ(shown(), "equip_slot3/-");
    f->SetSelectCheck(true);
    EXPECT_EQ(shown(), "equip_slot3/-");
    f->SetSelectCheck(false);
    EXPECT_EQ(shown(), "-/-");
}

}  // namespace
