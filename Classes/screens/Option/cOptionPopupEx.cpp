/*
 * Runs the option popup: it shows the current settings as pairs of on and off buttons, applies
 * taps, and leads on to logout, account withdrawal and language-pack deletion. UpdateOption
 * rebuilds the content from the player, the option object and the sound manager, while OnCommand
 * changes one setting and refreshes its buttons. Confirmation boxes are separate popups, found by
 * tag, that report back to handlers here. Deletion runs on a worker thread which reads m_selected,
 * and a scheduled tick waits for it to end before the popup is refreshed.
 */
#include "cOptionPopupEx.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "client/cNet.h"
#include "screens/Platform/AchievementManager.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Platform/JniCalls.h"
#include "screens/Platform/cVkWebView.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/cLayout.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Platform/cUrlLink.h"
#include "screens/Popup/cLangSelectPopup.h"
#include "screens/Popup/cWebViewPopup.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "zqrender/ZqSystem.h"
#include "zqrender/ZqThread.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kLobbyBg = "spr/lobby_bg.zqspr";
// These codes drive the flag buttons, the check on a tap and the check in the worker. A code added
// here also needs its "<btn>lang_flag_" and "<_layer>lang_flag_" controls in the deletion layout.
constexpr const char* kDeletable[] = {"tr", "ar", "en"};
// Tags of the two check sprites on a flag's layer. The names describe how they start out: a tap
// swaps which of the two is visible.
constexpr int kCheckHiddenTag = 27;
constexpr int kCheckShownTag = 26;
constexpr int kURLInquiry = 2;
constexpr int kURLTerms = 3;
constexpr int kURLPrivacy = 4;


cPlayer* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

bool facebookSignIn() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // A login scene that is missing or of another type counts as not signed in, which gives the
    // popup its guest layout.
    auto* login = dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN));
    return login && login->getLoginToFacebook();
}

