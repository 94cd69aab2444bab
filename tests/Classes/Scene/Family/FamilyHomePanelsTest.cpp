// The family home's side panels and small popups, driven through the controls their layouts
// built: emoticons and the dice motion, the colour choice and its cool-down, the name-tag
// switches, opening and closing, the character info popup, the first visit's welcome and
// tutorial, and the furniture buff popup.
#include "FamilyHomeFixture.h"
#include "FamilyManageLayouts.h"
#include "client/cNet.h"
#include "screens/Family/Home/FamilyHomeLists.h"
#include "screens/Family/Home/cFamilyAcquisitionBuffPopup.h"
#include "screens/Family/Home/cFamilyHomePopups.h"
#include "screens/Family/Home/cFamilyHomeSlideUI.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cFamilyManageTabPopup.h"
#include "screens/Family/cFamilyMemberGradeChangePopup.h"
#include "screens/Family/cFamilySafePopup.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/cOption.h"
#include "engine/Director.h"

namespace familytest {
namespace {

// Builds the controls of the colour panel's inner layout. The buttons carry a plain number while
// the overlays carry two digits, so colour 3 gets "<btn>color_3", "<scene>color_03_select" and
// "<scene>color_03_d". A change to either format breaks the names the tests send and look up. With
// the four check-box controls added at the end, the list holds 6 * 3 + 4 = 22 tracks.
std::vector<std::string> colourControls() {
    std::vector<std::string> tracks;
    for (int k = 1; k <= 6; ++k) {
        // One buffer serves the three names of a pass. That works because push_back stores a
        // std::string before the next snprintf overwrites the characters.
        char name[40];
        std::snprintf(name, sizeof name, "<btn>color_%d", k);
        tracks.push_back(scene(name, "panel", 10 * k, 10));
        std::snprintf(name, sizeof name, "<scene>color_%02d_select", k);
        tracks.push_back(scene(name, "panel", 10 * k, 30));
        std::snprintf(name, sizeof name, "<scene>color_%02d_d", k);
        tracks.push_back(scene(name, "panel", 10 * k, 50));
    }
    for (const char* extra : {"<btn>check_box1", "<btn>check_box2", "<scene>check1", "<scene>check2"})
        tracks.push_back(scene(extra, "panel", 100, 70));
    return tracks;
}

class FamilyHomePanelsTest : public FamilyHomeFixture {
protected:
    // The layout files, texts and options have to be in place before a test enters the home,
    // because the home builds its title bar and panels from them. The base SetUp runs first, since
    // the code after it already uses dir and g.
    void SetUp() override {
        FamilyHomeFixture::SetUp();
        // The emoticon panel has one layout per stage: the button while closed, then the opening
        // and the closing animation. The emoticon buttons sit in a fourth layout, which ends up
        // inside the "<_layer>imoticon" holder; inner() fetches it from there.
        dir.write("spr/pop_imoticon.zqspr",
                  file({multi("family_imoticon_btn", {scene("<_btn>open")}),
                        multi("family_imoticon_open", {layer("<_layer>imoticon", 10), scene("<_btn>close")}),
                        multi("family_imoticon_close", {layer("<_layer>imoticon", 10)}),
                        multi("family_imoticon_all", {scene("<btn>imoticon_12"), scene("<btn>imoticon_motion", "panel", 90)})}));
        // Collected in a vector rather than written at once, because the management layouts are
        // added before the file is built. The "<layer>" tracks of "home" are the holders that the
        // tests look up to see whether a panel's button or the title is there.
        std::vector<std::string> multis = {multi("home", {layer("<layer>character_color_btn", 10), layer("<layer>family_imoticon_btn", 40),
                                       layer("<layer>title_layer", 70), scene("<btn>btn_join", "panel", 150, 10),
                                       text("<_text>join", 100), text("<_text>join_ok", 130),
                                       layer("<layer>manage_btn", 160), layer("<layer>home", 0)}),
                        multi("manage_btn_open", {scene("<btn>info_manage"), scene("<btn>member_manage", "panel", 90)}),
                        multi("manage_btn_close", {}),
                        multi("pop_ring", {text("<text>ring_num", 10)}),
                        multi("home_title_member", {text("<text>family_name", 10), scene("<btn>manage", "panel", 150, 10),
                                                    scene("<btn>total_familing", "panel", 120, 40),
                                                    text("<text>total_familing", 40), scene("<scene>ring", "panel", 150, 40)}),
                        multi("home_title_visit", {text("<text>family_name", 10), text("<text>total_familing", 40)}),
                        multi("pop_character_color_btn", {scene("<_btn>open")}),
                        multi("pop_character_color_open", {layer("<_layer>ui", 10), scene("<_btn>close")}),
                        multi("pop_character_color_close", {layer("<_layer>ui", 10)}),
                        multi("pop_character_color_ui", colourControls()),
                        multi("family_touch_info_my_R", {scene("<btn>info")}),
                        multi("family_touch_info_other_R", {scene("<btn>info"), scene("<btn>clover")}),
                        multi("family_touch_info_other_L", {scene("<btn>info")}),
                        multi("home_1st_make", {layer("<_layer>emblem", 10), text("<_text>family_name", 40)}),
                        multi("pop_buff", {layer("<layer>buff", 10), text("<text>info2", 40), text("<text>info3", 70),
                                           scene("<btn>ok")}),
                        multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)}),
                        multi("pop_ok", okBoxTracks())};
        // The management popups' layouts join the home's in the one Family_main file, and their
        // scenes go in as the second argument. The manage-menu test needs both sets, as it goes
        // from the title bar to the management popup.
        ManageLayouts manage = manageLayouts(yesNoBoxTracks());
        multis.insert(multis.end(), manage.multis.begin(), manage.multis.end());
        dir.write("spr/Family_main.zqspr", file(multis, manage.scenes));
        dir.write("spr/Family_home.zqspr",
                  file({multi("home_eft_tutorial", {layer("<layer>tutorial", 10)}), multi("home_eft_tutorial_play", {}),
                        multi("home_eft_tutorial_idle", {})}));
        ZqFileUtils::ClearSearchPath();
        // The texts keep their ##...## marks so that a test can see the value put in: with a 30 s
        // cool-down the first one must read "wait 30 s". Where no text is set here, as for
        // v64_1315, the tests expect the bare key in the box.
        cStringTable::sharedClass()->setText("v64_1217", "wait ##CoolTime## s");
        cStringTable::sharedClass()->setText("v64_1295", "welcome to ##FamilyName##");
        cStringTable::sharedClass()->setText("v62_1206", "home of ##FamilyName##");
        cStringTable::sharedClass()->setText("v62_1201", "ask to join");
        // The value comes first and the option number second: option 94, the colour cool-down,
        // becomes 30 s. The colour test depends on this number in its box text and in the 31
        // seconds it lets pass.
        cDataFileManager::sharedClass()->setClientOption(30, 94);
        // Off by default, so that entering the own home does not queue the tutorial. The
        // first-visit test turns it on again before it enters.
        g->getOption()->setMyFamilyHomeUiTutorial(false);
    }
    // Takes the user to the own home as a family member, which is the case in which both side
    // panels exist; a visitor without a family gets null from the same two getters. It returns
    // void because the ASSERT macros require that.
    void enterWithPanels() {
        enterLobby();
        joinFamily(0);
        enterOwnHome();
        ASSERT_NE(home()->getEmoticonSlideUI(), nullptr);
        ASSERT_NE(home()->getViewOptionSlideUI(), nullptr);
    }
    // Opens a panel with its own button and lets the opening animation end (the panel's commands
    // then go through, as the callers' requests show).
    template <class Panel>
    void open(Panel* panel) {
        // State layer 0 is the closed panel, the one that holds the open button. The four frames
        // of 0.2 s give the opening 0.8 s to end, and the state check confirms that it did, since
        // a command sent earlier would be dropped.
        ASSERT_TRUE(panel->getStateLayer(0)->sendCommand("<_btn>open"));
        frames(4, 0.2f);
        ASSERT_EQ(panel->getState(), cFamilyHomeSlideUI::STATE_OPEN);
    }
    // Finds the content layer, which hangs under the holder as the child with tag 0. The lookup
    // starts from the layer of the current state, so call it again after a state change instead of
    // keeping the pointer. The result is null if the holder is absent, has no such child, or the
    // child is of another type.
    static CCZqUILayerEx* inner(cFamilyHomeSlideUI* panel, const char* holder) {
        engine::Node* place = panel->getStateLayer(panel->getState())->getControl(holder);
        return place ? dynamic_cast<CCZqUILayerEx*>(place->getChildByTag(0)) : nullptr;
    }
    // Builds the expected chat body: 252 zeroed bytes with the kind in byte 0 and the number in
    // byte 1. chat(5, 12) starts 5, 12, 0 for an emoticon, and chat(6, -1) starts 6, 0, 0 for the
    // dice motion, because a negative number leaves byte 1 at zero.
    static std::vector<char> chat(uint8_t kind, int number) {
        std::vector<char> body(252, 0);
        body[0] = static_cast<char>(kind);
        if (number >= 0) body[1] = static_cast<char>(number);
        return body;
    }
};

