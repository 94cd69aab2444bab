// The watchers of a running match: a new watcher list also refreshes the count the first HUD
// shows; an accepted watch keeps the figures its result starts from, and waits for its map's
// download.
#include <gtest/gtest.h>

#include <string>

#include "RegionSceneGame.h"
#include "model/Data/ItemRecords.h"
#include "model/LocalizeUtils.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "support/ScopedRestore.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"

namespace ingamescene {
namespace {

class ObserverChecks : public RegionSceneGame {
protected:
    // The count the first HUD's watching panel shows.
    std::string watching() const {
        CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr;
        CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr;
        engine::Node* layer = popup ? popup->getControl("<layer>watching") : nullptr;
        auto* info = layer ? dynamic_cast<CCZqUILayer*>(layer->getChildByTag(CUIHud::TAG_HUD_WATCHING_INFO_UI)) : nullptr;
        auto* text = info ? dynamic_cast<CCZqFont*>(info->getControl("<_text>watching")) : nullptr;
        return text ? text->getText().c_str() : "<none>";
    }
};

TEST_F(ObserverChecks, ANewWatcherListRefreshesTheFirstHudsCount) {
    LocalizeUtils::IsEnableFuncID(12);  // names the game's font first
    CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    cStringTable::sharedClass()->setEntries({{"v62_1027", "##Current## watching"}});
    startMatch();
    CUIHud* first = g_pObjBoard->getUIHud(0);
    ASSERT_NE(nullptr, first);
    static _ITEM_INFO card{};
    first->doHud(&card, 2, 0, false);  // the board's start found no character card to lay it out
    first->setHudObserverUserCount();
    ASSERT_EQ("0 watching", watching()) << logs.text();
    steps("send 8216 u16:2 i64:7 i32:0 \"a\" @79 i64:8 i32:0 \"b\" @156\nframe 2\n");
    EXPECT_EQ(2, cGlobal::sharedClass()->getObserverUserCount());
    EXPECT_EQ("2 watching", watching());
}

// Switching to another watched game from a running match starts its result's figures from my
// points and tickets as they are now, with the last game's in-game flags gone.
TEST_F(ObserverChecks, AnAcceptedWatchStoresMyBeginValuesAndClearsTheFlags) {
    startMatch();
    cGlobal* global = cGlobal::sharedClass();
    global->setBeginObserveSPointExp(1);
    global->setBeginObserveTicketCount(1);
    USERINFO* mine = global->GetMyPlayerInfoInLobby()->GetUserInfo();
    mine->sendSPointExp = 500;
    mine->characterTicketCount = 7;
    cInGameHelper::sharedClass()->SetIngameFlagValue(0, 12, '1');
    steps("send 8212 i16:5 @185 i32:0 i32:1 @301 i64:2001 @3008 i64:2002 @11927 i32:6 i64:2002 u16:1 i64:3003 "
          "i32:0 \"fan\" @12018\nexpect 6128 *\n");
    testsupport::finishSceneTransition();
    EXPECT_TRUE(global->getWatchingObserveGame());
    EXPECT_EQ(500, global->getBeginObserveSPointExp());
    EXPECT_EQ(7, global->getBeginObserveTicketCount());
    EXPECT_EQ(-1, cInGameHelper::sharedClass()->GetIngameFlagValue(0));
    global->setWatchingObserveGame(false);
}

// A watched game whose map is not downloaded yet asks for the download and goes no further.
TEST_F(ObserverChecks, AWatchOfAMapStillToDownloadAsksForItAndStops) {
    struct Missing : MapResPackSource {
        bool isNeedMapDownload(int mapKind) override { return mapKind == 0; }
    } missing;
    testsupport::AtScopeEnd restore([] { mapres::setPackSource(nullptr); });
    mapres::setPackSource(&missing);
    startMatch();
    steps("send 8212 i16:5 @185 i32:0 i32:1 @301 i64:2001 @3008 i64:2002 @11927 i32:6 i64:2002 u16:1 i64:3003 "
          "i32:0 \"fan\" @12018\nframe 3\nnone 6128\n");
    EXPECT_NE(nullptr, cPopUpManager::sharedClass()->getInstantPopupByTag(mapres::TAG_NEED_DOWNLOAD_BOX));
    EXPECT_EQ(nullptr, cGlobal::sharedClass()->getObserveUserInfo(kMyUID));
    cGlobal::sharedClass()->setWatchingObserveGame(false);
}

}  // namespace
}  // namespace ingamescene
