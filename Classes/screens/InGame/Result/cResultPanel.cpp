// The result screen's layout: the frame, the sliding panel, my summary, the rankings, each
// player's row, the currency-event strip, the bonus or penalty and the bonus icon grid.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "cResult.h"
#include "cResultPopups.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/LeagueRewardInfo.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
// Select seed type that switches the panel to the "_champ" scenes, replaces the rank score with CP
// in each row, and leaves the rank bonus strip and the bonus icon grid empty.
constexpr int kSeedChampion = 6;
constexpr float kSlideSeconds = 0.5f;
// A result row carrying this user id earns the grid its "bonus_icon10", see updateBonusEmblems().
constexpr int64_t kEventUser = 9000000000000000000LL;
// The buff that keeps the rank score of a lost match.
constexpr int kBuffProtectScore = 9;

int seedType() { return cGlobal::sharedClass()->getSelectSeedType(); }
// Both seed types share the "_jackpot" scenes and the LEAGUE_SEASON_JACKPOT league, so test
// through this helper and not against one of the numbers.
bool jackpot(int seed) { return seed == 4 || seed == 5; }
std::string money(int64_t value) { return cUtil::NumToMoney(value, -1, "_").c_str(); }
using uitext::text;
using uilayout::show;
// Does nothing when the layer or the control is missing. The row and summary scenes are filled by
// the same routines, and a scene may leave out a number it doesn't show.
void setNumber(CCZqUILayerEx* layer, const char* control, const std::string& value) {
    if (cImgNumber* number = layer ? layer->getControlAsImgNumber(control) : nullptr) number->SetText(value.c_str(), false);
}
// Swaps only the first occurrence of the marker. A text without the marker comes back unchanged,
// so a translation that lacks it still shows.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}
}  // namespace

// Picks the N in the "WinList_N" and "LoseList_N" scene names. 1 and 2 players share the list of
// 2, 3 gets its own, and everything else, including the 0 passed when there is no room info, gets
// the list of 4.
int cResult::listSizeFor(int startUserNum) {
    if (startUserNum == 1 || startUserNum == 2) return 2;
    if (startUserNum == 3) return 3;
    return 4;
}

// Sums the base gold and its booster, event and team parts, so 1000 + 200 + 50 + 0 shows as 1250.
// A null row counts as 0.
int64_t cResult::getTotalGold(const GAMEOVERUSERINFO* row) {
    if (!row) return 0;
    return row->getUserGold + row->getUserGoldBooster + row->getUserGoldEvent + row->getUserGoldTeam;
}

int64_t cResult::getTotalCP(const GAMEOVERUSERINFO* row) {
    return row ? row->tGetCp + row->tGetMvpCP : 0;
}

// True only for a row of my own account that was played under dual control, where one user holds
// two seats. Without lobby info no row counts as mine.
bool cResult::isMyDualRow(const GAMEOVERUSERINFO& row) const {
    cPlayer* lobby = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return lobby && row.userUID == lobby->GetUserInfo()->userUID && row.stPs.cDualControl != 0;
}

// Finds the other seat of a dual-control pair: a row of the same team with a different
// cDualControl value. It doesn't compare user ids, so the answer is only meaningful for rows that
// pass isMyDualRow(), which is how leadsDualControl() uses it.
const GAMEOVERUSERINFO* cResult::dualPartner(const GAMEOVERUSERINFO& row) const {
    if (!getResult()) return nullptr;
    for (const GAMEOVERUSERINFO& other : getResult()->Gui)
        if (&other != &row && other.cTeamNo == row.cTeamNo && other.stPs.cDualControl != row.stPs.cDualControl)
            return &other;
    return nullptr;
}

// Returns -1 when there is no partner row. Since leadsDualControl() asks for other < mine, -1
// loses to an amount of zero or more and the row keeps its normal look. The RP and CP variants
// below follow the same convention.
int64_t cResult::getOtherPlayerGold_ForDualControl(const GAMEOVERUSERINFO& row) const {
    const GAMEOVERUSERINFO* other = dualPartner(row);
    return other ? getTotalGold(other) : -1;
}

int64_t cResult::getOtherPlayerRP_ForDualControl(const GAMEOVERUSERINFO& row) const {
    const GAMEOVERUSERINFO* other = dualPartner(row);
    return other ? other->getRankScore : -1;
}

int64_t cResult::getOtherPlayerCP_ForDualControl(const GAMEOVERUSERINFO& row) const {
    const GAMEOVERUSERINFO* other = dualPartner(row);
    return other ? getTotalCP(other) : -1;
}

// Decides which of my two seats shows a value in the normal style. The larger amount leads, and on
// a tie seat 1 does: with 500 and 500, seat 1 stays normal and seat 2 is greyed, so both are never
// greyed or lit together. Rows that aren't my dual control always lead.
bool cResult::leadsDualControl(const GAMEOVERUSERINFO& row, int64_t mine, int64_t other) const {
    if (!isMyDualRow(row)) return true;
    return other < mine || (other == mine && row.stPs.cDualControl == 1);
}

CCZqPopupX* cResult::createResultInfoPopup(bool win) {
    std::string scene = win ? "Bg_Win" : "Bg_Lose";
    if (seedType() == kSeedChampion) scene += "_champ";
    return CCZqPopupX::simplePopup(kFile, scene.c_str(), false);
}

