/*
 * Drives the map-resource covers, confirmations and state popup through the fixture's fake packs
 * and checks what they show and which requests they send. Most tests write a map table first, then
 * set pack values, build or refresh a screen, and read its controls by name or its popup by tag.
 * Buttons are pressed by sending their command to the layer. Popups and boxes stay open between
 * steps unless a command or the test closes them, so loops clear old boxes before looking for new
 * ones.
 */
#include <set>

#include "MapResFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Common/cMessageBox.h"

using namespace maprestest;

namespace {

// Rounding up counts a started mebibyte as a whole one, so 1048577 bytes give 2; rounding down
// drops it, so 1572864 bytes, one and a half, give 1.
TEST(MapResSizes, WholeMebibytes) {
    EXPECT_EQ(mapres::mebibytesUp(1048577), 2u);
    EXPECT_EQ(mapres::mebibytesUp(1048576), 1u);
    EXPECT_EQ(mapres::mebibytesUp(0), 0u);
    EXPECT_EQ(mapres::mebibytesUp(1), 1u);
    EXPECT_EQ(mapres::mebibytesDown(1572864), 1u);
    EXPECT_EQ(mapres::mebibytesDown(1048575), 0u);
}

TEST(MapResTips, TheGapIsSpacesUpToAQuarterOfTheWidth) {
    // The empty middle text is passed over together with its gap: one run of spaces stands between
    // "a" and "c", not two.
    const std::string texts[3] = {"a", "", "c"};
    // Each space counts 1.5 of a 10-point font: 47 of them reach a quarter of 280 (70).
    EXPECT_EQ(MapResDownloadStatePopup::joinTips(texts, 3, 10.0f, 280.0f), "a" + std::string(47, ' ') + "c");
    const std::string one[3] = {"", "b", ""};
    // A gap goes only between two texts that are there, so a lone text gets no spaces before or
    // after it.
    EXPECT_EQ(MapResDownloadStatePopup::joinTips(one, 3, 10.0f, 280.0f), "b");
    // A font of no size makes no endless gap.
    EXPECT_EQ(MapResDownloadStatePopup::joinTips(texts, 3, 0.0f, 280.0f), "ac");
    // A quarter of 1e9 at 0.0015 a space would take over a hundred billion spaces; the gap stops
    // at 256, which with the two letters makes 258 characters.
    EXPECT_EQ(MapResDownloadStatePopup::joinTips(texts, 3, 0.001f, 1e9f).size(), 2u + 256u);
}

TEST_F(MapResTest, CoversOnlyForMapsWithARecordThatAreNotBuiltIn) {
    // Map 1 may have a cover, map 2 is built in, and map 7, asked for below, has no record at all.
    maps({{1, 0, 0, 0}, {2, 1, 1, 0}});
    MapResDownloadCoverUIUpdater* updater = MapResDownloadCoverUIUpdater::getUpdater(current(), true);
    engine::Node* layer = host();
    EXPECT_EQ(MapResDownloadCoverUI::createUI(layer, 2, updater, "spr/character_matching.zqspr", "MapResDownload_InfoCover"),
              nullptr);
    EXPECT_EQ(MapResDownloadCoverUI::createUI(layer, 7, updater, "spr/character_matching.zqspr", "MapResDownload_InfoCover"),
              nullptr);
    // A refused cover must not have been entered in the updater's list on the way.
    EXPECT_TRUE(updater->getList().empty());
    MapResDownloadCoverUI* cover =
        MapResDownloadCoverUI::createUI(layer, 1, updater, "spr/character_matching.zqspr", "MapResDownload_InfoCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(layer->getChildByTag(mapres::TAG_COVER), cover);
    EXPECT_EQ(cover->getMapKind(), 1);
    ASSERT_EQ(updater->getList().size(), 1u);
    // A rebuild replaces the cover in its layer.
    MapResDownloadCoverUI* again =
        MapResDownloadCoverUI::createUI(layer, 1, nullptr, "spr/character_matching.zqspr", "MapResDownload_InfoCover");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(layer->getChildByTag(mapres::TAG_COVER), again);
    // A count of one shows that the first cover was taken out, not merely hidden behind the
    // second.
    EXPECT_EQ(layer->getChildrenCount(), 1);
}

TEST_F(MapResTest, TheCoverShowsWaitingProgressOrTheButtons) {
    maps({{1, 0, 0, 0}});
    // The screen replaces ##number## with the percentage, so 37 reads "37%" in the downloading
    // row.
    cStringTable::sharedClass()->setEntries({{"v60_1031", "##number##%"}, {"v60_1028", "res"}, {"v60_1029", "busy"}});
    MapResDownloadCoverUI* cover =
        MapResDownloadCoverUI::createUI(host(), 1, nullptr, "spr/character_matching.zqspr", "MapResDownload_InfoCover");
    ASSERT_NE(cover, nullptr);
    // States 1 and 2 show the band whatever need says: the row for state 2 has need false and
    // still shows progress. In the other rows need picks the button, download when true and remove
    // when false.
    struct Case {
        int state;
        bool need;
        bool blackbg, infobg, waiting, percent, download, remove;
        const char* info;
    } cases[] = {
        {1, true, true, true, true, false, false, false, "busy"},
        {2, false, true, true, false, true, false, false, "busy"},
        {0, true, true, false, false, false, true, false, "res"},
        {3, false, false, false, false, false, false, true, "res"},
        {4, true, true, false, false, false, true, false, "res"},
    };
    // One cover serves all rows, so each updateUI must also undo what the row before had shown.
    for (const Case& c : cases) {
        packs.state[1] = c.state;
        packs.need[1] = c.need;
        packs.percent[1] = 37;
        cover->updateUI();
        SCOPED_TRACE(c.state);
        EXPECT_EQ(visible(cover, "<scene>blackbg"), c.blackbg);
        EXPECT_EQ(visible(cover, "<scene>infobg"), c.infobg);
        EXPECT_EQ(visible(cover, "<btn>download"), c.download);
        EXPECT_EQ(visible(cover, "<btn>remove"), c.remove);
        EXPECT_EQ(label(cover, "<_text>info"), c.info);
        // The two progress texts are compared just for the states that show their band; in the
        // other rows the band itself, infobg, is checked as hidden.
        if (c.state == 1 || c.state == 2) {
            EXPECT_EQ(visible(cover, "<_text>waiting"), c.waiting);
            EXPECT_EQ(visible(cover, "<_text>downPercent"), c.percent);
        }
        if (c.state == 2) { EXPECT_EQ(label(cover, "<_text>downPercent"), "37%"); }
    }
}

TEST_F(MapResTest, TheUpdaterRefreshesItsCoversWhileOnStage) {
    maps({{1, 0, 0, 0}});
    // With false the call only looks an updater up; with true it makes one if there is none, and a
    // second call returns the same one.
    EXPECT_EQ(MapResDownloadCoverUIUpdater::getUpdater(current(), false), nullptr);
    MapResDownloadCoverUIUpdater* updater = MapResDownloadCoverUIUpdater::getUpdater(current(), true);
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(MapResDownloadCoverUIUpdater::getUpdater(current(), true), updater);
    EXPECT_FLOAT_EQ(updater->getInterval(), 0.3f);
    EXPECT_EQ(current()->getChildByTag(mapres::TAG_UPDATER), updater);
    MapResDownloadCoverUI* cover =
        MapResDownloadCoverUI::createUI(host(), 1, updater, "spr/character_matching.zqspr", "MapResDownload_InfoCover");
    ASSERT_NE(cover, nullptr);
    packs.need[1] = true;
    // Draws the idle state by hand, so that the later change to waiting can come only from the
    // updater.
    cover->updateUI();
    EXPECT_TRUE(visible(cover, "<btn>download"));
    packs.state[1] = 1;
    // Two frames make 0.2 s, short of the 0.3 s interval, so the cover still shows the old state.
    // The next 0.2 s pass the interval and bring the refresh.
    stepSeconds(0.2f);
    EXPECT_TRUE(visible(cover, "<btn>download"));  // not yet an interval
    stepSeconds(0.2f);
    EXPECT_FALSE(visible(cover, "<btn>download"));
    EXPECT_TRUE(visible(cover, "<_text>waiting"));
    // A cleared list refreshes nothing.
    updater->clearList();
    packs.state[1] = 0;
    // Twice the interval goes by with the state back at 0, yet the cover keeps its waiting text
    // because it is no longer in the list.
    stepSeconds(0.6f);
    EXPECT_TRUE(visible(cover, "<_text>waiting"));
    MapResDownloadCoverUIUpdater::releaseUpdater(current());
    EXPECT_EQ(MapResDownloadCoverUIUpdater::getUpdater(current(), false), nullptr);
}

TEST_F(MapResTest, TheDownloadConfirmationShowsTheSizeAndReportsTheStart) {
    maps({{1, 0, 0, 0}});
    // Keys without an entry show as the key itself, which is why the title and button below are
    // compared with "v60_1027" and "v60_1026".
    cStringTable::sharedClass()->setEntries({{"v60_1041", "##storage## MB"}, {"v60_1023", "get ##mapname##"}});
    // The size shown is need plus biggest, rounded up to whole mebibytes after adding: 1048576 + 1
    // gives 2 MB, while 1048576 alone gives 1. Thousands are grouped with a comma, as in 1,500.
    struct Case {
        uint64_t need, biggest;
        const char* shown;
    } sizes[] = {{1048576, 0, "1 MB"}, {1048576, 1, "2 MB"}, {1048577, 0, "2 MB"}, {1048576ull * 1500, 0, "1,500 MB"}};
    for (const Case& c : sizes) {
        packs.size[1] = c.need;
        packs.biggest[1] = c.biggest;
        MapResDownloadUI::showMapResDownloadPopup(1);
        // The popup of the row before is not closed by the test, so the tag must lead to the one
        // carrying the new size.
        auto* popup = dynamic_cast<MapResDownload_ResDownloadPopup*>(popups->getInstantPopupByTag(mapres::TAG_DOWNLOAD_POPUP));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(label(popup, "<text>popInfor_2"), c.shown);
        EXPECT_EQ(label(popup, "<text>popTitle"), "v60_1027");
        EXPECT_EQ(label(popup, "<text>okText"), "v60_1026");
    }
    struct Press {
        int result;
        const char* box;
    } presses[] = {{10, "v60_1039"}, {11, "v60_1022"}, {0, nullptr}};
    for (const Press& p : presses) {
        // Clears the box of the press before; the last press, with result 0, expects none.
        popups->instantPopupCloseByTag(mapres::TAG_CONFIRM_BOX, true);
        packs.startResult = p.result;
        MapResDownloadUI::showMapResDownloadPopup(1);
        auto* popup = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(mapres::TAG_DOWNLOAD_POPUP));
        ASSERT_NE(popup, nullptr);
        // The command closes the popup, so the pointer is not used after this line and the check
        // goes by tag.
        popup->sendCommand("<btn>okBtn");
        EXPECT_FALSE(popups->getIsInstantPopupByTag(mapres::TAG_DOWNLOAD_POPUP)) << p.result;
        auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(mapres::TAG_CONFIRM_BOX));
        if (p.box) {
            ASSERT_NE(box, nullptr) << p.result;
            EXPECT_EQ(box->getBodyText(), p.box);
        } else {
            EXPECT_EQ(box, nullptr);
        }
    }
    // One request for each press, refused ones included; opening the popups in the size loop
    // requested nothing.
    EXPECT_EQ(packs.started, (std::vector<int>{1, 1, 1}));
}

