/*
 * Drives one row of a friend list: loads the layout for the list kind, fills it from the friend's
 * record and turns presses into network requests or popups. InitFriendInfo comes first, since it
 * stores the ids and the kind that the other methods branch on; with delayInit the caller runs
 * UpdateFriendInfo later. The row keeps ids, not a record pointer, and looks the record up in
 * cGlobal when it is needed. Waits for clovers, invites and cheers run as scheduled ticks, each
 * with its own flag. OnCommand takes the presses and hands those of kinds 1 to 3 to pressLobby.
 */
#include "cFriendInfoScene.h"

#include <cstdio>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Family/cFamilyEmblem.h"
#include "InviteBusyMark.h"
#include "cFriendListScene.h"
#include "cSendCheerUpPointLobbyPopup.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "model/Social/cSNSManager.h"
#include "screens/Watch/cObserveGamePopups.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/Text/UiText.h"

namespace FriendList {
// Kinds 1 to 3 are the lobby rows, whose presses go to pressLobby. Kind 6, last week's ranking,
// shares their refresh in UpdateFriendInfo but not their presses.
bool checkLobbyFriendList(int kind) { return kind >= 1 && kind <= 3; }
bool checkLobbyFriendObserveGameList(int kind) { return kind == 3; }
bool checkLastWeekFriendRankList(int kind) { return kind == 6; }
// Kinds ranked by score. Kind 2 is left out, so updateRank ranks it by popular points instead.
bool checkFriendRankScoreList(int kind) { return kind == 1 || kind == 3 || kind == 6; }
}  // namespace FriendList

namespace {

constexpr const char* kMainFile = "spr/lobby_main.zqspr";
constexpr const char* kPopFile = "spr/lobby_pop.zqspr";
constexpr const char* kCloverFile = "spr/lobby_clover.zqspr";
constexpr int kButtonSound = 7;
constexpr int kObserverOptionGroup = 2;
constexpr int kObserverOptionIndex = 2;
constexpr int kGoldCloverEvent = 24;
constexpr int kSPointChangeEvent = 9;
constexpr int kLobbySceneId = 4;
constexpr int kLobbyEventBannerTag = 62;
constexpr int kLobbyEventBannerTag2 = 61;
constexpr int kCloverBoxKind = 14;
constexpr int kMessengerInviteBox = 5;
constexpr int kMessengerInviteKind = 6;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopStaySeconds = 1.0f;

// The option steers two places: layoutOf picks "listbar_like" over "listbar" with it, and
// UpdateFriendInfo chooses which connect marks to hide.
bool observerActive() { return cGlobal::sharedClass()->GetOptionGroupValue(kObserverOptionGroup, kObserverOptionIndex) == 1; }

// A fixed-width record field may be full without a closing zero, so the length is bounded by
// width: a 4-byte field holding "abcd" gives "abcd" and nothing beyond it is read. text must not
// be null.
std::string field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

using uitext::text;

// The text of key, which holds one int conversion, formatted with value ("" when it holds other).
std::string formatted(const char* key, int value) {
    std::string out;
    SafeFormat::format(out, text(key).c_str(), "i", value);
    return out;
}

// True while the out-game script is in use and holds the touches; OnCommand then drops the press
// before any sound or request.
bool scriptHoldsTouch() {
    return CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch();
}

// Returns the layout name for a list kind, or null for a kind without one (0 or 7, say), which
// makes InitFriendInfo fail. For kinds 1 to 3 a watchable game of the friend wins over the
// observer option, while kind 6 keeps "listbar" whatever that option says.
const char* layoutOf(int kind, cFriendInfo* f) {
    switch (kind) {
        case 1:
        case 2:
        case 3:
            if (f && cGlobal::sharedClass()->getObserveGameInfo(f->getUserUID())) return "listbar_watch";
            return observerActive() ? "listbar_like" : "listbar";
        case 4:
        case 9: return "flistSlot";
        case 5: return "gift_slot";
        case 6: return "listbar";
        case 8: return "invitelist";
        default: return nullptr;
    }
}

// The sent-clover record of the friend whose limit time lies ahead, else null.
cSendSocialPointInfo* pendingClover(cFriendInfo* f) {
    if (!f) return nullptr;
    cGlobal* g = cGlobal::sharedClass();
    cSendSocialPointInfo* sent = g->GetSendSocialPointInfoByReceiveSNSUid(f->getUserUID());
    if (!sent) return nullptr;
    // The wait ends at the limit itself: with a limit of 1000, server time 999 is pending and 1000
    // is not. UpdateLimitTime compares in the same way, so a press and the countdown agree.
    const int64_t limit = sent->GetInfo()->limitDatetime;
    return g->getServerTime() < limit ? sent : nullptr;
}

}  // namespace

cFriendInfoScene* cFriendInfoScene::node() {
    auto* row = new cFriendInfoScene();
    // A row that fails init() is deleted directly, as it has not been handed to autorelease yet.
    // On success the caller must retain it or add it to a parent to keep it.
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    // Empty until InitFriendInfo gives it its layout's size.
    row->setContentSize(engine::Size(0, 0));
    return row;
}

cFriendInfoScene::~cFriendInfoScene() = default;

