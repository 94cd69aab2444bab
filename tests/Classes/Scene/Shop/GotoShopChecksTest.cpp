// The go-to-shop prompt built by the scene manager: its icon and text per currency, and the
// shop tabs its OK opens.
#include <string>
#include <vector>

#include "ShopChecksFixture.h"
#include "model/cPopUpManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "engine/MenuItem.h"

namespace {

using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;
using shopchecks::ShopChecksTest;

// Opens the prompt for five currency kinds in one lobby and reads it back through its own
// controls. Each round has the scene manager build the prompt, finds it among the instant popups,
// compares icon and text, activates OK and then reads the shop state of the current scene. The
// layouts, frame and strings must be in place before a round starts, and a round has to clear its
// popups for the next one.
class GotoShopChecksTest : public ShopChecksTest {
protected:
    void SetUp() override {
        ShopChecksTest::SetUp();
        // The icon begins on the scene "start", so a case that expects "start" checks that the
        // prompt left the icon alone.
        dir.write("spr/lobby_pop.zqspr",
                  file({multi("shopGoStore", {scene("<scene>icon", "start"), text("<text>popInfor", 40),
                                               scene("<btn>okBtn"), scene("<btn>closeBtn")}),
                        multi("system_pop2_ok", {text("<text>body"), text("<text>title", 40), scene("<btn>ok")})},
                       {"start", "itemicon_coin", "itemicon_money", "itemicon_social", "icon_Dust"}));
        ASSERT_TRUE(shopFrame.install());
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"s2026", "need dia"}, {"s2028", "need gold"}, {"s2027", "need clover"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    // Turns the sprite's current drawing number into its scene name. A missing popup or control
    // gives a marker text and a nameless scene gives an empty string, so the two failures read
    // differently.
    static std::string drawn(CCZqUILayer* popup, const char* name) {
        CCZqSprite* s = popup ? popup->getControlAsCCZqSprite(name) : nullptr;
        if (!s) return "<missing>";
        const char* n = s->getSceneName(s->aniGetDrawingNo());
        return n ? n : "";
    }
    static std::string shown(CCZqUILayer* popup, const char* name) {
        CCZqFont* f = popup ? popup->getControlAsCCZqFont(name) : nullptr;
        return f ? f->getText().str() : std::string("<missing>");
    }
    testsupport::ShopFrame shopFrame;
};

TEST_F(GotoShopChecksTest, EachCurrencyShowsItsIconAndTextAndOkOpensItsShopTab) {
    enterLobby();
    struct Case { int kind; const char* icon; const char* body; int main; int sub; };
    // Kinds 3 and 5 differ in number but share icon, text and tab pair (1, 7). Kind 15 has an
    // empty body, which skips the text comparison below.
    for (const Case& c : {Case{2, "itemicon_coin", "need dia", 1, 6}, Case{3, "itemicon_money", "need gold", 1, 7},
                          Case{4, "itemicon_social", "need clover", 1, 8}, Case{5, "itemicon_money", "need gold", 1, 7},
                          Case{15, "start", "", 0, 4}}) {
        scenes->BuildGotoShop(c.kind, true);
        auto* prompt = dynamic_cast<cGotoShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(365));
        ASSERT_NE(prompt, nullptr) << c.kind;
        EXPECT_EQ(prompt->getCurrencyType(), c.kind);
        EXPECT_EQ(drawn(prompt, "<scene>icon"), c.icon) << c.kind;
        if (c.body[0]) {
            EXPECT_EQ(shown(prompt, "<text>popInfor"), c.body) << c.kind;
        }
        auto* ok = dynamic_cast<engine::MenuItem*>(prompt->getControl("<btn>okBtn"));
        ASSERT_NE(ok, nullptr);
        ok->activate();
        frames(3, 0.5f);
        EXPECT_EQ(scenes->getCurScene()->getItemShopState(), std::make_pair(c.main, c.sub)) << c.kind;
        // Without this, the lookup by tag 365 in the next round could find the former prompt.
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        frames(2, 0.5f);
    }
}

}  // namespace
