// The own profile's statistics tabs of the detail popup and the game history of its total tab.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "cFriendDetail.h"
#include "cGameResultHistoryLayer.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/League/cLeagueManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

// fillTab and CreateSeasonsInfo load from kFamilyFile when m_type is FRIEND_DETAIL_MY_FAMILY and
// from this file otherwise, so a scene name must exist in the file it is paired with.
constexpr const char* kLobbyFile = "spr/lobby_main.zqspr";
constexpr const char* kFamilyFile = "spr/Family_main.zqspr";
// History records with this seedType are left out of the total tab's list.
constexpr int kChampionSeed = 6;
constexpr const char* kChampionFile = "spr/Championleague.zqspr";
// The ability index of the rank-score booster: the weekly tab shows the dice's share of it.
constexpr int kRankScoreBoosterAbility = 9;

using uitext::text;

using uilayout::setLabel;

std::string money(int64_t value) { return cUtil::NumToMoney(value).str(); }

// The replacement works on a local copy of the text, so the placeholder is still there for the
// next call with the same key.
std::string withValue(const char* key, const std::string& value) {
    std::string out = text(key);
    STRINGUTIL::replace(out, "##VALUE##", value.c_str());
    return out;
}

std::string withNumber(const char* key, const char* placeholder, int value) {
    std::string out = text(key);
    STRINGUTIL::replace(out, placeholder, value);
    return out;
}

// The "ii" signature has to match the two int arguments. If formatting fails, the raw text with
// its placeholders is returned, so the label is never left with partial output.
std::string formatInts2(const char* key, int a, int b) {
    std::string out;
    if (SafeFormat::format(out, text(key).c_str(), "ii", a, b)) return out;
    return text(key);
}

// The score bonus of the equipped dice at its enchant level; 0 without a dice or its row.
int equippedDiceBonus(cPlayer* me) {
    int values[13] = {};
    if (!cUtil::getEquipDiceAbility(me, values)) return 0;
    return values[kRankScoreBoosterAbility];
}

std::string formatInts(const char* key, int a, int b, int c) {
    std::string out;
    if (SafeFormat::format(out, text(key).c_str(), "iii", a, b, c)) return out;
    return text(key);
}

// The percentage is truncated, not rounded: 2 wins in 3 games give 66.67 and show as "66%". Zero
// games give "0%" instead of a division by zero.
std::string percent(int64_t wins, int64_t games) {
    const int value = games > 0 ? static_cast<int>(static_cast<double>(wins) * 100.0 / static_cast<double>(games)) : 0;
    return std::to_string(value) + "%";
}

// One group of the win/loss controls (suffix "", "2" or "3").
void putGames(CCZqUILayer* layer, const std::string& suffix, int64_t wins, int64_t losses) {
    // The suffix goes at the very end of each control name, so "2" addresses "<text>totalscore2",
    // "<text>totalscore_12", "<text>totalscore_1_12" and "<text>score_p2". Games are the sum of
    // wins and losses, and wins have no label of their own here; they appear inside the s2060
    // text.
    const int64_t games = wins + losses;
    setLabel(layer, ("<text>totalscore" + suffix).c_str(),
        formatInts("s2060", static_cast<int>(wins), static_cast<int>(losses), static_cast<int>(games)));
    setLabel(layer, ("<text>totalscore_1" + suffix).c_str(), money(losses));
    setLabel(layer, ("<text>totalscore_1_1" + suffix).c_str(), money(games));
    setLabel(layer, ("<text>score_p" + suffix).c_str(), percent(wins, games));
}

}  // namespace

// The login test comes first, so a player who is not logged in gets 0 even at the top level. The
// result is not clamped: 50 into a span of 200 gives 0.25, and a value outside the span gives a
// ratio outside 0 to 1.
float cFriendDetail::ExpRatio(bool loggedIn, int into, int span) {
    if (!loggedIn || span == 0) return 0.0f;
    if (span < 0) return 1.0f;
    return static_cast<float>(into) / static_cast<float>(span);
}

// The control is looked up on every call and may be null, so each caller checks the result before
// using it.
CCZqScrollLayer* cFriendDetail::contentScroll() const { return getControlAsCCZqScrollLayer("<scroll>content"); }

void cFriendDetail::setTabButtons(const char* current) {
    for (const char* name : {"<btn>weekly", "<btn>total", "<btn>champion", "<btn>buy", "<btn>binfo"}) {
        // The std::string makes this a comparison of characters; comparing the two const char
        // pointers would compare addresses. A name outside the list leaves all five buttons
        // enabled.
        if (std::string(name) == current) DisableButton(name);
        else EnableButton(name);
    }
}