void saveOption() {
    if (cOption* option = cGlobal::sharedClass()->getOption()) option->SaveData();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the marker is
    // not replaced again. The marker must not be empty, since an empty one would match at every
    // position and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

cOptionPopupEx* cOptionPopupEx::node() {
    auto* popup = new cOptionPopupEx;
    popup->autorelease();
    return popup;
}

cOptionPopupEx::~cOptionPopupEx() {
    // The tick is stopped first, so it cannot be called on a popup that is being destroyed.
    unschedule(&cOptionPopupEx::UpdateDeleteLanguage);
    if (m_deleteThread) {
        // The worker reads this popup's selection: wait for it before the popup goes.
        while (m_deleteThread->IsThreadRunning()) zqSleep(100);
        m_deleteThread.reset();
    }
}

bool cOptionPopupEx::isDeletableLanguage(const std::string& code) {
    for (const char* c : kDeletable)
        if (code == c) return true;
    return false;
}

bool cOptionPopupEx::isDeleteRunning() const { return m_deleteThread && m_deleteThread->IsThreadRunning(); }

bool cOptionPopupEx::InitOption() {
    if (!initWithMultiSceneOfFile(kLobbyBg, "option", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cOptionPopupEx::OnCommand);
    m_installed.clear();
    // The pack list has to be filled before UpdateOption, which enables "<btn>Client" by its size.
    CLocalizeManager::sharedClass()->getInstallLanguagePack(&m_installed);
    UpdateOption();
    return true;
}

// The button is looked up in the scrolled content first and then in the popup's own frame, so
// callers need not know where a control lives. A name found in neither is ignored, which lets the
// same calls serve both the guest and the signed-in layout.
void cOptionPopupEx::setEnabled(const char* button, bool enabled) {
    auto* content = dynamic_cast<CCZqUILayer*>(m_pContent);
    CCZqMenuItemSprite* item = content ? content->getControlAsCCZqMenuItemSprite(button) : nullptr;
    if (!item) item = getControlAsCCZqMenuItemSprite(button);
    if (item) item->setEnabled(enabled);
}

void cOptionPopupEx::setShown(const char* control, bool shown) {
    auto* content = dynamic_cast<CCZqUILayer*>(m_pContent);
    engine::Node* node = content ? content->getControl(control) : nullptr;
    if (!node) node = getControl(control);
    if (node) node->setVisible(shown);
}

// The button of the current state is the disabled one. With music on, "<btn>bgmOn" is disabled and
// "<btn>bgmOff" can be tapped.
void cOptionPopupEx::UpdateButton(const char* onName, const char* offName, bool on) {
    setEnabled(onName, !on);
    setEnabled(offName, on);
}

void cOptionPopupEx::UpdateOption() {
    cPlayer* player = me();
    CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>content");
    if (!player || !scroll) return;
    cGlobal* g = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    const bool facebook = facebookSignIn();
    // The position is read before the items go and put back after the new content is in, so a
    // rebuild does not throw the player back to the top. Negative positions, above the top, become
    // 0.
    const float pos = scroll->getScrollPos();
    scroll->removeAllItems();
    const char* layout = facebook ? "opt_fb_aos" : "opt_guest_aos";
    CCZqUILayer* content = CCZqUILayer::simpleUI(kLobbyBg, layout);
    // The member is switched before any setEnabled or setShown call below, because both search
    // m_pContent first and would otherwise work on the removed layout.
    m_pContent = content;
    if (content) {
        content->setCommandTarget(this, &cOptionPopupEx::OnCommand);
        scroll->addItem(content);
    }
    scroll->setScrollPos(pos < 0 ? 0 : pos);
    if (!content) return;

    std::string version = cUtil::GetVersionName(true, false).c_str();
    replaceAll(version, "##VERSION##", std::to_string(KaroPatchManager_Vestan::kProtocolVersion));
    replaceAll(version, "##BUILDVERSION##", std::to_string(KaroPatchManager_Vestan::kBuildNumber));
    // The CDN and app versions are filled in only once the patch manager exists and reports a
    // state.
    if (gPatchManager && gPatchManager->getState()) {
        replaceAll(version, "##CDNVERSION##", std::to_string(KaroPatchManager_Vestan::ReadVersion()));
        replaceAll(version, "##APPVERSION##", cUtil::GetVersionName(false, true).c_str());
    }
    if (CCZqFont* text = content->getControlAsCCZqFont("<text>version")) text->setText(version.c_str());
    if (CCZqFont* text = content->getControlAsCCZqFont("<text>appID"))
        if (cSNSManager* sns = cSNSManager::getInstance()) text->setText(sns->getPID().c_str());

    // Logout and withdrawal need all three: the lobby as current scene, a Facebook sign-in and a
    // completed login. Elsewhere both buttons stay disabled.
    const bool canLeave = scenes->getCurSceneID() == SCENE_LOBBY && facebook && g->getIsLogin();
    setEnabled("<btn>logout", canLeave);
    setEnabled("<btn>out", canLeave);
    // With a single pack installed there is nothing that could be removed, so the button needs at
    // least two.
    setEnabled("<btn>Client", m_installed.size() > 1);

    cOption* option = g->getOption();
    cSoundManager* sound = cSoundManager::sharedClass();
    UpdateButton("<btn>bgmOn", "<btn>bgmOff", sound->GetBGMOn());
    UpdateButton("<btn>seOn", "<btn>seOff", sound->GetSEOn());
    UpdateButton("<btn>sleepOn", "<btn>sleepOff", option && option->getSleepMode());
    UpdateButton("<btn>diceOn", "<btn>diceOff", option && option->getArrivalPos());

    // Mode 0 is full screen and mode 1 is letterbox; without an option object full screen is
    // assumed. With ScreenOption 2 and mode 1, "<btn>full" can be tapped and "<btn>letterbox" is
    // disabled.
    const int mode = option ? option->getScreenMode() : 0;
    setEnabled("<btn>full", mode != 0);
    // When the device has no letterbox choice, the full-screen button is disabled but gets a plain
    // white tint. This has to come after setEnabled, which may set its own colour.
    if (cLayout::ScreenOption == 0 && mode == 0)
        if (CCZqMenuItemSprite* full = content->getControlAsCCZqMenuItemSprite("<btn>full"))
            full->setColor(engine::Color3B(255, 255, 255));
    setEnabled("<btn>letterbox", cLayout::ScreenOption != 0 && mode != 1);

    const USERINFO* user = player->GetUserInfo();
    if (g->isDeliberationServer()) {
        for (const char* name : {"<btn>cloverOn", "<btn>cloverOff", "<text>clover", "<text>on3", "<text>off3"})
            setShown(name, false);
    } else {
        setShown("<btn>cloverOn", true);
        setShown("<btn>cloverOff", true);
        // The flag stores a refusal, so its sense is reversed: 0 means clovers are accepted, and
        // then the "on" button is the disabled one.
        setEnabled("<btn>cloverOn", user->OPTION.isSPointRejectFlag != 0);
        setEnabled("<btn>cloverOff", user->OPTION.isSPointRejectFlag == 0);
    }
    for (int i = 1; i <= 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<btn>photo%d", i);
        setShown(name, true);
        // Buttons count from 1 and nMyPic from 0. A stored value of 2 disables "<btn>photo3", the
        // picture in use, and leaves the other three open.
        setEnabled(name, user->nMyPic != i - 1);
    }
    if (facebook) {
        setEnabled("<btn>contactOn", user->OPTION.isHideFlag == 0);
        setEnabled("<btn>contactOff", user->OPTION.isHideFlag != 0);
        setEnabled("<btn>contactbmOn", user->OPTION.bookmarkFriendOption != 1);
        setEnabled("<btn>contactbmOff", user->OPTION.bookmarkFriendOption == 1);
    } else {
        // Guests have no contact settings, so the buttons are hidden together with their labels.
        for (const char* name : {"<btn>contactOn", "<btn>contactOff", "<btn>contactbmOn", "<btn>contactbmOff",
                                 "<text>on4", "<text>off4", "<text>contact", "<text>on6", "<text>off6",
                                 "<text>contact_bm", "<text>on7", "<text>off7"})
            setShown(name, false);
    }
    const bool achievements = AchievementManager::sharedClass()->Available();
    setEnabled("<btn>achievement", achievements);
    setEnabled("<btn>Leader", achievements);
    cSNSManager* sns = cSNSManager::getInstance();
    const bool osChannel = sns && sns->getIsOSChannelLogin();
    // Once the OS channel is linked, the google button disappears and sign-out becomes available;
    // before that it is the other way round.
    setShown("<btn>google", !osChannel);
    setEnabled("<btn>signout", osChannel);
}

// The message carries the whole option block, so the other settings are sent along with their
// stored values. The change is made on a copy: a caller that wants the local player updated has to
// do that itself, as the clover buttons do. An index outside 0 to 2 sends the block unchanged.
void cOptionPopupEx::sendOptions(int index, uint8_t value) {
    cPlayer* player = me();
    if (!player) return;
    USER_OPTION option = player->GetUserInfo()->OPTION;
    if (index == 0) option.isSPointRejectFlag = value;
    if (index == 1) option.isHideFlag = value;
    if (index == 2) option.bookmarkFriendOption = value;
    cNet::sharedClass()->SendCS_SET_OPTION(&option);
}

void cOptionPopupEx::OnCommand(engine::Node*, void* command) {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->PlaySE(kButtonSound, false);
    cPlayer* player = me();
    if (!player || !command) return;
    cGlobal* g = cGlobal::sharedClass();
    cOption* option = g->getOption();
    engine::Director* director = engine::Director::getInstance();
    const char* name = static_cast<const char*>(command);

    if (uilayout::isCommand(command, "<btn>bgmOn") || uilayout::isCommand(command, "<btn>bgmOff")) {
        const bool on = uilayout::isCommand(command, "<btn>bgmOn");
        sound->SetBGMOn(on);
        UpdateButton("<btn>bgmOn", "<btn>bgmOff", on);
    } else if (uilayout::isCommand(command, "<btn>seOn") || uilayout::isCommand(command, "<btn>seOff")) {
        const bool on = uilayout::isCommand(command, "<btn>seOn");
        sound->SetSEOn(on);
        UpdateButton("<btn>seOn", "<btn>seOff", on);
    } else if (uilayout::isCommand(command, "<btn>sleepOn")) {
        ShowToolTip(0);
        // The frame interval is changed on the running director so the mode takes effect at once;
        // the saved flag keeps the choice.
        director->setAnimationInterval(kSleepFrameInterval);
        if (option) option->setSleepMode(true);
        saveOption();
        UpdateButton("<btn>sleepOn", "<btn>sleepOff", true);
    } else if (uilayout::isCommand(command, "<btn>sleepOff")) {
        director->setAnimationInterval(kNormalFrameInterval);
        if (option) option->setSleepMode(false);
        saveOption();
        UpdateButton("<btn>sleepOn", "<btn>sleepOff", false);
    } else if (uilayout::isCommand(command, "<btn>full")) {
        director->setWorldDisplayMode(0);
        // The cover is set again after the display mode has changed, and UpdateOption then swaps
        // which of the two mode buttons is enabled.
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->setGradationCover();
        if (option) option->setScreenMode(0);
        saveOption();
        UpdateOption();
    } else if (uilayout::isCommand(command, "<btn>letterbox")) {
        // ScreenOption 0 is the same display mode that "<btn>full" sets, so there is nothing to
        // switch to: the tap shows an explanation and saves nothing.
        if (cLayout::ScreenOption == 0) {
            ShowToolTip(2);
            return;
        }
        director->setWorldDisplayMode(cLayout::ScreenOption);
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->setGradationCover();
        if (option) option->setScreenMode(1);
        saveOption();
        UpdateOption();
    } else if (uilayout::isCommand(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (uilayout::isCommand(command, "<btn>logout")) {
        // The box is created without being added to the scene, so its button texts can be set
        // first. It is then added under a fixed tag, which the answer handler uses to close it.
        if (cMessageBox* box =
                cMessageBox::ShowMessageBoxNotAddChild(5, "s2057", nullptr, this, &cOptionPopupEx::OnCommandLogout)) {
            box->SetBtnText("s2058", "s2059");
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kLogoutBoxTag, true);
        }
    } else if (uilayout::isCommand(command, "<btn>out")) {
        if (cMessageBox* box =
                cMessageBox::ShowMessageBoxNotAddChild(5, "s1954", nullptr, this, &cOptionPopupEx::OnCommandDrawl)) {
            box->SetBtnText("s1956", "s1955");
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kWithdrawalBoxTag, true);
        }
    } else if (uilayout::isCommand(command, "<btn>cafe")) {
        KaroQuillstarSManager::sharedClass()->displayNoticeView(0, 2);
    } else if (uilayout::isCommand(command, "<btn>help")) {
        KaroQuillstarSManager::sharedClass()->displayCustomerSupportView(0, 0);
    } else if (uilayout::isCommand(command, "<btn>inquiry")) {
        cWebViewPopup::ShowWebViewPopup(ZqString(CLocalizeManager::sharedClass()->getURL(kURLInquiry).c_str()),
                                        WV_TITLE_NONE);
    } else if (uilayout::isCommand(command, "<btn>EULA")) {
        cWebViewPopup::ShowWebViewPopup(ZqString(CLocalizeManager::sharedClass()->getURL(kURLTerms).c_str()),
                                        WV_TITLE_EULA);
    } else if (uilayout::isCommand(command, "<btn>Private policy")) {
        cWebViewPopup::ShowWebViewPopup(ZqString(CLocalizeManager::sharedClass()->getURL(kURLPrivacy).c_str()),
                                        WV_TITLE_PRIVACY);
    } else if (uilayout::isCommand(command, "<btn>LanguageSelect")) {
        cLangSelectPopup::ShowLangSelectPopup();
    } else if (uilayout::isCommand(command, "<btn>Client")) {
        if (m_installed.size() > 1) ShowDeleteLangPack();
    } else if (uilayout::isCommand(command, "<btn>cloverOn")) {
        if (g->getMessageBlocked()) cMessageBox::ShowMessageBoxForPopupManager(6, "s1979", nullptr);
        setEnabled("<btn>cloverOn", false);
        setEnabled("<btn>cloverOff", true);
        // The local flag is written along with the message, so a later UpdateOption shows the new
        // state without waiting for an answer.
        player->GetUserInfo()->OPTION.isSPointRejectFlag = 0;
        sendOptions(0, 0);
    } else if (uilayout::isCommand(command, "<btn>cloverOff")) {
        setEnabled("<btn>cloverOn", true);
        setEnabled("<btn>cloverOff", false);
        player->GetUserInfo()->OPTION.isSPointRejectFlag = 1;
        sendOptions(0, 1);
    } else if (std::strncmp(name, "<btn>photo", 10) == 0) {
        // The prefix is 10 characters long, so the digits start at offset 10. "<btn>photo3" gives
        // 3, disables that button and sends 2. Text that is not a number gives 0 and is dropped by
        // the range check.
        const int index = std::atoi(name + 10);
        if (index < 1 || index > 4) return;
        for (int i = 1; i <= 4; ++i) {
            char button[32];
            std::snprintf(button, sizeof button, "<btn>photo%d", i);
            setEnabled(button, i != index);
        }
        cNet::sharedClass()->SendCS_SET_MYPIC(index - 1);
    } else if (uilayout::isCommand(command, "<btn>contactOn") || uilayout::isCommand(command, "<btn>contactOff")) {
        const bool on = uilayout::isCommand(command, "<btn>contactOn");
        UpdateButton("<btn>contactOn", "<btn>contactOff", on);
        if (on) ShowToolTip(1);
        sendOptions(1, on ? 1 : 0);
    } else if (uilayout::isCommand(command, "<btn>contactbmOn") || uilayout::isCommand(command, "<btn>contactbmOff")) {
        const bool on = uilayout::isCommand(command, "<btn>contactbmOn");
        UpdateButton("<btn>contactbmOn", "<btn>contactbmOff", on);
        if (on) ShowToolTip(1);
        sendOptions(2, on ? 1 : 0);
    } else if (uilayout::isCommand(command, "<btn>diceOn") || uilayout::isCommand(command, "<btn>diceOff")) {
        const bool on = uilayout::isCommand(command, "<btn>diceOn");
        if (option) option->setArrivalPos(on);
        UpdateButton("<btn>diceOn", "<btn>diceOff", on);
    } else if (uilayout::isCommand(command, "<btn>Leader")) {
        AchievementManager* achievements = AchievementManager::sharedClass();
        if (achievements->Available()) achievements->ShowDefaultLeaderboard();
    } else if (uilayout::isCommand(command, "<btn>achievement")) {
        AchievementManager* achievements = AchievementManager::sharedClass();
        if (achievements->Available()) achievements->ShowAchievement();
    } else if (uilayout::isCommand(command, "<btn>pid_copy")) {
        if (cSNSManager* sns = cSNSManager::getInstance()) JCopyToClipBoard(sns->getPID());
    } else if (uilayout::isCommand(command, "<btn>forum")) {
        std::string forum = cStringTable::sharedClass()->getText("tr1564").c_str();
        // tolower is undefined for negative values, so bytes above 127 pass through unsigned char
        // first. Lowering the case lets the test below match "HTTP" as well.
        for (char& c : forum) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (forum.find("http") != std::string::npos) cUrlLink::OpenLink(forum);
    } else {
        // Names not handled above go on to the channel buttons; one unknown there too has no
        // effect beyond the click sound.
        OnCommandChannels(command);
    }
}

// The login-channel and publisher buttons, through the SDK bridge.
void cOptionPopupEx::OnCommandChannels(void* command) {
    KaroQuillstarSManager* sdk = KaroQuillstarSManager::sharedClass();
    cSNSManager* sns = cSNSManager::getInstance();
    if (uilayout::isCommand(command, "<btn>google")) {
        if (!sns->getIsOSChannelLogin()) sdk->connectToOSChannel();
        closePopup(nullptr);
    } else if (uilayout::isCommand(command, "<btn>signout")) {
        if (sns->getIsOSChannelLogin()) sdk->disconnectFromOSChannel();
        closePopup(nullptr);
    } else if (uilayout::isCommand(command, "<btn>fanpage")) {
        const bool tr = CLocalizeManager::sharedClass()->GetLocale() == "tr";
        cStringTable* texts = cStringTable::sharedClass();
        const std::string a = texts->getText(tr ? "tr1070" : "tr1072").c_str();
        const std::string b = texts->getText(tr ? "tr1071" : "tr1073").c_str();
        // The promotion view is the fallback for when openLink reports failure, with its own
        // number for the Turkish locale.
        if (!sdk->openLink(a, b)) sdk->displayPromotionView(tr ? 5 : 6, true, "");
    }
}

// Kind 0 explains sleep mode, kind 2 the unavailable letterbox, and any other value, such as the 1
// sent by the contact buttons, uses the second guide layout.
void cOptionPopupEx::ShowToolTip(int kind) {
    const char* scene = kind == 0 || kind == 2 ? "option_guide" : "option_guide2";
    const char* key = kind == 0 ? "s2049" : kind == 2 ? "gs3351" : "s2050";
    CCZqResizablePopupEx* tip = CCZqResizablePopupEx::simplePopup(kLobbyBg, scene, false);
    if (!tip) return;
    tip->resizeWithText(cStringTable::sharedClass()->getText(key).c_str(), nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // A tip still on screen is removed first, since both use the same tag. The closing timer
    // starts only if the new tip was really added, which a result of 0 or more tells.
    popups->removeInstantPopupByTag(kToolTipTag);
    if (popups->instantPopupCurSceneAddChild(tip, kToolTipTag, false) >= 0) tip->timeToSayGoodbye(kToolTipSeconds, nullptr);
}

void cOptionPopupEx::OnCommandLogout(engine::Node*, void* command) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The box is closed whichever button was pressed; only "yes" goes on.
    popups->instantPopupCloseByTag(kLogoutBoxTag, true);
    if (!uilayout::isCommand(command, "<btn>yesBtn")) return;
    cFamilyManager::sharedClass()->sendClientPushMasterVenWarningTime();
    // Closing the popup can drop the last reference to it, so it holds one on itself until the
    // steps below are done.
    retain();
    closePopup(nullptr);
    popups->removeAllOrderPopup();
    cSceneManager::sharedClass()->BuildIndicator(true, kSignInIndicatorTag);
    // The SDK's answer returns the client to the login.
    KaroQuillstarSManager::sharedClass()->disconnectFromChannel(KaroQuillstarSManager::kChannelFacebook);
    release();
}

void cOptionPopupEx::OnCommandDrawl(engine::Node*, void* command) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->instantPopupCloseByTag(kWithdrawalBoxTag, true);
    if (!uilayout::isCommand(command, "<btn>yesBtn")) return;
    // Withdrawal asks twice. This second box has its own tag and handler, and the request goes to
    // the server only from OnCommandDrawlOK.
    if (cMessageBox* box =
            cMessageBox::ShowMessageBoxNotAddChild(5, "s1957", nullptr, this, &cOptionPopupEx::OnCommandDrawlOK)) {
        box->SetBtnText("s1959", "s1958");
        popups->instantPopupCurSceneAddChild(box, kWithdrawalConfirmTag, true);
    }
}

void cOptionPopupEx::OnCommandDrawlOK(engine::Node*, void* command) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kWithdrawalConfirmTag, true);
    if (uilayout::isCommand(command, "<btn>yesBtn")) cNet::sharedClass()->SendCS_ACCOUNT_WITHDRAWAL();
}

