// The family form of the chat window: the online list (only online members, grade texts, the
// greeting a slot puts into the input), the notice bubble and the show settings.
#include <algorithm>
#include <string>

#include "ChatFixture.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopup.h"
#include "wire/NetProtocol.h"
#include "screens/Chat/cConnectUserSlot.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/Home/cFamilyHomeSlideUI.h"
#include "screens/Chat/cFamilyChatSettingPopup.h"
#include "model/Mission/cMissionManager.h"
#include "engine/UserDefault.h"

namespace chattest {
namespace {

// Drives the family tab through the command strings its controls send, then reads the outcome from
// the control tree, the sent packets or the stored settings. Members, log lines and notices are
// mostly put in place before the window opens. Time moves only when a test asks for it: frames(n,
// s) runs n steps of s seconds, so delays and animations are checked by counting steps. Popups are
// found by tag, and a tag can pass from one node to another, so lookups are repeated after each
// change instead of keeping the old pointer.
class FamilyChatFormTest : public ChatTest {
protected:
    // Joins the family and sets the scene id before the window is built. It only writes the id and
    // runs no scene change, so a test that needs a real scene behind the window must set that up
    // itself. Callers check the result for null.
    cChatUiPopup* openFamilyChat() {
        joinFamily(3);
        scenes->setCurSceneID(SCENE_CUBE);
        return cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY);
    }
    // Returns null when the holder is absent, when nothing carries the tag, or when the node under
    // the tag is not a CCZqPopupEx. The last case matters because the closing animation takes over
    // the same tag, so null reads as "no open list" even while something is still on screen.
    static CCZqScrollLayer* onlineList(cChatUiPopup* window) {
        engine::Node* holder = window->GetKeyBoardLayerUI()->getControl("<layer>connection_bg");
        auto* popup = holder ? dynamic_cast<CCZqPopupEx*>(holder->getChildByTag(cChatUiPopup::kTagOnlineList)) : nullptr;
        return popup ? popup->getControlAsCCZqScrollLayer("<_scroll>list") : nullptr;
    }
    // Sends a control's name as if it had been pressed. The casts only fit the untyped parameters
    // of onCommand.
    static void toggle(cFamilyChatSettingPopup* popup, const char* name) {
        popup->onCommand(static_cast<engine::Node*>(popup), static_cast<void*>(const_cast<char*>(name)));
    }
    // A list item is a cell around the slot, so the slot is the cell's first child. A missing or
    // empty cell gives null instead of reading the front of an empty container.
    static cConnectUserSlot* slotAt(CCZqScrollLayer* list, int i) {
        engine::Node* cell = list->getItemByIndex(i);
        return cell && !cell->getChildren().empty() ? dynamic_cast<cConnectUserSlot*>(cell->getChildren().front()) : nullptr;
    }
};

TEST_F(FamilyChatFormTest, TheOnlineListShowsOnlineMembersWithTheirGradesAndGreetsOne) {
    cStringTable* t = cStringTable::sharedClass();
    t->setText("v64_1041", "Master");
    // The third argument is the grade: 0 has a text set above, 2 is in range but its owner stays
    // offline, and 7 lies outside the range.
    family->addMember(member(11, FM_STATUS_MEMBER, 0, "Ann"));
    family->addMember(member(12, FM_STATUS_MEMBER, 2, "Bob"));
    family->addMember(member(13, FM_STATUS_MEMBER, 7, "Cy"));
    family->getMemberList()->at(11).setIsOnline(true);
    family->getMemberList()->at(13).setIsOnline(true);
    cChatUiPopup* window = openFamilyChat();
    ASSERT_NE(window, nullptr);
    window->OnCommand(nullptr, const_cast<char*>("<btn>connection_user"));
    CCZqScrollLayer* list = onlineList(window);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible()) << "filled hidden";
    // 5 steps of 0.05 s make 0.25 s, just past the 0.2 s delay.
    frames(5, 0.05f);
    EXPECT_TRUE(list->isVisible()) << "shown after 0.2 s";
    ASSERT_EQ(list->getItemCount(), 2) << "Bob is offline";
    cConnectUserSlot* ann = slotAt(list, 0);
    cConnectUserSlot* cy = slotAt(list, 1);
    ASSERT_NE(ann, nullptr);
    ASSERT_NE(cy, nullptr);
    EXPECT_EQ(std::string(ann->getSlotUI()->getControlAsCCZqFont("<text>family_user")->getText().c_str()), "Master");
    EXPECT_EQ(std::string(cy->getSlotUI()->getControlAsCCZqFont("<text>family_user")->getText().c_str()), "")
        << "a grade outside 0-3 leaves the layout's text";
    // One command does two things: it writes the greeting into the input and closes the list. No
    // frames run before the checks, so both must happen at once. The list and its slots are not
    // used again after this.
    ann->OnCommand(nullptr, const_cast<char*>("<_btn>list"));
    EXPECT_EQ(std::string(window->GetTextField()->getContext()), "hi Ann");
    EXPECT_EQ(onlineList(window), nullptr) << "the list closes";
    // Closed by itself (the Back key), the list hands over to its closing animation.
    window->OnCommand(nullptr, const_cast<char*>("<btn>connection_user"));
    engine::Node* holder = window->GetKeyBoardLayerUI()->getControl("<layer>connection_bg");
    // The popup can be found as soon as the command returns, although it becomes visible only
    // after its delay, so no frames are needed here.
    auto* open = dynamic_cast<CCZqPopupEx*>(holder->getChildByTag(cChatUiPopup::kTagOnlineList));
    ASSERT_NE(open, nullptr);
    open->closePopup(nullptr);
    engine::Node* closing = open;
    // Steps of 0.01 s stop at the first frame in which the tag no longer leads to the popup.
    // Coarser steps could run past the short hand-over and miss the animation. The limit of 40
    // steps, 0.4 s in all, keeps a popup that never hands over from looping forever.
    for (int i = 0; i < 40 && closing == open; ++i) {
        frames(1, 0.01f);
        closing = holder->getChildByTag(cChatUiPopup::kTagOnlineList);
    }
    EXPECT_NE(dynamic_cast<CCZqAnimationUILayer*>(closing), nullptr) << "the closing animation";
    frames(20, 0.05f);
    EXPECT_EQ(holder->getChildByTag(cChatUiPopup::kTagOnlineList), nullptr) << "gone when its animation ends";
}