// Swaps the content for one freshly loaded scene. The old items are removed before loading, so a
// scene that fails to load leaves the content empty, and callers must check the item count before
// reading the layer back.
void cFriendDetail::fillTab(const char* scene, const char* familyScene, bool gradation) {
    if (engine::Node* node = getControl("<scene>gradation")) node->setVisible(gradation);
    CCZqScrollLayer* content = contentScroll();
    if (!content) return;
    content->removeAllItems();
    const bool family = m_type == FRIEND_DETAIL_MY_FAMILY;
    CCZqUILayer* layer = CCZqUILayer::simpleUI(family ? kFamilyFile : kLobbyFile, family ? familyScene : scene);
    if (!layer) return;
    content->addItem(layer);
}

// m_tab is the index into both arrays: with m_tab at 1 the middle sprite gets "btn_total_d" and
// the others their plain scenes. Any value outside 0 to 2 leaves all three plain.
void cFriendDetail::UpdateTabButton() {
    const char* names[3] = {"<scene>weekly", "<scene>total", "<scene>champion"};
    const char* scenes[3] = {"btn_weekly", "btn_total", "btn_champion"};
    for (int i = 0; i < 3; ++i)
        if (CCZqSprite* sprite = getControlAsCCZqSprite(names[i]))
            sprite->setSceneWithName((std::string(scenes[i]) + (i == m_tab ? "_d" : "")).c_str(), true);
}

void cFriendDetail::UpdateWeeklyInfo() {
    setTabButtons("<btn>weekly");
    fillTab("infoPop_lobby_weekly_watch", "infoPop_family_weekly", false);
    CCZqScrollLayer* content = contentScroll();
    // fillTab has just emptied the content, so its new layer is at index 0. The count is zero when
    // the scene did not load, and the cast gives null for an item of another type.
    auto* layer = content && content->getItemCount() > 0 ? dynamic_cast<CCZqUILayer*>(content->getItemByIndex(0)) : nullptr;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!layer || !me) return;
    const USERINFO* user = me->GetUserInfo();
    setLabel(layer, "<text>score2", std::to_string(static_cast<long long>(g->getMycurrentWeekScore())));
    setLabel(layer, "<text>money2", std::to_string(static_cast<long long>(g->getMycurrentWeekScore2())));
    // Widened to 64 bits before putGames adds wins and losses together.
    const int64_t wins = user->WinNum;
    const int64_t losses = user->LooseNum;
    putGames(layer, "", wins, losses);
    setLabel(layer, "<text>total_2", text("s3260"));
    putGames(layer, "2", user->iTeamWinNum, user->iTeamLooseNum);
    setLabel(layer, "<text>total_3", text("s3261"));
    // The third group is what remains after the team games: 30 wins of which 12 were team wins
    // give 18 here.
    putGames(layer, "3", wins - user->iTeamWinNum, losses - user->iTeamLooseNum);
    const int level = g->GetMyLevel();
    setLabel(layer, "<text>level_p", withValue("tr1014", g->GetLevelBonusPercentStr(level)));
    setLabel(layer, "<text>dice_p", withValue("tr1010", std::to_string(equippedDiceBonus(me))));
    setLabel(layer, "<text>Level", "Lv." + std::to_string(level));
    // Experience is a running total, so both figures are taken relative to the start of the level.
    // With a start of 1000, a next threshold of 1500 and 1200 experience, into is 200, span is 500
    // and the gauge fills to 0.4.
    const int start = g->GetMyLevelToExp();
    const int span = g->GetMyNextExp() - start;
    const int into = user->exp - start;
    if (CCZqFont* expText = layer->getControlAsCCZqFont("<text>Expnum")) {
        // A negative span marks the top level, where there is no next threshold to show, so the
        // text is hidden while ExpRatio fills the gauge completely.
        expText->setVisible(span >= 0);
        expText->setText(formatInts2("s2064", into, span).c_str());
    }
    // Stored before the gauge controls are looked up, so getExpRatio reports the value even when
    // the gauge cannot be drawn.
    m_expRatio = ExpRatio(g->getIsLogin(), into, span);
    if (CCZqLayer* holder = layer->getControlAsCCZqLayer("<layer>ExpGauge")) {
        holder->removeAllChildren();
        const char* gaugeScene = m_type == FRIEND_DETAIL_MY_FAMILY ? "gauge_12" : "level_gauge_new";
        if (CCZqSprite* gauge = CCZqSprite::spriteSceneWithFile("spr/gauge.zqspr", gaugeScene)) {
            // The holder is emptied first so that it carries a single gauge, and the gauge is
            // attached before UpdateGauge receives the two together.
            holder->addChild(gauge);
            cUtil::UpdateGauge(holder, gauge, m_expRatio, false);
        }
    }
    setLabel(layer, "<text>like2", std::to_string(user->stGamePlay.WeeklyPopularPoint));
    fitScroll();
}

