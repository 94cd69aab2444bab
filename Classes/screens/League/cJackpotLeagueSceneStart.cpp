// The league scene's start: whether a match may start now and what entering costs, the league
// room and its automatic match, the ready and start requests, the ranking list and its pages, the
// opening list and the closed-league balloon.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>
#include <cstdio>
#include <string>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "wire/RoomMessages.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cJackpotLeagueScene.h"
#include "LeagueOpenTimes.h"
#include "LeagueRoomMessages.h"
#include "LeagueUi.h"
#include "cJackpotLeagueRankViews.h"
#include "model/League/cLeagueManager.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "shell/cPopupHost.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/LeagueTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "ui/LayoutControls.h"

namespace {
// Decides whether a league match may begin, sends the room request, and keeps the start button,
// ranking list and opening balloon current. Starting a match is a chain of replies: the created
// room joins automatic matching, the accepted entry makes the player ready, and the ready message
// is then applied. The ranking loads in two steps, the player's own row first and then the first
// page, with later pages requested by scrolling. m_leagueId and m_curWinCount pick the fee row,
// while m_highestRank and m_rankTotal steer the paging. A timer aimed just past closing time runs
// the button check again.
constexpr int kJackpotSeason = 2;
constexpr int kExpiredResultCode = 1165;
constexpr int kLuckySlots = 4;
// Interval in seconds at which the scene manager's patch timer repeats while a background patch is
// due.
constexpr float kPatchRetry = 0.1f;
constexpr const char* kGoodsFile = "spr/Store_Goods.zqspr";
const engine::Color4B kShortColor{238, 142, 116, 255};
const engine::Color4B kShortOutline{83, 45, 45, 255};
constexpr float kShortOutlineWidth = 0.05f;
constexpr int kShortOutlineSize = 4;
constexpr int kNotEnteredCode = 1146;
// Seconds until the next check when the open league reports an all-zero window and so gives no
// closing time to aim at.
constexpr float kRecheck = 5.0f;
constexpr int kStartSound = 62;
// Distance the list must be dragged past an edge before it reloads or asks for more; smaller
// overscroll does nothing.
constexpr float kPullBeyond = 70.0f;
// Ranking records are copied straight from the message bytes, so the struct's memory layout is the
// wire layout. Adding or reordering a field changes both the parsing and the minimum length in the
// route table.
constexpr int kRankRecordSize = static_cast<int>(sizeof(stSC_JACKPOT_LEAGUE_RANK_INFO));

cPlayer* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }
bool inScene() { return cSceneManager::sharedClass()->getCurSceneID() == SCENE_JACKPOT_LEAGUE; }
// Null when there is no current season of this type or it is of another wrapper class, so callers
// test the result before storing rankings in it.
JackpotSeasonInfoWrapper* jackpotSeason() {
    return dynamic_cast<JackpotSeasonInfoWrapper*>(cLeagueManager::sharedClass()->getCurrentSeasonInfo(kJackpotSeason));
}

// Looks the fee up by selected seed, league and current wins, so the price can change after a
// match. Null also comes back when the inventory or its tables are absent, and callers treat that
// as no fee.
const JACKPOT_ATTENDANCE_FEE* feeRow(int league, int wins) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inv = g->getInventory();
    RondelItemManager* tables = inv ? inv->getRondelItemManager() : nullptr;
    return tables ? tables->FindJackpotAttendanceFeeInfo(g->getSelectSeedType(), league, wins) : nullptr;
}

using uilayout::show;

// The same labels are repainted on every refresh, so both branches set colour and outline in full;
// otherwise the shortage look would remain after the player gained enough currency. Without a fee
// row the label keeps the text it already has.
void paintFee(CCZqFont* text, const char* key, bool affordable, int amount, bool withFee) {
    if (!text) return;
    if (withFee) {
        char buf[16];
        std::snprintf(buf, sizeof(buf), "%d", amount);
        text->setText(buf);
    }
    if (affordable) {
        text->setTextColor(cStringTable::sharedClass()->getFontColor(key));
        text->enableOutline(false);
    } else {
        text->setTextColor(kShortColor);
        text->setOutline(kShortOutline, kShortOutlineWidth, kShortOutlineSize);
        text->enableOutline(true);
    }
}
}  // namespace