// A user id of -1 means that the SNS id string is the key. The lookup runs afresh on each call and
// can give null, so the methods here test the result and do not store it.
cFriendInfo* cFriendInfoScene::getFriendInfo() const {
    cGlobal* g = cGlobal::sharedClass();
    if (m_userUID == -1) return g->getFriendInfo(m_snsUID);
    return g->getFriendInfo(static_cast<int64_t>(m_userUID));
}

// Null sets the user id to 0, not -1, so getFriendInfo then searches by the number 0 and not by
// the empty string. The controls keep their old content until UpdateFriendInfo runs.
void cFriendInfoScene::setFriendInfo(cFriendInfo* info) {
    m_userUID = info ? info->getUserUID() : 0;
    m_snsUID = info ? info->getUID() : std::string();
}

// Does nothing before a layout is loaded or when the layout lacks the name. This lets the update
// methods and ticks name controls that exist in some layouts only.
void cFriendInfoScene::show(const char* name, bool visible) const {
    if (engine::Node* control = m_loaded ? getControl(name) : nullptr) control->setVisible(visible);
}

// cut is for names that may outgrow the label: the label's own width is the limit and "..." the
// ending. Scores and countdowns go in whole.
void cFriendInfoScene::setText(const char* name, const std::string& value, bool cut) const {
    CCZqFont* label = m_loaded ? getControlAsCCZqFont(name) : nullptr;
    if (!label) return;
    if (cut) label->setTextCanonical(value.c_str(), label->getContentSize().width, "...");
    else label->setText(value.c_str());
}

// Returns false when there is nothing to switch: no name, no layout yet or no such button. The
// callers here ignore the result, so a layout without the button is no error.
bool cFriendInfoScene::EnableMenuItemSprite(const char* name, bool enabled) {
    if (!name || !*name || !m_loaded) return false;
    CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite(name);
    if (!button) return false;
    button->setEnabled(enabled);
    return true;
}

// A peer-supplied address is fetched only over "https://"; anything else shows the default face.
void cFriendInfoScene::putPicture(const char* layerName, const std::string& url) {
    CCZqLayer* photo = m_loaded ? getControlAsCCZqLayer(layerName) : nullptr;
    if (!photo) return;
    // The old picture goes first, so that refreshes do not stack pictures under the same tag.
    photo->removeChildByTag(CUrlImageLayer::kPictureTag, true);
    const bool safe = url.compare(0, 8, "https://") == 0;
    m_userPicture = CUrlImageLayer::urlImageLayerByAdd(photo, safe ? url.c_str() : "", CUrlImageLayer::kPictureTag);
    if (m_userPicture && !safe) m_userPicture->SetDefaultPicture();
}

// A null info or a kind without a layout returns false and leaves the row's state unchanged. If
// the layout itself fails to load, the new ids and kind are already stored.
bool cFriendInfoScene::InitFriendInfo(int kind, cFriendInfo* info, bool delayInit) {
    if (!info) return false;
    const char* scene = layoutOf(kind, info);
    if (!scene) return false;
    m_userUID = info->getUserUID();
    m_snsUID = info->getUID();
    m_listType = kind;
    m_delayInit = delayInit;
    // Kinds 4, 5 and 9 have their layouts in the popup file and the others in the main one, so a
    // new kind needs a place both here and in layoutOf.
    const char* file = kind == 4 || kind == 5 || kind == 9 ? kPopFile : kMainFile;
    if (!initWithMultiSceneOfFile(file, scene)) return false;
    // The control helpers do nothing until this flag is set, so all filling has to come after it.
    m_loaded = true;
    setCommandTarget(this, &cFriendInfoScene::OnCommand);
    setContentSize(getUIRect().size);
    // Kind 9 is filled here from the bookmark record, because UpdateFriendInfo has no branch that
    // writes its name or picture.
    if (kind == 9) {
        const BookMarkFriendInfo mark = info->peekBookMarkInfo();
        show("<scene>block", false);
        const bool reachable = info->getIsLogin() && !info->getRefuseInvite();
        // Hides the mark that does not apply: a reachable friend keeps "userOnline", while one who
        // is offline or refuses invites keeps "userOffline".
        show(reachable ? "<scene>userOffline" : "<scene>userOnline", false);
        EnableMenuItemSprite("<btn>flistSlot", reachable);
        EnableMenuItemSprite("<btn>invite", reachable);
        putPicture("<layer>userPhoto", std::string());
        setText("<text>userName", field(mark.friendNickName, sizeof mark.friendNickName), true);
        StartInvitingTime();
    } else {
        m_userPicture = nullptr;
        m_showNoPlay = false;
        // With delayInit the name, rank and picture stay as the layout has them until the caller
        // runs UpdateFriendInfo. The ticks below are started either way.
        if (!m_delayInit) UpdateFriendInfo();
        StartInvitingTime();
        StartAppInvitingTime();
    }
    StartLimitTime();
    UpdateCheerUpBtn();
    if (CCZqLayer* nation = getControlAsCCZqLayer("<layer>nation")) cUtil::AddNationFlagIcon(nation, info->getNationNum());
    return true;
}

