/*
 * Drives the champion league's entry in the channel list and the popup that confirms entering.
 * init() reads the season and level state and initMakeUI() draws from it; a one-second timer
 * redraws when the season state flips or the current window edge is reached. updateCost() also
 * decides how the next entry is paid for, and onClassEnter() hands that choice to the popup, so
 * the popup follows the last redraw. The popup then sends the entrance request or leads to the
 * shop. The static time and text functions use no item state, which lets the jackpot item call
 * them too.
 */
#include "ChampSeedLayerItem.h"

#include <ctime>

#include "client/cNet.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ChannelUi.h"
#include "screens/League/cChampionLeagueRewardPopup.h"
#include "model/League/cLeagueManager.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/LocalizeUtils.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {
constexpr int kClickSound = 7;
constexpr int kChampionSeed = 6;
constexpr int kFeatureChampion = 21;
constexpr int kEntryBuffEffect = 4;
constexpr int kRewardPopupTag = 304;
constexpr int kEntryPopupTag = 791;
constexpr int kLevelLimitCode = 1111;
constexpr int kDaySeconds = 86400;
const char kFile[] = "spr/character_matching.zqspr";

using uitext::replaced;

// Null when there is no current season or the season holds no run for this league. updateCost()
// reads null as no active run and no entries used.
const ChampionLeague* runOf(int type, int leagueId) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(type);
    if (!season) return nullptr;
    const ChampionLeagueInfoWrapper* run = leagues->getLeagueInfo(type, season->getSeasonInfo()._curSeasonId, leagueId);
    return run ? &run->getLeagueInfo() : nullptr;
}
}  // namespace

// ---- shared league texts ----

std::string ChampSeedLayerItem::countdownText(int64_t remaining) {
    std::string out;
    // Shows the two largest useful units. 7325 seconds give 02 hours and 02 minutes, with the 5
    // seconds dropped; 125 seconds give 02 minutes and 05 seconds.
    if (remaining >= 3600) {
        out = channelui::text("v65_gs0021");
        ReplaceAll(out, "##EntryStartHour##", channelui::twoDigits(remaining / 3600));
        ReplaceAll(out, "##EntryStartMin##", channelui::twoDigits(remaining % 3600 / 60));
    } else {
        out = channelui::text("v65_gs0021_1");
        ReplaceAll(out, "##EntryStartMin##", channelui::twoDigits(remaining % 3600 / 60));
        ReplaceAll(out, "##EntryStartSec##", channelui::twoDigits(remaining % 60));
    }
    return out;
}

std::string ChampSeedLayerItem::seasonWaitText(int64_t wait, int64_t nextSeason) {
    // Must be tested before wait: callers compute wait from nextSeason, so a missing next season
    // would also make wait negative and pick the other text.
    if (nextSeason < 1) return channelui::text("v65_gs0045");
    if (wait < 0) return channelui::text("v65_gs0046");
    std::string out;
    // From one day on, only whole days are shown: 200000 seconds read as 02 days and the rest is
    // dropped.
    if (wait >= kDaySeconds) {
        out = channelui::text("v65_gs0020_2");
        ReplaceAll(out, "##SeasonStartDay##", channelui::twoDigits(wait / kDaySeconds));
    } else if (wait < 3600) {
        // Minutes and seconds only below one hour: above it the hours would be dropped.
        out = channelui::text("v65_gs0020");
        ReplaceAll(out, "##SeasonStartMin##", channelui::twoDigits(wait % 3600 / 60));
        ReplaceAll(out, "##SeasonStartSec##", channelui::twoDigits(wait % 60));
    } else {
        out = channelui::text("v65_gs0020_1");
        ReplaceAll(out, "##SeasonStartHour##", channelui::twoDigits(wait / 3600));
        ReplaceAll(out, "##SeasonStartMin##", channelui::twoDigits(wait % 3600 / 60));
    }
    return out;
}

