// The boxes that send clovers, nudges, boasts and invitations to a friend, and the send-back
// to everyone who sent a clover.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "wire/SocialRequests.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Lobby/cLobbyScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "cMessageBox.h"
#include "model/cOption.h"
#include "model/cPacedRequests.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kButtonSound = 7;
constexpr int kSceneZOrder = 0x10000000;
// Counted in bytes; cut applies it to every filled-in text except the ones withNumber makes.
constexpr size_t kFormattedLimit = 255;
constexpr int kBoastEvent = 23;
constexpr int kMaxAllSend = 8;
constexpr float kInvitingSeconds = 10.0f;
// Byte offset of a 32-bit amount inside the event record. 483 is not a multiple of four, so the
// amount is copied out with memcpy rather than read through an int pointer.
constexpr size_t kEventBonusOffset = 483;

using uitext::text;

using uilayout::isCommand;

// Keeps the first 255 bytes: a 300-byte text loses its last 45, while one of 255 or fewer comes
// back unchanged.
std::string cut(std::string s) {
    if (s.size() > kFormattedLimit) s.resize(kFormattedLimit);
    return s;
}

// The key's text with the name as its one "%s"; a text asking for anything else shows as it
// is, so a name never becomes a format.
std::string withName(const char* key, const std::string& name) {
    const std::string format = text(key);
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "s", name.c_str())) return cut(out);
    return cut(format);
}

// Like withName, but the text must ask for a string and then an integer, in that order. On a
// mismatch the raw text is shown, so neither the name nor the number appears.
std::string withNameAndNumber(const char* key, const std::string& name, int number) {
    const std::string format = text(key);
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "si", name.c_str(), number)) return cut(out);
    return cut(format);
}

std::string withNumber(const char* key, int number) {
    std::string format = text(key);
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "i", number)) return out;
    return format;
}

// A fixed-width field may be filled to its last byte with no terminator, so the length search
// stops at the width instead of running on into the next field.
std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// Gives an empty name when there is no lobby player; the push messages are then still sent, with
// nothing in the sender's place.
std::string myNickName() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? fieldText(me->GetUserInfo()->NickName, sizeof me->GetUserInfo()->NickName) : std::string();
}

// The search resumes behind the inserted text, so a replacement that contains the marker itself is
// not expanded again and the loop ends. The marker must not be empty, because an empty one matches
// at every position and the loop would never finish.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A push message to the friend through the publisher SDK.
void push(const std::string& message, const std::string& target) {
    KaroQuillstarSManager::sharedClass()->sendPushNotification(message, target);
}

bool reviewServer() { return cGlobal::sharedClass()->isDeliberationServer(); }
bool featureOn(int kind) { return cGlobal::sharedClass()->CheckSPointExpEnable(kind); }

// Without a lobby player the count is 0, which the gold clover box treats like a player who has
// sent none.
int myQuiescenceCount() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo()->sendSPointQuiescenceCount : 0;
}

// Reports a social action by its number. The callers here use 1 for a room invitation, 2 for a
// clover, 3 for a gold clover, 4 for a ranking boast and 8 for a nudge.
void useSns(int kind, const std::string& target) { cNet::sharedClass()->SendCS_USE_SNS(kind, target.c_str()); }

// The term event of the ranking boast still has rewards to give.
bool boastRewardsLeft() {
    cGlobal* global = cGlobal::sharedClass();
    if (!global->CheckTermEvent(kBoastEvent)) return false;
    cInventory* inventory = global->getInventory();
    cTermEventInfo* term = inventory ? inventory->GetTermEventInfoByKind(kBoastEvent) : nullptr;
    RondelItemManager* items = global->getRondelItemManager();
    if (!term || !items) return false;
    // With five reward items, a join count of 4 still gives true and 5 gives false. The yes button
    // of the boast box raises this same count.
    return term->GetTermEventInfo()->joinCount < items->GetTermRewardItemInfoCount(kBoastEvent, 1);
}