// Shows a medal for ranks 1 to 3, a number from rank 4 on, or a travel mark when there is no rank.
// Each group is hidden before one is shown, because a refreshed row may have had another result
// before.
void cFriendInfoScene::updateRank(cFriendInfo* f) {
    const int kind = m_listType;
    const bool lastWeek = FriendList::checkLastWeekFriendRankList(kind);
    const int rank = FriendList::checkFriendRankScoreList(kind) ? cUtil::GetRank(f->getUID(), lastWeek)
                                                                : cUtil::getPopularPointRank(f->getUID());
    show("<scene>123", false);
    show("<imgNum>rank", false);
    if (rank >= 1 && rank <= 3) {
        if (auto* medal = dynamic_cast<CCZqSprite*>(getControl("<scene>123"))) {
            // Rank 2 takes names[1], "rank_2"; the range test above keeps the index inside the
            // array.
            const char* names[] = {"rank_1", "rank_2", "rank_3"};
            medal->setSceneWithName(names[rank - 1], true);
        }
        show("<scene>123", true);
    } else if (rank > 3) {
        show("<imgNum>rank", true);
        if (cImgNumber* number = getControlAsImgNumber("<imgNum>rank")) number->SetText(ZqString(formatted("in1190", rank).c_str()), false);
    }
    show("<scene>travel_01", false);
    show("<scene>travel_02", false);
    show("<scene>travel_03", false);
    if (rank < 1) {
        // A rank below 1 means unranked. A friend who played gets "travel_03"; otherwise a
        // quiescent one gets "travel_02" and the rest "travel_01". Outside last week's list a
        // nonzero update time counts as having played.
        const bool played = lastWeek ? f->getPlayLastWeek() : f->getUpdateDateTime() != 0;
        show(played ? "<scene>travel_03" : f->getQuiescence() ? "<scene>travel_02" : "<scene>travel_01", true);
    }
}

void cFriendInfoScene::UpdateFriendInfo() {
    cFriendInfo* f = getFriendInfo();
    const int kind = m_listType;
    // Only kind 8 may go on without a friend record, since its name comes from the SNS invite
    // record. The icon code after the branches relies on this when it uses f for the other kinds.
    if (!f && kind != 8) return;
    cGlobal* g = cGlobal::sharedClass();
    if (FriendList::checkLobbyFriendList(kind) || FriendList::checkLastWeekFriendRankList(kind)) {
        if (observerActive()) {
            show("<scene>connect_clover", false);
            show("<scene>connect_like", false);
        } else {
            show("<scene>connect", false);
        }
        setText("<text>id", f->getName(), true);
        updateRank(f);
        UpdateTextInfo();
        UpdateObserveInfo();
        UpdateSPSend();
        UpdateCheerUpBtn();
        show("<btn>invite", false);
        // The row itself can be pressed for kinds 1 to 3 only; in last week's ranking it is
        // disabled.
        EnableMenuItemSprite("<btn>flistSlot", FriendList::checkLobbyFriendList(kind));
        putPicture("<layer>photo", f->getPictureUrl());
        if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>emblem"))
            cUtil::addEmblem(emblem, f->getLastWeekRank(), -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
        if (CCZqLayer* nation = getControlAsCCZqLayer("<layer>nation")) cUtil::AddNationFlagIcon(nation, f->getNationNum());
        if (f->getFamID() != 0)
            if (CCZqLayer* family = getControlAsCCZqLayer("<layer>emblem_family")) {
                // The emblem is built anew at each refresh, so the layer is emptied first;
                // otherwise emblems would pile up.
                family->removeAllChildrenWithCleanup(true);
                if (cFamilyEmblem* emblem = cFamilyEmblem::create(family->getContentSize(), f->getFamilyEmblemInfo()))
                    family->addChild(emblem);
            }
        UpdateGameInviteState();
    } else if (kind == 4) {
        UpdateLogin();
        setText("<text>userName", f->getName(), true);
        setText("<text>inviting", std::string());
        putPicture("<layer>userPhoto", f->getPictureUrl());
        if (!f->getHideLoginInfo()) EnableMenuItemSprite("<btn>invite", true);
    } else if (kind == 5) {
        setText("<text>plyer", f->getName());
        putPicture("<layer>userPhoto", f->getPictureUrl());
        if (f->getMessageBlocked()) EnableMenuItemSprite("<btn>invite", false);
    } else if (kind == 8) {
        if (const _SCsFaceBookInviteInfo* invite = cSNSManager::getInstance()->getInviteInfo(m_snsUID))
            setText("<text>userName", field(invite->friendNickName, sizeof invite->friendNickName), true);
        putPicture("<layer>MyPhoto", f ? f->getPictureUrl() : std::string());
        UpdateAppInvite();
    }
    if (kind != 8) {
        const bool messenger = g->getSnsFriendInfo(f->getUserUID()) != nullptr;
        // A friend found in both lists shows the SNS icon alone, as the bookmark lookup counts
        // only when the SNS one found nothing.
        const bool bookmarked = !messenger && g->getBookMarkFriendInfo(f->getUserUID()) != nullptr;
        show("<scene>fb_icon", messenger);
        show("<scene>friend_icon", bookmarked);
    }
    // A refresh also takes down a mark that ShowNoPlay may still have on show.
    EndNoPlay();
}

// A score is shown only if there is one for the period: kinds 1 to 3 need a nonzero update time
// and kind 6 a game last week. Without it the label gets one of two texts, depending on whether
// the friend is quiescent. Other kinds are left alone.
void cFriendInfoScene::UpdateTextInfo() {
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    const int kind = m_listType;
    if (FriendList::checkLobbyFriendList(kind) && f->getUpdateDateTime() != 0)
        setText("<text>score", cUtil::NumToMoney(f->getScore(), 0, "_").str());
    else if (FriendList::checkLastWeekFriendRankList(kind) && f->getPlayLastWeek())
        setText("<text>score", cUtil::NumToMoney(f->getLastWeekScore(), 0, "_").str());
    else if (FriendList::checkLobbyFriendList(kind) || FriendList::checkLastWeekFriendRankList(kind))
        setText("<text>score", text(f->getQuiescence() ? "s3322" : "s3265"));
}

void cFriendInfoScene::UpdateObserveInfo() {
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    setText("<_text>like", cUtil::NumToMoney(f->getPopularPoint(), 0, "_").str());
    if (const FRIEND_OBSERVE_GAME_INFO_RESULT* game = cGlobal::sharedClass()->getObserveGameInfo(f->getUserUID())) {
        // The text carries the placeholder "##Current##", which is replaced by the game's current
        // count. Without a watchable game the label keeps its content.
        std::string line = text("v62_1027");
        STRINGUTIL::replace(line, "##Current##", static_cast<int>(watchgame::currentObserveNum(*game)));
        setText("<_text>watch", line);
    }
}

void cFriendInfoScene::UpdateLogin() {
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    // The online and offline marks are opposites, so just one of them is switched on.
    // "<scene>block" follows the hidden-login flag and can show with either.
    show("<scene>userOnline", f->getIsLogin());
    show("<scene>userOffline", !f->getIsLogin());
    show("<scene>block", f->getHideLoginInfo());
    const bool inRoom = cFriendListScene::checkFriendInMyRoom(f->getUID().c_str());
    EnableMenuItemSprite("<btn>invite", !inRoom);
}

void cFriendInfoScene::UpdateGameInviteState() {
    CCZqLayer* access = m_loaded ? getControlAsCCZqLayer("<layer>access_on") : nullptr;
    if (!access) return;
    if (!FriendList::checkLobbyFriendList(m_listType)) {
        access->setVisible(false);
        return;
    }
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    access->removeAllChildrenWithCleanup(true);
    // Hidden login information wins over the real state: a friend who hides it gets
    // "access_unknown" even while online.
    const char* state = f->getHideLoginInfo() ? "access_unknown" : f->getIsLogin() ? "access_on" : "access_off";
    if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kMainFile, state)) {
        mark->setPosition(engine::Vec2(access->getContentSize().width / 2, access->getContentSize().height / 2));
        access->addChild(mark);
    }
}