int64_t ChampSeedLayerItem::nextWindowTime(int type, int leagueId, bool open) {
    cGlobal* global = cGlobal::sharedClass();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    // A copy, so replacing the hour, minute and second below doesn't change the shared current
    // time. The date stays today's.
    tm day = *global->getNowTime();
    if (open) {
        const CHAMPION_MAP_OPEN_TIME window = leagues->getLeagueOpenTime(type, leagueId, true);
        day.tm_hour = window.closeHour;
        day.tm_min = window.closeMinute;
        day.tm_sec = 0;
        return cUtil::mkgmtime(&day);
    }
    const CHAMPION_MAP_OPEN_TIME window = leagues->getLeagueOpenTime(type, leagueId, false);
    day.tm_hour = window.openHour;
    day.tm_min = window.openMinute;
    day.tm_sec = 0;
    int64_t next = cUtil::mkgmtime(&day);
    // An opening that has already passed today moves to tomorrow: with an opening at 10:00 and the
    // time at 21:00, the result is 13 hours ahead. An opening exactly now is not moved. Callers
    // subtract getNowTime_t() from the result, so both have to stay on the same clock.
    if (next < global->getNowTime_t()) next += kDaySeconds;
    return next;
}

std::string ChampSeedLayerItem::leagueTimeText(int type, int leagueId) {
    const CHAMPION_MAP_OPEN_TIME window = cLeagueManager::sharedClass()->getLeagueOpenTime(type, leagueId, true);
    int start = window.openHour, end = window.closeHour;
    // Only the hours go through this conversion; the minutes are written as the window gives them.
    cGlobal::sharedClass()->LocalHourChangeServerHour(start, end, 0);
    std::string out = replaced("v65_gs0016", "##NUMBER##", std::to_string(leagueId));
    ReplaceAll(out, "##STARTTIMEHOUR##", channelui::twoDigits(start));
    ReplaceAll(out, "##STARTTIMEMIN##", channelui::twoDigits(window.openMinute));
    ReplaceAll(out, "##ENDTIMEHOUR##", channelui::twoDigits(end));
    ReplaceAll(out, "##ENDTIMEMIN##", channelui::twoDigits(window.closeMinute));
    return out;
}

// ---- the item ----

