/*
 * Drives the jackpot league's entry in the channel list and the popup where the player picks a low
 * or high stake. init() fills m_state, initMakeUI() draws from it, and a one-second timer redraws
 * when the season or the league opens or closes or the countdown ends. A press on the main button
 * goes through showSeedSelecetPopup(): a player already taking part enters with the stake of that
 * run, others get the popup, which checks the balance before it sends the entrance request. The
 * chosen stake is kept in cGlobal, where updateLeagueType() reads it to pick the background.
 */
#include "JackpotSeedLayerItem.h"

#include <cstdio>

#include "client/cNet.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ChampSeedLayerItem.h"
#include "ChannelUi.h"
#include "screens/League/cJackpotLeagueRewardPopup.h"
#include "model/League/cLeagueManager.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Lobby/cCloverRPDefence.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/LocalizeUtils.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/LayerColor.h"

namespace {
constexpr int kClickSound = 7;
constexpr int kLowStake = 4;
constexpr int kHighStake = 5;
constexpr int kFeatureLow = 5;
constexpr int kFeatureHigh = 6;
constexpr int kRewardPopupTag = 304;
constexpr int kStakePopupTag = 792;
constexpr int kLevelLimitCode = 1111;
const char kFile[] = "spr/character_matching.zqspr";
const char kJackpotFile[] = "spr/jackpotleague.zqspr";

using uitext::replaced;

// Null when there is no item manager or no fee for this stake and league, so callers need a
// fallback.
const JACKPOT_ATTENDANCE_FEE* feeOf(int seed, int leagueId) {
    const RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    return items ? items->FindJackpotAttendanceFeeInfo(seed, leagueId, 0) : nullptr;
}

// Returns the wrapper, not the run inside it, because the stake comes from the wrapper's
// getSeedType(). Null without a current season.
const ChampionLeagueInfoWrapper* jackpotRun(int leagueId) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(LEAGUE_SEASON_JACKPOT);
    return season ? leagues->getLeagueInfo(LEAGUE_SEASON_JACKPOT, season->getSeasonInfo()._curSeasonId, leagueId)
                  : nullptr;
}

// The format must hold exactly one int conversion, such as "jackpot_%d_bg". Results longer than
// 127 characters are cut.
std::string formatted(const char* format, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}
}  // namespace