namespace {
// The player's league emblem: the current season's run of the league, else the run that
// completed a challenge; a run without wins shows the completed run's count.
void addLeagueEmblem(CCZqLayer* layer, int type) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const ChampionLeagueInfoWrapper* complete = leagues->getChallengeCompleteInfo(type);
    int league = leagues->getLeagueID(type);
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(type);
    // A season without a matching league record leaves run null, which sends the choice to the
    // completed challenge below.
    const ChampionLeagueInfoWrapper* run =
        season ? leagues->getLeagueInfo(type, season->getSeasonInfo()._curSeasonId, league) : nullptr;
    int wins = 0;
    if (run) {
        wins = run->getLeagueInfo()._winCount;
        // Only the win count is borrowed here, the league id stays the current one. A current run
        // with 0 wins and a completed run with 3 shows the current league with 3 wins.
        if (wins == 0 && complete) wins = complete->getLeagueInfo()._winCount;
    } else if (complete) {
        league = complete->getLeagueInfo()._leagueId;
        wins = complete->getLeagueInfo()._winCount;
    }
    cUtil::LeagueEmblem(type, layer, league, wins, false);
}
}  // namespace

// Builds the node chain info layer, clip, holder, panel, each added under its own tag.
// getResultInfoUI() walks the same chain by those tags, so a change to the nesting or the tags
// must be made in both places. The summary sub-layers are added last, into the panel's own info
// control.
void cResult::createResultInfoLayer(bool win) {
    CCZqLayer* info = getCurResult() ? getCurResult()->getControlAsCCZqLayer("<_layer>info") : nullptr;
    if (!info) return;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int seed = seedType();
    char name[40];
    // Two players who won in the champion seed get "WinList_2_champ"; three who lost in a jackpot
    // seed get "LoseList_3_jackpot".
    std::snprintf(name, sizeof(name), "%s_%d", win ? "WinList" : "LoseList", listSizeFor(room ? room->startUserNum : 0));
    std::string scene = name;
    if (seed == kSeedChampion) scene += "_champ";
    else if (jackpot(seed)) scene += "_jackpot";
    CCZqUILayerEx* panel = CCZqUILayerEx::simpleUI(kFile, scene.c_str());
    if (!panel) return;
    panel->setCommandTarget(this, &cResult::OnCommand);
    const engine::Size size = info->getContentSize();
    // The clip is as large as the info layer, so the parts of a taller panel that slide beyond it
    // are cut off and don't draw over the frame.
    CCZqClippingLayer* clip = CCZqClippingLayer::createClippingLayer(engine::Rect(0, 0, size.width, size.height), nullptr);
    CCZqLayer* holder = CCZqLayer::node();
    if (!clip || !holder) return;
    holder->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // The same height that scrollAction() computes for RESULT_INFO_SHOWN, so the panel starts in
    // the shown position. Keep the two formulas alike, or the first slide back would end somewhere
    // else.
    panel->setPositionY(size.height - panel->getContentSize().height);
    holder->addChild(panel, 0, kPanelTag);
    clip->addChild(holder, 0, kPanelHolderTag);
    info->addChild(clip, 0, kPanelClipTag);
    if (seed == kSeedChampion || jackpot(seed))
        if (CCZqLayer* champ = panel->getControlAsCCZqLayer("<_layer>champ"))
            addLeagueEmblem(champ, seed == kSeedChampion ? LEAGUE_SEASON_CHAMPION : LEAGUE_SEASON_JACKPOT);
    if (CCZqLayer* mine = panel->getControlAsCCZqLayer("<layer>info")) {
        const bool team = room && room->cTeamFlag == 1;
        // The champion suffix applies to solo and team summaries, but the jackpot suffix to solo
        // only: a team match in a jackpot seed loads the plain "team_bg_my" and "team_bg_team".
        const std::string suffix = seed == kSeedChampion ? "_champ" : (jackpot(seed) && !team ? "_jackpot" : "");
        if (team) {
            if (CCZqUILayerEx* my = CCZqUILayerEx::simpleUI(kFile, ("team_bg_my" + suffix).c_str())) {
                my->adjustUINodeToPivot(true);
                mine->addChild(my, 0, kMyInfoTag);
            }
            if (CCZqUILayerEx* mates = CCZqUILayerEx::simpleUI(kFile, ("team_bg_team" + suffix).c_str())) {
                mates->adjustUINodeToPivot(true);
                mine->addChild(mates, 0, kTeamInfoTag);
            }
        } else if (CCZqUILayerEx* solo = CCZqUILayerEx::simpleUI(kFile, ("solo_bg" + suffix).c_str())) {
            mine->addChild(solo, 0, kMyInfoTag);
        }
    }
}

// Returns null at the first missing link, so it is valid to call before createResultInfoLayer()
// has run. The summary, team and bonus list getters below all start from here and pass that null
// on.
CCZqUILayerEx* cResult::getResultInfoUI() const {
    CCZqLayer* info = getCurResult() ? getCurResult()->getControlAsCCZqLayer("<_layer>info") : nullptr;
    engine::Node* clip = info ? info->getChildByTag(kPanelClipTag) : nullptr;
    engine::Node* holder = clip ? clip->getChildByTag(kPanelHolderTag) : nullptr;
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(kPanelTag)) : nullptr;
}

CCZqUILayerEx* cResult::getResultMyInfoUI() const {
    CCZqUILayerEx* panel = getResultInfoUI();
    CCZqLayer* info = panel ? panel->getControlAsCCZqLayer("<layer>info") : nullptr;
    return info ? dynamic_cast<CCZqUILayerEx*>(info->getChildByTag(kMyInfoTag)) : nullptr;
}

