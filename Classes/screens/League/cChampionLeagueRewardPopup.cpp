/*
 * Lists the league's repeat-win rewards, one row per win range, and marks where the player's
 * current run stands. The popup reads the league, its reward table and the run from
 * cLeagueManager, builds a row layer for each entry, then highlights the current row and darkens
 * those already passed. A scheduled tick refreshes the season's remaining time and closes the
 * popup when it runs out. Each row keeps its own reward data, so a press on an item can be turned
 * back into an id and shown as a name tooltip on the popup.
 */
#include "cChampionLeagueRewardPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqResizablePopup.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "LeagueUi.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"

using leagueui::kChampionFile;

namespace {
constexpr int kChampion = LEAGUE_SEASON_CHAMPION;
const engine::Color3B kPassedTint{96, 96, 96};


// The player's record of the current season and league, or null.
const ChampionLeagueInfoWrapper* currentRun(int leagueID) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(kChampion);
    return season ? leagues->getLeagueInfo(kChampion, season->getSeasonInfo()._curSeasonId, leagueID) : nullptr;
}
}  // namespace

// Centres the tooltip on the button, then pushes it back inside the screen; arrowShift is how far
// the arrow must move to keep pointing at the button. With buttonX 50, width 200 and screen 800,
// centred is -50, x becomes 10 and the shift is -60. With buttonX 760, centred is 660, x becomes
// 600 and the shift is 60.
LeagueTooltipPlace placeLeagueTooltip(float buttonX, float width, float screenWidth) {
    const float centred = buttonX - width / 2;
    float x = centred;
    if (x + width > screenWidth - 10) x = screenWidth - width;
    // The left limit is applied last, so a tooltip wider than the screen starts at 10 and runs
    // over on the right.
    if (x < 10) x = 10;
    return {x, centred - x};
}

// ---- the list ----

cChampionLeagueRewardPopup* cChampionLeagueRewardPopup::node() {
    auto* popup = new cChampionLeagueRewardPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cChampionLeagueRewardPopup::InitPop() {
    if (!initWithMultiSceneOfFile(kChampionFile, "champion_reward_pop", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cChampionLeagueRewardPopup::OnCommand);
    setCommandClickBackKey(this, &cChampionLeagueRewardPopup::onKeyBack);
    if (!UpdateRewardList()) return false;
    UpdateSeasonLimitTime(0);
    // The direct call above may already have closed the popup because the season is over. It then
    // returns without scheduling a tick for a closing popup, and still reports success.
    if (getIsClosingPopup()) return true;
    schedule(&cChampionLeagueRewardPopup::UpdateSeasonLimitTime, kTimeTick);
    return true;
}

// False means the league or its reward table could not be found, and InitPop fails with it. A
// layout without the scroll list still counts as success, with only the texts filled.
bool cChampionLeagueRewardPopup::UpdateRewardList() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const int leagueID = leagues->getLeagueID(kChampion);
    const auto& table = leagues->getLeagueTableList(kChampion);
    auto found = table.find(leagueID);
    if (found == table.end() || !found->second) return false;
    const CHAMPION_INFO info = *found->second;
    // The league row names its reward table through repeatWinreward, so different leagues can list
    // different rewards.
    const std::vector<CHAMPION_REWARD>* rows = leagues->getRewardTableList(kChampion, info.repeatWinreward);
    if (!rows) return false;
    const std::string title(info.challengeTitle, strnlen(info.challengeTitle, sizeof info.challengeTitle));
    leagueui::setLabel(this, "<text>title1", cStringTable::sharedClass()->getText(title.c_str()).c_str());
    const ChampionLeagueInfoWrapper* run = currentRun(leagueID);
    const int wins = run ? run->getLeagueInfo()._winCount : 0;
    leagueui::setLabel(this, "<text>win_info",
                       leagueui::text("v65_gs0028", {{"##CURRENTWINCNT##", std::to_string(wins)},
                                                     {"##MAXWINCNT##", std::to_string(leagues->getChallengeMaxWinCondition(kChampion, leagueID))}}));
    leagueui::setLabel(this, "<text>system_message",
                       leagueui::text("v65_gs0029", {{"##ENDLOSECNT##", std::to_string(info.loseCondition)}}));

    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>reward");
    if (!list) return true;
    std::vector<cChampionLeagueRewardInfoLayer*> passed;
    cChampionLeagueRewardInfoLayer* current = nullptr;
    {
        // The lock lives only for this block, so it covers emptying and refilling the list and is
        // gone before MoveSlotLogic works on the finished list.
        CCZqScrollLock lock(list);
        list->removeAllItems();
        for (const CHAMPION_REWARD& row : *rows) {
            cChampionLeagueRewardInfoLayer* layer = cChampionLeagueRewardInfoLayer::node();
            // A row that cannot be built is left out and the others are still listed.
            if (!layer || !layer->InitRewardInfo(this, &row, leagueID)) continue;
            list->addItem(layer);
            // With 5 wins, a row for 1 to 3 is passed, one for 4 to 6 is current and one for 7 to
            // 9 is neither. Both range ends are inclusive. Without a run no row is current, even
            // one that starts at 0.
            if (row.winConditionMax < wins) passed.push_back(layer);
            if (run && row.winConditionMin <= wins && wins <= row.winConditionMax) {
                current = layer;
            }
        }
    }
    if (current) {
        cUtil::MoveSlotLogic(current, list);
        current->BGAnimation(true);
    }
    // The tint reaches the descendants a row has at this moment, so it has to follow
    // InitRewardInfo, which adds the emblem and item cells.
    for (cChampionLeagueRewardInfoLayer* layer : passed)
        if (layer != current) leagueui::tintAll(layer, kPassedTint);
    return true;
}

void cChampionLeagueRewardPopup::UpdateSeasonLimitTime(float) {
    const int remain = cLeagueManager::sharedClass()->getSeasonRemainTime(kChampion);
    // Only a negative time ends the season; 0 still shows as remaining. The tick is unscheduled
    // first so that it does not close the popup again.
    if (remain < 0) {
        unschedule(&cChampionLeagueRewardPopup::UpdateSeasonLimitTime);
        leagueui::setLabel(this, "<text>time", leagueui::text("v65_gs0036"));
        closePopup(nullptr);
        return;
    }
    const std::string shown = leagueui::seasonLeftText(remain);
    leagueui::setLabel(this, "<text>time", shown);
}

void cChampionLeagueRewardPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (leagueui::isCommand(name, "<btn>close")) closePopup(nullptr);
}

