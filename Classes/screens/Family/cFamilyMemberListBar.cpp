/*
 * Builds and runs one member row of the family lists, and the popup that picks a list's sort
 * order. A row stores its list type and uid, not a member pointer, so refreshes and presses look
 * the record up again in the source that fits the type. It is either built at once, or reserved
 * with a given size and built later by fill(). Building ends in updateMemberInfo, which sets the
 * controls shared by the types and then those of the row's own type. Presses arrive as control
 * names in the handler chosen at build time.
 */
#include "cFamilyMemberListBar.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "FamilyUi.h"
#include "cFamilyDetailPopups.h"
#include "cFamilyEnterScene.h"
#include "cFamilyManageTabPopup.h"
#include "cFamilyMemberGradeChangePopup.h"
#include "cFamilyMemberManageTabUI.h"
#include "cMyFamilyPopup.h"
#include "cFamilySearchLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "cFamilyRank.h"
#include "cSendCheerUpPointFamilyPopup.h"
#include "screens/Friend/cFriendDetail.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Watch/cObserveGamePopups.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/GameRuleUtil.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using familyui::show;
using familyui::setLabel;
using familyui::field;
// Indexed by MemberGrade, so the order is fixed: grade 0 gives "grade_master" and grade 3 gives
// "grade_normal". setMemberGradeIcon checks the range before it indexes.
constexpr const char* kGradeScenes[] = {"grade_master", "grade_sub_master", "grade_superb_member", "grade_normal"};

// Stores the uid in the pointer value itself. Nothing is allocated, and the result must never be
// dereferenced or freed.
void* uidData(int64_t uid) { return reinterpret_cast<void*>(static_cast<intptr_t>(uid)); }
}  // namespace

// ---- the row ----

cFamilyMemberListBar* cFamilyMemberListBar::node() {
    // The new row has no type, uid or scene yet, so initFamilyMemberListBar or
    // reserveFamilyMemberListBar has to follow. It is autoreleased, so it stays alive only if a
    // list or parent takes it.
    auto* row = new cFamilyMemberListBar();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

// The own family's rows read the search data, just as the search rows do; only the manage list
// uses getMemberData. A row that was neither initialised nor reserved has type 0 and gets null.
// Callers test for null, since a uid can be missing from its source.
cFamilyMemberInfo* cFamilyMemberListBar::getMember() const {
    cFamilyManager* family = cFamilyManager::sharedClass();
    switch (m_listType) {
        case FAMILY_MEMBER_LIST_MANAGE: return family->getMemberData(m_uid);
        case FAMILY_MEMBER_LIST_JOIN_WAIT: return family->getJoinWaitUserData(m_uid);
        case FAMILY_MEMBER_LIST_MY_FAMILY:
        case FAMILY_MEMBER_LIST_SEARCH: return family->getSearchMemberData(m_uid);
        default: return nullptr;
    }
}

bool cFamilyMemberListBar::initFamilyMemberListBar(int listType, long long uid, bool own) {
    // Indexed by list type. The types start at 1, so slot 0 is a filler, and the range check below
    // has to stay ahead of the lookup.
    static const char* const kScenes[] = {nullptr, "family_member_list", "family_manage_member_list",
                                          "join_family_member_list", "find_family_member_list"};
    if (listType < FAMILY_MEMBER_LIST_MY_FAMILY || listType > FAMILY_MEMBER_LIST_SEARCH) return false;
    m_listType = listType;
    m_uid = uid;
    m_own = own;
    std::string scene = kScenes[listType];
    // Only the own family's list has a separate scene for the player himself: type 1 with own set
    // loads "family_member_list_my". In the manage list the own row uses the common scene and gets
    // its grade button disabled in setGrade.
    if (listType == FAMILY_MEMBER_LIST_MY_FAMILY && own) scene += "_my";
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, scene.c_str())) {
        engine::logError("family member row: no scene %s in %s", scene.c_str(), cFamilyMessageBox::kFile);
        return false;
    }
    setUserData(uidData(uid));
    if (engine::Node* slot = getControl("<btn>slot")) slot->setUserData(uidData(uid));
    // Join requests have check buttons that the other lists lack, so they get their own handler. A
    // new list type with other buttons has to choose its handler here.
    if (listType == FAMILY_MEMBER_LIST_JOIN_WAIT) setCommandTarget(this, &cFamilyMemberListBar::OnCommandJoinWaitUserList);
    else setCommandTarget(this, &cFamilyMemberListBar::OnCommand);
    // The member tab reads this size from its first built row and passes it to the rows it only
    // reserves.
    setContentSize(getUIRect().size);
    // Reached only once the scene has loaded. After a failed build the flag stays false, so the
    // next fill() tries again.
    m_filled = true;
    updateMemberInfo(own);
    return true;
}

