// Friend rows of the lists on screen, the bookmark question and the mail texts.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "screens/Lobby/cLobbyEvent.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "cNoticeBox.h"
#include "cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {

// The family form has its own bookmark limit and a shorter question; both question limits count
// bytes without a terminating zero.
constexpr int kFamilyBookmarkLimit = 20;
constexpr size_t kQuestionLimit = 1023;
constexpr size_t kFamilyQuestionLimit = 511;
constexpr float kNoticeSeconds = 3.0f;
constexpr const char* kGiftSenderFile = "spr/lobby_gift.zqspr";
constexpr const char* kGiftSenderScene = "Rivivov";

using uitext::text;

// A text with one "%s" gets the name; any other text shows as it is (the name never becomes a
// format and a stray conversion reads nothing).
std::string formatWithName(const std::string& format, const char* name) {
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "s", name ? name : "")) return out;
    return format;
}

// atoi without its overflow: clamped to int, 0 for no digits.
int leadingInt(const std::string& piece) {
    errno = 0;
    char* end = nullptr;
    // On overflow strtoll returns the nearest long long limit, so the two comparisons below catch
    // that case too. "12abc" gives 12 and "99999999999" gives INT_MAX.
    long long v = std::strtoll(piece.c_str(), &end, 10);
    if (end == piece.c_str()) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The key's text with at most two integers; a text asking for anything else shows unformatted.
std::string formatMailText(const std::string& format, int first, int second) {
    std::string out;
    // The tries go from two numbers down to none, so the text itself decides how many are used. A
    // text with one number takes the first and drops the second.
    if (SafeFormat::check(format.c_str(), "ii")) {
        SafeFormat::format(out, format.c_str(), "ii", first, second);
        return out;
    }
    if (SafeFormat::check(format.c_str(), "i")) {
        SafeFormat::format(out, format.c_str(), "i", first);
        return out;
    }
    if (SafeFormat::format(out, format.c_str(), "")) return out;
    engine::logError("cUtil: the mail text <%s> asks for more than two numbers; shown unformatted", format.c_str());
    return format;
}

// Walks the rows by tag, from kFirstRowTag up to the list's count, and returns the first whose
// friend info matches. A null list or a node of another type ends in null, so the list finders
// below can pass on their result unchecked. Rows without an item or friend info are skipped.
template <class Match>
cFriendInfoScene* findRow(engine::Node* list, Match matches) {
    auto* friends = dynamic_cast<cFriendListScene*>(list);
    if (!friends) return nullptr;
    CCZqScrollLayer* scroll = friends->getFriendScrollLayer();
    if (!scroll) return nullptr;
    const int count = friends->getFriendListCount();
    for (int i = 0; i < count; ++i) {
        engine::Node* item = scroll->getItemByTag(cFriendListScene::kFirstRowTag + i);
        if (!item) continue;
        auto* row = dynamic_cast<cFriendInfoScene*>(item->getChildByTag(cFriendInfoScene::tagFriendInfoList));
        if (!row || !row->getFriendInfo()) continue;
        if (matches(row->getFriendInfo())) return row;
    }
    return nullptr;
}

// Asks for the lobby scene itself, not for the current scene, unlike the room list below.
engine::Node* lobbyList() {
    cSceneBase* lobby = cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY);
    return lobby ? lobby->getChildByTag(tagLOBBY_RANKING_LIST) : nullptr;
}

// Needs the room to be the current scene and its friend popup to be open; the list is the popup's
// child with tag 1.
engine::Node* roomList() {
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_ROOM) return nullptr;
    engine::Node* popup = cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cRoomFriendListPopup);
    return popup ? popup->getChildByTag(1) : nullptr;
}

// The list sits two levels down: the child with tag 1 of the "<layer>invitelist" control in the
// lobby event popup.
engine::Node* inviteList() {
    if (!cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)) return nullptr;
    auto* popup = dynamic_cast<cLobbyEvent*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP));
    if (!popup) return nullptr;
    engine::Node* control = popup->getControl("<layer>invitelist");
    return control ? control->getChildByTag(1) : nullptr;
}