void cFriendDetail::UpdateTotalInfo() {
    setTabButtons("<btn>total");
    // An option value above zero selects the watch variant of either scene, for example
    // "infoPop_lobby_total_watch".
    const std::string watch = cGlobal::sharedClass()->GetOptionGroupValue(2, 2) > 0 ? "_watch" : "";
    fillTab(("infoPop_lobby_total" + watch).c_str(), ("infoPop_family_total" + watch).c_str(), true);
    CCZqScrollLayer* content = contentScroll();
    auto* layer = content && content->getItemCount() > 0 ? dynamic_cast<CCZqUILayer*>(content->getItemByIndex(0)) : nullptr;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // A missing layer or player skips only the figures; the history below is still listed as long
    // as the content exists.
    if (layer && me) {
        const USERINFO* user = me->GetUserInfo();
        setLabel(layer, "<text>score2", std::to_string(static_cast<long long>(user->MaxRankScore)));
        setLabel(layer, "<text>money2", std::to_string(static_cast<long long>(user->MaxRankScore2)));
        const int64_t wins = user->WinNum;
        const int64_t losses = user->LooseNum;
        setLabel(layer, "<text>totalscore",
            formatInts("s2060", static_cast<int>(wins), static_cast<int>(losses), static_cast<int>(wins + losses)));
        // WinRate takes the int counts directly and returns 0 without a win, so a player with no
        // games never causes a division by zero.
        setLabel(layer, "<text>score_p", std::to_string(WinRate(user->WinNum, user->LooseNum)) + "%");
        setLabel(layer, "<text>score_p_2", money(wins));
        setLabel(layer, "<text>score_p_3", money(losses));
        setLabel(layer, "<text>score_p_4", money(wins + losses));
        setLabel(layer, "<text>trophy1", std::to_string(user->rankRecordCount1));
        setLabel(layer, "<text>trophy2", std::to_string(user->rankRecordCount2));
        setLabel(layer, "<text>trophy3", std::to_string(user->rankRecordCount3));
        setLabel(layer, "<text>like2", std::to_string(user->stGamePlay.HighestWeeklyPopularPoint));
    }
    if (!content) return;
    // Must run before the loop, because rows are added in list order and the newest game should
    // come first.
    sortHistory();
    for (cGameResultHistoryInfo* entry : *g->getGameHistory()) {
        if (!entry) continue;
        const GameResultsHistory record = entry->getInfo();
        // Champion games and records whose index is 0 get no row.
        if (record.seedType == kChampionSeed || record.index == 0) continue;
        if (cGameResultHistoryLayer* row = cGameResultHistoryLayer::node()) {
            row->Init(record, m_type);
            content->addItem(row);
        }
    }
    fitScroll();
}

// Does not go through fillTab, because this tab stacks three panels from more than one file. It
// therefore hides the gradation and empties the content itself.
void cFriendDetail::UpdateChampionInfo() {
    setTabButtons("<btn>champion");
    if (engine::Node* node = getControl("<scene>gradation")) node->setVisible(false);
    CCZqScrollLayer* content = contentScroll();
    if (!content) return;
    content->removeAllItems();
    const ChampionSeasonInfoWrapper* season = cLeagueManager::sharedClass()->getCurrentSeasonInfo(LEAGUE_SEASON_CHAMPION);
    // Without a current season a default-built ChampionSeason supplies the ids, so the panels are
    // still created.
    const ChampionSeason info = season ? season->getSeasonInfo() : ChampionSeason{};
    // The order of these calls is the order on screen: best run, current season, previous season.
    // The best run is looked up with the current season's id.
    CreateSeasonBestInfo(content, info._curSeasonId);
    CreateSeasonsInfo(content, info._curSeasonId, true);
    CreateSeasonsInfo(content, info._prevSeasonId, false);
    fitScroll();
}

void cFriendDetail::SetSeasonInfoText(CCZqUILayer* layer, const char* control, const char* key, const char* placeholder,
                                      int value) {
    setLabel(layer, control, withNumber(key, placeholder, value));
}

