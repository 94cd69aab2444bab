// The furniture popups of the family home: the popup of a place with its catalogue order and
// the rows it leaves out, the visitor's view, the buff countdown, the buy and extension popups
// with their ring checks and single request, the wait indicator of the buff request, the owned
// list's rows, categories and tooltips, and the buff information's duration.
#include <cstring>

#include "FamilyFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Family/FamilyUi.h"
#include "screens/Family/Furniture/cBuyFurniturePopup.h"
#include "screens/Family/Furniture/cFamilyFurnitureInfoPopup.h"
#include "screens/Family/Furniture/cFurnitureSlot.h"
#include "screens/Family/Furniture/cHaveFuniturePopup.h"
#include "screens/Family/Furniture/cHaveFunitureToolTipPopup.h"
#include "screens/Family/Furniture/cShowFurnitureInfoPopup.h"
#include "screens/Family/Home/cFamilyFurniture.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "screens/Lobby/cIndicatorPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/Data/cDataFileManager.h"

namespace familytest {
namespace {

// Every popup test here runs on real layout and record files that the fixture writes itself, so a
// control or table row a test looks for must first be added in writeLayouts or loadTables. A
// typical test enters the lobby, joins a family, fills the tables and the inventory, enters the
// home and then opens a popup through the scene. Presses are simulated with sendCommand, and
// results are read from the controls, from the requests that went out or from the popup manager.
// The helpers return null when a step fails, so callers assert on the pointer before using it.
class FamilyFurniturePopupsTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // The inventory gets the address of the fixture's own client, so the tables that
        // loadTables reads into that client later are the ones the popups look up.
        inventory->setRondelItemManager(&client);
        writeLayouts();
        // Two duration templates with different day forms: 90061 seconds reads "01:01:01:01"
        // through the first and "1 d 01:01:01" through the last. The countdown and buff
        // information tests compare against exactly these results, so a changed template changes
        // their expected texts too.
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v64_1179", "##DAY##:##HOUR##:##MIN##:##SEC##"}, {"v64_1180", "ended"},
                 {"v66_1054", "##DAY## d ##HOUR##:##MIN##:##SEC##"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }

    // Builds the smallest set of scenes the popups can open. Several scenes share one control
    // list: the three purchase scenes all use `buy`, both cell scenes use `cell` and both buff
    // information scenes use `info`. Tests that must tell such variants apart therefore compare
    // the scene name, since the controls are the same in each.
    void writeLayouts() {
        std::vector<std::string> place = {layer("<layer>info", 10), layer("<layer>btn", 30), layer("<layer>list", 50),
                                          button("<btn>close")};
        std::vector<std::string> buffDesc = {text("<text>name", 10), text("<_text>info", 30), text("<_text>using_info", 50),
                                             text("<text>using_info2", 70), scene("<scene>using_furniture_up2"),
                                             scene("<_scene>add_icon_"), text("<_text>add_price", 90),
                                             scene("<_scene>icon_currency"), text("<_text>price", 110)};
        for (const char* c : {"<btn>buy", "<btn>install", "<btn>usebuff", "<btn>getbuff", "<btn>addbuy"})
            buffDesc.push_back(button(c));
        std::vector<std::string> changeButtons;
        for (const char* c : {"<btn>furniture_list", "<btn>family_store", "<btn>family_hide"}) changeButtons.push_back(button(c));
        std::vector<std::string> catalogue = {scroll("<scroll>list"), button("<btn>family_close")};
        std::vector<std::string> row = {scene("<_scene>list_select"), text("<_text>name", 10), layer("<_layer>furniture", 30),
                                        layer("<_layer>buff", 50), button("<btn>list"), button("<_btn>help")};
        for (const char* c : {"<_scene>icon1", "<_scene>icon2", "<_scene>icon3", "<_scene>own", "<_scene>apply",
                              "<_scene>tag_new", "<_scene>tag_hot", "<_scene>tag_event"})
            row.push_back(scene(c));
        std::vector<std::string> buy = {text("<text>title", 10), text("<text>body", 30), scene("<_scene>icon_currency"),
                                        text("<_text>price", 50)};
        for (const char* c : {"<btn>ok", "<btn>no", "<btn>close", "<btn>preview"}) buy.push_back(button(c));
        std::vector<std::string> owned = {scroll("<scroll>list"), scene("<scene>no_list"), layer("<layer>sort", 10),
                                          layer("<layer>extend_menu", 30), button("<btn>close"), button("<btn>sort_up"),
                                          button("<btn>sort_down")};
        for (const char* c : {"<scene>all_text", "<scene>stand_text", "<scene>sofa_text", "<scene>tea_table_text",
                              "<scene>drawer_text"})
            owned.push_back(scene(c));
        // Each category has a plain button and an `_s` twin. The filter test expects the twin to
        // be shown and the plain one hidden for the chosen category, so both must exist for a new
        // category.
        std::vector<std::string> sort;
        for (const char* c : {"<btn>all", "<btn>stand", "<btn>sofa", "<btn>tea_table", "<btn>drawer", "<btn>all_s",
                              "<btn>stand_s", "<btn>sofa_s", "<btn>tea_table_s", "<btn>drawer_s"})
            sort.push_back(button(c));
        std::vector<std::string> cell = {text("<_text>name", 10), layer("<_layer>funiture", 30), layer("<_layer>buff", 50),
                                         layer("<layer>pop_R", 70), layer("<layer>pop_L", 90), button("<btn>list_bg"),
                                         button("<_btn>help")};
        for (const char* c : {"<_scene>hot", "<_scene>new", "<_scene>event", "<_scene>icon1", "<_scene>icon2",
                              "<_scene>icon3", "<_scene>list_bg_select"})
            cell.push_back(scene(c));
        std::vector<std::string> info = {text("<text>title", 10), text("<text>time1", 30), text("<text>effect1", 50),
                                         text("<text>info3", 70), text("<text>money1", 90), layer("<layer>buff", 110),
                                         layer("<layer>buffinfo_tooltip1", 130), button("<btn>ok"), button("<btn>close")};
        for (const char* c : {"<btn>icon1_big", "<btn>icon2_big", "<btn>icon3_big"}) info.push_back(button(c));
        dir.write("spr/Family_main.zqspr",
                  file({multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBoxTracks()),
                        multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)}),
                        multi("pop_furniture_02", place), multi("pop_furniture_03", place),
                        multi("furniture_buff", buffDesc), multi("furniture_visit", {text("<text>name", 10)}),
                        multi("furniture_btn", changeButtons), multi("furniture_btn_for_visit", {button("<btn>close")}),
                        multi("furniture_list", catalogue), multi("furniture_down_list", row),
                        multi("pop_buy", buy), multi("pop_pay_s", buy), multi("pop_pay_shop", buy),
                        multi("pop_furniture_text", {button("<btn>show")}),
                        multi("holding_list_bg", owned), multi("holding_list_sort", sort),
                        multi("holding_list", cell), multi("holding_list_holding", cell),
                        multi("pop_buffinfo1", info), multi("pop_buffinfo2", info),
                        multi("buffinfo_tooltip1", {text("<text>effectinfo1", 10)}),
                        multi("home", {layer("<layer>home", 0)})}));
        // The tooltip scenes go into a second file whose name differs from the one above only in
        // the case of its first letter, so the spelling has to be kept exactly. The R scene has
        // the install and close buttons while the L scene has neither, so a test that presses them
        // needs a cell whose tooltip uses R.
        dir.write("spr/family_main.zqspr",
                  file({multi("holding_list_info_R", {text("<text>name", 10), text("<text>effect", 30),
                                                      text("<text>time_buff", 50), button("<btn>furniture_list"),
                                                      button("<btn>close")}),
                        multi("holding_list_info_L", {text("<text>name", 10), text("<text>time_buff", 50)})}));
        // The room with furniture places 2 and 3, and one furniture look.
        dir.write("spr/Family_home.zqspr",
                  file({multi("home_bg", {scene("m"), layer("<layer>furniture_02", 60), layer("<layer>furniture_03", 100)})}));
        // Both looks have the same controls, so the preview test recognises the sofa by its scene
        // name. These names are what `cFurnitureImg` of a furniture row refers to.
        dir.write("spr/Family_furniture.zqspr",
                  file({multi("chair_look", {button("<btn>furniture"), scene("<_scene>furniture_select"),
                                             scene("<_scene>furniture_buff")}),
                        multi("sofa_look", {button("<btn>furniture"), scene("<_scene>furniture_select"),
                                            scene("<_scene>furniture_buff")})}));
        ZqFileUtils::ClearSearchPath();
    }

    // Fills a raw layout record by byte position: place(3, 2) puts 3 into bytes 0 to 3 and 2 into
    // bytes 4 to 7, and the remaining bytes stay zero. The same record serves as a table row and
    // as the direct argument of the visitor's popup.
    static _stFamilyFurnitureLayout place(int32_t slot, int32_t type) {
        _stFamilyFurnitureLayout raw{};
        std::memcpy(raw.raw, &slot, 4);
        std::memcpy(raw.raw + 4, &type, 4);
        return raw;
    }
    // `kind` becomes the way the buff is activated, which decides the buttons, icons and scenes
    // the tests expect. Fields not set here stay zero, so a test that needs another one, such as
    // the take duration, sets it on the returned row.
    static FAMILY_FURNITURE_INFO furniture(int id, int kind, int type = 2) {
        FAMILY_FURNITURE_INFO row{};
        row.iFurnitureID = id;
        row.iFurnitureType = type;
        row.iBuffActiveType = kind;
        std::snprintf(row.cFurnitureImg, sizeof row.cFurnitureImg, "%s", "chair_look");
        return row;
    }
    // An item row is what is sold, and it points to its furniture through `iFurnitureID`. Two rows
    // may name the same piece: 300001 sells 3001 itself, while 310001 sells the extension of its
    // buff.
    static _ITEM_INFO item(int id, int furnitureId, int displayOrder, int onSale, double price = 100) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.iFurnitureID = furnitureId;
        row.displayOrder = displayOrder;
        row.isOnSale = onSale;
        row.sellPrice = price;
        row.currencyType = 1;
        return row;
    }
    // One take is left by default, so a test about a used-up buff has to set `iBuffAllGetCnt` to 0
    // itself. The end time is in the same seconds as `clock`; clock + 600 is a running buff and
    // clock - 5 an ended one.
    static stFurniture owned(int id, uint8_t installed, int32_t end, int kind = 1) {
        stFurniture f{};
        f.iFurnitureID = id;
        f.bInstallHome = installed;
        f.iBuffEndTime = end;
        f.iBuffActiveType = kind;
        f.iBuffAllGetCnt = 1;
        return f;
    }
    // Writes each table and loads it straight away, the layout into the shared data manager and
    // the other two into the fixture's client. A failed ASSERT leaves just this helper and the
    // calling test runs on, so a load failure here can be followed by further failures in the
    // test.
    void loadTables(const std::vector<FAMILY_FURNITURE_INFO>& rows, const std::vector<_ITEM_INFO>& items) {
        writeRecords("Data/FamilyFurnitureLayout.dat", std::vector<_stFamilyFurnitureLayout>{place(2, 2), place(3, 2)});
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyFurnitureLayout("Data/FamilyFurnitureLayout.dat"));
        writeRecords("Data/FamilyFurniture.dat", rows);
        ASSERT_TRUE(client.LoadFamilyFurnitureInfo("Data/FamilyFurniture.dat"));
        writeRecords("Data/ItemList.dat", items);
        ASSERT_TRUE(client.LoadItemInfoList("Data/ItemList.dat"));
    }
    // Place 3 holds 3001 (installed), 3002 (stored), 3003 (for sale) and 3004 (not on sale);
    // 310001 extends 3001's buff for 500 rings.
    void standardPlace(int32_t buffEnd, int kind = 1) {
        // The display orders 5, 3 and 1 run against the order the catalogue test expects: sorting
        // upwards by them alone would give 3003, 3002, 3001. That makes the test notice when
        // installed and stored pieces no longer come before those for sale. 3004 is neither owned
        // nor on sale, so it is the row to be left out.
        loadTables({furniture(3001, kind), furniture(3002, 1), furniture(3003, 1), furniture(3004, 1)},
                   {item(300001, 3001, 5, 1), item(300002, 3002, 3, 1), item(300003, 3003, 1, 1), item(300004, 3004, 0, 0),
                    item(310001, 3001, 0, 1, 500)});
        // The inventory is filled directly, without a server message, and just for 3001 and 3002.
        // 3003 and 3004 stay unowned, which the tests for buying and for the missing row depend
        // on.
        family->getFurnitureInvetoryList()[3001] = owned(3001, 1, buffEnd, kind);
        family->getFurnitureInvetoryList()[3002] = owned(3002, 0, 0);
    }
    // Callers fill the tables and the inventory before this, so that the home is built from them.
    // The transition must be finished here, since home() looks up the scene by its id and the
    // popups are opened through it.
    void enterOwnHome() {
        family->changeFamilyHomeScene(&family->getFamilyInfo(), FAMILY_HOME_ENTER_MINE, false, 0);
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    }
    cFamilyHomeScene* home() const { return dynamic_cast<cFamilyHomeScene*>(scenes->GetSceneBase(SCENE_FAMILY_HOME)); }
    static cFurnitureInfoPopup* furniturePopup() {
        return dynamic_cast<cFurnitureInfoPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cFurnitureInfoPopup::kTag));
    }
    // Opens the popup the way the scene does for a touched place, then fetches it by tag. The
    // result is null when no furniture popup came up.
    cFurnitureInfoPopup* openPlace(int slot) {
        home()->furnitureCommandProcess(slot);
        return furniturePopup();
    }
    // The own home of a player of the grade, its place 3 set up as standardPlace, and the
    // popup of the place `slot` opened by a touch.
    cFurnitureInfoPopup* ownPlace(int32_t buffEnd, int kind = 1, int slot = 3, int grade = 0) {
        // The steps of enterOwnHome are repeated here because its ASSERT cannot be used in a
        // function that returns a value. A home that was not reached gives a null popup instead,
        // which the calling test asserts on.
        enterLobby();
        joinFamily(grade);
        standardPlace(buffEnd, kind);
        family->changeFamilyHomeScene(&family->getFamilyInfo(), FAMILY_HOME_ENTER_MINE, false, 0);
        testsupport::finishSceneTransition();
        return scenes->getCurSceneID() == SCENE_FAMILY_HOME ? openPlace(slot) : nullptr;
    }
    // The catalogue row of a furniture, or null.
    static cFurnitureSlot* catalogueRow(cFurnitureInfoPopup* popup, int id) {
        // The furniture id is used as a tag twice: on the list's item and on the slot inside it.
        // Any missing stage, such as the visitor's popup without a catalogue, ends in null instead
        // of a crash.
        CCZqUILayerEx* listUI = popup->getListUILayer();
        CCZqScrollLayer* list = listUI ? listUI->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
        engine::Node* cell = list ? list->getItemByTag(id) : nullptr;
        return cell ? dynamic_cast<cFurnitureSlot*>(cell->getChildByTag(id)) : nullptr;
    }
    static bool enabled(CCZqUILayer* layer, const char* name) {
        CCZqMenuItemSprite* b = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
        return b && b->isEnabled();
    }
    // Sets the family's total and leaves the other ring fields at zero. The purchase tests choose
    // totals around the price: 499 fails and 500 passes for an extension of 500.
    void setRings(int64_t total) {
        stFAMILY_RING ring{};
        ring.TotalRing = total;
        family->setFamilyRing(ring);
    }
    // The furniture ids of the catalogue's rows as the list draws them, in order.
    static std::vector<int> listed(cFurnitureInfoPopup* popup) {
        // A popup without a catalogue and a catalogue without rows both give an empty vector, so a
        // test that has to tell them apart must check getListUILayer as well.
        std::vector<int> ids;
        CCZqUILayerEx* listUI = popup->getListUILayer();
        CCZqScrollLayer* list = listUI ? listUI->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
        for (int i = 0; list && i < list->getItemCount(); ++i) ids.push_back(list->getItemByIndex(i)->getTag());
        return ids;
    }
    // Lives as long as the test object, because the inventory keeps using the address handed over
    // in SetUp.
    RondelItemManagerClient client;
};