CCZqUILayerEx* cResult::getResultTeamInfoUI() const {
    CCZqUILayerEx* panel = getResultInfoUI();
    CCZqLayer* info = panel ? panel->getControlAsCCZqLayer("<layer>info") : nullptr;
    // Null in a solo match, where only the kMyInfoTag layer is created. setUserResultInfo()
    // accepts that null and does nothing.
    return info ? dynamic_cast<CCZqUILayerEx*>(info->getChildByTag(kTeamInfoTag)) : nullptr;
}

CCZqScrollLayerEx* cResult::getBonusScrollListLayer() const {
    CCZqUILayerEx* panel = getResultInfoUI();
    return panel ? panel->getControlAsCCZqScrollLayerEx("<_scroll>bonus") : nullptr;
}

// Stores the target state first, because scrollActionEnd() reads it after the slide to choose the
// button art. The state is stored even when there is no panel to move.
void cResult::scrollAction(enResultInfoType type) {
    setResultInfoType(type);
    CCZqUILayerEx* panel = getResultInfoUI();
    CCZqLayer* info = getCurResult() ? getCurResult()->getControlAsCCZqLayer("<_layer>info") : nullptr;
    if (!panel || !info) return;
    // With an info height of 300 and a panel height of 500 the shown position is 300 - 500 = -200;
    // the other state moves to 0.
    const float y = type == RESULT_INFO_SHOWN ? info->getContentSize().height - panel->getContentSize().height : 0.0f;
    // Drops a slide still under way together with its end callback, so a quick second press starts
    // from the current position and the button art is changed once, for the latest state.
    panel->stopAllActions();
    panel->runAction(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(type == RESULT_INFO_SHOWN ? panel->getPositionX() : 0, y)),
        engine::CallFunc::create(this, &cResult::scrollActionEnd)));
}

void cResult::scrollActionEnd() {
    CCZqUILayerEx* panel = getResultInfoUI();
    auto* button = panel ? dynamic_cast<CCZqMenuItemSprite*>(panel->getControl("<btn>open")) : nullptr;
    if (!button) return;
    // The disabled state reuses the normal art, so only two sprites per state are needed.
    const bool hidden = getResultInfoType() == RESULT_INFO_HIDDEN;
    const char* normal = hidden ? "my_btn2" : "my_btn1";
    const char* pressed = hidden ? "my_btn2_s" : "my_btn1_s";
    button->setNormalSprite(CCZqSprite::spriteMultiSceneWithFile(kFile, normal));
    button->setSelectedSprite(CCZqSprite::spriteMultiSceneWithFile(kFile, pressed));
    button->setDisabledSprite(CCZqSprite::spriteMultiSceneWithFile(kFile, normal));
}

void cResult::setUserResultMyInfo(char teamFlag, bool win, int rank, CCZqUILayerEx* layer,
                                  const GAMEOVERUSERINFO& row) {
    // Fills the common row controls first; the lines below add what only my own summary has, the
    // team icon and the currency-event strip.
    setUserResultInfo(teamFlag, win, rank, layer, row);
    if (!layer) return;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const bool team = room && room->cTeamFlag == 1;
    if (CCZqSprite* icon = layer->getControlAsCCZqSprite("<_scene>team_icon")) {
        icon->setVisible(team);
        if (team) icon->setMultiSceneWithName(row.cTeamNo == 1 ? "redteam_icon" : "blueteam_icon", true);
    }
    setCurrencyEventUI(teamFlag, layer, row);
}

void cResult::setUserResultTeamInfo(char teamFlag, bool win, int rank, CCZqUILayerEx* layer,
                                    const GAMEOVERUSERINFO& row) {
    setUserResultInfo(teamFlag, win, rank, layer, row);
}

// Works out who gets the highlight. In a team match it is a winning row with at least 1 team gold,
// in a solo match the row whose MyRank is 0, whatever the win flag says. Other teamFlag values
// leave the controls unfilled.
void cResult::setUserResultInfo(char teamFlag, bool win, int rank, CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row) {
    if (!layer) return;
    layer->adjustUINodeToPivot(true);
    if (teamFlag == 1) setResultCharInfo(layer, row, rank, win && row.getUserGoldTeam >= 1);
    else if (teamFlag == 0) setResultCharInfo(layer, row, rank, row.MyRank == 0);
}

