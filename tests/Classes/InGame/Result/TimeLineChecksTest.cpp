// The share controls a result screen's layer gets from the time-line mix-in: by the Facebook
// connection, by whether the screen's kind has an event that may still pay, by the kind of its
// buttons and by a rate bonus.
#include <string>
#include <vector>

#include "../../Scene/Lobby/LobbyPanelFixture.h"
#include "model/Account/SocialRecords.h"
#include "model/Social/cSNSManager.h"
#include "screens/InGame/Result/TimeLineUI.h"
#include "support/HeldRef.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"

namespace {

using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;

// The host is both a layer and the share mix-in, but the controls do not have to be its own: they
// sit in a child layer that is handed over with setTimeLineLayer.
class ShareHost : public CCZqUILayer, public TimeLineUI {
public:
    static ShareHost* create() {
        auto* host = new ShareHost;
        host->init();
        host->autorelease();
        return host;
    }
};

// The Facebook connection and the event list are global, so TearDown resets both. The layout is
// written to a temporary folder for each test.
class TimeLineChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        // The layout has an on and off pair for each kind of button. It also includes the share
        // popup and its dim, so that finding them hidden is not just a matter of their being
        // absent.
        dir.write("spr/share_checks.zqspr",
                  file({multi("share", {scene("<btn>timelineBonusOn"), scene("<btn>timelineBonusOff"),
                                        scene("<btn>wendmsgBonusOn"), scene("<btn>wendmsgBonusOff"),
                                        scene("<scene>info"), scene("<_scene>facebook_rp"), layer("<_layer>item"),
                                        text("<_text>facebook", 40), scene("<btn>ok"), scene("<scene>sharePopup"),
                                        scene("<scene>shareDim")})}));
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        // This is the pattern for the rate label: a bonus of 50 per cent becomes 1.5 and is shown
        // as "x1.5".
        cStringTable::sharedClass()->setText("s2240", "x%.1f");
        cGlobal::sharedClass()->ClearTimeLineEventList();
    }
    void TearDown() override {
        cSNSManager::getInstance()->setIsFacebookConnected(false);
        cGlobal::sharedClass()->ClearTimeLineEventList();
    }
    // The dialog and paid flags are always 1, so the cases differ only in kind, join count, daily
    // limit and bonus. The sequence follows the kind, for example 42 for kind 2.
    static OWNED_TIMELINE_EVENT event(int kind, int joined, int limit, int buff) {
        OWNED_TIMELINE_EVENT e{};
        e.eventSeq = 40 + kind;
        e.timelineKind = kind;
        e.showEventDialog = 1;
        e.rewardPaid = 1;
        e.rewardLimitPerDay = limit;
        e.joinCount = joined;
        e.buffValue = buff;
        return e;
    }
    // A control that is missing from the layout also counts as not shown.
    static bool shown(CCZqUILayer* l, const char* name) {
        engine::Node* n = l->getControl(name);
        return n && n->isVisible();
    }
    testsupport::TempDir dir;
    // This member is built before SetUp runs, so it holds the font name from before SetUp replaces
    // it.
    testsupport::ScopedRestore<std::string> font{CCZqUILayer::s_defaultFontName};
};

// In case order: an open event without a connection is found but shows no share button; one join
// out of a limit of one leaves nothing to pay, so the off button appears; an open event of kind 2
// with 50 shows "x1.5"; and kind 6 uses the wendmsg pair, where 30 gives "x1.3".
TEST_F(TimeLineChecksTest, TheBonusButtonsFollowTheConnectionTheEventAndTheKind) {
    struct Case {
        bool connected; int kind; int joined; int limit; int buff;
        bool found; const char* on; const char* off; bool ok; bool info; const char* shownText;
    };
    for (const Case& c : {
             Case{false, 2, 0, 1, 50, true, nullptr, nullptr, true, false, nullptr},
             Case{true, 2, 1, 1, 0, false, "<btn>timelineBonusOff", "<btn>timelineBonusOn", false, false, ""},
             Case{true, 2, 0, 1, 50, true, "<btn>timelineBonusOn", "<btn>timelineBonusOff", false, true, "x1.5"},
             Case{true, 6, 0, 2, 30, true, "<btn>wendmsgBonusOn", "<btn>wendmsgBonusOff", false, true, "x1.3"}}) {
        // The list is global, so it is cleared to leave just the one event of this case.
        cGlobal::sharedClass()->ClearTimeLineEventList();
        cGlobal::sharedClass()->AddTimeLineEvent(event(c.kind, c.joined, c.limit, c.buff));
        cSNSManager::getInstance()->setIsFacebookConnected(c.connected);
        ShareHost* host = ShareHost::create();
        testsupport::HeldRef hold(host);
        CCZqUILayer* controls = CCZqUILayer::simpleUI("spr/share_checks.zqspr", "share");
        ASSERT_NE(controls, nullptr);
        host->addChild(controls);
        // The layer has to be set before the check, because the check shows and hides the controls
        // of that layer.
        host->setTimeLineLayer(controls);
        EXPECT_EQ(host->checkTimeLineEvent(c.kind), c.found) << c.kind << c.connected;
        // The share popup and its dim stay hidden in every case, connected or not.
        EXPECT_FALSE(shown(controls, "<scene>sharePopup"));
        EXPECT_FALSE(shown(controls, "<scene>shareDim"));
        if (!c.connected) {
            for (const char* b : {"<btn>timelineBonusOn", "<btn>timelineBonusOff", "<btn>wendmsgBonusOn",
                                  "<btn>wendmsgBonusOff", "<scene>info"})
                EXPECT_FALSE(shown(controls, b)) << b;
            EXPECT_TRUE(shown(controls, "<btn>ok"));
            // The disconnected case has null names and a null text, so it must not reach the
            // comparisons below, where a std::string would be built from null.
            continue;
        }
        EXPECT_TRUE(shown(controls, c.on)) << c.on;
        EXPECT_FALSE(shown(controls, c.off)) << c.off;
        // Where no event can pay, only the item layer is checked. Where one can, the info scene
        // and the facebook_rp scene must agree with each other.
        if (!c.found) {
            EXPECT_FALSE(shown(controls, "<_layer>item"));
        } else {
            EXPECT_EQ(shown(controls, "<scene>info"), c.info) << c.kind;
            EXPECT_EQ(shown(controls, "<_scene>facebook_rp"), c.info) << c.kind;
        }
        EXPECT_EQ(std::string(controls->getControlAsCCZqFont("<_text>facebook")->getText().c_str()), c.shownText);
    }
}

}  // namespace