TEST_F(FamilyHomePanelsTest, AnEmoticonSendsItsNumberAndTheDiceMotionPassesTheFloodGuard) {
    cDataFileManager::sharedClass()->setClientOption(100, 89);  // one chat send within 100 s
    cDataFileManager::sharedClass()->setClientOption(1, 90);
    cDataFileManager::sharedClass()->setClientOption(60, 91);
    // The options above are set before the home is entered, so the guard's limit is already in
    // force when the first emoticon goes out.
    enterWithPanels();
    cFamilyChattingEmoticonSlideUI* panel = home()->getEmoticonSlideUI();
    open(panel);
    clearSent();
    ASSERT_TRUE(inner(panel, "<_layer>imoticon")->sendCommand("<btn>imoticon_12"));
    // The log was cleared just before, so comparing with a list of one body checks both the
    // content and that exactly one packet went out.
    EXPECT_EQ(sent(netid::CS_FAM_CHAT), std::vector<std::vector<char>>{chat(5, 12)});
    EXPECT_EQ(panel->getState(), cFamilyHomeSlideUI::STATE_CLOSING);  // the send closes the panel
    frames(4, 0.2f);
    EXPECT_EQ(panel->getState(), cFamilyHomeSlideUI::STATE_CLOSED);

    // With the flood guard blocking, emoticons send nothing and the dice motion still goes.
    open(panel);
    // Only about 1.6 s of frames lie between the first emoticon and this point, 0.8 s of closing
    // and 0.8 s of reopening. That is far inside the 100 s window, so the next emoticon has to be
    // held back.
    clearSent();
    ASSERT_TRUE(inner(panel, "<_layer>imoticon")->sendCommand("<btn>imoticon_12"));
    EXPECT_TRUE(sent(netid::CS_FAM_CHAT).empty());
    ASSERT_TRUE(inner(panel, "<_layer>imoticon")->sendCommand("<btn>imoticon_motion"));
    EXPECT_EQ(sent(netid::CS_FAM_CHAT), std::vector<std::vector<char>>{chat(6, -1)});
}