// One social-point send entry for a friend key: a messenger friend, else a mutual bookmark.
bool entryForKey(const std::string& key, int32_t type, SEND_SPOINT_INFO& entry) {
    cGlobal* global = cGlobal::sharedClass();
    entry = SEND_SPOINT_INFO{};
    // The entry is wiped before the lookup, so after a false result it holds nothing but the type
    // and must not be sent.
    entry._cloverType = type;
    if (cFriendInfo* sns = global->getSnsFriendInfo(key)) {
        entry._recvDBConnectID = sns->getDBConnectID();
        entry._recvUserUID = sns->getUserUID();
        return true;
    }
    cFriendInfo* bookmark = global->getBookMarkFriendInfo(key);
    if (!bookmark) return false;
    const BookMarkFriendInfo& record = bookmark->peekBookMarkInfo();
    // ShowTolvoSendMessageBox makes the same test before it opens a box. It is repeated here
    // because the key is looked up afresh when the button is pressed.
    if (record.friendType != 4) return false;
    entry._recvDBConnectID = record.connectNO;
    entry._recvUserUID = record.friendUserUID;
    return true;
}

void sendOne(const SEND_SPOINT_INFO& entry) { cNet::sharedClass()->SendCS_ASK_SEND_SPOINT(&entry, 1); }

// Chooses between two texts by whether social points are on for feature 4 and this is not the
// review server, then fills in the friend's name and the points. The friend must not be null.
std::string cloverText(cFriendInfo* friendInfo) {
    std::string body = text(!reviewServer() && featureOn(4) ? "s5425" : "s5369");
    STRINGUTIL::replace(body, "##USERNAME##", friendInfo->getName().c_str());
    STRINGUTIL::replace(body, "##SPPOINT##", SEND_SPOINT_EXP[4]);
    return body;
}

// Hands the box back only if it was added. With no current scene it logs an error and returns
// null, which the callers pass straight on.
cMessageBox* addToScene(cMessageBox* box) {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    if (!scene) {
        engine::logError("cMessageBox: no current scene for the friend box");
        return nullptr;
    }
    scene->addChild(box, kSceneZOrder, box->getTag());
    return box;
}

}  // namespace

