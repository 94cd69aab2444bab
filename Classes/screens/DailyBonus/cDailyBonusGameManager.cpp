/*
 * Keeps the single copy of the daily bonus game's record and drives the lobby button from it.
 * Server answers enter through SetData and SetResult, the popups read and adjust cards through the
 * accessors, and UpdateDailyBonusGameTime compares the stored ResetTime with the server time. When
 * that time has passed, the update itself requests a new record, and m_busy with m_lastInfoRequest
 * keeps those requests from piling up. The instance is created on first use and lives until
 * purgeSharedClass.
 */
#include "cDailyBonusGameManager.h"

#include <cstring>
#include <set>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"

namespace {

cDailyBonusGameManager* s_instance = nullptr;

constexpr int kDailyBonusButton = 8;

// Pads to at least two digits and never cuts: 7 gives "07", 125 gives "125". The buffer has room
// for any 64-bit value with its sign.
std::string twoDigits(int64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v));
    return b;
}

// The menus are searched in the order left, right, management, and the first control of that name
// wins; null when none has it.
engine::Node* hudControl(LobbyInteractionHud* hud, const char* name) {
    for (int tag : {TAG_LOBBY_MENU_LEFT, TAG_LOBBY_MENU_RIGHT, TAG_LOBBY_MENU_MANAGEMENT})
        if (CCZqUILayer* menu = hud->GetMenuWithTag(tag))
            if (engine::Node* control = menu->getControl(name)) return control;
    return nullptr;
}

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

cDailyBonusGameManager* cDailyBonusGameManager::sharedClass() {
    if (!s_instance) s_instance = new cDailyBonusGameManager();
    return s_instance;
}

// Pointers from an earlier sharedClass() call, and card pointers taken from the manager, are dead
// after this; the next sharedClass() call starts with an empty record.
void cDailyBonusGameManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cDailyBonusGameManager::Init() {
    // A bytewise clear is valid only while DailyBonusGameInfo stays plain data; a member with a
    // constructor, such as a string, would break it.
    std::memset(&m_info, 0, sizeof m_info);
    m_rewardCount = 0;
    m_lastInfoRequest = 0;
    m_busy = false;
}

