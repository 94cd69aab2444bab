/*
 * Exercises the auto-select popup and the granted-currency notice inside a bare lobby scene. The
 * fixture sets resources, font and string table, then brings the scene up, because popups are
 * added to the current scene. Tests drive a popup by calling its handlers directly, and read the
 * outcome from button pictures, label texts and static state. The notice takes its content from a
 * static pending list, so a test fills that list before it creates the popup and calls set.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCharacterCardSellPopup.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cAutoSelectResultPopup.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/LuckyItem/cLuckyItemSellPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"
#include "support/LayerLinks.h"
#include "support/TestRoot.h"

namespace {

class PlainScene : public cSceneBase {
public:
    // Runs init before autorelease and hands back a pointer the caller does not own. The scene has
    // to be given to an owner, here the scene manager, before the autorelease pool is next
    // drained.
    static PlainScene* make(SCENE id) {
        auto* layer = new PlainScene(id);
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool OnInit() override { return true; }

private:
    explicit PlainScene(SCENE id) : cSceneBase(id) {}
};

class CommonPopups : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    // The order matters: resource path, font and strings are in place before any scene or popup is
    // built from them. A failed ASSERT in here makes gtest skip the test body, so tests may use
    // getCurScene() without checking it.
    void SetUp() override {
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/commonpopups/"));
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        engine::Director::getInstance();
        // A loaded table: keys it lacks show as themselves.
        cStringTable::sharedClass()->setEntries({{"v59_1005", "You got ##num## gold"}, {"v59_1033", "##VALUE## diamonds"}});
        scenes = cSceneManager::sharedClass();
        // The change is asked for without the delayed mode, so it depends only on the frames run
        // below.
        scenes->setUseDelayChangeScene(false);
        scenes->AddScene(PlainScene::make(SCENE_LOBBY));
        scenes->ChangeScene(SCENE_LOBBY);
        // Twenty frames of 0.05 s give the scene change one second of loop time before the current
        // scene is checked.
        for (int i = 0; i < 20; ++i) step(0.05f);
        ASSERT_NE(scenes->getCurScene(), nullptr);
    }
    void TearDown() override {
        // The list and the flag are static and outlive the fixture, so a test that fails halfway
        // would otherwise pass its grants on to the next one.
        cCurrencyDirectNoticePopup::PendingList().clear();
        cCurrencyDirectNoticePopup::setIsDirectCurrency(false);
        testsupport::resetFileUtils();
    }
    static void step(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    // Gives the name of the picture the button draws in its normal state. A missing button, an
    // image that is not a CCZqSprite and a null name all give an empty string, so a comparison
    // fails cleanly instead of crashing.
    static std::string shownScene(CCZqUILayer* layer, const char* button) {
        CCZqMenuItemSprite* item = layer->getControlAsCCZqMenuItemSprite(button);
        auto* picture = item ? dynamic_cast<CCZqSprite*>(item->getNormalImage()) : nullptr;
        if (!picture) return "";
        const char* name = picture->getMultiSceneName(picture->aniGetDrawingNo());
        return name ? name : "";
    }
    // A missing button also reads as disabled, so only a true result shows that the button exists.
    static bool okEnabled(CCZqUILayer* layer) {
        CCZqMenuItemSprite* ok = layer->getControlAsCCZqMenuItemSprite("<btn>okBtn");
        return ok && ok->isEnabled();
    }
    // Shows the popup through the popup manager under the given tag, unlike autoSelect, which adds
    // its popup straight to the scene.
    template <class T>
    T* showInstant(int tag) {
        T* popup = T::node();
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tag, false);
        return popup;
    }
    // The kind is set before the popup joins the scene, and the callback is left empty, so the
    // tests look at the popup's own state and not at a reply.
    cAutoSelectPopup* autoSelect(int kind) {
        cAutoSelectPopup* popup = cAutoSelectPopup::node();
        popup->SetPopupType(kind, CCZqUILayer::CommandCallback());
        scenes->getCurScene()->addChild(popup);
        return popup;
    }
    cSceneManager* scenes = nullptr;
    // Captures the font name when the fixture is constructed, which is before SetUp overwrites it,
    // and so can put the earlier value back when the fixture is destroyed.
    testsupport::ScopedRestore<std::string> m_font{CCZqUILayer::s_defaultFontName};
};

using Check = cAutoSelectPopup::_enCheck_SelectType;

// The box for all has to follow the single boxes: on only once the last one is ticked, and off
// again as soon as one is cleared.
TEST_F(CommonPopups, TickingAllEightSelectsAllAndUntickingOneClearsIt) {
    auto* sell = showInstant<cCharacterCardSellPopup>(tagPOPMGR_instant_cResellCardPopup);
    cAutoSelectPopup* popup = autoSelect(cAutoSelectPopup::AutoSelect_CardSell);
    EXPECT_EQ(shownScene(popup, "<btn>check_ALL"), "checkbox_btn");
    EXPECT_FALSE(okEnabled(popup));
    for (int t = 0; t < cAutoSelectPopup::Check_Max; ++t) {
        // Checked before each flip, so the last pass, with t at Check_Max - 1, shows that all but
        // one ticked is still not enough.
        EXPECT_EQ(shownScene(popup, "<btn>check_ALL"), "checkbox_btn") << t;
        popup->SelectCheckClass(static_cast<Check>(t), false, false);  // flips on
    }
    EXPECT_EQ(shownScene(popup, "<btn>check_ALL"), "checkbox_btn_select");
    EXPECT_EQ(shownScene(popup, "<btn>check_ALL"), "checkbox_btn_select");
    EXPECT_EQ(shownScene(popup, "<btn>class_A+"), "btn_class_a+_select");
    EXPECT_EQ(shownScene(popup, "<btn>check_Socket"), "checkbox_btn_select");
    // The ticks also reach the inventory's option flags, not just the button pictures.
    EXPECT_EQ(cGlobal::sharedClass()->getInventory()->getSelectOptionFlag(6), 1);
    popup->SelectCheckClass(cAutoSelectPopup::Check_Enchanted, true, false);
    EXPECT_EQ(shownScene(popup, "<btn>check_ALL"), "checkbox_btn");
    EXPECT_EQ(shownScene(popup, "<btn>check_ALL"), "checkbox_btn");
    EXPECT_EQ(shownScene(popup, "<btn>check_Enchanted"), "checkbox_btn");
    EXPECT_TRUE(sell->getSelected().empty()) << "no card is owned";
}

// For this kind a tick on Check_Event alone leaves OK disabled. Ticking class B enables it, and a
// second call for class B unticks it and disables OK again.
TEST_F(CommonPopups, LuckyItemEnchantNeedsAClassForOkAndShowsItsOwnSkins) {
    cAutoSelectPopup* popup = autoSelect(cAutoSelectPopup::AutoSelect_LuckyItemEnchant);
    // The skin names of this kind carry a 2, as in btn_class_b2, where the card-sell kind uses
    // names such as btn_class_a+_select.
    EXPECT_EQ(shownScene(popup, "<btn>class_B"), "btn_class_b2");
    popup->SelectCheckClass(cAutoSelectPopup::Check_Event, false, false);
    EXPECT_FALSE(okEnabled(popup));
    popup->SelectCheckClass(cAutoSelectPopup::Check_Class_B, false, false);
    EXPECT_TRUE(okEnabled(popup));
    EXPECT_EQ(shownScene(popup, "<btn>class_B"), "btn_class_b2_select");
    popup->SelectCheckClass(cAutoSelectPopup::Check_Class_B, false, false);
    EXPECT_FALSE(okEnabled(popup));
    // The enchant kinds sit on a dark backdrop.
    bool backdrop = false;
    // Looks for a sprite at local z-order -1, which is drawn behind the siblings of order zero and
    // above.
    for (engine::Node* child : popup->getChildren())
        backdrop = backdrop || (child->getLocalZOrder() == -1 && dynamic_cast<CCZqSprite*>(child));
    EXPECT_TRUE(backdrop);
}

// SelectAll is a toggle: the first call ticks everything and the second clears it. The counts stay
// at 0 and the sell popup's selection ends empty.
TEST_F(CommonPopups, SelectAllTellsTheSellPopupToSelectAllThenNone) {
    auto* sell = showInstant<cCharacterCardSellPopup>(tagPOPMGR_instant_cResellCardPopup);
    cAutoSelectPopup* popup = autoSelect(cAutoSelectPopup::AutoSelect_CardSell);
    EXPECT_EQ(popup->getControlAsCCZqFont("<_text>class_B_count")->getText(), "0");
    popup->SelectAll();
    EXPECT_EQ(shownScene(popup, "<btn>check_ALL"), "checkbox_btn_select");
    EXPECT_TRUE(cAutoSelectPopup::GetCheck(cAutoSelectPopup::Check_Socket));
    popup->SelectAll();
    EXPECT_FALSE(cAutoSelectPopup::GetCheck(cAutoSelectPopup::Check_Class_S));
    EXPECT_TRUE(sell->getSelected().empty());
    EXPECT_EQ(popup->getControlAsCCZqFont("<_text>class_S_count")->getText(), "0");
    // The enchant kinds enable OK exactly when all are selected.
    cAutoSelectPopup* enchant = autoSelect(cAutoSelectPopup::AutoSelect_CardEnchant);
    enchant->SelectAll();
    EXPECT_TRUE(okEnabled(enchant));
    enchant->SelectAll();
    EXPECT_FALSE(okEnabled(enchant));
}

// A single pending entry picks the single layout, whatever its amount. The list and the flag are
// set first, since the popup reads its content from them.
TEST_F(CommonPopups, OneGrantedCurrencyShowsTheSingleLayout) {
    cCurrencyDirectNoticePopup::PendingList() = {{CURRENCY_GOLD, 12345}};
    cCurrencyDirectNoticePopup::setIsDirectCurrency(true);
    cCurrencyDirectNoticePopup* popup = cCurrencyDirectNoticePopup::node();
    ASSERT_NE(popup, nullptr);
    popup->set(cCurrencyDirectNoticePopup::Direct_Currency_Popup_TitleType_CharacterCard);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagSCENE_Instant_CurrencyDirect_Popup, false);
    EXPECT_EQ(popup->getLayout(), cCurrencyDirectNoticePopup::PopupType_Single);
    EXPECT_EQ(popup->getTypePopupEx(), type_CCZqPopupEx_Effect_Popup);
    CCZqSprite* goods = popup->getGoodsSprite();
    ASSERT_NE(goods, nullptr);
    EXPECT_STREQ(goods->getMultiSceneName(goods->aniGetDrawingNo()), "rightNow_item_gold");
    // The goods picture stands still until OK is pressed, and the later check relies on that to
    // show that OK started it.
    EXPECT_FALSE(goods->aniIsPlaying());
    // 12345 is grouped by thousands and put in place of ##num## in v59_1005, giving "You got
    // 12,345 gold".
    EXPECT_EQ(popup->getControlAsCCZqFont("<text>info2")->getText(), "You got 12,345 gold");
    // Neither v59_1009 nor v59_1002 is in the table from SetUp, so the raw key on the label shows
    // which string was chosen.
    EXPECT_EQ(popup->getControlAsCCZqFont("<text>info3")->getText(), "v59_1009");
    EXPECT_EQ(popup->getControlAsCCZqFont("<text>title")->getText(), "v59_1002");

    // Back is swallowed; OK plays the goods animation and closes when it ends.
    popup->onKeyReleased(static_cast<engine::EventKeyboard::KeyCode>(6), nullptr);
    EXPECT_FALSE(popup->getIsClosingPopup());
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok_btn"));
    EXPECT_TRUE(goods->aniIsPlaying());
    EXPECT_FALSE(popup->getIsClosingPopup());
    // Fifteen frames make 0.75 s, enough for the animation to end and the popup to close. Only
    // static state is read afterwards, because the popup may have been removed by then.
    for (int i = 0; i < 15; ++i) step(0.05f);
    EXPECT_TRUE(cCurrencyDirectNoticePopup::PendingList().empty());
    EXPECT_FALSE(cCurrencyDirectNoticePopup::getIsDirectCurrency());
}

// Two pending entries pick the multi layout with one list row each, in list order: the coin entry
// comes first and shows 30 through v59_1033.
TEST_F(CommonPopups, SeveralGrantedCurrenciesShowOneRowEachAndClosingEmptiesTheList) {
    cCurrencyDirectNoticePopup::PendingList() = {{CURRENCY_COIN, 30}, {CURRENCY_NEW_PIECE, 7}};
    cCurrencyDirectNoticePopup::setIsDirectCurrency(true);
    cCurrencyDirectNoticePopup* popup = cCurrencyDirectNoticePopup::node();
    ASSERT_NE(popup, nullptr);
    popup->set(cCurrencyDirectNoticePopup::Direct_Currency_Popup_TitleType_LuckyItem);
    scenes->getCurScene()->addChild(popup);
    EXPECT_EQ(popup->getLayout(), cCurrencyDirectNoticePopup::PopupType_Multi);
    CCZqScrollLayerEx* list = popup->getControlAsCCZqScrollLayerEx("<scroll>pop");
    ASSERT_NE(list, nullptr);
    // A fatal check, since the row at index 0 is read next.
    ASSERT_EQ(list->getItemCount(), 2);
    auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(0));
    EXPECT_EQ(row->getControlAsCCZqFont("<text>info1")->getText(), "30 diamonds");
    EXPECT_EQ(popup->getControlAsCCZqFont("<_text>pop_text")->getText(), "v59_1015");
    // No frame runs after the command, so closing must mark the popup and clear both the list and
    // the flag within the call itself.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_TRUE(cCurrencyDirectNoticePopup::PendingList().empty());
    EXPECT_FALSE(cCurrencyDirectNoticePopup::getIsDirectCurrency());
}

// OK normally waits for the goods animation. A touch while it plays cuts that wait short, and the
// pending list is emptied just the same.
TEST_F(CommonPopups, ATouchDuringTheGoodsAnimationClosesAtOnce) {
    cCurrencyDirectNoticePopup::PendingList() = {{CURRENCY_COIN, 5}};
    cCurrencyDirectNoticePopup* popup = cCurrencyDirectNoticePopup::node();
    popup->set(0);
    scenes->getCurScene()->addChild(popup);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok_btn"));
    ASSERT_TRUE(popup->getGoodsSprite()->aniIsPlaying());
    // The touch and event are null, so the handler has to decide from the popup's own state.
    // Returning true claims the touch.
    EXPECT_TRUE(popup->onTouchBegan(nullptr, nullptr));
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_TRUE(cCurrencyDirectNoticePopup::PendingList().empty());
    // A currency without goods art has no picture: OK closes at once.
    cCurrencyDirectNoticePopup::PendingList() = {{CURRENCY_SOCIAL, 5}};
    // The list had to be refilled before this second popup, because closing the first one emptied
    // it.
    cCurrencyDirectNoticePopup* bare = cCurrencyDirectNoticePopup::node();
    bare->set(0);
    scenes->getCurScene()->addChild(bare);
    EXPECT_EQ(bare->getGoodsSprite(), nullptr);
    bare->OnCommand(nullptr, const_cast<char*>("<btn>ok_btn"));
    EXPECT_TRUE(bare->getIsClosingPopup());
}

}  // namespace
