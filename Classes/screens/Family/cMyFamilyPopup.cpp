/*
 * Drives the popup that shows one family: a scrolling ranking on the left, and on the right either
 * the family's details or its member list. initMyFamilyPopup copies the family into m_info, loads
 * the three panels and sends the first rank requests; the update methods later find the panels
 * again by holder and tag and fill them. Button presses arrive in OnCommand, those of the own-rank
 * row in OnCommandMyFamily. The ranking works by rank range or by name search, told apart by
 * m_searching, while m_firstIndex, m_lastIndex, m_prepending and m_appending record what is loaded
 * and where new rows go.
 */
#include "cMyFamilyPopup.h"

#include <algorithm>
#include <vector>

#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "wire/SocialRequests.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqTextFieldEx.h"
#include "ui/CCZqUILayerEx.h"
#include "FamilyUi.h"
#include "cFamilyDetailPopups.h"
#include "cFamilyEmblem.h"
#include "cFamilyManager.h"
#include "cFamilyMemberListBar.h"
#include "screens/Watch/cObserveGamePopups.h"
#include "cFamilyMessageBox.h"
#include "cFamilyRank.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "model/Mission/BuffRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "zqrender/ZqStringUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
using familyui::named;
constexpr int kButtonSound = 7;
constexpr int kFamilyClover = 2;       // FAMILY_CLOVER
constexpr int kRankRequest = 2;        // eFAM_INFO_REQUEST_TYPE_RANK
constexpr int kCloverBuffEffect = 22;  // the clover buff's effect type
// The reward table is read as one run of rows: rows 0 to 12 hold rank ranges, and the
// kPercentBands rows after them, 13 to 17, hold percentage ranges. Both loops in
// showRankRewardInfoPopup depend on this split.
constexpr int kRankBands = 13;
constexpr int kPercentBands = 5;

using uitext::text;
// Builds a string table text with its numeric placeholders filled in, one replace per pair. The
// call is written uitext::text because the local variable of the same name hides the imported
// function.
std::string with(const char* key, std::initializer_list<std::pair<const char*, long long>> values) {
    std::string text = uitext::text(key);
    for (const auto& v : values) STRINGUTIL::replace(text, v.first, std::to_string(v.second).c_str());
    return text;
}
using uilayout::show;
using uilayout::setLabel;
using uilayout::enable;
// Gives 0 when there is no lobby player, so comparisons with a member's uid then match no member
// that has a non-zero uid.
int64_t myUid() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo()->userUID : 0;
}
// The wait between two member list refreshes, in the same unit as the server time it is added to,
// which is seconds.
int64_t refreshInterval() { return cGlobal::sharedClass()->GetOptionGroupValue(2, 1); }
// The holder is emptied first, so filling the same card again replaces the emblem instead of
// stacking a second one on it. A null holder is ignored.
void addEmblem(engine::Node* holder, const stEMBLEM_INFO& emblem) {
    if (!holder) return;
    holder->removeAllChildren();
    if (cFamilyEmblem* e = cFamilyEmblem::create(holder->getContentSize(), emblem)) holder->addChild(e);
}
}  // namespace

cMyFamilyPopup::cMyFamilyPopup() { setTypePopupEx(type_CCZqPopupEx_Scene_Popup); }

// The popup returned here has no content yet; initMyFamilyPopup loads the scene and must return
// true before the popup is of use.
cMyFamilyPopup* cMyFamilyPopup::node() { return familyui::finish(new cMyFamilyPopup()); }

// Two panels share the holder "<layer>right", so the tag tells them apart. The result is null when
// the holder is absent or the panel did not load, and callers have to allow for that.
CCZqUILayerEx* cMyFamilyPopup::panel(const char* holder, int tag) const {
    engine::Node* h = getControl(holder);
    return h ? dynamic_cast<CCZqUILayerEx*>(h->getChildByTag(tag)) : nullptr;
}
CCZqUILayerEx* cMyFamilyPopup::getFamilyRankInfoUI() const { return panel("<layer>left", kTagRankPanel); }
CCZqUILayerEx* cMyFamilyPopup::getMyFamilyInfoUI() const { return panel("<layer>right", kTagInfoPanel); }
CCZqUILayerEx* cMyFamilyPopup::getMyFamilyUserUI() const { return panel("<layer>right", kTagMemberPanel); }
CCZqScrollLayer* cMyFamilyPopup::rankList() const {
    CCZqUILayerEx* p = getFamilyRankInfoUI();
    return p ? p->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
}
CCZqScrollLayer* cMyFamilyPopup::memberList() const {
    CCZqUILayerEx* p = getMyFamilyUserUI();
    return p ? p->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
}
// Compares the family on display, not the player's membership in general, so the answer changes
// whenever m_info is replaced.
bool cMyFamilyPopup::isOwnFamilyShown() const { return cFamilyManager::sharedClass()->isMyFamily(m_info.FamID); }