// Stores just what fill() later hands to initFamilyMemberListBar. The given size holds the place
// in the list until the build sets it again from the scene, so it should be the size of a row of
// the same type.
bool cFamilyMemberListBar::reserveFamilyMemberListBar(int listType, long long uid, bool own, const engine::Size& size) {
    if (listType < FAMILY_MEMBER_LIST_MY_FAMILY || listType > FAMILY_MEMBER_LIST_SEARCH) return false;
    m_listType = listType;
    m_uid = uid;
    m_own = own;
    m_filled = false;
    setUserData(uidData(uid));
    setContentSize(size);
    return true;
}

// Can be called each time the row comes into view: once built, it returns true without loading the
// scene again.
bool cFamilyMemberListBar::fill() {
    return m_filled || initFamilyMemberListBar(m_listType, m_uid, m_own);
}

// Searches from the top and returns the first match, or null for a missing list or an unknown uid.
// Items of another class are skipped. Reserved rows are found too, because their uid is set before
// their scene exists.
cFamilyMemberListBar* cFamilyMemberListBar::GetMemberListBarAtScrollLayer(CCZqScrollLayer* scroll, int64_t uid) {
    if (!scroll) return nullptr;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        auto* row = dynamic_cast<cFamilyMemberListBar*>(scroll->getItemByIndex(i));
        if (row && row->getUID() == uid) return row;
    }
    return nullptr;
}

void cFamilyMemberListBar::setMemberGradeIcon(const cFamilyMemberInfo* member) {
    engine::Node* holder = getControl("<layer>membergrade");
    if (!holder) return;
    // Cleared before the checks, so a repeated call never stacks icons, and a null member or a
    // grade outside 0 to 3 leaves the holder empty.
    holder->removeAllChildren();
    if (!member) return;
    const int grade = member->getFamilyMemberInfo().MemberGrade;
    if (grade < 0 || grade > 3) return;
    CCZqSprite* icon = CCZqSprite::spriteSceneWithFile(cFamilyMessageBox::kFile, kGradeScenes[grade]);
    if (!icon) return;
    const engine::Size size = holder->getContentSize();
    engine::Rect bounds;
    // The smaller ratio makes the icon fit both ways without distortion: a holder of 40 x 40 and
    // an icon of 80 x 50 give min(0.8, 0.5) = 0.5, so it is drawn 40 x 25. Bounds without width or
    // height are left out, as they would divide by zero.
    if (icon->aniGetBoundingRect(&bounds, false) && bounds.size.width > 0 && bounds.size.height > 0)
        icon->setScale(std::min(size.height / bounds.size.height, size.width / bounds.size.width));
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    icon->aniSetPlayLoop(true);
    holder->addChild(icon);
}

void cFamilyMemberListBar::setGrade(const cFamilyMemberInfo* member, bool own) {
    if (!member) return;
    if (engine::Node* change = getControl("<btn>change_grade")) change->setUserData(uidData(m_uid));
    // The player cannot change his own grade, so his button is disabled; OnChangeGrade tests m_own
    // as well.
    if (CCZqMenuItemSprite* change = getControlAsCCZqMenuItemSprite("<btn>change_grade")) change->setEnabled(!own);
    // getStringMemberGrade gives a key of the string table, not the text to show.
    setLabel(this, "<_text>change_grade",
            cStringTable::sharedClass()->getText(cFamilyManager::getStringMemberGrade(member->getFamilyMemberInfo().MemberGrade)).c_str());
    setMemberGradeIcon(member);
}