void cChampionLeagueRewardPopup::onKeyBack() { closePopup(nullptr); }

// ---- a row ----

cChampionLeagueRewardInfoLayer* cChampionLeagueRewardInfoLayer::node() {
    auto* layer = new cChampionLeagueRewardInfoLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cChampionLeagueRewardInfoLayer::InitRewardInfo(cChampionLeagueRewardPopup* owner, const CHAMPION_REWARD* row, int leagueID) {
    if (!owner || !row || !initWithMultiSceneOfFile(kChampionFile, "champion_reward")) return false;
    m_owner = owner;
    setCommandTarget(this, &cChampionLeagueRewardInfoLayer::OnCommand);
    UpdateRewardInfo(row, leagueID);
    return true;
}

void cChampionLeagueRewardInfoLayer::UpdateRewardInfo(const CHAMPION_REWARD* row, int leagueID) {
    if (!row) return;
    // The row is kept because OnCommand later looks up the pressed reward in it.
    m_row = *row;
    if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>champ_emblem")) {
        emblem->removeAllChildren();
        // The emblem is drawn for the lowest win count of the range, so a row for 4 to 6 wins
        // shows the emblem for 4.
        cUtil::LeagueEmblem(kChampion, emblem, leagueID, row->winConditionMin, false);
    }
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (row->rewardItemIds[i] > 0) ++n;
    const int s = row->skillUID > 0 ? 1 : 0;
    char scene[32];
    std::snprintf(scene, sizeof scene, "champion_reward_%d", n + s);
    CCZqUILayer* items = leagueui::putLayout(this, "<layer>item_reward", kChampionFile, scene);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    int k = 0;
    // Puts one reward into the next cell; kind is 0 for an item and 1 for the lucky item. k goes
    // up before the cell is checked, so a missing cell does not shift the numbers of those after
    // it.
    auto fill = [&](int itemId, int storeId, int kind, int value) {
        ++k;
        char name[40];
        std::snprintf(name, sizeof name, "<layer>item_reward0%d", k);
        CCZqUILayer* cell = items ? leagueui::putLayout(items, name, kChampionFile, "item_reward") : nullptr;
        if (!cell) return;
        // The cells are layouts of their own, so their commands are directed to this row.
        cell->setCommandTarget(this, &cChampionLeagueRewardInfoLayer::OnCommand);
        if (CCZqLayer* icon = cell->getControlAsCCZqLayer("<layer>reward_item"))
            cUtil::AddIconImage(icon, -1, itemId, storeId, 0, 0, false, false);
        const _ITEM_INFO* info = kind == 0 && inventory ? inventory->GetItemInfo(itemId) : nullptr;
        const int64_t duration = info ? info->duration : 0;
        // The number is shown from a duration of 2 upwards. A smaller duration, an unknown item or
        // the lucky item leaves the label empty and hidden.
        if (kind == 0 && duration >= 2) {
            leagueui::setLabel(cell, "<text>num", std::to_string(duration));
        } else {
            leagueui::setLabel(cell, "<text>num", "");
            leagueui::show(cell, "<text>num", false);
        }
        leagueui::play(cell, "<scene>effect", true);
        // The tag packs kind and position for OnCommand: the second item gets 2, and a lucky item
        // in third place gets 103. With at most four rewards the position never reaches 100.
        if (engine::Node* button = cell->getControl("<btn>item")) button->setTag(kind * 100 + k);
        (void)value;
    };
    for (int i = 0; i < 3; ++i)
        if (row->rewardItemIds[i] > 0) fill(row->rewardItemIds[i], -1, 0, row->rewardItemIds[i]);
    if (s) fill(-1, row->skillUID, 1, row->skillUID);
    // A row starts without its background animation; the popup turns it on for the current row
    // after the list is built.
    BGAnimation(false);
    leagueui::play(this, "<scene>effect_emblem", true);
}