// Fails on a null family or an absent scene. The family is copied, so the caller's record need not
// outlive the call. The remain value follows setRefreshButton: zero or more means a refresh is
// allowed now, a negative value is the number of seconds still to wait.
bool cMyFamilyPopup::initMyFamilyPopup(const stFAMILY_INFO* family, long long remain) {
    if (!family) return false;
    m_info = *family;
    if (!initWithMultiSceneOfFile(kFile, "my_family", true, kPopupOpenActionType_FadeIn)) {
        engine::logError("my family: no scene my_family in %s", kFile);
        return false;
    }
    setCommandTarget(this, &cMyFamilyPopup::OnCommand);
    adjustUINodeToPivot(true);
    const int64_t range = cGlobal::sharedClass()->GetOptionGroupValue(1, 47);
    // Stored as the distance between the first and last index of a request, hence one less than
    // the option. With an option of 30 the size is 29, and the first request covers indices 0 to
    // 29. An option of zero or less leaves the default in place.
    if (range > 0) m_rangeSize = static_cast<int>(range - 1);
    const struct {
        const char* holder;
        const char* scene;
        int tag;
    } panels[] = {{"<layer>left", "my_family_ranking_list", kTagRankPanel},
                  {"<layer>right", "my_family_info", kTagInfoPanel},
                  {"<layer>right", "my_family_member", kTagMemberPanel}};
    for (const auto& p : panels) {
        engine::Node* holder = getControl(p.holder);
        CCZqUILayerEx* layer = holder ? CCZqUILayerEx::simpleUI(kFile, p.scene) : nullptr;
        // A panel that cannot be loaded is skipped and the popup still opens; the getters then
        // return null for it.
        if (!layer) continue;
        layer->setCommandTarget(this, &cMyFamilyPopup::OnCommand);
        holder->addChild(layer, 0, p.tag);
        // The details card and the member panel sit in the same holder, so one of them starts
        // hidden.
        if (p.tag == kTagMemberPanel) layer->setVisible(false);
    }
    if (CCZqUILayerEx* ranks = getFamilyRankInfoUI()) {
        if (CCZqTextFieldEx* search = ranks->getControlAsCCZqTextFieldEx("<input>search")) {
            search->setExtraEditUI(true);
            search->setInputLimit(kSearchLimit);
            search->setSetStringCallback(this, &cMyFamilyPopup::onCallbackName);
        }
        if (CCZqScrollLayer* list = rankList()) list->setDelegate(this);
    }
    // The filling starts only after the loop above, because these calls look the panels up by tag
    // and would find nothing earlier.
    updateFamilyInfomation();
    cFamilyManager* manager = cFamilyManager::sharedClass();
    const stSC_FAMILY_RANK_INFO own = manager->getMyFamilyRankInfo();
    updateMyRankInfo(&own, false);
    show(getMyFamilyUserUI(), "<btn>btn_sorting02", false);
    requestRange(0, m_rangeSize);
    cNet::sharedClass()->SendCS_FAMILY_RANK(m_info.FamID);
    // The refresh button belongs to the player's own family; for another family memberCommand
    // hides both of its forms.
    if (manager->isMyFamily(m_info.FamID)) setRefreshButton(remain);
    return true;
}

void cMyFamilyPopup::requestRange(int first, int last) { cNet::sharedClass()->SendCS_FAMILY_RANK_RANGE(first, last); }

// ---- the info card and the panel switch ----

void cMyFamilyPopup::updateFamilyInfomation() {
    CCZqUILayerEx* card = getMyFamilyInfoUI();
    if (!card) return;
    const stFAMILY_INFO& f = m_info;
    addEmblem(card->getControl("<layer>emblem"), f.EmblemInfo);
    setLabel(card, "<text>family_name", familyui::field(f.FamName, sizeof f.FamName));
    setLabel(card, "<text>master_name2", familyui::field(f.szMasterNickName, sizeof f.szMasterNickName));
    setLabel(card, "<text>family_num2", with("v62_1298", {{"##NowMember##", static_cast<long long>(f.MemberCount)}, {"##MaxMember##", static_cast<long long>(f.MaxMemberCount)}}));
    cDataFileManager* data = cDataFileManager::sharedClass();
    setLabel(card, "<text>area_info2", data->getFamilyPlayRegionText(f.cPlayAreaCD));
    setLabel(card, "<text>life_pattern2", data->getFamilyPlayTimeText(f.PlayTime));
    // A join type other than 0 or 1 leaves the label blank.
    setLabel(card, "<text>join_info2", f.cJoinType == 0 ? text("v62_1316") : f.cJoinType == 1 ? text("v62_1317") : "");
    setLabel(card, "<text>furniture_num2", with("v66_1106", {{"##AmountFurniture##", static_cast<long long>(f.FunitureCount)}}));
    setLabel(card, "<text>introduce2", familyui::field(f.Introduce, sizeof f.Introduce));
}

void cMyFamilyPopup::updateFamilyInfoBtn() {
    if (CCZqUILayerEx* card = getMyFamilyInfoUI()) card->setVisible(true);
    if (CCZqUILayerEx* members = getMyFamilyUserUI()) members->setVisible(false);
}

// Once a refresh has been requested from this popup the rows are not rebuilt here, only the
// buttons below are brought up to date.
void cMyFamilyPopup::updateFamilyMemberBtn() {
    if (CCZqUILayerEx* card = getMyFamilyInfoUI()) card->setVisible(false);
    if (CCZqUILayerEx* members = getMyFamilyUserUI()) members->setVisible(true);
    if (!m_refreshRequested) updateFamilyMemberList();
    updateCloverAllSendBtnEnable();
}

// m_info has to be replaced first, since both calls below read it: one for the card's texts, the
// other to decide which ranking row stands for the family on display.
void cMyFamilyPopup::setDisplayFamilyInfo(const stFAMILY_INFO& info) {
    m_info = info;
    updateFamilyInfomation();
    // The argument is the popup itself, which is never a row of the list, so rows are disabled by
    // family id alone.
    setRankSlotDisable(this);
}

// ---- the ranking list ----

void cMyFamilyPopup::clearRankList() {
    if (CCZqScrollLayer* list = rankList()) {
        CCZqScrollLock lock(list);
        list->removeAllItems();
    }
    m_firstIndex = -1;
    m_lastIndex = -1;
}

// The tag is the zero-based rank, so rank 1 gets tag 0. Range requests use the same numbering and
// the scroll to the own rank searches by it. A negative position appends the row.
void cMyFamilyPopup::addRankRow(const stSC_FAMILY_RANK_INFO& row, int at) {
    CCZqScrollLayer* list = rankList();
    cFamilyRankListSlot* slot = list ? cFamilyRankListSlot::node() : nullptr;
    if (!slot || !slot->initFamilyRankListSlot(row, true)) return;
    const int tag = row.info.FamilyRank - 1;
    if (at >= 0)
        list->insertItemWithTag(at, slot, tag);
    else
        list->addItemWithTag(slot, tag);
}

