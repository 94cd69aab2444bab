/*
 * Builds three popups of the family home: a member's card beside a touched character, a welcome
 * picture and a two-step tutorial. Each static show creates its popup, runs the init method and
 * hands it to the popup manager only if that succeeded. The card goes up at once and its buttons
 * arrive in onCommand, which acts on the stored user id; the other two are queued by order for the
 * home scene. The welcome closes when its animation ends, while the tutorial moves through its
 * states by animation end and taps.
 */
#include "cFamilyHomePopups.h"

#include <string>

#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/FamilyUi.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kMainFile = "spr/Family_main.zqspr";
constexpr int kHomeSceneId = 31;


int64_t myUid() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Without lobby player info the id is 0, so a card for a real user then gets the "other"
    // scene.
    return me ? me->GetUserInfo()->userUID : 0;
}
}  // namespace

// ---- the character info popup ----

cFamilyHomeCharacterInfoPopup* cFamilyHomeCharacterInfoPopup::node() { return familyui::finish(new cFamilyHomeCharacterInfoPopup()); }

cFamilyHomeCharacterInfoPopup* cFamilyHomeCharacterInfoPopup::show(long long userUID, engine::Vec2 position) {
    cFamilyHomeCharacterInfoPopup* popup = node();
    if (!popup || !popup->initPopup(userUID, position)) return nullptr;
    popup->setPosition(position);
    // The manager's -1 means the card was not put up, so the caller gets null just as for a failed
    // init.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

bool cFamilyHomeCharacterInfoPopup::initPopup(long long userUID, engine::Vec2 position) {
    m_userUID = userUID;
    const bool mine = userUID == myUid();
    // The exact middle counts as right: in a window 1280 wide, x 640 takes an "_L" scene and x 639
    // an "_R" one.
    const bool right = position.x >= engine::Director::getInstance()->getLogicalWindowSize().width / 2;
    m_scene = mine ? (right ? "family_touch_info_my_L" : "family_touch_info_my_R")
                   : (right ? "family_touch_info_other_L" : "family_touch_info_other_R");
    if (!initWithMultiSceneOfFile(kMainFile, m_scene, false, kPopupOpenActionType_Default)) {
        engine::logError("family character info: no scene %s in %s", m_scene, kMainFile);
        return false;
    }
    // A user without a member record gets no card, even though the scene has loaded by then.
    m_member = cFamilyManager::sharedClass()->getMemberData(userUID);
    if (!m_member) return false;
    enableAutoCloseByTouch(false, true);
    adjustUINodeToPivot(false);
    setCommandTarget(this, &cFamilyHomeCharacterInfoPopup::onCommand);
    return true;
}

void cFamilyHomeCharacterInfoPopup::onCommand(engine::Node*, void* command) {
    // The click sounds for every command, including one that none of the names below match.
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    if (familyui::named(command, "<btn>info"))
        SendFamilyPlayerInfo();
    else if (familyui::named(command, "<btn>add"))
        OnMemberAddFriend();
    else if (familyui::named(command, "<btn>clover"))
        OnMemberSendClover();
}

void cFamilyHomeCharacterInfoPopup::SendFamilyPlayerInfo() {
    auto& members = *cFamilyManager::sharedClass()->getMemberList();
    // Looked up afresh at each press, so a member who has left the list since the card opened
    // causes no request.
    const auto it = members.find(m_userUID);
    if (it == members.end()) return;
    const int32_t db = it->second.getFamilyMemberInfo().DBConnectID;
    if (db > 0) cNet::sharedClass()->SendCS_ASK_FRIEND_INFO(db, m_userUID);
}

void cFamilyHomeCharacterInfoPopup::OnMemberAddFriend() {
    cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMemberData(m_userUID);
    if (!member) return;
    const stFAMILY_MEMBER_INFO& record = member->getFamilyMemberInfo();
    const std::string nick = familyui::field(record.szNickName, sizeof record.szNickName);
    // Nothing is sent here: the answer to the confirmation box comes back to bookMarkMsgBox, which
    // sends the request for the same user id.
    cUtil::requestionBookMarkingFromFamily(nick.c_str(), m_userUID, this, &cFamilyHomeCharacterInfoPopup::bookMarkMsgBox);
}

void cFamilyHomeCharacterInfoPopup::OnMemberSendClover() { cFamilyManager::sharedClass()->sendClover(m_userUID); }

void cFamilyHomeCharacterInfoPopup::bookMarkMsgBox(engine::Node*, void* command) {
    if (familyui::named(command, "<btn>ok")) cNet::sharedClass()->SendCS_ADD_BOOKMARKFRIEND(m_userUID);
    // The box goes away on any command, while the request above is sent for the ok button alone.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kBookmarkBoxTag);
}

// ---- the master's welcome ----

cMyFamilyHomeMasterWelcomePopup* cMyFamilyHomeMasterWelcomePopup::node() { return familyui::finish(new cMyFamilyHomeMasterWelcomePopup()); }

bool cMyFamilyHomeMasterWelcomePopup::show(const stFAMILY_INFO* info) {
    cMyFamilyHomeMasterWelcomePopup* popup = node();
    // A null family record ends here too, because initPop refuses it before loading anything.
    if (!popup || !popup->initPop(info)) return false;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, kOrder, kHomeSceneId, false, true);
    return true;
}