TEST_F(FamilyHomePanelsTest, OpeningOnePanelFadesTheOthersButtonAndCommandsWaitForTheAnimation) {
    enterWithPanels();
    cFamilyChattingEmoticonSlideUI* panel = home()->getEmoticonSlideUI();
    // The holder of the colour panel's button. It lives in the home layer, not in the emoticon
    // panel, which is why opening one panel can be seen to affect the other.
    engine::Node* otherButton = home()->getHomeUI()->getControl("<layer>character_color_btn");
    // The button is pressed directly instead of through open(), because open() would run the
    // animation to its end and the state in between is what is checked here. The layers swap at
    // once, before a frame has run.
    ASSERT_TRUE(panel->getStateLayer(0)->sendCommand("<_btn>open"));
    EXPECT_TRUE(panel->getStateLayer(1)->isVisible());
    EXPECT_FALSE(panel->getStateLayer(0)->isVisible());
    clearSent();
    // sendCommand() returns true although nothing goes out: the result says that the layer took
    // the command, not that the panel acted on it. The empty packet list is the real check.
    ASSERT_TRUE(inner(panel, "<_layer>imoticon")->sendCommand("<btn>imoticon_12"));  // still opening
    EXPECT_TRUE(sent(netid::CS_FAM_CHAT).empty());
    frames(4, 0.2f);
    EXPECT_FALSE(otherButton->isVisible());
    // A touch outside the open panel closes it; the button comes back after the closing animation.
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(-500, -500));
    // The touch closes the panel but is not claimed: onTouchBegan() returns false for a point
    // outside.
    EXPECT_FALSE(panel->onTouchBegan(&touch, nullptr));
    EXPECT_EQ(panel->getState(), cFamilyHomeSlideUI::STATE_CLOSING);
    frames(5, 0.2f);
    EXPECT_EQ(panel->getState(), cFamilyHomeSlideUI::STATE_CLOSED);
    EXPECT_TRUE(otherButton->isVisible());
}

