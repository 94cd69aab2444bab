/*
 * Shows what a finished champion challenge brought and hands out the view of its rewards. The
 * one-time reward popup, when closed, drops its reward and asks cLeagueManager for the challenge
 * result. That result popup redraws one content layer for two pages: first the wins and losses
 * copied at init, then the reward. The second page repacks the manager's reward as a table row and
 * lets the reward strip lay it out. OK and the back key take the same path through each popup.
 */
#include "cChampionLeagueResultPopups.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "LeagueUi.h"
#include "cChampionLeagueScene.h"
#include "model/League/cLeagueManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

using leagueui::kChampionFile;

namespace {
constexpr int kChampion = LEAGUE_SEASON_CHAMPION;
constexpr int kClickSound = 7;
constexpr int kResultSound = 61;

// An id of 0 or below marks an empty slot, and slots may have gaps: ids 10, 0, 20 give 2.
int positiveItems(const CHAMPION_REWARD& row) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (row.rewardItemIds[i] > 0) ++n;
    return n;
}
}  // namespace

// ---- challenge result ----

cChampionLeagueChallengeResultPopup::cChampionLeagueChallengeResultPopup() = default;

cChampionLeagueChallengeResultPopup::~cChampionLeagueChallengeResultPopup() = default;

bool cChampionLeagueChallengeResultPopup::init(int leagueID, bool seasonEnded) {
    if (!CCZqPopupEx::init() ||
        !initWithMultiSceneOfFile(kChampionFile, "pop_challenge_end", true, kPopupOpenActionType_Default))
        return false;
    const ChampionLeagueInfoWrapper* complete = cLeagueManager::sharedClass()->getChallengeCompleteInfo(kChampion);
    if (!complete) return false;
    // The record is copied, so the first page draws from the popup's own data and does not hold on
    // to the manager's wrapper.
    m_record = complete->getLeagueInfo();
    m_leagueID = leagueID;
    m_seasonEnded = seasonEnded ? 1 : 0;
    m_page = 0;
    setCommandTarget(this, &cChampionLeagueChallengeResultPopup::OnCommand);
    setCommandClickBackKey(this, &cChampionLeagueChallengeResultPopup::onKeyBack);
    // This must come last, since InitUI reads the record, league, season flag and page set above.
    InitUI();
    return true;
}