// Fills one row for both the ranking list and the summaries. The scenes differ in which controls
// they hold, so each control is looked up by name and the missing ones are skipped. The rank is
// zero-based.
void cResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    if (!layer) return;
    // A row without a user is an empty seat: it shows the bankruptcy mark, hides name, rank and
    // the other marks, and stops before the face, money and emblem lookups.
    if (row.userUID == 0) {
        show(layer, "<_scene>mvp", false);
        show(layer, "<_scene>bankruptcy", true);
        show(layer, "<_text>UserName", false);
        show(layer, "<_imgNum>rank", false);
        show(layer, "<_scene>zombie_icon", false);
        return;
    }
    const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(row.ServPNum);
    if (m_activeSkills.empty()) {
        stShowActiveSkillInfo entry;
        entry.clientPNum = slot;
        for (const ACTIVE_SKILL_INFO& skill : {row.stSkillGoldBooster, row.stSkillCPBooster, row.stSkillProtectWin})
            if (skill.iSkillUID > 0) entry.skills.push_back(skill);
        m_activeSkills.push_back(entry);
    }
    show(layer, "<_scene>bankruptcy", false);
    show(layer, "<_text>bankruptcy", false);
    addRowFace(layer, row, slot);
    // The name is a fixed-size array that may be filled to its last byte without a terminator, so
    // its length is bounded by the array size.
    const std::string nick(row.NickName, strnlen(row.NickName, sizeof(row.NickName)));
    resultpopups::setLabel(layer, "<_text>UserName", nick.c_str());
    const int seed = seedType();
    // A value of my dual control that does not lead is greyed: the plain number hides and the
    // disabled one shows it.
    auto value = [&](const char* label, const char* number, const char* disabled, const char* colourKey,
                     int64_t amount, int64_t other) {
        const std::string shown = money(amount);
        resultpopups::setLabel(layer, label, shown.c_str());
        setNumber(layer, number, shown);
        // The disabled number is hidden before the early return, so a leading value shows only the
        // plain number whatever the scene's default was.
        show(layer, disabled, false);
        if (leadsDualControl(row, amount, other)) return;
        if (CCZqFont* font = layer->getControlAsCCZqFont(label)) {
            font->setTextColor(cStringTable::sharedClass()->getFontColor(colourKey));
        }
        show(layer, number, false);
        show(layer, disabled, true);
        setNumber(layer, disabled, shown);
    };
    value("<_text>money", "<_imgNum>money", "<_imgNum>money_disable", "v66_in1047", getTotalGold(&row),
          getOtherPlayerGold_ForDualControl(row));
    value("<_text>record", "<_imgNum>record", "<_imgNum>record_disable", "v66_in1048", row.getRankScore,
          getOtherPlayerRP_ForDualControl(row));
    if (seed == kSeedChampion) {
        // These must come after the record value above, which may just have made the disabled
        // number visible. The champion seed shows CP in the lp controls in place of the rank
        // score.
        show(layer, "<_text>record", false);
        show(layer, "<_imgNum>record", false);
        show(layer, "<_imgNum>record_disable", false);
        value("<_text>lp", "<_imgNum>lp", "<_imgNum>lp_disable", "v66_in1047", getTotalCP(&row),
              getOtherPlayerCP_ForDualControl(row));
    } else if (jackpot(seed)) {
        setJackpotWinReward(layer);
    }
    show(layer, "<_scene>mvp", highlight);
    if (CCZqFont* bonus = layer->getControlAsCCZqFont("<_text>LevelBounus")) {
        std::string formatted;
        // The label's own scene text is the format into which the bonus is put. If formatting
        // fails, the text stays as it was.
        const std::string format = bonus->getText().c_str();
        if (SafeFormat::format(formatted, format.c_str(), "s", money(row.getRankScoreBonus).c_str()))
            bonus->setText(formatted.c_str());
    }
    if (seed == kSeedChampion) {
        resultpopups::setLabel(layer, "<_text>weekScore", "");
    } else {
        // A negative weekly score is shown as 0; DefencMyRp() applies the same floor when it
        // rewrites this label.
        const int64_t week = row.weekRankScore < 0 ? 0 : row.weekRankScore;
        resultpopups::setLabel(layer, "<_text>weekScore", replaced(text("s11763"), "##rpsum##", money(week)).c_str());
    }
    setNumber(layer, "<_imgNum>rank", std::to_string(rank + 1));
    if (CCZqLayer* emblem = layer->getControlAsCCZqLayer("<_layer>emblem"))
        if (const cPlayer* seat = slot >= 0 ? cInGameHelper::sharedClass()->GetPlayerInfo(slot) : nullptr) {
            const uint8_t dual = row.stPs.cDualControl;
            // cDualControl doubles as the deck side for the emblem. A value outside the enum falls
            // back to the normal side, so the cast never yields an unknown one.
            const EDECK_LOW_TYPE side = dual < EDECKLOW_MAX ? static_cast<EDECK_LOW_TYPE>(dual) : EDECKLOW_NORMAL;
            cUtil::addEmblem(emblem, seat->GetUserInfo()->lastWeek_AllRank, seat->GetUserInfo()->lastWeek_TotalUser,
                             true, true, side);
        }
    show(layer, "<_scene>zombie_icon", false);
}

void cResult::addRowFace(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int slot) {
    if (slot < 0) return;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    CCZqLayer* face = layer ? layer->getControlAsCCZqLayer("<_layer>face") : nullptr;
    CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(slot, false);
    if (!items || !face || !piece) return;
    // The border is drawn only if the equipped skin or the character itself is a known item; one
    // of the two is enough.
    if (!items->GetItemInfo(row.stCharInfo.EquipSkinItemInfoUID) && !items->GetItemInfo(row.stCharInfo.itemInfoUID))
        return;
    if (CCZqSpriteACT* border = piece->getFaceSpr(face, "hud_R")) face->addChild(border, 2);
}

// The jackpot league's win reward of this match: the won amount (or the no-reward text) and the
// score line, both in the large-unit money style.
void cResult::setJackpotWinReward(CCZqUILayerEx* layer) {
    const auto* reward =
        dynamic_cast<const WinRewardInfo*>(cLeagueManager::sharedClass()->getRewardInfo(LEAGUE_SEASON_JACKPOT, 4));
    // The cast gives null both for a missing record and for a record of another reward type.
    // Either way the row shows the no-reward text, which is why visibility is set before the early
    // return below.
    const bool won = reward && reward->rewardValue > 0;
    show(layer, "<_imgNum>score", won);
    show(layer, "<_text>score_none", !won);
    if (won) setNumber(layer, "<_imgNum>score", cUtil::NumToKorAccountMoney(reward->rewardValue, 4, true).c_str());
    if (!reward) {
        engine::log("cResult: no jackpot win reward record");
        return;
    }
    const std::string score = cUtil::NumToKorAccountMoney(reward->winScore, 4, true).c_str();
    resultpopups::setLabel(layer, "<_text>final_score", replaced(text("v67_gs0137"), "##CURRENTRONDEL##", score).c_str());
}

