/*
 * Drives the guide by button commands and by direct calls, and checks the outcome in the menu, the
 * web view and the stored option. A category press opens or closes its page buttons; a page press
 * loads the page's address and, if the page is flagged new, records its key as seen. Those keys
 * are category times 100 plus page, kept in the option as a comma-separated text that later scenes
 * read back. The last tests cover the tabs, the reconnect and a mission's jump to a page.
 */
#include "GuideFixture.h"

namespace {

using guidetest::GuideSceneTest;
using guidetest::entry;

TEST(GameGuideEntries, KeysAndRecordFields) {
    // 2 * 100 + 3 = 203, and the split gives 2 and 3 back; this works only while page numbers stay
    // below 100.
    EXPECT_EQ(GameGuideEntry::makeGameGuideCategoryKey(2, 3), 203);
    EXPECT_EQ(GameGuideEntry::getMainCategory(203), 2);
    EXPECT_EQ(GameGuideEntry::getSubCategory(203), 3);
    // Both texts fill their fields exactly, so the reader has to stop at 8 and 16 bytes and not
    // look for a terminator.
    GameGuideEntry e = GameGuideEntry::read(entry("12345678", 1, 4, 7, "0123456789abcdef", 2));
    EXPECT_EQ(e.labelKey, "12345678");  // a full field has no terminator
    EXPECT_EQ(e.addressKey, "0123456789abcdef");
    EXPECT_EQ(e.kind, 1);
    EXPECT_EQ(e.key(), 407);
    EXPECT_EQ(e.newFlag, 2);
}

TEST_F(GuideSceneTest, TheGuideOpensTheLowestCategoryWithItsPages) {
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(scene->getCurrentTab(), cGuideScene::kTabGuide);
    EXPECT_EQ(guide()->getPageCount(1), 2);
    EXPECT_EQ(guide()->getPageCount(3), 3);
    EXPECT_EQ(guide()->getOpenCategory(), 1);
    // -1 means no page: opening a category does not select one, which is why the first picture is
    // still up.
    EXPECT_EQ(guide()->getSelectedPage(), -1);
    // Ten rows give three items: pages sit inside their category's item, and the row of category
    // -1 gets none.
    ASSERT_EQ(menu()->getItemCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu()->getItemByIndex(i)->getTag(), i + 1);
    EXPECT_NE(item(1)->getControl("<btn>subBtn2"), nullptr);
    // Category 2 has a page, but page buttons exist only in the open category.
    EXPECT_EQ(item(2)->getControl("<btn>subBtn1"), nullptr);
    EXPECT_EQ(item(1)->getControl("<btn>subBtn2")->getTag(), 102);
    // New and unseen: the page of category 1, category 2 itself, and category 3 through its page.
    EXPECT_TRUE(marked(1, "<btn>subBtn2"));
    EXPECT_FALSE(marked(1, "<btn>subBtn1"));
    EXPECT_TRUE(marked(2, "<btn>btn0"));
    EXPECT_TRUE(marked(3, "<btn>btn0"));
    EXPECT_TRUE(firstPicture());
    EXPECT_TRUE(scene->CheckGuideNewState());
}

TEST_F(GuideSceneTest, PressingAnOpenCategoryClosesItAndAnotherOpensInstead) {
    engine::Node* c1 = item(1)->getControl("<btn>btn0");
    // OnCommand() takes a non-const char pointer, hence the cast; the literal itself must not be
    // written to.
    guide()->OnCommand(c1, const_cast<char*>("<btn>btn0"));
    EXPECT_EQ(guide()->getOpenCategory(), -1);
    EXPECT_EQ(item(1)->getControl("<btn>subBtn1"), nullptr);
    ASSERT_EQ(menu()->getItemCount(), 3);
    guide()->UpdateMenu(3);
    EXPECT_EQ(guide()->getOpenCategory(), 3);
    EXPECT_NE(item(3)->getControl("<btn>subBtn3"), nullptr);
    // Opening 1 while 3 is open closes 3, so at most one category is open after each call.
    guide()->UpdateMenu(1);
    EXPECT_EQ(guide()->getOpenCategory(), 1);
    EXPECT_EQ(item(3)->getControl("<btn>subBtn1"), nullptr);
    EXPECT_NE(item(1)->getControl("<btn>subBtn1"), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu()->getItemByIndex(i)->getTag(), i + 1);
}

TEST_F(GuideSceneTest, APageOpensInTheWebViewAndIsRememberedAsSeen) {
    engine::Node* page2 = item(1)->getControl("<btn>subBtn2");
    // The button's tag 102 stands for category 1, page 2, whose address key u12 gives the address
    // ending in 12.
    guide()->OnCommand(page2, const_cast<char*>("<btn>subBtn2"));
    EXPECT_EQ(guide()->getSelectedPage(), 2);
    EXPECT_EQ(shownAddress(), "https://guide/12");
    EXPECT_FALSE(firstPicture());
    EXPECT_FALSE(marked(1, "<btn>subBtn2"));
    EXPECT_EQ(option()->getGameGuideNewState(), "102,");
    // A second page replaces the address in the same view.
    engine::Node* page1 = item(1)->getControl("<btn>subBtn1");
    guide()->OnCommand(page1, const_cast<char*>("<btn>subBtn1"));
    EXPECT_EQ(shownAddress(), "https://guide/11");
    EXPECT_EQ(option()->getGameGuideNewState(), "102,");  // not new: nothing more to remember
    guide()->UpdateMenu(3);
    // Page 301 is flagged new, so its key joins the stored 102.
    guide()->SelectSubCateogy(3, 1);
    EXPECT_EQ(option()->getGameGuideNewState(), "102,301,");
}

TEST_F(GuideSceneTest, APageWithoutAnAddressOpensNothing) {
    // The category must be opened first, or its page button would not exist.
    guide()->UpdateMenu(2);
    engine::Node* page = item(2)->getControl("<btn>subBtn1");
    ASSERT_NE(page, nullptr);
    guide()->OnCommand(page, const_cast<char*>("<btn>subBtn1"));
    EXPECT_EQ(guide()->getWebViewLayer(), nullptr);
    EXPECT_TRUE(firstPicture());
}

TEST_F(GuideSceneTest, SeenKeysAreStoredAscendingAndOnlyAboveZero) {
    scene->addSeenKey(0);
    scene->addSeenKey(-5);
    // A recognisable text shows whether the save wrote anything: 0 and -5 are dropped, so there is
    // no key to store.
    option()->setGameGuideNewState("kept");
    scene->saveSeenKeys();
    EXPECT_EQ(option()->getGameGuideNewState(), "kept");  // no key above 0: unchanged
    scene->addSeenKey(203);
    // Adds key 101 and saves at once, without a call to saveSeenKeys(). The text comes out
    // ascending although 203 was added first.
    scene->setShownNewIcon(1, 1);
    EXPECT_EQ(option()->getGameGuideNewState(), "101,203,");
    // Read back, with what is not a number skipped.
    option()->setGameGuideNewState("101,x,203,");
    cGuideScene* other = cGuideScene::node();
    ASSERT_NE(other, nullptr);
    other->loadSeenKeys();
    EXPECT_EQ(other->getSeenKeys(), (std::set<int>{101, 203}));
}

TEST_F(GuideSceneTest, TheNewStateLooksOnlyAtFlaggedEntries) {
    // These are the keys of the three visible flagged rows: p12 is 102, c2 is 2 * 100 + 0 = 200,
    // p31 is 301. With all of them seen, nothing is left to badge.
    option()->setGameGuideNewState("102,200,301,");
    cGuideScene* fresh = cGuideScene::node();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->CheckGuideNewState());
    // A hidden entry flagged new can never be opened, so it badges nothing.
    cDataFileManager::sharedClass()->setGameGuideData({entry("c1", 0, 1, 0, "", 0)});
    option()->setGameGuideNewState("");
    cGuideScene* none = cGuideScene::node();
    EXPECT_FALSE(none->CheckGuideNewState());
}