TEST_F(MapResTest, RemovingTheRememberedMapForgetsIt) {
    maps({{1, 0, 0, 0}, {2, 1, 0, 0}});
    cStringTable::sharedClass()->setEntries({{"v60_1024", "free ##storage##"}});
    // One byte over a mebibyte, so the space to be freed rounds up and reads "free 2".
    packs.installed[2] = 1048577;
    scenes->setMapKind(2);
    // Builds, fills, shows and confirms one removal. An ASSERT that fails in here ends the lambda,
    // not the test.
    auto remove = [&](int kind) {
        MapResDownload_ResRemovePopup* popup = MapResDownload_ResRemovePopup::node();
        popup->updateUI(kind);
        ASSERT_TRUE(mapres::showInstant(popup, mapres::TAG_REMOVE_POPUP));
        EXPECT_EQ(label(popup, "<text>okText"), "v60_1034");
        if (kind == 2) { EXPECT_EQ(label(popup, "<text>popInfor_2"), "free 2"); }
        popup->sendCommand("<btn>okBtn");
        EXPECT_FALSE(popups->getIsInstantPopupByTag(mapres::TAG_REMOVE_POPUP));
    };
    // Map 1 is removed with result 0 while map 2 is remembered: only the removal of the remembered
    // map itself may forget it.
    remove(1);
    EXPECT_EQ(scenes->getMapKind(), 2);
    // The refusal is tried before the success, while there is still a remembered map to keep;
    // after the success the kind is -1.
    packs.removeResult = 10;
    remove(2);
    EXPECT_EQ(scenes->getMapKind(), 2);
    auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(mapres::TAG_CONFIRM_BOX));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "v60_1039");
    packs.removeResult = 0;
    remove(2);
    EXPECT_EQ(scenes->getMapKind(), -1);
    // The refused removal of map 2 is logged too, hence the two entries for it.
    EXPECT_EQ(packs.removed, (std::vector<int>{1, 2, 2}));
}