// Adds one batch of ranks at the end set by the last scroll request. In the own-rank view an
// unranked family gets the notice text instead of rows; the best-rank view always lists them.
void cMyFamilyPopup::updateFamilyRankList(const RankRows& rows) {
    CCZqUILayerEx* ranks = getFamilyRankInfoUI();
    CCZqScrollLayer* list = rankList();
    const stSC_FAMILY_RANK_INFO own = cFamilyManager::sharedClass()->getMyFamilyRankInfo();
    const bool listed = m_showBest || own.info.FamilyRank >= 1;
    show(ranks, "<text>ranking_info", !listed);
    // With both flags set the batch cannot be assigned to one end of the list, so its rows are
    // dropped.
    if (list && listed && !(m_prepending && m_appending)) {
        CCZqScrollLock lock(list);
        int at = 0;
        for (const auto& kv : rows) {
            // The position counts up while prepending, so a batch of ranks 11, 12 and 13 goes to
            // positions 0, 1 and 2 and keeps its order. Inserting each row at 0 would reverse it.
            addRankRow(kv.second, m_prepending ? at++ : -1);
            const int tag = kv.second.info.FamilyRank - 1;
            // A first index of -1 means an empty list, so the first tag is taken as it is; a plain
            // minimum would stay at -1 for good.
            m_firstIndex = m_firstIndex < 0 ? tag : std::min(m_firstIndex, tag);
            m_lastIndex = std::max(m_lastIndex, tag);
        }
    }
    // Runs after the rows are in, because the target is found by its tag. The flag is cleared
    // first so that later batches do not pull the list back to the own rank.
    if (list && m_scrollToOwnRank) {
        m_scrollToOwnRank = false;
        list->scrollToItemByTag(own.info.FamilyRank - 1, 0, 0.075f);
    }
    // Cleared even when no row was added, otherwise an empty batch would leave a direction set and
    // spoil the placing of the next one.
    m_prepending = false;
    m_appending = false;
    if (list) list->unlockUpdateItem();
    setRankSlotDisable(nullptr);
}

// Search results are appended in the order they come. Here m_lastIndex counts the rows received
// instead of holding a rank: it starts at 0, and after 20 rows it is 20, the value the next page
// request sends as its last index.
void cMyFamilyPopup::updateFamilySearchRankList(const RankRows& rows) {
    ShowNoRankNotiText(true);
    CCZqScrollLayer* list = rankList();
    if (!list) return;
    CCZqScrollLock lock(list);
    for (const auto& kv : rows) {
        addRankRow(kv.second, -1);
        ++m_lastIndex;
    }
    list->unlockUpdateItem();
    setRankSlotDisable(nullptr);
}

// The argument means hide, not show: true removes the notice and false displays it.
void cMyFamilyPopup::ShowNoRankNotiText(bool hide) { show(getFamilyRankInfoUI(), "<text>ranking_info", !hide); }

// Asks for more rows when the list reaches an end. Nothing is requested while the own rank record
// is empty, because the total number of ranked families is read from that record.
void cMyFamilyPopup::scrollLayerScrolling(bool isTop, bool isBottom) {
    const stSC_FAMILY_RANK_INFO own = cFamilyManager::sharedClass()->getMyFamilyRankInfo();
    if (own.info.FamID == 0) return;  // no own rank record yet
    if (!m_searching) {
        if (isTop && m_firstIndex > 0) {
            // The direction is noted before the request so that updateFamilyRankList knows where
            // the rows belong. The range ends just before the first loaded index and is cut at 0:
            // with first index 10 and size 29 it covers 0 to 9.
            m_prepending = true;
            requestRange(std::max(0, m_firstIndex - m_rangeSize), m_firstIndex - 1);
        } else if (isBottom && m_lastIndex + 1 < own.info.FamilyRankTotCount) {
            // Continues right after the last loaded index, so with size 29 and last index 29 the
            // next range is 30 to 59. Reaching the total count stops the paging.
            m_appending = true;
            requestRange(m_lastIndex + 1, m_lastIndex + 1 + m_rangeSize);
        }
        return;
    }
    if (!isBottom || !m_moreSearch) return;
    // Cleared before sending, so further scroll events at the bottom do not ask for the same page
    // again.
    m_moreSearch = false;
    cFamilyManager* manager = cFamilyManager::sharedClass();
    stCS_FAM_SEARCH search = manager->getDefaultSearchData(FAM_SEARCH_TYPE_RANKING);
    search.nLastIdx = m_lastIndex;
    // The copy is bounded by the field size and stays terminated; a longer text is cut.
    std::snprintf(search.szSearchName, sizeof search.szSearchName, "%s", m_searchText.c_str());
    manager->sendFamilySearch(search);
}