// Runs its gates in order and stops at the first that fails: due patch, missing player or
// inventory, seed and card limits, expired items, queued popups. The quiet flag silences just the
// seed-limit popup; an expired item opens its box in either mode. Button refreshes pass (true,
// true), the real start passes (false, false).
bool cJackpotLeagueScene::CheckStartJackpotLeague(bool ignoreQueuedPopups, bool quiet) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->CheckCirculationPatch(SCENE_JACKPOT_LEAGUE)) {
        // The timer is removed before it is scheduled again, since button refreshes can come
        // through here repeatedly while the patch is still due.
        scenes->UnscheduleCirculationPatchTimer();
        engine::Director::getInstance()->getScheduler()->schedule(
            engine::Callback<float>(scenes, &cSceneManager::CirculationPatchTimer), kPatchRetry, false);
        return false;
    }
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me || !g->getInventory()) return false;
    const int seed = g->getSelectSeedType();
    const int64_t card = me->getCardOwnedItemUID();
    if (!cUtil::checkLimitEquipSkill(seed) || !cUtil::checkEnterRoomAccount(seed, g->GetMyLevel()) ||
        !cUtil::checkLimitEquipCard(seed, card)) {
        if (!quiet) cUtil::showDisableEnterRoomPopup(seed, 0, false);
        return false;
    }
    // Only the slots the card's grade opens are used in the match.
    const int slots = std::clamp(me->getCardGradeType(), 0, kLuckySlots);
    bool expired = cUtil::checkExpiredCard(card, false);
    for (int i = 0; i < slots && !expired; ++i) expired = cUtil::checkExpiredLuckyItem(me->getSkillItemOwnedItemUID(i), false);
    if (expired) {
        cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, cUtil::GetStringForResultCode(kExpiredResultCode),
                                                                          ZqString(""));
        if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
        return false;
    }
    return ignoreQueuedPopups || cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_JACKPOT_LEAGUE) == 0;
}

// Owning exactly the fee is enough: a fee of 100 with a balance of 100 passes, 99 does not. With a
// fee row but no player the answer is false.
bool cJackpotLeagueScene::isAffordableFee() const {
    const JACKPOT_ATTENDANCE_FEE* row = feeRow(m_leagueId, m_curWinCount);
    if (!row) return true;
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me && me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(row->AttendanceCurrencyType)) >= row->AttendanceValue;
}

// The flag alone picks which button and label are visible. Affordability changes just the colour
// and outline of the fee text, so an enabled button can still show its fee in the shortage
// colours.
void cJackpotLeagueScene::updateGameStartButton(bool enabled) {
    auto* bg = dynamic_cast<CCZqUILayer*>(getChildByTag(kBackgroundTag));
    if (!bg) return;
    show(bg, "<btn>game_play_off", !enabled);
    show(bg, "<_text>start_d", !enabled);
    show(bg, "<btn>start", enabled);
    show(bg, "<_text>start", enabled);
    const JACKPOT_ATTENDANCE_FEE* row = feeRow(m_leagueId, m_curWinCount);
    const bool affordable = isAffordableFee();
    if (row) {
        if (auto* holder = bg->getControlAsCCZqLayer("<layer>currency")) {
            // Emptied first so that repeated refreshes do not stack currency icons on top of each
            // other.
            holder->removeAllChildren();
            char scene[32];
            std::snprintf(scene, sizeof(scene), "currency_%d", row->AttendanceCurrencyType);
            CCZqSprite* goods = CCZqSprite::spriteWithFile(kGoodsFile);
            if (goods && goods->setSceneWithName(scene, true)) holder->addChild(goods);
        }
    }
    const int amount = row ? row->AttendanceValue : 0;
    // Both labels are painted although one is hidden, so whichever is shown carries the current
    // fee.
    paintFee(bg->getControlAsCCZqFont("<_text>start"), "v67_in0001", affordable, amount, row != nullptr);
    paintFee(bg->getControlAsCCZqFont("<_text>start_d"), "v67_in0002", affordable, amount, row != nullptr);
}