JackpotSeedLayerItem* JackpotSeedLayerItem::create(int tag, const char* file, const char* itemScene) {
    auto* item = new JackpotSeedLayerItem;
    if (!item->init(tag, file, itemScene)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

JackpotSeedLayerItem::~JackpotSeedLayerItem() {
    if (m_updater) m_updater->clearList();
}

bool JackpotSeedLayerItem::init(int tag, const char* file, const char* itemScene) {
    // The item offers both stakes, so both features must be enabled; with either one off, create()
    // returns nullptr.
    if (!LocalizeUtils::IsEnableFuncID(kFeatureLow) || !LocalizeUtils::IsEnableFuncID(kFeatureHigh)) return false;
    if (!initWithMultiSceneOfFile(file, itemScene)) return false;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    m_seedType = kLowStake;
    // Permission is judged by the low stake here. showSeedSelecetPopup() checks the level again
    // with the seed it is given.
    m_levelAllowed = cUtil::checkEnterRoomAccount(kLowStake, cGlobal::sharedClass()->GetMyLevel());
    // Read before the map kind, which is looked up by this id.
    m_state.leagueId = leagues->getLeagueID(LEAGUE_SEASON_JACKPOT);
    m_state.seasonEnabled = leagues->isEnableSeason(LEAGUE_SEASON_JACKPOT);
    m_state.leagueOpen = leagues->isEnableLeague(LEAGUE_SEASON_JACKPOT);
    m_state.mapKind = leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_JACKPOT, m_state.leagueId);
    m_buttonName = "<btn>jackpot2";
    setTag(tag);
    setCommandTarget(this, &JackpotSeedLayerItem::OnCommand);
    initMakeUI();
    updateUserLevelDisableEnterCover();
    setPressScale();
    // Scheduled once here and not in initMakeUI(), so redraws started by the timer leave it
    // running.
    schedule(&JackpotSeedLayerItem::updateTimer, 1.0f);
    return true;
}

// updateNextTime() precedes updateCost(), which may write the countdown. updateDisableCover()
// comes after updateMap(), since it settles whether the download layer filled there is visible.
void JackpotSeedLayerItem::initMakeUI() {
    updateLeagueType();
    updateNextTime();
    updateMap();
    updateLeagueTime();
    updateCost();
    updateDisableCover();
}

// Gives the stake of the run in progress, 4 for low or 5 for high, and 0 when the player isn't
// taking part or no run is found. showSeedSelecetPopup() takes 0 as "no stake yet".
int JackpotSeedLayerItem::stakeTakenPart() const {
    if (!cLeagueManager::sharedClass()->isParticipatingLeague(LEAGUE_SEASON_JACKPOT, m_state.leagueId)) return 0;
    const ChampionLeagueInfoWrapper* run = jackpotRun(m_state.leagueId);
    return run ? run->getSeedType() : 0;
}

void JackpotSeedLayerItem::updateLeagueType() {
    auto* button = dynamic_cast<CCZqMenuItemSprite*>(getEnterButton());
    if (!button) return;
    int currency = 0;
    // The currency comes from the fee of the selected stake, then from the league table, and stays
    // 0 if neither exists. A currency type of 2 selects the scene "jackpot_2_bg".
    if (const JACKPOT_ATTENDANCE_FEE* fee = feeOf(cGlobal::sharedClass()->getSelectSeedType(), m_state.leagueId))
        currency = fee->AttendanceCurrencyType;
    else if (const CHAMPION_INFO* row = cLeagueManager::sharedClass()->getLeagueTable(LEAGUE_SEASON_JACKPOT, m_state.leagueId))
        currency = row->entranceCurrencyType;
    if (CCZqSprite* normal = button->getNormalSprite())
        normal->setSceneWithName(formatted("jackpot_%d_bg", currency).c_str(), true);
}

void JackpotSeedLayerItem::updateNextTime() {
    m_state.nextTime = ChampSeedLayerItem::nextWindowTime(LEAGUE_SEASON_JACKPOT, m_state.leagueId,
                                                          cLeagueManager::sharedClass()->isEnableLeague(LEAGUE_SEASON_JACKPOT));
}

void JackpotSeedLayerItem::updateMap() {
    // 18 is used for the picture when there is neither a map nor a league. The stored map kind
    // stays 0, so no download cover is built for it below.
    const int kind = m_state.mapKind == 0 && m_state.leagueId < 0 ? 18 : 0;
    const int shown = m_state.mapKind != 0 ? m_state.mapKind : kind;
    if (auto* map = dynamic_cast<CCZqSprite*>(getControl("<_scene>map"))) {
        const std::string scene = cGlobal::sharedClass()->getMapScrollIconSceneName(shown);
        if (!scene.empty()) map->setSceneWithName(scene.c_str(), true);
    }
    if (m_state.mapKind != 0 && m_state.mapKind != 18) {
        if (engine::Node* layer = getControl("<_layer>mapdowninfo")) {
            // The previous updater's list is emptied before the pointer is replaced, as each
            // redraw with a map creates a new cover.
            if (m_updater) m_updater->clearList();
            m_updater = MapResDownloadCoverUIUpdater::getUpdater(this, true);
            MapResDownloadCoverUI::createUI(layer, m_state.mapKind, m_updater, kFile, "MapResDownload_InfoCover_big");
        }
    }
}

void JackpotSeedLayerItem::updateLeagueTime() {
    // With the season or the league closed the guide text is shown in place of the hours.
    const bool timeShown = m_state.seasonEnabled && cLeagueManager::sharedClass()->isEnableLeague(LEAGUE_SEASON_JACKPOT);
    if (timeShown) channelui::write(this, "<_text>time", ChampSeedLayerItem::leagueTimeText(LEAGUE_SEASON_JACKPOT, m_state.leagueId));
    channelui::show(this, "<_text>time", timeShown);
    channelui::show(this, "<_text>guide", !timeShown);
}

void JackpotSeedLayerItem::writeCountdown() {
    channelui::write(this, "<_text>time2",
                     ChampSeedLayerItem::countdownText(m_state.nextTime - cGlobal::sharedClass()->getNowTime_t()));
}

// Hides all cost controls and then shows those of the first state that applies: nothing for a
// closed season or a level that isn't allowed, the countdown for a closed league, wins and stake
// for an active run, free entries left, or the price.
void JackpotSeedLayerItem::updateCost() {
    for (const char* name : {"<_text>ing", "<_text>dia", "<_text>time2", "<_layer>icon_dia", "<_layer>i_clock2",
                             "<_scene>font_high", "<_scene>font_low"})
        channelui::show(this, name, false);
    if (!m_state.seasonEnabled || !m_levelAllowed) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (!leagues->isEnableLeague(LEAGUE_SEASON_JACKPOT)) {
        writeCountdown();
        channelui::show(this, "<_layer>i_clock2", true);
        return;
    }
    const ChampionLeagueInfoWrapper* wrapper = jackpotRun(m_state.leagueId);
    const ChampionLeague* run = wrapper ? &wrapper->getLeagueInfo() : nullptr;
    if (run && run->_bActive) {
        std::string ing = replaced("v65_gs0022", "##CURRENTWINCNT##", std::to_string(run->_winCount));
        ReplaceAll(ing, "##MAXWINCNT##",
                              std::to_string(leagues->getChallengeMaxWinCondition(LEAGUE_SEASON_JACKPOT, m_state.leagueId)));
        channelui::write(this, "<_text>ing", ing);
        // Marks which stake the run was entered with. A value other than 4 or 5 leaves both marks
        // hidden.
        const int stake = wrapper->getSeedType();
        channelui::show(this, "<_scene>font_low", stake == kLowStake);
        channelui::show(this, "<_scene>font_high", stake == kHighStake);
        return;
    }
    const CHAMPION_INFO* row = leagues->getLeagueTable(LEAGUE_SEASON_JACKPOT, m_state.leagueId);
    const int participated = run ? run->_participateCount : 0;
    // With 3 free entries and 1 used, the text shows 2 left and no price is drawn. At 3 used the
    // test fails and the price follows; without a table row it fails too and the price reads 0.
    if (row && participated < row->freeEntrance) {
        channelui::write(this, "<_text>dia",
                         replaced("v65_gs0024", "##FREEENTRYCNT##", std::to_string(row->freeEntrance - participated)));
        return;
    }
    const int cost = row ? row->entranceCost : 0;
    channelui::write(this, "<_text>dia", replaced("v65_gs0024_2", "##ENTRYCOST##", std::to_string(cost)));
    if (auto* icon = dynamic_cast<CCZqLayer*>(getControl("<_layer>icon_dia"))) {
        // The icon of an earlier redraw is removed first, so icons don't stack up in the layer.
        icon->removeAllChildren();
        cUtil::AddIconImage(icon, -1, -1, -1, row ? row->entranceCurrencyType : 0, cost, false, false);
        icon->setVisible(true);
    }
}

// Sets the reward controls, the dim cover and the download layer together. A player whose level
// isn't allowed leaves early, with the download layer shown and the dim cover hidden; otherwise
// the season state decides both.
void JackpotSeedLayerItem::updateDisableCover() {
    channelui::show(this, "<_layer>mapdowninfo", true);
    const bool rewardShown = m_state.seasonEnabled && m_levelAllowed;
    channelui::show(this, "<_btn>reward", rewardShown);
    channelui::show(this, "<_text>reward", rewardShown);
    if (!m_levelAllowed) {
        channelui::show(this, "<scene>dimd", false);
        return;
    }
    channelui::show(this, "<scene>dimd", !m_state.seasonEnabled);
    channelui::show(this, "<_layer>mapdowninfo", m_state.seasonEnabled);
    if (m_state.seasonEnabled) return;
    const int64_t next = cLeagueManager::sharedClass()->getNextSeasonOpenTime(LEAGUE_SEASON_JACKPOT);
    // The wait uses getZoneLocalTime_t(), unlike the window countdown, which is measured with
    // getNowTime_t().
    const int64_t wait = next - cGlobal::sharedClass()->getZoneLocalTime_t();
    channelui::write(this, "<_text>time_next", ChampSeedLayerItem::seasonWaitText(wait, next));
}

void JackpotSeedLayerItem::updateTimer(float) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const bool enabled = leagues->isEnableSeason(LEAGUE_SEASON_JACKPOT);
    const bool open = leagues->isEnableLeague(LEAGUE_SEASON_JACKPOT);
    // Rewrites the wait text on each tick while there is no season.
    if (!enabled) updateDisableCover();
    // The league's own state is compared as well, so the start or end of the daily window causes a
    // redraw even though the countdown may be hidden at that moment.
    if (enabled != m_state.seasonEnabled || open != m_state.leagueOpen) {
        // The new state is stored before the redraw, which reads it; otherwise the next tick would
        // find the same difference and redraw again.
        m_state.seasonEnabled = enabled;
        m_state.leagueOpen = open;
        m_state.leagueId = leagues->getLeagueID(LEAGUE_SEASON_JACKPOT);
        initMakeUI();
        return;
    }
    engine::Node* countdown = getControl("<_text>time2");
    // A hidden countdown must not be written, because write() would make it visible over the other
    // cost states.
    if (!countdown || !countdown->isVisible()) return;
    if (m_state.nextTime - cGlobal::sharedClass()->getNowTime_t() <= 0)
        initMakeUI();
    else
        writeCountdown();
}