TEST_F(FamilyHomePanelsTest, AColourChangeSendsOnceThenWaitsTheCoolDownAndTheCurrentColourSendsNothing) {
    enterWithPanels();
    cFamilyCharacterViewOptionSlideUI* panel = home()->getViewOptionSlideUI();
    // The last number is the colour, counted from 0, while the controls count from 1. Colour 2
    // therefore marks "color_03_select" and belongs to button 3, button 6 sends 5, and button 1
    // sends 0.
    stFAM_HOME_PLAYER_INFO mine{kMe, 11, 1, 0, 0, 2};
    // The user's record goes in before the panel is opened, so that the opened panel has a current
    // colour to mark.
    family->enterPlayerAtHome(mine);
    open(panel);
    CCZqUILayerEx* ui = panel->getCurrentUILayer();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(shown(ui, "<scene>color_03_select"));
    EXPECT_FALSE(shown(ui, "<scene>color_01_select"));
    clearSent();
    ASSERT_TRUE(ui->sendCommand("<btn>color_3"));  // the current colour
    EXPECT_TRUE(sent(netid::CS_FAM_MEMBER_COLOR).empty());
    // No box here, and the next press goes through at once, so choosing the current colour does
    // not start the cool-down either.
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);

    ASSERT_TRUE(ui->sendCommand("<btn>color_6"));
    std::vector<char> five;
    put(five, 0, int32_t{5});
    EXPECT_EQ(sent(netid::CS_FAM_MEMBER_COLOR), std::vector<std::vector<char>>{five});
    // The first and the last colour stand for the row. The overlay also covers colour 6, the one
    // just chosen, so the whole choice is blocked and not just the other colours.
    for (const char* overlay : {"<scene>color_01_d", "<scene>color_06_d"}) EXPECT_TRUE(shown(ui, overlay)) << overlay;
    // The mark moves to the new colour without an answer from the server: nothing has been
    // received since the packet went out.
    EXPECT_TRUE(shown(ui, "<scene>color_06_select"));

    clearSent();
    ASSERT_TRUE(ui->sendCommand("<btn>color_1"));
    EXPECT_TRUE(sent(netid::CS_FAM_MEMBER_COLOR).empty());
    // No frame has run since the change, so the full 30 s are still left, and that number replaces
    // ##CoolTime## in the text.
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "wait 30 s");
    // 31 frames of one second take the panel just past the 30 s. The overlays have to go by
    // themselves, without reopening the panel.
    frames(31, 1.0f);
    EXPECT_FALSE(shown(ui, "<scene>color_01_d"));
    ASSERT_TRUE(ui->sendCommand("<btn>color_1"));
    // Writes over the same four bytes, so the vector now holds the int32 0 for button 1 in spite
    // of its name.
    put(five, 0, int32_t{0});
    EXPECT_EQ(sent(netid::CS_FAM_MEMBER_COLOR), std::vector<std::vector<char>>{five});
}

TEST_F(FamilyHomePanelsTest, TheNameTagSwitchesAreSavedAndApplyToOthersAndToTheUser) {
    setGroups({{1, 13, 5}});
    loadCharacterItems();
    enterWithPanels();
    // The lambda is called on the spot and yields the body: one byte, a uint16 with the number of
    // records, then the records from offset 3. The second starts at 27 because a record takes 24
    // bytes. A change to the size of stFAM_HOME_PLAYER_INFO moves that offset.
    receive(netid::CSC_FAM_HOME_ENTER_LIST, [] {
        std::vector<char> body;
        put(body, 0, uint8_t{0});
        put(body, 1, uint16_t{2});
        put(body, 3, stFAM_HOME_PLAYER_INFO{kMe, 11, 0, 10, 20, 1});
        put(body, 27, stFAM_HOME_PLAYER_INFO{2000, 11, 0, 40, 20, 1});
        return body;
    }());
    ASSERT_NE(home()->getFamilyPlayerByUserUID(2000), nullptr);
    cFamilyCharacterViewOptionSlideUI* panel = home()->getViewOptionSlideUI();
    open(panel);
    CCZqUILayerEx* ui = panel->getCurrentUILayer();
    // The first switch is for the others' names and the second for the user's own. After the first
    // press the user's tag must still show, which proves that the two are kept apart.
    ASSERT_TRUE(ui->sendCommand("<btn>check_box1"));
    EXPECT_FALSE(g->getOption()->getFamilyOtherNickNameShow());
    EXPECT_FALSE(nickNameShown(home()->getFamilyPlayerByUserUID(2000)));
    EXPECT_TRUE(nickNameShown(home()->getFamilyPlayerByUserUID(kMe)));
    // The check mark follows the saved option, so it goes out together with the names.
    EXPECT_FALSE(shown(ui, "<scene>check1"));
    ASSERT_TRUE(ui->sendCommand("<btn>check_box2"));
    EXPECT_FALSE(g->getOption()->getFamilyMyNickNameShow());
    EXPECT_FALSE(nickNameShown(home()->getFamilyPlayerByUserUID(kMe)));

    // Leaving the family turns both back on.
    std::vector<char> left;
    put(left, 0, int32_t{31});
    receive(netid::SC_FAM_LEAVE, left);
    // Both options were off just before the packet, so the two true values can only come from
    // handling the leave.
    EXPECT_TRUE(g->getOption()->getFamilyOtherNickNameShow());
    EXPECT_TRUE(g->getOption()->getFamilyMyNickNameShow());
}