// Draws the page that m_page names. init calls it for page 0, and ClosePopupSet calls it again
// after moving to page 1.
void cChampionLeagueChallengeResultPopup::InitUI() {
    CCZqLayer* content = getControlAsCCZqLayer("<layer>result_content");
    if (m_page == 0) {
        cSoundManager::sharedClass()->PlaySE(kResultSound, false);
        CCZqUILayer* result = CCZqUILayer::simpleUI(kChampionFile, "challenge_result");
        if (!result) return;
        result->setCommandTarget(this, &cChampionLeagueChallengeResultPopup::OnCommand);
        leagueui::play(result, "<scene>bg_effect", true);
        const int wins = m_record._winCount;
        const int losses = m_record._loseCount;
        if (CCZqLayer* emblem = result->getControlAsCCZqLayer("<layer>win_emblem")) {
            emblem->removeAllChildren();
            cUtil::LeagueEmblem(kChampion, emblem, m_leagueID, wins, false);
        }
        const auto& table = cLeagueManager::sharedClass()->getLeagueTableList(kChampion);
        auto row = table.find(m_leagueID);
        // A league that is missing from the table gives a lose condition of 0. The loss comparison
        // below is then false, and an unfinished season gets the text with the total losses.
        const int loseCondition = row != table.end() && row->second ? row->second->loseCondition : 0;
        leagueui::fillLoseMarks(result, "lose2_", loseCondition, losses);
        std::string guide;
        // The ended season outranks the loss count. Otherwise, with a condition of 3, 2 losses
        // pick "v65_gs0011_3" and 3 losses pick "v65_gs0011" with 3 filled in.
        if (m_seasonEnded != 0)
            guide = leagueui::text("v65_gs0011_2");
        else if (losses < loseCondition)
            guide = leagueui::text("v65_gs0011_3");
        else
            guide = leagueui::text("v65_gs0011", {{"##TOTALLOSECNT##", std::to_string(losses)}});
        leagueui::setLabel(result, "<text>guide", guide);
        if (content) {
            content->removeAllChildren();
            content->addChild(result);
        }
        return;
    }
    if (content) content->removeAllChildren();
    CCZqUILayer* reward = CCZqUILayer::simpleUI(kChampionFile, "challenge_result_1");
    if (reward) {
        reward->setCommandTarget(this, &cChampionLeagueChallengeResultPopup::OnCommand);
        if (content) content->addChild(reward);
    }
    auto* info = dynamic_cast<SeasonRewardInfo*>(cLeagueManager::sharedClass()->getRewardInfo(kChampion, SEASON_REWARD_CHALLENGE));
    // With no reward to show the popup closes at once. m_page is already 1 here, so this nested
    // ClosePopupSet takes its closing branch and does not turn the page again.
    if (!info) {
        ClosePopupSet();
        return;
    }
    // The strip builder takes a table row, so the three item ids are copied into a temporary one
    // and the store list id goes into skillUID, its lucky item field. The row is only needed
    // during the initReward call.
    CHAMPION_REWARD row{};
    for (int i = 0; i < 3; ++i) row.rewardItemIds[i] = info->rewardItemIds[i];
    row.skillUID = info->skillStoreListId;
    cChampionLeagueRewardLayer* strip = cChampionLeagueRewardLayer::initReward(&row);
    // A strip replaces the "noreward" picture and text. Without one those controls are left as
    // they are and the guide text is hidden instead.
    if (strip && reward) {
        leagueui::show(reward, "<scene>noreward", false);
        leagueui::show(reward, "<text>noreward", false);
        if (CCZqLayer* holder = reward->getControlAsCCZqLayer("<layer>reward")) holder->addChild(strip);
    } else {
        leagueui::show(reward, "<text>guide", false);
    }
}

bool cChampionLeagueChallengeResultPopup::ClosePopupSet() {
    if (m_page == 0) {
        // The page number has to change before InitUI runs, because InitUI chooses what to draw by
        // it.
        m_page = 1;
        InitUI();
        return true;
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The lobby change needs both the scene id and the scene's actual type to match. Opened over
    // another scene, the popup just closes.
    if (scenes->getCurSceneID() == SCENE_CHAMPION_LEAGUE && dynamic_cast<cChampionLeagueScene*>(scenes->getCurScene())) {
        cLeagueManager::sharedClass()->isCreatedRoom(kChampion, false);
        scenes->ChangeScene(SCENE_LOBBY);
    }
    closePopup(nullptr);
    return false;
}

void cChampionLeagueChallengeResultPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    if (leagueui::isCommand(name, "<btn>ok")) ClosePopupSet();
}

// Back behaves like OK, so on page 0 it leads to the reward page and does not skip it.
void cChampionLeagueChallengeResultPopup::onKeyBack() { ClosePopupSet(); }

// ---- one-time reward ----