TEST_F(FamilyFurniturePopupsTest, TheCatalogueListsInstalledThenStoredThenForSaleAndLeavesOutWhatIsNotSold) {
    cFurnitureInfoPopup* popup = ownPlace(static_cast<int32_t>(clock + 600));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPopupType(), cFurnitureInfoPopup::TYPE_BUFF);
    EXPECT_EQ(listed(popup), (std::vector<int>{3001, 3002, 3003}));
    // Despite the getter's name, the value compared is the furniture id: 3001 is the installed
    // piece, whereas its item row is 300001. Opening the popup selects that piece before any row
    // is pressed.
    EXPECT_EQ(cGlobal::sharedClass()->getSelectItemInfoUID(), 3001);
    EXPECT_TRUE(shown(popup->getChangeBtnUILayer(), "<btn>furniture_list"));
    // The catalogue rows mark what the family holds.
    auto rowUI = [&](int id) {
        // The lookup may give no slot, and then a null layer goes to shown(). The expected-true
        // checks in this test make sure that the rows exist before the expected-false ones mean
        // anything.
        cFurnitureSlot* slot = catalogueRow(popup, id);
        return slot ? slot->getSlotUI() : nullptr;
    };
    EXPECT_TRUE(shown(rowUI(3001), "<_scene>apply"));
    EXPECT_TRUE(shown(rowUI(3002), "<_scene>own"));
    EXPECT_FALSE(shown(rowUI(3003), "<_scene>own"));
    EXPECT_TRUE(shown(rowUI(3003), "<_scene>icon1"));
    EXPECT_FALSE(shown(rowUI(3003), "<_scene>icon3"));
}