void JackpotSeedLayerItem::OnCommand(engine::Node*, void* data) {
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    // Required for the rank and reward buttons, which otherwise stay silent apart from the click.
    // The main button doesn't test it, so that a closed season can be answered with a notice later
    // on.
    const bool usable = m_state.seasonEnabled && m_levelAllowed;
    if (channelui::isCommand(data, "<btn>rank")) {
        if (usable) cNet::sharedClass()->SendCS_JACKPOT_LEAGUE_RANK_INFO();
    } else if (channelui::isCommand(data, "<_btn>reward")) {
        if (!usable) return;
        const ChampionLeagueInfoWrapper* run = jackpotRun(m_state.leagueId);
        cJackpotLeagueRewardPopup* popup = cJackpotLeagueRewardPopup::node();
        if (!popup) return;
        // Opens on the stake of the player's run, or on the high stake when there is none.
        if (popup->InitPop(run ? run->getSeedType() : kHighStake)) {
            popup->setTag(kRewardPopupTag);
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kRewardPopupTag, true);
        } else {
            // A popup that couldn't be set up is closed here and is not attached to the scene.
            popup->closePopup(nullptr);
        }
    } else if (channelui::isCommand(data, "<btn>jackpot2")) {
        if (!m_levelAllowed) {
            cMessageBox::ShowMessageBox(6, cUtil::GetResultCodeKey(kLevelLimitCode).c_str(), nullptr);
            return;
        }
        showSeedSelecetPopup(stakeTakenPart());
    }
}