void cJackpotLeagueScene::UpdateCurrency() {
    const bool enabled = CheckStartJackpotLeague(true, true) && cLeagueManager::sharedClass()->isEnableLeague(kJackpotSeason);
    updateGameStartButton(enabled);
}

// ---- starting a match ----

void cJackpotLeagueScene::StartJackpotLeague() {
    // Popups still queued for this scene block the start here, unlike in the button refresh, and a
    // seed-limit failure is explained to the player.
    if (!CheckStartJackpotLeague(false, false)) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (!leagues->getSeasonSettingInfo(kJackpotSeason)) return;
    const int mapKind = leagues->getCurrentLeagueMapKind(kJackpotSeason, m_leagueId);
    // The map pack is checked before any room is requested, because the match needs the map of the
    // league's current kind on the device.
    if (mapres::packs()->isNeedMapDownload(mapKind)) {
        MapResDownloadUI::showMapResDownloadErrorPopup(mapKind);
        return;
    }
    const int seed = cGlobal::sharedClass()->getSelectSeedType();
    // Both conditions are read again at the moment of the press, since the league may have closed
    // after the button was last drawn. If either fails, the player gets a box whose callback is
    // callbackBackScene.
    if (leagues->isParticipatingLeague(kJackpotSeason, m_leagueId) && leagues->isEnableLeague(kJackpotSeason)) {
        if (!cUtil::checkLimitEquipItemMainSingleDeck(seed)) {
            cUtil::showDisableEnterRoomPopup(seed, 0, false);
            return;
        }
        cSoundManager::sharedClass()->PlaySE(kStartSound, false);
        CreateJackpotLeagueRoom(0);
        return;
    }
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, cUtil::GetStringForResultCode(kNotEnteredCode), ZqString(""),
                                                                      CCZqUILayer::CommandCallback(this, &cJackpotLeagueScene::callbackBackScene));
    if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
}

// Writes the match settings into the global state first and then builds the request partly by
// reading them back, so the setters must stay ahead of the ROOMINFO block.
void cJackpotLeagueScene::CreateJackpotLeagueRoom(int teamFlag) {
    cGlobal* g = cGlobal::sharedClass();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    cPlayer* player = me();
    if (!player) return;
    const int mapKind = leagues->getCurrentLeagueMapKind(kJackpotSeason, m_leagueId);
    g->setSelectGameType(static_cast<char>(teamFlag));
    g->setMatchModeMulti(false);
    g->setSelectMapKind(mapKind);
    g->setIsAutoMatching(false);
    g->setSelectMaxUser(2);
    g->setDualMode(false);
    g->setCCMInfo(cGlobal::stCCMInfo{});
    // A selected map kind of -1 ends the attempt before anything is sent, though the global
    // settings above have already been changed.
    if (g->getSelectMapKind(true) == -1) return;
    ROOMINFO room{};
    room.userUID = player->GetUserInfo()->userUID;
    room.PNum = player->GetPlayerNum();
    room.mapKind = mapKind;
    room.seedType = g->getSelectSeedType();
    room.championLeagueId = m_leagueId;
    room.cTeamFlag = static_cast<uint8_t>(teamFlag);
    room.MaxUserNum = 2;
    // Multi mode was switched off above, so this yields 1 for league rooms.
    room.Secret = g->getMatchModeMulti() ? 0 : 1;
    room.UNum = player->GetUserInfo()->UNum;
    cNet::sharedClass()->SendCS_ASK_CREATEROOM(g->getMatchModeMulti(), &room, 0, g->getDualMode());
}