void cFriendDetail::CreateSeasonBestInfo(CCZqScrollLayer* scroll, int seasonId) {
    if (!scroll) return;
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kChampionFile, "league_best_info");
    if (!layer) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const cLeagueManager::SeasonRecord record = leagues->getSeasonRecord(LEAGUE_SEASON_CHAMPION, seasonId);
    SetSeasonInfoText(layer, "<text>score1", "v66_gs0011", "##WINCOUNT##", record.bestWinCount);
    SetSeasonInfoText(layer, "<text>score2", "v66_gs0017", "##ENTRYCOUNT##", record.bestEntryCount);
    // A negative bestLeagueId means there is no best league, so the table is not queried and the
    // title stays blank; 0 is a valid id.
    const CHAMPION_INFO* row =
        record.bestLeagueId >= 0 ? leagues->getLeagueTable(LEAGUE_SEASON_CHAMPION, record.bestLeagueId) : nullptr;
    // The title is a fixed-size array that may be filled without a terminator, so strnlen bounds
    // the read to the array. The resulting string is a text key, not the title itself.
    setLabel(layer, "<text>classic",
        row ? text(std::string(row->challengeTitle, strnlen(row->challengeTitle, sizeof row->challengeTitle)).c_str())
            : std::string());
    if (CCZqLayer* emblem = layer->getControlAsCCZqLayer("<layer>cp_emblem"))
        if (record.bestLeagueId >= 0)
            cUtil::LeagueEmblem(LEAGUE_SEASON_CHAMPION, emblem, record.bestLeagueId, record.bestWinCount, false);
    scroll->addItem(layer);
}

// Serves both the current and the previous season; the flag changes only the caption, while the
// figures follow seasonId.
void cFriendDetail::CreateSeasonsInfo(CCZqScrollLayer* scroll, int seasonId, bool current) {
    if (!scroll) return;
    const bool family = m_type == FRIEND_DETAIL_MY_FAMILY;
    CCZqUILayer* layer = CCZqUILayer::simpleUI(family ? kFamilyFile : kLobbyFile,
                                               family ? "infoPop_family_champion" : "infoPop_lobby_champion");
    if (!layer) return;
    const cLeagueManager::SeasonRecord record =
        cLeagueManager::sharedClass()->getSeasonRecord(LEAGUE_SEASON_CHAMPION, seasonId);
    SetSeasonInfoText(layer, "<text>score1", "v66_gs0011", "##WINCOUNT##", record.winCount);
    SetSeasonInfoText(layer, "<text>score2", "v66_gs0013", "##TOTALPLAYCNT##", record.playCount);
    SetSeasonInfoText(layer, "<text>score4", "v66_gs0017", "##ENTRYCOUNT##", record.entryCount);
    // The rate is wins over games played, not over entries: 3 wins in 8 games show as "37%".
    setLabel(layer, "<text>score3", percent(record.winCount, record.playCount));
    setLabel(layer, "<text>detail", text(current ? "v66_gs0018" : "v66_gs0019"));
    scroll->addItem(layer);
}

// Call this after the last item has been added, since the lock depends on the height of the
// finished content.
void cFriendDetail::fitScroll() {
    CCZqScrollLayer* content = contentScroll();
    if (content) content->updateScrollLock();
}

// This tab fills the "<layer>" holder instead of the scrolling content, so neither fillTab nor
// fitScroll takes part.
void cFriendDetail::UpdatePurchaseInfo() {
    EnableButton("<btn>weekly");
    EnableButton("<btn>total");
    DisableButton("<btn>buy");
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>");
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!holder) return;
    holder->removeAllChildren();
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kLobbyFile, "infoPop_lobby_buy");
    if (!layer) return;
    // Routes commands from the loaded layer's own buttons to this popup's OnCommand.
    layer->setCommandTarget(this, &cFriendDetail::OnCommand);
    holder->addChild(layer);
    setLabel(layer, "<text>detail", text("gs1001"));
    // Checked only here so that, without a player, the layer and its detail text still appear and
    // just the amounts are left unset.
    if (!me) return;
    const USERINFO* user = me->GetUserInfo();
    setLabel(layer, "<text>cost_1", money(user->Coin));
    setLabel(layer, "<text>cost_2", money(user->Gold));
    setLabel(layer, "<text>free_1", money(user->Coin_P));
    setLabel(layer, "<text>free_2", money(user->Gold_P));
}

// Reorders the shared history list in place, newest first, so other users of that list see the new
// order too. Null entries count as date 0: dates 100, null, 300 become 300, 100, null. Entries
// with equal dates keep their relative order.
void cFriendDetail::sortHistory() {
    std::vector<cGameResultHistoryInfo*>* history = cGlobal::sharedClass()->getGameHistory();
    std::stable_sort(history->begin(), history->end(), [](cGameResultHistoryInfo* a, cGameResultHistoryInfo* b) {
        const int64_t da = a ? a->getInfo().gameEndDate : 0;
        const int64_t db = b ? b->getInfo().gameEndDate : 0;
        // The comparison must stay strict; using >= would break the ordering std::stable_sort
        // requires when two dates are equal.
        return da > db;
    });
}
