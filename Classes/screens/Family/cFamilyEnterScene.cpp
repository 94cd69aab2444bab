/*
 * Runs the family entrance, where a player without a family searches for one, creates one or
 * answers invitations. Three panels live under the background's "<layer>info", and m_eState
 * decides which is visible; updateState changes it and updateLayer applies it. Server answers
 * enter through OnReceive, whose handlers check the body length before copying records out and
 * then update cFamilyManager, the panels or a popup. A successful creation or a confirmed join
 * leaves for the family home scene through the manager.
 */
#include "cFamilyEnterScene.h"

#include <cstdint>
#include <cstring>

#include "model/Family/cFamilyMemberInfo.h"
#include "model/Readers/FamilyRecords.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqUILayer.h"
#include "FamilyRecords.h"
#include "cFamilyButtonLayer.h"
#include "cFamilyCreateLayer.h"
#include "cFamilyHomeScene.h"
#include "cFamilySearchLayer.h"
#include "cFamilyInviteListPopup.h"
#include "cFamilyManager.h"
#include "cMyFamilyPopup.h"
#include "cFamilyMessageBox.h"
#include "model/Friend/FriendDetailRecords.h"
#include "screens/Friend/cFriendDetail.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "shell/cPopupHost.h"
#include "model/Account/cGlobal.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/ActionInstant.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
constexpr const char* kFile = "spr/Family_main.zqspr";
constexpr int kButtonSound = 7;
constexpr int kSuccess = 31;  // RC_SUCCESS

bool is(const char* command, const char* name) { return command && std::strcmp(command, name) == 0; }

// Returns true when the body must be refused, and logs it. Handlers with a count call it twice:
// for the fixed head, then for the head plus all records, so no copy reads past the body.
bool tooShort(const char* what, int length, int needed) {
    if (length >= needed) return false;
    netroute::LogRefusal("%s: body of %d bytes, %d needed", what, length, needed);
    return true;
}

// The text of key with the joined family's name in "##FamilyName##".
std::string withFamilyName(const char* key) {
    std::string text = cStringTable::sharedClass()->getText(key).c_str();
    ReplaceAll(text, "##FamilyName##", cFamilyManager::sharedClass()->getJoinRequestFamilyName());
    return text;
}

// Enters the own family's home as a fresh visit (no way back to this scene).
void enterOwnHome(bool reenter) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    // A local copy, so the pointer passed on does not refer to the manager's own record while the
    // scene changes.
    const stFAMILY_INFO own = family->getFamilyInfo();
    family->changeFamilyHomeScene(&own, FAMILY_HOME_ENTER_MINE, reenter, 0);
}
}  // namespace

engine::Scene* cFamilyEnterScene::scene() { return createScene<cFamilyEnterScene>(SCENE_FAMILY_ENTER); }

cFamilyEnterScene* cFamilyEnterScene::node() {
    auto* layer = new cFamilyEnterScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cFamilyEnterScene::OnInit() {
    BuildBaseUI(nullptr, "myInforBg");
    // Replaces the background from BuildBaseUI with the family one under the same tag. Removing
    // the old one first keeps that tag unique among the children.
    removeChildByTag(tagSCENE_BASE_BG);
    if (CCZqUILayer* bg = CCZqUILayer::simpleUI(kFile, "bg")) {
        bg->setCommandTarget(this, &cFamilyEnterScene::OnCommand);
        addChild(bg, -1, tagSCENE_BASE_BG);
    }
    m_eState = STATE_BUTTONS;
    return true;
}

void cFamilyEnterScene::OnStartScene() {
    cGlobal* g = cGlobal::sharedClass();
    const int goTo = g->getGotoState();
    // Another scene can ask for the search or create panel through the goto state. Any other value
    // falls back to the buttons, so a state meant for a different scene cannot select a panel
    // here.
    m_eState = goTo == STATE_SEARCH || goTo == STATE_CREATE ? static_cast<eState>(goTo) : STATE_BUTTONS;
    // The request is used up, so the next entry starts on the buttons unless it is set again.
    g->setGotoState(0);
    // m_eState has to be set by now: createLayer reads it for the search name, and updateLayer for
    // the visibility.
    createLayer();
    updateLayer();
    cFamilyManager::sharedClass()->RefreshFamilyInviteBubble();
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // The tutorial belongs to the button panel, so it is not started when the scene opens directly
    // on search or create.
    if (m_eState == STATE_BUTTONS && !tutorials->GetTutorialClear(TUTORIAL_FAMILY_ENTER))
        tutorials->playTutorial(TUTORIAL_FAMILY_ENTER, false, false);
}

// After a reconnect a player who is already a family member has no business at the entrance and
// goes to the own home. Others stay on the current panel.
void cFamilyEnterScene::OnReconnectAfterProcess() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (family->getFamID() != 0 && family->isFamilyMember()) enterOwnHome(false);
}