TEST_F(FamilyHomePanelsTest, TheCharacterInfoPopupTakesItsSideFromThePositionAndAsksOnlyForAReachableMember) {
    enterWithPanels();
    stFAMILY_MEMBER_INFO reachable = member(2000);
    // A connection number makes the member reachable. Member 3000, added below without one being
    // set, is the opposite case: its popup opens, but the info button asks nothing.
    reachable.DBConnectID = 7;
    family->addMember(reachable);
    family->addMember(member(3000));
    const float half = engine::Director::getInstance()->getLogicalWindowSize().width / 2;
    // The side changes exactly at the middle of the screen: x = half - 1 still takes the "_R"
    // layout, and x = half already takes "_L". The user's own popup has a layout of its own
    // without the clover button.
    struct Case {
        int64_t uid;
        float x;
        const char* scene;
    } cases[] = {{kMe, 10, "family_touch_info_my_R"}, {2000, half - 1, "family_touch_info_other_R"},
                 {2000, half, "family_touch_info_other_L"}};
    for (const Case& c : cases) {
        cFamilyHomeCharacterInfoPopup* popup = cFamilyHomeCharacterInfoPopup::show(c.uid, {c.x, 50});
        ASSERT_NE(popup, nullptr) << c.scene;
        EXPECT_STREQ(popup->getSceneName(), c.scene);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(784), popup);
        // Removed on each pass, so that the tag lookup of the next case cannot find the popup of
        // the one before.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(784);
    }
    EXPECT_EQ(cFamilyHomeCharacterInfoPopup::show(9999, {10, 50}), nullptr);  // no member record

    clearSent();
    cFamilyHomeCharacterInfoPopup* popup = cFamilyHomeCharacterInfoPopup::show(2000, {10, 50});
    ASSERT_TRUE(popup->sendCommand("<btn>info"));
    // The request is 12 bytes long: the member's connection number as int32 at 0, then the user id
    // as int64 at 4.
    std::vector<char> ask;
    put(ask, 0, int32_t{7});
    put(ask, 4, int64_t{2000});
    EXPECT_EQ(sent(netid::CS_ASK_FRIEND_INFO), std::vector<std::vector<char>>{ask});
    cPopUpManager::sharedClass()->removeInstantPopupByTag(784);
    popup = cFamilyHomeCharacterInfoPopup::show(3000, {10, 50});
    clearSent();
    ASSERT_TRUE(popup->sendCommand("<btn>info"));
    EXPECT_TRUE(sent(netid::CS_ASK_FRIEND_INFO).empty());
    // The bookmark confirmation's ok asks to bookmark the member; any answer closes the box.
    popup->bookMarkMsgBox(nullptr, const_cast<char*>("<btn>no"));
    EXPECT_TRUE(sent(netid::CS_ADD_BOOKMARKFRIEND).empty());
    popup->bookMarkMsgBox(nullptr, const_cast<char*>("<btn>ok"));
    std::vector<char> mark;
    put(mark, 0, int64_t{3000});
    // The popup is still the one of member 3000, so a bookmark needs no connection number, unlike
    // the info request above.
    EXPECT_EQ(sent(netid::CS_ADD_BOOKMARKFRIEND), std::vector<std::vector<char>>{mark});
}

TEST_F(FamilyHomePanelsTest, AMastersFirstVisitQueuesTheWelcomeBeforeTheTutorialWhichClearsTheSetting) {
    enterLobby();
    joinFamily(0);
    stFAMILY_INFO info = family->getFamilyInfo();
    // Being the family's master is what brings the welcome. getFamilyInfo() is copied into a local
    // here, so the change counts only once setFamilyInfo() hands it back.
    info.FamMasterUID = kMe;
    std::snprintf(info.FamName, sizeof info.FamName, "%s", "Owls");
    family->setFamilyInfo(info);
    // SetUp() turned this off. It has to be on before the home is entered, because entering is
    // what queues the tutorial.
    g->getOption()->setMyFamilyHomeUiTutorial(true);
    enterOwnHome();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The order number decides who goes first: 62 for the welcome, 63 for the tutorial. Both
    // already wait in the queue here, before startPopup() is called.
    auto* welcome = dynamic_cast<cMyFamilyHomeMasterWelcomePopup*>(popups->getChildByOrder(62));
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(textIn(welcome, "<_text>family_name"), "welcome to Owls");
    auto* tutorial = dynamic_cast<cMyFamilyHomeUiTutorial*>(popups->getChildByOrder(63));
    ASSERT_NE(tutorial, nullptr);
    g->setCompleteScoreRankInfo(true);  // scenes other than the lobby show their queue after it
    popups->startPopup();
    frames(5, 0.1f);
    ASSERT_NE(welcome->getParent(), nullptr);
    EXPECT_EQ(tutorial->getState(), cMyFamilyHomeUiTutorial::STATE_NONE);  // waits for the welcome
    // Queueing alone does not use up the setting; it is cleared only when the tutorial starts to
    // play, as checked below.
    EXPECT_TRUE(g->getOption()->getMyFamilyHomeUiTutorial());
    welcome->EndPlay();
    // Steps in short frames, at most 20 * 0.05 s = 1 s, and stops at the first one in which the
    // tutorial has left STATE_NONE. A fixed wait could run past STATE_PLAYING.
    for (int i = 0; i < 20 && tutorial->getState() == cMyFamilyHomeUiTutorial::STATE_NONE; ++i) frames(1, 0.05f);
    ASSERT_EQ(tutorial->getState(), cMyFamilyHomeUiTutorial::STATE_PLAYING);
    EXPECT_FALSE(g->getOption()->getMyFamilyHomeUiTutorial());
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(10, 10));
    EXPECT_TRUE(tutorial->onTouchBegan(&touch, nullptr));
    // The first touch ends the playing part and leaves the tutorial idle; the second one closes
    // it.
    tutorial->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(tutorial->getState(), cMyFamilyHomeUiTutorial::STATE_IDLE);
    tutorial->onTouchEnded(&touch, nullptr);
    // Either outcome counts as closed: the popup may still be in its closing animation or already
    // be off the scene.
    EXPECT_TRUE(tutorial->getIsClosingPopup() || !tutorial->getParent());
}