// f must not be null. A friend who is not quiescent gets SP_SEND. A quiescent one gets SP_SEND3 if
// the event is valid, the player's own record is there and its sendSPointQuiescenceCount is above
// 0; if one of these fails, the result is SP_SEND2.
int cFriendInfoScene::chooseSendButton(cFriendInfo* f) const {
    if (!f->getQuiescence()) return SP_SEND;
    cGlobal* g = cGlobal::sharedClass();
    const cPlayer* me = g->GetMyPlayerInfoInLobby();
    const bool gold = g->checkValidEvent(kGoldCloverEvent) && me && me->GetUserInfo()->sendSPointQuiescenceCount > 0;
    return gold ? SP_SEND3 : SP_SEND2;
}

void cFriendInfoScene::UpdateSPSend() {
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    cGlobal* g = cGlobal::sharedClass();
    // SP_NONE stays for rows that cannot send: kinds outside 1 to 3, a deliberation server, or
    // someone who is not a friend. After that the order of the tests is the precedence: send list
    // not received yet, then blocked, then the choice of button.
    int index = SP_NONE;
    if (FriendList::checkLobbyFriendList(m_listType) && !g->isDeliberationServer() && f->getIsFriend()) {
        if (!g->getIsRecvSPSendList()) index = SP_CONNECT;
        else if (f->getSPBlocked() || f->getMessageBlocked()) index = SP_OFF;
        else index = chooseSendButton(f);
    }
    m_spIndex = index;
    // The index is a place in this array, so the order of the names and the SP_ values must change
    // together. A value that matches no place hides all six.
    static const char* const marks[] = {"<scene>connect", "<scene>sendOff", "<scene>sendOff2",
                                        "<btn>send",      "<btn>sendBtn2",  "<btn>sendBtn3"};
    for (int i = 0; i < 6; ++i) show(marks[i], i == index);
}

// A narrower refresh than UpdateSPSend: it swaps the three send buttons and leaves m_spIndex and
// the connect and off marks as they are. List kind and blocks play no part in it.
void cFriendInfoScene::UpdateCloverBtn() {
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    const int choice = chooseSendButton(f);
    show("<btn>send", choice == SP_SEND);
    show("<btn>sendBtn2", choice == SP_SEND2);
    show("<btn>sendBtn3", choice == SP_SEND3);
}

// Disables just the button that chooseSendButton picks at this moment, the same one that
// UpdateCloverBtn would show.
void cFriendInfoScene::disableSPSendBtn() {
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    const int choice = chooseSendButton(f);
    EnableMenuItemSprite(choice == SP_SEND ? "<btn>send" : choice == SP_SEND2 ? "<btn>sendBtn2" : "<btn>sendBtn3", false);
}