TEST_F(GuideSceneTest, AReconnectShowsTheSamePageAgain) {
    guide()->SelectSubCateogy(1, 2);
    ASSERT_EQ(shownAddress(), "https://guide/12");
    scene->closeWebView();  // the web view goes with the rebuilt tab
    EXPECT_EQ(guide()->getWebViewLayer(), nullptr);
    guide()->UpdateMenu(1);  // closed
    guide()->UpdateMenu(1);  // open again
    guide()->SelectSubCateogy(1, 2);
    // Changes the shown address but not the selected page, so the reconnect must take the address
    // from the selection and not from the view.
    guide()->UpdateURL("https://elsewhere");
    scene->OnReconnectAfterProcess();
    EXPECT_EQ(shownAddress(), "https://guide/12");
    // Without a page selected the first picture comes back.
    guide()->UpdateMenu(1);
    EXPECT_EQ(guide()->getSelectedPage(), -1);
    scene->OnReconnectAfterProcess();
    EXPECT_TRUE(firstPicture());
}

TEST_F(GuideSceneTest, TheItemTabOpensTheEncyclopediaOnItsCategory) {
    // Leaving the guide tab drops the guide object, so the fixture's menu and web view readers
    // cannot be used from here on.
    scene->UpdateState(cGuideScene::kTabItemEvaluate);
    EXPECT_EQ(scene->getGameGuide(), nullptr);
    EXPECT_FALSE(scene->getChildByTag(cGuideScene::kTabGuideTag)->isVisible());
    EXPECT_TRUE(scene->getChildByTag(cGuideScene::kTabItemTag)->isVisible());
    scene->UpdateState(7);  // not a tab
    EXPECT_EQ(scene->getCurrentTab(), cGuideScene::kTabItemEvaluate);
    // Created directly and not taken from the scene; its commands open popups that are found by
    // tag, 428 for category 2 and 427 for category 1.
    cItemUserEvaluate* tab = cItemUserEvaluate::create();
    ASSERT_NE(tab, nullptr);
    tab->sendCommand("<btn>luckyitem");
    auto* lucky = dynamic_cast<cCharacterCardLuckyItemPopup*>(popups->getInstantPopupByTag(428));
    ASSERT_NE(lucky, nullptr);
    EXPECT_EQ(lucky->getCategory(), 2);
    tab->sendCommand("<btn>character");
    auto* cards = dynamic_cast<cCharacterCardLuckyItemPopup*>(popups->getInstantPopupByTag(427));
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->getCategory(), 1);
    scene->OnReconnectAfterProcess();  // nothing on this tab
    EXPECT_EQ(scene->getGameGuide(), nullptr);
}