// Finds the friend, builds the box and stores kind, key, score and image in it.
// OnCommandTolvoSendMessageBox later acts on those stored values, not on the arguments. The result
// is null for an empty key, an unknown friend, a bookmark that is not type 4, or a box that could
// not be made or shown. Even kSocialCloverToAll needs a key that resolves to a friend.
cMessageBox* cMessageBox::ShowTolvoSendMessageBox(int kind, const std::string& friendKey, int64_t score,
                                                  const std::string& imagePath, int boxType) {
    if (friendKey.empty()) return nullptr;
    cGlobal* global = cGlobal::sharedClass();
    std::string name;
    cFriendInfo* sns = global->getSnsFriendInfo(friendKey);
    if (sns) {
        name = sns->getName();
        // A messenger friend who blocks messages turns any requested kind into the blocked notice.
        // The switch has to happen before setResultType: the yes button then finds kSocialBlocked,
        // which has no case in the handler, and sends nothing.
        if (sns->getMessageBlocked()) {
            kind = kSocialBlocked;
            boxType = 6;
        }
    } else {
        cFriendInfo* bookmark = global->getBookMarkFriendInfo(friendKey);
        if (!bookmark) return nullptr;
        const BookMarkFriendInfo& record = bookmark->peekBookMarkInfo();
        if (record.friendType != 4) return nullptr;
        name = fieldText(record.friendNickName, sizeof(record.friendNickName));
    }
    cMessageBox* box = node();
    if (!box) return nullptr;
    box->InitMessageBox(boxType);
    box->setResultType(kind);
    box->setTargetID(friendKey);
    box->setScore(score);
    box->setImagePath(imagePath);

    std::string body;
    const char* yes = nullptr;
    const char* no = nullptr;
    switch (kind) {
    case kSocialClover: {
        // An amount of 0 stands for no points, either on the review server or with feature 4 off.
        const int amount = reviewServer() || !featureOn(4) ? 0 : SEND_SPOINT_EXP[4];
        // Just one of the four flags is true: the first pair is for messenger friends, the second
        // for bookmarks. The wording goes into the layout's own labels, so body stays empty for
        // both clover kinds.
        box->SetCloverSendData(sns != nullptr, false, sns == nullptr, false, name, amount);
        yes = "s1959", no = "s1958";
        break;
    }
    case kSocialGoldClover: {
        int amount = 0;
        // A player whose count is still below 1 is shown the amount at index 4; from a count of 1
        // on it is the amount at index 5.
        if (!reviewServer() && featureOn(5)) amount = myQuiescenceCount() < 1 ? SEND_SPOINT_EXP[4] : SEND_SPOINT_EXP[5];
        box->SetCloverSendData(false, sns != nullptr, false, sns == nullptr, name, amount);
        yes = "s1959", no = "s1958";
        break;
    }
    case kSocialNudge:
        body = withName("s2009", name);
        yes = "s1959", no = "s1958";
        break;
    case kSocialRankBoast:
        // While the term event still has rewards to give, the text without a point amount is used
        // even if feature 3 is on.
        if (boastRewardsLeft() || reviewServer() || !featureOn(3))
            body = withName("s3253", name);
        else
            body = withNameAndNumber("s3360", name, SEND_SPOINT_EXP[3]);
        yes = "s1959", no = "s1958";
        break;
    case kSocialInviteReward:
        if (reviewServer() || !featureOn(2))
            body = withName("s3252", name);
        else
            body = withNameAndNumber("s3359", name, SEND_SPOINT_EXP[2]);
        yes = "s1968", no = "s1967";
        break;
    case kSocialRoomInvite:
        body = withName("s2007", name);
        yes = "s1968", no = "s1967";
        break;
    case kSocialBlocked:
        // yes and no stay null here, so SetBtnText is skipped and the labels are left as they
        // were.
        body = text("s2025");
        break;
    case kSocialNote:
        body = withName("s2008", name);
        yes = "s2079", no = "s2078";
        break;
    case kSocialRankShield:
        body = withName("s3252", name);
        yes = "s1710", no = "s1709";
        break;
    case kSocialCloverToAll:
        if (!global->getAllSendFriendList()->empty()) {
            const std::string format = text("tr1002");
            // For this kind the score carries the number shown in the text, passed as a 64-bit
            // value. With an empty send list the body stays empty.
            if (!SafeFormat::format(body, format.c_str(), "I", static_cast<long long>(score))) body = format;
            body = cut(body);
        }
        yes = "s1959", no = "s1958";
        break;
    default:
        break;
    }
    if (yes) box->SetBtnText(yes, no);
    const std::string title;
    box->applyTexts(body, &title, CommandCallback(box, &cMessageBox::OnCommandTolvoSendMessageBox));
    // A -1 from the popup manager is reported as null, so a caller must not assume that a valid
    // friend always yields a box.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true) == -1) return nullptr;
    return box;
}

// The gift form takes messenger friends only, with no fallback to bookmarks, and adds the box
// directly to the current scene instead of going through the popup manager. A blocked friend gets
// box type 6 and the blocked result, as in the other overload. Only kSocialNoteGift sets a body
// and button labels.
cMessageBox* cMessageBox::ShowTolvoSendMessageBox(int kind, const std::string& friendKey,
                                                  const std::string& giftName) {
    cFriendInfo* sns = cGlobal::sharedClass()->getSnsFriendInfo(friendKey);
    if (!sns || friendKey.empty()) return nullptr;
    const bool blocked = sns->getMessageBlocked() != 0;
    cMessageBox* box = node();
    if (!box) return nullptr;
    box->InitMessageBox(blocked ? 6 : 5);
    box->setResultType(blocked ? kSocialBlocked : kind);
    box->setTargetID(friendKey);
    box->setGiftName(giftName);
    std::string body;
    if (!blocked && kind == kSocialNoteGift) {
        body = withName("s3732", sns->getName());
        box->SetBtnText("s2079", "s2078");
    }
    const std::string title;
    box->applyTexts(body, &title, CommandCallback(box, &cMessageBox::OnCommandTolvoSendMessageBox));
    return addToScene(box);
}

