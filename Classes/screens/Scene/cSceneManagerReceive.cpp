// The scene manager's message fan-out, server-notice queue, friend-list loading and the SDK
// bridge's JSON entry points.
#include <cjson/cJSON.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "client/cNet.h"
#include "wire/MessageRoutes.h"
#include "wire/MsgHeader.h"
#include "wire/NetProtocol.h"
#include "screens/Platform/JniCalls.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Common/cNoticeBox.h"
#include "screens/Event/cBuffListPopup.h"
#include "screens/Family/Mission/cFamilyMissionPopup.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Social/cSNSManager.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "screens/Script/CLua.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Utf8Cut.h"

namespace {

// Smaller than the buffer below by 7 bytes, so the longest cut notice still leaves room for its
// terminating zero.
constexpr std::size_t kSystemNoticeBytes = 249;
constexpr std::size_t kSystemNoticeBufferBytes = 256;
constexpr int kSendErrorPopupTag = 1;
constexpr int kSendErrorPopupZOrder = 10;
// Seconds the send-error popup stays up before it destroys itself.
constexpr float kSendErrorPopupLife = 1.75f;

// Null when the registered scene is not a cLoginScene, so each use has to test the result.
cLoginScene* loginScene() {
    return dynamic_cast<cLoginScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOGIN));
}

// A missing member arrives as null, which cJSON_IsString answers with false, so absent and
// non-string values both read as empty text.
std::string jsonText(cJSON* item) {
    return cJSON_IsString(item) && item->valuestring ? std::string(item->valuestring) : std::string();
}

// A decimal 64-bit integer from a JSON number's own digits or a JSON string, never through a
// double (a double holds only 53 bits). False for anything else.
bool jsonInt64(cJSON* item, std::string& out) {
    // A number is read by the caller from the source's own digits.
    if (!cJSON_IsString(item) || !item->valuestring) return false;
    std::string digits = item->valuestring;
    // Needed because strtoll turns an empty string into 0 with its end pointer on the terminating
    // zero, which would pass the check below as a valid number.
    if (digits.empty()) return false;
    // strtoll reports overflow through errno but does not clear it on success, so a value left by
    // an earlier call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(digits.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    // Written back from the parsed value, which gives one spelling per number: "+007" becomes "7".
    out = std::to_string(value);
    return true;
}