cChampionLeagueOnetimeRewardPopup* cChampionLeagueOnetimeRewardPopup::node() {
    auto* popup = new cChampionLeagueOnetimeRewardPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Also returns false when the manager holds no one-time reward, since UpdateRewardList reports
// that as failure.
bool cChampionLeagueOnetimeRewardPopup::InitPop() {
    if (!initWithMultiSceneOfFile(kChampionFile, "first_win_reward_pop", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cChampionLeagueOnetimeRewardPopup::OnCommand);
    setCommandClickBackKey(this, &cChampionLeagueOnetimeRewardPopup::CloseSetPopup);
    return UpdateRewardList();
}

bool cChampionLeagueOnetimeRewardPopup::UpdateRewardList() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    auto* info = dynamic_cast<SeasonRewardInfo*>(leagues->getRewardInfo(kChampion, SEASON_REWARD_ONCE));
    if (!info) return false;
    // A reward record that holds nothing leaves the icon and name untouched, yet the win text is
    // still set and the popup still opens.
    if (info->hasReward()) {
        const int item = info->rewardItemIds[0];
        if (CCZqLayer* icon = getControlAsCCZqLayer("<layer>reward_item1"))
            cUtil::AddIconImage(icon, -1, item, info->skillStoreListId, 0, 0, false, false);
        cUtil::SetIconName(getControlAsCCZqFont("<text>reward1"), item, info->skillStoreListId, 0, 0);
    }
    // Stays 0 when there is no current season or no run in the player's league, and the text then
    // shows 0.
    int rewardWins = 0;
    if (const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(kChampion))
        if (const ChampionLeagueInfoWrapper* run =
                leagues->getLeagueInfo(kChampion, season->getSeasonInfo()._curSeasonId, leagues->getLeagueID(kChampion)))
            rewardWins = run->getLeagueInfo()._rewardWinCount;
    leagueui::setLabel(this, "<text>text1", leagueui::text("v65_gs0013", {{"##FIRSTWINCNT##", std::to_string(rewardWins)}}));
    return true;
}

void cChampionLeagueOnetimeRewardPopup::CloseSetPopup() {
    // A second OK or back press while the popup is closing stops here. Without this the reward
    // would be reset and the challenge result requested twice.
    if (getIsClosingPopup()) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    leagues->resetRewardInfo(kChampion, SEASON_REWARD_ONCE);
    closePopup(nullptr);
    // The next popup is requested only after the one-time reward has been reset and this popup has
    // begun to close.
    leagues->showResultPopup(cSceneManager::sharedClass()->getCurSceneID(), kChampion, SEASON_REWARD_CHALLENGE);
}

void cChampionLeagueOnetimeRewardPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    if (leagueui::isCommand(name, "<btn>ok") || leagueui::isCommand(name, "<btn>close")) CloseSetPopup();
}

// ---- reward strip ----

cChampionLeagueRewardLayer* cChampionLeagueRewardLayer::node() {
    auto* layer = new cChampionLeagueRewardLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The number of rewards chooses the layout: two items and a lucky item load "champ_reward_3".
// Three item slots and one lucky item keep the count between 1 and 4, as 0 has already returned
// null.
cChampionLeagueRewardLayer* cChampionLeagueRewardLayer::initReward(const CHAMPION_REWARD* row) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    if (!row || !items) return nullptr;
    const int n = positiveItems(*row);
    const int count = n + (row->skillUID > 0 ? 1 : 0);
    if (count == 0) return nullptr;
    char scene[32];
    std::snprintf(scene, sizeof scene, "champ_reward_%d", count);
    cChampionLeagueRewardLayer* strip = node();
    if (!strip->initWithMultiSceneOfFile(kChampionFile, scene)) return nullptr;
    int number = 0;
    // Fills the next numbered slot. The number counts rewards and not table slots, so ids 10, 0,
    // 20 go to reward_item1 and reward_item2 without a gap. Callers pass -1 for whichever of the
    // two ids does not apply.
    auto fill = [&](int itemId, int storeId) {
        ++number;
        char name[40];
        std::snprintf(name, sizeof name, "<layer>reward_item%d", number);
        // An item id the item table doesn't know gets no picture, but it keeps its slot and its
        // name is still set. The lucky item comes with item id -1 and skips that lookup.
        if (CCZqLayer* icon = strip->getControlAsCCZqLayer(name))
            if (itemId <= 0 || items->FindItemInfo(itemId)) cUtil::AddIconImage(icon, -1, itemId, storeId, 0, 0, false, false);
        std::snprintf(name, sizeof name, "<text>reward%d", number);
        cUtil::SetIconName(strip->getControlAsCCZqFont(name), itemId, storeId, 0, 0);
        leagueui::play(strip, "<scene>bg1", true);
    };
    for (int i = 0; i < 3; ++i)
        if (row->rewardItemIds[i] > 0) fill(row->rewardItemIds[i], -1);
    // The lucky item is filled after the items, so it takes the last slot of the layout.
    if (row->skillUID > 0) fill(-1, row->skillUID);
    return strip;
}