cMessageBox* cMessageBox::ShowAutoSendClover(cFriendInfo* friendInfo) {
    return ShowAutoSendCloverForBonus(friendInfo, nullptr, 0);
}

// Builds an ordinary clover box, optionally headed by an event line. Types 2 and 3 with an event
// add that line, type 4 makes no box, and other types with an event give the plain text. The
// stored kind is kSocialClover, so the yes button goes through the same send as a box opened by
// hand.
cMessageBox* cMessageBox::ShowAutoSendCloverForBonus(cFriendInfo* friendInfo, cEventInfo* eventInfo, int bonusType) {
    if (!friendInfo) return nullptr;
    // Without an event only the plain form (bonus type 0) is made.
    if (!eventInfo && bonusType != 0) return nullptr;
    if (bonusType == 4) return nullptr;
    std::string prefix;
    if (eventInfo && (bonusType == 3 || bonusType == 2)) {
        int32_t amount = 0;
        std::memcpy(&amount, reinterpret_cast<const char*>(eventInfo->GetEventInfo()) + kEventBonusOffset,
                    sizeof(amount));
        prefix = text(bonusType == 3 ? "v67_1232" : "v67_1244");
        STRINGUTIL::replace(prefix, "##dia##", amount);
    }
    cMessageBox* box = node();
    if (!box) return nullptr;
    box->InitMessageBox(5);
    box->setResultType(kSocialClover);
    box->setTargetID(friendInfo->getUID());
    std::string body = cloverText(friendInfo);
    // The event line is put in front after cloverText has filled its own markers, so those
    // replacements do not touch it.
    if (!prefix.empty()) body = prefix + "\n" + body;
    box->SetBtnText("s2177", "s2178");
    const std::string title;
    box->applyTexts(body, &title, CommandCallback(box, &cMessageBox::OnCommandTolvoSendMessageBox));
    return addToScene(box);
}

// One question for the whole send-back. No kind or target is stored, because
// OnCommandAutoSendClover works from the received list and reads neither; count only affects the
// wording.
cMessageBox* cMessageBox::ShowAllAutoSendClover(int count) {
    cMessageBox* box = node();
    if (!box) return nullptr;
    box->InitMessageBox(5);
    std::string body = text(!reviewServer() && featureOn(4) ? "s5426" : "s5370");
    STRINGUTIL::replace(body, "##USERCOUNT##", count);
    // The count is widened before the multiplication, so the total is worked out in 64 bits. With
    // 20 friends and an amount of 10 the text shows 200.
    STRINGUTIL::replace(body, "##SPPOINT##", static_cast<long long>(count) * SEND_SPOINT_EXP[4]);
    box->SetBtnText("s2177", "s2178");
    const std::string title;
    box->applyTexts(body, &title, CommandCallback(box, &cMessageBox::OnCommandAutoSendClover));
    return addToScene(box);
}

