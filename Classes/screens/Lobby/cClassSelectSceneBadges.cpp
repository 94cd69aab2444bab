// The channel select scene's badges of running bonus events, the novice bonus, the piece
// events, the time-line bonus, the Bluetooth buttons, the tutorial click mark and its server
// messages.
#include <cstring>
#include <string>
#include <vector>

#include "wire/MessageRoutes.h"
#include "screens/Platform/BluetoothPopups.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/ClassSelect/ChannelUi.h"
#include "screens/ClassSelect/SeedLayerItem.h"
#include "screens/League/cJackpotLeagueRankingInfoPopup.h"
#include "model/League/cLeagueManager.h"
#include "cClassSelectScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
const char kFile[] = "spr/character_matching.zqspr";
constexpr int kDaySeconds = 86400;
constexpr int kEventMoneyIncrease = 3;
constexpr int kEventPieceResultFever = 86;
constexpr int kEventPieceTreasureFever = 96;
constexpr int kTutorialClickMark = 36;

// Ties an event kind to two layers of kFile: the animated badge, and the layer with its rate and
// count texts that is laid on it as a child.
struct BadgeKind {
    int kind;
    const char* badge;
    const char* numbers;
};
// The order of the rows is the order in which several running badges take turns. Kinds 87 and 88
// are also singled out by number in ShowBonusEvent, so a further kind that counts rewards needs a
// change there too.
const BadgeKind kBadgeKinds[] = {
    {3, "BonusTimeEvent", "BonusTimeEvent_num"},     {21, "BonusTimeEvent3", "BonusTimeEvent3_num"},
    {22, "BonusTimeEvent2", "BonusTimeEvent2_num"},  {87, "BonusTimeEvent4", "BonusTimeEvent4_num_2"},
    {88, "BonusTimeEvent5", "BonusTimeEvent5_num_2"},
};

// A text table entry used as a printf format: formatted only with exactly the conversions
// expected, else shown as it is.
std::string formatOrPlain(const std::string& format, double value) {
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "f", value)) return out;
    return format;
}

// The argument's type picks the overload and so the conversion the text must hold: a text with an
// integer conversion comes back unformatted when a double is passed.
std::string formatOrPlain(const std::string& format, int value) {
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "i", value)) return out;
    return format;
}

std::string formatOrPlain(const std::string& format, int a, int b) {
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "ii", a, b)) return out;
    return format;
}

// Null when there is no inventory or no record of the kind. A record alone does not mean the event
// is running, so callers also ask checkValidEvent.
const _EVENT_INFO_CL* eventOf(int kind) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    cEventInfo* info = inventory ? inventory->GetEventInfoByKind(kind) : nullptr;
    return info ? info->GetEventInfo() : nullptr;
}

// The fade-out of zero seconds hides the texts at once. The 0.75 s wait equals the 0.25 s delay
// plus 0.5 s fade-in that onBadgeEnd gives the next badge, so the texts appear once that badge is
// fully visible. A null layer is accepted.
void fadeTextsIn(CCZqUILayer* numbers) {
    for (const char* name : {"<text>bonus1", "<text>bonus2"}) {
        engine::Node* text = numbers ? numbers->getControl(name) : nullptr;
        if (!text) continue;
        text->runAction(engine::Sequence::create(engine::FadeOut::create(0.0f), engine::DelayTime::create(0.75f),
                                                 engine::FadeIn::create(0.1f), nullptr));
    }
}

// The buttons of the list's channel items (tags 0 to 6).
std::vector<engine::Node*> channelButtons(const std::map<int, SeedLayerItemValue*>& items) {
    std::vector<engine::Node*> buttons;
    for (const auto& entry : items) {
        SeedLayerItemValue* item = entry.second;
        if (item->getTag() < 0 || item->getTag() > 6) continue;
        if (engine::Node* button = item->getEnterButton()) buttons.push_back(button);
    }
    return buttons;
}
}  // namespace

// ---- bonus badges ----

