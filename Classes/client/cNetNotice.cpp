// The disconnect notices and what closing them does: reconnect, stay-reconnect or restart.
#include <cstdio>
#include <string>

#include "cClientHost.h"
#include "cNet.h"
#include "cNetNoticePopup.h"
#include "shell/cPopupHost.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "ZqSystem.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
const char* const kNoticeFile = "spr/lobby_notice.zqspr";
// These are text-table keys, not texts. They serve every notice type that does not set its own
// title or body.
const char* const kDefaultTitle = "s1975";
const char* const kDefaultBody = "s1976";

std::string text(const char* key) { return cStringTable::sharedClass()->getText(key).str(); }

// The text of a key with its first "%d" filled by the code, cut to 255 characters. Only that
// one conversion is filled, so a text-table entry cannot steer the formatting.
std::string formatted(const char* key, int code) {
    std::string t = text(key);
    std::string::size_type at = t.find("%d");
    // The 2 is the length of "%d": "Error %d" with code 104 becomes "Error 104". A text without
    // the mark is shown unchanged, and the code is then left out.
    if (at != std::string::npos) t.replace(at, 2, std::to_string(code));
    if (t.size() > 255) t.resize(255);
    return t;
}

// The scene pointer owns nothing and is only ever given string literals, so it stays valid; the
// two texts are owned copies.
struct NoticeTexts {
    const char* scene;
    std::string title;
    std::string body;
};

// Starts from the default scene and texts, and each case replaces only what differs, so an unknown
// type still gives a complete notice. The message and title arguments count only for maintenance.
NoticeTexts noticeTexts(int type, int code, const std::string& message, const std::string& title) {
    NoticeTexts n{"server_notice2", text(kDefaultTitle), text(kDefaultBody)};
    switch (type) {
        case cNet::DISCONNECT_LOST:
            // Only status 2 brings its own title and body. With any other status the default texts
            // stay and just the scene changes.
            if (zqCheckNetworkStatus() == 2) {
                n.title = text("s1977");
                n.body = text("s1978");
            } else {
                n.scene = "server_notice1";
            }
            break;
        case cNet::DISCONNECT_NO_CONNECTION: n = {"server_notice1", text("s2120"), text("s2121")}; break;
        case cNet::DISCONNECT_FORCE_CLOSE: n.title = text("s2001"), n.body = text("s2002"); break;
        case cNet::DISCONNECT_PATCH_ERROR: {
            // The code is appended here, not filled into a mark: code 7 gives the text of s2000
            // followed by ":7".
            std::string body = text("s2000") + ":" + std::to_string(code);
            if (body.size() > 255) body.resize(255);
            n.title = text("s1999"), n.body = body;
            break;
        }
        case cNet::DISCONNECT_MAINTENANCE:
            n.scene = "server_maintenance";
            // The fallbacks differ: an empty title takes s1960, while an empty message leaves the
            // default body in place.
            n.title = title.empty() ? text("s1960") : title;
            if (!message.empty()) n.body = message;
            break;
        case cNet::DISCONNECT_TIMEOUT_LIMIT: n.title = text("sc1096"); break;
        case cNet::DISCONNECT_ROOM_TIMEOUT: n.title = text("sc1097"); break;
        case cNet::DISCONNECT_NOTICE_SC1098: n.title = text("sc1098"); break;
        case cNet::DISCONNECT_MATCH_ERROR:
        case cNet::DISCONNECT_MATCH_ERROR_SC4066:
            // Three codes have a text of their own. Any other is filled into sc4066, so code 50
            // shows that text with 50 in it.
            if (code == 104) n.body = text("sc5043");
            else if (code == 206) n.body = text("sc30007");
            else if (code == 23) n.body = formatted("sc30111", 23);
            else n.body = formatted("sc4066", code);
            break;
        case cNet::DISCONNECT_MATCH_ERROR_SC7001:
            n.body = code == 9 ? formatted("sc30111", 9) : formatted("sc7001", code);
            break;
        case cNet::DISCONNECT_NOTICE_SC6257: n.body = formatted("sc6257", code); break;
        case cNet::DISCONNECT_NOTICE_SC6258: n.body = formatted("sc6258", code); break;
        case cNet::DISCONNECT_LOBBY_ERROR: n.body = text("sc4067"); break;
        default: break;
    }
    return n;
}
}  // namespace

void cNet::ShowServerMaintenance(const char* title, const char* message) {
    // The message alone decides the source. When it is null, title and message both come from
    // cGlobal, even if a title was passed. A null title beside a message becomes "", because a
    // std::string must not be built from a null pointer.
    if (message) {
        ShowMessageBoxDisconnect(DISCONNECT_MAINTENANCE, 0, message, title ? title : "");
        return;
    }
    cGlobal* global = cGlobal::sharedClass();
    ShowMessageBoxDisconnect(DISCONNECT_MAINTENANCE, 0, global->getServerMaintenanceMessage(),
                             global->getServerMaintenanceTitle());
}