TEST_F(FamilyFurniturePopupsTest, AChosenCatalogueRowIsPreviewedInItsPlaceUntilThePopupCloses) {
    enterLobby();
    joinFamily(0);
    // The second piece needs a look of its own; with the default "chair_look" the preview's scene
    // name would not show which of the two pieces is being previewed.
    FAMILY_FURNITURE_INFO sofa = furniture(3003, 1);
    std::snprintf(sofa.cFurnitureImg, sizeof sofa.cFurnitureImg, "%s", "sofa_look");
    loadTables({furniture(3001, 1), sofa}, {item(300001, 3001, 5, 1), item(300003, 3003, 1, 1)});
    family->getFurnitureInvetoryList()[3001] = owned(3001, 1, static_cast<int32_t>(clock + 600));
    enterOwnHome();
    cFurnitureInfoPopup* popup = openPlace(3);
    ASSERT_NE(popup, nullptr);
    cFamilyFurniture* widget = home()->getFamilyFurnitureByIndex(3);
    ASSERT_NE(widget, nullptr);
    // The catalogue is opened by its button first, as a player would do, before a row in it is
    // pressed.
    ASSERT_TRUE(popup->getChangeBtnUILayer()->sendCommand("<btn>furniture_list"));
    cFurnitureSlot* row = catalogueRow(popup, 3003);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->getSlotUI()->sendCommand("<btn>list"));
    // The preview is an additional child of the place's widget, found by its own tag. The
    // installed piece's layer stays in the widget and is just hidden, which is why closing can
    // bring it back without loading anything anew.
    auto* preview = dynamic_cast<CCZqUILayer*>(widget->getChildByTag(cFamilyFurniture::kTagPreviewLayer));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(std::string(preview->getMultiSceneName().c_str()), "sofa_look");
    EXPECT_TRUE(shown(preview, "<_scene>furniture_select"));
    // The installed 3001 has a running buff, yet the preview of 3003 must not carry the buff mark.
    EXPECT_FALSE(shown(preview, "<_scene>furniture_buff"));
    EXPECT_FALSE(widget->getChildByTag(cFamilyFurniture::kTagSlotLayer)->isVisible());
    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    EXPECT_EQ(widget->getChildByTag(cFamilyFurniture::kTagPreviewLayer), nullptr);
    EXPECT_TRUE(widget->getChildByTag(cFamilyFurniture::kTagSlotLayer)->isVisible());
}

TEST_F(FamilyFurniturePopupsTest, AFurnitureListAnswerRedrawsTheOpenCatalogue) {
    cFurnitureInfoPopup* popup = ownPlace(static_cast<int32_t>(clock + 600));
    ASSERT_NE(popup, nullptr);
    // Looks the row up again on each call, because the answer redraws the catalogue and a slot
    // pointer taken before it may no longer be valid.
    auto owns = [&](int id) {
        cFurnitureSlot* slot = catalogueRow(popup, id);
        return shown(slot ? slot->getSlotUI() : nullptr, "<_scene>own");
    };
    ASSERT_FALSE(owns(3003));
    // The family's list now holds 3003 as well.
    std::vector<char> body;
    // Layout of the list answer: an int32 at byte 0, a uint16 count at byte 4 and the records
    // packed from byte 6 on. With three pieces the last one starts at 6 + 2 * sizeof(stFurniture).
    // The leading value is 1 here and 0 in the test where the list belongs to a visited home.
    put(body, 0, int32_t{1});
    put(body, 4, uint16_t{3});
    put(body, 6, owned(3001, 1, static_cast<int32_t>(clock + 600)));
    put(body, 6 + sizeof(stFurniture), owned(3002, 0, 0));
    put(body, 6 + 2 * sizeof(stFurniture), owned(3003, 0, 0));
    receive(netid::SC_FAMILY_FURNITURE_LIST, body);
    // The same pointer shows that the open popup was refreshed in place and not closed and opened
    // again.
    ASSERT_EQ(furniturePopup(), popup);
    EXPECT_TRUE(owns(3003));
    EXPECT_TRUE(owns(3002));
    EXPECT_EQ(cGlobal::sharedClass()->getSelectItemInfoUID(), 3001);  // the installed piece is shown again
}

TEST_F(FamilyFurniturePopupsTest, APlaceWithoutRowsHidesTheCatalogueAndAVisitorSeesThePieceOnly) {
    // Slot 2 is in the layout table, but none of the loaded pieces belongs to it, so the popup
    // opens and has nothing to list.
    cFurnitureInfoPopup* empty = ownPlace(static_cast<int32_t>(clock + 600), 1, 2);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(shown(empty->getChangeBtnUILayer(), "<btn>furniture_list"));
    EXPECT_TRUE(listed(empty).empty());
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFurnitureInfoPopup::kTag);
    // The visitor's popup is built directly, with `false` as the own-home flag, so that no second
    // family is needed. The first popup is removed beforehand because lookups go by the same tag.
    cFurnitureInfoPopup* visit = cFurnitureInfoPopup::node();
    ASSERT_TRUE(visit && visit->initFurnitureInfoPopup(place(3, 2), false));
    EXPECT_EQ(visit->getPopupType(), cFurnitureInfoPopup::TYPE_VISIT);
    ASSERT_NE(visit->getDescUILayer(), nullptr);
    EXPECT_EQ(std::string(visit->getDescUILayer()->getMultiSceneName().c_str()), "furniture_visit");
    EXPECT_EQ(std::string(visit->getChangeBtnUILayer()->getMultiSceneName().c_str()), "furniture_btn_for_visit");
    EXPECT_EQ(visit->getListUILayer(), nullptr);
}

TEST_F(FamilyFurniturePopupsTest, ChoosingACatalogueRowShowsBuyOrInstallOnlyWhereTheyApply) {
    struct Case {
        int grade;
        int chosen;
        bool buy;
        bool install;
    };
    // The cases cover each state of a piece. 3001 is already installed, so neither button applies.
    // 3002 is stored and can be installed with grade 0 but not with grade 3. 3003 is not owned and
    // is for sale, so it can just be bought. The two rows for 3002 differ in the grade alone,
    // which ties the missing install button to the grade.
    for (const Case& c : std::vector<Case>{{0, 3001, false, false}, {0, 3002, false, true}, {3, 3002, false, false},
                                           {0, 3003, true, false}}) {
        cFurnitureInfoPopup* popup = ownPlace(static_cast<int32_t>(clock + 600), 1, 3, c.grade);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->getChangeBtnUILayer()->sendCommand("<btn>furniture_list"));
        EXPECT_TRUE(popup->getListUILayer()->isVisible());
        cFurnitureSlot* slot = catalogueRow(popup, c.chosen);
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->getSlotUI()->sendCommand("<btn>list"));
        EXPECT_EQ(cGlobal::sharedClass()->getSelectItemInfoUID(), c.chosen);
        EXPECT_TRUE(shown(slot->getSlotUI(), "<_scene>list_select"));
        EXPECT_EQ(shown(popup->getDescUILayer(), "<btn>buy"), c.buy) << c.chosen << " grade " << c.grade;
        EXPECT_EQ(shown(popup->getDescUILayer(), "<btn>install"), c.install) << c.chosen << " grade " << c.grade;
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFurnitureInfoPopup::kTag);
        // The next pass calls ownPlace again, which joins the family with another grade, so the
        // member and the popup of this pass have to be gone by then.
        family->removeMember(kMe);
    }
}