ChampSeedLayerItem* ChampSeedLayerItem::create(int seed, int tag, const char* file, const char* itemScene,
                                               const char* buttonName, int leagueId) {
    auto* item = new ChampSeedLayerItem;
    // A disabled feature or a layout that fails to load ends here with nullptr, so callers must
    // check the result. A successful item is autoreleased and has to be attached or retained to
    // stay alive.
    if (!item->init(seed, tag, file, itemScene, buttonName, leagueId)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

ChampSeedLayerItem::~ChampSeedLayerItem() {
    // updateMapInfo() gave this item to the updater, so the updater's list is emptied before the
    // item goes away.
    if (m_updater) m_updater->clearList();
}

// The unnamed seed and button parameters are ignored: the item fixes its own seed type and button
// name. League id, season state and level permission have to be set before initMakeUI(), because
// the drawing methods read them.
bool ChampSeedLayerItem::init(int, int tag, const char* file, const char* itemScene, const char*, int leagueId) {
    if (!LocalizeUtils::IsEnableFuncID(kFeatureChampion)) return false;
    if (!initWithMultiSceneOfFile(file, itemScene)) return false;
    m_seedType = kChampionSeed;
    m_buttonName = "<btn>champion2";
    m_leagueId = leagueId;
    m_seasonEnabled = cLeagueManager::sharedClass()->isEnableSeason(LEAGUE_SEASON_CHAMPION);
    m_levelAllowed = cUtil::checkEnterRoomAccount(kChampionSeed, cGlobal::sharedClass()->GetMyLevel());
    setTag(tag);
    m_nextTime = 0;
    m_entryKind = ENTRY_FREE;
    initMakeUI();
    setCommandTarget(this, &ChampSeedLayerItem::_OnCommand);
    updateUserLevelDisableEnterCover();
    setPressScale();
    return true;
}

// Full redraw, run by init(), by a season change and when the window edge is reached.
// updateNextTime() has to come before updateCost(), which may write a countdown from m_nextTime.
void ChampSeedLayerItem::initMakeUI() {
    updateNextTime();
    updateMapInfo();
    updateDisableCover(m_seasonEnabled);
    // The timer itself calls this method, so it is removed before being scheduled again; that
    // keeps a single timer and starts a fresh one-second interval.
    unschedule(&ChampSeedLayerItem::updateTimer);
    schedule(&ChampSeedLayerItem::updateTimer, 1.0f);
    updateLeagueTime();
    updateCost();
}

void ChampSeedLayerItem::updateNextTime() {
    const bool open = cLeagueManager::sharedClass()->isEnableLeague(LEAGUE_SEASON_CHAMPION);
    // While the league is open this is its closing time, otherwise its next opening, so one expiry
    // check in updateTimer() covers both edges.
    m_nextTime = nextWindowTime(LEAGUE_SEASON_CHAMPION, m_leagueId, open);
}

void ChampSeedLayerItem::updateMapInfo() {
    m_mapKind = cLeagueManager::sharedClass()->getCurrentLeagueMapKind(LEAGUE_SEASON_CHAMPION, m_leagueId);
    // 18 replaces the map kind for the picture alone, when there is neither a map nor a league.
    // m_mapKind keeps 0, and that value is what goes to the entry popup.
    const int shown = m_mapKind == 0 && m_leagueId < 0 ? 18 : m_mapKind;
    if (auto* map = dynamic_cast<CCZqSprite*>(getControl("<_scene>map"))) {
        const std::string scene = cGlobal::sharedClass()->getMapScrollIconSceneName(shown);
        if (!scene.empty()) map->setSceneWithName(scene.c_str(), true);
    }
    // Kinds 0 and 18 get no download cover.
    if (m_mapKind != 0 && m_mapKind != 18) {
        if (engine::Node* layer = getControl("<_layer>mapdowninfo")) {
            // This method runs on redraws and on map rotation, so the previous updater's list is
            // emptied before its pointer is replaced.
            if (m_updater) m_updater->clearList();
            m_updater = MapResDownloadCoverUIUpdater::getUpdater(this, true);
            MapResDownloadCoverUI::createUI(layer, m_mapKind, m_updater, kFile, "MapResDownload_InfoCover_big");
        }
    }
}

void ChampSeedLayerItem::updateLeagueTime() {
    const bool open = cLeagueManager::sharedClass()->isEnableLeague(LEAGUE_SEASON_CHAMPION);
    // Opening hours need both a running season and an open league; otherwise the guide text takes
    // their place, so the two labels are not shown together.
    const bool timeShown = m_seasonEnabled && open;
    if (timeShown) channelui::write(this, "<_text>time", leagueTimeText(LEAGUE_SEASON_CHAMPION, m_leagueId));
    channelui::show(this, "<_text>time", timeShown);
    channelui::show(this, "<_text>guide", !timeShown);
}

void ChampSeedLayerItem::updateDisableCover(bool enabled) {
    // A player whose level isn't allowed gets no dim cover from here, whatever the season state,
    // and no wait text is written.
    channelui::show(this, "<scene>dimd", !enabled && m_levelAllowed);
    if (!m_levelAllowed || enabled) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const int64_t next = leagues->getNextSeasonOpenTime(LEAGUE_SEASON_CHAMPION);
    // The season wait is measured against getZoneLocalTime_t(), while the daily window countdown
    // uses getNowTime_t(). The two clocks must not be swapped.
    const int64_t wait = next - cGlobal::sharedClass()->getZoneLocalTime_t();
    channelui::write(this, "<_text>time_next", seasonWaitText(wait, next));
}

void ChampSeedLayerItem::writeCountdown() {
    channelui::write(this, "<_text>time2", countdownText(m_nextTime - cGlobal::sharedClass()->getNowTime_t()));
}

// Rebuilds the cost area in order of priority and leaves at the first state that applies: season
// or level closed, league closed, run in progress, then the way of paying. Without player data it
// changes nothing and the former display stays.
void ChampSeedLayerItem::updateCost() {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (!me) return;
    // Everything optional is hidden first; the branches below bring back what they need, since
    // write() shows the label it fills.
    for (const char* name : {"<_text>ing", "<_text>dia", "<_text>time2", "<_layer>icon_Gold", "<_layer>i_clock2"})
        channelui::show(this, name, false);
    const USERINFO& user = *me->GetUserInfo();
    std::string tickets;
    const std::string format = channelui::text("s4579");
    // The first number is the sum of both ticket counts, the second the _Gold part alone: counts
    // of 3 and 2 are passed as 5 and 2. If formatting fails, the raw text is shown instead.
    if (!SafeFormat::format(tickets, format.c_str(), "ii",
                            user.iChampionTicketCount + user.iChampionTicketCount_Gold, user.iChampionTicketCount_Gold))
        tickets = format;
    channelui::write(this, "<_text>myticket", tickets);
    CCZqSprite* ticketIcon = nullptr;
    if (auto* holder = dynamic_cast<engine::Node*>(getControl("<_layer>ticket_icon"))) {
        // Icons from an earlier redraw are removed, or they would pile up. The new one is added
        // hidden and made visible in the ticket branch below.
        holder->removeAllChildren();
        ticketIcon = CCZqSprite::spriteMultiSceneWithFile(kFile, "champion_ticket");
        if (ticketIcon) {
            ticketIcon->setVisible(false);
            holder->addChild(ticketIcon);
        }
        holder->setVisible(true);
    }
    if (!m_seasonEnabled || !m_levelAllowed) return;

    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (!leagues->isEnableLeague(LEAGUE_SEASON_CHAMPION)) {
        writeCountdown();
        channelui::show(this, "<_layer>i_clock2", true);
        return;
    }
    const ChampionLeague* run = runOf(LEAGUE_SEASON_CHAMPION, m_leagueId);
    const CHAMPION_INFO* row = leagues->getLeagueTable(LEAGUE_SEASON_CHAMPION, m_leagueId);
    // An active run shows its wins in place of a cost and returns early, so m_entryKind keeps its
    // earlier value.
    if (run && run->_bActive) {
        std::string ing = replaced("v65_gs0022", "##CURRENTWINCNT##", std::to_string(run->_winCount));
        ReplaceAll(ing, "##MAXWINCNT##",
                              std::to_string(leagues->getChallengeMaxWinCondition(LEAGUE_SEASON_CHAMPION, m_leagueId)));
        channelui::write(this, "<_text>ing", ing);
        return;
    }
    const int participated = run ? run->_participateCount : 0;
    // The order sets what is used up first: a buff goes before free entries, free entries before a
    // ticket, and a ticket before paying. With 2 free entries and 1 used, the text shows 1 left;
    // with 2 used, the test 2 < 2 fails and the ticket check follows. Without a table row the free
    // branch is skipped.
    if (cBuffSystemManager::sharedClass()->isBuffActiveByEffect(kEntryBuffEffect)) {
        m_entryKind = ENTRY_BUFF;
        channelui::write(this, "<_text>dia", channelui::text("v65_gs0031_1"));
    } else if (row && participated < row->freeEntrance) {
        m_entryKind = ENTRY_FREE;
        channelui::write(this, "<_text>dia",
                         replaced("v65_gs0024", "##FREEENTRYCNT##", std::to_string(row->freeEntrance - participated)));
    } else if (global->CheckHaveTicket(kChampionSeed, false)) {
        m_entryKind = ENTRY_TICKET;
        if (ticketIcon) ticketIcon->setVisible(true);
        channelui::write(this, "<_text>dia", channelui::text("v65_gs0024_1"));
    } else {
        m_entryKind = ENTRY_PAY;
        // A missing table row shows a cost of 0.
        const int cost = row ? row->entranceCost : 0;
        channelui::write(this, "<_text>dia", replaced("v65_gs0024_2", "##ENTRYCOST##", std::to_string(cost)));
        if (auto* icon = dynamic_cast<CCZqLayer*>(getControl("<_layer>icon_Gold"))) {
            icon->removeAllChildren();
            cUtil::AddIconImage(icon, -1, -1, -1, row ? row->entranceCurrencyType : 0, cost, false, false);
            icon->setVisible(true);
        }
    }
}

void ChampSeedLayerItem::updateTimer(float) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const bool enabled = leagues->isEnableSeason(LEAGUE_SEASON_CHAMPION);
    // Keeps the wait text moving while there is no season. On the tick that ends the season the
    // stored flag is still true, so the cover appears through the redraw just below.
    if (!enabled) updateDisableCover(m_seasonEnabled);
    if (enabled != m_seasonEnabled) {
        m_seasonEnabled = enabled;
        // The league id is read again before redrawing, because the map, the hours and the cost
        // are all looked up by it.
        m_leagueId = leagues->getLeagueID(LEAGUE_SEASON_CHAMPION);
        initMakeUI();
        return;
    }
    if (!getControl("<_text>time2")) return;
    // Checked even when the countdown is hidden, so the closing of an open league triggers a
    // redraw as well. The redraw first computes the next edge.
    if (m_nextTime - cGlobal::sharedClass()->getNowTime_t() <= 0) {
        initMakeUI();
        return;
    }
    // The visibility test is needed: write() makes its label visible, so an unconditional
    // countdown would appear over the other cost states.
    if (getControl("<_text>time2")->isVisible()) writeCountdown();
}

void ChampSeedLayerItem::_OnCommand(engine::Node*, void* data) {
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    if (channelui::isCommand(data, "<_btn>reward")) {
        // Rewards do nothing without a running season and a sufficient level; the click sound has
        // already played by then.
        if (!m_seasonEnabled || !m_levelAllowed) return;
        cChampionLeagueRewardPopup* popup = cChampionLeagueRewardPopup::node();
        if (!popup) return;
        if (popup->InitPop()) {
            popup->setTag(kRewardPopupTag);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kRewardPopupTag, true);
        } else {
            popup->closePopup(nullptr);
        }
    } else if (channelui::isCommand(data, "<btn>champion2")) {
        onClassEnter();
    }
}