// ---- messages ----

void cJackpotLeagueScene::OnReceive(int id, char* body, int length) {
    using Handler = void (*)(cJackpotLeagueScene& scene, const char* data, int length);
    // The second column is the minimum body length and must cover what a handler reads without
    // checking: one total plus one record for onRankInfo, and 4 + 2 bytes of total and count for
    // onRankRange. Entries must stay in id order, which the assertion below enforces at compile
    // time.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_CREATEROOM, 0,
         [](cJackpotLeagueScene&, const char*, int) {
             if (!inScene()) return;
             leagueroom::joinAutoMatch(kJackpotSeason);
         }},
        {netid::SC_ACCEPT_ENTERROOM, 0, [](cJackpotLeagueScene&, const char*, int) { leagueroom::becomeReady(); }},
        {netid::SC_READY, static_cast<int>(roommsg::kReadyHead),
         [](cJackpotLeagueScene&, const char* data, int length) { leagueroom::applyReady(data, length, "cJackpotLeagueScene"); }},
        {netid::SC_JACKPOT_LEAGUE_RANK_INFO, 4 + kRankRecordSize,
         [](cJackpotLeagueScene& scene, const char* data, int length) { scene.onRankInfo(data, length); }},
        {netid::CSC_JACKPOT_LEAGUE_RANK_RANGE_INFO, 6,
         [](cJackpotLeagueScene& scene, const char* data, int length) { scene.onRankRange(data, length); }},
    };
    static_assert(netroute::Sorted(kRoutes), "routes sorted by id");
    const int seed = cGlobal::sharedClass()->getSelectSeedType();
    // Messages are dropped for seeds other than 4 and 5 and while no player exists, before any
    // route is looked up.
    if ((seed != 4 && seed != 5) || !me()) return;
    if (const auto* route = netroute::Admit(kRoutes, "cJackpotLeagueScene", id, body, length)) route->handler(*this, body, length);
}

// ---- the ranking list ----

void cJackpotLeagueScene::requestRanking() { cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_INFO(); }

// Stores the player's own rank in the season even when another scene is showing; the list and the
// page request are handled only while this scene is current.
void cJackpotLeagueScene::onRankInfo(const char* data, int) {
    int32_t total = 0;
    // Copied with memcpy because the body is a plain byte buffer with no guaranteed alignment for
    // wider types.
    std::memcpy(&total, data, sizeof total);
    stSC_JACKPOT_LEAGUE_RANK_INFO mine{};
    std::memcpy(&mine, data + 4, sizeof mine);
    if (JackpotSeasonInfoWrapper* season = jackpotSeason()) {
        season->setMyRankInfo(mine);
        season->setRankTotalCount(total);
    }
    if (!inScene()) return;
    m_rankTotal = total;
    if (m_rankList) {
        cJackpotLeagueRankListSlot* row = cJackpotLeagueRankListSlot::node();
        if (row && row->initJackpotLeagueRankListSlot(mine, total)) {
            // Index 0 is reserved for the player's own row, so the old one is replaced. It is
            // removed only once the new row has been built, which keeps the old row if that fails.
            if (m_rankList->getItemCount() > 0) m_rankList->removeItemByIndex(0);
            m_rankList->insertItemWithTag(0, row, mine.rank);
        }
    }
    cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_RANGE_INFO(0, m_rankPageSize);
}