TEST_F(FamilyChatFormTest, AMemberListAnswerRefreshesTheOpenOnlineList) {
    // Joins directly instead of using openFamilyChat, which would set SCENE_CUBE. This test needs
    // the family home as the current scene, because that scene reads the member list answer.
    joinFamily(3);
    family->addMember(member(11, FM_STATUS_MEMBER, 0, "Ann"));
    family->getMemberList()->at(11).setIsOnline(true);
    family->changeFamilyHomeScene(&family->getFamilyInfo(), FAMILY_HOME_ENTER_MINE, false, 0);
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY);
    ASSERT_NE(window, nullptr);
    window->OnCommand(nullptr, const_cast<char*>("<btn>connection_user"));
    frames(5, 0.05f);
    CCZqScrollLayer* list = onlineList(window);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 1);
    // The home reads the answer; Bob comes online.
    stFAMILY_MEMBER_INFO bob = member(12, FM_STATUS_MEMBER, 2, "Bob");
    // The online state travels in the record this time. Bob is not in the member list yet, so the
    // answer has to bring both him and his state.
    bob.isOnline = 1;
    std::vector<char> body;
    // The body is laid out by byte offset without padding: an 8-byte value at 0, a 16-bit 1 at 8,
    // and the single member record right behind it at 10.
    familytest::put(body, 0, int64_t{70});
    familytest::put(body, 8, uint16_t{1});
    familytest::put(body, 10, bob);
    receive(netid::CSC_FAM_MEMBER_LIST, body);
    // The pointer taken before the answer is read again, so the refresh has to refill the open
    // list in place. A list closed and rebuilt would not satisfy this, nor would one hidden again
    // for the opening delay.
    EXPECT_EQ(list->getItemCount(), 2);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(FamilyChatFormTest, AnEmoticonOfTheSlideIsSentAsAFamilyEmoticonLine) {
    cChatUiPopup* window = openFamilyChat();
    ASSERT_NE(window, nullptr);
    auto* holder = window->GetKeyBoardLayerUI()->getControlAsCCZqLayer("<layer>family_imoticon_btn");
    ASSERT_NE(holder, nullptr);
    auto* slide = dynamic_cast<cFamilyChattingEmoticonSlideUI*>(holder->getChildByTag(cFamilyChattingEmoticonSlideUI::kTag));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->getState(), cFamilyHomeSlideUI::STATE_CLOSED);
    // Each state of the slide has its own layer, so the open command goes to the closed state's
    // layer and the emoticons are looked up in the open state's layer.
    ASSERT_TRUE(slide->getStateLayer(cFamilyHomeSlideUI::STATE_CLOSED)->sendCommand("<_btn>open"));
    frames(4, 0.2f);
    ASSERT_EQ(slide->getState(), cFamilyHomeSlideUI::STATE_OPEN);
    engine::Node* place = slide->getStateLayer(cFamilyHomeSlideUI::STATE_OPEN)->getControl("<_layer>imoticon");
    auto* emoticons = place ? dynamic_cast<CCZqUILayerEx*>(place->getChildByTag(0)) : nullptr;
    ASSERT_NE(emoticons, nullptr);
    clearSent();
    // Both commands count as handled and return true, so the return value does not tell whether
    // anything was sent. Only the packet count below separates them.
    ASSERT_TRUE(emoticons->sendCommand("<btn>imoticon_9x"));  // names no emoticon
    ASSERT_TRUE(emoticons->sendCommand("<btn>imoticon_3"));
    const auto bodies = sent(netid::CS_FAM_CHAT);
    ASSERT_EQ(bodies.size(), 1u);
    // Byte 0 is the kind of line and byte 1 the number taken from the control's name: "imoticon_3"
    // gives 3.
    EXPECT_EQ(bodies[0][0], FAM_CHAT_EMOTICON);
    EXPECT_EQ(bodies[0][1], 3);
    EXPECT_EQ(slide->getState(), cFamilyHomeSlideUI::STATE_CLOSING) << "the slide closes after a send";
}