// Returns true when the player was sent into the class or the entry popup was attached, and false
// for each refusal. The checks run from the scene and the protection to the level and the league.
bool ChampSeedLayerItem::onClassEnter() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_CLASS_SELECT) return false;
    auto* scene = dynamic_cast<cClassSelectScene*>(scenes->getCurScene());
    if (!scene) return false;
    if (!protectionAllowsEntry()) return false;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const bool taking = leagues->isParticipatingLeague(LEAGUE_SEASON_CHAMPION, m_leagueId);
    if (!m_levelAllowed) {
        cMessageBox::ShowMessageBox(6, cUtil::GetResultCodeKey(kLevelLimitCode).c_str(), nullptr);
        return false;
    }
    if (!m_seasonEnabled) cUtil::ShowGuideNotice(channelui::text("v65_gs0023").c_str(), true, true);
    // A player already taking part skips the open-league test and the popup, so a run can be
    // continued after the daily window has closed.
    if (taking) {
        scene->EnterClassLogic(kChampionSeed, false);
        return true;
    }
    if (!leagues->isEnableLeague(LEAGUE_SEASON_CHAMPION)) {
        cUtil::ShowGuideNotice(channelui::text("v65_gs0023").c_str(), true, true);
        return false;
    }
    cChampinLeagueSelectPopup* popup = cChampinLeagueSelectPopup::create();
    if (!popup) return false;
    // create() ran only the plain init(); this overload loads the layout. If it fails, the popup
    // was not attached anywhere and its autorelease disposes of it.
    if (!popup->init(m_entryKind, m_leagueId, m_mapKind)) return false;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kEntryPopupTag, true);
    return true;
}

