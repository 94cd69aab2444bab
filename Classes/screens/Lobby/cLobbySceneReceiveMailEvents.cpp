// The lobby's messages about mail, events, attendance and missions: the mail pages and taken
// mails, the notice and banner lists, the event tables (missions first), time-line events, the
// attendance records, mission rewards and the daily bonus game. Every record is read whole
// first; a short body or a count the body cannot hold drops the message.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/AnswerReaders.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CUrlImageCache.h"
#include "screens/Attendance/cWeekAttendanceEvent.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "screens/DailyBonus/cDailyBonusGamePopups.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "LobbyMessageReader.h"
#include "cClassSelectScene.h"
#include "cLobbyScene.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "screens/Mail/cTakeAllCurrencyListPopup.h"
#include "screens/Reconnect/cReConnectScene.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/CountedMaps.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/CLocalizeManager.h"
#include "model/CNewSignManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/cDataFileManager.h"
#include "model/ResultCodes.h"
#include "model/GameRuleUtil.h"
#include "model/GlobalTags.h"
#include "screens/Mission/cBingoReward.h"
#include "screens/Mission/cMissionPopup.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Mission/cMissionRewardResultPopup.h"
#include "model/NoticeRecords.h"
#include "model/PopupOrders.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {

// A limited-mail page with fewer than this many mails counts as the last one; RecvMailPage then
// asks for the unlimited mails.
constexpr int kMailPage = 20;
constexpr int kWorldTourEvent = 116;
constexpr int kCloverBonusEvent = 126;
constexpr int kBingoMission = 149;
// Byte offsets into a raw OWNED_TIMELINE_EVENT. The two 16-bit counters fill bytes 22 to 25 and
// the 64-bit end time starts right behind them at 26, so clearing more than four bytes at 22 would
// damage the end time.
constexpr int kTimeLineEndAt = 26;
constexpr int kTimeLineCountersAt = 22;
// RecvMissionReward copies its reward rows from the front of this block, so
// MAX_MISSION_REWARD_COUNT rows must not take more than these bytes.
constexpr int kMissionRewardBlock = 201;
constexpr int kDailyBonusPush = 111;
// Offset in the raw info message, not in the parsed struct; RecvDailyBonusGameInfo keeps the raw
// pointer to read it.
constexpr int kDailyBonusAutoPopupByte = 27;
constexpr int kReconnectPopupTag = 220;
// Body bytes demanded before the card record is copied out; the struct must not be larger than
// this.
constexpr int kCardOpenSize = 47;
constexpr int kStarsSize = 6;
constexpr const char* kSecureScheme = "https://";

SCENE currentScene() { return cSceneManager::sharedClass()->getCurSceneID(); }

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

using uitext::text;

bool startsWith(const char* field, size_t width, const char* prefix) {
    const size_t n = std::strlen(prefix);
    return strnlen(field, width) >= n && std::strncmp(field, prefix, n) == 0;
}

// An event record for the general event store, and what its kind refreshes.
void addEvent(cLobbyScene* lobby, const _EVENT_INFO_CL& event) {
    // Callers offer an event to the mission manager first and come here only when it declines. A
    // missing inventory skips just the inventory entry; the other updates still run.
    cGlobal* g = cGlobal::sharedClass();
    if (cInventory* inventory = g->getInventory()) inventory->AddEventInfo(&event);
    g->UpdateSPointEvent(&event);
    const int32_t kind = event.KIND;
    if (kind == kWorldTourEvent) lobby->UpdateWorldTourBtnState();
}