TEST_F(FamilyChatFormTest, ANoticeOfOneSpaceShowsNoBubble) {
    cChatUiPopup* window = openFamilyChat();
    ASSERT_NE(window, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Removes any bubble that opening the window may have raised, so the null check below speaks
    // only for the direct call.
    popups->instantPopupCloseByTag(cChatUiPopup::kTagNoticeBubble, true);
    stFAMILY_INFO info = family->getFamilyInfo();
    std::snprintf(info.FamNotice, sizeof info.FamNotice, "%s", " ");
    family->setFamilyInfo(info);
    window->showFaimilyNotice(nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cChatUiPopup::kTagNoticeBubble), nullptr);
    // The same call with a real text does raise the bubble, which shows that the single space was
    // the reason for the earlier null.
    std::snprintf(info.FamNotice, sizeof info.FamNotice, "%s", "meet at nine");
    family->setFamilyInfo(info);
    window->showFaimilyNotice(nullptr);
    EXPECT_NE(popups->getInstantPopupByTag(cChatUiPopup::kTagNoticeBubble), nullptr);
}

TEST_F(FamilyChatFormTest, TheTipPlaysOnceShowsTheNoticeAndLeavesTheWindow) {
    joinFamily(3);
    stFAMILY_INFO info = family->getFamilyInfo();
    std::snprintf(info.FamNotice, sizeof info.FamNotice, "%s", "meet at nine");
    family->setFamilyInfo(info);
    scenes->setCurSceneID(SCENE_CUBE);
    cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY);
    ASSERT_NE(window, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    ASSERT_NE(window->GetTipSwearWordUI(), nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cChatUiPopup::kTagNoticeBubble), nullptr);
    // Stops short of the tip's end. The 4 steps that follow bring the total to 0.6 s, past 0.5 s.
    frames(8, 0.05f);  // 0.4 s of the tip's 0.5 s
    EXPECT_NE(window->getChildByTag(cChatUiPopup::kTagTipLayer), nullptr);
    frames(4, 0.05f);
    EXPECT_NE(popups->getInstantPopupByTag(cChatUiPopup::kTagNoticeBubble), nullptr) << "the tip's end shows the notice";
    EXPECT_EQ(window->getChildByTag(cChatUiPopup::kTagTipLayer), nullptr) << "the tip removes itself";
    // Shown again, the window has no tip to restart.
    window->ShowChat(true);
    EXPECT_EQ(window->GetTipSwearWordUI(), nullptr);
}