// ---- the entry popup ----

cChampinLeagueSelectPopup* cChampinLeagueSelectPopup::create() {
    auto* popup = new cChampinLeagueSelectPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cChampinLeagueSelectPopup::init() { return CCZqPopupEx::init(); }

// Second half of the setup, after create(). The three values are stored first because UpdateUI()
// chooses its texts by them, and UpdateUI() has to wait for the layout that holds its labels.
bool cChampinLeagueSelectPopup::init(int entryKind, int leagueId, int mapKind) {
    m_entryKind = entryKind;
    m_leagueId = leagueId;
    m_mapKind = mapKind;
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "come_pop", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cChampinLeagueSelectPopup::OnCommand);
    // Of these, UpdateUI() shows freeBtn again for entries that aren't paid; the others stay
    // hidden.
    for (const char* name : {"<scene>champion_sale", "<btn>freeBtn", "<btn>okBtnGold", "<btn>Ticket10"})
        channelui::show(this, name, false);
    channelui::show(this, "<btn>laterBtn", true);
    UpdateUI();
    return true;
}

void cChampinLeagueSelectPopup::UpdateUI() {
    // If one of the three labels is missing, nothing is filled, and the buttons stay as init()
    // left them.
    if (!getControl("<text>popTitle") || !getControl("<text>popInfor_1") || !getControl("<text>popInfor_2")) return;
    if (auto* icon = dynamic_cast<CCZqSprite*>(getControl("<scene>icon"))) icon->setSceneWithName("icon_ticket3", true);
    const CHAMPION_INFO* row = cLeagueManager::sharedClass()->getLeagueTable(LEAGUE_SEASON_CHAMPION, m_leagueId);
    // challengeTitle is a fixed-size array that may be full without a terminator, so strnlen()
    // bounds the read to the array.
    const std::string name =
        row ? channelui::text(std::string(row->challengeTitle, strnlen(row->challengeTitle, sizeof row->challengeTitle)).c_str())
            : std::string();
    const bool pay = m_entryKind == ChampSeedLayerItem::ENTRY_PAY;
    std::string title = channelui::text(pay ? "v65_gs0031" : "v65_gs0031_1");
    ReplaceAll(title, "##LEAGUENAME##", name);
    std::string info1, info2;
    switch (m_entryKind) {
    case ChampSeedLayerItem::ENTRY_BUFF: info1 = channelui::text("s4584"); info2 = channelui::text("v65_gs0034"); break;
    case ChampSeedLayerItem::ENTRY_FREE: info1 = channelui::text("v65_gs0033"); info2 = channelui::text("v65_gs0034"); break;
    case ChampSeedLayerItem::ENTRY_TICKET:
        info1 = channelui::text("v65_gs0033_2");
        info2 = channelui::text("v65_gs0034_1");
        break;
    // Paid entry lands here, as does a kind outside the enum. It is the case that states how many
    // losses end the run, 0 when the table has no row.
    default:
        info1 = channelui::text("v65_gs0026");
        ReplaceAll(info1, "##MAXLOSECNT##", std::to_string(row ? row->loseCondition : 0));
        info2 = channelui::text("v65_gs0034_2");
        break;
    }
    channelui::write(this, "<text>popTitle", title);
    channelui::write(this, "<text>popInfor_1", info1);
    channelui::write(this, "<text>popInfor_2", info2);
    // Buff, free and ticket entries share freeBtn; okBtn belongs to paid entry and carries the
    // price.
    channelui::show(this, "<btn>freeBtn", !pay);
    channelui::show(this, "<btn>okBtn", pay);
    if (pay) channelui::write(this, "<text>popBtnText", cUtil::NumToMoney(row ? row->entranceCost : 0).c_str());
}