TEST_F(FamilyFurniturePopupsTest, TheBuffCountdownRunsEverySecondAndEndsWithTheExtensionButton) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, that is one day, one hour, one minute and one
    // second. Each field of the countdown is thereby non-zero and a dropped or swapped unit can be
    // noticed.
    cFurnitureInfoPopup* popup = ownPlace(static_cast<int32_t>(clock + 90061));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textIn(popup->getDescUILayer(), "<text>using_info2"), "01:01:01:01");
    EXPECT_FALSE(shown(popup->getDescUILayer(), "<btn>addbuy"));
    // Leaves exactly one second. The clock is moved by hand, and the one-second frame after it
    // lets the popup's timer run and rewrite the text.
    clock += 90060;
    frames(1, 1.0f);
    EXPECT_EQ(textIn(popup->getDescUILayer(), "<text>using_info2"), "00:00:00:01");
    // Now the end time equals the clock, and this counts as ended: the text switches at zero
    // seconds left and not one second later.
    clock += 1;
    frames(1, 1.0f);
    EXPECT_EQ(textIn(popup->getDescUILayer(), "<text>using_info2"), "ended");
}

TEST_F(FamilyFurniturePopupsTest, AnEndedTakenBuffWithoutTakesLeftOffersTheExtension) {
    enterLobby();
    joinFamily(0);
    // Kind 2 is a buff that has to be taken. It ended five seconds ago, and the next line removes
    // the last take, so the popup must offer the purchase of an extension and no longer the take
    // button. The change has to come before the popup opens, as its buttons are checked without
    // any refresh.
    standardPlace(static_cast<int32_t>(clock - 5), 2);
    family->getFurnitureInvetoryList()[3001].iBuffAllGetCnt = 0;
    enterOwnHome();
    cFurnitureInfoPopup* popup = openPlace(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup->getDescUILayer(), "<btn>addbuy"));
    EXPECT_FALSE(shown(popup->getDescUILayer(), "<btn>getbuff"));
    EXPECT_EQ(textIn(popup->getDescUILayer(), "<text>using_info2"), "ended");
}

TEST_F(FamilyFurniturePopupsTest, TheExtensionNeedsTheRingsAndItsPurchaseSendsOneRequest) {
    enterLobby();
    joinFamily(0);
    standardPlace(static_cast<int32_t>(clock - 5));
    enterOwnHome();
    // One ring less than the extension's price of 500, to test the limit from below; the second
    // half of the test uses exactly 500, which has to be enough.
    setRings(499);
    cFurnitureInfoPopup* popup = openPlace(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup->getDescUILayer(), "<btn>addbuy"));
    EXPECT_TRUE(popup->getDescUILayer()->sendCommand("<btn>addbuy"));
    // The refusal box is recognised by the string keys of its body and title. The missing-ring
    // text differs from the one for a missing permit, v64_1111, so the two reasons can be told
    // apart.
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagPermission)), "v64_1112");
    EXPECT_EQ(titleOf(box(cFamilyManager::kTagPermission)), "v64_1228");
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cBuyFurniturePopup::kTag), nullptr);
    // A closing popup remains registered for a moment, so half a second of frames has to pass
    // before its absence can be checked.
    frames(5, 0.1f);
    EXPECT_EQ(furniturePopup(), nullptr);
    // The box is taken away by hand so that the second attempt starts without the refusal still on
    // the screen.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagPermission);
    setRings(500);
    popup = openPlace(3);
    ASSERT_NE(popup, nullptr);
    popup->getDescUILayer()->sendCommand("<btn>addbuy");
    auto* buy = dynamic_cast<cBuyFurniturePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cBuyFurniturePopup::kTag));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getKind(), cBuyFurniturePopup::BUY_EXTENSION);
    EXPECT_EQ(buy->getSellingItemId(), 310001);
    EXPECT_NE(furniturePopup(), nullptr);  // the furniture popup stays under the purchase
    // Requests sent while the home and popups were opening are dropped, so the count below covers
    // the two presses alone.
    clearSent();
    EXPECT_TRUE(buy->sendCommand("<btn>ok"));
    EXPECT_TRUE(buy->sendCommand("<btn>ok"));  // a second press while it closes
    // Both presses are accepted as commands, but exactly one request may go out; a second one
    // would buy the extension twice.
    const auto bodies = sent(2811);
    ASSERT_EQ(bodies.size(), 1u);
    // The body is 26 bytes long. The fields checked are the player value at 0, the item id at 4,
    // the amount at 8 and the store kind at 14. The id is the item's, 310001, and not the
    // furniture's, 3001.
    ASSERT_EQ(bodies[0].size(), 26u);
    EXPECT_EQ(read<int32_t>(bodies[0], 0), 5);  // the player value
    EXPECT_EQ(read<int32_t>(bodies[0], 4), 310001);
    EXPECT_EQ(read<int32_t>(bodies[0], 8), 1);
    EXPECT_EQ(read<int32_t>(bodies[0], 14), 0);  // store kind
    // The furniture popup is gone as soon as the purchase is confirmed, whereas the purchase popup
    // itself needs the frames below to close.
    EXPECT_EQ(furniturePopup(), nullptr);
    frames(5, 0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cBuyFurniturePopup::kTag), nullptr);
}

TEST_F(FamilyFurniturePopupsTest, TheShopsPurchasePricesTheFurnitureItselfAndNeedsTheRingPermit) {
    enterLobby();
    // Grade 3 lacks the ring permit. With 1000 rings against a price of 100 the amount is no
    // obstacle, so the refusal can come from the grade alone.
    joinFamily(3);
    standardPlace(0);
    setRings(1000);
    // The shop passes a furniture id and the popup finds the item that sells it, 300003 for 3003.
    // The popup opens even without the permit, which is checked when OK is pressed.
    cBuyFurniturePopup* buy = cBuyFurniturePopup::show(3003, cBuyFurniturePopup::BUY_SHOP);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(std::string(buy->getMultiSceneName().c_str()), "pop_pay_shop");
    EXPECT_EQ(buy->getSellingItemId(), 300003);
    clearSent();
    buy->sendCommand("<btn>ok");
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagPermission)), "v64_1111");
    EXPECT_TRUE(sent(2811).empty());
}