// Rebuilds the own family's row from scratch, removing the earlier one by its tag. The enabled
// argument governs only the row's background button. A null record leaves the current row
// untouched.
void cMyFamilyPopup::updateMyRankInfo(const stSC_FAMILY_RANK_INFO* rankInfo, bool enabled) {
    CCZqUILayerEx* ranks = getFamilyRankInfoUI();
    engine::Node* holder = ranks ? ranks->getControl("<layer>list_my") : nullptr;
    if (!rankInfo || !holder) return;
    holder->removeChildByTag(kTagOwnRankRow);
    CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(kFile, "family_ranking_list_my");
    if (!row) return;
    const stSC_FAMILY_RANK_INFO r = *rankInfo;
    const int rank = r.info.FamilyRank;
    row->setCommandTarget(this, &cMyFamilyPopup::OnCommandMyFamily);
    enable(row, "<btn>bg", enabled);
    addEmblem(row->getControl("<_layer>emblem"), r.EmblemInfo);
    setLabel(row, "<_text>name", familyui::field(r.FamName, sizeof r.FamName));
    if (cImgNumber* score = row->getControlAsImgNumber("<_imgNum>RpScore")) {
        score->SetText(ZqString(familyui::money(r.info.FamilyRankScore).c_str()), false);
        // The score and the "<_text>rankzero" label exclude each other: a rank above 0 shows the
        // score, rank 0 or below shows the label.
        score->setVisible(rank > 0);
    }
    if (CCZqFont* zero = row->getControlAsCCZqFont("<_text>rankzero")) {
        zero->setVisible(rank <= 0);
        // The string table entry is used only when the scene gives the label no text of its own.
        if (rank <= 0 && std::string(zero->getText().c_str()).empty()) zero->setText(text("s3265").c_str());
    }
    if (engine::Node* badge = row->getControl("<layer>rank")) {
        badge->removeAllChildren();
        const engine::Size size = badge->getContentSize();
        cFamilyRankImg* img = cFamilyRankImg::node();
        if (img && img->initFamilyRankImg(rank, r.info.FamilyRankTotCount, &size)) badge->addChild(img);
    }
    holder->addChild(row, 0, kTagOwnRankRow);
    // Has to follow addChild, because updateMyRankInfoBtn finds the row through its tag in the
    // holder.
    updateMyRankInfoBtn(m_showBest);
}

// Only the button for the other view is offered: in the best-rank view the one leading to the own
// rank, and the reverse.
void cMyFamilyPopup::updateMyRankInfoBtn(bool best) {
    CCZqUILayerEx* ranks = getFamilyRankInfoUI();
    engine::Node* holder = ranks ? ranks->getControl("<layer>list_my") : nullptr;
    auto* row = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kTagOwnRankRow)) : nullptr;
    show(row, "<btn>BestRANK", !best);
    show(row, "<btn>OurRANK", best);
}

// Disables the rows of the family on display and the given row, and enables the others again. With
// a null node the family id alone decides.
void cMyFamilyPopup::setRankSlotDisable(engine::Node* node) {
    CCZqScrollLayer* list = rankList();
    bool matched = false;
    for (int i = 0; list && i < list->getItemCount(); ++i) {
        auto* slot = dynamic_cast<cFamilyRankListSlot*>(list->getItemByIndex(i));
        if (!slot) continue;
        const bool same = slot->getFamilyRankInfo().info.FamID == m_info.FamID;
        matched = matched || same;
        slot->setSlotEnable(!same && slot != node);
    }
    CCZqUILayerEx* ranks = getFamilyRankInfoUI();
    engine::Node* holder = ranks ? ranks->getControl("<layer>list_my") : nullptr;
    auto* row = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kTagOwnRankRow)) : nullptr;
    // The own row's background is disabled only when the player's family is on display and also
    // has a row in the loaded list. If it is on display but not loaded, the button stays enabled.
    enable(row, "<btn>bg", !(matched && isOwnFamilyShown()));
}

void cMyFamilyPopup::OnCommandMyFamily(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    cFamilyManager* manager = cFamilyManager::sharedClass();
    if (named(command, "<btn>bg")) {
        cNet::sharedClass()->SendCS_FAM_INFO(manager->getFamID(), kRankRequest);
    } else if (named(command, "<btn>OurRANK")) {
        const stSC_FAMILY_RANK_INFO own = manager->getMyFamilyRankInfo();
        if (own.info.FamID == 0) return;
        clearRankList();
        m_searching = false;
        const int rank = own.info.FamilyRank;
        if (rank > 0) {
            // The window is centred on the own rank and cut at 0. With size 29 the half is 14, so
            // rank 50 asks for 36 to 64, which holds its own index 49; rank 5 asks for 0 to 19.
            const int half = m_rangeSize / 2;
            requestRange(std::max(0, rank - half), std::max(0, rank + half));
            m_scrollToOwnRank = true;
        } else {
            // A family without a rank has nothing to centre on, so no request goes out and the
            // notice appears over the emptied list.
            ShowNoRankNotiText(false);
        }
        m_showBest = false;
        updateMyRankInfoBtn(false);
    } else if (named(command, "<btn>BestRANK")) {
        clearRankList();
        m_searching = false;
        requestRange(0, m_rangeSize);
        m_showBest = true;
        updateMyRankInfoBtn(true);
    }
}

// Only remembers the text; the search itself starts with the search button.
void cMyFamilyPopup::onCallbackName(const std::string& text) {
    if (text != m_searchText) m_searchText = text;
}

// An empty text returns to the best ranks, a single character brings a notice and leaves the list
// alone, and a longer text starts a new search. The length is compared as counted by
// zqUTF8CharNum, not in bytes.
void cMyFamilyPopup::searchCommand() {
    cFamilyManager* manager = cFamilyManager::sharedClass();
    if (m_searchText.empty()) {
        clearRankList();
        m_searching = false;
        m_moreSearch = true;
        requestRange(0, m_rangeSize);
        m_showBest = true;
        updateMyRankInfoBtn(true);
    } else if (zqUTF8CharNum(m_searchText.c_str()) < 2) {
        cFamilyMessageBox::showNotice("v62_1277");
    } else {
        clearRankList();
        // Overrides the -1 set by clearRankList, because in search mode this value is the count of
        // rows received and has to start at 0.
        m_lastIndex = 0;
        m_searching = true;
        m_moreSearch = false;
        stCS_FAM_SEARCH search = manager->getDefaultSearchData(FAM_SEARCH_TYPE_RANKING);
        search.nLastIdx = 0;
        std::snprintf(search.szSearchName, sizeof search.szSearchName, "%s", m_searchText.c_str());
        manager->sendFamilySearch(search);
    }
    // Sent in all three cases, the refused short text included.
    cNet::sharedClass()->SendCS_FAM_INFO(manager->getFamID(), kRankRequest);
}