void cClassSelectScene::ShowBonusEvent() {
    // The running kinds are gathered once, then each button gets badges of its own, since a node
    // can have only one parent. Each call adds new nodes and removes none from an earlier call.
    cGlobal* global = cGlobal::sharedClass();
    struct Shown {
        const BadgeKind* kind;
        int kindOfRecord;
        int rate;
        int count;
    };
    std::vector<Shown> shown;
    for (const BadgeKind& b : kBadgeKinds) {
        const _EVENT_INFO_CL* event = eventOf(b.kind);
        if (!event || !global->checkValidEvent(b.kind)) continue;
        const bool fever = b.kind == 87 || b.kind == 88;
        if (fever && !global->checkEventEnableByAccomplish(b.kind)) continue;
        int count = 0;
        if (fever) {
            cEventUserInfo* user = global->GetEventUserInfoByKind(b.kind);
            // Rewards still to be had: with a limit of 5 and 2 already taken the badge shows 3. A
            // player without a record counts as having taken none.
            count = event->CONDITION_OPTION[0] - (user ? user->GetEventUserInfo()->CURRENT_REWARD_COUNT : 0);
        }
        // The rate sits in a different field by kind: 87 and 88 use CONDITION_OPTION[0] for the
        // limit and so carry the rate in PROMOTION, while the others carry it in
        // CONDITION_OPTION[0] and keep a count of 0.
        shown.push_back({&b, event->KIND, fever ? event->PROMOTION : event->CONDITION_OPTION[0], count});
    }
    if (shown.empty()) return;

    for (engine::Node* button : channelButtons(m_seedItems)) {
        std::vector<CCZqAnimationUILayer*> badges;
        for (const Shown& s : shown) {
            CCZqAnimationUILayer* badge = CCZqAnimationUILayer::simpleUI(kFile, s.kind->badge, false);
            if (!badge) continue;
            if (s.kindOfRecord == 87 || s.kindOfRecord == 88)
                if (auto* bg = dynamic_cast<CCZqSprite*>(badge->getControl("<scene>bonesbg")))
                    bg->setSceneWithName("Bonus2", true);
            // Held still until the number of badges on this button is known; below, only the first
            // one is started.
            badge->stopAnimation();
            button->addChild(badge);
            CCZqUILayer* numbers = CCZqUILayer::simpleUI(kFile, s.kind->numbers);
            if (numbers) {
                // The rate is a percentage on top of the normal amount: 50 is shown as (50 + 100)
                // / 100.0 = 1.5.
                channelui::write(numbers, "<text>bonus1",
                                 formatOrPlain(channelui::text("s2240"), (s.rate + 100) / 100.0));
                std::string count = channelui::text("s6483");
                ReplaceAll(count, "##COUNT##", std::to_string(s.count));
                channelui::write(numbers, "<text>bonus2", count);
                // Tag 1 is how fadeTextsIn's callers find this layer again through
                // getChildByTag(1), here and in onBadgeEnd.
                badge->addChild(numbers, 0, 1);
            }
            badges.push_back(badge);
        }
        // A lone badge gets no end target and no successor, so it is never faded out in favour of
        // another.
        if (badges.size() == 1) {
            badges[0]->playAnimation();
            fadeTextsIn(dynamic_cast<CCZqUILayer*>(badges[0]->getChildByTag(1)));
            continue;
        }
        // Several kinds take turns: each badge points to the next, the last to the first.
        for (size_t i = 0; i < badges.size(); ++i) {
            // With three badges the links run 0 to 1, 1 to 2 and 2 to 0. onBadgeEnd casts the
            // pointer straight back to CCZqAnimationUILayer, so nothing of another type may be
            // stored here.
            badges[i]->setUserData(badges[(i + 1) % badges.size()]);
            badges[i]->playEndTarget(this, &cClassSelectScene::onBadgeEnd);
            if (i > 0) badges[i]->runAction(engine::FadeOut::create(0.0f));
        }
        // The other badges stay transparent and stopped until onBadgeEnd reaches them. The list is
        // empty when no badge layer could be created.
        if (!badges.empty()) badges[0]->playAnimation();
    }
}

// Hands over from the badge whose animation has ended to its successor. The old one fades out over
// 0.5 s and the new one starts fading in after 0.25 s, so the two overlap for a quarter of a
// second.
void cClassSelectScene::onBadgeEnd(engine::Node* node) {
    auto* badge = dynamic_cast<CCZqAnimationUILayer*>(node);
    if (!badge) return;
    badge->runAction(engine::FadeOut::create(0.5f));
    auto* next = static_cast<CCZqAnimationUILayer*>(badge->getUserData());
    if (!next) return;
    next->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.25f), engine::FadeIn::create(0.5f),
        engine::CallFuncN::create([](engine::Node* n) {
            if (auto* layer = dynamic_cast<CCZqAnimationUILayer*>(n)) {
                // From the second round on, this badge has already played to its end, so it is
                // rewound before it plays again. Its own end then triggers the next handover,
                // which keeps the cycle going.
                layer->aniSetCurrentTime(0.0f);
                layer->playAnimation();
            }
        }),
        nullptr));
    fadeTextsIn(dynamic_cast<CCZqUILayer*>(next->getChildByTag(1)));
}