// Lays the rows out from the top of the list. Mine takes the top place whatever its rank, and the
// others follow in result order beneath it, each still showing its true rank because the loop
// index is passed on as the rank.
void cResult::createResultSingleRankingLayer(GAMEOVERRESULT* result, bool win) {
    CCZqUILayerEx* panel = getResultInfoUI();
    CCZqLayer* list = panel ? panel->getControlAsCCZqLayer("<layer>userlist") : nullptr;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!list || !result || !room) return;
    // The result is read for at most four rows, so a larger start count must not run past them.
    const int count = room->startUserNum > 4 ? 4 : room->startUserNum;
    engine::log("START USER COUNT : %d", count);
    if (count <= 0) return;
    const float height = list->getContentSize().height;
    const std::string suffix = seedType() == kSeedChampion ? "_champ" : "";
    int others = 0;
    for (int i = 0; i < count; ++i) {
        const GAMEOVERUSERINFO& row = result->Gui[i];
        const bool mine = row.userUID != 0 && i == getMyRankIndex() &&
                          cInGameHelper::sharedClass()->GetPNum_ByServPN(row.ServPNum) == 0;
        const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(row.ServPNum);
        // A row whose server number maps to no seat is skipped before others is counted, so it
        // leaves no gap in the list.
        if (slot < 0 || slot > 3) {
            engine::log("SPNUM : %d , PNUM : %d", row.ServPNum, slot);
            continue;
        }
        CCZqUILayerEx* rowLayer = CCZqUILayerEx::simpleUI(kFile, ((mine ? "_myWinList" : "_etcCharList") + suffix).c_str());
        if (!rowLayer) continue;
        const float rowHeight = rowLayer->getContentSize().height;
        if (mine) {
            rowLayer->setPositionY(height - rowHeight);
            setMyResult(rowLayer);
        } else {
            ++others;
            // Steps down by an equal share of the list per row. With a height of 400, 4 players
            // and rows 90 high, mine sits at 310 and the others at 210, 110 and 10.
            rowLayer->setPositionY(height - rowHeight - (height / count) * others);
        }
        setUserResultInfo(0, win, i, rowLayer, row);
        list->addChild(rowLayer);
    }
}

// Splits the rows into two lists of two places, my team in the upper half and the other team in
// the lower. The same pass fills the team-mate summary, so the panel must already exist.
void cResult::createResultTeamRankingLayer(GAMEOVERRESULT* result, bool win) {
    cPlayer* me = myPlayer();
    CCZqUILayerEx* panel = getResultInfoUI();
    CCZqLayer* list = panel ? panel->getControlAsCCZqLayer("<layer>userlist") : nullptr;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!me || !list || !result || !room) return;
    // Without a rank index for me, colour 1 is taken as mine.
    const int myColour = getResult() && getMyRankIndex() >= 0 ? result->Gui[getMyRankIndex()].cTeamNo : 1;
    const char otherColour = static_cast<char>(myColour == 1 ? 2 : 1);
    const float height = list->getContentSize().height;
    CCZqUILayer* mineList = createTeamListLayer(static_cast<char>(myColour), result, win, true);
    // The opposing list gets the inverted flag, so one side shows the win mark and the other the
    // lose mark.
    CCZqUILayer* otherList = createTeamListLayer(otherColour, result, !win, false);
    if (mineList) {
        mineList->setPosition(engine::Vec2(0, height / 2));
        list->addChild(mineList);
    }
    if (otherList) {
        otherList->setPosition(engine::Vec2(0, 0));
        list->addChild(otherList);
    }
    int toOther = 0;
    const int count = room->startUserNum > 4 ? 4 : room->startUserNum;
    for (int i = 0; i < count; ++i) {
        const GAMEOVERUSERINFO& row = result->Gui[i];
        // The other list has places List1 and List2 only. Once two rows have gone there, any
        // further row is put on my side, so List3 is never asked for.
        const bool mineTeam = row.cTeamNo == myColour || toOther >= 2;
        if (mineTeam) {
            const bool own = row.userUID != 0 && i == getMyRankIndex();
            // My own row goes to the first place and a team-mate to the second, whichever of them
            // comes first in the result.
            CCZqLayer* slot = mineList ? mineList->getControlAsCCZqLayer(own ? "<layer>List1" : "<layer>List2") : nullptr;
            if (slot) setTeamWinStateMakeUI(slot, row.MyRank == 0, row, i);
            if (!own) setUserResultTeamInfo(1, row.MyRank == 0, row.MyRank, getResultTeamInfoUI(), row);
        } else {
            ++toOther;
            char name[24];
            std::snprintf(name, sizeof(name), "<layer>List%d", toOther);
            CCZqLayer* slot = otherList ? otherList->getControlAsCCZqLayer(name) : nullptr;
            if (slot) setTeamWinStateMakeUI(slot, row.MyRank == 0, row, i);
        }
    }
}