// ---- the rank reward information (popup 779) ----

namespace {
// Fills a reward row's ring, gift text and picture from a reward table row.
void fillReward(CCZqUILayer* row, const FAMILY_RANK_REWARD_INFO& reward, const char* ringText, const char* giftText,
                const char* pictureLayer) {
    setLabel(row, ringText, with("v64_1362", {{"##ring##", static_cast<long long>(reward.familyRingValue)}}));
    setLabel(row, giftText, text(familyui::field(reward.rewardString, sizeof reward.rewardString).c_str()));
    engine::Node* holder = row->getControl(pictureLayer);
    const std::string spr = familyui::field(reward.rewardSpr, sizeof reward.rewardSpr);
    const std::string scene = familyui::field(reward.rwwardMultiScene, sizeof reward.rwwardMultiScene);
    // A reward without a picture or scene name keeps its two texts, and the holder is left as it
    // is.
    if (!holder || spr.empty() || scene.empty()) return;
    holder->removeAllChildren();
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(("spr/" + spr).c_str(), scene.c_str());
    if (!sprite) return;
    sprite->playAnimation();
    const engine::Size size = holder->getContentSize();
    const engine::Size own = sprite->getContentSize();
    // The smaller ratio makes the picture fit both ways without distortion: a 200 by 200 sprite in
    // a 100 by 50 holder is scaled by 0.25. The size check avoids a division by zero.
    if (own.width > 0 && own.height > 0) sprite->setScale(std::min(size.height / own.height, size.width / own.width));
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(sprite);
}
}  // namespace

// Lists every reward band and shows above them the one the player's family falls in. The band is
// sought among the rank ranges first, with an exact single-rank band preferred, and then among the
// percentage ranges.
void cMyFamilyPopup::showRankRewardInfoPopup() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    if (!items) return;
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kFile, "pop_family_reward", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cMyFamilyPopup::OnRewardPopupCommand);
    cFamilyManager* manager = cFamilyManager::sharedClass();
    const stSC_FAMILY_RANK_INFO own = manager->getMyFamilyRankInfo();
    const int rank = own.info.FamilyRank;
    const int total = own.info.FamilyRankTotCount;
    addEmblem(popup->getControl("<layer>emblem"), manager->getFamilyEmblem());
    setLabel(popup, "<text>myfamily", familyui::field(own.FamName, sizeof own.FamName));
    const FAMILY_RANK_REWARD_INFO* matched = nullptr;
    if (CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>list")) {
        CCZqScrollLock lock(list);
        list->removeAllItems();
        for (int i = 0; i < kRankBands + kPercentBands; ++i) {
            const FAMILY_RANK_REWARD_INFO* reward = items->GetFamilyRankRewad(i);
            CCZqUILayerEx* row = reward ? CCZqUILayerEx::simpleUI(kFile, "pop_family_reward_list") : nullptr;
            if (!row) continue;
            fillReward(row, *reward, "<text>family", "<text>family_gift", "<layer>reward");
            const int low = reward->minRank;
            const int high = reward->maxRank;
            if (i < kRankBands) {
                // A band whose two limits are equal stands for one rank and gets a badge picture;
                // a wider band gets a text with its limits.
                const bool single = low == high;
                show(row, "<text>rank", !single);
                show(row, "<layer>rank_reward", single);
                if (single) {
                    if (engine::Node* holder = row->getControl("<layer>rank_reward"))
                        if (CCZqUILayerEx* badge = CCZqUILayerEx::simpleUI(kFile, "family_rank_reward")) {
                            const std::string mine = "<scene>" + std::to_string(low);
                            // The badge scene holds the pictures of several ranks, so all are
                            // hidden before the matching one is shown; rank 1 shows "<scene>1".
                            // Without a matching picture the badge stays empty.
                            for (engine::Node* child : badge->getChildren()) child->setVisible(false);
                            if (engine::Node* pic = badge->getControl(mine.c_str())) pic->setVisible(true);
                            holder->addChild(badge);
                        }
                } else {
                    setLabel(row, "<text>rank", with("v64_1360", {{"##min##", low}, {"##max##", high}}));
                }
                // The first range holding the rank is kept. The extra test keeps an unranked
                // family, rank 0, out of a wide band that starts at 0.
                if (!matched && low <= rank && rank <= high && (low == high || rank >= 1)) matched = reward;
            } else {
                show(row, "<layer>rank_reward", false);
                setLabel(row, "<text>rank", with("v64_1361", {{"##min##", low}, {"##max##", high}}));
            }
            list->addItem(row);
        }
        list->unlockUpdateItem();
    }
    // The first band naming exactly the own rank wins over a wider band that holds it.
    for (int i = 0; i < kRankBands; ++i)
        if (const FAMILY_RANK_REWARD_INFO* reward = items->GetFamilyRankRewad(i))
            if (reward->minRank == rank && reward->maxRank == rank) {
                matched = reward;
                break;
            }
    // The product is formed in 64 bits so that a large rank cannot overflow, and the division
    // drops the fraction: rank 37 of 1200 gives 3700 / 1200, so 3 percent. A total of 0 gives 0
    // and skips the percentage bands below.
    const int percent = total != 0 ? static_cast<int>(static_cast<int64_t>(rank) * 100 / total) : 0;
    if (!matched && total != 0)
        for (int i = kRankBands; i < kRankBands + kPercentBands; ++i)
            if (const FAMILY_RANK_REWARD_INFO* reward = items->GetFamilyRankRewad(i))
                if (reward->minRank <= percent && percent <= reward->maxRank) matched = reward;  // a later row overrides
    std::string rankText;
    const FAMILY_RANK_REWARD_INFO* lastBand = items->GetFamilyRankRewad(kRankBands - 1);
    // Up to the upper limit of the last rank band the exact rank is shown, beyond it the
    // percentage. An unranked family gets no text and the label is hidden.
    if (rank > 0 && lastBand) {
        if (rank <= lastBand->maxRank)
            rankText = with("v64_1358", {{"##rank##", rank}});
        else if (total != 0)
            rankText = with("v64_1359", {{"##precent##", percent}});
    }
    setLabel(popup, "<text>rank", rankText);
    show(popup, "<text>rank", !rankText.empty());
    // The rank is tested again because rank 0 works out as 0 percent and may have matched a
    // percentage band.
    const bool rewarded = matched && rank >= 1;
    if (rewarded) fillReward(popup, *matched, "<text>rewardinfo1", "<text>rewardinfo2", "<layer>reward");
    show(popup, "<text>rewardinfo1", rewarded);
    show(popup, "<text>rewardinfo2", rewarded);
    show(popup, "<layer>reward", rewarded);
    show(popup, "<text>norankinfo", !rewarded);
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTagRewardPopup, true) == -1) return;
    // Called once directly so that the countdown is filled at once instead of after the first half
    // second.
    updateFamilyRankRewardTime();
    schedule(&cMyFamilyPopup::updateFamilyRankRewardTime, 0.5f);
}

