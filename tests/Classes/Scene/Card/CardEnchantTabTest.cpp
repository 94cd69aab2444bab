// The enchant tab of the card scene: choosing the target from the list, the order of the material
// rules with their notices, the expected level in single precision, the enchant and socket
// extension requests at the peer, the strip's rows and the two automatic selections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CardEnchantFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "screens/Card/cCardSocketExtendEffectPopup.h"
#include "screens/Common/cAutoSelectResultPopup.h"
#include "model/Account/cTreasureExternInfo.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/Library/LuaScriptLib.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

using enchanttest::CardEnchant;
using cardtest::Spr;

class CardEnchantTab : public CardEnchant {
protected:
    void SetUp() override {
        CardEnchant::SetUp();
        Spr a;
        a.scene("mark");
        a.multi("card_auto_pop_list", {Spr::bound(300, 300), Spr::sc("<btn>yesBtn"), Spr::sc("<btn>cancleBtn"),
                                       Spr::text("<text>gold_info"), Spr::text("<_text>yesBtn")});
        root.put("spr/lobby_auto_pop.zqspr", a.doc());
    }
    // Binds the card's three sockets with these groups (0: closed).
    static stRONDEL_ITEM_SOCKET bind(int64_t uid, std::initializer_list<int> groups) {
        stRONDEL_ITEM_SOCKET sockets{};
        sockets.OwnedItemUID = uid;
        int i = 0;
        for (int group : groups) sockets.Socket[i++].GroupID = group;
        cJewelManager::sharedClass()->AddJewelBindItem(&sockets);
        return sockets;
    }
    std::string text(const char* control) const { return cardtest::textOf(materialPanel(), control); }
    int stripRows() const { return tab()->GetEnchantMaterialListScrollLayer()->getItemCount(); }
    static std::vector<int64_t> uidsOf(const std::vector<char>& body) {
        std::vector<int64_t> out;
        for (size_t at = 16; at + 8 <= body.size(); at += 8) {
            int64_t v = 0;
            std::memcpy(&v, body.data() + at, 8);
            out.push_back(v);
        }
        return out;
    }
    static std::vector<int32_t> head(const std::vector<char>& body) {
        std::vector<int32_t> out(4, -1);
        if (body.size() < 16) return out;
        int64_t target = 0;
        std::memcpy(&target, body.data(), 8);
        out[0] = static_cast<int32_t>(target);
        std::memcpy(&out[1], body.data() + 8, 4);
        std::memcpy(&out[2], body.data() + 12, 4);
        return out;
    }
};

TEST_F(CardEnchantTab, ATouchedListCardBecomesTheTargetOfTheTabChild398) {
    card(10, 1, 150);
    showTab();
    ASSERT_EQ(cards->getChildByTag(398), tab());
    EXPECT_TRUE(tab()->isVisible());
    press(10);
    EXPECT_TRUE(tab()->getTargetFlag());
    EXPECT_EQ(tab()->getTargetCardUID(), 10);
    ASSERT_NE(tab()->getEnchantTargetCardInfoScene(), nullptr);
    EXPECT_EQ(tab()->getEnchantTargetCardInfoScene()->getOwnItemUID(), 10);
    EXPECT_FALSE(tab()->getEnchantDefaultLayer()->isVisible());
    EXPECT_TRUE(targetPanel()->isVisible());
    EXPECT_EQ(cardtest::textOf(targetPanel(), "<text>level"), "Lv 2/3");
    // The target's own card again, without materials, drops it.
    press(10);
    EXPECT_FALSE(tab()->getTargetFlag());
    EXPECT_EQ(tab()->getTargetCardUID(), 0);
    EXPECT_TRUE(tab()->getEnchantDefaultLayer()->isVisible());
}