CCZqUILayer* cResult::createTeamListLayer(char team, GAMEOVERRESULT* result, bool win, bool mine) {
    if (!getResultInfoUI()) return nullptr;
    CCZqUILayer* layer = CCZqUILayer::simpleUI(kFile, "_teamList");
    if (layer) createTeamMark(layer, team, result, win, mine);
    return layer;
}

void cResult::createTeamMark(CCZqUILayer* layer, char team, GAMEOVERRESULT*, bool win, bool) {
    CCZqLayer* icon = layer ? layer->getControlAsCCZqLayer("<layer>win_icon1") : nullptr;
    if (!icon) return;
    // Team 1 is red and any other value blue, as with the team icon in my summary: a win of team 2
    // gives "team_win_blue".
    const char* scene = win ? (team == 1 ? "team_win_red" : "team_win_blue") : (team == 1 ? "team_lose_red" : "team_lose_blue");
    if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kFile, scene)) icon->addChild(mark);
}

void cResult::setTeamWinStateMakeUI(CCZqLayer* slot, bool win, const GAMEOVERUSERINFO& row, int index) {
    if (!slot) return;
    const std::string suffix = seedType() == kSeedChampion ? "_champ" : "";
    cPlayer* lobby = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const bool own = row.userUID != 0 && cInGameHelper::sharedClass()->GetPNum_ByServPN(row.ServPNum) == 0;
    // My second dual-control seat isn't local seat 0 but belongs to my account, so it gets the
    // "my" row scene as well. Only the seat 0 row is passed to setMyResult(), so the two don't
    // compete for it.
    const bool secondSeat = lobby && row.userUID == lobby->GetUserInfo()->userUID && row.stPs.cDualControl == 2;
    CCZqUILayerEx* rowLayer =
        CCZqUILayerEx::simpleUI(kFile, ((own || secondSeat ? "_myWinList_team" : "_etcCharList_Team") + suffix).c_str());
    if (!rowLayer) return;
    if (own) setMyResult(rowLayer);
    setUserResultInfo(1, win, index, rowLayer, row);
    slot->addChild(rowLayer);
}

void cResult::setCurrencyEventUI(char teamFlag, CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row) {
    // The first entry decides whether there is a strip at all; a second currency without a first
    // one isn't shown.
    if (!layer || row.stMapEventInfos[0].iCurrencyValue <= 0) return;
    CCZqLayer* holder = layer->getControlAsCCZqLayer("<layer>EventGoldmap");
    if (!holder) return;
    const bool second = row.stMapEventInfos[1].iCurrencyValue >= 1;
    // Solo uses EventGoldmap1 for one currency and 3 for two, team uses 2 and 4. The scene must
    // match the entry count, because the loop below fills money2 and icon2 only when there is a
    // second entry.
    const char* scene = teamFlag ? (second ? "EventGoldmap4" : "EventGoldmap2") : (second ? "EventGoldmap3" : "EventGoldmap1");
    CCZqUILayerEx* strip = CCZqUILayerEx::simpleUI(kFile, scene);
    if (!strip) return;
    for (int i = 0; i < (second ? 2 : 1); ++i) {
        const sMapEventInfo& event = row.stMapEventInfos[i];
        setNumber(strip, i == 0 ? "<_imgNum>money" : "<_imgNum>money2", "+" + money(event.iCurrencyValue));
        if (CCZqSprite* icon = strip->getControlAsCCZqSprite(i == 0 ? "<scene>icon1" : "<scene>icon2"))
            icon->setMultiSceneWithName(("goldmap_icon" + std::to_string(event.iCurrencyType)).c_str(), true);
    }
    holder->addChild(strip);
}

void cResult::AddRankBonusInfo(const ROOMINFO*, bool win, const GAMEOVERRESULT* result) {
    if (seedType() == kSeedChampion || !result) return;
    // The sign is dropped because the scene tells the direction: -15 on a loss shows as "15%" in
    // the "Penalty" scene. A bonus of 0 adds nothing.
    const int bonus = std::abs(static_cast<int>(result->Gui[getMyRankIndex() & 3].shRelativeBonus));
    if (bonus == 0) return;
    CCZqUILayerEx* mine = getResultMyInfoUI();
    CCZqLayer* holder = mine ? mine->getControlAsCCZqLayer("<layer>bonus") : nullptr;
    if (!holder) return;
    CCZqUILayer* scene = CCZqUILayer::simpleUI(kFile, win ? "bonus" : "Penalty");
    if (!scene) return;
    char percent[16];
    std::snprintf(percent, sizeof(percent), "%d%%", bonus);
    resultpopups::setLabel(scene, "<text>percent", percent);
    holder->addChild(scene);
}

// Maps a finish type to its icon scene. Some types share one, such as 2 and 4 with "bonus_icon20",
// while 0 and 17 build the name from their number. An unlisted type gives an empty name, which the
// caller takes as no icon.
std::string cResult::getMonopolyMultiSceneName(EFinishType finish) {
    char name[40];
    switch (static_cast<int>(finish)) {
    case 0:
    case 17: std::snprintf(name, sizeof(name), "bonus_icon_finish_%d", static_cast<int>(finish)); return name;
    case 1: return "bonus_icon19";
    case 2:
    case 4: return "bonus_icon20";
    case 3:
    case 5: return "bonus_icon21";
    case 8: return "bonus_icon22";
    case 9: return "bonus_icon23";
    case 10: return "bonus_icon24";
    case 11: return "bonus_icon25";
    case 12: return "bonus_icon2";
    case 13: return "bonus_icon3";
    case 14: return "bonus_icon4";
    default: return {};
    }
}

