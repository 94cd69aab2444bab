// The watchers of a running match: a new watcher list also refreshes the count the first HUD
// shows.
#include <gtest/gtest.h>

#include <string>

#include "RegionSceneGame.h"
#include "model/Data/ItemRecords.h"
#include "model/LocalizeUtils.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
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

}  // namespace
}  // namespace ingamescene