TEST_F(MapResTest, TheCoverButtonsOpenTheirConfirmations) {
    maps({{1, 0, 0, 0}});
    MapResDownloadCoverUI* cover =
        MapResDownloadCoverUI::createUI(host(), 1, nullptr, "spr/character_matching.zqspr", "MapResDownload_InfoCover");
    ASSERT_NE(cover, nullptr);
    // The remove confirmation is still open when download is pressed; the two popups have tags of
    // their own, so each can be looked up.
    cover->sendCommand("<btn>remove");
    EXPECT_NE(dynamic_cast<MapResDownload_ResRemovePopup*>(popups->getInstantPopupByTag(mapres::TAG_REMOVE_POPUP)), nullptr);
    cover->sendCommand("<btn>download");
    EXPECT_NE(dynamic_cast<MapResDownload_ResDownloadPopup*>(popups->getInstantPopupByTag(mapres::TAG_DOWNLOAD_POPUP)),
              nullptr);
}

TEST_F(MapResTest, AMapStillDownloadingSaysSoInsteadOfOfferingIt) {
    maps({{1, 0, 0, 0}});
    for (int state : {1, 2}) {
        // Removes the box left by state 1, so the one found for state 2 was opened by this pass.
        popups->instantPopupCloseByTag(mapres::TAG_DOWNLOADING_BOX, true);
        packs.state[1] = state;
        MapResDownloadUI::showMapResDownloadErrorPopup(1);
        auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(mapres::TAG_DOWNLOADING_BOX));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getBodyText(), "v61_1114");
        EXPECT_EQ(box->getTitleText(), "s1829");
        EXPECT_FALSE(popups->getIsInstantPopupByTag(mapres::TAG_DOWNLOAD_POPUP));
    }
    // State 5 is neither waiting nor downloading, so the same call now opens the ordinary download
    // confirmation.
    packs.state[1] = 5;
    MapResDownloadUI::showMapResDownloadErrorPopup(1);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(mapres::TAG_DOWNLOAD_POPUP));
    // This box has its own tag and so is found apart from the popup opened just before.
    MapResDownloadUI::showMessageBox_NeedMapResDownload();
    auto* need = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(mapres::TAG_NEED_DOWNLOAD_BOX));
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(need->getBodyText(), "v60_1032");
}

