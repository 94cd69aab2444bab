// The zombie HUD (its zombie look, the guide button, the toll-up panel and the attack tip, the
// damage flash) and the zombie city page.
#include "ZombiePiecesFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/Zombie/CZombieCityInfoPopUp.h"
#include "screens/InGame/Maps/Zombie/CZombieUIHud.h"
#include "ui/CCZqFont.h"
#include "engine/MenuItem.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
#include "zqrender/XSprAniData.h"

namespace zombietest {
namespace {

// Keeps every HUD it creates in a list with a reference of its own, so that a test may make
// several and still use the raw pointers until TearDown.
class Hud : public ZombiePieces {
protected:
    // The HUDs leave the stage and lose the extra reference before the base class takes the stage
    // and board down.
    void TearDown() override {
        for (CZombieUIHud* hud : huds) {
            hud->removeFromParent();
            hud->release();
        }
        ZombiePieces::TearDown();
    }
    // Creates a HUD for the given server number and screen position, puts it on the stage and only
    // then fills it with doHud. Returns null when the HUD cannot be created, and such a HUD is not
    // listed.
    CZombieUIHud* hudOf(int server, int position = 0) {
        CZombieUIHud* hud = CZombieUIHud::node();
        if (!hud) return nullptr;
        hud->retain();
        huds.push_back(hud);
        stage->addChild(hud);
        _ITEM_INFO card{};
        hud->doHud(&card, server, position, false);
        return hud;
    }
    // Null for a missing HUD, popup or control alike, so a test checks the result once instead of
    // each step.
    static engine::Node* control(CZombieUIHud* hud, const char* name) {
        return hud && hud->getHudPopup() ? hud->getHudPopup()->getControlX(name) : nullptr;
    }
    // The change look is found by its tag in the zombie layer; null means that no such look is
    // playing.
    static engine::Node* change(CZombieUIHud* hud) {
        engine::Node* layer = control(hud, "<_layer>zombie_change");
        return layer ? layer->getChildByTag(CZombieUIHud::kTagChange) : nullptr;
    }
    std::vector<CZombieUIHud*> huds;
};

// Scene names count from 1 while the arguments count from 0: 1 gives hud_2, 2 gives eft_3 and 0
// gives bubble_1.
TEST_F(Hud, NamesFollowThePosition) {
    CZombieUIHud* hud = hudOf(kMine, 1);
    EXPECT_EQ(hud->getHudMSceneName(1), "hud_2_zombie");
    EXPECT_EQ(hud->getHudBtnMSceneName(), "hud_btn_zombie");
    EXPECT_EQ(hud->getPopularPointRecvEffect(2), "hud_watch_eft_3_Type_2");
    EXPECT_EQ(hud->getPopularPointBubble(0), "hud_watch_bubble_1_Type_2");
}

TEST_F(Hud, TheGuideButtonIsGoneFromTheFourteenthOwnHud) {
    cOption* options = cGlobal::sharedClass()->getOption();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->GetMapGuideCount(CZombieUIHud::kMapKind), 0);
    // The rival's HUD comes first, while the count is still 0, so a count made for it would be
    // visible at once.
    CZombieUIHud* rival = hudOf(kRival, 1);
    ASSERT_NE(rival->getHudPopup(), nullptr);
    EXPECT_EQ(options->GetMapGuideCount(CZombieUIHud::kMapKind), 0) << "another player's HUD does not count";
    auto* bg = dynamic_cast<engine::MenuItem*>(control(rival, "<_btn>bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_FALSE(bg->isEnabled());
    // Each round stands for a new match with a new own HUD. Rounds 1 to 13 show the guide button
    // and count up; round 14 hides it and leaves the count at 13.
    for (int match = 1; match <= 14; ++match) {
        engine::Node* guide = control(hudOf(kMine), "<btn>zombieMap");
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->isVisible(), match <= 13) << match;
    }
    EXPECT_EQ(options->GetMapGuideCount(CZombieUIHud::kMapKind), 13);
}

// Position 2 gives the names with a 3, such as HUD_zombie_3_1. The test goes from human to zombie,
// repeats the zombie state, and goes back to human.
TEST_F(Hud, TheZombieLookChangesOnceAndTheIconTakesThePlayersColour) {
    CZombieUIHud* hud = hudOf(kMine, 2);
    auto* icon = dynamic_cast<CCZqSprite*>(control(hud, "<_scene>zombie_icon"));
    auto* bankrupt = dynamic_cast<CCZqSprite*>(control(hud, "<_scene>bankruptcy"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(bankrupt, nullptr);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(change(hud), nullptr) << "a human HUD from the start plays no change";
    hud->setZombieState(true, true);
    engine::Node* first = change(hud);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(shownName(dynamic_cast<CCZqSprite*>(first)), "HUD_zombie_3_1");
    EXPECT_STREQ(shownName(dynamic_cast<CCZqSprite*>(control(hud, "<_scene>hudTurnColor"))), "turnColot3_zombie");
    EXPECT_TRUE(icon->isVisible());
    XOVERRIDELAYERINFO* cell = icon->aniGetOverrideLayerInfo(0);
    ASSERT_NE(cell, nullptr);
    // The sheet number is the base entry plus the player's colour index, and it counts only while
    // the cell's image override flag is set, which is why both are checked.
    const int16_t sheet = cell->nSheet;
    EXPECT_EQ(sheet, CZombieUIHud::kIconColourEntry + hud->getPlayerColorIndex());
    EXPECT_NE(cell->byFlags & kOverrideImage, 0);
    // The same state again: no new change look, the icon and the bankruptcy picture refreshed.
    cell->byFlags = 0;
    // The flag was cleared and the human bankruptcy picture is put back by hand, so that the
    // repeated call has something to repair. Without this the checks below would pass even if it
    // did nothing.
    bankrupt->setSceneWithName("bankruptcy", true);
    hud->setZombieState(true, true);
    // The same pointer as before shows that the running look was kept and not replaced by a fresh
    // one.
    EXPECT_EQ(change(hud), first);
    EXPECT_NE(cell->byFlags & kOverrideImage, 0);
    EXPECT_STREQ(shownName(bankrupt), "zombie_bankruptcy");
    // Long enough for the first look to end and hand over to the looping scene with the suffix 2.
    runFor(400);
    EXPECT_STREQ(shownName(dynamic_cast<CCZqSprite*>(change(hud))), "HUD_zombie_3_2") << "the loop follows";
    hud->setZombieState(false, false);
    EXPECT_EQ(change(hud), nullptr);
    EXPECT_STREQ(shownName(bankrupt), "bankruptcy");
}

// The panel is refused to a human HUD, opens for a zombie, and is removed with the return to
// human, so no toll-up panel stays open on a cured player. The zombie button becomes visible with
// the zombie state.
TEST_F(Hud, TheTollUpPanelIsForZombiesAndACureClosesIt) {
    CZombieUIHud* hud = hudOf(kMine);
    CCZqPopupX* buttons = hud->GetHudButton();
    engine::Node* zombieButton = buttons ? buttons->getControlX("<btn>zombie") : nullptr;
    ASSERT_NE(zombieButton, nullptr);
    EXPECT_FALSE(zombieButton->isVisible());
    hud->viewTollUpUI(false);
    EXPECT_EQ(hud->getChildByTag(CZombieUIHud::kTagTollUp), nullptr);
    hud->setZombieState(true, false);
    EXPECT_TRUE(zombieButton->isVisible());
    // With true the panel stands at the raised position; opened by the zombie button, as in the
    // next test, it stands at kTollUpY.
    hud->viewTollUpUI(true);
    engine::Node* panel = hud->getChildByTag(CZombieUIHud::kTagTollUp);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionX(), CZombieUIHud::kRaisedX);
    EXPECT_FLOAT_EQ(panel->getPositionY(), CZombieUIHud::kRaisedY);
    hud->setZombieState(false, false);
    EXPECT_EQ(hud->getChildByTag(CZombieUIHud::kTagTollUp), nullptr);
}

TEST_F(Hud, TheZombieButtonsWaitForPlayAndToggleThePanels) {
    CZombieUIHud* hud = hudOf(kMine);
    hud->setZombieState(true, false);
    char zombie[] = "<btn>zombie";
    char bg[] = "<_btn>bg";
    // Until the turn has started both commands are ignored, although the HUD is already a
    // zombie's. The same two commands work after the flag is set.
    zombieBoard->setTurnStarted(false);
    hud->onCommand(nullptr, zombie);
    hud->onCommand(nullptr, bg);
    EXPECT_EQ(hud->getChildByTag(CZombieUIHud::kTagTollUp), nullptr);
    EXPECT_EQ(hud->getChildByTag(CZombieUIHud::kTagAttackTip), nullptr);
    zombieBoard->setTurnStarted(true);
    hud->onCommand(nullptr, zombie);
    engine::Node* panel = hud->getChildByTag(CZombieUIHud::kTagTollUp);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionY(), CZombieUIHud::kTollUpY);
    hud->onCommand(nullptr, bg);
    EXPECT_NE(hud->getChildByTag(CZombieUIHud::kTagAttackTip), nullptr);
    // The tip is there at once, but the toll-up panel needs some time to close, so its absence is
    // checked only after a second.
    runFor(1000);
    EXPECT_EQ(hud->getChildByTag(CZombieUIHud::kTagTollUp), nullptr) << "the tip closes the toll-up panel";
}

// Each value is compared with the one before: 5 flashes as the first damage, 5 again and the drop
// to 3 do not, and the rise from 3 to 7 does.
TEST_F(Hud, TheDamageFlashPlaysOnlyWhenTheDamageRises) {
    CZombieUIHud* hud = hudOf(kMine, 1);
    engine::Node* layer = control(hud, "<layer>attack_effect");
    ASSERT_NE(layer, nullptr);
    const struct {
        int damage;
        bool flash;
    } steps[] = {{5, true}, {5, false}, {3, false}, {7, true}};
    for (const auto& s : steps) {
        // Clears the flash of the step before, which would otherwise be taken for one of this
        // step.
        layer->removeAllChildren();
        hud->setZombieKingAttackDamage(s.damage);
        engine::Node* flash = layer->getChildByTag(CZombieUIHud::kTagDamageFlash);
        EXPECT_EQ(flash != nullptr, s.flash) << s.damage;
        if (flash) { EXPECT_STREQ(shownName(dynamic_cast<CCZqSprite*>(flash)), "electro_02"); }
        // The value is stored on a drop too, so later comparisons start from 3 and not from the
        // highest damage so far.
        EXPECT_EQ(hud->getAttackDamage(), s.damage);
    }
}

class CityPage : public ZombiePieces {
protected:
    // The square is set before any of the init calls, since what the page shows depends on it.
    // Callers check for null.
    CZombieCityInfoPopUp* page(int square) {
        CZombieCityInfoPopUp* popup = CZombieCityInfoPopUp::node();
        if (popup) popup->setCityIndex(square);
        return popup;
    }
};

TEST_F(CityPage, ALaboratoryShowsTheFortressPageOfItsSide) {
    CZombieCityInfoPopUp* popup = page(kLab);
    ASSERT_NE(popup, nullptr);
    // This init takes only the laboratory kind here: it reports false for a tourist spot and
    // leaves the page to OnInitTourInfo.
    EXPECT_FALSE(popup->OnInitSpecialRegionInfo(PosType_Tour));
    ASSERT_TRUE(popup->OnInitSpecialRegionInfo(PosType_Laboratory));
    EXPECT_EQ(popup->getMultiSceneName(), "popFortressInfo");
    EXPECT_STREQ(shownName(popup->getControlAsCCZqSprite("<scene>BaseCamp")), "fortress_2");
}

TEST_F(CityPage, CitiesAndTouristSpotsShowTheirAttackRise) {
    // The test supplies its own texts, with different words for the city and the tourist spot, so
    // a page that took the wrong entry or left its placeholder unfilled would fail the comparison.
    cStringTable::sharedClass()->setEntries({{"s9540", "city +##Buildpower##%"}, {"s7569", "plant +##plantpower##%"}});
    stSTRUCT_INFO owned{};
    owned.bOwnerFlag = 1;
    owned.stStruct[1] = 1;
    blocks[3]->setOwnerStructInfo(owned);
    blocks[kTour]->setOwnerStructInfo(owned);
    const struct {
        int square;
        bool tour;
        const char* prefix;
    } cases[] = {{3, false, "city +"}, {kTour, true, "plant +"}};
    for (const auto& c : cases) {
        CZombieCityInfoPopUp* popup = page(c.square);
        ASSERT_NE(popup, nullptr);
        // The popup is loaded by hand because the init calls below fill controls that have to
        // exist already.
        ASSERT_TRUE(popup->initWithMultiSceneOfFileForIngame(CCityInfoPopUp::kFile, "poptest", false, kPopupOpenActionType_None));
        if (c.tour) popup->OnInitTourInfo();
        else popup->OnInitCityInfo();
        CCZqFont* text = popup->getControlAsCCZqFont("<text>power_up");
        ASSERT_NE(text, nullptr);
        // The expected number comes from the board itself, so this checks that the page shows the
        // board's value for its square, not how the board works it out. A rise of 20 on square 3
        // would have to read "city +20%".
        const std::string expected =
            c.prefix + std::to_string(zombieBoard->getZombieKingAttackRisePercent(c.square)) + "%";
        EXPECT_EQ(std::string(text->getText().c_str()), expected);
        if (c.tour) { EXPECT_STREQ(shownName(popup->getControlAsCCZqSprite("<scene>travel")), "travel_1"); }
    }
}

}  // namespace
}  // namespace zombietest