TEST_F(CardEnchantTab, TheGuidesMaterialStepTakesTheTargetFirstAndWaitsForTheAskedCount) {
    card(10, 1, 150);
    card(11, 1, 0);
    card(12, 1, 0);
    showTab();
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    LuaOpenScriptLib(L);
    // The pressed control carries the list face, as the face hands a guided press on.
    engine::Node* pressed = engine::Node::create();
    cards->addChild(pressed);
    auto pressFace = [&](int64_t uid) {
        cCardInfoScene* face = tab()->findListFace(uid);
        ASSERT_NE(face, nullptr) << uid;
        pressed->setUserData(face);
        CScriptMgr::sharedClass()->OnCommand(pressed, "<btn>bg", nullptr);
    };
    pressFace(10);
    ASSERT_EQ(luaL_dostring(L, "Vk.ENCHANT_MATERIAL_SELECT(2)"), 0);
    EXPECT_TRUE(tab()->getTargetFlag());
    EXPECT_EQ(tab()->getTargetCardUID(), 10);
    pick(11);
    ASSERT_EQ(tab()->getSelectedMaterials().size(), 1u);
    pressFace(12);
    ASSERT_EQ(luaL_dostring(L, "Vk.ENCHANT_MATERIAL_SELECT(2)"), 0);
    EXPECT_EQ(tab()->getSelectedMaterials(), std::vector<int64_t>{11}) << "one material is not the asked two";
    EXPECT_EQ(tab()->getTargetCardUID(), 10);
    pressed->removeFromParentAndCleanup(true);
    lua_close(L);
}

// Levels far apart: no material choice reaches the maximum.
class CardEnchantWideLevels : public CardEnchantTab {
protected:
    void SetUp() override {
        levels = {0, 100000, 200000};
        CardEnchantTab::SetUp();
    }
};

// Level 2, the maximum, from 63.
class CardEnchantTwoLevels : public CardEnchantTab {
protected:
    void SetUp() override {
        levels = {0, 63};
        CardEnchantTab::SetUp();
    }
};

TEST_F(CardEnchantWideLevels, TheFirstMaterialRuleThatAppliesGivesItsNotice) {
    card(10);
    card(11)->setIsLock(true);
    card(12);
    card(13);
    card(14);
    for (int64_t uid = 20; uid < 26; ++uid) card(uid);
    me()->stCharInfo.ownedItemUID = 12;
    addDeck(0, 10, 13);
    testsupport::AtScopeEnd decks([this] { inv->clearDeckInfoList(); });
    TreasureDefItem_Game defence{};
    defence.defOwnedItemUID[2] = 14;
    cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(defence);
    showTab();
    press(10);
    const struct {
        int64_t uid;
        const char* notice;
    } refusals[] = {{11, "locked"}, {12, "equipped"}, {14, "defends"}};
    for (const auto& r : refusals) {
        clearNotice();
        pick(r.uid);
        EXPECT_EQ(notice(), r.notice) << r.uid;
        EXPECT_TRUE(tab()->getSelectedMaterials().empty()) << r.uid;
    }
    // A card of a deck gets the deck notice box instead.
    pick(13);
    EXPECT_NE(popups()->getInstantPopupByTag(cCharacterCardEnchantLayer::kDeckNoticeTag), nullptr);
    EXPECT_TRUE(tab()->getSelectedMaterials().empty());
    for (int64_t uid = 20; uid < 25; ++uid) pick(uid);
    ASSERT_EQ(tab()->getSelectedMaterials().size(), 5u);
    clearNotice();
    pick(25);
    EXPECT_EQ(notice(), "at most 5");
    EXPECT_EQ(tab()->getSelectedMaterials().size(), 5u);
    // A chosen material touched again is dropped.
    pick(22);
    EXPECT_EQ(tab()->getSelectedMaterials(), (std::vector<int64_t>{20, 21, 23, 24}));
    EXPECT_EQ(text("<text>cardnum"), "4 cards");
}

TEST_F(CardEnchantTwoLevels, TheExpectedLevelTruncatesItsSinglePrecisionProduct) {
    // 300 x 0.21f is 62.999996f, which counts as 62: level 1, not the maximum.
    card(10)->GetHaveItem()->MaxEnchantNum = 2;
    card(11, 0);
    card(12, 0);
    showTab();
    press(10);
    pick(11);
    ASSERT_EQ(tab()->getSelectedMaterials().size(), 1u);
    cRondelItem* next = inv->GetItem(12);
    EXPECT_FALSE(tab()->IsMaxEnchantSelected(next, false));  // rate 2100: 62
    EXPECT_TRUE(tab()->IsMaxEnchantSelected(next, true));     // rate 3000: 90
    EXPECT_EQ(text("<text>exp2"), "to Lv 2-1");
    gDataFileMan->setClientOption(2200, 7);
    EXPECT_TRUE(tab()->IsMaxEnchantSelected(next, false));
    tab()->UpdateSelectEnchantInfo();
    EXPECT_EQ(text("<text>exp2"), "to Lv 2");
}