void cChampinLeagueSelectPopup::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    if (channelui::isCommand(data, "<btn>okBtn") || channelui::isCommand(data, "<btn>freeBtn")) {
        const CHAMPION_INFO* row = cLeagueManager::sharedClass()->getLeagueTable(LEAGUE_SEASON_CHAMPION, m_leagueId);
        const int currency = row ? row->entranceCurrencyType : 0;
        const int cost = row ? row->entranceCost : 0;
        cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        // The shop is offered only for a paid entry in coin or gold when the player's data is
        // present and the balance is below the cost: 500 against 800 goes to the shop, 800 against
        // 800 sends the request. In the remaining cases the request is sent without a balance
        // check here.
        const bool shortOf = m_entryKind == ChampSeedLayerItem::ENTRY_PAY &&
                             (currency == CURRENCY_COIN || currency == CURRENCY_GOLD) && me &&
                             me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(currency)) < cost;
        if (shortOf)
            cSceneManager::sharedClass()->BuildGotoShop(currency, false);
        else
            cNet::sharedClass()->SendCS_LEAGUE_ENTRANCE(m_leagueId, m_mapKind, kChampionSeed);
        // Closes after the request and after the way to the shop alike.
        closePopup(nullptr);
    } else if (channelui::isCommand(data, "<btn>laterBtn") || channelui::isCommand(data, "<btn>closeBtn")) {
        closePopup(nullptr);
    }
}