// Null when the background or its info layer is missing. The three panel getters pass that on, so
// their callers test for null.
engine::Node* cFamilyEnterScene::getLayer() const {
    CCZqUILayer* bg = getBG();
    return bg ? bg->getControl("<layer>info") : nullptr;
}

cFamilyButtonLayer* cFamilyEnterScene::getButtonLayer() const {
    engine::Node* info = getLayer();
    return info ? dynamic_cast<cFamilyButtonLayer*>(info->getChildByTag(cFamilyButtonLayer::kTag)) : nullptr;
}

cFamilySearchLayer* cFamilyEnterScene::getSearchLayer() const {
    engine::Node* info = getLayer();
    return info ? dynamic_cast<cFamilySearchLayer*>(info->getChildByTag(cFamilySearchLayer::kTag)) : nullptr;
}

cFamilyCreateLayer* cFamilyEnterScene::getCreateLayer() const {
    engine::Node* info = getLayer();
    return info ? dynamic_cast<cFamilyCreateLayer*>(info->getChildByTag(cFamilyCreateLayer::kTag)) : nullptr;
}

// Adds just the panels that are not there yet, so a second call makes no duplicates. Visibility is
// left to updateLayer.
void cFamilyEnterScene::createLayer() {
    engine::Node* info = getLayer();
    if (!info) {
        engine::logError("family enter: no <layer>info in the background");
        return;
    }
    if (!getButtonLayer())
        if (cFamilyButtonLayer* buttons = cFamilyButtonLayer::node()) info->addChild(buttons, 0, cFamilyButtonLayer::kTag);
    if (!getSearchLayer())
        if (cFamilySearchLayer* search = cFamilySearchLayer::node()) info->addChild(search, 0, cFamilySearchLayer::kTag);
    // Opened straight on the search, the panel shows the name of the last search.
    if (cFamilySearchLayer* search = getSearchLayer())
        if (m_eState == STATE_SEARCH) search->setNameFilter(cFamilyManager::sharedClass()->getSearchFamilyNameFilter());
    if (!getCreateLayer())
        if (cFamilyCreateLayer* create = cFamilyCreateLayer::node()) info->addChild(create, 0, cFamilyCreateLayer::kTag);
}

// Makes the panel of the current state visible and hides the others. A hidden input panel also
// releases the keyboard and drops its data, so it comes back empty, while the shown one is
// refreshed before it appears.
void cFamilyEnterScene::updateLayer() {
    if (cFamilyButtonLayer* buttons = getButtonLayer()) buttons->setVisible(m_eState == STATE_BUTTONS);
    if (cFamilySearchLayer* search = getSearchLayer()) {
        if (m_eState == STATE_SEARCH) {
            search->updateUi();
            search->setVisible(true);
        } else {
            search->detachWithIME();
            search->clearData();
            search->setVisible(false);
        }
    }
    if (cFamilyCreateLayer* create = getCreateLayer()) {
        if (m_eState == STATE_CREATE) {
            create->updateUi();
            create->setVisible(true);
        } else {
            create->detachWithIME();
            create->clearData();
            create->setVisible(false);
        }
    }
}

void cFamilyEnterScene::updateState(eState state) {
    // Setting the same state again does nothing, not even a refresh. A caller that has new data
    // for the visible panel must call its updateUi itself, as onSearchList does.
    if (state == m_eState) return;
    m_eState = state;
    updateLayer();
}

void cFamilyEnterScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (CScriptMgr::sharedClass()->GetUseOutGameScript()) return;
    if (!cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // The create panel gets the key first and may use it up by returning true. Otherwise the key
    // acts like the back button, including its sound.
    if (cFamilyCreateLayer* create = getCreateLayer())
        if (create->BackKeyProcess()) return;
    // OnCommand takes a mutable pointer but only compares the string, so the cast does not lead to
    // a write.
    OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
}

void cFamilyEnterScene::OnCommand(engine::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    if (!command || CScriptMgr::sharedClass()->GetUseOutGameScript()) return;
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    cGlobal* g = cGlobal::sharedClass();
    if (is(command, "<btn>lobbyExit")) {
        // During a room or treasure move the exit goes through PrevScene instead of a plain scene
        // change.
        if (g->getIsRoomMove() || g->getIsTreasureMove())
            g->PrevScene(SCENE_LOBBY, 0);
        else
            cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
    } else if (is(command, "<btn>lobbyBack")) {
        // On the buttons, back leaves the scene. On search or create it returns to the buttons,
        // unless the create panel handles the step itself.
        if (m_eState == STATE_BUTTONS) {
            g->PrevScene(SCENE_LOBBY, 0);
            return;
        }
        if (m_eState == STATE_CREATE)
            if (cFamilyCreateLayer* create = getCreateLayer())
                if (create->BackKeyProcess()) return;
        // The effect goes first: it hands the panels back before they are cleared.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(kTagChangeEffect);
        updateState(STATE_BUTTONS);
    }
}

// Sends each message to its handler. Bodies are raw bytes without alignment guarantees, which is
// why the handlers copy values out with memcpy instead of casting the pointer.
void cFamilyEnterScene::OnReceive(int id, char* body, int length) {
    switch (id) {
        case netid::CSC_FAM_SEARCH_LIST:
            onSearchList(body, length);
            break;
        case netid::SC_FAM_CHECK_NAME:
            onCheckName(body, length);
            break;
        case netid::SC_FAM_INFO:
            onFamilyInfo(body, length);
            break;
        case netid::CSC_FAM_MEMBER_LIST:
            onMemberList(body, length);
            break;
        case netid::SC_FAM_CREATE:
            onCreate(body, length);
            break;
        case netid::SC_FAMILY_JOIN:
            onJoin(body, length);
            break;
        case netid::SC_FRIEND_DETAIL:
            onFriendInfo(body, length);
            break;
        case netid::SC_TUTORIAL_CLEAR:
            if (!body || tooShort("family enter tutorial", length, 4)) return;
            // Recorded here just while this scene is the current one.
            if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_FAMILY_ENTER) {
                int32_t tutorial = 0;
                std::memcpy(&tutorial, body, 4);
                cTutorialManager::sharedClass()->insertClearTutorial(tutorial);
            }
            break;
        default:
            break;
    }
}

void cFamilyEnterScene::onSearchList(char* body, int length) {
    constexpr int kHead = 1 + 4 + 2;  // two values the client does not use, then the count
    constexpr int kRecord = static_cast<int>(sizeof(stFAMILY_INFO));
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_FAMILY_ENTER) return;
    if (!body || tooShort("family search list", length, kHead)) return;
    uint16_t count = 0;
    // The count follows the 1-byte and 4-byte values, at offset 5. With 3 families the body needs
    // 7 + 3 * kRecord bytes.
    std::memcpy(&count, body + 5, 2);
    if (tooShort("family search list", length, kHead + count * kRecord)) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    // Cleared after both length checks, so a refused answer leaves the earlier results in place.
    // The selection is reset too, as the chosen family may not be in the new list.
    family->clearSearchFamilyList();
    family->setSearchSelectFamilyID(0);
    for (int i = 0; i < count; ++i) {
        stFAMILY_INFO found{};
        std::memcpy(&found, body + kHead + i * kRecord, sizeof found);
        family->addSearchFamilyInfo(found);
    }
    cFamilySearchLayer* search = getSearchLayer();
    // When the search is already open, updateState would return at once, so the tab and contents
    // are refreshed directly. From another state, updateState shows the panel and refreshes it on
    // the way.
    if (m_eState == STATE_SEARCH) {
        if (search) {
            search->setTab(cFamilySearchLayer::TAB_INFO);
            search->updateUi();
        }
    } else {
        updateState(STATE_SEARCH);
    }
    if (search) search->showSearchNotice();
    cSceneManager::sharedClass()->BuildIndicator(false);
}