// Event kinds the collection screen lists as play events: the daily-mission table's rows of
// category 0 (int32 kind at 0, int32 category at 4).
std::vector<int32_t> playEventKinds() {
    // Without the data manager the list stays empty, and RecvEventList then finds no play event to
    // mark.
    std::vector<int32_t> kinds;
    cDataFileManager* data = cDataFileManager::sharedClass();
    if (!data) return kinds;
    for (const _EventDailyMission& row : data->GetEventDailyMissionVec()) {
        int32_t kind = 0;
        int32_t category = 0;
        // The row is a plain byte array, so the integers are copied out rather than read through a
        // cast pointer, which could be misaligned.
        std::memcpy(&kind, row.raw, sizeof kind);
        std::memcpy(&category, row.raw + 4, sizeof category);
        if (category == 0) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mail

void cLobbyScene::refreshMailLists() {
    // Only the lobby and the cube scene have a mail box to refresh. The cast yields null when no
    // box is open or the popup is of another type, so calling this at any time does no more than
    // skip the update.
    const SCENE scene = currentScene();
    if (scene == SCENE_LOBBY) {
        if (auto* box = dynamic_cast<cMailBoxPopup*>(GetMailBoxPopup())) box->UpdateList(0);
    } else if (scene == SCENE_CUBE) {
        if (auto* box = dynamic_cast<cMailBoxPopup*>(cCubeScene::GetGiftBox())) box->UpdateList(0);
    }
}

// Removes one taken mail from the account's list, shows what it gave and refreshes the counts. An
// id of -1 or one not in the list changes nothing, so a repeated answer for the same mail does not
// lower the counts twice.
void cLobbyScene::RecvMailTaken(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int64_t id = r.take<int64_t>();
    if (!r.ok() || id == -1) return;
    cGlobal* g = cGlobal::sharedClass();
    auto* mails = g->getMailBoxList();
    auto it = mails->find(id);
    if (it == mails->end()) return;
    if (cMailBoxInfo* mail = it->second) {
        // The record is copied by value, so the notice and the currency test do not depend on the
        // mail object that is released below.
        const _MailBoxInfo info = *mail->GetInfo();
        cUtil::ShowReceiveFixedItemNotice(info.itemInfoUID, info.skillStoreIndex);
        if (IS_RECV_ALL_CURRENCY(info.currencyType))
            g->setCurrencyMailBoxCount(std::max(g->getCurrencyMailBoxCount() - 1, 0));
        // The map entry holds a reference to the mail, so it is given up before the entry is
        // erased. An entry with a null mail skips this block but is still erased and counted.
        mail->release();
    }
    mails->erase(it);
    g->setTotalMailBoxCount(g->getTotalMailBoxCount() - 1);
    refreshMailLists();
    UpdateGiftCount();
}

// Handles both mail lists, which share an answer layout: nValue0 is the total, nValue2 the number
// of mails in this page and nTrailer the number of currency mails. The limited flag selects the
// message type, the paging mark that moves on and the follow-up steps.
void cLobbyScene::RecvMailPage(char* data, int length, bool limited) {
    CSC_MAIL_BOX_LIST unlimitedPage;
    CSC_MAIL_BOX_TODAY_LIST limitedPage;
    const bool read =
        limited ? readAnswer(limitedPage, data, length) : readAnswer(unlimitedPage, data, length);
    if (!read) return;
    const CSC_DataBlockAnswer& answer =
        limited ? static_cast<const CSC_DataBlockAnswer&>(limitedPage) : unlimitedPage;
    const int32_t total = static_cast<int32_t>(answer.nValue0);
    const uint32_t n = answer.nValue2;
    // The count comes from the message and sizes the vector below, so it is checked against the
    // block first. Without this a large count would make the copy read past the received bytes.
    if (!blockHolds(answer, n, sizeof(_MailBoxInfo))) {
        netroute::LogRefusal("lobby: mail page %d claims %u mails beyond its %u list bytes; dropped",
                         limited ? 8023 : 4416, n, answer.nDataSize);
        return;
    }
    // The mails are copied into records of their own because the block gives no alignment
    // guarantee for the struct.
    std::vector<_MailBoxInfo> page(n);
    for (uint32_t i = 0; i < n; ++i)
        std::memcpy(&page[i], answer.pData + size_t{i} * sizeof(_MailBoxInfo), sizeof(_MailBoxInfo));
    const int32_t currencyCount = static_cast<int32_t>(answer.nTrailer);
    cGlobal* g = cGlobal::sharedClass();
    auto* mails = g->getMailBoxList();
    // Both paging marks at -1 mean no page has been taken in yet, so the old list is released and
    // a new one begins. Later pages add to the map. This test has to run before the marks are
    // moved below, or the first page would never clear the old mails.
    if (g->getLastLimitDateMailUid() == -1 && g->getLastNoLimitMailUid() == -1) countedmap::releaseMap(*mails);
    g->setTotalMailBoxCount(total);
    g->setCurrencyMailBoxCount(currencyCount);
    for (const _MailBoxInfo& mail : page) {
        const int64_t id = mail.uID;
        // The new object's initial reference passes to the map, and is given up when the mail is
        // taken, replaced or the map released.
        auto* info = new cMailBoxInfo();
        info->SetInfo(&mail);
        // A mail that is already listed is replaced: the old object is released first, since
        // overwriting the pointer would leak it.
        auto it = mails->find(id);
        if (it != mails->end() && it->second) it->second->release();
        (*mails)[id] = info;
    }
    // The uID of the page's last mail becomes the mark for the next request. An empty page leaves
    // the mark as it was.
    if (!page.empty()) {
        const int64_t last = page.back().uID;
        if (limited) g->setLastLimitDateMailUid(last);
        else g->setLastNoLimitMailUid(last);
    }
    // With 20 limited mails nothing is requested here; with 7, or with none, the unlimited list is
    // asked for from its own mark.
    cNet* net = cNet::sharedClass();
    // A limited page that is not full was the last one: the unlimited mails come next.
    if (limited && n < static_cast<uint32_t>(kMailPage))
        net->SendCS_MAIL_BOX_LIST(g->getLastNoLimitMailUid());
    const SCENE scene = currentScene();
    if (scene == SCENE_LOBBY) {
        UpdateGiftCount();
        if (auto* box = dynamic_cast<cMailBoxPopup*>(GetMailBoxPopup())) box->UpdateList(0);
    } else if (scene == SCENE_CUBE) {
        auto* cube = dynamic_cast<cCubeScene*>(cSceneManager::sharedClass()->getCurScene());
        // In the cube scene an unlimited page refreshes a box that is already open, while a
        // limited page opens the box if the scene had asked for it.
        if (!limited) {
            if (auto* box = dynamic_cast<cMailBoxPopup*>(cCubeScene::GetGiftBox())) box->UpdateList(0);
        } else if (cube && cube->getRequestMailBox()) {
            // The request is cleared before the popup opens, so the next limited page does not
            // open it a second time.
            cube->setRequestMailBox(false);
            cube->OpenMailBoxPopup();
        }
    }
    // The push and the end of a reconnect wait hang on the limited page alone; an unlimited page,
    // which may follow it, must not repeat them.
    if (!limited) return;
    cUtil::SendMailBoxPush();
    if (cSceneManager::sharedClass()->IsStayReconnected()) cReConnectScene::EndStayReConnect();
}

// The body is the last read uID, a result code, a 16-bit count and that many mails. The mails are
// handed to the currency popup's list whatever the result is, but the popup is shown only for
// result 0.
void cLobbyScene::RecvTakeAllMail(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int64_t last = r.take<int64_t>();
    const int32_t result = r.take<int32_t>();
    const uint16_t n = r.take<uint16_t>();
    // ok() is tested before fits(), as the count means nothing if the header itself was short.
    if (!r.ok() || !r.fits(n, sizeof(_MailBoxInfo))) {
        engine::log("lobby: take-all answer of %d mails does not fit its body", n);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    g->setLastReadCurrencyMailUID(last);
    g->setbReceiveAllMail(true);
    for (int i = 0; i < n; ++i) cTakeAllCurrencyListPopup::insertMailBoxInfo(r.take<_MailBoxInfo>());
    if (result == 0) cTakeAllCurrencyListPopup::showPopup();
}

// A piece purchase's answer comes as new mail: the piece page of an item shop that no other
// scene popup covers ends the purchase (its buy popup stands above it).
void cLobbyScene::RecvNewMail(char* data, int length) {
    LobbyMessageReader r(data, length);
    // The twelve bytes are not looked at; skipping them only makes sure the body is long enough to
    // be this message.
    r.skip(12);
    if (!r.ok()) return;
    constexpr int kPieceShopTab = 3;
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    if (shop && checkScenePopup(shop, tagItemShopPopup) == 0 && shop->getTabInfo().first == kPieceShopTab)
        shop->PieceItemBuyEnd(false);
    // The list is requested again for every well-formed message, whether or not a shop purchase
    // was waiting for it.
    SendMailBoxList();
}

// ---------------------------------------------------------------------------------------------
// Notices and banners

void cLobbyScene::RecvNotices(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t n = r.take<int32_t>();
    if (!r.ok() || !r.fits(n, sizeof(NOTICE_INFO))) {
        engine::log("lobby: notice list of %d notices does not fit its body", n);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    // List 0 takes the notices and list 1 the banners. Both are emptied only after the size check,
    // so a refused message leaves the earlier ones in place.
    std::vector<NOTICE_INFO>* notices = g->getNoticeList(0);
    std::vector<NOTICE_INFO>* banners = g->getNoticeList(1);
    notices->clear();
    banners->clear();
    const std::string locale = CLocalizeManager::sharedClass()->GetLocale();
    for (int i = 0; i < n; ++i) {
        const auto notice = r.take<NOTICE_INFO>();
        if (!r.ok()) return;
        const int32_t type = notice.NOTICE_TYPE;
        // Type 0 goes in without a language test. For type 1, the banners, the TITLE field holds a
        // locale and must equal the client's; other types are left out.
        if (type == 0) {
            notices->push_back(notice);
            continue;
        }
        if (type != 1 || LobbyMessageReader::text(notice.TITLE, sizeof notice.TITLE) != locale) continue;
        // Banner pictures are fetched only over a secure connection.
        if (!startsWith(notice.SCROLL_IMG_PAHT, sizeof notice.SCROLL_IMG_PAHT, kSecureScheme)) {
            // The https test has already failed here, so a match on "http" means a plain http
            // address and is logged. An empty path or another scheme is dropped silently.
            if (startsWith(notice.SCROLL_IMG_PAHT, sizeof notice.SCROLL_IMG_PAHT, "http"))
                engine::log("lobby: banner %lld left out: its picture is not fetched over https",
                            static_cast<long long>(notice.NOTICE_SEQ));
            continue;
        }
        banners->push_back(notice);
        const std::string url = LobbyMessageReader::text(notice.SCROLL_IMG_PAHT, sizeof notice.SCROLL_IMG_PAHT);
        if (CUrlImageCache* cache = CUrlImageCache::sharedManager()) cache->GetUrlImageInfo(url.c_str());
    }
    // The class selection screen shows the banners itself, so it is told at once if it is open. An
    // empty banner list does not trigger the update.
    if (!banners->empty() && currentScene() == SCENE_CLASS_SELECT)
        if (auto* select = dynamic_cast<cClassSelectScene*>(cSceneManager::sharedClass()->getCurScene()))
            select->updateScrollEventBanner();
}

// ---------------------------------------------------------------------------------------------
// Events and missions

void cLobbyScene::RecvOneEvent(char* data, int length) {
    LobbyMessageReader r(data, length);
    const auto event = r.take<_EVENT_INFO_CL>();
    // The trailing integer is not used, but it must be present: reading it makes ok() fail on a
    // body that ends after the event.
    r.take<int32_t>();
    if (!r.ok()) return;
    if (!cMissionManager::sharedClass()->checkInsert(&event)) addEvent(this, event);
}

void cLobbyScene::RecvOneEventProgress(char* data, int length) {
    LobbyMessageReader r(data, length);
    const auto progress = r.take<_EVENT_USER_INFO_CL>();
    if (!r.ok()) return;
    cMissionManager* missions = cMissionManager::sharedClass();
    // Progress belongs either to a mission or to an ordinary event. A record the mission manager
    // accepts ends here and does not reach the inventory.
    if (missions->checkUesrInfo(&progress)) {
        const int64_t sequence = progress.EVENT_SEQ;
        // update() returns a completed mission's sequence, or 0 for none. The flag is true only if
        // that is the mission just reported: for progress on 501, a return of 501 gives true,
        // while 0 or 502 gives false.
        const int64_t completed = missions->update(GetMissionType(sequence));
        missions->updateMissionSystem(completed != 0 && completed == sequence);
        return;
    }
    if (cInventory* inventory = cGlobal::sharedClass()->getInventory()) inventory->AddEventUserInfo(&progress);
}

// Shared by the single stop and the stop list. A sequence the mission manager erases is finished;
// for any other, both the event store and the term event store are told, because the number alone
// does not say which one holds it.
void cLobbyScene::stopEvent(int64_t sequence) {
    if (cMissionManager::sharedClass()->checkErase(sequence)) return;
    cGlobal* g = cGlobal::sharedClass();
    g->StopEvent(sequence);
    g->StopTermEvent(sequence);
}

void cLobbyScene::RecvEventStop(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int64_t sequence = r.take<int64_t>();
    if (r.ok()) stopEvent(sequence);
}

void cLobbyScene::RecvEventStopList(char* data, int length) {
    LobbyMessageReader r(data, length);
    const uint16_t n = r.take<uint16_t>();
    if (!r.ok() || !r.fits(n, sizeof(int64_t))) {
        engine::log("lobby: event stop list of %d events does not fit its body", n);
        return;
    }
    std::vector<int64_t> sequences(n);
    for (int64_t& sequence : sequences) sequence = r.take<int64_t>();
    for (int64_t sequence : sequences) stopEvent(sequence);
}

void cLobbyScene::RecvEventList(char* data, int length) {
    LobbyMessageReader r(data, length);
    const uint16_t n = r.take<uint16_t>();
    if (!r.ok() || !r.fits(n, sizeof(_EVENT_INFO_CL))) {
        engine::log("lobby: event list of %d events does not fit its body", n);
        return;
    }
    std::vector<_EVENT_INFO_CL> events(n);
    for (auto& event : events) event = r.take<_EVENT_INFO_CL>();
    // Cleared only once the whole list has been read, so a refused list does not cost the family
    // mission data.
    cFamilyManager::sharedClass()->clearFamilyMissionData();
    cMissionManager* missions = cMissionManager::sharedClass();
    cGlobal* g = cGlobal::sharedClass();
    const std::vector<int32_t> playKinds = playEventKinds();
    // One time is taken for the whole list, so all events are judged against the same moment.
    const int64_t now = g->getServerTime();
    int64_t newestPlayEvent = 0;
    for (const auto& event : events) {
        // Mission events stop here: they take no part in the general store or in the search for
        // the newest play event.
        if (missions->checkInsert(&event)) continue;
        addEvent(this, event);
        const int32_t kind = event.KIND;
        const int64_t start = event.START_DATETIME;
        const int64_t end = event.END_DATETIME;
        const int32_t state = event.STATE;
        const int64_t sequence = event.EVENT_SEQ;
        const bool playKind = std::find(playKinds.begin(), playKinds.end(), kind) != playKinds.end();
        // An event is running from its start up to, but not including, its end: with 100 to 200,
        // time 100 counts and 200 does not. Among running play events in state 1 the highest
        // sequence wins, so 31 and 47 leave 47.
        if (playKind && start <= now && now < end && state == 1) newestPlayEvent = std::max(newestPlayEvent, sequence);
    }
    // Zero stands for no running play event, and the saved mark is then left alone.
    if (newestPlayEvent != 0) CNewSignManager::sharedClass()->SavePlayEvent(false, newestPlayEvent);
    // An open shop is rebuilt on the tab pair it already shows, so the player stays on the same
    // page.
    if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup())
        shop->UpdateTab(shop->getTabInfo().first, shop->getTabInfo().second);
    if (g->checkValidEvent(kCloverBonusEvent)) refreshMailLists();
    UpdateCommonAttendProgressCloseTime();
}

void cLobbyScene::RecvEventProgressList(char* data, int length) {
    LobbyMessageReader r(data, length);
    const uint16_t n = r.take<uint16_t>();
    if (!r.ok() || !r.fits(n, sizeof(_EVENT_USER_INFO_CL))) {
        engine::log("lobby: event progress list of %d records does not fit its body", n);
        return;
    }
    std::vector<_EVENT_USER_INFO_CL> records(n);
    for (auto& record : records) record = r.take<_EVENT_USER_INFO_CL>();
    cMissionManager* missions = cMissionManager::sharedClass();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // Set only by records the mission manager accepts. A list with nothing but ordinary event
    // progress fills the inventory and returns before any mission refresh.
    bool changed = false;
    for (const auto& record : records) {
        if (missions->checkUesrInfo(&record)) changed = true;
        else if (inventory) inventory->AddEventUserInfo(&record);
    }
    if (!changed) return;
    // Missions are evaluated once, after all records are in, rather than per record. The result is
    // an ordered set, so the loop below meets completed missions by ascending sequence.
    const std::set<int64_t> completed = missions->update();
    missions->updateMissionSystem(completed, false);
    UpdateNewUI();
    auto* popup = dynamic_cast<cMissionPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
    if (!popup) return;
    // The open popup follows the first completed mission of its tab, on that mission's chain.
    const int tab = popup->getSelectTab();
    for (int64_t sequence : completed) {
        const cMission* mission = missions->find(sequence);
        if (!mission) {
            engine::logError("lobby: completed mission %lld is not known", static_cast<long long>(sequence));
            continue;
        }
        // A completed mission of another tab must not move the popup away from the tab the player
        // is looking at; the search goes on to the next one.
        if (mission->getType() != tab) continue;
        popup->updateTab(tab, missions->getMissionFirstOrFinalSequence(mission, true));
        break;
    }
    // The reward layer or its list may be missing, in which case rows is null and the refresh is
    // skipped. This runs even if no completed mission matched the tab.
    auto* rewards = dynamic_cast<CCZqUILayer*>(popup->getBingoLayerChildByTag("<layer>reward", cMissionPopup::kBingoRewardTag));
    CCZqScrollLayer* rows = rewards ? rewards->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    if (rows)
        for (int i = 0; i < rows->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cBingoReward*>(rows->getItemByIndex(i))) row->update(false);
}

void cLobbyScene::RecvTermEvent(char* data, int length, bool trailing) {
    LobbyMessageReader r(data, length);
    const auto event = r.take<TERM_EVENT_INFO>();
    // One of the two message forms has an extra integer behind the event. Its value is not used,
    // but the longer form is accepted only if it is there.
    if (trailing) r.take<int32_t>();
    if (!r.ok()) return;
    if (cInventory* inventory = cGlobal::sharedClass()->getInventory()) inventory->AddTermEventInfo(&event);
}

void cLobbyScene::RecvTimeLineEvents(char* data, int length) {
    LobbyMessageReader r(data, length);
    const uint16_t n = r.take<uint16_t>();
    if (!r.ok() || !r.fits(n, sizeof(OWNED_TIMELINE_EVENT))) {
        engine::log("lobby: time-line event list of %d events does not fit its body", n);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    // The list is replaced as a whole, and cleared only after the size check so that a refused
    // message keeps the old events.
    g->ClearTimeLineEventList();
    const int64_t now = g->getServerTime();
    for (int i = 0; i < n; ++i) {
        // The record is held as bytes first so that the end time can be read and the counters
        // cleared by offset; only then is it copied into the struct. An end time equal to now
        // already counts as ended.
        char raw[sizeof(OWNED_TIMELINE_EVENT)];
        r.bytes(raw, sizeof raw);
        int64_t end = 0;
        std::memcpy(&end, raw + kTimeLineEndAt, sizeof end);
        // An ended event keeps no counts.
        if (end <= now) std::memset(raw + kTimeLineCountersAt, 0, 2 * sizeof(uint16_t));
        OWNED_TIMELINE_EVENT event{};
        std::memcpy(&event, raw, sizeof event);
        g->AddTimeLineEvent(event);
    }
}

void cLobbyScene::RecvAttendKind(char* data, int length, bool clearMissionMark) {
    LobbyMessageReader r(data, length);
    const int32_t kind = r.take<int32_t>();
    if (!r.ok()) return;
    cMissionManager::sharedClass()->setUserAttendKind(kind);
    // The mark is cleared only when the caller asks for it and the popup with this tag is open;
    // the attendance kind is stored in either case.
    if (clearMissionMark && popups()->getInstantPopupByTag(kReconnectPopupTag)) setMissionSystemUpdated(false);
}

// The body is the mission's sequence, the fixed reward block and one integer. The reward then goes
// to one of four places: the running script, the bingo popup, a single notice or the result list.
void cLobbyScene::RecvMissionReward(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int64_t sequence = r.take<int64_t>();
    const char* block = r.bytes(kMissionRewardBlock);
    const int32_t value = r.take<int32_t>();
    // This check must come before the block pointer is used, since a short body has no complete
    // block to point to.
    if (!r.ok()) return;
    const cMission* mission = cMissionManager::sharedClass()->find(sequence);
    if (!mission) return;
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    // While the out-game script mode is on, the normal popups are skipped, even if no script is
    // running. The script receives only the integer, not the reward rows.
    if (scripts->GetUseOutGameScript()) {
        if (cLuaScript* script = scripts->getRunningScript()) script->CallFn("RecvMissionRewardPacket", value);
        return;
    }
    auto* missionPopup = dynamic_cast<cMissionPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
    if (!missionPopup) return;
    stREWARD_RESULT_TYPE rows[MAX_MISSION_REWARD_COUNT];
    std::memcpy(rows, block, sizeof rows);
    const int32_t kind = mission->getInfo()->KIND;
    // Bingo gets the full row array, before empty rows are cut off, together with the integer from
    // the message.
    if (kind == kBingoMission) {
        cMissionManager::sharedClass()->showBingoRewardPopup(missionPopup, mission, value, rows);
        return;
    }
    std::vector<stREWARD_RESULT_TYPE> rewards;
    for (const stREWARD_RESULT_TYPE row : rows) {  // copies: the rows are packed
        // The first row with neither an item nor a currency amount ends the list. Rows with stock
        // 10, then currency 500 without stock, then an empty one give two rewards; anything behind
        // the empty row is ignored.
        if (row.stockID < 1 && row.CurrencyValue <= 0) break;
        rewards.push_back(row);
    }
    if (rewards.empty()) return;
    // One reward is shown as a notice in the open mission popup; two or more get the result popup.
    if (rewards.size() == 1) {
        missionPopup->showRewardNotice(&rewards[0]);
        missionPopup->CheckBuffDirectInfo(rewards[0].stockID);
        return;
    }
    cMissionRewardResultPopup* popup = cMissionRewardResultPopup::node();
    if (!popup) return;
    popup->setRewardList(&rewards);
    // The popup joins the scene only if its layout could be built.
    if (popup->createUi()) popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_Mission_Result_Reward_Popup, true);
}

// ---------------------------------------------------------------------------------------------
// Attendance

void cLobbyScene::RecvWeekAttendance(char* data, int length) {
    CSC_ATTEND_LIST answer;
    if (!readAnswer(answer, data, length)) return;
    stAttendanceEvent record{};
    record.attendGroupId = static_cast<int32_t>(answer.nValue[0]);
    record.attendCount = static_cast<int32_t>(answer.nValue[1]);
    record.leftResetDay = static_cast<int32_t>(answer.nValue[2]);
    record.attendResetDate = answer.n64Value;
    // A count of 0 or less brings no popup, but the record is still stored below. The popup is
    // queued for the lobby scene, not shown directly.
    if (record.attendCount > 0)
        if (cWeekAttendanceEvent* popup = cWeekAttendanceEvent::node()) {
            popup->InitPop(record);
            popups()->insertOrderPopup(popup, popup_order_lobby_attendance_event_pop, SCENE_LOBBY, false, false);
        }
    cGlobal::sharedClass()->setAttendanceEvent(record);
}

void cLobbyScene::RecvMonthAttendance(char* data, int length) {
    CSCL45_MULTI_ATTEND_LIST answer;
    if (!readAnswer(answer, data, length)) return;
    // The reset fields are not filled from this message and stay zero through the empty
    // initialiser.
    stAttendanceEvent record{};
    record.attendGroupId = static_cast<int32_t>(answer.nValue[0]);
    record.attendCount = static_cast<int32_t>(answer.nValue[1]);
    const uint32_t flag = answer.nValue[2];
    cGlobal* g = cGlobal::sharedClass();
    g->setMonthAttendEvent(record);
    g->setIsAttendanceEventFirstShow(flag != 0);
}

void cLobbyScene::RecvCommonAttendCheck(char* data, int length) {
    LobbyMessageReader r(data, length);
    // The record is passed on as raw bytes, so its length is checked here before
    // SetCommonAttendCheckResult sees the pointer.
    const char* record = r.bytes(kCommonAttendCheckSize);
    if (r.ok()) SetCommonAttendCheckResult(record);
}


// ---------------------------------------------------------------------------------------------
// The daily bonus game

void cLobbyScene::RecvDailyBonusGameInfo(char* data, int length) {
    LobbyMessageReader r(data, length);
    const char* raw = r.bytes(sizeof(stSC_DAILY_BONUS_GAME_INFO));
    if (!r.ok()) return;
    stSC_DAILY_BONUS_GAME_INFO record{};
    std::memcpy(&record, raw, sizeof record);
    cDailyBonusGameManager* manager = cDailyBonusGameManager::sharedClass();
    // On a failed result the stored game data, the reminder and the popups stay untouched.
    if (record.result != RC_SUCCESS) {
        // The request has its answer: the button may ask again once its gap has passed.
        manager->setIsBusy(false);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    const int64_t reset = record.info.ResetTime;
    const int64_t now = g->getServerTime();
    // A reminder is set only for a reset that still lies ahead, so the delay reset - now is
    // positive.
    if (reset > now && cDataFileManager::sharedClass()->GetClientPush(kDailyBonusPush)) {
        // The stored time has to be read before SetData overwrites it. If it was 1000 and the new
        // reset is 1600 at time 1500, the old reminder is cancelled and a new one is sent with a
        // delay of 100.
        const int64_t stored = manager->GetData().ResetTime;
        if (reset == 0 || reset != stored) cUtil::CancelNotification(kDailyBonusPush);
        // lrand48() % 5 + 5 gives 5 to 9, so the text key is one of v67_1215 to v67_1219. The
        // range starts at 5 because v67_1214 is the title.
        const std::string body = "v67_121" + std::to_string(lrand48() % 5 + 5);
        cUtil::SendClientPush(kDailyBonusPush, reset - now, text("v67_1214").c_str(), text(body.c_str()).c_str());
    }
    manager->SetData(record);
    PlayAnimation_DailyBonusNotice();
    // The popup opens by itself only if the setting is 1, the lobby is the current scene and the
    // message's byte is not zero.
    if (DAILY_BONUS_GAME_RESET_TIME_AUTO_POPUP != 1 || currentScene() != SCENE_LOBBY ||
        raw[kDailyBonusAutoPopupByte] == 0)
        return;
    cOption* options = g->getOption();
    // With the tutorial flag set, or without options to ask, the start effect is queued; otherwise
    // the tutorial guide takes its place.
    if (!options || options->getDailyBonusGameTutorialGuide()) {
        if (auto* popup = cDailyBonusGameStartEffectPopup::node())
            popups()->insertOrderPopup(popup, popup_order_daily_bonus_start_effect, SCENE_LOBBY, false, false);
    } else if (auto* guide = cDailyBonusGameTutorialGuide::node()) {
        popups()->insertOrderPopup(guide, popup_order_daily_bonus_tutorial, SCENE_LOBBY, false, false);
    }
}

void cLobbyScene::RecvDailyBonusCardOpen(char* data, int length) {
    LobbyMessageReader r(data, length);
    const char* raw = r.bytes(kCardOpenSize);
    if (!r.ok()) return;
    stSC_DAILY_BONUS_GAME_CARD_OPEN record{};
    std::memcpy(&record, raw, sizeof record);
    // The remaining count is stored even when the game popup is closed; only the card animation
    // needs the open popup.
    cDailyBonusGameManager::sharedClass()->setRemainCount(record.RemainCount);
    if (auto* game = dynamic_cast<cDailyBonusGamePopup*>(popups()->getInstantPopupByTag(tagPOPMGR_DailyBonusGame)))
        game->CardOpenResult(record);
}

void cLobbyScene::RecvDailyBonusStars(char* data, int length) {
    LobbyMessageReader r(data, length);
    const char* raw = r.bytes(kStarsSize);
    if (!r.ok()) return;
    // char may be signed, so the bytes are converted to unsigned first: 200 would otherwise arrive
    // as -56.
    const auto flag = static_cast<uint8_t>(raw[4]);
    const auto stars = static_cast<uint8_t>(raw[5]);
    cDailyBonusGameManager::sharedClass()->setBuyInfo(flag, stars);
    if (auto* game = dynamic_cast<cDailyBonusGamePopup*>(popups()->getInstantPopupByTag(tagPOPMGR_DailyBonusGame))) {
        game->SetStar(stars);
        game->AddBuyEffect();
    }
    // The extra-chance popup is closed whether or not the game popup is still open, as the
    // purchase has its answer.
    popups()->removeInstantPopupByTag(tagPOPMGR_DailyBonusGameBuyAddChance);
}

void cLobbyScene::RecvDailyBonusResult(char* data, int length) {
    LobbyMessageReader r(data, length);
    const char* raw = r.bytes(sizeof(stSC_DAILY_BONUS_GAME_RESULT));
    if (!r.ok()) return;
    stSC_DAILY_BONUS_GAME_RESULT result{};
    std::memcpy(&result, raw, sizeof result);
    if (result.result == RC_ERROR_DAILY_BONUS_GAME_IS_OFF) {
        popups()->removeInstantPopupByTag(tagPOPMGR_DailyBonusGame);
        // The switch-off is the result code table's: it gets the code as a result message.
        int32_t code = result.result;
        // OnReceive is entered again with the four bytes of the code as the body. The code sits in
        // a local integer that lives until the call returns.
        OnReceive(netid::SC_RESULT, reinterpret_cast<char*>(&code), static_cast<int>(sizeof code));
        return;
    }
    // The result is stored before any popup is created, and also when there are no rewards.
    cDailyBonusGameManager::sharedClass()->SetResult(result);
    // With rewards, the clear popup is added and the extra-chance popup closed, while the game
    // popup stays. Without rewards the game popup is closed and a notice shown instead.
    if (result.RewardCount != 0) {
        if (cDailyBonusGameClearPopup* popup = cDailyBonusGameClearPopup::node()) {
            popup->SetResult(result);
            popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_DailyBonusGameClear, false);
        }
        popups()->removeInstantPopupByTag(tagPOPMGR_DailyBonusGameBuyAddChance);
    } else {
        popups()->removeInstantPopupByTag(tagPOPMGR_DailyBonusGame);
        cFamilyMessageBox::showNotice("v67_1145");
    }
    UpdateNewUI();
}
