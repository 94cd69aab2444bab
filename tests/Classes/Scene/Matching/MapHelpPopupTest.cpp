// The map help popup: its pages, the buttons that fit the page shown, and the failures.
#include "MatchFixture.h"
#include "screens/Matching/cMapHelpExplainPopup.h"

namespace matchtest {
namespace {

// The popups open over a running match; if entering it fails in SetUp, the test body is not run.
class MapHelpPopupTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        ASSERT_NE(enterMatch(), nullptr);
    }
    // Returns null when the popup cannot be made or its setup refuses the arguments. Setup comes
    // before addChild, so a refused popup does not reach the scene.
    cMapHelpExplainPopup* open(int kind, int type, int start) {
        cMapHelpExplainPopup* popup = cMapHelpExplainPopup::node();
        if (!popup || !popup->initMapHelpExplainPopup(kind, type, start)) return nullptr;
        scenes->getCurScene()->addChild(popup);
        return popup;
    }
    // A button counts as shown only when it is both visible and enabled; a missing control or one
    // that is no menu item counts as not shown.
    static bool shown(cMapHelpExplainPopup* p, const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(p->getControl(name));
        return item && item->isVisible() && item->isEnabled();
    }
    static int visiblePages(cMapHelpExplainPopup* p) {
        int n = 0;
        for (engine::Node* page : p->getControl("<layer>info")->getChildren()) n += page->isVisible() ? 1 : 0;
        return n;
    }
    // The tag of the page shown (the pages are tagged by their index); -1 when none is.
    static int shownPage(cMapHelpExplainPopup* p) {
        for (engine::Node* page : p->getControl("<layer>info")->getChildren())
            if (page->isVisible()) return page->getTag();
        return -1;
    }
    // Goes straight to the command handler, past the button's visible and enabled state, so a test
    // can press a button the page does not offer. The cast is there because the handler takes a
    // non-const name.
    static void press(cMapHelpExplainPopup* p, const char* name) { p->OnCommand(nullptr, const_cast<char*>(name)); }
};

TEST_F(MapHelpPopupTest, ButtonsFitThePage) {
    cMapHelpExplainPopup* p = open(5, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getControl("<layer>info")->getChildrenCount(), 3u);
    // One row for each of the three pages: the first offers only next, the last only previous, the
    // middle both.
    const struct {
        bool next, previous;
    } pages[] = {{true, false}, {true, true}, {false, true}};
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(shownPage(p), page);
        EXPECT_EQ(shown(p, "<btn>next"), pages[page].next) << page;
        EXPECT_EQ(shown(p, "<btn>previous"), pages[page].previous) << page;
        EXPECT_FALSE(shown(p, "<btn>checkbox"));
        EXPECT_EQ(visiblePages(p), 1);
        EXPECT_TRUE(p->getControl("<layer>info")->getChildByTag(page)->isVisible());
        // Pressed at the end of every pass, so the third press comes on page 2, where next is
        // hidden, and must leave the page where it is.
        press(p, "<btn>next");
    }
    EXPECT_EQ(shownPage(p), 2) << "next stops at the last page";
    // Three presses from page 2 go to 1, to 0, and then stay at 0.
    press(p, "<btn>previous");
    press(p, "<btn>previous");
    press(p, "<btn>previous");
    EXPECT_EQ(shownPage(p), 0);
}

TEST_F(MapHelpPopupTest, SinglePageShowsNoNavigation) {
    cMapHelpExplainPopup* p = open(6, 2, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(shown(p, "<btn>next"));
    EXPECT_FALSE(shown(p, "<btn>previous"));
    EXPECT_EQ(p->getType(), 2);
}

TEST_F(MapHelpPopupTest, FailsWithoutAFirstPageAFrameOrAMapKind) {
    // These three end in setup, so open returns null and there is no popup to inspect.
    EXPECT_EQ(open(7, 0, 0), nullptr) << "frame without pages";
    EXPECT_EQ(open(9, 0, 0), nullptr) << "no frame";
    EXPECT_EQ(open(-1, 0, 0), nullptr) << "no map kind";
}

TEST_F(MapHelpPopupTest, OnlyTheFirstTenPagesAreUsed) {
    cMapHelpExplainPopup* p = open(8, 2, 0);
    ASSERT_NE(p, nullptr);
    // Counts the children of the info layer, so pages past the tenth must not be created at all,
    // not just kept hidden.
    EXPECT_EQ(p->getControl("<layer>info")->getChildrenCount(), 10u);
}

TEST_F(MapHelpPopupTest, StartBeyondTheLastPageShowsNothing) {
    // Kind 5 has pages 0 to 2, so start 5 matches none. Setup still succeeds, but no page is
    // visible and both buttons stay hidden.
    cMapHelpExplainPopup* p = open(5, 0, 5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(visiblePages(p), 0);
    EXPECT_FALSE(shown(p, "<btn>next"));
    EXPECT_FALSE(shown(p, "<btn>previous"));
}

}  // namespace
}  // namespace matchtest