// The text of the number value of member "uid" in the first object of the source, read from
// the source's characters so that no digit is lost.
bool uidDigitsFromSource(const std::string& json, std::string& out) {
    // Works on the raw text because cJSON has already turned the number into a double. For
    // 9007199254740993 the double would give 9007199254740992, while the characters keep the last
    // digit.
    std::size_t key = json.find("\"uid\"");
    if (key == std::string::npos) return false;
    // The 5 skips the key with its two quotes, so the search for the colon starts right behind it.
    std::size_t colon = json.find(':', key + 5);
    if (colon == std::string::npos) return false;
    std::size_t at = json.find_first_not_of(" \t\r\n", colon + 1);
    if (at == std::string::npos) return false;
    std::size_t end = at;
    if (end < json.size() && json[end] == '-') ++end;
    while (end < json.size() && json[end] >= '0' && json[end] <= '9') ++end;
    // Refuses a value with no digits, such as a quoted string or null, and a lone minus sign.
    if (end == at || (end == at + 1 && json[at] == '-')) return false;
    // In 12.5 or 1e3 the digits read so far are only part of the number, and taking 12 or 1 would
    // name another user.
    if (end < json.size() && (json[end] == '.' || json[end] == 'e' || json[end] == 'E')) return false;
    errno = 0;
    long long value = std::strtoll(json.substr(at, end - at).c_str(), nullptr, 10);
    if (errno != 0) return false;
    out = std::to_string(value);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fan-out

namespace {

// The receive hooks' view of a message: the framed buffer as a string up to its first zero
// byte, and the framed length. Every message the client holds has a body below 16 MiB, so the
// top byte of the header's body length is zero and the text ends inside the header; no body
// byte reaches the hooks.
struct FramedView {
    std::string text;
    int length = 0;
};

// With a received header both the id and bodyLength are ignored, since the text and the length
// come from that header's own fields. Without one, a plain header is built first and then read in
// the same way.
FramedView framedView(int id, int bodyLength, const char* receivedHeader) {
    char header[nethdr::kHeaderSize] = {};
    if (receivedHeader) {
        std::memcpy(header, receivedHeader, sizeof header);
    } else {
        // A message framed here (not received) has the plain header a message built here has.
        header[0] = 'V';
        header[1] = 'k';
        nethdr::SetMsgIdField(header, static_cast<uint16_t>(id));
        // A negative length would turn into a huge unsigned one, so it counts as an empty body.
        nethdr::SetBodyLength(header, static_cast<uint32_t>(bodyLength > 0 ? bodyLength : 0));
        nethdr::SetState(header, nethdr::kStatePlain);
    }
    FramedView view;
    view.text.assign(header, strnlen(header, sizeof header));
    // Added in 64 bits so that a large body length cannot wrap the sum; the result is then held at
    // INT32_MAX to fit the int given to the hooks.
    const int64_t framed = static_cast<int64_t>(nethdr::kHeaderSize) + nethdr::BodyLength(header);
    view.length = framed > INT32_MAX ? INT32_MAX : static_cast<int>(framed);
    return view;
}

}  // namespace

// Heartbeats are answered on each socket that is connected and go no further. Other messages pass
// the opening hook, the scenes in the registry, the three static receivers and the closing hook,
// in that order.
void cSceneManager::RecvPacketProcess(int id, char* body, int length, const char* receivedHeader) {
    if (id == netid::CS_HEARTBEAT) {
        cNet* net = cNet::sharedClass();
        if (net->checkServerScoket()) net->SendCS_HEARTBEAT_RES();
        if (net->checkMasterScoket()) net->SendCM_HEARTBEAT_RES();
        return;
    }
    // Exit clears the registry, so a message arriving after it, or before the registry exists, is
    // dropped here.
    if (!m_pSceneRegistry) return;
    // The hooks are an interface the content is written against: they get the message as it
    // was framed. The scenes and receivers below get the plain body.
    const FramedView framed = framedView(id, length, receivedHeader);
    const CCLuaValue text = CCLuaValue::stringValue(framed.text);
    const CCLuaValue idValue = CCLuaValue::intValue(id);
    const CCLuaValue lengthValue = CCLuaValue::intValue(framed.length);
    // Asked once and kept, so that the closing hook runs exactly when the opening one did, even if
    // a receiver creates the Lua object in between.
    bool hooks = CLua::hasSharedClass();
    if (hooks) CLua::sharedClass()->callLuaFuncByFile("luaMain.lua", "BegineReceive", &text, &idValue, &lengthValue, nullptr);

    // A message refused by several receivers writes one line.
    netroute::RefusalScope oneRefusalLine;
    // A receiver may change the registry meanwhile: walk a retained snapshot in id order.
    std::vector<engine::Scene*> scenes;
    for (auto& entry : *m_pSceneRegistry) {
        // This reference keeps a scene alive until its own turn, even when an earlier receiver
        // takes it out of the registry. The release in the next loop pairs with it.
        entry.second->retain();
        scenes.push_back(entry.second);
    }
    for (engine::Scene* scene : scenes) {
        // A registered scene may have no child under the layer tag, or one of another class, and
        // is then passed over.
        if (auto* layer = dynamic_cast<cSceneBase*>(scene->getChildByTag(cSceneBase::kLayerTag)))
            layer->OnReceive(id, body, length);
        scene->release();
    }
    cItemShopTabPopup::OnReceive(id, body, length);
    cBuffListPopup::OnReceive(id, body, length);
    cFamilyMissionPopup::OnReceive(id, body, length);
    if (hooks) CLua::sharedClass()->callLuaFuncByFile("luaMain.lua", "FinishReceive", &text, &idValue, &lengthValue, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Server notices

void cSceneManager::addServerMsg(const char* text, int kind) {
    // The limit on waiting notices. With a limit of 3, a fourth notice empties the three waiting
    // ones and stands alone. With 0 or less the queue is emptied on each call and holds just the
    // newest.
    int64_t limit = cDataFileManager::sharedClass()->getClientOption(102);
    // A full queue is emptied, not trimmed: the waiting notices go together.
    if (static_cast<int64_t>(m_serverMsgs.size()) >= limit) m_serverMsgs.clear();
    stSERVERMEG msg;
    msg.kind = kind;
    // A null text is stored as an empty one, which ShowServerMessage later takes out of the queue
    // without showing.
    msg.text = text ? text : "";
    m_serverMsgs.push_back(msg);
}

std::string cSceneManager::CutSystemNotice(const std::string& text) {
    // The notice ends at its first NUL and at its first broken sequence, then whole characters
    // are kept within the notice's bytes.
    const std::size_t shown = engine::utf8PrefixLength(text.data(), strnlen(text.data(), text.size()), text.size(),
                                                       engine::Utf8Broken::endsText);
    // With 300 plain ASCII characters 249 remain. With three-byte characters 83 fit exactly, and
    // with two-byte ones 124 are kept in 248 bytes, because a 125th would need 250.
    return text.substr(0, engine::utf8CutLength(text.data(), shown, kSystemNoticeBytes));
}

// Shows at most one notice per call and leaves the queue alone while an earlier box is still
// rolling. In a match the boxes are looked up as children of the scene, elsewhere among the
// instant popups.
void cSceneManager::ShowServerMessage() {
    if (m_serverMsgs.empty() || !m_bVisibleServerNotice || !m_pCurScene) return;
    if (m_curSceneID == SCENE_INGAME) {
        if (m_pCurScene->getChildByTag(cRollNoticeBox::kNodeTag) ||
            m_pCurScene->getChildByTag(cRollSystemNoticeBox::kNodeTag))
            return;
    } else {
        cPopUpManager* popups = cPopUpManager::sharedClass();
        if (popups->getInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice) ||
            popups->getInstantPopupByTag(tagSCENE_Server_Rolling_System_Notice))
            return;
    }
    // Copied before the erase, which would destroy the element a reference points to.
    stSERVERMEG msg = m_serverMsgs.front();
    m_serverMsgs.erase(m_serverMsgs.begin());
    // An empty notice uses up this call; the one behind it waits for the next.
    if (msg.text.IsEmpty()) return;
    // Outside the match the boxes take their lobby-wide form.
    const bool wide = m_curSceneID != SCENE_INGAME;
    switch (msg.kind) {
        case 0: {
            char line[kSystemNoticeBufferBytes] = {};
            // Only this kind has to fit a fixed buffer. The buffer starts zeroed and its last byte
            // is never written, so the line is terminated at any length.
            const std::string cut = CutSystemNotice(msg.text.c_str());
            std::memcpy(line, cut.data(), std::min(cut.size(), sizeof line - 1));
            cRollSystemNoticeBox::ShowNoticeBox(line, wide ? 1 : 0);
            break;
        }
        case 1:
            cRollNoticeBox::ShowNoticeBox(msg.text.c_str(), wide);
            break;
        default:
            break;  // other kinds leave the queue unshown
    }
}

// ---------------------------------------------------------------------------------------------
// Friend list

void cSceneManager::GetFriendList() {
    cGlobal* global = cGlobal::sharedClass();
    // Cleared before any request so that UpdateFriendList waits for this load and does not go
    // ahead on the result of an earlier one.
    global->setFriendDataLoad(false);
    if (cLoginScene* login = loginScene()) login->UpdateConnect(CONNECTING_STATE_FRIEND_LIST);
    if (global->getIsLogin()) {
        if (cSNSManager::getInstance()->getIsFacebookConnected()) {
            KaroQuillstarSManager::sharedClass()->getFacebookFriendList();
        } else {
            // Without Facebook there is no list to wait for: the rankings are emptied and the load
            // counts as finished at once.
            cUtil::rankingMan.Clear();
            cUtil::lastWeekRankingMan.Clear();
            global->setFriendDataLoad(true);
        }
    }
    engine::Scheduler* timers = engine::Director::getInstance()->getScheduler();
    engine::Callback<float> poll(this, &cSceneManager::UpdateFriendList);
    // Taking the old timer off first leaves one poll running however often the list is requested.
    timers->unschedule(poll);
    timers->schedule(poll, kFriendListPollInterval, false);
}

// Runs on the timer set by GetFriendList. A return above the unschedule call keeps the timer, so
// the same tests are made again at the next interval; once past them the rest runs a single time
// per request.
void cSceneManager::UpdateFriendList(float) {
    cGlobal* global = cGlobal::sharedClass();
    if (!global->getIsLogin()) return;
    cSNSManager* sns = cSNSManager::getInstance();
    if (sns->getIsFacebookConnected() && !global->getFriendDataLoad()) {
        // While the Facebook list has not arrived, a stored copy may take its place, but only when
        // the cache is switched on. Otherwise the poll goes on waiting.
        if (!global->getUseFriendCache()) return;
        std::string key = "facebook_" + sns->getPID();
        int type = JgetImgtypetoDB(key.c_str());
        char* bytes = nullptr;
        int size = 0;
        JgetImagetoDB(key.c_str(), bytes, size);
        // The bytes are copied by their size and not up to a zero. The buffer belongs to this
        // method, so it is freed before the test below can return.
        std::string cached = bytes && size > 0 ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
        delete[] bytes;
        if (type != 4 || cached.empty()) return;
        sns->ParseFriendInfo(cached);
    }
    if (!cTutorialManager::sharedClass()->getTutorialRecvToServer()) return;
    // An equal callback, with the same object and method, is what identifies the timer; the one
    // made in GetFriendList need not be kept.
    engine::Director::getInstance()->getScheduler()->unschedule(
        engine::Callback<float>(this, &cSceneManager::UpdateFriendList));
    cNet* net = cNet::sharedClass();
    net->SendCS_ASK_USER_RANK_INFO();
    net->SendCS_ASK_FRIEND_LIST();
    cLoginScene* login = loginScene();
    if (login) login->UpdateConnect(CONNECTING_STATE_GAME_START);
    // True for the first completed load, which also asks for the invitation list and finishes the
    // connecting phase. Later loads only restore the scene or refresh the lobby.
    if (global->getFirstFriendDataLoad()) {
        net->SendCS_Invite_FriendList();
        global->setFirstFriendDataLoad(false);
        if (!global->getIsPlaydisconnect()) {
            if (m_curSceneID == SCENE_RECONNECT) {
                cTutorialManager* tutorials = cTutorialManager::sharedClass();
                // With the first-play map tutorial cleared, or all of the player's group, the
                // scene changes: back to the saved one after a reconnect, else to the lobby.
                // Otherwise the tutorial is started instead.
                if (tutorials->isAllClearMytutorialGroup() || tutorials->isInClearList(TUTORIAL_MAP_FIRST_PLAY))
                    ChangeScene(global->getReconnected() ? static_cast<SCENE>(getRestoreSceneID()) : SCENE_LOBBY);
                else
                    tutorials->playTutorial(TUTORIAL_MAP_FIRST_PLAY, false, false);
                if (login) login->UpdateConnect(CONNECTING_STATE_GAME_START);
            } else if (m_curSceneID != SCENE_INGAMELOADING && m_curSceneID != SCENE_INGAME &&
                       m_curSceneID != SCENE_CHARCREATE && !IsStayReconnected()) {
                if (login) login->EndConnect();
            }
        }
    } else if (m_curSceneID == SCENE_RECONNECT) {
        ChangeScene(static_cast<SCENE>(getRestoreSceneID()));
    } else if (m_curSceneID == SCENE_LOBBY) {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(m_pCurScene)) lobby->RefreshFriendList();
    }
    // Reached on each path that got past the waiting tests, so the indicator closes whichever
    // scene follows.
    BuildIndicator(false, INDICATOR_TAG_QUILLSTARS);
}

// Merges the list into the map. A known uid keeps its cFriendInfo object and has its fields
// refreshed, so pointers to it remain good. The isFriend flag is applied to newly created entries
// only.
void cSceneManager::LoadFriendList(cJSON* list, std::map<std::string, cFriendInfo*>* friends, bool isFriend) {
    if (!cJSON_IsArray(list) || !friends) return;
    int index = 0;
    // The index also counts items skipped for lacking a text "mid", so the limit bounds the items
    // visited and not the friends added.
    for (cJSON* item = list->child; item && index < kMaxFriendListItems; item = item->next, ++index) {
        cJSON* id = cJSON_GetObjectItemCaseSensitive(item, "mid");
        if (!cJSON_IsString(id) || !id->valuestring) continue;
        std::string uid = id->valuestring;
        auto it = friends->find(uid);
        if (it == friends->end()) {
            auto* info = new cFriendInfo;  // the map's reference
            info->setUID(uid);
            info->setIsFriend(isFriend);
            UpdateFriendInfo(id, item, info);
            (*friends)[uid] = info;
        } else if (it->second) {
            // A uid stored with a null pointer is left as it is.
            UpdateFriendInfo(id, item, it->second);
        }
    }
}

void cSceneManager::UpdateFriendInfo(cJSON*, cJSON* item, cFriendInfo* info) {
    if (!info || !item) return;
    cJSON* name = cJSON_GetObjectItemCaseSensitive(item, "displayName");
    // A member that is absent or not a string leaves the stored name as it was; the picture below
    // follows the same rule.
    if (cJSON_IsString(name)) info->setName(jsonText(name));
    cJSON* picture = cJSON_GetObjectItemCaseSensitive(item, "pictureUrl");
    if (cJSON_IsString(picture)) {
        std::string url = jsonText(picture);
        static const std::string kSmall = "picture?type=small";
        // Removes the small-size request: "u1/picture?type=small" becomes "u1/picture". The search
        // resumes 7 characters on, just behind the "picture" that was put in.
        for (std::size_t at = url.find(kSmall); at != std::string::npos; at = url.find(kSmall, at + 7))
            url.replace(at, kSmall.size(), "picture");
        info->setPicture(url);
        info->setMessageBlocked(0);
    }
    // An entry known as a bookmark becomes one of both kinds; any other type is set to SNS.
    info->setFriendType(info->getFriendType() == FRIEND_TYPE_BOOKMARK ? FRIEND_TYPE_BOTH : FRIEND_TYPE_SNS);
}

// ---------------------------------------------------------------------------------------------
// SDK entry points

void cSceneManager::ParseUserPicture(const std::string& json) {
    cJSON* root = cJSON_Parse(json.c_str());
    if (!root) {
        engine::log("cSceneManager: user picture answer is not JSON");
        return;
    }
    // The first element of an array, or the first member's value if the root is an object. An
    // empty one gives null, which cJSON_IsObject refuses.
    cJSON* first = root->child;
    if (cJSON_IsObject(first)) {
        cJSON* uid = cJSON_GetObjectItemCaseSensitive(first, "uid");
        std::string uidText;
        // A number is read from the source text to keep all its digits, and anything else goes to
        // jsonInt64, which takes only strings.
        bool ok = cJSON_IsNumber(uid) ? uidDigitsFromSource(json, uidText) : jsonInt64(uid, uidText);
        std::string picture = jsonText(cJSON_GetObjectItemCaseSensitive(first, "pic_square"));
        if (ok && !picture.empty()) UpdateUserPicture(uidText, picture);
    }
    // Frees the whole tree, including the nodes looked at above. The uid and the picture address
    // were copied into strings, so they do not depend on it.
    cJSON_Delete(root);
}

// The picture is used only while the room is the current scene; in any other scene it is dropped
// and not kept for later.
void cSceneManager::UpdateUserPicture(const std::string& uid, const std::string& pictureUrl) {
    if (m_curSceneID != SCENE_ROOM) return;
    if (auto* room = dynamic_cast<cRoomScene*>(m_pCurScene)) room->UpdateUserPicture(uid, pictureUrl);
}

void cSceneManager::ParseOnSendMessage(const std::string& json) {
    cJSON* root = cJSON_Parse(json.c_str());
    if (!root) {
        engine::log("cSceneManager: message-send answer is not JSON");
        return;
    }
    cJSON* status = cJSON_GetObjectItemCaseSensitive(root, "status");
    cJSON* message = cJSON_GetObjectItemCaseSensitive(root, "message");
    // The message member has to be present for the popup to appear, although its text is not what
    // the player sees.
    if (cJSON_IsNumber(status) && message) ShowTolvoErrorMessagePopup(status->valueint, jsonText(message));
    cJSON_Delete(root);
}

// The seven listed codes share one text from the string table, and any other code is ignored
// without a popup.
void cSceneManager::ShowTolvoErrorMessagePopup(int status, const std::string&) {
    if (!m_pCurScene) return;
    switch (status) {
        case -32:
        case -31:
        case -17:
        case -16:
        case -14:
        case -13:
        case -11:
            break;
        default:
            return;
    }
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup("spr/lobby_bg.zqspr", "guide_1", false);
    if (!popup) return;
    ZqString text = cStringTable::sharedClass()->getText("s2089");
    popup->resizeWithText(text.c_str(), "");
    m_pCurScene->addChild(popup, kSendErrorPopupZOrder, kSendErrorPopupTag);
    // The popup closes itself after the delay, with no button or outside call needed.
    popup->runAction(engine::Sequence::create(engine::DelayTime::create(kSendErrorPopupLife),
                                              engine::CallFunc::create(popup, &CCZqUILayer::destroyUI), nullptr));
}