// Does its work only while the lobby is the current scene and all five controls exist; otherwise
// it returns 0 without touching the button or sending a request.
int cDailyBonusGameManager::UpdateDailyBonusGameTime() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY));
    if (!lobby || scenes->getCurSceneID() != SCENE_LOBBY) return 0;
    LobbyInteractionHud* hud = lobby->getInteractionHud();
    if (!hud) return 0;
    engine::Node* button = hudControl(hud, "<btn>dailybonus");
    engine::Node* dim = hudControl(hud, "<btn>dailybonus_dim");
    engine::Node* dim2 = hudControl(hud, "<btn>dailybonus_dim2");
    auto* setup = dynamic_cast<CCZqFont*>(hudControl(hud, "<_text>setuptimes"));
    auto* remaining = dynamic_cast<CCZqFont*>(hudControl(hud, "<_text>remaingtimes"));
    if (!button || !dim || !dim2 || !setup || !remaining) return 0;

    const LOBBY_BUTTON* info = hud->GetButtonInfo(kDailyBonusButton);
    // A locked or switched-off button shows only its second dim form with both texts emptied, and
    // returns before the countdown and the info request.
    if (!info || !info->unlocked || DAILY_BONUS_GAME_ON_OFF == 0) {
        setVisible(button, false);
        setVisible(dim, false);
        setVisible(dim2, true);
        for (CCZqFont* text : {setup, remaining}) {
            text->setText("");
            text->setVisible(false);
        }
        return 0;
    }
    cGlobal* g = cGlobal::sharedClass();
    const int64_t now = g->getServerTime();
    // With 3725 seconds left this gives 1 hour, 2 minutes and 5 seconds. Past the reset time the
    // parts turn negative, but the label is hidden then.
    const int64_t left = m_info.ResetTime - now;
    const int64_t hours = left / 3600, minutes = left % 3600 / 60, seconds = left % 60;
    const bool over = left < 0;
    // An automatic request needs four things: the time has passed, none is pending, the last one
    // is at least kInfoRequestGap seconds old, and the board is not open. Without the first two
    // guards, repeated updates would send one request after another.
    if (over && !m_busy && now - m_lastInfoRequest >= kInfoRequestGap &&
        !cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_DailyBonusGame)) {
        // Set before sending and cleared when SetData takes the answer, so the next update sees
        // the request as pending.
        m_busy = true;
        m_lastInfoRequest = now;
        cNet::sharedClass()->SendCS_DAILY_BONUS_GAME_INFO(stCS_DAILY_BONUS_GAME_INFO::eTYPE_INFO);
    }
    // The text follows the largest unit that is not zero: 2400 seconds left means 0 hours and 40
    // minutes, so "v68_1545". The replacements below run for whichever text was chosen.
    std::string line = cStringTable::sharedClass()->getText(hours > 0 ? "v67_1147" : minutes > 0 ? "v68_1545" : "v68_1546").c_str();
    STRINGUTIL::replace(line, "##Hour##", twoDigits(hours).c_str());
    STRINGUTIL::replace(line, "##Min##", twoDigits(minutes).c_str());
    STRINGUTIL::replace(line, "##Sec##", twoDigits(seconds).c_str());
    CCZqFont* shown = nullptr;
    // One of the two labels is picked to carry the countdown and the other is hidden, so a change
    // of state never leaves both on screen.
    if (lobby->IsDailyGameServiceReady()) {
        setVisible(button, true);
        setVisible(dim, false);
        setVisible(dim2, false);
        shown = setup;
        remaining->setVisible(false);
    } else {
        setVisible(button, false);
        setVisible(dim2, false);
        setVisible(dim, true);
        shown = remaining;
        setup->setVisible(false);
    }
    shown->setText(line.c_str());
    // At exactly 0 seconds left the label still shows; from -1 on it is hidden.
    shown->setVisible(!over);
    lobby->UpdateDailyBonusNextGameNotice();
    return info->unlocked ? 1 : 0;
}

void cDailyBonusGameManager::SetData(const stSC_DAILY_BONUS_GAME_INFO& record) {
    m_info = record.info;
    m_busy = false;
}

// Only the two times, the reward flag and the reward count change; the cards and the chance
// counters keep the values of the finished game.
void cDailyBonusGameManager::SetResult(const stSC_DAILY_BONUS_GAME_RESULT& result) {
    m_info.StartTime = result.StartTime;
    m_info.ResetTime = result.ResetTime;
    m_info.IsGetReward = 1;
    // Four prizes at most: a larger count is read as four.
    m_rewardCount = result.RewardCount > 4 ? 4 : result.RewardCount;
}

const BonusGameCard* cDailyBonusGameManager::GetBonusGameCard(int i) const {
    // The pointer leads into m_info itself, so a later SetData or SetBonusGameCard changes what it
    // shows.
    return i >= 0 && i < kCards ? &m_info.CardList[i] : nullptr;
}

void cDailyBonusGameManager::SetBonusGameCard(int i, const BonusGameCard* card) {
    if (i < 0 || i >= kCards || !card) return;
    m_info.CardList[i] = *card;
}

bool cDailyBonusGameManager::GetCardState(int i) const {
    const BonusGameCard* card = GetBonusGameCard(i);
    return card && card->IsOpen != 0;
}

void cDailyBonusGameManager::SetCardState(int i, bool open) {
    if (i >= 0 && i < kCards) m_info.CardList[i].IsOpen = open ? 1 : 0;
}

bool cDailyBonusGameManager::IsAllCardComplete() const {
    for (const BonusGameCard& card : m_info.CardList)
        if (card.IsComplete == 0) return false;
    return true;
}

int cDailyBonusGameManager::GetCardCompleteNumber() const {
    // Both cards of a pair carry the same OrderNum, so the set counts them once: complete cards
    // numbered 2, 2, 0 and 0 give 2 pairs.
    std::set<int> prizes;
    for (const BonusGameCard& card : m_info.CardList)
        if (card.IsComplete != 0) prizes.insert(card.OrderNum);
    return static_cast<int>(prizes.size());
}