void cFamilyEnterScene::onCheckName(char* body, int length) {
    if (!body || tooShort("family name check", length, 8)) return;
    // The family home answers the rename's checks itself; this scene answers only its own form.
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_FAMILY_ENTER) return;
    cFamilyCreateLayer* create = getCreateLayer();
    if (!create) return;
    int64_t famId = 0;
    std::memcpy(&famId, body, 8);
    // The answer is the id of the family holding the name, and -1 means that nobody does.
    if (famId == -1) {
        create->updateUniqueName(true);
        // The flag tells that the check was started by the create button. In that case the
        // creation continues without the "name is free" message. The flag is cleared first, so a
        // later plain check is not taken for a creation.
        if (create->getFamilyCreateBtn()) {
            create->setFamilyCreateBtn(false);
            create->checkMakeFamily();
            return;
        }
        cFamilyMessageBox::showOk("v62_1219", "v62_1252", cFamilyManager::kTagGeneral);
    } else {
        create->updateUniqueName(false);
        cFamilyMessageBox::showOk("v62_1220", "v62_1252", cFamilyManager::kTagGeneral);
    }
    create->setFamilyCreateBtn(false);
}

void cFamilyEnterScene::onFamilyInfo(char* body, int length) {
    constexpr int kKindInfo = 3;  // eFAM_INFO_REQUEST_TYPE_INFO
    if (!body || tooShort("family info", length, 8 + static_cast<int>(sizeof(stFAMILY_INFO)))) return;
    int32_t result = 0;
    int32_t kind = 0;
    std::memcpy(&result, body, 4);
    std::memcpy(&kind, body + 4, 4);
    // Other kinds and failed results are ignored without a message.
    if (kind != kKindInfo || result != kSuccess) return;
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_FAMILY_ENTER) return;
    stFAMILY_INFO info{};
    std::memcpy(&info, body + 8, sizeof info);
    cPopupHost::get().BuildIndicator(false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* list = dynamic_cast<cFamilyInviteListPopup*>(popups->getInstantPopupByTag(cFamilyInviteListPopup::kTag));
    // The state says what the player chose in the invitation list, and it must be read before the
    // popup is closed below. Without the popup it is NONE, and the record is dropped.
    const int state = list ? list->getListState() : LIST_POPUP_STATE_NONE;
    if (list) popups->instantPopupCloseByTag(cFamilyInviteListPopup::kTag, true);
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The same answer serves two choices: a visit opens that family's home, and an acceptance
    // sends the join request with the record just received.
    if (state == LIST_POPUP_STATE_VISIT) family->changeFamilyHomeScene(&info, FAMILY_HOME_ENTER_VISIT, false, 0);
    else if (state == LIST_POPUP_STATE_ACCEPT) family->sendFamilyJoin(FM_JOIN_REQUEST_TYPE_INVITE, &info);
}

void cFamilyEnterScene::onMemberList(char* body, int length) {
    constexpr int kHead = 8 + 2;
    constexpr int kRecord = static_cast<int>(sizeof(stFAMILY_MEMBER_INFO));
    if (!body || tooShort("family member list", length, kHead)) return;
    uint16_t count = 0;
    // The count sits at offset 8, behind an 8-byte value that is not read here. For 2 members the
    // body needs 10 + 2 * kRecord bytes.
    std::memcpy(&count, body + 8, 2);
    if (tooShort("family member list", length, kHead + count * kRecord)) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->clearSearchMemberList();
    for (int i = 0; i < count; ++i) {
        stFAMILY_MEMBER_INFO member{};
        std::memcpy(&member, body + kHead + i * kRecord, sizeof member);
        family->addSearchMemberInfo(member);
    }
    // The list has two possible viewers, the search panel's member tab and the own family popup.
    // Either may be absent, and whichever exists is refreshed from the manager's new list.
    if (cFamilySearchLayer* search = getSearchLayer()) search->updateTab(cFamilySearchLayer::TAB_MEMBER);
    if (auto* mine = dynamic_cast<cMyFamilyPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cMyFamilyPopup::kTag)))
        mine->updateFamilyMemberBtn();
}