void cChampionLeagueRewardInfoLayer::BGAnimation(bool on) { leagueui::loopBackground(this, "<scene>bg_ani", on); }

void cChampionLeagueRewardInfoLayer::OnCommand(engine::Node* node, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (!m_owner || !node || !leagueui::isCommand(name, "<btn>item")) return;
    // Undoes the packing of the button's tag: 103 gives kind 1 and number 3.
    const int kind = node->getTag() / 100;
    const int number = node->getTag() % 100;
    int value = 0;
    if (kind == 1) {
        value = m_row.skillUID;
    } else {
        int k = 0;
        // Counts positive ids in the same order as UpdateRewardInfo, so the numbers agree even
        // with empty slots. For ids 10, 0, 20, number 2 finds 20.
        for (int i = 0; i < 3; ++i)
            if (m_row.rewardItemIds[i] > 0 && ++k == number) value = m_row.rewardItemIds[i];
    }
    showNameTooltip(node, kind, value);
}

void cChampionLeagueRewardInfoLayer::showNameTooltip(engine::Node* button, int kind, int value) {
    // The earlier tooltip is removed by its tag first, so a press on another item replaces it and
    // tooltips don't pile up.
    m_owner->removeChildByTag(cChampionLeagueRewardPopup::kItemNameTooltipTag);
    CCZqResizablePopup* tip = CCZqResizablePopup::simplePopup(kChampionFile, "tooltip_name_reward", false);
    if (!tip) return;
    // SetIconName is called without a label here, just for the name it returns. The id that does
    // not apply is passed as -1.
    const std::string text = kind == 0 ? cUtil::SetIconName(nullptr, value, -1, 0, 0) : cUtil::SetIconName(nullptr, -1, value, 0, 0);
    const engine::Size start = tip->getContentSize();
    // The tooltip may grow to five times its starting height but no wider. Placement has to wait
    // until resizeWithText is done, since it uses the final size.
    tip->setMaxPopupSize(engine::Size(start.width, start.height * 5));
    tip->resizeWithText(text.c_str(), nullptr);
    // The button's position is relative to its parent inside the row, so it is converted to world
    // coordinates before being compared with the screen width.
    const engine::Vec2 at = button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition()) : button->getPosition();
    const float screen = engine::Director::getInstance()->getWinSize().width;
    const LeagueTooltipPlace place = placeLeagueTooltip(at.x, tip->getContentSize().width, screen);
    tip->setPosition(engine::Vec2(place.x, at.y + button->getContentSize().height / 2));
    if (engine::Node* arrow = tip->getControl("<scene>tooltip")) {
        const float half = arrow->getContentSize().width / 2 + 6;
        const float width = tip->getContentSize().width;
        // Keeps the arrow within the tooltip. For a 20 wide arrow and a 200 wide tooltip, half is
        // 16 and the arrow stays between 16 and 184: from 100 a shift of -60 gives 40, while -95
        // would give 5 and is held at 16.
        arrow->setPositionX(std::max(half, std::min(arrow->getPositionX() + place.arrowShift, width - half)));
    }
    m_owner->addChild(tip, 10, cChampionLeagueRewardPopup::kItemNameTooltipTag);
}