TEST_F(FamilyHomePanelsTest, TheBuffPopupOpensOnlyForAnOwnedFurnitureWithItsBuffRow) {
    enterWithPanels();
    std::vector<_BUFF_SYSTEM_DATA_INFO> rows(1);
    rows[0].BuffCD = 9;
    // The table gets a single row, for buff 9, which makes buff 8 below an unknown one.
    writeRecords("Data/BuffTable.dat", rows);
    ASSERT_TRUE(items.LoadBuffTable("Data/BuffTable.dat"));
    // The map's key repeats the furniture's own id. One local record is changed and reused, which
    // works because each assignment stores a copy.
    std::map<int, stFurniture> owned;
    stFurniture f{};
    f.iFurnitureID = 3001;
    f.iBuffID = 9;
    owned[3001] = f;
    f.iFurnitureID = 4001;
    f.iBuffID = 8;  // no buff row
    owned[4001] = f;
    family->setFurnitureList(owned);
    // Three different refusals: no furniture id, an owned furniture whose buff 8 has no row, and a
    // furniture that is not owned. None of them may leave a popup behind under tag 761.
    EXPECT_FALSE(cFamilyAcquisitionBuffPopup::show(0));
    EXPECT_FALSE(cFamilyAcquisitionBuffPopup::show(4001));
    EXPECT_FALSE(cFamilyAcquisitionBuffPopup::show(5001));  // not owned
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(761), nullptr);

    // Body of the answer: the user's id at 0 in 8 bytes, an int32 of 1 at 8, and the furniture
    // record from 12. Receiving it opens the popup without a call to show().
    std::vector<char> taken;
    put(taken, 0, kMe);
    put(taken, 8, int32_t{1});
    f.iFurnitureID = 3001;
    f.iBuffID = 9;
    f.iBuffActiveType = 2;
    put(taken, 12, f);
    receive(netid::SC_FAMILY_FURNITURE_GET_BUFF, taken);
    auto* popup = dynamic_cast<cFamilyAcquisitionBuffPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(761));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    // The popup leaves its tag only after its closing has run, so some frames have to pass before
    // the lookup.
    frames(5, 0.2f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(761), nullptr);
}

TEST_F(FamilyHomePanelsTest, TheTitleBarNamesTheShownFamilyAndOffersManagingOrJoiningByTheUsersPlace) {
    enterLobby();
    joinFamily(3);  // a normal member without rights
    stFAMILY_INFO own = family->getFamilyInfo();
    std::snprintf(own.FamName, sizeof own.FamName, "%s", "Owls");
    family->setFamilyInfo(own);
    stFAMILY_RING ring{};
    ring.TotalRing = 12345;
    family->setFamilyRing(ring);
    enterOwnHome();
    CCZqUILayerEx* title = home()->getTitleBarUILayer();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::string(title->getMultiSceneName().c_str()), "home_title_member");
    EXPECT_EQ(textIn(title, "<text>family_name"), "home of Owls");
    // The total of 12345 is shown with a thousands separator.
    EXPECT_EQ(textIn(title, "<text>total_familing"), "12,345");
    EXPECT_FALSE(shown(title, "<btn>manage"));
    EXPECT_FALSE(shown(home()->getHomeUI(), "<btn>btn_join"));

    // A grade answer that makes the user vice master with the kick right shows the button.
    stFAMILY_INFO rights = family->getFamilyInfo();
    // The rights are a bit mask per grade. Entry 1 is the one that counts for a vice master, and
    // the kick bit is set in it.
    rights.Permit[1] = 1 << FM_PERMIT_KICK;
    family->setFamilyInfo(rights);
    CSC_FAM_MEMBER_GRADE_LIST grades;
    grades.Set();
    const stSC_FAM_MEMBER_GRADE up{kMe, FM_GRADE_VICE_MASTER};
    grades.Add(&up);
    // The first 16 bytes of the packet's buffer are left out because receive() takes the body
    // alone, as in the other tests.
    receive(netid::CSC_FAM_MEMBER_GRADE_LIST,
            std::vector<char>(grades.GetBuffer() + 16, grades.GetBuffer() + grades.GetTotalSize()));
    EXPECT_EQ(family->getMember(kMe)->getFamilyMemberInfo().MemberGrade, FM_GRADE_VICE_MASTER);
    // The title pointer is still the one taken before the answer, so the button appears in the
    // existing bar without entering the home again.
    EXPECT_TRUE(shown(title, "<btn>manage"));

    // A user without a family visiting sees the visit title, the join button and no panels.
    leave();
    // Leaving the scene does not end the membership. The manager and the user info are both
    // emptied, so that the next visit is made by a user without a family.
    family->clearFamilyManager();
    family->setUserInfo(USER_FAMILY_INFO{});
    visit(90);
    EXPECT_EQ(std::string(home()->getTitleBarUILayer()->getMultiSceneName().c_str()), "home_title_visit");
    EXPECT_TRUE(shown(home()->getHomeUI(), "<btn>btn_join"));
    EXPECT_EQ(textIn(home()->getHomeUI(), "<_text>join"), "ask to join");
    EXPECT_EQ(home()->getEmoticonSlideUI(), nullptr);
    EXPECT_EQ(home()->getViewOptionSlideUI(), nullptr);
}