// Fills the clover layout for one of four cases: green or gold, to a messenger friend or to a
// bookmark. Each icon is shared by both sorts of friend, while every case has three labels of its
// own: name line, body and amount.
void cMessageBox::SetCloverSendData(bool green, bool gold, bool gameGreen, bool gameGold, const std::string& name,
                                    int amount) {
    if (engine::Node* c = getControl("<scene>clover_green")) c->setVisible(green || gameGreen);
    if (engine::Node* c = getControl("<scene>clover_gold")) c->setVisible(gold || gameGold);
    struct Line {
        bool on;
        const char* control;
        std::string value;
    };
    const Line lines[] = {
        {green, "<text>body1", withName("s1950_1", name)},
        {green, "<text>body_green", text("s1950")},
        {green, "<text>grade_green", withNumber("s1950_2", amount)},
        {gold, "<text>body2", withName("s3263_1", name)},
        {gold, "<text>body_gold", text("s3263")},
        {gold, "<text>grade_gold", withNumber("s3263_2", amount)},
        {gameGreen, "<text>Game_body1", withName("s11871_1", name)},
        {gameGreen, "<text>Game_body_green", text("s11871")},
        {gameGreen, "<text>Game_grade_green", withNumber("s11871_2", amount)},
        {gameGold, "<text>Game_body2", withName("s11872_1", name)},
        {gameGold, "<text>Game_body_gold", text("s11872")},
        {gameGold, "<text>Game_grade_gold", withNumber("s11872_2", amount)},
    };
    // Every label found gets its text and its visibility, hidden ones included, so calling this
    // again with other flags leaves no line of the earlier case showing. A label the layout lacks
    // is skipped.
    for (const Line& line : lines) {
        CCZqFont* label = getControlAsCCZqFont(line.control);
        if (!label) continue;
        label->setText(line.value.c_str());
        label->setVisible(line.on);
    }
}

// Carries out what the box asked. Only the yes button sends; any other command just plays the
// sound and closes.
void cMessageBox::OnCommandTolvoSendMessageBox(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>yesBtn")) {
        cGlobal* global = cGlobal::sharedClass();
        cNet* net = cNet::sharedClass();
        // A reference into this box, so everything that uses it has to run before closePopup at
        // the end.
        const std::string& target = m_targetID;
        switch (m_resultType) {
        case kSocialClover:
        case kSocialGoldClover: {
            const bool gold = m_resultType == kSocialGoldClover;
            // Type 1 is the ordinary clover and type 0 the gold one. If the key no longer resolves
            // to a friend, neither the clover nor its report goes out, yet the box still closes.
            SEND_SPOINT_INFO entry{};
            if (entryForKey(target, gold ? 0 : 1, entry)) {
                sendOne(entry);
                useSns(gold ? 3 : 2, target);
            }
            break;
        }
        case kSocialNudge:
            push(withName("s1720", myNickName()), target);
            if (global->getOption()) global->getOption()->AddPesterFriend(target);
            useSns(8, target);
            break;
        case kSocialRankBoast: {
            net->SendCS_RANKING_BOAST(kBoastEvent);
            if (global->CheckTermEvent(kBoastEvent)) {
                cInventory* inventory = global->getInventory();
                // Counts the boast locally straight after the request, so boastRewardsLeft sees it
                // when the next box opens. With five rewards, going from 4 to 5 here makes that
                // box use the other text.
                if (cTermEventInfo* term = inventory ? inventory->GetTermEventInfoByKind(kBoastEvent) : nullptr)
                    ++term->GetTermEventInfo()->joinCount;
            }
            std::string message = text("s1721");
            replaceAll(message, "##SENDER##", myNickName());
            replaceAll(message, "##RP##", cUtil::NumToMoney(m_score, -1, "_").c_str());
            push(message, target);
            useSns(4, target);
            break;
        }
        case kSocialInviteReward:
            // Without an invitation record for this friend there is no id to ask with, so no
            // request is made.
            if (_SCsFaceBookInviteInfo* invite = cSNSManager::getInstance()->getInviteInfo(target))
                net->SendCS_ASK_FACEBOOK_INVITE_REWARD(invite->n64InviteID);
            break;
        case kSocialRoomInvite: {
            push(withName("gs1339", myNickName()), target);
            cFriendInfoScene* row = cUtil::GetFriendInfoFromRoom(target);
            // The friend's row may be missing; the push and the report go out all the same. When
            // it is there, the ten seconds are set on the friend before the row starts its
            // inviting time.
            if (row && row->getFriendInfo()) {
                row->getFriendInfo()->setUpdateInvitingTime(kInvitingSeconds);
                row->StartInvitingTime();
            }
            useSns(1, target);
            break;
        }
        case kSocialNote:
            push(withName("s1719", myNickName()), target);
            break;
        case kSocialNoteGift:
            push(withName("tr1104", myNickName()), target);
            break;
        case kSocialRankShield:
            cSceneManager::sharedClass()->BuildIndicator(1);
            net->SendCS_BUY_RANK_SCORE_SHIELD(target.c_str());
            break;
        case kSocialCloverToAll: {
            // Only the entries of known friends go, with their count: a zero entry would send a
            // clover to nobody.
            const std::vector<int64_t>& ids = *global->getAllSendFriendList();
            std::vector<SEND_SPOINT_INFO> entries;
            // The limit counts ids looked at, not entries made. Of ten ids with two unknown among
            // the first eight, six are sent and the last two are not considered.
            for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(kMaxAllSend); ++i) {
                cFriendInfo* f = global->getFriendInfo(ids[i]);
                if (!f) continue;
                const bool quiescent = f->getQuiescence();
                SEND_SPOINT_INFO entry{};
                entry._recvDBConnectID = f->getDBConnectID();
                entry._recvUserUID = f->getUserUID();
                // The same pairs as the single sends: a quiescent friend gets type 0 and report 3,
                // another friend type 1 and report 2. The reports go out one by one, the clovers
                // together in one request below.
                entry._cloverType = quiescent ? 0 : 1;
                entries.push_back(entry);
                useSns(quiescent ? 3 : 2, f->getUID());
            }
            if (!entries.empty()) net->SendCS_ASK_SEND_SPOINT(entries.data(), static_cast<int>(entries.size()));
            break;
        }
        default:
            break;
        }
    }
    closePopup(nullptr);
}