// The toast shown instead of the question once the bookmarks are full.
engine::Node* showLimitNotice(bool familyForm) {
    cBookMarkNoticeBox* box = cBookMarkNoticeBox::node();
    if (!box || !box->InitNoticeBox(familyForm)) return nullptr;
    box->resizeWithText(text("s2918").c_str(), nullptr);
    box->enableAutoCloseByTouch(true, true);
    // The box closes itself after three seconds, or earlier by touch.
    box->runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeSeconds),
                                            engine::CallFunc::create(box, &cBookMarkNoticeBox::destroyUI), nullptr));
    // The manager answers -1 when it does not take the box, and the caller then gets null instead
    // of a box that is not on screen.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cBookMarkNoticeBox_Error,
                                                                  true) == -1)
        return nullptr;
    return box;
}

// Only a user with a bookmark record of type 2, 3 or 4 is refused; one without a record may be
// asked about.
bool bookmarkRefused(int64_t userUID) {
    cFriendInfo* other = cGlobal::sharedClass()->getBookMarkFriendInfo(userUID);
    if (!other) return false;
    const int32_t type = other->peekBookMarkInfo().friendType;
    return type == 2 || type == 3 || type == 4;
}

// Builds the question with the name in it, cuts it to the limit and hands the box to the popup
// manager. The box is created without a parent because the manager adds it to the scene. Null
// means that no question is shown.
engine::Node* askBookmark(const char* name, const cUtil::BoxCommand& command, int type, size_t limit) {
    std::string question = formatWithName(text("s2920"), name);
    if (question.size() > limit) question.resize(limit);
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(type, ZqString(question.c_str()),
                                                                      ZqString(text("s2919").c_str()), command);
    if (!box) return nullptr;
    box->SetBtnText("s2921", "s2922");
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cMessageBox_Requestion_Bookmark,
                                                                  true) == -1)
        return nullptr;
    return box;
}

// Reads a fixed-width field that may lack a terminating zero, stopping at the width.
std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

}  // namespace

// ---- rows ----

cFriendInfoScene* cUtil::GetFriendInfoScene(int64_t userUID, engine::Node* list) {
    return findRow(list, [userUID](cFriendInfo* f) { return f->getUserUID() == userUID; });
}

cFriendInfoScene* cUtil::GetFriendInfoScene(const std::string& uid, engine::Node* list) {
    return findRow(list, [&uid](cFriendInfo* f) { return f->getUID() == uid; });
}

// The finders below differ only in which list they search and in the kind of id. Each gives null
// when its list is not open.
cFriendInfoScene* cUtil::GetFriendInfoFromLobby(int64_t userUID) { return GetFriendInfoScene(userUID, lobbyList()); }
cFriendInfoScene* cUtil::GetFriendInfoFromLobby(const std::string& uid) { return GetFriendInfoScene(uid, lobbyList()); }
cFriendInfoScene* cUtil::GetFriendInfoFromRoom(int64_t userUID) { return GetFriendInfoScene(userUID, roomList()); }
cFriendInfoScene* cUtil::GetFriendInfoFromRoom(const std::string& uid) { return GetFriendInfoScene(uid, roomList()); }
cFriendInfoScene* cUtil::GetFriendInfoFromLobbyFriendInvitePop(int64_t userUID) {
    return GetFriendInfoScene(userUID, inviteList());
}
cFriendInfoScene* cUtil::GetFriendInfoFromLobbyFriendInvitePop(const std::string& uid) {
    return GetFriendInfoScene(uid, inviteList());
}

// ---- bookmark requests ----

engine::Node* cUtil::requestionBookMarking(const char* name, const BoxCommand& command) {
    // The count is tested before anything else, so with full bookmarks the notice takes the place
    // of the question.
    if (cGlobal::sharedClass()->getMyBookMarkFriendCount() >= LIMIT_MY_REGISTERED_COUNT) return showLimitNotice(false);
    return askBookmark(name, command, 1, kQuestionLimit);
}