TEST_F(FamilyHomePanelsTest, TheManageMenuOpensTheManagementOnlyForARightHolderAndTheRingOpensTheSafe) {
    enterLobby();
    joinFamily(3);
    enterOwnHome();
    CCZqUILayerEx* title = home()->getTitleBarUILayer();
    ASSERT_NE(title, nullptr);
    // The command goes straight to the layer, so it works even though the button is hidden from a
    // normal member. This reaches the second check, the one the menu makes itself before it opens
    // the management.
    ASSERT_TRUE(title->sendCommand("<btn>manage"));
    auto* menu = dynamic_cast<CCZqPopupEx*>(home()->getManageUI());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->sendCommand("<btn>member_manage"));
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v64_1315");
    frames(2, 0.05f);
    EXPECT_EQ(dynamic_cast<CCZqPopupEx*>(home()->getManageUI()), nullptr);  // the closing animation replaced it
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);

    // The grade is changed in place in the stored record, without a packet. The menu therefore has
    // to read it at the moment of the press.
    family->getMember(kMe)->getFamilyMemberInfo().MemberGrade = FM_GRADE_MASTER;
    // Gives the menu's closing animation time to end before the button is pressed again.
    frames(10, 0.1f);
    ASSERT_TRUE(title->sendCommand("<btn>manage"));
    ASSERT_TRUE(dynamic_cast<CCZqPopupEx*>(home()->getManageUI())->sendCommand("<btn>info_manage"));
    auto* manage = dynamic_cast<cFamilyManageTabPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(637));
    ASSERT_NE(manage, nullptr);
    EXPECT_NE(manage->getFamilyInfoManageTabUI(), nullptr);

    // The member entry of the menu switches the open popup to its member tab.
    frames(10, 0.1f);
    ASSERT_TRUE(title->sendCommand("<btn>manage"));
    ASSERT_TRUE(dynamic_cast<CCZqPopupEx*>(home()->getManageUI())->sendCommand("<btn>member_manage"));
    // The same pointer as before: the open popup is kept and changes its tab, and no second one is
    // made.
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(637), manage);
    EXPECT_NE(manage->getFamilyMemberManageTabUI(), nullptr);

    ASSERT_TRUE(title->sendCommand("<btn>total_familing"));
    EXPECT_NE(dynamic_cast<FamilySafePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(646)), nullptr);

    // A reconnect closes the management and the member grade popup (644); the ring safe (646)
    // is not one of the popups it closes.
    ASSERT_NE(cFamilyMemberGradeChangePopup::show(kMe), nullptr);
    ASSERT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyMemberGradeChangePopup::kTag), nullptr);
    // All three popups are open at this point, so the checks below show which ones the reconnect
    // picks out.
    home()->ReconnectBeforeProcess();
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyMemberGradeChangePopup::kTag), nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(637), nullptr);
    EXPECT_NE(dynamic_cast<FamilySafePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(FamilySafePopup::kTag)),
              nullptr);
}

