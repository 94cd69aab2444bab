/*
 * Runs one popup class in three forms: the friend ranking's weekly rewards, the all-user ranking's
 * reward and the invite event. InitLobbyEvent stores the form, loads its layout and then calls
 * UpdateLobbyEvent, which fills the controls from the account and table data; later updates and
 * presses branch on the stored form. In the friend ranking the labels sit in a separate layer
 * inside a scroll, reached through m_pContent, while the other two forms keep them on the popup
 * itself. The updates may run again on an open popup, so they set or clear what an earlier run
 * left behind.
 */
#include "cLobbyEvent.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "screens/Ranking/RankRewardLines.h"
#include "screens/Ranking/cAllRankRewardInfoScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr const char* kMainFile = "spr/lobby_main.zqspr";
constexpr const char* kBookmarkFile = "spr/lobby_bookmark.zqspr";
constexpr int kButtonSound = 7;
constexpr int kDigitLayers = 10;
constexpr int kRankRewardRows = 4;
// Number of rows in each of the two tier tables, by rank and by percentage; the reward list walks
// through both in one loop.
constexpr int kTierRows = 13;
// Up to this rank the exact number is shown, beyond it a percentile.
constexpr int kNumberedRanks = 1000;
constexpr int kToolTipBase = 1970;
constexpr int kToolTipArrows = 3;
constexpr int kSignInIndicatorTag = 1002;
// The count has to exceed this, so the mark appears from 200 invites.
constexpr int kShowAllInvites = 199;

using rankreward::setLabel;
using rankreward::show;
using rankreward::text;

bool is(const char* name, const char* wanted) { return name && std::strcmp(name, wanted) == 0; }

// A missing social manager counts as signed out.
bool signedIn() {
    cSNSManager* sns = cSNSManager::getInstance();
    return sns && sns->getIsFacebookConnected();
}

std::string ownSocialId() {
    cSNSManager* sns = cSNSManager::getInstance();
    return sns ? sns->getPID() : std::string();
}

// Only the digit's layer of a ten-layer digit sprite is drawn.
void showDigit(CCZqSprite* sprite, int digit) {
    if (!sprite) return;
    // Walks through all ten layers, because the digit shown before has to be hidden as well. A
    // layer without override data is left out.
    for (int i = 0; i < kDigitLayers; ++i)
        if (XOVERRIDELAYERINFO* info = sprite->aniGetOverrideLayerInfo(i)) {
            // Or-ed in, so that other override flags of the layer stay set.
            info->byFlags |= kOverrideVisible;
            info->bHidden = i == digit ? 0 : 1;
        }
}

// The length of kinds decides how many values are passed: three letters pass a, b and c, any other
// length passes a alone. Kinds therefore has to be one letter or three.
std::string formatText(const char* key, const char* kinds, int a, int b = 0, int c = 0) {
    std::string out;
    const std::string format = text(key);
    if (std::strlen(kinds) == 3) SafeFormat::format(out, format.c_str(), kinds, a, b, c);
    else SafeFormat::format(out, format.c_str(), kinds, a);
    return out;
}

// Table fields have a fixed width and may fill it without a terminator, so the length is limited
// to the field.
std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// The reward of the all-user ranking as its lines: currency, item, lucky item.
std::vector<std::string> allRankRewardLines(int currencyType, int amount, int itemId, int luckyReward) {
    std::vector<std::string> lines;
    // Currency types other than 1, 2 and 5 give no line. Each of the three groups adds at most one
    // line, so the result has between none and three, which is what the labels in updateAllRank
    // can hold.
    if (currencyType == 1 || currencyType == 2) lines.push_back(formatText("s3537", "i", amount));
    else if (currencyType == 5) lines.push_back(formatText("s3538", "i", amount));
    cGlobal* g = cGlobal::sharedClass();
    if (const _ITEM_INFO* item = itemId > 0 ? g->GetItemInfo(itemId) : nullptr)
        lines.push_back(rankreward::textWithText("s3536", text(fieldText(item->itemNameIndex,
                                                                            sizeof item->itemNameIndex).c_str())));
    // Values 1 and 2 have fixed texts; any other value is looked up as a skill store entry and
    // then in the lucky item dictionary. A miss on the way adds no line.
    if (luckyReward == 1) {
        lines.push_back(rankreward::textWithText("s3536", text("s3576")));
    } else if (luckyReward == 2) {
        lines.push_back(rankreward::textWithText("s3536", text("s3577")));
    } else if (SkillManager* skills = g->getSkillManager()) {
        const _SKILL_STORE_INFO* store = skills->GetSkillStoreInfo(luckyReward);
        cDataFileManager* data = cDataFileManager::sharedClass();
        if (const _LuckyItemDictionary* row = store ? data->GetLuckyItemDictionary(store->skillUID) : nullptr) {
            const std::string key = fieldText(row->nameKey, sizeof row->nameKey);
            lines.push_back(rankreward::textWithText("s3536", text(key.c_str())));
        }
    }
    return lines;
}

}  // namespace