// Refreshes a built row from the current record; when the record is missing the scene stays as it
// is. The own argument applies to this call only and does not change m_own.
void cFamilyMemberListBar::updateMemberInfo(bool own) {
    const cFamilyMemberInfo* member = getMember();
    if (!member) return;
    const stFAMILY_MEMBER_INFO& info = member->getFamilyMemberInfo();
    if (engine::Node* photo = getControl("<layer>MyPhoto")) {
        // The old card goes first, so an item that cannot be found leaves the photo empty instead
        // of showing a previous one.
        photo->removeAllChildren();
        if (const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(info.iteminfoUID)) {
            const std::string file = "spr/" + field(item->lobbySpr, sizeof item->lobbySpr);
            if (CCZqSprite* card = CCZqSprite::spriteSceneWithFile(file.c_str(), "small_card")) {
                cUtil::updateSpriteUseClipBoxInfo(photo->getContentSize(), card, "small_card", true, 1);
                photo->addChild(card);
            }
        }
    }
    if (auto* emblem = dynamic_cast<CCZqLayer*>(getControl("<layer>emblem")))
        cUtil::addEmblem(emblem, info.lastWeek_AllRank, -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
    setLabel(this, "<text>MyID", field(info.szNickName, sizeof info.szNickName));
    const long long rp = info.RP;
    if (cImgNumber* score = getControlAsImgNumber("<imgNum>RpScore")) score->SetText(cUtil::NumToMoney(rp, -1, "_"), false);
    setMemberGradeIcon(member);
    cFamilyManager* family = cFamilyManager::sharedClass();
    switch (m_listType) {
        case FAMILY_MEMBER_LIST_MY_FAMILY: {
            // The own row has its own scene, so the watch, clover, online and cheer controls below
            // are not set for it.
            if (own) return;
            const int64_t famId = info.FamID;
            const bool ownFamily = family->isMyFamily(famId);
            const FRIEND_OBSERVE_GAME_INFO_RESULT* record = cGlobal::sharedClass()->getObserveGameInfo(info.userUID);
            // The record is dereferenced further down only after isWatchable has passed, so that
            // test must stay in front of currentObserveNum.
            const bool watching = watchgame::isWatchable(record);
            show(this, "<scene>connect", watching && ownFamily);
            show(this, "<btn>watch", watching && ownFamily);
            if (watching && ownFamily) {
                std::string text = cStringTable::sharedClass()->getText("v62_1027").c_str();
                STRINGUTIL::replace(text, "##Current##", static_cast<int>(watchgame::currentObserveNum(*record)));
                setLabel(this, "<_text>watch", text);
            }
            // Watch and clover exclude each other: a family member with a watchable game shows the
            // watch button, any other family member the clover button. For a different family both
            // are hidden.
            const bool clover = ownFamily && !watching;
            show(this, "<btn>send", clover);
            if (CCZqMenuItemSprite* send = getControlAsCCZqMenuItemSprite("<btn>send"))
                if (clover) send->setEnabled(family->IsEnableCloverSend(info.userUID));
            // Two scenes show the online state, and for a different family both are hidden instead
            // of showing the member as offline.
            show(this, "<scene>user_off", ownFamily && info.isOnline == 0);
            show(this, "<scene>user_on", ownFamily && info.isOnline != 0);
            if (ownFamily) {
                setCheer();
            } else {
                show(this, "<btn>like", false);
                show(this, "<btn>like_d", false);
            }
            return;
        }
        case FAMILY_MEMBER_LIST_MANAGE:
            setLabel(this, "<text>time", family->getStringLastLoginTime(info.LastLoginDT));
            setGrade(member, own);
            return;
        case FAMILY_MEMBER_LIST_JOIN_WAIT:
            for (const char* check : {"<btn>check_on", "<btn>check_off"})
                if (engine::Node* b = getControl(check)) b->setUserData(uidData(m_uid));
            // Applies the stored tick again, so a refresh keeps the player's selection. A new row
            // starts unticked.
            updateWaitUserSelect(m_selected);
            setLabel(this, "<text>time", family->getStringLastLoginTime(info.LastLoginDT));
            return;
        default:
            return;
    }
}

// Only the own family's list shows a rank badge; for other types the call does nothing. The old
// badge is removed first, so the call can be repeated whenever the order changes.
void cFamilyMemberListBar::UpdateRank(int number, int count) {
    if (m_listType != FAMILY_MEMBER_LIST_MY_FAMILY) return;
    engine::Node* holder = getControl("<layer>rank");
    if (!holder) return;
    holder->removeAllChildren();
    cFamilyRankImg* badge = cFamilyRankImg::node();
    if (badge && badge->initFamilyRankImg(number, count, nullptr)) holder->addChild(badge);
}

// Chooses between the active and the waiting cheer button and calls itself again when the wait is
// over. The float is only there for the scheduler. The pending call is dropped first, so direct
// calls from a refresh do not leave an older timer running.
void cFamilyMemberListBar::setCheer(float) {
    unschedule(&cFamilyMemberListBar::setCheer);
    const cFamilyMemberInfo* member = getMember();
    if (!member) return;
    cGlobal* g = cGlobal::sharedClass();
    // On such a server both buttons stay hidden and no new call is scheduled.
    if (g->isDeliberationServer()) {
        show(this, "<btn>like", false);
        show(this, "<btn>like_d", false);
        return;
    }
    const std::string points = cUtil::NumToMoney(member->getPopularPoint(), -1, "_").c_str();
    const int64_t sent = member->getCheerupPointSendTime();
    const int64_t now = g->getServerTime();
    // The stored time marks the end of the wait: with 1060 stored and a server time of 1000,
    // "<btn>like_d" is shown and the check runs again in 60 seconds. At equal times the member is
    // not ready yet.
    const bool ready = sent < now;
    show(this, "<btn>like", ready);
    show(this, "<btn>like_d", !ready);
    setLabel(this, ready ? "<_text>like" : "<_text>like_d", points);
    if (!ready) scheduleOnce(&cFamilyMemberListBar::setCheer, static_cast<float>(sent - now));
}

// Plays the effect over the row once and refreshes the cheer buttons when it ends, so they do not
// switch under the animation. Without the effect scene the refresh happens at once.
void cFamilyMemberListBar::playCheerAni() {
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(cFamilyMessageBox::kFile, "listbar_watch_eft_like");
    if (!effect) {
        setCheer();
        return;
    }
    effect->aniSetPlayLoop(false);
    addChild(effect, 10);
    const float length = effect->aniGetLength();
    // The effect removes itself after its own length, the same delay that is used for the refresh
    // below.
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(length), engine::RemoveSelf::create(), nullptr));
    scheduleOnce(&cFamilyMemberListBar::setCheer, length);
}