// ---- novice bonus ----

std::string cClassSelectScene::noviceRemainText(int64_t remaining, float rate) {
    // Whole days are shown from one day up, hours below that. The novice bonus doubles the given
    // rate, so a rate of 1.5 is written as 3.
    const int64_t days = remaining / kDaySeconds;
    const int64_t hours = remaining / 3600 % 24;
    const int64_t rest = remaining % 3600;
    std::string out;
    if (days >= 1) {
        out = formatOrPlain(channelui::text("s10056"), static_cast<double>(2 * rate));
        // More than 12 left-over hours round up: 1 day 13 hours (133200 s) gives 2, while 1 day 12
        // hours 59 minutes still gives 1.
        ReplaceAll(out, "##RemainTime##", std::to_string(days + (hours > 12 ? 1 : 0)));
    } else {
        out = formatOrPlain(channelui::text("s10055"), static_cast<double>(2 * rate));
        // Rounds up from 31 full minutes (1860 s): 5 h 31 min gives 6, 5 h 30 min 59 s gives 5,
        // and less than 31 minutes in all gives 0. The placeholder differs from the one for days
        // in the case of one letter, so the branches cannot share a replacement.
        ReplaceAll(out, "##Remaintime##", std::to_string(hours + (rest > 1859 ? 1 : 0)));
    }
    return out;
}

bool cClassSelectScene::ShowNoviceBonusEvent() {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (!me) return false;
    // Stays at 1 unless the money event is running; an option of 50 makes it 1.5, which
    // noviceRemainText then doubles.
    float rate = 1.0f;
    const _EVENT_INFO_CL* money = eventOf(kEventMoneyIncrease);
    if (money && global->checkValidEvent(kEventMoneyIncrease))
        rate = static_cast<float>(money->CONDITION_OPTION[0] + 100) / 100.0f;
    const int64_t remaining = me->GetUserInfo()->newUserPackageExpireTime - global->getServerTime();
    // False means that the bonus has run out, or above that there is no player. True means that it
    // is running, even if no button took a banner.
    if (remaining < 1) return false;
    const std::string info = channelui::text("s9942");
    const std::string remain = noviceRemainText(remaining, rate);
    for (engine::Node* button : channelButtons(m_seedItems)) {
        CCZqUILayer* banner = CCZqUILayer::simpleUI(kFile, "BonusTimeEvent7");
        if (!banner) continue;
        channelui::write(banner, "<text>info1", info);
        channelui::write(banner, "<text>info2", remain);
        button->addChild(banner, 1, 1);
    }
    return true;
}

// ---- piece events and the time-line bonus ----

void cClassSelectScene::ShowPieceBonusEvent() {
    // Handles two independent events: the treasure one changes the treasure-hunt button and its
    // info text, the result one adds a layer to each channel button. Either can show without the
    // other.
    cGlobal* global = cGlobal::sharedClass();
    CCZqUILayer* layer = getChannelLayer();
    if (!layer) return;
    const _EVENT_INFO_CL* treasure = eventOf(kEventPieceTreasureFever);
    if (treasure && global->checkValidEvent(kEventPieceTreasureFever) &&
        global->GetMyLevel() >= TREASURE_LIMIT_JOIN_LEVEL) {
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(layer->getControl("<btn>treasurehunt")))
            if (CCZqSprite* normal = button->getNormalSprite()) normal->setSceneWithName("btn_treasurehunt3", true);
        // A promotion below 1 is shown as the plain rate 1.0; 50 gives 1.5.
        const double rate = treasure->PROMOTION < 1 ? 1.0 : (treasure->PROMOTION + 100) / 100.0;
        channelui::write(layer, "<_text>info", formatOrPlain(channelui::text("s9657"), rate));
    } else {
        // Also reached when the event is running but the player's level is below the treasure
        // hunt's joining level.
        channelui::show(layer, "<_text>info", false);
    }
    const _EVENT_INFO_CL* result = eventOf(kEventPieceResultFever);
    if (!result || !global->checkValidEvent(kEventPieceResultFever)) return;
    for (engine::Node* button : channelButtons(m_seedItems)) {
        CCZqUILayer* puzzle = CCZqUILayer::simpleUI(kFile, "BonusTimeEvent6");
        if (!puzzle) continue;
        if (auto* label = puzzle->getControlAsCCZqFont("<_text>puzzle_num5")) {
            // The label's own text is the format.
            const std::string format = label->getText().c_str();
            // A whole multiple, without the 100 added for the rates above: 200 gives 2, and 250 is
            // cut to 2 by the integer division. The format was copied first because setText
            // replaces it; every button has a new layer with the format intact.
            label->setText(formatOrPlain(format, result->CONDITION_OPTION[0] / 100).c_str());
        }
        button->addChild(puzzle, 1, 1);
    }
}