TEST_F(FamilyFurniturePopupsTest, TheBuffRequestShowsTheWaitOnlyWhenItIsSent) {
    // Kind 3 with an end time of 0 is a buff that the user starts and that has not been started
    // yet, so the use button is offered.
    cFurnitureInfoPopup* popup = ownPlace(0, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup->getDescUILayer(), "<btn>usebuff"));  // not started yet
    clearSent();
    EXPECT_TRUE(popup->getDescUILayer()->sendCommand("<btn>usebuff"));
    const auto bodies = sent(6158);
    ASSERT_EQ(bodies.size(), 1u);
    // The request holds the user's 64-bit id first and the furniture id from byte 8 on.
    EXPECT_EQ(read<int64_t>(bodies[0], 0), kMe);
    EXPECT_EQ(read<int32_t>(bodies[0], 8), 3001);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    EXPECT_NE(dynamic_cast<cIndicatorPopup*>(popups->getInstantPopupByTag(cFurnitureInfoPopup::kTagIndicator)), nullptr);
    // No answer arrives in this test, so the wait indicator is removed by hand; otherwise the last
    // check would find this one.
    popups->removeInstantPopupByTag(cFurnitureInfoPopup::kTagIndicator);
    // Without a selected furniture nothing goes out and no wait shows.
    popup = openPlace(3);
    ASSERT_NE(popup, nullptr);
    // Opening the popup selects the installed piece, so the selection has to be cleared after
    // openPlace and not before it.
    cGlobal::sharedClass()->setSelectItemInfoUID(0);
    clearSent();
    popup->getDescUILayer()->sendCommand("<btn>usebuff");
    EXPECT_TRUE(sent(6158).empty());
    EXPECT_EQ(popups->getInstantPopupByTag(cFurnitureInfoPopup::kTagIndicator), nullptr);
}

TEST_F(FamilyFurniturePopupsTest, HidingThePopupLeavesTheShowPopupThatBringsItBack) {
    cFurnitureInfoPopup* popup = ownPlace(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getChangeBtnUILayer()->sendCommand("<btn>family_hide"));
    // Hiding leaves the popup alive and just makes it invisible, so the pointer stays valid and
    // the show button can bring back the same object.
    EXPECT_FALSE(popup->isVisible());
    auto* stand = dynamic_cast<cShowFurnitureInfoPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cShowFurnitureInfoPopup::kTag));
    ASSERT_NE(stand, nullptr);
    EXPECT_TRUE(stand->sendCommand("<btn>show"));
    EXPECT_TRUE(popup->isVisible());
    // Closing returns the place to its unselected look.
    cFamilyFurniture* widget = home()->getFamilyFurnitureByIndex(3);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->selected());
    EXPECT_TRUE(popup->sendCommand("<btn>close"));
    EXPECT_FALSE(widget->selected());
}

// ---- the owned list ----

class FamilyOwnedFurnitureTest : public FamilyFurniturePopupsTest {
protected:
    // Seven pieces: four stands, two sofas and a drawer; 4003 is installed.
    void ownSeven() {
        std::vector<FAMILY_FURNITURE_INFO> rows;
        std::vector<_ITEM_INFO> items;
        int n = 0;
        for (int id : {4001, 4002, 4003, 4004, 5001, 5002, 8001}) {
            rows.push_back(furniture(id, 1));
            // Display orders fall from 10 for 4001 to 4 for 8001, the reverse of the ids, so a
            // list sorted by id would not pass. All rows share the same type and look, which
            // leaves the id as the one thing by which the category filter can separate stands,
            // sofas and the drawer.
            items.push_back(item(300001 + n, id, 10 - n, 1));
            family->getFurnitureInvetoryList()[id] = owned(id, id == 4003 ? 1 : 0, 0);
            ++n;
        }
        loadTables(rows, items);
    }
    // The list as the home's system furniture of sub type 2 opens it.
    cHaveFuniturePopup* openList() {
        home()->gotoSystemFurnitureFunction(2);
        return dynamic_cast<cHaveFuniturePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cHaveFuniturePopup::kTag));
    }
    static std::vector<int> idsOf(cHaveFuniturePopup* list) {
        // Reads the cells row by row from left to right, giving the order a player sees. A short
        // last row has null cells at its end, and these are skipped.
        std::vector<int> ids;
        CCZqScrollLayer* scroll = list->getList();
        for (int r = 0; r < scroll->getItemCount(); ++r)
            for (int i = 0; i < cHaveFuniturePopup::kCellsPerRow; ++i)
                if (cHaveFunitureSlot* cell = list->getCell(r, i)) ids.push_back(cell->getFurnitureId());
        return ids;
    }
};