// Goes by the enabled state of the three buttons, not by their visibility: one enabled button is
// enough for true. A layout that lacks any of the three gives false, even if an earlier button was
// enabled.
bool cFriendInfoScene::isCloverBtnVisible() const {
    if (!m_loaded) return false;
    bool enabled = false;
    for (const char* name : {"<btn>send", "<btn>sendBtn2", "<btn>sendBtn3"}) {
        CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite(name);
        if (!button) return false;
        if (button->isEnabled()) enabled = true;
    }
    return enabled;
}

// Gives the "<btn>send" button, not one of the "sendOff" marks, and null before a layout is
// loaded.
engine::Node* cFriendInfoScene::getSendOffNode() const { return m_loaded ? getControl("<btn>send") : nullptr; }

engine::Node* cFriendInfoScene::getPhotoNode() const { return m_loaded ? getControl("<layer>photo") : nullptr; }

// Both forms of the button are switched, since either may be the one on show.
void cFriendInfoScene::setCheerUpSent(bool sent) {
    EnableMenuItemSprite("<btn>like", !sent);
    EnableMenuItemSprite("<btn>like_d", !sent);
}

// ---- countdowns ----

bool cFriendInfoScene::cloverWaitRuns(cFriendInfo* f) const { return pendingClover(f) != nullptr; }

void cFriendInfoScene::StartLimitTime() {
    cFriendInfo* f = getFriendInfo();
    // The flag keeps a second call from scheduling the tick again, and the tick clears it when it
    // stops. Kinds outside 1 to 3 and non-friends get no clover countdown.
    if (!f || !FriendList::checkLobbyFriendList(m_listType) || !f->getIsFriend() || m_limitScheduled) return;
    m_limitScheduled = true;
    schedule(&cFriendInfoScene::UpdateLimitTime, 0.0f);
}