// Adds one page of other players to the season and the list. The player's own record updates the
// season but is left out of the page, as it already has the top row.
void cJackpotLeagueScene::onRankRange(const char* data, int length) {
    JackpotSeasonInfoWrapper* season = jackpotSeason();
    if (!inScene() || !season) return;
    int32_t total = 0;
    uint16_t count = 0;
    std::memcpy(&total, data, sizeof total);
    std::memcpy(&count, data + 4, sizeof count);
    // The count comes from the message, so the bytes it implies are compared with those present
    // after the 6-byte head. The product is computed in 64 bits to avoid overflow, and a page that
    // does not fit is refused whole, before any record is read.
    if (static_cast<int64_t>(count) * kRankRecordSize > length - 6) {
        engine::logError("cJackpotLeagueScene: ranking page of %d records in %d bytes refused", static_cast<int>(count), length);
        return;
    }
    cPlayer* player = me();
    const int64_t myUid = player ? player->GetUserInfo()->userUID : 0;
    std::vector<stSC_JACKPOT_LEAGUE_RANK_INFO> page;
    for (int i = 0; i < count; ++i) {
        stSC_JACKPOT_LEAGUE_RANK_INFO record{};
        std::memcpy(&record, data + 6 + i * kRankRecordSize, sizeof record);
        // Taken before the own record is skipped, so paging still advances when the player is the
        // last entry of a page.
        m_highestRank = std::max(m_highestRank, static_cast<int>(record.rank));
        if (record.userUID == myUid) {
            season->setMyRankInfo(record);
            continue;
        }
        season->addRankInfo(record);
        page.push_back(record);
    }
    // Sorting affects only the order of the new rows; players sharing a rank keep the order in
    // which the message listed them.
    std::stable_sort(page.begin(), page.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    season->setRankTotalCount(total);
    // Must be set before showRankPage, which passes it to every row it builds.
    m_rankTotal = total;
    showRankPage(page);
    cPopupHost::get().BuildIndicator(false);
}

// Appends rows behind those already listed, so pages have to arrive in rank order. Emptiness is
// judged by the season's list, not by this page: an empty later page does not bring up the
// placeholder once others are known.
void cJackpotLeagueScene::showRankPage(const std::vector<stSC_JACKPOT_LEAGUE_RANK_INFO>& page) {
    JackpotSeasonInfoWrapper* season = jackpotSeason();
    if (!m_rankList || !season) return;
    if (season->getRankList().empty()) {
        // The tag lookup prevents a second placeholder when another empty page arrives.
        if (!m_rankList->getItemByTag(tagEmptyRankRow)) {
            cJackpotLeagueRankListSlot* row = cJackpotLeagueRankListSlot::node();
            if (row && row->initJackpotLeagueEmptyRankListSlot()) m_rankList->addItemWithTag(row, tagEmptyRankRow);
        }
        return;
    }
    m_rankList->removeItemByTag(tagEmptyRankRow);
    for (const stSC_JACKPOT_LEAGUE_RANK_INFO& record : page) {
        cJackpotLeagueRankListSlot* row = cJackpotLeagueRankListSlot::node();
        if (row && row->initJackpotLeagueRankListSlot(record, m_rankTotal)) m_rankList->addItemWithTag(row, record.rank);
    }
}

void cJackpotLeagueScene::scrollLayerScrolling(bool isTop, bool isBottom) {
    engine::Node* container = m_rankList ? m_rankList->getContainer() : nullptr;
    if (!container) return;
    // How far the list is pulled beyond its top edge (content moved down) or pushed beyond its
    // bottom edge (content moved up), in the layer's vertical terms.
    const engine::Rect clip = m_rankList->getClippingRect();
    const float top = clip.origin.y + clip.size.height;
    // With the clip's top at 500 and content 800 high, a container at -300 gives 0 and one at -380
    // gives 80, which passes the limit of 70 and reloads.
    const float pulled = top - (container->getPositionY() + container->getContentSize().height);
    const float pushed = container->getPositionY() - clip.origin.y;
    if (isTop && pulled > kPullBeyond) {
        m_rankList->removeAllItems();
        requestRanking();
    } else if (isBottom && pushed > kPullBeyond && m_highestRank >= 0 && m_highestRank < m_rankTotal) {
        // The next page starts at the highest rank seen: with 20 seen and a page size of 20 it
        // asks for 20 to 40. Nothing is requested before a first record has arrived or once the
        // total is reached.
        cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_RANGE_INFO(m_highestRank, m_highestRank + m_rankPageSize);
    }
}

void cJackpotLeagueScene::scrollOnChangeVisible(engine::Node* item, bool visible) {
    // Acts on items becoming visible and ignores notices of items going out of view, so nothing is
    // hidden here.
    if (visible && dynamic_cast<CCZqLayer*>(item)) item->setVisible(true);
}

// ---- the start button, the balloon and the opening list ----

void cJackpotLeagueScene::checkEnablePlayGame(bool withTimer) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const bool enabled = CheckStartJackpotLeague(true, true) && leagues->isEnableLeague(kJackpotSeason);
    updateGameStartButton(enabled);
    if (!withTimer) return;
    displayNextPlayTimeBalloon(!enabled);
    if (!enabled) return;
    const CHAMPION_MAP_OPEN_TIME window = leagues->getLeagueOpenTime(kJackpotSeason, m_leagueId, true);
    // Any pending check is dropped first, so a repeated call replaces the timer with one for the
    // current window.
    unschedule(&cJackpotLeagueScene::recheckPlay);
    if (window.openHour == 0 && window.openMinute == 0 && window.closeHour == 0 && window.closeMinute == 0) {
        scheduleOnce(&cJackpotLeagueScene::recheckPlay, kRecheck);
        return;
    }
    // Aims one minute past the closing time so the check runs after the last open minute: a league
    // closing at 21:30 is checked at 21:31.
    scheduleOnce(&cJackpotLeagueScene::recheckPlay,
                 static_cast<float>(leagueui::secondsUntil(window.closeHour, window.closeMinute + 1)));
}