// ---- language-pack deletion ----

void cOptionPopupEx::ShowDeleteLangPack() {
    CCZqPopupEx* list = CCZqPopupEx::simplePopup(kLobbyBg, "option_LanguageData", true);
    if (!list) return;
    list->preventTouchOutside(true);
    list->setCommandTarget(this, &cOptionPopupEx::OnCommandDeleteLanguage);
    // A negative result means the list was not added. Returning here keeps m_deleteList from
    // pointing to a popup that is not on screen.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(list, kDeleteListTag, true) < 0) return;
    m_deleteList = list;
    // An earlier selection may remain after a cancel, so each new list starts empty, with the OK
    // button disabled until a flag is chosen.
    m_selected.clear();
    if (CCZqMenuItemSprite* ok = list->getControlAsCCZqMenuItemSprite("<btn>okBtn")) ok->setEnabled(false);
    const std::string current = CLocalizeManager::sharedClass()->GetLocale();
    for (const char* code : kDeletable) {
        const std::string button = std::string("<btn>lang_flag_") + code;
        CCZqMenuItemSprite* item = list->getControlAsCCZqMenuItemSprite(button.c_str());
        bool installed = false;
        for (const std::string& pack : m_installed) installed = installed || pack == code;
        if (!item) continue;
        setGreyedFlagLook(item);
        if (!installed) {
            item->setEnabled(false);
            continue;
        }
        // The language in use cannot be chosen. With "tr" and "en" installed and "tr" active, only
        // "en" can be tapped; "ar" was disabled above and gets no check sprites.
        item->setEnabled(current != code);
        const std::string layer = std::string("<_layer>lang_flag_") + code;
        if (engine::Node* holder = list->getControl(layer.c_str())) {
            if (CCZqSprite* hidden = CCZqSprite::spriteMultiSceneWithFile(kLobbyBg, "option_LanguageSelect_check")) {
                hidden->setVisible(false);
                holder->addChild(hidden, 0, kCheckHiddenTag);
            }
            if (CCZqSprite* shown = CCZqSprite::spriteMultiSceneWithFile(kLobbyBg, "option_LanguageSelect_check2")) {
                shown->setVisible(true);
                holder->addChild(shown, 0, kCheckShownTag);
            }
        }
    }
}

