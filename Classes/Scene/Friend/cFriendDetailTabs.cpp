// The own profile's statistics tabs of the detail popup and the game history of its total tab.
#include <algorithm>
#include <string>
#include <vector>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqMenuItemSprite.h"
#include "RenderBridge/CCZqScrollLayer.h"
#include "RenderBridge/CCZqSprite.h"
#include "Scene/Friend/cFriendDetail.h"
#include "Scene/Friend/cGameResultHistoryLayer.h"
#include "Util/Account/cGameResultHistoryInfo.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/SafeFormat.h"
#include "Util/cStringTable.h"
#include "Util/cUtil.h"

namespace {

constexpr const char* kLobbyFile = "spr/lobby_main.zqspr";
constexpr const char* kFamilyFile = "spr/Family_main.zqspr";
constexpr int kChampionSeed = 6;

// Returns a string by value, so a c_str() taken from the call is good only until the end of that
// full expression.
std::string text(const char* key) { return cStringTable::sharedClass()->getText(key).str(); }

// A missing layer or control is passed over silently, which lets the lobby and family layouts
// differ in the controls they have.
void put(CCZqUILayer* layer, const char* name, const std::string& value) {
    if (!layer) return;
    if (CCZqFont* font = layer->getControlAsCCZqFont(name)) font->setText(value.c_str());
}

std::string money(int64_t value) { return cUtil::NumToMoney(value).str(); }

// If the table text does not accept three integers, the unformatted text is shown instead.
std::string formatInts(const char* key, int a, int b, int c) {
    std::string out;
    if (SafeFormat::format(out, text(key).c_str(), "iii", a, b, c)) return out;
    return text(key);
}

std::string percent(int64_t wins, int64_t games) {
    // The cast cuts the fraction off: 2 wins in 3 games give 66.67 and show as 66%. No games give
    // 0% instead of a division by zero.
    const int value = games > 0 ? static_cast<int>(static_cast<double>(wins) * 100.0 / static_cast<double>(games)) : 0;
    return std::to_string(value) + "%";
}

// One group of the win/loss controls (suffix "", "2" or "3").
void putGames(CCZqUILayer* layer, const std::string& suffix, int64_t wins, int64_t losses) {
    const int64_t games = wins + losses;
    put(layer, ("<text>totalscore" + suffix).c_str(),
        formatInts("s2060", static_cast<int>(wins), static_cast<int>(losses), static_cast<int>(games)));
    // The suffix goes at the very end of the control name, so group "2" writes to
    // "<text>totalscore_12", not to a name with the digit after "totalscore".
    put(layer, ("<text>totalscore_1" + suffix).c_str(), money(losses));
    put(layer, ("<text>totalscore_1_1" + suffix).c_str(), money(games));
    put(layer, ("<text>score_p" + suffix).c_str(), percent(wins, games));
}

}  // namespace

CCZqScrollLayer* cFriendDetail::contentScroll() const { return getControlAsCCZqScrollLayer("<scroll>content"); }

void cFriendDetail::setTabButtons(const char* current) {
    for (const char* name : {"<btn>weekly", "<btn>total", "<btn>champion", "<btn>buy", "<btn>binfo"}) {
        // Wrapped in std::string to compare the characters; two const char* would compare
        // addresses.
        if (std::string(name) == current) DisableButton(name);
        else EnableButton(name);
    }
}

// Leaves the scroll with one item, the new tab layer at index 0, where the Update methods fetch it
// back. If the layout cannot be loaded the scroll stays empty, so they must check the item count.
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

// The sprite of the open tab gets the "_d" scene: with m_tab 1 the names are btn_weekly,
// btn_total_d and btn_champion. An m_tab outside 0 to 2 leaves all three plain.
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
    auto* layer = content && content->getItemCount() > 0 ? dynamic_cast<CCZqUILayer*>(content->getItemByIndex(0)) : nullptr;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // The tab has already been switched at this point; without a player record it keeps the texts
    // of its layout.
    if (!layer || !me) return;
    const USERINFO* user = me->GetUserInfo();
    put(layer, "<text>score2", std::to_string(static_cast<long long>(g->getMycurrentWeekScore())));
    put(layer, "<text>money2", std::to_string(static_cast<long long>(g->getMycurrentWeekScore2())));
    const int64_t wins = user->WinNum;
    const int64_t losses = user->LooseNum;
    putGames(layer, "", wins, losses);
    put(layer, "<text>total_2", text("s3260"));
    putGames(layer, "2", user->iTeamWinNum, user->iTeamLooseNum);
    put(layer, "<text>total_3", text("s3261"));
    // The third group is not stored but is what remains after the team games: 50 wins with 20 team
    // wins leave 30. This relies on the team numbers being part of the totals.
    putGames(layer, "3", wins - user->iTeamWinNum, losses - user->iTeamLooseNum);
}