void cNet::ShowMessageBoxDisconnect(int type, int code, const std::string& message, const std::string& title) {
    engine::log("cNet: disconnect notice %d", type);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cSceneNavigator& scenes = cSceneNavigator::get();
    cPopupHost& host = cPopupHost::get();
    popups->removeAllOrderPopup();
    HideIndicator(-1);
    host.CloseWebViewPopup(-1);
    host.HideKeyboard();
    scenes.sendClientPushMasterVenWarningTime();
    // Stored because the close handler gets only the node and reads this member to choose between
    // reconnect and restart. A later notice overwrites it.
    m_DisconnectType = type;

    NoticeTexts texts = noticeTexts(type, code, message, title);
    cNetNoticePopup* notice = type == DISCONNECT_MAINTENANCE
                                  ? CCMessageZqPopupEx::simplePopup(kNoticeFile, texts.scene, 3)
                                  : cNetNoticePopup::simplePopup(kNoticeFile, texts.scene, 3);
    // The popups, indicator and keyboard have already been dealt with and the type is stored by
    // now, so a layout that fails to build skips only the notice and the steps after it.
    if (!notice) return;
    popups->onDisconnect();

    engine::Node* scene = scenes.getCurScene();
    // In a match the notice is added straight to the scene, and an earlier one with the same tag
    // is removed first so that they do not stack. In other scenes the popup manager places it.
    if (scenes.getCurSceneID() == SCENE_INGAME && scene) {
        // The front-bit family's placement: z-order and tag both the bit, above the board.
        scene->removeChildByTag(kMatchNoticeTag);
        scene->addChild(notice, kMatchNoticeTag, kMatchNoticeTag);
    } else {
        popups->instantPopupCurSceneAddChild(notice, kDisconnectNoticeTag, kDisconnectNoticeZOrder, false);
    }
    // The scene can be null here, because the branch above then leaves the notice to the popup
    // manager.
    if (scene) {
        removeAllWebView(scene);
        scenes.OnDisconnect(scene);
    }
    notice->setTitle(texts.title);
    notice->setBody(texts.body);
    notice->setCloseActionType(1);
    // Taps close nothing, inside or outside the frame; the back key does, and touches outside are
    // swallowed.
    notice->setBehaviourFlags(false, false, true, true);
    notice->setOnClosePopupTarget(this, &cNet::OnCloseDisconnectPopup);
}

void cNet::OnCloseDisconnectPopup(engine::Node* node) {
    // The notice closes itself with its own animation; it stops counting as shown at once.
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The comparison makes sure that only this very notice is struck from the manager's list, not
    // another one that has since taken the tag.
    if (node && popups->getInstantPopupByTag(kDisconnectNoticeTag) == node) popups->eraseInstantPopup(node);
    cSceneNavigator& scenes = cSceneNavigator::get();
    cGlobal* global = cGlobal::sharedClass();
    SCENE s = scenes.getCurSceneID();
    int type = m_DisconnectType;
    // Only these types may lead to a reconnect, and a missing connection only when stay-reconnect
    // is on. A maintenance notice, for example, goes to DisConnectScene below.
    bool allowed = type == DISCONNECT_LOST || type == DISCONNECT_FORCE_CLOSE || type == DISCONNECT_ROOM_TIMEOUT ||
                   (type == DISCONNECT_NO_CONNECTION && global->getStayReconnect());
    int patchMode = scenes.getPatchMode();
    if (patchMode != 0 || !allowed || s == SCENE_INTRO || s == SCENE_PATCH || s == SCENE_LOGIN ||
        s == SCENE_CHARCREATE) {
        DisConnectScene(node, nullptr);
        return;
    }
    closeMasterServerSocket();
    closeGameServerSocket();
    // The scene id was read on entry, before any scene change, so it names the scene to come back
    // to and not SCENE_RECONNECT.
    scenes.setRestoreSceneID(s);
    if (!global->getStayReconnect() || cTutorialManager::sharedClass()->CheckReconnectMoveLobby()) {
        scenes.ReleaseOutGameLayer();
        scenes.ChangeScene(SCENE_RECONNECT);
        return;
    }
    // Cancels a start that is still waiting, so two closes in quick succession do not start the
    // reconnect twice. The tag set below is what makes the action findable here.
    stopActionByTag(kDelayActionTag);
    // Captures nothing and asks for the navigator only when it runs, so it holds no pointer across
    // the delay.
    auto start = []() {
        if (!cSceneNavigator::get().StartStayReConnect())
            engine::logError("cNet: the reconnect scene is not built; no stay-reconnect");
    };
    engine::Action* delayed = engine::Sequence::createWithTwoActions(engine::DelayTime::create(kRestartDelay),
                                                                     engine::CallFunc::create(start));
    // Both sockets are closed by now, so without a delay action the reconnect starts at once
    // instead of not at all.
    if (!delayed) {
        start();
        return;
    }
    delayed->setTag(kDelayActionTag);
    runAction(delayed);
}

// Both arguments are ignored; the delay runs on whatever scene is current. With no scene the call
// ends without a scene change.
void cNet::DisConnectScene(engine::Node*, void*) {
    engine::Node* scene = cSceneNavigator::get().getCurScene();
    if (!scene) return;
    engine::Action* delayed = engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(kRestartDelay), engine::CallFunc::create([this, scene]() { StartDisConnectAction(scene); }));
    if (delayed) scene->runAction(delayed);
}

void cNet::StartDisConnectAction(engine::Node*) {
    cSceneNavigator& scenes = cSceneNavigator::get();
    // The scene id is read after the delay, not when the notice closed. A client already in the
    // intro goes to SCENE_RESTART, any other to SCENE_INTRO.
    scenes.ChangeScene(scenes.getCurSceneID() == SCENE_INTRO ? SCENE_RESTART : SCENE_INTRO);
}

void cNet::OnDoubleConnectCommand(engine::Node* node, void* data) {
    // The session is reset at once; only the scene change waits for the delay.
    cClientHost::get().resetSession();
    DisConnectScene(node, data);
}

void cNet::removeAllWebView(engine::Node* node) {
    if (!node) return;
    // Works on a copy of the child list, because removing a child changes the node's own list
    // during the loop. A web view goes with all it contains, so the search descends only into
    // other nodes.
    std::vector<engine::Node*> children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Node* child = *it;
        cPopupHost& host = cPopupHost::get();
        if (host.isWebView(child)) {
            child->removeFromParentAndCleanup(true);
        } else {
            removeAllWebView(child);
        }
    }
}