// A flag button's disabled look is its own scene with "_B", drawn where the normal one is.
void cOptionPopupEx::setGreyedFlagLook(CCZqMenuItemSprite* item) {
    CCZqSprite* normal = item->getNormalSprite();
    // The greyed look is found by scene name, so a button drawn in another way keeps its disabled
    // look. The same goes for a scene without a "_B" partner.
    if (!normal || normal->aniGetDrawingType() != CCZqSprite::kDrawingTypeScene) return;
    const char* scene = normal->getSceneName(normal->aniGetDrawingNo());
    if (!scene) return;
    const std::string greyed = std::string(scene) + "_B";
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(normal->getFileName(), greyed.c_str());
    if (!sprite) return;
    sprite->setPosition(normal->getPosition());
    item->setDisabledSprite(sprite);
}

void cOptionPopupEx::OnCommandDeleteLanguage(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!command || !m_deleteList) return;
    const char* name = static_cast<const char*>(command);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (uilayout::isCommand(command, "<btn>cancelBtn")) {
        popups->instantPopupCloseByTag(kDeleteListTag, true);
        m_deleteList = nullptr;
    } else if (const char* at = std::strstr(name, "<btn>lang_flag_")) {
        const std::string code = at + std::strlen("<btn>lang_flag_");
        // The code is cut from the button's name, so it is checked against the known languages
        // before it becomes a key in the selection.
        if (!isDeletableLanguage(code)) return;
        const std::string layer = "<_layer>lang_flag_" + code;
        engine::Node* holder = m_deleteList->getControl(layer.c_str());
        engine::Node* shown = holder ? holder->getChildByTag(kCheckShownTag) : nullptr;
        engine::Node* hidden = holder ? holder->getChildByTag(kCheckHiddenTag) : nullptr;
        const bool wasShown = shown && shown->isVisible();
        if (shown) shown->setVisible(!shown->isVisible());
        if (hidden) hidden->setVisible(!hidden->isVisible());
        // The sprite visible at the start marks an unselected flag, so its state before the tap is
        // the new selection. First tap: it was visible, so true is stored. Second tap: it was
        // hidden, so false is stored.
        m_selected[code] = wasShown;
        bool any = false;
        // Deselected languages stay in the map as false, so the values are checked rather than the
        // size.
        for (const auto& e : m_selected) any = any || e.second;
        if (CCZqMenuItemSprite* ok = m_deleteList->getControlAsCCZqMenuItemSprite("<btn>okBtn")) ok->setEnabled(any);
    } else if (uilayout::isCommand(command, "<btn>okBtn")) {
        // The list goes away but m_selected stays, as the worker reads it once the next popup is
        // confirmed.
        popups->instantPopupCloseByTag(kDeleteListTag, true);
        m_deleteList = nullptr;
        CCZqPopupEx* confirm = CCZqPopupEx::simplePopup(kLobbyBg, "option_LanguageData2", true);
        if (!confirm) return;
        confirm->preventTouchOutside(true);
        confirm->setCommandTarget(this, &cOptionPopupEx::OnCommandDeleteProc);
        popups->instantPopupCurSceneAddChild(confirm, kDeleteConfirmTag, true);
    }
}