// Disables the button without waiting for new data; the next updateMemberInfo sets it again from
// IsEnableCloverSend.
void cFamilyMemberListBar::disableSPSendBtn() {
    if (CCZqMenuItemSprite* send = getControlAsCCZqMenuItemSprite("<btn>send")) send->setEnabled(false);
}

// The tick is kept in the row, and the member tab counts and sends by isSelected(), so m_selected
// and the two buttons have to change together.
void cFamilyMemberListBar::updateWaitUserSelect(bool selected) {
    m_selected = selected;
    show(this, "<btn>check_on", selected);
    show(this, "<btn>check_off", !selected);
}

void cFamilyMemberListBar::askMemberInfo(const cFamilyMemberInfo* member) {
    if (!member) return;
    const stFAMILY_MEMBER_INFO& info = member->getFamilyMemberInfo();
    // Without a positive connection id no request is sent, and the press has no visible effect.
    if (info.DBConnectID < 1) return;
    cNet::sharedClass()->SendCS_ASK_FRIEND_INFO(info.DBConnectID, info.userUID);
}

// Serves every list type except the join requests. The types have different scenes, so a given row
// sends only some of these names.
void cFamilyMemberListBar::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>slot")) {
        askMemberInfo(getMember());
    } else if (named(command, "<btn>mySlot")) {
        cFriendDetail* detail = cFriendDetail::node();
        if (detail && detail->InitFriendDetailMyInfo(FRIEND_DETAIL_MY_FAMILY))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(detail, tagPOPMGR_instant_cFriendDetail, true);
    } else if (named(command, "<btn>send")) {
        cFamilyManager::sharedClass()->sendClover(m_uid);
    } else if (named(command, "<btn>change_grade")) {
        OnChangeGrade();
    } else if (named(command, "<btn>like") || named(command, "<btn>like_d")) {
        cSendCheerUpPointFamilyPopup* cheer = cSendCheerUpPointFamilyPopup::node();
        if (cheer && cheer->initPopup(m_uid))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(cheer, cSendCheerUpPointFamilyPopup::kTag, true);
    } else if (named(command, "<btn>watch")) {
        OnWatch();
    }
}

// The member's watchable game: its map's download first when the map is missing.
void cFamilyMemberListBar::OnWatch() {
    // Looked up again at the press, because the record may have gone since the button was shown.
    const FRIEND_OBSERVE_GAME_INFO_RESULT* record = cGlobal::sharedClass()->getObserveGameInfo(m_uid);
    if (!record) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (mapres::packs()->isNeedMapDownload(watchgame::mapKind(*record))) {
        cObserveGameMapDownloadPopup* popup = cObserveGameMapDownloadPopup::node();
        if (popup && popup->initObserveGameMapDownloadPopup(m_uid))
            popups->instantPopupCurSceneAddChild(popup, cObserveGameMapDownloadPopup::kTag, true);
        // The room popup is not opened after a download request; the player has to press watch
        // again.
        return;
    }
    cObserveGameEnterRoomPopup* popup = cObserveGameEnterRoomPopup::node();
    if (popup && popup->initObserveGameEnterRoomPopup(m_uid, true))
        popups->instantPopupCurSceneAddChild(popup, cObserveGameEnterRoomPopup::kTag, true);
}