TEST_F(FamilyChatFormTest, UnchangedSettingsWriteNothingAndHidingPlayersLinesRebuildsTheLog) {
    family->addMember(member(11, FM_STATUS_MEMBER, 3, "Ann"));
    const int64_t now = g->getServerTime() * 1000;
    familyLine(now - 3000, "from Ann");
    familyLine(now - 2000, "Ann joined", 9, FAM_CHAT_NOTICE_JOIN);
    cChatUiPopup* window = openFamilyChat();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(rows(window), 2);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const char* const keys[] = {"FamilyChatNormalSetting", "FamilyChatSystemSetting", "FamilyChatConnectSetting"};
    // With the keys gone, any key found later was written by closing the settings.
    for (const char* key : keys) store->deleteValueForKey(key);
    cFamilyChatSettingPopup* settings = cFamilyChatSettingPopup::node();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->getControl("<btn>setting_heck_1_1")->isVisible());
    EXPECT_FALSE(settings->getControl("<btn>setting_heck_3_1")->isVisible())
        << "login notices are off by default";
    // Both names flip the same setting: the first turns it off and the second turns it on again,
    // so the popup closes with the values it opened with.
    toggle(settings, "<btn>setting_heck_1");
    toggle(settings, "<btn>setting_heck_1_1");
    settings->onClosePopup();
    for (const char* key : keys) EXPECT_FALSE(store->hasKey(key)) << key << ": toggled back, nothing written";
    EXPECT_EQ(rows(window), 2);
    cFamilyChatSettingPopup* again = cFamilyChatSettingPopup::node();
    toggle(again, "<btn>setting_heck_1");
    EXPECT_FALSE(again->getControl("<btn>setting_heck_1_1")->isVisible());
    again->onClosePopup();
    for (const char* key : keys) EXPECT_TRUE(store->hasKey(key)) << key << ": all three are written";
    // The fallback is true, so false can only come from the stored value.
    EXPECT_FALSE(store->getBoolForKey("FamilyChatNormalSetting", true));
    // The window was never reopened. Closing the settings alone takes its log from 2 rows to 1.
    ASSERT_EQ(rows(window), 1) << "players' lines are gone from the log";
    EXPECT_EQ(std::string(row(window, 0)->getBodyTextControl()->getText().c_str()), "Ann joined");
}

TEST_F(FamilyChatFormTest, TheFamilyChatButtonOpensTheFamilyTabAndSlidesTheMissionBannerOut) {
    joinFamily(3);
    scenes->setCurSceneID(SCENE_CUBE);
    cSceneBase* scene = scenes->getCurScene();
    family->addFamilyChatBtn(scene);
    auto* button = dynamic_cast<CCZqUILayer*>(scene->getChildByTag(cFamilyManager::kTagChatButton));
    ASSERT_NE(button, nullptr);
    // No window may exist yet, or the check after the press could pass on an old one.
    ASSERT_EQ(cChatUiPopup::get(), nullptr);
    ASSERT_TRUE(button->sendCommand("<btn>family_chat"));
    ASSERT_NE(cChatUiPopup::get(), nullptr);
    EXPECT_EQ(cChatUiPopup::get()->getCurrentTab(), cChatUiPopup::E_CHAT_TAB_FAMILY);
    std::vector<int> slides;
    // Reads the queue from its front and removes each entry until 0 marks it empty. SLIDE_OUT is
    // searched for anywhere in the result, since other slides may be queued around it. The queue
    // is used up by this.
    for (cMissionManager* m = cMissionManager::sharedClass(); m->getSlideState() != 0; m->removeFrontSlideState())
        slides.push_back(m->getSlideState());
    EXPECT_NE(std::find(slides.begin(), slides.end(), int(cMissionManager::SLIDE_OUT)), slides.end());
}

TEST_F(FamilyChatFormTest, AFloodedSendIsHeldBackAndItsNoticeStandsAboveTheInput) {
    cDataFileManager::sharedClass()->setClientOption(10, 89);
    cDataFileManager::sharedClass()->setClientOption(1, 90);
    cDataFileManager::sharedClass()->setClientOption(60, 91);
    // The notice replaces the ##ChatBlockTime## mark, so this text is expected back as "wait 1
    // min".
    cStringTable::sharedClass()->setText("v64_1071", "wait ##ChatBlockTime## min");
    cChatUiPopup* window = openFamilyChat();
    ASSERT_NE(window, nullptr);
    // Fixes the keyboard height so that the notice's position can be calculated below.
    window->GetTextField()->setKeyboardHeight(200);
    clearSent();
    type(window, "one");
    window->sendChat();
    type(window, "two");
    window->sendChat();
    EXPECT_EQ(sent(netid::CS_FAM_CHAT).size(), 1u) << "the second send falls within the flood window";
    auto* notice = dynamic_cast<CCZqResizablePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(277));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(std::string(notice->getBodyTextControl()->getText().c_str()), "wait 1 min");
    const float input = window->GetChatInputUI()->getContentSize().height;
    // The height of the notice itself is part of the sum. With an input 50 high and a notice 30
    // high, y would be 200 + 50 + 30 = 280.
    EXPECT_FLOAT_EQ(notice->getPositionY(), 200 + input + notice->getContentSize().height);
}

}  // namespace
}  // namespace chattest