void cOptionPopupEx::OnCommandDeleteProc(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // A second confirmation while a deletion is running starts nothing, so the thread object is
    // not replaced under a live worker.
    if (uilayout::isCommand(command, "<btn>okBtn") && !isDeleteRunning()) {
        // The tick is scheduled before the thread is created. If creation fails, the next tick
        // finds no running thread, unschedules itself and refreshes the popup, so no cleanup is
        // needed here.
        schedule(&cOptionPopupEx::UpdateDeleteLanguage, 0.01f);
        m_deleteThread = std::make_unique<ZqThread>();
        if (!m_deleteThread->CreateThread(&cOptionPopupEx::RunDeleteLanguagePack, this)) {
            engine::logError("cOptionPopupEx: the language-pack deletion could not start");
            m_deleteThread.reset();
        }
    }
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kDeleteConfirmTag, true);
}

// Runs on the worker thread with the popup as its argument. The popup stays valid meanwhile
// because its destructor waits for the thread to end.
void* cOptionPopupEx::RunDeleteLanguagePack(void* arg) {
    auto* popup = static_cast<cOptionPopupEx*>(arg);
    for (const auto& e : popup->m_selected) {
        if (!e.second || !isDeletableLanguage(e.first)) continue;
        // Without a ready patch manager the whole run stops, not just this language, since the
        // rest would meet the same condition.
        if (!gPatchManager || !gPatchManager->getState()) break;
        CLocalizeManager::sharedClass()->deleteLanguagePack(e.first.c_str(),
                                                            KaroPatchManager_Vestan::getVersionInfoFileName());
    }
    popup->m_selected.clear();
    // Counts finished runs, including those that stopped early or deleted nothing.
    popup->m_deleteRuns.fetch_add(1);
    return nullptr;
}

void cOptionPopupEx::UpdateDeleteLanguage(float) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // While the worker runs, the tick just keeps the busy indicator up. The steps below happen
    // once, on the first tick after it has ended.
    if (isDeleteRunning()) {
        scenes->BuildIndicator(true);
        return;
    }
    m_deleteThread.reset();
    unschedule(&cOptionPopupEx::UpdateDeleteLanguage);
    scenes->BuildIndicator(false);
    m_installed.clear();
    // The packs are read again from the localize manager instead of being worked out from the
    // selection, so the list shows what is really left. UpdateOption then disables "<btn>Client"
    // if one pack remains.
    CLocalizeManager::sharedClass()->getInstallLanguagePack(&m_installed);
    UpdateOption();
}