void cFamilyMemberListBar::OnChangeGrade() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    // Either permit is enough, since the popup offers both the expulsion and the grade change.
    // This test comes before the own-row test, so a player without permits sees "v64_1315" on his
    // own row too.
    if (!family->checkPermit(FM_PERMIT_KICK) && !family->checkPermit(FM_PERMIT_GRADE)) {
        cFamilyMessageBox::showNotice("v64_1315");
        return;
    }
    if (m_own) {
        cFamilyMessageBox::showNotice("v64_1324");
        return;
    }
    cFamilyMemberGradeChangePopup::show(m_uid);
}

// A selection change goes through the member tab of the management popup when it is open, which
// also updates its select-all and answer buttons.
void cFamilyMemberListBar::OnCheck(bool selected) {
    auto* manage = dynamic_cast<cFamilyManageTabPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManageTabPopup::kTag));
    cFamilyMemberManageTabUI* tab = manage ? manage->getFamilyMemberManageTabUI() : nullptr;
    // The tab finds this row by uid and calls its updateWaitUserSelect, so the row is marked in
    // both branches.
    if (tab) tab->updateWaitUserSelectOfList(m_uid, selected);
    else updateWaitUserSelect(selected);
}

void cFamilyMemberListBar::OnCommandJoinWaitUserList(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>slot")) askMemberInfo(cFamilyManager::sharedClass()->getJoinWaitUser(m_uid));
    else if (named(command, "<btn>check_on")) OnCheck(false);
    else if (named(command, "<btn>check_off")) OnCheck(true);
}

// ---- the sort choice ----

cFamilyMemberSortPopup* cFamilyMemberSortPopup::node() {
    auto* popup = new cFamilyMemberSortPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The own family's list uses a different scene from the other lists. m_sortType has to be set
// before markButtons, which reads it.
bool cFamilyMemberSortPopup::initPopup(bool ownFamily, int sortType) {
    const char* scene = ownFamily ? "array_sort3" : "array_sort";
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, scene, false, kPopupOpenActionType_Default)) {
        engine::logError("family member sort: no scene %s in %s", scene, cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyMemberSortPopup::OnCommand);
    adjustUINodeToPivot(true);
    m_sortType = sortType;
    markButtons();
    return true;
}

void cFamilyMemberSortPopup::markButtons() {
    const char* const buttons[] = {"<btn>sort1", "<btn>sort2", "<btn>sort3"};
    // The button of the current order is disabled. The index is compared with the sort type, so
    // the types must keep the values 0 to 2 in button order: type 1 disables "<btn>sort2".
    for (int i = 0; i < 3; ++i)
        if (CCZqMenuItemSprite* b = getControlAsCCZqMenuItemSprite(buttons[i])) b->setEnabled(i != m_sortType);
}

// Passes the choice to one receiver: the own family's popup if it is open, otherwise the search
// layer of the family scene. The open popup wins even when that scene lies behind it. Choosing the
// current order again does nothing.
void cFamilyMemberSortPopup::selectSortType(int type) {
    if (type == m_sortType) return;
    m_sortType = type;
    markButtons();
    if (auto* mine = dynamic_cast<cMyFamilyPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cMyFamilyPopup::kTag))) {
        mine->setMemberSortType(type);
        return;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_FAMILY_ENTER) return;
    if (auto* enter = dynamic_cast<cFamilyEnterScene*>(scenes->getCurScene()))
        if (cFamilySearchLayer* search = enter->getSearchLayer()) search->updateMemberUi(type);
}

// A choice leaves the popup open, so the orders can be tried one after another; only the close
// button closes it here.
void cFamilyMemberSortPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>close")) closePopup(nullptr);
    else if (named(command, "<btn>sort1")) selectSortType(FAMILY_MEMBER_SORT_REGISTRATION);
    else if (named(command, "<btn>sort2")) selectSortType(FAMILY_MEMBER_SORT_RANKING_POINT);
    else if (named(command, "<btn>sort3")) selectSortType(FAMILY_MEMBER_SORT_POPULAR_POINT);
}