// The daily-maximum effect stands in the title bar's ring scene while it shows.
TEST_F(FamilyHomePanelsTest, TheDailyMaximumEffectShowsOncePerResetAndGoesAtTheReset) {
    setGroups({{1, 3, 100}});
    enterLobby();
    joinFamily(0);
    // No reset time is remembered yet, so the effect counts as not shown.
    g->getOption()->setFamilyDailyMaxEffectTime(0);
    // The first number is the day's points, which reach the limit of 100 set above, and the second
    // is the time of the reset, an hour ahead. It is stored before the home is entered, because
    // entering is what brings up the effect.
    family->setFamilyRing({100, clock + 3600, 5000});
    enterOwnHome();
    // Reads the wrong way round at first: the effect takes the place of the ring scene, so a
    // hidden ring means that the effect is showing.
    auto ringShown = [&] { return shown(home()->getTitleBarUILayer(), "<scene>ring"); };
    ASSERT_NE(home()->getTitleBarUILayer(), nullptr);
    EXPECT_FALSE(ringShown());
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v64_1085");
    // The reset time is what gets remembered, not the time of showing. Entering again with the
    // same reset is recognised by it, and a later reset brings the effect back.
    EXPECT_EQ(g->getOption()->getFamilyDailyMaxEffectTime(), clock + 3600);
    engine::Director::getInstance()->mainLoop(1.0f);
    EXPECT_FALSE(ringShown());  // the reset has not come

    // Entering again before the reset: neither the effect nor the box.
    leave();
    // The first box has to go, or the check for null below would find the old one.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
    enterOwnHome();
    EXPECT_TRUE(ringShown());
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);

    // A new day reaching the maximum again: the effect stays until its reset, then goes.
    family->setFamilyRing({120, clock + 7200, 5000});
    home()->checkMaxDailyFamilyPointEffect(true);
    ASSERT_FALSE(ringShown());
    // Moves the clock by exactly the 7200 s given above, so a reset time equal to the present
    // already counts as reached. The change shows after the next loop step.
    clock += 7200;
    engine::Director::getInstance()->mainLoop(1.0f);
    EXPECT_TRUE(ringShown());
}

TEST_F(FamilyHomePanelsTest, AnInviteOfTheShownFamilyShowsJoinOkUntilItRunsOut) {
    enterLobby();
    stFamInviteInfo invite{};
    invite.FamID = 80;
    // The invite lasts 5 s. After the first 3 s two are left and the text stays; after 3 more it
    // is one second over and the text changes back.
    invite.EndDateTime = clock + 5;
    family->replaceFamilyInviteListData(invite);
    visit(80);
    auto joinOk = [&] {
        const bool ok = shown(home()->getHomeUI(), "<_text>join_ok");
        EXPECT_NE(ok, shown(home()->getHomeUI(), "<_text>join"));  // one of the two texts
        return ok;
    };
    EXPECT_TRUE(joinOk());
    clock += 3;
    engine::Director::getInstance()->mainLoop(1.0f);
    EXPECT_TRUE(joinOk());
    clock += 3;
    engine::Director::getInstance()->mainLoop(1.0f);
    EXPECT_FALSE(joinOk());
    // Another family's home does not take that invite.
    leave();
    // Good for another 60 s, so time cannot be the reason for the missing text: the invite is for
    // family 80 and the home shown is that of 81.
    invite.EndDateTime = clock + 60;
    family->replaceFamilyInviteListData(invite);
    visit(81);
    EXPECT_FALSE(joinOk());
}

TEST_F(FamilyHomePanelsTest, TheVisitTitleShowsTheVisitedFamilysNameAndItsOwnRing) {
    setGroups({{1, OPT_FAMILY_Info_Control_FamilyRingValue, 1}});
    enterLobby();
    joinFamily(0);
    stFAMILY_INFO larks{};
    larks.FamID = 90;
    std::snprintf(larks.FamName, sizeof larks.FamName, "%s", "Larks");
    // Called directly instead of through visit(), because the title takes its name from the family
    // info handed over here. The transition must be finished before home() is asked for the new
    // title.
    family->changeFamilyHomeScene(&larks, FAMILY_HOME_ENTER_VISIT, false, 0);
    testsupport::finishSceneTransition();
    CCZqUILayerEx* title = home()->getTitleBarUILayer();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(textIn(title, "<text>family_name"), "home of Larks");
    // The ring answers of the own family and of the visited one: the title shows the visited one's.
    for (int64_t fam : {family->getFamilyInfo().FamID, int64_t{90}}) {
        std::vector<char> body;
        put(body, 0, fam);
        // The ring record follows the 8-byte family id, and its total is ten times that id. Family
        // 90 therefore has to show "900", while the own family's answer carries a different total.
        put(body, 8, stFAMILY_RING{5, 6, fam * 10});
        receive(netid::SC_UPDATE_FAMILY_RING, body);
    }
    EXPECT_EQ(textIn(title, "<text>total_familing"), "900");
}


// The character info popup's clover goes to that member alone and says it was sent.
TEST_F(FamilyHomePanelsTest, TheCharacterInfoCloverGivesTheMemberOneClover) {
    enterWithPanels();
    stFAMILY_MEMBER_INFO reachable = member(2000);
    reachable.DBConnectID = 7;
    family->addMember(reachable);
    cFamilyHomeCharacterInfoPopup* popup = cFamilyHomeCharacterInfoPopup::show(2000, {10, 50});
    ASSERT_NE(popup, nullptr);
    clearSent();
    ASSERT_TRUE(popup->sendCommand("<btn>clover"));
    // Only the number of packets is checked: one press, one clover.
    EXPECT_EQ(sent(netid::CS_ASK_SEND_SPOINT).size(), 1u);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v62_1379");
}

}  // namespace
}  // namespace familytest