// Decides what a press leads to, with 4 or 5 as the stake of a run in progress and 0 for none. The
// checks go in order: map download, the cCloverRPDefence check, level, then season and league; the
// first one that stops the entry shows its own message or popup or simply ends the call.
void JackpotSeedLayerItem::showSeedSelecetPopup(int seed) {
    if (mapres::packs()->isNeedMapDownload(m_state.mapKind)) {
        MapResDownloadUI::showMapResDownloadPopup(m_state.mapKind);
        return;
    }
    if (cCloverRPDefence::checkError(cCloverRPDefence::getIsCloverRPDefenceUse(seed, false), seed, true)) return;
    if (!cUtil::checkEnterRoomAccount(seed, cGlobal::sharedClass()->GetMyLevel())) {
        cMessageBox::ShowMessageBox(6, cUtil::GetResultCodeKey(kLevelLimitCode).c_str(), nullptr);
        return;
    }
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const bool taking = seed == kLowStake || seed == kHighStake;
    // A running season is required in any case, while an open league is required just for
    // newcomers: with the league closed, seed 4 passes and seed 0 gets the notice.
    if (!m_state.seasonEnabled || (!taking && !leagues->isEnableLeague(LEAGUE_SEASON_JACKPOT))) {
        cUtil::ShowGuideNotice(channelui::text("v65_gs0023").c_str(), true, true);
        return;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (taking) {
        // A run in progress keeps its stake, so that stake is selected again before entering. The
        // selection is made even when the current scene isn't the class select.
        cGlobal::sharedClass()->setSelectSeedType(seed);
        if (scenes->getCurSceneID() == SCENE_CLASS_SELECT)
            if (auto* scene = dynamic_cast<cClassSelectScene*>(scenes->getCurScene())) scene->EnterClassLogic(seed, false);
        return;
    }
    const CHAMPION_INFO* row = leagues->getLeagueTable(LEAGUE_SEASON_JACKPOT, m_state.leagueId);
    const ChampionLeagueInfoWrapper* run = jackpotRun(m_state.leagueId);
    const int participated = run ? run->getLeagueInfo()._participateCount : 0;
    JackpotLeagueSelectSeedPopup* popup = JackpotLeagueSelectSeedPopup::create();
    if (!popup) return;
    // The first argument may be zero or negative, for example 1 free entry minus 3 entries made
    // gives -2; the popup treats that as paid entry. A missing table row gives zeros throughout.
    if (!popup->init(row ? row->freeEntrance - participated : 0, m_state.leagueId, m_state.mapKind,
                     row ? row->loseCondition : 0, row ? row->entranceCost : 0, row ? row->entranceCurrencyType : 0))
        return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kStakePopupTag, true);
}