// Splits the time to the end of the week into days, hours and minutes. With 100000 seconds left
// that is 1666 minutes, shown as 1 day, 3 hours and 46 minutes. A negative minute count blanks the
// text, and a popup that is no longer there is skipped.
void cMyFamilyPopup::updateFamilyRankRewardTime(float) {
    auto* popup = dynamic_cast<CCZqUILayer*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kTagRewardPopup));
    if (!popup) return;
    cGlobal* g = cGlobal::sharedClass();
    const int64_t minutes = (g->getWeekData()->m_WeekEndTime - g->getServerTime()) / 60;
    if (minutes < 0) {
        setLabel(popup, "<text>time", "");
        return;
    }
    setLabel(popup, "<text>time", with("v64_1357", {{"##day##", minutes / 60 / 24}, {"##hour##", (minutes / 60) % 24},
                                                    {"##min##", minutes % 60}}));
}

void cMyFamilyPopup::OnRewardPopupCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    if (!named(command, "<btn>close")) return;
    // The timer belongs to this popup, not to the reward popup, so closing the latter would not
    // stop it.
    unschedule(&cMyFamilyPopup::updateFamilyRankRewardTime);
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagRewardPopup, true);
}

// ---- the member list ----

std::vector<int> cMyFamilyPopup::rankNumbers(int sortType, const std::vector<int64_t>& values) {
    const bool byValue = sortType == FAMILY_MEMBER_SORT_RANKING_POINT || sortType == FAMILY_MEMBER_SORT_POPULAR_POINT;
    std::vector<int> numbers;
    numbers.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        int number = static_cast<int>(i) + 1;
        if (byValue && values[i] <= 0)
            number = 0;
        else if (byValue && i > 0 && values[i] == values[i - 1])
            number = numbers.back();
        numbers.push_back(number);
    }
    return numbers;
}

// Rebuilds the rows from the manager's sorted members, leaving out records whose status is not
// full membership. The header count is the number of records kept.
void cMyFamilyPopup::updateFamilyMemberList() {
    CCZqScrollLayer* list = memberList();
    if (!list) return;
    list->setIsEnableSimpleTouchScrolling(false);
    CCZqScrollLock lock(list);
    list->removeAllItems();
    std::vector<cFamilyMemberInfo*> rows;
    for (cFamilyMemberInfo* m : cFamilyManager::sharedClass()->getSortedMember(m_sortType))
        if (m && m->getFamilyMemberInfo().MemberStatus == FM_STATUS_MEMBER) rows.push_back(m);
    std::vector<int64_t> values;
    values.reserve(rows.size());
    for (cFamilyMemberInfo* m : rows)
        values.push_back(m_sortType == FAMILY_MEMBER_SORT_RANKING_POINT ? m->getFamilyMemberInfo().RP : m->getPopularPoint());
    // The numbers are worked out in sort order, before the player's own row is moved to the front,
    // so that row keeps its true rank.
    const std::vector<int> numbers = rankNumbers(m_sortType, values);
    const int64_t me = myUid();
    // The player's own row leads; the rows join the list in one batch.
    std::vector<engine::Node*> bars;
    bars.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t uid = rows[i]->getFamilyMemberInfo().userUID;
        cFamilyMemberListBar* bar = cFamilyMemberListBar::node();
        // A bar that fails to build is skipped; reading the number by the index i keeps the
        // remaining rows matched to their own ranks.
        if (!bar || !bar->initFamilyMemberListBar(FAMILY_MEMBER_LIST_MY_FAMILY, uid, uid == me)) continue;
        bar->UpdateRank(numbers[i], static_cast<int>(rows.size()));
        if (uid == me)
            bars.insert(bars.begin(), bar);
        else
            bars.push_back(bar);
    }
    list->addItems(bars);
    list->unlockUpdateItem();
    setLabel(getMyFamilyUserUI(), "<text>num",
            with("v62_1300", {{"##NowMember##", static_cast<long long>(rows.size())}, {"##MaxMember##", static_cast<long long>(m_info.MaxMemberCount)}}));
}

cFamilyMemberListBar* cMyFamilyPopup::getMemberListBar(long long uid) const {
    CCZqScrollLayer* list = memberList();
    return list ? cFamilyMemberListBar::GetMemberListBarAtScrollLayer(list, uid) : nullptr;
}

// Takes out one row without a rebuild, so the other rows keep their rank numbers and the member
// count text stays as it was until updateFamilyMemberList runs.
void cMyFamilyPopup::updateKickMember(long long uid) {
    CCZqScrollLayer* list = memberList();
    if (cFamilyMemberListBar* bar = getMemberListBar(uid)) {
        CCZqScrollLock lock(list);
        list->removeItem(bar);
        list->unlockUpdateItem();
    }
}