TEST_F(FamilyOwnedFurnitureTest, SevenPiecesMakeRowsOfFiveAndTwoInstalledFirstThenByDisplayOrder) {
    enterLobby();
    joinFamily(0);
    ownSeven();
    enterOwnHome();
    cHaveFuniturePopup* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCategory(), FURNITURE_CATEGORY_ALL);
    ASSERT_EQ(list->getList()->getItemCount(), 2);
    EXPECT_EQ(list->getList()->getItemByIndex(0)->getChildrenCount(), 5u);
    EXPECT_EQ(list->getList()->getItemByIndex(1)->getChildrenCount(), 2u);
    // 4003 leads because it is installed, although its display order is 8. The others follow
    // upwards by display order: 8001 with 4, 5002 with 5, 5001 with 6, 4004 with 7, 4002 with 9
    // and 4001 with 10.
    EXPECT_EQ(idsOf(list), (std::vector<int>{4003, 8001, 5002, 5001, 4004, 4002, 4001}));
    EXPECT_FALSE(shown(list, "<scene>no_list"));
    EXPECT_TRUE(shown(list, "<scene>all_text"));
    // The sofa filter, then the same filter again, then a kind without pieces.
    CCZqUILayer* sort = list->GetButtonsUI();
    ASSERT_NE(sort, nullptr);
    EXPECT_FALSE(sort->isVisible());
    // Both sizes are taken while the menu is closed, to compare them with the list's clipping area
    // after opening and closing it.
    const engine::Rect listClip = list->getList()->getClippingRect();
    const engine::Rect menuBox = list->getControl("<layer>extend_menu")->getBoundingBox();
    EXPECT_TRUE(list->sendCommand("<btn>sort_down"));
    EXPECT_TRUE(sort->isVisible());
    EXPECT_TRUE(shown(list, "<btn>sort_up"));
    EXPECT_EQ(list->getList()->getClippingRect().size.height, menuBox.size.height);  // the open menu clips the list
    EXPECT_TRUE(list->sendCommand("<btn>sort_up"));
    EXPECT_EQ(list->getList()->getClippingRect().size.height, listClip.size.height);
    EXPECT_TRUE(list->sendCommand("<btn>sort_down"));
    EXPECT_TRUE(sort->sendCommand("<btn>sofa"));
    EXPECT_EQ(idsOf(list), (std::vector<int>{5002, 5001}));
    EXPECT_TRUE(shown(sort, "<btn>sofa_s"));
    EXPECT_FALSE(shown(sort, "<btn>sofa"));
    // The cell's address serves as proof: choosing the active filter again must keep the same cell
    // objects.
    cHaveFunitureSlot* before = list->getCell(0, 0);
    sort->sendCommand("<btn>sofa");
    EXPECT_EQ(list->getCell(0, 0), before);  // nothing rebuilt
    sort->sendCommand("<btn>tea_table");
    // None of the seven pieces is a tea table, so the list runs empty and the hint for an empty
    // list has to appear.
    EXPECT_TRUE(idsOf(list).empty());
    EXPECT_TRUE(shown(list, "<scene>no_list"));
}

TEST_F(FamilyOwnedFurnitureTest, AVisitedHomeOpensTooltipsOnlyWithTheOptionAndNeverTheInstallButton) {
    enterLobby();
    joinFamily(0);
    ownSeven();
    enterOwnHome();
    // The player still stands in the own home scene; changing the shown family's id is enough to
    // make the list treat it as a visited home.
    home()->setShowFamilyID(99);  // the home now shows another family
    // That home's furniture list (not the own family's).
    std::vector<char> body;
    put(body, 0, int32_t{0});
    put(body, 4, uint16_t{1});
    put(body, 6, owned(4001, 0, 0));
    receive(netid::SC_FAMILY_FURNITURE_LIST, body);
    // The same tap is tried without and with the group option. The cell accepts the command both
    // times, and the option decides whether the mark and the tooltip appear.
    for (const int64_t option : {0LL, 1LL}) {
        setGroups({{1, OPT_FAMILY_Info_Control_Furniture, option}});
        writeLayouts();
        cHaveFuniturePopup* list = openList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(idsOf(list), (std::vector<int>{4001}));
        cHaveFunitureSlot* cell = list->getCell(0, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->sendCommand("<btn>list_bg"));
        EXPECT_EQ(shown(cell, "<_scene>list_bg_select"), option != 0);
        cHaveFunitureToolTipPopup* tip = nullptr;
        // The tooltip is a child of the list's own UI node and is not looked up through the popup
        // manager, so the children are searched by type.
        for (engine::Node* child : list->getUINode()->getChildren())
            if (auto* t = dynamic_cast<cHaveFunitureToolTipPopup*>(child)) tip = t;
        EXPECT_EQ(tip != nullptr, option != 0);
        if (tip) { EXPECT_FALSE(shown(tip, "<btn>furniture_list")); }
        // Each pass needs a list opened under its own option value, and this removal keeps
        // openList from finding the earlier one by tag.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cHaveFuniturePopup::kTag);
    }
}

TEST_F(FamilyOwnedFurnitureTest, TheOwnHomesTooltipInstallsAStoredPiece) {
    enterLobby();
    joinFamily(0);
    ownSeven();
    enterOwnHome();
    cHaveFuniturePopup* list = openList();
    ASSERT_NE(list, nullptr);
    // With five cells to a row, row 1 cell 1 is index 5 + 1 = 6. It holds 4001, which comes last
    // because its display order of 10 is the highest.
    cHaveFunitureSlot* stored = list->getCell(1, 1);  // 4001, the seventh cell
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getFurnitureId(), 4001);
    EXPECT_TRUE(stored->sendCommand("<btn>list_bg"));
    EXPECT_TRUE(shown(stored, "<_scene>list_bg_select"));
    EXPECT_FALSE(shown(list->getCell(0, 1), "<_scene>list_bg_select"));  // only the tapped row's cell
    cHaveFunitureToolTipPopup* tip = nullptr;
    for (engine::Node* child : list->getUINode()->getChildren())
        if (auto* t = dynamic_cast<cHaveFunitureToolTipPopup*>(child)) tip = t;
    ASSERT_NE(tip, nullptr);
    // Of the two tooltip scenes, R is the one written with the install button in this fixture, so
    // the press below depends on this cell getting it.
    EXPECT_EQ(std::string(tip->getMultiSceneName().c_str()), "holding_list_info_R");
    EXPECT_TRUE(shown(tip, "<btn>furniture_list"));
    clearSent();
    EXPECT_TRUE(tip->sendCommand("<btn>furniture_list"));
    const auto bodies = sent(6157);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(read<int64_t>(bodies[0], 0), kMe);
    // The piece sent is the one of the tapped cell, and it comes after the eight bytes of the
    // user's id.
    EXPECT_EQ(read<int32_t>(bodies[0], 8), 4001);
}