void cClassSelectScene::ShowTimeLineBonusBuff() {
    cGlobal* global = cGlobal::sharedClass();
    CCZqUILayer* layer = getChannelLayer();
    if (!layer) return;
    const int magnification = global->getTimeLineBuffMagnification();
    std::string bonus;
    // Without a bonus the string stays empty and is still written below, which clears what an
    // earlier call left in the label. The remaining count works the same way.
    if (magnification > 0) {
        // Two steps: the rate is formatted by its own text (20 becomes 1.2), and the result then
        // replaces the placeholder in this one.
        bonus = channelui::text("tr2085");
        ReplaceAll(bonus, "##RP_BONUS_RATE##",
                              formatOrPlain(channelui::text("s2240"), (magnification + 100) / 100.0));
    }
    if (auto* font = layer->getControlAsCCZqFont("<text>rp_bonus")) font->setText(bonus.c_str());
    const int remain = global->getTimeLineBuffRemainCount();
    std::string total;
    if (remain > 0) {
        total = channelui::text("tr2086");
        ReplaceAll(total, "##REMAINING_COUNT##", std::to_string(remain));
    }
    if (auto* font = layer->getControlAsCCZqFont("<text>total")) font->setText(total.c_str());
}

// ---- tutorial click mark ----

void cClassSelectScene::ShowTutorialGuideEffect(SeedLayerItemValue* item) {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // No mark is added once this tutorial, or every tutorial group of the player, is cleared.
    if (!item || tutorials->isAllClearMytutorialGroup() || tutorials->GetTutorialClear(kTutorialClickMark)) return;
    engine::Node* click = item->getControl("<layer>click");
    if (!click) return;
    if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile("spr/SinglePlay.zqspr", "click")) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        // The mark hangs under the click layer, so SetVisibleTutorialGuideEffect can hide and show
        // it by switching that layer alone.
        click->addChild(mark);
    }
}

void cClassSelectScene::SetVisibleTutorialGuideEffect(bool show) {
    auto* item = dynamic_cast<CCZqUILayer*>(GetSeedButton(6));
    if (!item) return;
    channelui::show(item, "<layer>click", show);
}

// ---- Bluetooth ----

void cClassSelectScene::initBluetoothButton() {
    // Looks up and keeps the two buttons. The Bluetooth callbacks below leave the buttons alone
    // while either pointer is null, so they have no effect on them before this has run.
    CCZqUILayer* bg = getChannelLayer();
    m_bluetoothStart = bg ? bg->getControl("<btn>Bluetooth01") : nullptr;
    m_bluetoothStop = bg ? bg->getControl("<btn>Bluetooth02") : nullptr;
    if (!m_bluetoothStart || !m_bluetoothStop) return;
    auto loopShown = [bg](const char* name, bool visible) {
        auto* sprite = dynamic_cast<CCZqSprite*>(bg->getControl(name));
        if (!sprite) return;
        sprite->setVisible(visible);
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    };
    // Both animations are set looping here, even the hidden one, so later changes only need to
    // switch visibility.
    loopShown("<scene>bluetooth_ani", false);
    loopShown("<scene>bluetooth_btn_ani", true);
    BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
    if (!bluetooth->getIsInitBluetooth()) {
        m_bluetoothStart->setVisible(false);
        m_bluetoothStop->setVisible(false);
        channelui::show(bg, "<scene>bluetooth_btn_ani", false);
        return;
    }
    // Time left means an invitation was already running when this screen was set up, so the stop
    // button is shown instead of the start button.
    const int remain = static_cast<int>(bluetooth->getRemain());
    if (remain > 0) {
        m_bluetoothStart->setVisible(false);
        m_bluetoothStop->setVisible(true);
        channelui::show(bg, "<scene>bluetooth_ani", true);
        // Must come after the stop button is made visible, because the update returns early while
        // that button is hidden.
        updateBluetoothRemainSec(remain);
    } else {
        m_bluetoothStart->setVisible(true);
        m_bluetoothStop->setVisible(false);
    }
}