// ---- the stake popup ----

JackpotLeagueSelectSeedPopup* JackpotLeagueSelectSeedPopup::create() {
    auto* popup = new JackpotLeagueSelectSeedPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool JackpotLeagueSelectSeedPopup::init() { return CCZqPopupEx::init(); }

// Completes the setup begun by create(). The values are stored before UpdateUI() reads them, and
// enterLeague() later checks the balance against the same cost that was displayed.
bool JackpotLeagueSelectSeedPopup::init(int freeLeft, int leagueId, int mapKind, int loseCondition, int cost,
                                        int currency) {
    m_freeLeft = freeLeft;
    m_leagueId = leagueId;
    m_mapKind = mapKind;
    m_loseCondition = loseCondition;
    m_cost = cost;
    m_currency = currency;
    if (!initWithMultiSceneOfFile(kJackpotFile, "jackpot_enter_pop", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &JackpotLeagueSelectSeedPopup::OnCommand);
    UpdateUI();
    return true;
}

void JackpotLeagueSelectSeedPopup::onEnter() {
    CCZqPopupEx::onEnter();
    if (engine::LayerColor* background = getBackColorLayer()) {
        // Running actions are stopped before the opacity is set, so that a fade still in progress
        // can't overwrite the 180. The children get the value separately.
        background->stopAllActions();
        background->setOpacity(180);
        for (engine::Node* child : background->getChildren()) child->setOpacity(180);
    }
}

// Written for one call per popup: the badges are added to their holders without removing earlier
// ones.
void JackpotLeagueSelectSeedPopup::UpdateUI() {
    for (int seed : {kLowStake, kHighStake}) {
        const JACKPOT_ATTENDANCE_FEE* fee = feeOf(seed, m_leagueId);
        if (fee) {
            auto* holder = getControl(seed == kLowStake ? "<_layer>low" : "<_layer>high");
            const char* format = seed == kLowStake ? "jackpot_%d_low" : "jackpot_%d_high";
            CCZqSprite* badge = CCZqSprite::spriteMultiSceneWithFile(kJackpotFile, formatted(format, fee->AttendanceCurrencyType).c_str());
            // A currency without a badge of its own falls back to the one for type 0,
            // "jackpot_0_low" or "jackpot_0_high".
            if (!badge) badge = CCZqSprite::spriteMultiSceneWithFile(kJackpotFile, formatted(format, 0).c_str());
            if (holder && badge) {
                badge->aniSetPlayLoop(true);
                badge->playAnimation();
                holder->addChild(badge);
            }
        }
        std::string bet = channelui::text("v67_gs0132");
        // Without a fee entry the bet reads -1.
        ReplaceAll(bet, "##MINBETCOST##", std::to_string(fee ? fee->AttendanceValue : -1));
        channelui::write(this, seed == kLowStake ? "<_text>low2" : "<_text>high2", bet);
    }
    // Paid entry hides the free mark and shows price and currency icon; free entry hides the start
    // control and the price and shows the number left.
    if (m_freeLeft <= 0) {
        channelui::show(this, "<scene>free", false);
        channelui::write(this, "<_text>dia", formatted("%d", m_cost));
        if (auto* currency = dynamic_cast<CCZqLayer*>(getControl("<layer>currency"))) {
            currency->removeAllChildren();
            cUtil::AddIconImage(currency, -1, -1, -1, m_currency, m_cost, false, false);
        }
    } else {
        channelui::show(this, "<scene>start", false);
        channelui::show(this, "<_text>dia", false);
        channelui::write(this, "<_text>free", replaced("v67_gs0134", "##FREEENTRYCNT##", std::to_string(m_freeLeft)));
    }
    channelui::write(this, "<text>text1", replaced("v67_gs0127", "##LOSECOUNT##", std::to_string(m_loseCondition)));
}

// Returns true only when the request was sent, which is what lets OnCommand() close the popup.
// Free entries skip the balance check; a paid one needs the player's data and at least the full
// cost, so 100 against a cost of 100 passes.
bool JackpotLeagueSelectSeedPopup::enterLeague(int seed) {
    cGlobal* global = cGlobal::sharedClass();
    if (m_freeLeft <= 0) {
        cPlayer* me = global->GetMyPlayerInfoInLobby();
        if (!me) return false;
        if (me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(m_currency)) < m_cost) {
            cSceneManager::sharedClass()->BuildGotoShop(m_currency, false);
            return false;
        }
    }
    // Set after the balance check, so an entry refused there leaves the earlier selection
    // untouched.
    global->setSelectSeedType(seed);
    cNet::sharedClass()->SendCS_LEAGUE_ENTRANCE(m_leagueId, m_mapKind, seed);
    return true;
}

void JackpotLeagueSelectSeedPopup::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    if (channelui::isCommand(data, "<btn>close")) {
        closePopup(nullptr);
    } else if (channelui::isCommand(data, "<btn>btn_high")) {
        // The popup stays open when the player is sent to the shop or has no data loaded.
        if (enterLeague(kHighStake)) closePopup(nullptr);
    } else if (channelui::isCommand(data, "<btn>btn_low")) {
        if (enterLeague(kLowStake)) closePopup(nullptr);
    }
}