void cFriendInfoScene::UpdateLimitTime(float) {
    cFriendInfo* f = getFriendInfo();
    cGlobal* g = cGlobal::sharedClass();
    if (!f) {
        m_limitScheduled = false;
        unschedule(&cFriendInfoScene::UpdateLimitTime);
        return;
    }
    cSendSocialPointInfo* sent = g->GetSendSocialPointInfoByReceiveSNSUid(f->getUserUID());
    // Without a sent clover the tick stays scheduled, so a clover sent later is noticed without
    // another StartLimitTime.
    if (!sent) return;
    const int64_t limit = sent->GetInfo()->limitDatetime;
    const int64_t now = g->getServerTime();
    if (now < limit) {
        for (const char* name : {"<btn>send", "<btn>sendBtn2", "<btn>sendBtn3"}) EnableMenuItemSprite(name, false);
        if (!g->isDeliberationServer()) show("<scene>sendOff2", true);
        int64_t left = limit - now;
        // Capped before the casts to int. With 3725 seconds left the text gets 1, 2 and 5: 3725 /
        // 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5.
        if (left > kMaxCloverWaitSeconds) left = kMaxCloverWaitSeconds;
        std::string out;
        SafeFormat::format(out, text("gs1172").c_str(), "iii", static_cast<int>(left / 3600),
                           static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
        setText("<_text>time", out);
        return;
    }
    // The wait is over. The record is removed here, so sent must not be used after this line. The
    // buttons are only enabled below; which of them is visible is left to UpdateSPSend and
    // UpdateCloverBtn.
    g->RemoveSendSocialPointInfo(sent->GetInfo()->uID);
    m_limitScheduled = false;
    unschedule(&cFriendInfoScene::UpdateLimitTime);
    show("<scene>sendOff2", false);
    for (const char* name : {"<btn>send", "<btn>sendBtn2", "<btn>sendBtn3"}) EnableMenuItemSprite(name, true);
}

// Starts the invite countdown on kinds 4 and 9 if the friend's record holds a wait above 0. The
// wait must therefore be stored before this call, as OnCommand does. A new row for a friend who is
// still waiting picks the wait up through InitFriendInfo.
void cFriendInfoScene::StartInvitingTime() {
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    if (m_listType == 4 && !f->getIsFriend()) return;
    if (m_listType != 4 && m_listType != 9) return;
    if (f->getUpdateInvitingTime() <= 0.0f) return;
    show("<btn>invite", false);
    show("<text>btn", false);
    if (m_invitingScheduled) return;
    m_invitingScheduled = true;
    schedule(&cFriendInfoScene::UpdateInvitingTime, 0.0f);
}

// The wait keeps its deadline in the friend record and counts it down here, so the invite
// button returns once it has run out.
void cFriendInfoScene::UpdateInvitingTime(float dt) {
    cFriendInfo* f = getFriendInfo();
    // A friend record that is gone counts as a wait of 0, which ends the tick at once.
    float left = f ? f->getUpdateInvitingTime() - dt : 0.0f;
    if (left < 0.0f) left = 0.0f;
    if (f) f->setUpdateInvitingTime(left);
    if (left <= 0.0f) {
        m_invitingScheduled = false;
        unschedule(&cFriendInfoScene::UpdateInvitingTime);
        show("<btn>invite", true);
        show("<text>btn", true);
        show("<text>inviting", false);
        return;
    }
    char out[256];
    // The fraction is cut off, so 12.7 seconds left reads 12 and the last second reads 0.
    std::snprintf(out, sizeof out, "%s %lld", text("s1969").c_str(), static_cast<long long>(left));
    show("<text>inviting", true);
    setText("<text>inviting", out);
}

// True only if an invite record exists and its nRewardFlag is 0, which is what ends
// UpdateAppInvitingTime. A missing record gives false before any control is touched.
bool cFriendInfoScene::UpdateAppInvite() {
    const _SCsFaceBookInviteInfo* invite = cSNSManager::getInstance()->getInviteInfo(m_snsUID);
    if (!invite) return false;
    const int state = invite->nRewardFlag;
    CCZqMenuItemSprite* button = m_loaded ? getControlAsCCZqMenuItemSprite("<btn>invite") : nullptr;
    const int* reward = gDataFileMan ? gDataFileMan->GetSNSInviteReward() : nullptr;
    if (button && reward) {
        // The first reward value picks the button's pictures: 5, for example, gives "btn_gift1",
        // "btn_gift1_s" and "btn_gift1_d". A value other than 2, 4 or 5 keeps the present ones.
        const char* base = reward[0] == 4 ? "btn_gift3" : reward[0] == 5 ? "btn_gift1" : reward[0] == 2 ? "btn_gift2" : nullptr;
        if (base) {
            const std::string b = base;
            button->setMultiSceneOfFile(kMainFile, b.c_str(), (b + "_s").c_str(), (b + "_d").c_str());
        }
    }
    if (state != 0) EnableMenuItemSprite("<btn>invite", false);
    show("<btn>invite_off", false);
    show("<text>count", false);
    return state == 0;
}

// The application invite's countdown runs on the invite rows (kind 8), where its tick acts.
void cFriendInfoScene::StartAppInvitingTime() {
    cFriendInfo* f = getFriendInfo();
    if (m_listType != 8 || m_appInvitingScheduled) return;
    // A friend record with no wait left prevents the start. A missing record does not, as invite
    // rows may have none.
    if (f && f->getUpdateAppInvitingTime() <= 0.0f) return;
    EnableMenuItemSprite("<btn>invite", false);
    m_appInvitingScheduled = true;
    schedule(&cFriendInfoScene::UpdateAppInvitingTime, 0.0f);
}

void cFriendInfoScene::UpdateAppInvitingTime(float) {
    if (m_listType != 8) return;
    if (!UpdateAppInvite()) return;
    m_appInvitingScheduled = false;
    unschedule(&cFriendInfoScene::UpdateAppInvitingTime);
}

void cFriendInfoScene::UpdateCheerUpBtn() {
    // A pending check is cancelled first, because InitFriendInfo can reach this method twice in a
    // row, through UpdateFriendInfo and directly. It also makes the check run once:
    // CheckCheerUpBtnSendable comes back here and is unscheduled.
    if (m_cheerUpScheduled) {
        m_cheerUpScheduled = false;
        unschedule(&cFriendInfoScene::CheckCheerUpBtnSendable);
    }
    cFriendInfo* f = getFriendInfo();
    if (!f) return;
    cGlobal* g = cGlobal::sharedClass();
    const int64_t now = g->getServerTime();
    const bool waiting = f->getCheerupPointSendTime() > now;
    if (waiting) {
        m_cheerUpScheduled = true;
        // The check is set for the moment the wait ends: a send time of 1000 at server time 940
        // gives 60 seconds. If server time is still short of it then, a new check is set for the
        // rest.
        schedule(&cFriendInfoScene::CheckCheerUpBtnSendable, static_cast<float>(f->getCheerupPointSendTime() - now));
    }
    const bool review = g->isDeliberationServer();
    // Both forms are hidden before the fitting one is shown, so they never overlap. On a
    // deliberation server both stay hidden, and so do their numbers.
    show("<btn>like", false);
    show("<btn>like_d", false);
    if (!review) {
        show(waiting ? "<btn>like_d" : "<btn>like", true);
        EnableMenuItemSprite(waiting ? "<btn>like_d" : "<btn>like", true);
    }
    const std::string points = std::to_string(f->getPopularPoint());
    setText("<_text>like", points);
    setText("<_text>like_d", points);
    show("<_text>like", false);
    show("<_text>like_d", false);
    if (!review) show(waiting ? "<_text>like_d" : "<_text>like", true);
}

void cFriendInfoScene::CheckCheerUpBtnSendable(float) { UpdateCheerUpBtn(); }

// ---- effects ----

void cFriendInfoScene::ShowNoPlay() {
    m_showNoPlay = true;
    engine::Node* mark = m_loaded ? getControl("<scene>listoff") : nullptr;
    if (!mark) return;
    // A second press while the mark is up starts it over; without the stop two sequences would
    // scale the same node. One run takes 0.15 s to unfold, 1 s on show and 0.15 s to fold, 1.3 s
    // in all.
    mark->stopAllActions();
    mark->setVisible(true);
    mark->setScaleY(0.0f);
    mark->runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::ScaleTo::create(kPopSeconds, 1.0f, 1.0f)),
        engine::DelayTime::create(kPopStaySeconds),
        engine::EaseSineOut::create(engine::ScaleTo::create(kPopSeconds, 1.0f, 0.0f)),
        engine::CallFuncN::create(this, &cFriendInfoScene::endNoPlayNode), nullptr));
}

void cFriendInfoScene::EndNoPlay() {
    m_showNoPlay = false;
    show("<scene>listoff", false);
}

void cFriendInfoScene::ShowInviteBusy(int kind) {
    invitebusy::show(this, kPopFile, kind, engine::Callback<engine::Node*>(this, &cFriendInfoScene::EndInviteBusy));
}