// The last parameter isn't used for placement: the order of the calls sets the order of the icons.
// Callers fetch the item they just added as the last one in the list.
void cResult::addGridScrollLayerItem(const char* scene, CCZqScrollLayerEx* list, int) {
    if (!scene || !list) return;
    CCZqUILayerEx* item = CCZqUILayerEx::simpleUI(kFile, scene);
    if (!item) return;
    list->lockUpdateItem();
    list->addItem(item);
    list->unlockUpdateItem();
}

bool cResult::isEventBonusOn(int eventId, int eventKind, bool a, bool b) {
    cGlobal* global = cGlobal::sharedClass();
    // Differing flags ask only for the running event; equal flags go on to the inventory, where
    // both the event record and my progress record must exist.
    if (a != b) return global->checkValidEvent(eventId);
    cInventory* inventory = global->getInventory();
    cEventInfo* event = inventory ? inventory->GetEventInfoByKind(eventKind) : nullptr;
    cEventUserInfo* progress = inventory ? inventory->GetEventUserInfoByKind(eventKind) : nullptr;
    // With both records the answer is yes whatever the match-start flag and the sequence
    // numbers say; they only decide whether flag bytes of the event record are cleared, and
    // the record as kept names no such bytes, so nothing is cleared.
    return event && progress;
}

bool cResult::CheckNoviceEventBuff() {
    cGlobal* global = cGlobal::sharedClass();
    const cPlayer* me = global->GetMyPlayerInfoInLobby();
    // Holds while the expiry time lies strictly after the server time; at the exact second of
    // expiry the icon is gone.
    return me && me->GetUserInfo()->newUserPackageExpireTime > global->getServerTime();
}

void cResult::addBuffIcons(CCZqScrollLayerEx* list, bool win) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return;
    for (const BUFF_SYSTEM_INFO& buff : cBuffSystemManager::sharedClass()->getOwnedBuffs()) {
        const _BUFF_SYSTEM_DATA_INFO* data = items->GetBuffSystemData(buff.BuffCD);
        if (!data) continue;
        // The icon name is a fixed-size array and is read with a bound. An empty name and the text
        // "0" both mean that the buff has no icon on this screen.
        const std::string scene(data->GameResultBuffIcon, strnlen(data->GameResultBuffIcon, sizeof(data->GameResultBuffIcon)));
        if (scene.empty() || scene == "0") continue;
        // The score protection has an effect only on a lost match, so its icon is left out after a
        // win.
        if (data->BuffEffectType == kBuffProtectScore && win) continue;
        addGridScrollLayerItem(scene.c_str(), list, 0);
        AddBuffIcon(dynamic_cast<CCZqUILayerEx*>(list->getItemByIndex(list->getItemCount() - 1)));
    }
}

// Rebuilds the whole icon grid from the result, events and buffs. Nothing is touched unless the
// list, result, player, inventory, item manager and map are all there, so an early call leaves the
// old icons in place.
void cResult::updateBonusEmblems() {
    CCZqScrollLayerEx* list = getBonusScrollListLayer();
    const GAMEOVERRESULT* result = getResult();
    cGlobal* global = cGlobal::sharedClass();
    CSceneGame* scene = matchScene();
    const bool mapProcess = scene && dynamic_cast<cMapBase*>(scene->getChildWithZorderTag(
                                         CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS));
    if (!list || !result || !myPlayer() || !global->getInventory() || !global->getRondelItemManager() ||
        !mapProcess)
        return;
    // Clearing first lets the method run again without doubling icons. It comes before the
    // champion check, so that seed ends with an empty grid.
    list->removeAllItems();
    if (seedType() == kSeedChampion) return;
    const bool win = getMyWinFlag();
    int index = 0;
    if (win) {
        const int finish = result->FinishType;
        // -1 stands for no multiplier. A finish type of 0 gets a value only on a bankruptcy map;
        // otherwise -1 stays and the icon is skipped.
        int64_t value = -1;
        if (finish != 0) value = global->GetOptionGroupValue(9, finish);
        else if (cMapBase::IsBankruptcyMapKind()) value = global->GetOptionGroupValue(8, 0);
        // The value is in percent and the division drops the rest: 250 shows as 2, while 199 gives
        // 1 and no icon, since a multiple of 1 changes nothing.
        const int64_t multiple = value / 100;
        if (value >= 0 && multiple > 1) {
            const std::string scene = getMonopolyMultiSceneName(static_cast<EFinishType>(finish));
            if (!scene.empty()) {
                addGridScrollLayerItem(scene.c_str(), list, index++);
                auto* item = dynamic_cast<CCZqUILayerEx*>(list->getItemByIndex(list->getItemCount() - 1));
                setNumber(item, "<_imgNum>multiple",
                          replaced(text("v62_1025"), "##VALUE##", std::to_string(multiple)));
            }
        }
    }
    if (win && isEventBonusOn(3, 87, win, win)) addGridScrollLayerItem("bonus_icon12", list, index++);
    if (win && isEventBonusOn(21, 88, win, true)) addGridScrollLayerItem("bonus_icon15", list, index++);
    if (global->checkValidEvent(22)) addGridScrollLayerItem("bonus_icon26", list, index++);
    if (CheckNoviceEventBuff()) addGridScrollLayerItem("bonus_icon6", list, index++);
    if (global->CheckSPointEvent(9)) addGridScrollLayerItem("bonus_icon8", list, index++);
    for (const GAMEOVERUSERINFO& row : result->Gui)
        if (row.userUID == kEventUser) {
            addGridScrollLayerItem("bonus_icon10", list, index++);
            break;
        }
    for (stShowActiveSkillInfo& entry : m_activeSkills) {
        if (entry.skills.empty()) continue;
        // Each refresh moves on to the next skill and wraps round: with two skills, index 0 goes
        // to 1 and then back to 0. The entry must not be empty, or the modulo would divide by
        // zero. Only a seat 0 entry can add the icon.
        entry.displayIndex = (entry.displayIndex + 1) % static_cast<int>(entry.skills.size());
        const ACTIVE_SKILL_INFO& skill = entry.skills[entry.displayIndex];
        if (skill.iSkillUID > 0 && skill.iActiveType != 2 && entry.clientPNum == 0) {
            addGridScrollLayerItem("bonus_icon13", list, index++);
            break;
        }
    }
    addGridScrollLayerItem(win ? "bonus_icon9" : "bonus_icon1", list, index++);
    addBuffIcons(list, win);
}