void cFamilyEnterScene::onCreate(char* body, int length) {
    // Four bytes are enough for a failure, which carries just its result code. The full record is
    // demanded after the code reports success.
    if (!body || tooShort("family create", length, 4)) return;
    int32_t result = 0;
    std::memcpy(&result, body, 4);
    if (result != kSuccess) {
        cFamilyMessageBox::showError(result);
        return;
    }
    if (tooShort("family create", length, 4 + static_cast<int>(sizeof(stFAMILY_INFO)))) return;
    stFAMILY_INFO created{};
    std::memcpy(&created, body + 4, sizeof created);
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The manager has to know the new family before the scene changes, since the home is entered
    // as the player's own.
    family->setFamilyInfo(created);
    family->changeFamilyHomeScene(&created, FAMILY_HOME_ENTER_MINE, false, 0);
    family->updateFamilyChatViewTime();
}

// Handles both outcomes of a join: a player who is now a member is led into the home once the
// message is confirmed, and with any other status just gets a notice.
void cFamilyEnterScene::onJoin(char* body, int length) {
    if (!body || tooShort("family join", length, 4)) return;
    int32_t result = 0;
    std::memcpy(&result, body, 4);
    if (result != kSuccess) {
        cFamilyMessageBox::showError(result);
        return;
    }
    if (tooShort("family join", length, 4 + static_cast<int>(sizeof(USER_FAMILY_INFO)))) return;
    USER_FAMILY_INFO own{};
    std::memcpy(&own, body + 4, sizeof own);
    const int32_t status = own.FamStatus;
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (status == FM_STATUS_MEMBER)
        cFamilyMessageBox::showOk(withFamilyName("v62_1204").c_str(), "v62_1203", cFamilyManager::kTagGeneral, this,
                                  &cFamilyEnterScene::onFamilyJoinSuccess);
    else {
        cFamilyMessageBox::showOk(withFamilyName("v62_1173").c_str(), "v62_1172", cFamilyManager::kTagGeneral);
        // The answer can arrive while the home scene is showing, for example a visited family's,
        // and then its status display has to follow. The cast guards against a current scene of
        // another class.
        if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_FAMILY_HOME)
            if (auto* home = dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->getCurScene()))
                home->updateFamilyStatusUI();
    }
    // Done for both outcomes, since an invitation from this family is no longer open. The entry
    // goes before the bubble is refreshed, so the refresh works on the shortened list.
    family->DeleteFamilyInviteListData(own.FamID);
    family->RefreshFamilyInviteBubble();
}

void cFamilyEnterScene::onFamilyJoinSuccess(engine::Node*, void*) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(cFamilyManager::kTagGeneral, true);
    // The scene change runs as an action instead of directly in the message box's button callback,
    // so the popup can finish closing first. The lambda captures nothing and therefore does not
    // depend on this scene's members.
    runAction(engine::CallFunc::create([] {
        cFamilyManager::sharedClass()->updateFamilyChatViewTime();
        enterOwnHome(true);
    }));
}

void cFamilyEnterScene::onFriendInfo(char* body, int length) {
    if (!body || tooShort("friend detail", length, 4)) return;
    int32_t result = 0;
    std::memcpy(&result, body, 4);
    // Success is 0 in this message, unlike the family answers, which use kSuccess (31).
    if (result != 0 || cSceneManager::sharedClass()->getCurSceneID() != SCENE_FAMILY_ENTER) return;
    if (tooShort("friend detail", length, 4 + static_cast<int>(sizeof(_FRIEND_DETAIL_INFO)))) return;
    _FRIEND_DETAIL_INFO detail{};
    std::memcpy(&detail, body + 4, sizeof detail);
    SetFriendDetail(&detail);
}

void cFamilyEnterScene::SetFriendDetail(_FRIEND_DETAIL_INFO* detail) {
    if (!detail) return;
    cFriendDetail* popup = cFriendDetail::node();
    // Passes no friend record, whereas familydetail::showMemberDetail looks one up by user id. The
    // popup is built from the received detail alone.
    if (!popup || !popup->InitFriendDetail(detail, nullptr, FRIEND_DETAIL_FAMILY)) return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true);
}