void cMyFamilyPopup::setMemberSortType(int type) {
    m_sortType = type;
    updateFamilyMemberList();
}

// Zero or more shows the active button, a negative value the waiting one, with a timer that
// switches back after that many seconds. For a list last requested at 1000 with an interval of 60,
// the value at 1040 is -20, so the wait is 20 seconds.
void cMyFamilyPopup::setRefreshButton(long long remain) {
    CCZqUILayerEx* members = getMyFamilyUserUI();
    // A countdown left from an earlier call would otherwise switch the button on too early.
    unschedule(&cMyFamilyPopup::updateRefreshButton);
    show(members, "<btn>refresh", remain >= 0);
    show(members, "<btn>refresh_d", remain < 0);
    if (remain < 0) scheduleOnce(&cMyFamilyPopup::updateRefreshButton, static_cast<float>(-remain));
    if (!m_refreshRequested) return;
    // After a refresh request the members that can be watched are counted, and a short notice
    // appears if there are none.
    int watchable = 0;
    for (const auto& kv : *cFamilyManager::sharedClass()->getMemberList())
        if (watchgame::isWatchable(kv.second.getObserveInfo())) ++watchable;
    if (watchable == 0) showNoObserveNoti();
}

void cMyFamilyPopup::updateRefreshButton(float) { setRefreshButton(0); }

void cMyFamilyPopup::showNoObserveNoti() {
    // The tag check keeps a second notice from being added while one is still up; the first is
    // removed after two seconds.
    if (getChildByTag(kTagNoObserveNoti)) return;
    CCZqUILayerEx* notice = CCZqUILayerEx::simpleUI(kFile, "no_player_watch");
    if (!notice) return;
    addChild(notice, 0, kTagNoObserveNoti);
    scheduleOnce(&cMyFamilyPopup::removeNoObserveNoti, 2.0f);
}

void cMyFamilyPopup::removeNoObserveNoti(float) { removeChildByTag(kTagNoObserveNoti); }

// Sets the refresh button and asks for the member records, but does not switch panels itself;
// updateFamilyMemberBtn does that.
void cMyFamilyPopup::memberCommand() {
    cGlobal* g = cGlobal::sharedClass();
    if (isOwnFamilyShown()) {
        setRefreshButton(g->getServerTime() - g->getSendFamilyObserveListTime() - refreshInterval());
    } else {
        show(getMyFamilyUserUI(), "<btn>refresh", false);
        show(getMyFamilyUserUI(), "<btn>refresh_d", false);
        unschedule(&cMyFamilyPopup::updateRefreshButton);
    }
    cNet::sharedClass()->SendCS_FAM_MEMBER_INFO(m_info.FamID);
}

// During the wait only the remaining seconds are shown.
void cMyFamilyPopup::refreshCommand(bool waiting) {
    cGlobal* g = cGlobal::sharedClass();
    // This is the moment a refresh becomes possible again. The notice counts down to it, so its
    // difference is taken the other way round from the value given to setRefreshButton.
    const int64_t ready = g->getSendFamilyObserveListTime() + refreshInterval();
    if (!waiting && g->getServerTime() >= ready) {
        m_refreshRequested = true;
        cNet::sharedClass()->SendCS_FAM_MEMBER_INFO(m_info.FamID);
        return;
    }
    cUtil::ShowGuideNotice(with("v62_1048", {{"##RefrashTime##", ready - g->getServerTime()}}).c_str(), true, true);
}

// ---- clovers ----

bool cMyFamilyPopup::IsCloverSendEnable(long long uid) const {
    return cFamilyManager::sharedClass()->IsEnableCloverSend(uid);
}

// True if at least one member other than the player can be sent a clover; it decides whether the
// send-to-all button is enabled.
bool cMyFamilyPopup::IsCloverSendEnable() {
    cFamilyManager* manager = cFamilyManager::sharedClass();
    const int64_t me = myUid();
    std::vector<int64_t> others;
    for (const auto& kv : *manager->getMemberList())
        if (kv.first != me) others.push_back(kv.first);
    for (int64_t uid : others)
        if (manager->IsEnableCloverSend(uid)) return true;
    return false;
}

bool cMyFamilyPopup::sendFamilyClover(long long uid) {
    return cFamilyManager::sharedClass()->sendFamilyClover(uid);
}

// Collects each member who can still receive a clover, the player excepted, and sends them in one
// request. With no one left, neither the request nor the notice goes out.
void cMyFamilyPopup::cloverAllsend() {
    cFamilyManager* manager = cFamilyManager::sharedClass();
    const int64_t me = myUid();
    std::vector<SEND_SPOINT_INFO> gifts;
    for (const auto& kv : *manager->getMemberList()) {
        if (kv.first == me || !IsCloverSendEnable(kv.first)) continue;
        const stFAMILY_MEMBER_INFO& record = kv.second.getFamilyMemberInfo();
        // The braces zero the fields that are not set below, so no stray memory is sent.
        SEND_SPOINT_INFO gift{};
        gift._recvDBConnectID = record.DBConnectID;
        gift._recvUserUID = record.userUID;
        gift._cloverType = kFamilyClover;
        gifts.push_back(gift);
    }
    if (gifts.empty()) return;
    cNet::sharedClass()->SendCS_ASK_SEND_SPOINT(gifts.data(), static_cast<int>(gifts.size()));
    cFamilyMessageBox::showNotice("v62_1380");
}

void cMyFamilyPopup::disableSPSendBtnOfMember(long long uid) {
    if (cFamilyMemberListBar* bar = getMemberListBar(uid)) bar->disableSPSendBtn();
}