// Rewrites the two scores in my summary with the given values. On a loss without an active
// score-protection buff it also adds "bonus_icon14". Call it after updateBonusEmblems(), which
// clears the list and would remove that icon.
void cResult::DefencMyRp(long long weekScore, long long rankScore) {
    CCZqUILayerEx* mine = getResultMyInfoUI();
    if (mine) {
        resultpopups::setLabel(mine, "<_text>weekScore",
                              replaced(text("s11763"), "##rpsum##", money(weekScore < 0 ? 0 : weekScore)).c_str());
        resultpopups::setLabel(mine, "<_text>record", money(rankScore).c_str());
        setNumber(mine, "<_imgNum>record", money(rankScore));
    }
    if (!getMyWinFlag() && !cBuffSystemManager::sharedClass()->isBuffActiveByEffect(kBuffProtectScore))
        addGridScrollLayerItem("bonus_icon14", getBonusScrollListLayer(), 0);
}

// Shows the likes one player got in the match. The row index must be 0 to 3, and an option value
// of 0 switches the display off.
void cResult::setPopularPointInfo(CCZqUILayerEx* layer, GAMEOVERRESULT* result, int index, char teamFlag) {
    if (!layer || !result || index < 0 || index > 3) return;
    if (cGlobal::sharedClass()->GetOptionGroupValue(2, 2) == 0) return;
    const GAMEOVERUSERINFO& row = result->Gui[index];
    bool best = true;
    for (int i = 0; i < 4; ++i)
        if (i != index && result->Gui[i].iPopularPointInGame >= row.iPopularPointInGame) best = false;
    show(layer, "<_scene>like", !best);
    show(layer, "<_scene>like_best", best);
    if (row.stPs.cDualControl == 2) {
        setNumber(layer, "<_imgNum>like_disable", "");
        show(layer, "<_imgNum>like", false);
    } else {
        show(layer, "<_imgNum>like_disable", false);
        setNumber(layer, "<_imgNum>like", std::to_string(row.iPopularPointInGame));
    }
    resultpopups::setLabel(
        layer, "<_text>weekLike",
        replaced(text("v62_1076"), "##lpsum##", std::to_string(row.iWeeklyPopularPoint - row.iPopularPointInGame))
            .c_str());
    if (best)
        if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(
                kFile, teamFlag ? "team_bg_my_watch_eft_like" : "solo_bg_watch_eft_like")) {
            effect->playAnimation();
            layer->addChild(effect);
        }
}

void cResult::ShowVIPInfo() {
    CCZqUILayerEx* mine = getMyResult();
    const GAMEOVERRESULT* result = getResult();
    if (!mine || !result) return;
    // Hidden first, so a rate of zero or less leaves no part of the VIP line on the row.
    show(mine, "<_scene>vip", false);
    show(mine, "<_text>bonus", false);
    show(mine, "<_text>percent", false);
    const int rate = result->Gui[getMyRankIndex() & 3].morvaneVIPBonusRate;
    if (rate <= 0) return;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const bool team = room && room->cTeamFlag == 1;
    // A team match has separate texts for a win and a loss; a solo match uses one pair for both.
    const char* label = team ? (getMyWinFlag() ? "sc1005" : "sc1007") : "sc1009";
    const char* percent = team ? (getMyWinFlag() ? "sc1006" : "sc1008") : "sc1010";
    show(mine, "<_scene>vip", true);
    show(mine, "<_text>bonus", true);
    show(mine, "<_text>percent", true);
    resultpopups::setLabel(mine, "<_text>bonus", text(label).c_str());
    std::string formatted;
    // The translated text is the format for the rate. If it can't be formatted, the percent label
    // keeps its previous text.
    if (SafeFormat::format(formatted, text(percent).c_str(), "i", rate))
        resultpopups::setLabel(mine, "<_text>percent", formatted.c_str());
}

void cResult::AddBuffIcon(CCZqUILayerEx* layer) {
    CCZqLayer* holder = layer ? layer->getControlAsCCZqLayer("<layer>icon_buff") : nullptr;
    if (!holder) return;
    if (CCZqSprite* icon = CCZqSprite::spriteMultiSceneWithFile(kFile, "icon_buff")) {
        icon->playAnimation();
        holder->addChild(icon);
    }
}