void cClassSelectScene::onBluetoothStart() {
    if (!m_bluetoothStart || !m_bluetoothStop) return;
    m_bluetoothStart->setVisible(false);
    m_bluetoothStop->setVisible(true);
    channelui::show(getChannelLayer(), "<scene>bluetooth_ani", true);
    channelui::show(getChannelLayer(), "<scene>bluetooth_btn_ani", false);
}

void cClassSelectScene::onBluetoothStop() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Done before the button check, so an open stop popup is closed even when the layout has no
    // Bluetooth buttons.
    if (popups->getInstantPopupByTag(tagBluetoothStop)) popups->instantPopupCloseByTag(tagBluetoothStop, true);
    if (!m_bluetoothStart || !m_bluetoothStop) return;
    m_bluetoothStart->setVisible(true);
    m_bluetoothStop->setVisible(false);
    channelui::show(getChannelLayer(), "<scene>bluetooth_ani", false);
    channelui::show(getChannelLayer(), "<scene>bluetooth_btn_ani", true);
}

void cClassSelectScene::updateBluetoothRemainSec(int seconds) {
    if (!m_bluetoothStop || !m_bluetoothStop->isVisible()) return;
    // Minutes and seconds: 125 is passed on as 2 and 5.
    channelui::write(getChannelLayer(), "<_text>Bluetooth_time",
                     formatOrPlain(channelui::text("s9188"), seconds / 60, seconds % 60));
}

// ---- server messages ----

//   4206 SC_TUTORIAL_CLEAR: int32 tutorial id
//   4314 SC_FREE_CHARGED_DAY: int64 day of the last free charge
//   8289 SC_JACKPOT_LEAGUE_RANK_INFO: int32 ranked players, then the own rank record
void cClassSelectScene::OnReceive(int id, char* body, int length) {
    using Handler = void (cClassSelectScene::*)(char* body, int length);
    // Each row gives the id, the body size its handler needs and the handler. The handlers copy
    // from the body without looking at the length, so one that reads more needs a larger size
    // here. Rows must stay in id order or the assertion below stops the build.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_TUTORIAL_CLEAR, static_cast<int>(sizeof(int32_t)), &cClassSelectScene::onTutorialClear},
        {netid::SC_FREE_CHARGED_DAY, static_cast<int>(sizeof(int64_t)), &cClassSelectScene::onFreeChargedDay},
        {netid::SC_JACKPOT_LEAGUE_RANK_INFO,
         static_cast<int>(sizeof(int32_t) + sizeof(stSC_JACKPOT_LEAGUE_RANK_INFO)), &cClassSelectScene::onJackpotRank},
    };
    static_assert(netroute::Sorted(kRoutes), "routes are sorted by id");
    if (auto* route = netroute::Admit(kRoutes, "cClassSelectScene", id, body, length))
        (this->*route->handler)(body, length);
}

void cClassSelectScene::onTutorialClear(char* body, int) {
    int32_t tutorial = 0;
    // Copied rather than cast, since a char buffer need not be aligned for an integer.
    std::memcpy(&tutorial, body, sizeof tutorial);
    cTutorialManager::sharedClass()->insertClearTutorial(tutorial);
}

void cClassSelectScene::onFreeChargedDay(char* body, int) {
    int64_t day = 0;
    std::memcpy(&day, body, sizeof day);
    if (cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) me->GetUserInfo()->FreeChargedDay = day;
}

void cClassSelectScene::onJackpotRank(char* body, int) {
    int32_t count = 0;
    stSC_JACKPOT_LEAGUE_RANK_INFO record{};
    std::memcpy(&count, body, sizeof count);
    // The record follows directly after the four-byte count and is copied whole, so the struct's
    // layout has to match the message.
    std::memcpy(&record, body + sizeof count, sizeof record);
    if (auto* season = dynamic_cast<JackpotSeasonInfoWrapper*>(
            cLeagueManager::sharedClass()->getCurrentSeasonInfo(LEAGUE_SEASON_JACKPOT))) {
        season->setMyRankInfo(record);
        season->setRankTotalCount(count);
    }
    // The season data above is kept whichever screen is up; only the popup depends on this scene
    // still being the current one.
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_CLASS_SELECT) return;
    cJackpotLeagueRankingInfoPopup* popup = cJackpotLeagueRankingInfoPopup::node();
    if (!popup) return;
    if (popup->InitPop()) {
        popup->setTag(tagJackpotRankingPopup);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagJackpotRankingPopup, true);
    } else {
        popup->closePopup(nullptr);
    }
}