void cFriendDetail::UpdateTotalInfo() {
    setTabButtons("<btn>total");
    fillTab("infoPop_lobby_total", "infoPop_family_total", true);
    CCZqScrollLayer* content = contentScroll();
    auto* layer = content && content->getItemCount() > 0 ? dynamic_cast<CCZqUILayer*>(content->getItemByIndex(0)) : nullptr;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (layer && me) {
        const USERINFO* user = me->GetUserInfo();
        put(layer, "<text>score2", std::to_string(static_cast<long long>(user->MaxRankScore)));
        put(layer, "<text>money2", std::to_string(static_cast<long long>(user->MaxRankScore2)));
        const int64_t wins = user->WinNum;
        const int64_t losses = user->LooseNum;
        put(layer, "<text>totalscore",
            formatInts("s2060", static_cast<int>(wins), static_cast<int>(losses), static_cast<int>(wins + losses)));
        put(layer, "<text>score_p", std::to_string(WinRate(user->WinNum, user->LooseNum)) + "%");
        put(layer, "<text>score_p_2", money(wins));
        put(layer, "<text>score_p_3", money(losses));
        put(layer, "<text>score_p_4", money(wins + losses));
        put(layer, "<text>trophy1", std::to_string(user->rankRecordCount1));
        put(layer, "<text>trophy2", std::to_string(user->rankRecordCount2));
        put(layer, "<text>trophy3", std::to_string(user->rankRecordCount3));
    }
    // The history needs only the scroll, so its rows are added even when the statistics above
    // could not be filled.
    if (!content) return;
    // Rows are appended in list order, so the list has to be sorted before the loop.
    sortHistory();
    for (cGameResultHistoryInfo* entry : *g->getGameHistory()) {
        if (!entry) continue;
        const GameResultsHistory record = entry->getInfo();
        // Skipped records get no row but stay in the shared history.
        if (record.seedType == kChampionSeed || record.index == 0) continue;
        if (cGameResultHistoryLayer* row = cGameResultHistoryLayer::node()) {
            row->Init(record, m_type);
            content->addItem(row);
        }
    }
}

void cFriendDetail::UpdateChampionInfo() {
    // The season panels need the champion league's season records, which its own screens bring.
    setTabButtons("<btn>champion");
    fillTab("infoPop_lobby_champion", "infoPop_family_champion", false);
}

// Unlike the other tabs this one fills the "<layer>" holder, not the content scroll, and sets
// three buttons itself, leaving champion and binfo as they were.
void cFriendDetail::UpdatePurchaseInfo() {
    EnableButton("<btn>weekly");
    EnableButton("<btn>total");
    DisableButton("<btn>buy");
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>");
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!holder) return;
    // Clears the holder first, so opening the tab again does not stack a second layer on the old
    // one.
    holder->removeAllChildren();
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kLobbyFile, "infoPop_lobby_buy");
    if (!layer) return;
    // Commands from the new layer's controls are routed to this popup's OnCommand.
    layer->setCommandTarget(this, &cFriendDetail::OnCommand);
    holder->addChild(layer);
    put(layer, "<text>detail", text("gs1001"));
    // The detail text is already set, so a missing player record leaves out just the four amounts.
    if (!me) return;
    const USERINFO* user = me->GetUserInfo();
    put(layer, "<text>cost_1", money(user->Coin));
    put(layer, "<text>cost_2", money(user->Gold));
    put(layer, "<text>free_1", money(user->Coin_P));
    put(layer, "<text>free_2", money(user->Gold_P));
}

// Sorts the history shared through cGlobal in place, newest first, so other users of that list see
// the new order too. A null entry counts as date 0: dates 300, null, 500 become 500, 300, null.
// Entries with equal dates keep their order.
void cFriendDetail::sortHistory() {
    std::vector<cGameResultHistoryInfo*>* history = cGlobal::sharedClass()->getGameHistory();
    std::stable_sort(history->begin(), history->end(), [](cGameResultHistoryInfo* a, cGameResultHistoryInfo* b) {
        const int64_t da = a ? a->getInfo().gameEndDate : 0;
        const int64_t db = b ? b->getInfo().gameEndDate : 0;
        return da > db;
    });
}