TEST_F(GuideSceneTest, AMissionJumpsToItsPageWhenTheSceneStarts) {
    // Only stored here; the next OnStartScene() carries it out and uses it up.
    scene->setPendingJump(3, 2);
    scene->OnStartScene();
    EXPECT_EQ(guide()->getOpenCategory(), 3);
    EXPECT_EQ(guide()->getSelectedPage(), 2);
    EXPECT_EQ(shownAddress(), "https://guide/32");
    // A later start opens the guide as usual.
    scene->OnStartScene();
    EXPECT_EQ(guide()->getOpenCategory(), 1);
}

}  // namespace

namespace {

TEST_F(GuideSceneTest, AMissionChangesToTheGuideOnItsPage) {
    // Registers the fixture's own scene, so the change lands on the instance that guide() reads.
    scenes->AddScene(scene);
    cGuideScene::missionGuideAndChangeScene(3, 1);
    // The transition has to finish before the current scene and the opened page can be checked.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_GUIDE);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getOpenCategory(), 3);
    EXPECT_EQ(guide()->getSelectedPage(), 1);
    // The jump is used up: a later start opens the guide as usual.
    scene->OnStartScene();
    EXPECT_EQ(guide()->getOpenCategory(), 1);
    // Back to the lobby: no room move is marked.
    scene->OnCommand(nullptr, const_cast<char*>("<btn>lobbyExit"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

}  // namespace