TEST_F(FamilyFurniturePopupsTest, TheBuffInformationOfATakenBuffShowsItsTakeDuration) {
    enterLobby();
    FAMILY_FURNITURE_INFO taken = furniture(3001, 2);
    // The duration shown for a buff of kind 2 is how long one take lasts, so it is set on the
    // furniture row; no owned piece and no home are needed for this popup.
    taken.iBuffGetTime = 90061;
    loadTables({taken, furniture(3002, 1)}, {item(300001, 3001, 1, 1), item(300002, 3002, 1, 1), item(310001, 3001, 0, 1, 1500)});
    // The argument is an item id, 300001, from which the popup gets to the furniture 3001. An id
    // without an item row gives null, as the last check of the test shows.
    cFamilyFurnitureInfoPopup* info = cFamilyFurnitureInfoPopup::show(300001);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(std::string(info->getMultiSceneName().c_str()), "pop_buffinfo2");
    EXPECT_EQ(textIn(info, "<text>time1"), "1 d 01:01:01");
    EXPECT_TRUE(shown(info, "<btn>icon3_big"));
    EXPECT_FALSE(shown(info, "<btn>icon1_big"));
    // The price is that of the extension item 310001, 1500, and not the 100 for which 300001 sells
    // the piece itself.
    EXPECT_EQ(textIn(info, "<text>money1"), familyui::money(1500));
    EXPECT_TRUE(info->sendCommand("<btn>icon3_big"));
    engine::Node* holder = info->getControl("<layer>buffinfo_tooltip1");
    EXPECT_NE(dynamic_cast<cFamilyFurnitureInfoTooltipPopup*>(holder->getChildByTag(cFamilyFurnitureInfoPopup::kTagTooltip)), nullptr);
    // A second press on the same icon works as a switch and removes the tooltip from its holder
    // layer.
    info->sendCommand("<btn>icon3_big");
    EXPECT_EQ(holder->getChildByTag(cFamilyFurnitureInfoPopup::kTagTooltip), nullptr);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyFurnitureInfoPopup::kTag);
    auto* passive = cFamilyFurnitureInfoPopup::show(300002);
    // 3002 is of kind 1 and therefore uses the other scene, pop_buffinfo1, which completes the
    // choice by kind.
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(std::string(passive->getMultiSceneName().c_str()), "pop_buffinfo1");
    EXPECT_EQ(cFamilyFurnitureInfoPopup::show(999999), nullptr);
}


// The furniture popup's own install and purchase: a stored piece installs with the user's id and
// the piece, a piece for sale is bought with the family's rings; both close the popup.
TEST_F(FamilyFurniturePopupsTest, ThePopupInstallsAStoredPieceAndBuysOneForSaleClosingItself) {
    cFurnitureInfoPopup* popup = ownPlace(static_cast<int32_t>(clock + 600));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->getChangeBtnUILayer()->sendCommand("<btn>furniture_list"));
    ASSERT_NE(catalogueRow(popup, 3002), nullptr);
    ASSERT_TRUE(catalogueRow(popup, 3002)->getSlotUI()->sendCommand("<btn>list"));
    clearSent();
    ASSERT_TRUE(popup->getDescUILayer()->sendCommand("<btn>install"));
    const auto installs = sent(6157);
    ASSERT_EQ(installs.size(), 1u);
    // Twelve bytes are the 64-bit user id and the 32-bit furniture id with nothing between or
    // after them.
    ASSERT_EQ(installs[0].size(), 12u);
    EXPECT_EQ(read<int64_t>(installs[0], 0), kMe);
    EXPECT_EQ(read<int32_t>(installs[0], 8), 3002);
    frames(5, 0.1f);
    EXPECT_EQ(furniturePopup(), nullptr);

    // The install request got no answer, so the inventory is unchanged and 3003 is still unowned
    // when the popup is opened again. 1000 rings are well above its price of 100.
    setRings(1000);
    popup = openPlace(3);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->getChangeBtnUILayer()->sendCommand("<btn>furniture_list"));
    ASSERT_TRUE(catalogueRow(popup, 3003)->getSlotUI()->sendCommand("<btn>list"));
    ASSERT_TRUE(popup->getDescUILayer()->sendCommand("<btn>buy"));
    auto* buy = dynamic_cast<cBuyFurniturePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cBuyFurniturePopup::kTag));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getSellingItemId(), 300003);
    clearSent();
    ASSERT_TRUE(buy->sendCommand("<btn>ok"));
    const auto bodies = sent(2811);
    ASSERT_EQ(bodies.size(), 1u);
    // The purchase names the item 300003, while the install request above names the furniture
    // itself.
    EXPECT_EQ(read<int32_t>(bodies[0], 4), 300003);
    EXPECT_EQ(furniturePopup(), nullptr);
    // Closing through a purchase must also clear the place's selection in the home, just as the
    // close button does.
    EXPECT_FALSE(home()->getFamilyFurnitureByIndex(3)->selected());
}


// The tooltip's close button and a touch outside it both clear the cell's selection mark.
TEST_F(FamilyOwnedFurnitureTest, ClosingTheTooltipOrTouchingOutsideClearsTheSelection) {
    enterLobby();
    joinFamily(0);
    ownSeven();
    enterOwnHome();
    cHaveFuniturePopup* list = openList();
    ASSERT_NE(list, nullptr);
    // A tooltip that is closing is still a child of the list for some frames, so it is passed over
    // here; otherwise the second pass could pick up the first pass's tooltip.
    auto tipOf = [&]() -> cHaveFunitureToolTipPopup* {
        for (engine::Node* child : list->getUINode()->getChildren())
            if (auto* t = dynamic_cast<cHaveFunitureToolTipPopup*>(child); t && !t->getIsClosingPopup()) return t;
        return nullptr;
    };
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "touch outside");
        // Both passes use the same cell, so the second one also proves that a cleared cell can be
        // selected again.
        cHaveFunitureSlot* cell = list->getCell(0, 1);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->sendCommand("<btn>list_bg"));
        ASSERT_TRUE(shown(cell, "<_scene>list_bg_select"));
        cHaveFunitureToolTipPopup* tip = tipOf();
        ASSERT_NE(tip, nullptr);
        if (byButton) {
            ASSERT_TRUE(tip->sendCommand("<btn>close"));
        } else {
            engine::Touch touch;
            // The point lies far outside any control, and the touch is handed straight to the
            // tooltip, without the event dispatcher.
            touch.setTouchInfo(0, engine::Vec2(-5000, -5000));
            tip->onTouchBegan(&touch, nullptr);
        }
        // The mark has to be gone at once, before any frame runs, while the tooltip itself may
        // still be closing.
        EXPECT_FALSE(shown(cell, "<_scene>list_bg_select"));
        frames(5, 0.1f);
        EXPECT_EQ(tipOf(), nullptr);
        // Just the tooltip closes; the list under it has to stay open.
        EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cHaveFuniturePopup::kTag), nullptr);
    }
}

}  // namespace
}  // namespace familytest