TEST_F(CardEnchantWideLevels, TheEnchantRequestCarriesTheMaterialsInTheOrderChosen) {
    MAX_CARD_MATERIAL_COUNT = 6;
    card(10);
    for (int64_t uid = 11; uid <= 16; ++uid) card(uid);
    showTab();
    press(10);
    EXPECT_EQ(stripRows(), 4);
    pick(12);
    pick(11);
    EXPECT_EQ(stripRows(), 4);  // two rows and two placeholders
    tab()->OnSelectEnchantCommand(nullptr, const_cast<char*>("<btn>enchant"));
    auto* confirm = dynamic_cast<cAutoSelectResultPopup*>(popups()->getInstantPopupByTag(603));
    ASSERT_NE(confirm, nullptr);
    confirm->sendCommand("<btn>yesBtn");
    const std::vector<char> body = lastSent(netid::CS_RONDEL_ITEM_CARD_ENCHANT);
    ASSERT_EQ(body.size(), 16u + 2 * 8u);
    EXPECT_EQ(head(body), (std::vector<int32_t>{10, 16, 2, -1}));
    EXPECT_EQ(uidsOf(body), (std::vector<int64_t>{12, 11}));
    EXPECT_EQ(popups()->getInstantPopupByTag(603), nullptr);
    for (int64_t uid : {13, 14, 15, 16}) pick(uid);
    EXPECT_EQ(stripRows(), 6);  // six materials, no placeholder
}

// The panel's top-level mark stands for the target shown now: a target below its top level after
// one at it does not keep the mark.
TEST_F(CardEnchantTab, TheTopLevelMarkShowsOnlyForATargetAtItsTopLevel) {
    card(10, 1, 250);
    card(11, 1, 150);
    showTab();
    engine::Node* max = targetPanel()->getControl("<scene>max");
    ASSERT_NE(max, nullptr);
    press(10);
    ASSERT_EQ(tab()->getTargetCardUID(), 10);
    EXPECT_TRUE(max->isVisible());
    press(10);
    press(11);
    ASSERT_EQ(tab()->getTargetCardUID(), 11);
    EXPECT_FALSE(max->isVisible());
}

TEST_F(CardEnchantTab, AMaximumLevelTargetOpensSocketsWithSameGradeMaterials) {
    card(10, 3, 250);
    card(11, 3);
    card(12, 3);
    card(13, 1);
    bind(10, {1, 0, 0});
    showTab();
    press(10);
    // The sockets are extended: only the target's grade is listed.
    EXPECT_EQ(tab()->findListFace(13), nullptr);
    EXPECT_NE(tab()->findListFace(11), nullptr);
    pick(11);
    ASSERT_EQ(tab()->getSelectedMaterials().size(), 1u);
    EXPECT_EQ(tab()->getSocketTarget(), 2);
    card(14, 3);
    pick(12);
    EXPECT_EQ(tab()->getSocketTarget(), 3);
    clearNotice();
    pick(14);
    EXPECT_EQ(notice(), "too many sockets");
    EXPECT_EQ(tab()->getSelectedMaterials().size(), 2u);
    tab()->OnCommandSocketExtend(nullptr, const_cast<char*>("<btn>yesBtn"));
    const std::vector<char> body = lastSent(netid::CS_EXTEND_CARD_SOCKET);
    EXPECT_EQ(head(body), (std::vector<int32_t>{10, 16, 2, -1}));
    EXPECT_EQ(uidsOf(body), (std::vector<int64_t>{11, 12}));
}