// The child is found by its tag; the node passed in is not used.
void cFriendInfoScene::EndInviteBusy(engine::Node*) { removeChildByTag(tagInviteBusy, true); }

// amount only decides whether anything is shown: 0 or less shows nothing. Two currencies share
// each effect, such as 5 and 8 for "Gold_invite", and a currency outside the six listed has none.
void cFriendInfoScene::ShowInviteRewardEffect(int currency, int amount, engine::Node* target) {
    if (amount <= 0) return;
    const char* scene = currency == 5 || currency == 8   ? "Gold_invite"
                        : currency == 4 || currency == 9 ? "Clover_invite"
                        : currency == 2 || currency == 6 ? "Dia_invite"
                                                         : nullptr;
    engine::Node* button = m_loaded ? getControl("<btn>invite") : nullptr;
    if (!scene || !button) return;
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kCloverFile, scene);
    if (!effect) return;
    engine::Node* parent = target ? target : this;
    // The button's position is relative to its own parent, while the effect may hang on another
    // node. Going through world space puts it over the button under either parent. With a target
    // given, the effect does not depend on this row staying alive.
    const engine::Vec2 world = button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition())
                                                   : button->getPosition();
    effect->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(effect);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(effect->aniGetLength() + 0.2f),
                                               engine::RemoveSelf::create(), nullptr));
}

void cFriendInfoScene::PlayInviteEffect() {
    if (m_listType != 8) return;
    // An effect still playing is removed first, so quick repeats do not stack and the tag stays
    // unique for RemoveInviteEffect.
    removeChildByTag(tagInviteEffect, true);
    engine::Node* button = m_loaded ? getControl("<btn>invite") : nullptr;
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kMainFile, "eff_invite");
    if (!effect) return;
    if (button) effect->setPosition(button->getPosition());
    addChild(effect, 1, tagInviteEffect);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(effect->aniGetLength()),
                                               engine::CallFuncN::create(this, &cFriendInfoScene::RemoveInviteEffect),
                                               nullptr));
}

void cFriendInfoScene::RemoveInviteEffect(engine::Node*) { removeChildByTag(tagInviteEffect, true); }

// Both cycles last 5 seconds and run in opposite phase. Two nodes started together with different
// startShown values therefore take turns: one shows for 2 seconds while the other is hidden, then
// they cross-fade for half a second.
void cFriendInfoScene::runFadeAction(engine::Node* node, bool startShown) {
    if (!node) return;
    engine::Action* blink;
    if (startShown)
        blink = engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(2.0f),
                                         engine::FadeOut::create(0.5f), engine::Hide::create(),
                                         engine::DelayTime::create(2.0f), engine::Show::create(),
                                         engine::FadeIn::create(0.5f), nullptr);
    else
        blink = engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(2.0f), engine::Show::create(),
                                         engine::FadeIn::create(0.5f), engine::DelayTime::create(2.0f),
                                         engine::FadeOut::create(0.5f), engine::Hide::create(), nullptr);
    if (blink) node->runAction(engine::RepeatForever::create(static_cast<engine::ActionInterval*>(blink)));
}

// ---- presses ----

void cFriendInfoScene::pressLobby(cFriendInfo* f, const std::string& button) {
    cGlobal* g = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // In the lobby scene an open event banner takes the press: it is closed and the row's button
    // does nothing. One banner goes per press, tag 62 before tag 61.
    if (static_cast<int>(scenes->getCurSceneID()) == kLobbySceneId)
        if (cSceneBase* lobby = scenes->getCurScene())
            for (int tag : {kLobbyEventBannerTag, kLobbyEventBannerTag2})
                if (lobby->getChildByTag(tag)) {
                    lobby->removeChildByTag(tag, true);
                    return;
                }
    if (button == "<btn>like" || button == "<btn>like_d") {
        if (!g->GetMyPlayerInfoInLobby()) return;
        cSendCheerUpPointLobbyPopup* popup = cSendCheerUpPointLobbyPopup::node();
        // The popup is added to the scene only if its own setup succeeds; otherwise the press ends
        // quietly.
        if (popup && popup->initSendCheerUpPointLobbyPopup(f->getUserUID()))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cSendCheerUpPointLobbyPopup::kInstantTag, true);
        return;
    }
    if (button == "<btn>watch") {
        pressWatch(f);
        return;
    }
    cNet* net = cNet::sharedClass();
    const bool clover = button == "<btn>send" || button == "<btn>sendBtn2" || button == "<btn>sendBtn3";
    if (clover || button == "<btn>flistSlot") {
        // Clover buttons and the row alike need a positive connect id, which the friend info
        // request below also sends. Without one the press just shows the "no play" mark.
        if (f->getDBConnectID() <= 0) {
            ShowNoPlay();
            return;
        }
        if (clover) {
            // Tested again at the press itself, because the countdown tick may not have disabled
            // the buttons yet.
            if (cloverWaitRuns(f)) return;
            // While this event holds and the option is not yet changed, the press sends the option
            // request in place of opening the clover box. The lobby scene, if there is one, stores
            // the friend's uid and a tag: 1001 for "<btn>send", 1002 for the other two buttons.
            if (g->CheckSPointEvent(kSPointChangeEvent) && !g->getIsSPointChange()) {
                net->SendCS_CHAGE_OPTIONDATA();
                if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY))) {
                    lobby->setWillShowSPointTag(button == "<btn>send" ? 1001 : 1002);
                    lobby->setWillShowFriendUid(f->getUID());
                }
                return;
            }
            cMessageBox::ShowTolvoSendMessageBox(button == "<btn>send" ? 1 : 2, f->getUID(), 0, "", kCloverBoxKind);
            return;
        }
        const long now = static_cast<long>(g->getDeviceTime());
        // The login request goes out only for a friend, with the score ranking complete and
        // LOGIN_CHECK_INTERVAL passed since the last one. The new time is stored at once, so
        // further presses within the interval take the other branch and ask for the friend info
        // directly.
        if (g->getCompleteScoreRankInfo() && f->getIsFriend() && now - f->getLastLoginUpdateTime() >= LOGIN_CHECK_INTERVAL) {
            g->setFriendInfoForUserDetail(f);
            f->setLastLoginUpdateTime(now);
            net->SendCS_ASK_LOGIN_FRIENDINFO(f->getUserUID());
        } else {
            net->SendCS_ASK_FRIEND_INFO(f->getDBConnectID(), f->getUserUID());
        }
    }
}