// Sending to all, leaving and inviting are offered only for the player's own family, and inviting
// also needs the invite permission.
void cMyFamilyPopup::updateCloverAllSendBtnEnable() {
    CCZqUILayerEx* members = getMyFamilyUserUI();
    const bool own = isOwnFamilyShown();
    show(members, "<btn>allsend", own);
    enable(members, "<btn>allsend", own && IsCloverSendEnable());
    show(members, "<btn>leave", own);
    show(members, "<btn>invite", own);
    enable(members, "<btn>invite", own && cFamilyManager::sharedClass()->checkPermit(FM_PERMIT_INVITE));
    updateCloverBuffUI();
}

void cMyFamilyPopup::updateCloverBuffUI() {
    CCZqUILayerEx* members = getMyFamilyUserUI();
    engine::Node* mark = members ? members->getControl("<_layer>buff") : nullptr;
    if (!mark) return;
    const BUFF_SYSTEM_INFO* buff = cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kCloverBuffEffect);
    // A buff record can still be present after its time is over, so the expiry is compared with
    // the server time.
    const bool on = buff && buff->ExpireDate > cGlobal::sharedClass()->getServerTime();
    mark->setVisible(on);
    mark->removeAllChildren();
    if (on)
        if (CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(kFile, "buff_clover")) mark->addChild(sprite);
}

void cMyFamilyPopup::showFriendDetail(_FRIEND_DETAIL_INFO* detail) { familydetail::showMemberDetail(detail); }

// ---- leaving and inviting ----

std::string cMyFamilyPopup::leaveText(int64_t penaltyMinutes) {
    if (penaltyMinutes / 1440 >= 1) return with("v62_1179", {{"##LeaveDayCount##", penaltyMinutes / 1440}});
    return with("v65_1001", {{"##LeaveUnderDay##", std::max<int64_t>(1, penaltyMinutes / 60)}});
}

// A master cannot leave this way and gets a box with a message only; other members are asked to
// confirm and told the penalty.
void cMyFamilyPopup::leaveCommand() {
    cFamilyManager* manager = cFamilyManager::sharedClass();
    if (manager->isMaster()) {
        cFamilyMessageBox::showOk("v62_1210", "v62_1378", kTagLeaveBox, this, &cMyFamilyPopup::OnCommandMemberLeave);
        return;
    }
    const std::string text = leaveText(cGlobal::sharedClass()->GetOptionGroupValue(1, 8));
    cFamilyMessageBox::showYesNo(text.c_str(), "v62_1378", kTagLeaveBox, this, &cMyFamilyPopup::OnCommandMemberLeave);
}

void cMyFamilyPopup::OnCommandMemberLeave(engine::Node*, void* command) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagLeaveBox, true);
    // Both leave boxes share this handler and tag, so the master test is repeated: without it,
    // pressing ok on the master's message would send the leave request.
    if (named(command, "<btn>ok") && !cFamilyManager::sharedClass()->isMaster()) cNet::sharedClass()->SendCS_FAM_LEAVE();
}

void cMyFamilyPopup::inviteCommand() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // One invite popup at a time; pressing the button again while it is open does nothing.
    if (dynamic_cast<cFamilyFriendInvitePopup*>(popups->getInstantPopupByTag(kTagInvitePopup))) return;
    cFamilyFriendInvitePopup* invite = cFamilyFriendInvitePopup::node();
    if (!invite || !invite->initFriendInvitePopup()) return;
    // The popup is added to the scene and not to this panel's parent, so the panel's position is
    // converted to world space to make the two line up.
    if (engine::Node* right = getControl("<layer>right"))
        invite->setPosition(right->getParent() ? right->getParent()->convertToWorldSpace(right->getPosition())
                                               : right->getPosition());
    if (popups->instantPopupCurSceneAddChild(invite, kTagInvitePopup, true) == -1) return;
    // Reached only when the invite popup was actually added.
    cMissionManager::sharedClass()->updateMissionSystem(false);
}

void cMyFamilyPopup::showSortPopup() {
    cFamilyMemberSortPopup* sort = cFamilyMemberSortPopup::node();
    if (!sort || !sort->initPopup(isOwnFamilyShown(), m_sortType)) return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(sort, cFamilyMemberSortPopup::kTag, true);
}

// Receives the presses of this popup's own controls and of the three panels, which were given the
// same target in initMyFamilyPopup.
void cMyFamilyPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Looks the invite popup up again by tag each time, since the player may have closed it
    // already.
    const auto closeInvite = [popups] {
        if (auto* invite = dynamic_cast<cFamilyFriendInvitePopup*>(popups->getInstantPopupByTag(kTagInvitePopup)))
            invite->closePopup(nullptr);
    };
    if (named(command, "<btn>closeBtn")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>close")) {
        closeInvite();
        closePopup(nullptr);
    } else if (named(command, "<btn>allsend")) {
        closeInvite();
        cloverAllsend();
        // Runs after the request so that the button reflects the members who can still be sent a
        // clover.
        updateCloverAllSendBtnEnable();
    } else if (named(command, "<btn>leave")) {
        leaveCommand();
    } else if (named(command, "<btn>invite")) {
        inviteCommand();
    } else if (named(command, "<btn>infor")) {
        updateFamilyInfoBtn();
    } else if (named(command, "<btn>member")) {
        memberCommand();
    } else if (named(command, "<btn>refresh") || named(command, "<btn>refresh_d")) {
        refreshCommand(named(command, "<btn>refresh_d"));
    } else if (named(command, "<btn>search")) {
        searchCommand();
    } else if (named(command, "<btn>question_mark")) {
        showRankRewardInfoPopup();
    } else if (named(command, "<btn>range")) {
        showSortPopup();
    } else if (named(command, "<btn>visit")) {
        cFamilyManager::sharedClass()->changeFamilyHomeScene(&m_info, FAMILY_HOME_ENTER_VISIT, false, 0);
    }
}