// Answers everyone on the received list, or no one, and then empties the list whichever button was
// pressed. The sends must be prepared first, since they are built from the entries released
// further down.
void cMessageBox::OnCommandAutoSendClover(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cGlobal* global = cGlobal::sharedClass();
    std::map<int64_t, cReceiveSocialPointInfo*>* received = global->getReceiveSPList();
    if (isCommand(command, "<btn>yesBtn")) {
        // The sends go 100 ms apart on the scheduler rather than holding the main thread.
        std::deque<cPacedRequests::Step> steps;
        for (const auto& entry : *received) {
            if (!entry.second) continue;
            cFriendInfo* sender = global->getFriendInfo(entry.second->GetInfo()->sendUserUID);
            if (!sender) continue;
            cFriendInfoScene* row = cUtil::GetFriendInfoFromRoom(sender->getUserUID());
            // Only a sender with a row whose clover button is visible gets one back; the rest are
            // passed over without a message.
            if (!row || !row->isCloverBtnVisible() || !row->getFriendInfo()) continue;
            SEND_SPOINT_INFO gift{};
            gift._recvDBConnectID = sender->getDBConnectID();
            gift._recvUserUID = sender->getUserUID();
            gift._cloverType = 1;
            // The gift is captured by value. The step may run after this handler has returned,
            // when the loop's local is gone and the received entry has been released.
            steps.emplace_back([gift] { sendOne(gift); });
        }
        cPacedRequests::start(std::move(steps));
    }
    // From here on only locals and the shared managers are used, none of the box's members, so the
    // code does not depend on the box outliving its closing.
    closePopup(nullptr);
    // Each entry is released before the map is cleared; clearing alone would drop the pointers and
    // leave their references held. Null entries are possible and skipped.
    for (auto& entry : *received)
        if (entry.second) entry.second->release();
    received->clear();
    // The total and the last uid are reset along with the list, so that neither describes entries
    // that are gone.
    global->setTotalReceiveSPCount(0);
    global->setLastOwnedReceiveSPUid(-1);
    cSceneManager* scenes = cSceneManager::sharedClass();
    // In the lobby the received list is asked for again.
    if (scenes->getCurSceneID() == SCENE_LOBBY)
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->SendReceiveSPList();
}