void cJackpotLeagueScene::recheckPlay(float) { onLeagueOpened(); }

// Runs at opening, from the balloon, and also around closing, from the recheck timer, so it
// evaluates the state anew and assumes neither.
void cJackpotLeagueScene::onLeagueOpened() {
    checkEnablePlayGame(true);
    callbackRewardChange(nullptr);
    updateGameTimeList();
}

void cJackpotLeagueScene::displayNextPlayTimeBalloon(bool show) {
    CCZqUILayer* bg = getBG();
    leagueui::showBalloon(bg ? bg->getControlAsCCZqLayer("<_layer>time") : nullptr, jackpotrank::kFile, tagBalloon, show,
                          [this](CCZqAnimationUILayerEx* balloon) { updateBalloonLeftTime(balloon); });
}

void cJackpotLeagueScene::updateBalloonLeftTime(CCZqAnimationUILayerEx* balloon) {
    if (!balloon) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (leagues->isEnableLeague(kJackpotSeason)) {
        leagueui::setLabel(balloon, "<_text>time1", "00:00:00");
        // Has to precede onLeagueOpened, which starts a delayed action on this same scene to
        // refill the opening list; stopping actions afterwards would cancel that refill.
        stopAllActions();
        balloon->stopAllActions();
        onLeagueOpened();
        return;
    }
    const CHAMPION_MAP_OPEN_TIME next = leagues->getLeagueOpenTime(kJackpotSeason, m_leagueId, false);
    leagueui::setLabel(balloon, "<_text>time1", leagueui::clockText(leagueui::secondsUntil(next.openHour, next.openMinute)));
}

void cJackpotLeagueScene::addLeagueTime(CCZqScrollLayer* list) {
    leagueui::fillOpenTimes(list, kJackpotSeason, m_leagueId, jackpotrank::kFile, "jackpot_ing");
}

void cJackpotLeagueScene::updateGameTimeList() {
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
                                           // The layout is fetched when the delay ends, not
                                           // captured beforehand, so a layout that is gone by then
                                           // is simply skipped.
                                           if (CCZqUILayer* bg = getBG()) addLeagueTime(bg->getControlAsCCZqScrollLayer("<scroll>ing"));
                                       }),
                                       nullptr));
}