// The order matters: the full notice appears even when ask is false, so such a call works as a
// mere limit check. Null then means that there is still room, and the refusal test is reached only
// when asking.
engine::Node* cUtil::requestionBookMarking(const char* name, int64_t userUID, const BoxCommand& command, bool ask) {
    if (cGlobal::sharedClass()->getMyBookMarkFriendCount() >= LIMIT_MY_REGISTERED_COUNT) return showLimitNotice(false);
    if (!ask) return nullptr;
    if (bookmarkRefused(userUID)) return cMessageBox::ShowMessageBoxForPopupManager(6, "s3056", "");
    return askBookmark(name, command, 1, kQuestionLimit);
}

// Same steps as above but with the family limit of 20, its own box types and no way to skip the
// question.
engine::Node* cUtil::requestionBookMarkingFromFamily(const char* name, int64_t userUID, const BoxCommand& command) {
    if (cGlobal::sharedClass()->getMyBookMarkFriendCount() >= kFamilyBookmarkLimit) return showLimitNotice(true);
    if (bookmarkRefused(userUID)) return cMessageBox::ShowMessageBoxForPopupManager(21, "s3056", "");
    return askBookmark(name, command, 20, kFamilyQuestionLimit);
}

// ---- mail ----

std::string cUtil::getConvertMailMessage(const _MailBoxInfo* mail) {
    // A mail has one of three forms: a text key with numbers after semicolons, a plain text key,
    // or no message at all, where the text is made from the attached item or currency.
    if (!mail) return "";
    const std::string message = fieldText(mail->message, sizeof(mail->message));
    if (!message.empty() && message.find(';') != std::string::npos) {
        std::vector<std::string> pieces;
        tokenize(message, pieces, ";");
        if (pieces.empty()) return "";
        // Missing numbers count as 0. "s100;5;7" formats the text of key s100 with 5 and 7, and
        // "s100;5" with 5 and 0.
        const int first = pieces.size() > 1 ? leadingInt(pieces[1]) : 0;
        const int second = pieces.size() > 2 ? leadingInt(pieces[2]) : 0;
        return formatMailText(text(pieces[0].c_str()), first, second);
    }
    if (!message.empty()) {
        // A plain message gets the attachment's name in brackets behind it, or stands alone when
        // there is no name. The amount is passed as 0 in this form, while the form without a
        // message passes the real value.
        const std::string name = SetIconType(nullptr, mail->itemInfoUID, mail->skillStoreIndex, mail->currencyType, 0);
        std::string body = text(message.c_str());
        if (name.empty()) return body;
        return body + " (" + name + ")";
    }
    const std::string name =
        SetIconName(nullptr, mail->itemInfoUID, mail->skillStoreIndex, mail->currencyType, mail->currencyValue);
    if (name.empty()) return "";
    return formatWithName(text("s1484"), name.c_str());
}

// Gives the friend's picture from its address, or a fixed sender picture when there is no friend
// info. With a null layer the node is returned without a parent, and the caller has to add it.
engine::Node* cUtil::AddMailUserPhoto(engine::Node* layer, cFriendInfo* friendInfo) {
    if (!friendInfo) {
        CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(kGiftSenderFile, kGiftSenderScene);
        // The scene name is tried with the second loader if the first finds nothing; if both fail
        // the result is null.
        if (!sprite) sprite = CCZqSprite::spriteMultiSceneWithFile(kGiftSenderFile, kGiftSenderScene);
        if (sprite && layer) layer->addChild(sprite);
        return sprite;
    }
    CUrlImageLayer* picture = CUrlImageLayer::node();
    if (!picture) return nullptr;
    picture->setImageUrl(friendInfo->getPicture().c_str());
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPosition(engine::Vec2(0, 0));
    if (layer) {
        // The picture takes the layer's size as its target; without a layer no target size is set.
        picture->setTargetSize(layer->getContentSize());
        layer->addChild(picture);
    }
    return picture;
}

engine::Node* cUtil::AddMailUserPhotoWithInt64(engine::Node* layer, int64_t userUID) {
    return AddMailUserPhoto(layer, cGlobal::sharedClass()->getFriendInfo(userUID));
}

// A null id gives null at once, unlike an id for which no friend info comes back: that one still
// gets the fixed sender picture.
engine::Node* cUtil::AddMailUserPhotoWithString(engine::Node* layer, const char* uid) {
    if (!uid) return nullptr;
    return AddMailUserPhoto(layer, cGlobal::sharedClass()->getFriendInfo(std::string(uid)));
}