TEST_F(CardEnchantTab, TheExtensionAnswerPlaysTheNewSocketAndATouchEndsItOnce) {
    card(10, 3, 250);
    card(11, 3);
    stRONDEL_ITEM_SOCKET sockets = bind(10, {1, 0, 0});
    showTab();
    press(10);
    pick(11);
    sockets.Socket[1].GroupID = 2;
    cardscenetest::Body b;
    b.put(sockets).put<int32_t>(1).put<int64_t>(11);
    ASSERT_TRUE(link.deliver(netid::CSC_RESULT_EXTEND_SOCKET, b.bytes.data(), b.size()));
    auto* effect = dynamic_cast<cCardSocketExtendEffectPopup*>(popups()->getInstantPopupByTag(527));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(tab()->getSelectedMaterials().empty());
    EXPECT_EQ(inv->GetItem(11), nullptr);
    CCZqSprite* created = nullptr;
    for (engine::Node* child : effect->getChildren())
        if (cardtest::multiOf(child) == "EFT_Socket_Create_2_re") created = dynamic_cast<CCZqSprite*>(child);
    ASSERT_NE(created, nullptr);  // the second socket only: the first was open before
    step(1.75f);  // socket 2 lights up at 1.6 + 0.2 s
    EXPECT_FALSE(created->isVisible());
    step(0.1f);
    EXPECT_TRUE(created->isVisible());
    EXPECT_TRUE(effect->onTouchBegan(nullptr, nullptr));
    EXPECT_EQ(popups()->getInstantPopupByTag(527), nullptr);
    frame();
    EXPECT_EQ(tab()->getTargetCardUID(), 10);  // the tab shows its target again
    EXPECT_TRUE(targetPanel()->isVisible());
}

TEST_F(CardEnchantTab, AFullySocketedMaximumTargetRefusesEveryMaterial) {
    card(10, 3, 250);
    card(11, 3);
    card(12, 1);
    bind(10, {1, 1, 1});
    showTab();
    press(10);
    // No socket to extend: the list keeps every grade.
    ASSERT_NE(tab()->findListFace(11), nullptr);
    ASSERT_NE(tab()->findListFace(12), nullptr);
    const struct {
        int64_t uid;
        const char* notice;
    } cases[] = {{11, "sockets full"}, {12, "max level"}};
    for (const auto& c : cases) {
        clearNotice();
        pick(c.uid);
        EXPECT_EQ(notice(), c.notice) << c.uid;
    }
    EXPECT_TRUE(tab()->getSelectedMaterials().empty());
}

TEST_F(CardEnchantTab, TheAutomaticSelectionStopsAtTheMaximumAndSkipsGradeFive) {
    gDataFileMan->setClientOption(2100, 6);
    for (int i = 0; i < cInventory::kSelectOptionFlags; ++i) inv->setSelectOptionFlag(i, 1);
    card(10);
    for (int64_t uid = 20; uid < 25; ++uid) card(uid, 0);
    card(25, 5);
    showTab();
    press(10);
    // Each card adds int(300 k x 0.21f): 0, 62, 126, 189 stay below 250, the fourth reaches it.
    tab()->AutoSelectItem(false);
    const std::vector<int64_t>& chosen = tab()->getSelectedMaterials();
    EXPECT_EQ(chosen.size(), 4u);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 25), 0);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 10), 0);
}

TEST_F(CardEnchantTab, TheSelectionPreviewTestsTheChosenMaterialsAndCountsEachCardOnce) {
    for (int i = 0; i < cInventory::kSelectOptionFlags; ++i) inv->setSelectOptionFlag(i, 1);
    card(10);
    for (int64_t uid = 20; uid < 26; ++uid) card(uid, uid < 23 ? 0 : 2);
    card(26, 5);
    showTab();
    press(10);
    pick(20);
    // The chosen material reaches no maximum: the preview lists candidates up to the limit of 5.
    tab()->AutoExpectSelectItem();
    EXPECT_EQ(notice(), "at most 5");
    // The five candidates take the chosen card 20 again, which counts once: 20 to 22 of grade 0
    // and two of grade 2.
    int cb = 0, a = 0, aPlus = 0, s = 0, sPlus = 0;
    tab()->GetSelectedItemCountPerClass(cb, a, aPlus, s, sPlus);
    EXPECT_EQ(cb, 3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(aPlus + s + sPlus, 0);
}

}  // namespace