cLobbyEvent* cLobbyEvent::node() {
    auto* popup = new cLobbyEvent();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLobbyEvent::init() { return CCZqPopupEx::init(); }

std::string cLobbyEvent::WeekTimeText(int64_t secondsLeft) {
    if (secondsLeft <= 0) return std::string();
    // Seconds are dropped. 100000 seconds are 1666 minutes, shown as 1 day, 3 hours and 46
    // minutes; the last minute shows three zeros.
    const int64_t minutes = secondsLeft / 60;
    return formatText("s1680", "iii", static_cast<int>(minutes / 1440), static_cast<int>(minutes / 60 % 24),
                      static_cast<int>(minutes % 60));
}

// Thresholds run from high to low, so the first one reached gives the highest mark: 75 stops at 70
// and gives 4, 100 or more gives 6, and below 10 gives 0, meaning no mark.
int cLobbyEvent::SelectMark(int count) {
    constexpr int kThresholds[] = {100, 90, 70, 50, 30, 10};
    for (int i = 0; i < 6; ++i)
        if (count >= kThresholds[i]) return 6 - i;
    return 0;
}

bool cLobbyEvent::InitLobbyEvent(int kind) {
    // Stored before loading, since the update and command methods called later branch on it.
    m_type = kind;
    // Stays null in the other forms, and in the ranking when the scroll or its inner layout is
    // missing; updateRanking then does nothing.
    m_pContent = nullptr;
    switch (kind) {
    case kModeRanking: {
        if (!initWithMultiSceneOfFile(kMainFile, "event_ranking", false, kPopupOpenActionType_Default)) return false;
        adjustUINodeToPivot(true);
        enableAutoCloseByTouch(false, true);
        if (CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>content")) {
            scroll->removeAllItems();
            if (CCZqUILayerEx* content = CCZqUILayerEx::simpleUI(kMainFile, "event_ranking_in")) {
                // The inner layer has its own command target, so its buttons have to be tied to
                // this popup separately from the popup's own.
                content->setCommandTarget(this, &cLobbyEvent::OnCommand);
                scroll->addItem(content);
                m_pContent = content;
            }
        }
        break;
    }
    case kModeAllRank:
        if (!initWithMultiSceneOfFile(kMainFile, "Ranking_RewardPop", false, kPopupOpenActionType_Default))
            return false;
        adjustUINodeToPivot(true);
        enableAutoCloseByTouch(false, true);
        break;
    case kModeInvite: {
        if (!initWithMultiSceneOfFile(kBookmarkFile, "event_invite", true, kPopupOpenActionType_Default)) return false;
        preventTouchOutside(true);
        // A signed-in player gets the invite button in place of the login button. A signed-out one
        // keeps the login button and loses the text about having no friends.
        if (signedIn()) {
            show(this, "<btn>WENDlogin", false);
            setLabel(this, "<text>WENDlogin", text("tr1005"));
            if (getControl("<text>WENDlogin")) show(this, "<btn>invited", true);
        } else {
            setLabel(this, "<text>WENDlogin", text("gs1041"));
            show(this, "<text>nofriend", false);
        }
        const int* reward = cDataFileManager::sharedClass()->GetSNSInviteReward();
        int64_t amount = 0;
        // The 64-bit amount starts right after the 32-bit kind, an offset that need not suit an
        // int64_t, so it is copied bytewise instead of read through a cast pointer. A missing
        // record leaves 0.
        if (reward) std::memcpy(&amount, reward + 1, sizeof amount);
        setLabel(this, "<text>gold_1", cUtil::NumToMoney(amount).str());
        if (CCZqSprite* title = getControlAsCCZqSprite("<scene>content2")) {
            const int rewardKind = reward ? reward[0] : 0;
            // Kinds 4 and 5 have titles of their own; the rest, including a missing record, use
            // invite_title3.
            title->setSceneWithName(rewardKind == 4 ? "invite_title4" : rewardKind == 5 ? "invite_title2" : "invite_title3",
                                    true);
        }
        break;
    }
    default: return false;
    }
    setCommandTarget(this, &cLobbyEvent::OnCommand);
    // Comes after loading, because the updates look up controls of the layout.
    UpdateLobbyEvent();
    return true;
}

void cLobbyEvent::UpdateLobbyEvent() {
    switch (m_type) {
    case kModeRanking: updateRanking(); break;
    case kModeAllRank: updateAllRank(); break;
    case kModeInvite: UpdateInviteCount(); break;
    default: break;
    }
    UpdateWeekClearTimeCounter();
}

void cLobbyEvent::updateRanking() {
    CCZqUILayerEx* content = m_pContent;
    if (!content) return;
    cGlobal* g = cGlobal::sharedClass();
    int rank = cUtil::GetRank(ownSocialId(), false);
    // A rank of -1 is shown as 0.
    if (rank == -1) rank = 0;
    if (CCZqSprite* tens = content->getControlAsCCZqSprite("<scene>num1")) {
        // Below 10 the tens sprite is hidden, so rank 7 shows a single digit and 42 shows both.
        tens->setVisible(rank / 10 >= 1);
        // A rank of 100 or more shows 99 rather than the low digits of its tens.
        if (rank / 10 >= 1) showDigit(tens, std::min(rank / 10, 9));
    }
    // Has to cap at the same limit as the tens, so that rank 100 and above reads 99.
    showDigit(content->getControlAsCCZqSprite("<scene>num2"), rank >= 100 ? 9 : rank % 10);

    int cut = 0;
    int percent = 0;
    int giftKind = -1;
    g->GetRankRange(cut, percent, giftKind, false);
    // The player counts as a participant once the own update time is set, in addition to the
    // friends with a rank.
    const int players = g->GetAppFriendRankCount() + (g->getMyUpdateDateTime() != 0 ? 1 : 0);
    const int minimum = g->GetRankRewardMinPlayer();
    show(content, "<scene>gift1_d", players < minimum);
    show(content, "<scene>gift2_d", players < minimum);
    if (CCZqSprite* gift = content->getControlAsCCZqSprite("<scene>gift")) {
        // Kind 1 uses gift_5, kinds 2 to 5 use gift_1 to gift_4, so kind 3 gives gift_2. Anything
        // else, including the initial -1, uses gift_6.
        const std::string suffix = giftKind == 1 ? "5" : giftKind >= 2 && giftKind <= 5 ? std::to_string(giftKind - 1) : "6";
        gift->setSceneWithName(("gift_" + suffix).c_str(), true);
    }
    RondelItemManager* items = g->getRondelItemManager();
    for (int i = 1; i <= kRankRewardRows; ++i) {
        const RANK_REWARD_INFO* row = items ? items->GetRankRewardInfo(i - 1) : nullptr;
        // Compares with cut as GetRankRange left it. This has to stay ahead of the step that turns
        // a cut of -1 into a number of places, or a row with -1 as its rank would no longer match.
        show(content, ("<scene>select" + std::to_string(i)).c_str(), row && row->minRewardRank == cut);
    }
    // Clears the six marks first, since the mark of an earlier update may be a different one.
    for (int i = 1; i <= 6; ++i) show(content, ("<scene>select2_" + std::to_string(i)).c_str(), false);
    if (const int mark = SelectMark(g->getRankEventSelectCount()))
        show(content, ("<scene>select2_" + std::to_string(mark)).c_str(), true);
    setLabel(content, "<text>playnum", formatText("s1875", "i", players));
    std::string reward;
    if (players > minimum) {
        // A cut of -1 means the limit is a percentage of the players, rounded down: 30 percent of
        // 45 players is 13.5 and gives 13 places.
        if (cut == -1) cut = static_cast<int>(players * (percent / 100.0));
        // A limit below one place leaves the text empty.
        if (cut >= 1) reward = formatText("s1874", "i", cut);
    }
    setLabel(content, "<text>lanktext1", reward);
    setLabel(content, "<text>lanktext3", players < minimum ? formatText("gs1024", "i", minimum) : std::string());
    setLabel(content, "<text>lanktext4", players < minimum ? formatText("gs1025", "i", minimum) : std::string());
}

void cLobbyEvent::updateAllRank() {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // Two separate conditions steer this form: a score in the current week, and a non-zero reward
    // value for the past one. The reward value takes precedence throughout.
    const bool scored = me && me->GetUserInfo()->weekRankScore >= 1;
    const bool rewarded = g->getMyAllRankReward() != 0;
    const int lastRank = g->getMyLastWeekAllRank();
    if (auto* button = getControlAsCCZqMenuItemSprite("<btn>reward")) {
        auto* sprite = dynamic_cast<CCZqSprite*>(button->getNormalImage());
        if (sprite) {
            // Stopped and rewound before the state is decided, so that an animation started by an
            // earlier update does not go on for a button that no longer offers a reward.
            sprite->stopAnimation();
            sprite->aniSetCurrentTime(0);
        }
        button->setEnabled(rewarded);
        if (rewarded) {
            button->setVisible(lastRank > 0);
            if (lastRank > 0 && sprite) {
                sprite->aniSetPlayLoop(true);
                sprite->playAnimation();
            }
        } else {
            // Without a reward to collect the button is disabled, but it stays visible for a
            // player who has scored this week.
            button->setVisible(scored);
        }
    }
    // Hides the whole set of reward labels, for one, two and three lines, because the number of
    // lines may differ from the last update.
    show(this, "<text>rewardinfo", false);
    for (int n = 2; n <= 3; ++n)
        for (int j = 1; j <= n; ++j)
            show(this, ("<text>rewardinfo" + std::to_string(n) + "_" + std::to_string(j)).c_str(), false);

    int currencyType = -1;
    int amount = 0;
    int itemId = 0;
    int lucky = 0;
    bool any = false;
    // The first argument selects the case: false for a reward waiting from last week, true for the
    // current standing. A null result means there is nothing to list, and the output values are
    // then not used.
    if (rewarded && lastRank > 0) any = cUtil::GetAllRankReward(false, currencyType, amount, itemId, lucky) != nullptr;
    else if (!rewarded && scored) any = cUtil::GetAllRankReward(true, currencyType, amount, itemId, lucky) != nullptr;
    if (any) {
        const std::vector<std::string> lines = allRankRewardLines(currencyType, amount, itemId, lucky);
        // One line has its own label; two or three use the set made for that number, so the second
        // of two lines goes to "<text>rewardinfo2_2". An empty list shows none of them.
        if (lines.size() == 1) {
            setLabel(this, "<text>rewardinfo", lines[0]);
            show(this, "<text>rewardinfo", true);
        } else if (lines.size() <= 3) {
            for (size_t j = 0; j < lines.size(); ++j) {
                const std::string name =
                    "<text>rewardinfo" + std::to_string(lines.size()) + "_" + std::to_string(j + 1);
                setLabel(this, name.c_str(), lines[j]);
                show(this, name.c_str(), true);
            }
        }
    }

    // Cleared first, because a rank of zero or less sets no text below.
    setLabel(this, "<text>rank", std::string());
    // Rank and total have to come from the same week, as the percentile is worked out from the
    // pair.
    const int rank = rewarded ? lastRank : g->getMyCurrentAllRank();
    const int total = rewarded ? g->getMyLastWeekAllRankTotalUser() : g->getMyCurrentAllRankTotalUser();
    if (rank > 0)
        setLabel(this, "<text>rank",
                rank > kNumberedRanks ? formatText("s3057", "i", rankreward::Percentile(rank, total))
                                      : formatText("s2956", "i", rank));
    // The hint stands in when there is neither a ranked result from last week nor a score in this
    // one.
    show(this, "<text>Rankinfo", (rewarded && lastRank <= 0) || (!rewarded && !scored));

    if (CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list")) {
        list->removeAllItems();
        RondelItemManager* items = g->getRondelItemManager();
        // Passes 0 to 12 read the tiers by rank, 13 to 25 the tiers by percentage with the index
        // starting again: pass 15 reads percentage tier 2. The row itself receives the running
        // number j. Missing tiers leave no gap in the list.
        for (int j = 0; items && j < 2 * kTierRows; ++j) {
            const bool percentTier = j >= kTierRows;
            const ALLRANK_REWARD_INFO* tier = items->GetAllRankRewardInfo(percentTier ? j - kTierRows : j, percentTier);
            if (!tier) continue;
            cAllRankRewardInfoScene* row = cAllRankRewardInfoScene::node();
            if (row && row->InitAllRankRewardInfo(j, tier, percentTier)) list->addItem(row);
        }
    }
    if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>emblem"))
        cUtil::addEmblem(emblem, -1, -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
}

void cLobbyEvent::UpdateInviteCount() {
    if (m_type != kModeInvite) return;
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const int32_t invited = me ? me->GetUserInfo()->inviteCount : 0;
    // A missing player or a negative count is shown as 0.
    const int count = std::max(invited, 0);
    // Holds just the sprites the layout has, in left-to-right order of their numbers.
    std::vector<CCZqSprite*> digits;
    for (int i = 1; i <= 3; ++i)
        if (CCZqSprite* digit = getControlAsCCZqSprite(("<scene>num" + std::to_string(i)).c_str())) digits.push_back(digit);
    // Counts the digits of the number, at least one, so that 0 still shows a zero.
    int needed = 1;
    for (int v = count / 10; v > 0; v /= 10) ++needed;
    int value = count;
    // From the units up: the last sprite is the units, the one before it the tens.
    for (size_t k = 0; k < digits.size(); ++k) {
        // With three sprites, 47 puts 7 in the last, 4 in the middle one and hides the first, so
        // there are no leading zeros.
        CCZqSprite* digit = digits[digits.size() - 1 - k];
        const bool shown = static_cast<int>(k) < needed;
        digit->setVisible(shown);
        if (shown) showDigit(digit, value % 10);
        value /= 10;
    }
    // These defaults stand unless the table holds exactly three entries; a partly filled table is
    // not mixed with them.
    int milestones[3] = {10, 30, 50};
    const std::map<int, stInviteFriendCount> table = cDataFileManager::sharedClass()->getInviteFriendCount();
    if (table.size() == 3)
        for (int i = 0; i < 3; ++i) {
            auto it = table.find(i);
            milestones[i] = 0;
            // The milestone is the first 32-bit value of the raw record, copied bytewise so that
            // the record's alignment does not matter.
            if (it != table.end()) std::memcpy(&milestones[i], it->second.raw, sizeof(int32_t));
        }
    for (int i = 1; i <= 3; ++i) show(this, ("<scene>check" + std::to_string(i)).c_str(), count >= milestones[i - 1]);
    show(this, "<scene>content", count > kShowAllInvites);
}

void cLobbyEvent::UpdateWeekClearTimeCounter() {
    // The invite form has no week countdown.
    if (m_type == kModeInvite) return;
    cGlobal* g = cGlobal::sharedClass();
    // Measured against server time, so the device clock has no influence. Once the week is over
    // the text is empty.
    const std::string left = WeekTimeText(g->getWeekData()->m_WeekEndTime - g->getServerTime());
    // The cast gives both branches of the choice the same pointer type.
    setLabel(m_type == kModeRanking ? static_cast<CCZqUILayer*>(m_pContent) : this, "<text>time", left);
}

// Index runs from 0 to 2 and selects both the text and the arrow: index 1 shows text "s1971" and
// arrow 2.
void cLobbyEvent::ShowToolTip(int index) {
    // Removes the tooltip of an earlier press, so one at most is open and the tag stays unique.
    removeChildByTag(kToolTipTag);
    CCZqResizablePopupEx* tip = CCZqResizablePopupEx::simplePopup(kMainFile, "item_info", false);
    if (!tip) return;
    tip->setPopupOpenActionType(kPopupOpenActionType_VerticalScaleIn);
    tip->adjustUINodeToPivot(true);
    tip->enableAutoCloseByTouch(true, true);
    tip->resizeWithText(text(("s" + std::to_string(kToolTipBase + index)).c_str()).c_str(), nullptr);
    for (int i = 1; i <= kToolTipArrows; ++i)
        show(tip, ("<scene>iteminfo_arrow" + std::to_string(i)).c_str(), i == index + 1);
    addChild(tip, 0, kToolTipTag);
}

void cLobbyEvent::EndToolTip() {
    // Without an open tooltip the lookup gives null and nothing happens. An open one goes through
    // closePopup, unlike the plain removal in ShowToolTip.
    if (auto* tip = dynamic_cast<CCZqPopup*>(getChildByTag(kToolTipTag))) tip->closePopup(nullptr);
}

// Marks the invited friend's row and then tells the player about the reward. The message does not
// depend on the row: it also appears when the list is not built or the friend is not in it.
void cLobbyEvent::UpdateFriendAppInvite(const std::string& friendKey) {
    if (m_type != kModeInvite) return;
    engine::Node* holder = getControl("<layer>invitelist");
    auto* list = holder ? dynamic_cast<cFriendListScene*>(holder->getChildByTag(1)) : nullptr;
    if (list)
        for (int i = 0; i < list->getFriendListCount(); ++i) {
            // Both the row and its friend data may be absent, so each is tested before the key is
            // compared.
            cFriendInfoScene* row = list->getRow(i);
            if (row && row->getFriendInfo() && row->getFriendInfo()->getUID() == friendKey) {
                row->UpdateAppInvite();
                row->PlayInviteEffect();
            }
        }
    const int* reward = cDataFileManager::sharedClass()->GetSNSInviteReward();
    const int kind = reward ? reward[0] : 0;
    int64_t amount = 0;
    if (reward) std::memcpy(&amount, reward + 1, sizeof amount);
    std::string body;
    // The amount is 64 bits wide, so it goes in as long long under the "I" kind and not through
    // formatText, which takes int values.
    SafeFormat::format(body, text(kind == 4 ? "tr1038" : kind == 5 ? "tr1037" : "tr1036").c_str(), "I",
                       static_cast<long long>(amount));
    if (cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, ZqString(body.c_str()), ZqString(""))) {
        box->SetBtnText("tr1039", nullptr);
        // The box comes back without a parent, so it is added here, with a very high z-order that
        // keeps it above the popup's other children.
        addChild(box, 1 << 20);
    }
}

void cLobbyEvent::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    // The sound has already been played at this point, so a press without a name is still heard.
    if (!name) return;
    if (is(name, "<btn>close")) {
        closePopup(nullptr);
        return;
    }
    if (m_type == kModeAllRank && is(name, "<btn>reward")) {
        // Sends last week's rank with the claim and closes without waiting for the answer.
        cNet::sharedClass()->SendCS_ASK_UPDATE_ALLRANKREWARD(cGlobal::sharedClass()->getMyLastWeekAllRank());
        closePopup(nullptr);
        return;
    }
    // What follows belongs to the invite form; the close button above works in all three.
    if (m_type != kModeInvite) return;
    if (is(name, "<btn>item1")) ShowToolTip(0);
    else if (is(name, "<btn>item2")) ShowToolTip(1);
    else if (is(name, "<btn>item3")) ShowToolTip(2);
    else if (is(name, "<btn>WENDlogin")) {
        closePopup(nullptr);
        // For a player who has signed in meanwhile the button just closes the popup. Otherwise the
        // wait indicator is put up before the connection is started.
        if (!signedIn()) {
            cSceneManager::sharedClass()->BuildIndicator(true, kSignInIndicatorTag);
            KaroQuillstarSManager::getInstance()->connectToChannel(1);
        }
    } else if (is(name, "<btn>invited") && signedIn()) {
        KaroQuillstarSManager::getInstance()->getFacebookInviteFriends("tr1007", "tr1006");
    }
}