TEST_F(MapResTest, TheStatePopupListsTheMapsInSortOrderWithTheFreeSpace) {
    // Kinds 4, 2, 9 and 6 sort as 2, 4, 6, 9; kind 5 is built in and gets no cover.
    maps({{4, 20, 0, 0}, {2, 10, 0, 0}, {9, 40, 0, 0}, {6, 30, 0, 0}, {5, 5, 1, 0}});
    cStringTable::sharedClass()->setEntries({{"v60_1015", "free ##storage##"}});
    packs.freeSpace = 1572864;
    // The kinds passed in are the ones to highlight, here just map 4.
    MapResDownloadStatePopup* popup = MapResDownloadStatePopup::open({4});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(mapres::TAG_STATE_POPUP), popup);
    // Free space is rounded down, unlike the sizes to fetch: 1572864 bytes read as 1.
    EXPECT_EQ(label(popup, "<text>freeDiskSize"), "free 1");
    CCZqScrollLayer* scroll = popup->getControlAsCCZqScrollLayer("<scroll>Map");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->getItemCount(), 2);  // three slots a row, five maps
    // The updater hangs on the popup here, not on the scene, and its list holds the covers in the
    // order compared below.
    std::vector<MapResDownloadCoverUI*> covers = MapResDownloadCoverUIUpdater::getUpdater(popup, false)->getList();
    std::vector<int> order;
    order.reserve(covers.size());
    for (MapResDownloadCoverUI* cover : covers) order.push_back(cover->getMapKind());
    EXPECT_EQ(order, (std::vector<int>{2, 4, 6, 9}));
    for (MapResDownloadCoverUI* cover : covers) {
        engine::Node* effect = cover->getControl("<layer>select_effect");
        ASSERT_NE(effect, nullptr);
        // Checks both directions at once: the effect must be there on the cover of map 4 and
        // absent from the others.
        EXPECT_EQ(effect->getChildByTag(mapres::TAG_SELECT_EFFECT) != nullptr, cover->getMapKind() == 4);
    }
    // The free-space line follows the device every half second, the reserve taken off.
    packs.freeSpace = 3 * 1048576;
    // 3 MiB free less 1 MiB reserve leaves 2 at the next refresh.
    packs.reserve = 1048576;
    stepSeconds(0.6f);
    EXPECT_EQ(label(popup, "<text>freeDiskSize"), "free 2");
    packs.reserve = 5 * 1048576;  // more than is free: the free space itself
    // Together with the 0.6 s before this makes 1.1 s, past the second half-second mark. Taking 5
    // MiB from 3 would go below zero, so the line shows the full 3.
    stepSeconds(0.5f);
    EXPECT_EQ(label(popup, "<text>freeDiskSize"), "free 3");
    popup->sendCommand("<btn>ok");
    EXPECT_FALSE(popups->getIsInstantPopupByTag(mapres::TAG_STATE_POPUP));
}

}  // namespace