// The friend's watchable game: its map's download first when the map is missing.
void cFriendInfoScene::pressWatch(cFriendInfo* f) {
    const FRIEND_OBSERVE_GAME_INFO_RESULT* game = cGlobal::sharedClass()->getObserveGameInfo(f->getUserUID());
    if (!game) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // A missing map ends the press at the download popup; the enter-room popup is not opened by
    // the same press.
    if (mapres::packs()->isNeedMapDownload(watchgame::mapKind(*game))) {
        cObserveGameMapDownloadPopup* popup = cObserveGameMapDownloadPopup::node();
        if (popup && popup->initObserveGameMapDownloadPopup(f->getUserUID()))
            popups->instantPopupCurSceneAddChild(popup, cObserveGameMapDownloadPopup::kTag, true);
        return;
    }
    cObserveGameEnterRoomPopup* popup = cObserveGameEnterRoomPopup::node();
    if (popup && popup->initObserveGameEnterRoomPopup(f->getUserUID(), false))
        popups->instantPopupCurSceneAddChild(popup, cObserveGameEnterRoomPopup::kTag, true);
}

void cFriendInfoScene::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name || scriptHoldsTouch()) return;
    cFriendInfo* f = getFriendInfo();
    // Only kind 8 works without a friend record, as its branch goes by m_snsUID alone. The other
    // branches use f without testing it, so this return has to stay ahead of them.
    if (!f && m_listType != 8) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const std::string button = name;
    cGlobal* g = cGlobal::sharedClass();
    cNet* net = cNet::sharedClass();
    if (FriendList::checkLobbyFriendList(m_listType)) {
        pressLobby(f, button);
    } else if (m_listType == 4 && button == "<btn>invite") {
        const ROOMINFO* room = g->getRoomInfo();
        // A friend who is logged in and has a user id of 0 or more is invited directly, with room
        // number and map kind 0 when the player has no room. Anyone else gets the message box and
        // no countdown.
        if (f->getIsLogin() && f->getUserUID() >= 0) {
            net->SendCS_INVITE_FRIEND(f->getUserUID(), f->getUID(), room ? room->RoomNum : 0, room ? room->mapKind : 0,
                                      static_cast<cNet::eInviteType>(0), 0);
            // The wait is stored before StartInvitingTime, which does nothing at 0. The bookmark
            // record gets the same wait, so a kind 9 row made from it starts with its invite
            // button hidden.
            f->setUpdateInvitingTime(kInviteWaitSeconds);
            StartInvitingTime();
            if (cFriendInfo* mark = g->getBookMarkFriendInfo(f->getUserUID())) mark->setUpdateInvitingTime(kInviteWaitSeconds);
        } else {
            cMessageBox::ShowTolvoSendMessageBox(kMessengerInviteKind, f->getUID(), 0, "", kMessengerInviteBox);
        }
    } else if (m_listType == 8 && button == "<btn>invite") {
        const _SCsFaceBookInviteInfo* invite = cSNSManager::getInstance()->getInviteInfo(m_snsUID);
        if (invite && invite->nRewardFlag == 0) net->SendCS_ASK_FACEBOOK_INVITE_REWARD(invite->n64InviteID);
        // Disabled whether or not a request went out, so that further presses do not ask for the
        // reward again.
        EnableMenuItemSprite("<btn>invite", false);
    } else if (m_listType == 9 && button == "<btn>invite") {
        const BookMarkFriendInfo mark = f->peekBookMarkInfo();
        const ROOMINFO* room = g->getRoomInfo();
        const int64_t markUid = mark.friendUserUID;
        // Unlike kind 4, this invite needs an existing room: without one nothing is sent and no
        // wait starts. The ids come from the bookmark record, and the invite type is 1 where kind
        // 4 sends 0.
        if (f->checkBookFriendInfo() && f->getIsLogin() && room && markUid >= 0) {
            net->SendCS_INVITE_FRIEND(markUid, field(mark.snsUID, sizeof mark.snsUID), room->RoomNum, room->mapKind,
                                      static_cast<cNet::eInviteType>(1), 0);
            f->setUpdateInvitingTime(kInviteWaitSeconds);
            StartInvitingTime();
        }
    }
}