bool cMyFamilyHomeMasterWelcomePopup::initPop(const stFAMILY_INFO* info) {
    if (!info) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    if (!initWithMultiSceneOfFile(kMainFile, "home_1st_make", true, kPopupOpenActionType_Default)) {
        engine::logError("family welcome: no scene home_1st_make in %s", kMainFile);
        return false;
    }
    playEndTarget(this, &cMyFamilyHomeMasterWelcomePopup::EndPlay);
    // The emblem is made to the size of its holder. If the holder or the emblem is missing, the
    // welcome is still shown without it.
    if (engine::Node* holder = getControl("<_layer>emblem"))
        if (cFamilyEmblem* emblem = cFamilyEmblem::create(holder->getContentSize(), info->EmblemInfo)) holder->addChild(emblem);
    std::string text = cStringTable::sharedClass()->getText("v64_1295").c_str();
    // The translated text carries a token for the name: "Welcome to ##FamilyName##" with a family
    // called Rose would read "Welcome to Rose".
    STRINGUTIL::replace(text, "##FamilyName##", familyui::field(info->FamName, sizeof info->FamName).c_str());
    familyui::setLabel(this, "<_text>family_name", text);
    return true;
}

void cMyFamilyHomeMasterWelcomePopup::EndPlay(engine::Node*) { closePopup(nullptr); }

// ---- the UI tutorial ----

cMyFamilyHomeUiTutorial* cMyFamilyHomeUiTutorial::node() { return familyui::finish(new cMyFamilyHomeUiTutorial()); }

bool cMyFamilyHomeUiTutorial::show() {
    cMyFamilyHomeUiTutorial* popup = node();
    if (!popup || !popup->initTutorial()) return false;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, kOrder, kHomeSceneId, false, true);
    return true;
}

bool cMyFamilyHomeUiTutorial::initTutorial() {
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    if (!initWithMultiSceneOfFile(kFile, "home_eft_tutorial", false, kPopupOpenActionType_None)) {
        engine::logError("family home tutorial: no scene home_eft_tutorial in %s", kFile);
        return false;
    }
    return true;
}

void cMyFamilyHomeUiTutorial::onEnter() {
    CCZqPopupEx::onEnter();
    // Cleared when the tutorial comes on screen, not when show queues it, so one that waits in the
    // queue and is never shown leaves the setting as it was.
    if (cOption* option = cGlobal::sharedClass()->getOption()) option->setMyFamilyHomeUiTutorial(false);
    updateState(STATE_PLAYING);
}

void cMyFamilyHomeUiTutorial::updateState(eState state) {
    // A tap and the end of the animation can both ask for the idle state; the second request stops
    // here and does not restart the idle picture.
    if (state == m_state) return;
    // Stored before the holder and sprite are checked, so taps still lead on to closing when a
    // picture is missing.
    m_state = state;
    engine::Node* holder = getControl("<layer>tutorial");
    if (!holder) return;
    holder->removeAllChildren();
    const char* scene = state == STATE_PLAYING ? "home_eft_tutorial_play" : state == STATE_IDLE ? "home_eft_tutorial_idle" : nullptr;
    CCZqSprite* sprite = scene ? CCZqSprite::spriteMultiSceneWithFile(kFile, scene) : nullptr;
    if (!sprite) return;
    // The idle picture loops until a tap, whereas the playing one runs once and its end calls
    // changeIdle.
    sprite->aniSetPlayLoop(state == STATE_IDLE);
    if (state == STATE_PLAYING) sprite->playEndTarget(this, &cMyFamilyHomeUiTutorial::changeIdle);
    sprite->playAnimation();
    holder->addChild(sprite);
}

void cMyFamilyHomeUiTutorial::changeIdle(engine::Node*) { updateState(STATE_IDLE); }

// Claiming the touch is what makes the engine deliver its end to onTouchEnded, where the taps are
// handled.
bool cMyFamilyHomeUiTutorial::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Closing from the start takes two taps, or one after the animation has run out. Before onEnter
// has set a state, a tap does nothing.
void cMyFamilyHomeUiTutorial::onTouchEnded(engine::Touch*, engine::Event*) {
    if (m_state == STATE_PLAYING)
        updateState(STATE_IDLE);
    else if (m_state == STATE_IDLE)
        closePopup(nullptr);
}

// Empty on purpose of effect: a key release, the back key included, does not reach the base
// class's handling through this override.
void cMyFamilyHomeUiTutorial::onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) {}
