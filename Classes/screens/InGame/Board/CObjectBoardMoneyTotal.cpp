// The counters that run with a money flight (the HUD corner's amount, the centre amount), the
// payments to or from every player, and the game-information panel with the money in play.
#include <cstring>
#include <string>

#include "CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// Shows money changing hands on the board and keeps the total in play on the information panel. A
// BOARD_ method given a positive delay packs its arguments into a record and posts it as a
// telegram; otherwise it calls the plain method at once. totalPlayMoney drives a payment between
// several sources and one destination: it starts both sides' flights together and the centre
// amount half a second later. Each flight then schedules its own corner counter and floor money
// update. The total lives in the room's extra record, which the panel fills on creation if it
// holds nothing yet.
constexpr int kHudSteps = 15;
constexpr float kHudStepSeconds = 0.05f;
constexpr float kHudEffectSeconds = 3.0f;
constexpr float kCenterSeconds = 0.13f;
constexpr float kLift = 25.0f;
constexpr int kGameOptionMatchSeconds = 4;
constexpr int kGameOptionTurnCount = 5;

// Folds the presence check and the lookup into one pointer, so callers skip an absent player with
// a single null test.
cPlayer* presentRecord(int slot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper->CheckPlayer(slot, false) ? helper->GetPlayerInfo(slot) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// the room's money in play: the first int64 of the room's extra record

long long CObjectBoard::getTotalGameMoney() {
    // Without a room record the result is 0, which a caller cannot tell from a stored total of
    // zero.
    const stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
    if (!etc) return 0;
    int64_t total = 0;
    // The value is copied out as bytes, so the read does not depend on the record's declared
    // fields or alignment.
    std::memcpy(&total, reinterpret_cast<const char*>(etc), sizeof(total));
    return total;
}

// The write is dropped when there is no room record, so a caller that still needs the figure must
// keep its own copy, as createGameInfoPanel does.
void CObjectBoard::setTotalGameMoney(long long total) {
    stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
    if (!etc) return;
    const int64_t value = total;
    std::memcpy(reinterpret_cast<char*>(etc), &value, sizeof(value));
}

// ---------------------------------------------------------------------------------------------
// the HUD corner's counter and the centre amount

void CObjectBoard::changeMoneyHudEffect(bool in, int corner, long long amount, long long money) {
    if (corner < 0 || corner >= kSlots || amount == 0) return;
    // An outflow equal to the whole balance shows no counter: with money 500 and amount 500 the
    // method ends here, before the stamp is written.
    if (!in && amount == money) return;
    // The stamp is taken before the popup is loaded, so it is set even when the layout cannot be
    // opened.
    m_moneyHudStamp[corner] = cGlobal::sharedClass()->getServerTime();
    // money is the balance before the payment. With money 1000 and amount 300 the counter runs to
    // 1300 on an inflow and to 700 on an outflow.
    const long long to = in ? money + amount : money - amount;
    // The layout has one scene per direction and corner, so an inflow at corner 2 picks
    // "MoneyUI_In2".
    const std::string scene = std::string(in ? "MoneyUI_In" : "MoneyUI_Out") + std::to_string(corner);
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kFlyMoneyUIFile, scene.c_str(), false);
    if (!popup) return;
    if (auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>money"))) {
        // Fifteen steps of 0.05 s make 0.75 s of counting, so the final balance stays readable
        // before the fade that starts at about 1.5 s.
        number->SetAnimateNumber(money, to, kHudStepSeconds, kHudSteps, false);
        // The number is hidden first and shown after 0.01 s. The waits and fades add up to 0.01 +
        // 0.02 + 1.47 + 0.02 = 1.52 s, inside the popup's 3 s lifetime.
        number->runAction(engine::Sequence::create(
            engine::FadeTo::create(0, 0), engine::DelayTime::create(0.01f), engine::FadeTo::create(0.02f, 255),
            engine::DelayTime::create(1.5f - 0.03f), engine::FadeTo::create(0.02f, 0), nullptr));
    }
    if (auto* bg = dynamic_cast<CCZqSprite*>(popup->getControlX("<scene>bg"))) bg->playAnimation();
    popup->timeToSayGoodbye(kHudEffectSeconds, nullptr);
    // The popup goes on the stage scene when there is one and on the board itself otherwise.
    // Inside this statement scene is the state machine and hides the string of the same name.
    if (CStateMachine* scene = stageScene())
        scene->addChildWithZorderTag(popup, LAYER_MONEY_HUD_EFFECT, tagMONEY_HUD_EFFECT);
    else
        addChild(popup, LAYER_MONEY_HUD_EFFECT, tagMONEY_HUD_EFFECT);
}

void CObjectBoard::flyMoneyAmount(long long amount, float lifetime) {
    // Removing the earlier amount by its tag keeps a single centre amount on the board when
    // payments follow each other closely.
    removeChildByTag(tagFLYMONEY_AMOUNT);
    // The added 1 keeps the divisor below from being zero when the amount falls in class 0.
    const int steps = GetEffectFlyMoneySprClass5(amount, true) + 1;
    // The count takes 0.13 s in total whatever the number of steps: class 4 gives 5 steps of 0.026
    // s each.
    const float interval = kCenterSeconds / static_cast<float>(steps);
    cImgNumber* number = cImgNumber::ImgNumberWithFile(kFlyMoneyNumFile, "centerMoneyNum");
    if (!number) return;
    number->setPosition(engine::Vec2(kBoardWidth * 0.5f - 150.0f, kBoardHeight * 0.5f - 210.0f));
    number->SetAlign(1, 5);
    number->SetLayoutSize(engine::Size(300, 300));
    number->SetText(cUtil::NumToKorAccountMoney(amount, 4, false), false);
    number->SetAnimateNumber(0, amount, interval, steps, true);
    number->timeToSayGoodbye(lifetime);
    addChild(number, tagFLYMONEY_AMOUNT, tagFLYMONEY_AMOUNT);
}

void CObjectBoard::BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CStateMachine* sender, bool in, int corner,
                                                 long long amount, long long money) {
    // A delay of zero or less runs the effect immediately. The record is value-initialised, so
    // fields not assigned here are zero.
    if (delayMs > 0) {
        BoardArgs_CHANGE_MONEY_HUD_EFFECT r{};
        r.in = static_cast<uint8_t>(in ? 1 : 0);
        r.corner = corner;
        r.amount = amount;
        r.money = money;
        return post(delayMs, sender, BOARD_TEL_CHANGE_MONEY_HUD_EFFECT, r);
    }
    changeMoneyHudEffect(in, corner, amount, money);
}

void CObjectBoard::BOARD_FLYMONEY_AMOUNT(int delayMs, CStateMachine* sender, long long amount, float lifetime) {
    if (delayMs > 0) {
        BoardArgs_FLYMONEY_AMOUNT r{};
        r.amount = amount;
        r.lifetime = lifetime;
        return post(delayMs, sender, BOARD_TEL_FLYMONEY_AMOUNT, r);
    }
    flyMoneyAmount(amount, lifetime);
}

// ---------------------------------------------------------------------------------------------
// payments to or from every player

float CObjectBoard::playFlySceneNamed(const std::string& name) {
    // Returns the scene's length in seconds, which callers use to time what follows the flight. A
    // sprite that cannot be made gives 0, so those follow-ups are requested without delay.
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kFlyMoneyAniFile, name.c_str());
    if (!sprite) return 0;
    sprite->setVolatilize(true);
    // The lift is added to the height the sprite already has from its file, so the file's own
    // placement per corner is kept.
    sprite->setPositionY(sprite->getPositionY() + kLift);
    addChild(sprite, ZORDER_FLY_MONEY);
    return sprite->aniGetLength();
}

void CObjectBoard::totalPlayMoney(const SScTotalPlayMoneyInfo& info, const long long* sourceMoney,
                                  long long destinationMoney) {
    // The two sides are independent calls with no delay; their order on screen comes from the 0
    // and 2000 ms delays each one gives its counters.
    BOARD_TOTAL_SRC_FLYING_MONEY(0, this, info, sourceMoney);
    BOARD_TOTAL_DST_FLYING_MONEY(0, this, info, destinationMoney);
    // The centre shows the destination's changed money, not the separate amounts of the sources.
    BOARD_FLYMONEY_AMOUNT(500, this, info.tChangedPlayMoney, 1.5f);
}

void CObjectBoard::totalSourceFlyingMoney(const SScTotalPlayMoneyInfo& info, const long long* sourceMoney) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The flag sets the direction for the whole payment: nonzero means the sources pay the
    // destination, zero means the destination pays the sources.
    const bool toDestination = info.bIsDstHaveMoney != 0;
    for (int i = 0; i < SScTotalPlayMoneyInfo::kSources; ++i) {
        const int server = info.stSrc[i].iSvrPNum;
        const long long amount = info.stSrc[i].tChangedMoney;
        // A server number of -1 marks an unused entry, and an amount of 0 leaves nothing to show.
        if (server == -1 || amount == 0) continue;
        // Three numberings meet here: the server's player number is turned into a client slot, and
        // the slot into the corner where that player sits. The flight and the counter go by
        // corner, the floor money and the tint by slot.
        const int slot = helper->GetPNum_ByServPN(server);
        if (!presentRecord(slot)) continue;
        const int corner = GetGamePositionByPNum(slot);
        const float t = playFlySceneNamed(GetFlyMoneySprName(corner, amount, toDestination));
        // The paying side's counter starts at once and the receiving side's 2000 ms later, so the
        // money is seen to leave before it arrives. sourceMoney is indexed by the entry in the
        // payment, not by slot, and a null array makes the count start from 0.
        BOARD_CHANGE_MONEY_HUD_EFFECT(toDestination ? 0 : 2000, this, !toDestination, corner, amount,
                                      sourceMoney ? sourceMoney[i] : 0);
        // The floor money is refreshed when the flight ends: a scene of 1.25 s gives a delay of
        // 1250 ms.
        BOARD_PLAYER_FLOOR_MONEY_UPDATE(static_cast<int>(t * 1000.0f), this, slot);
        // Only a receiver's pile is tinted, which here means the sources when the destination
        // pays.
        if (!toDestination) tintPileAfter(slot, t);
    }
}

// Mirrors the source side for the single destination, so every use of the direction flag is the
// reverse of the one there.
void CObjectBoard::totalDestinationFlyingMoney(const SScTotalPlayMoneyInfo& info, long long destinationMoney) {
    const bool toDestination = info.bIsDstHaveMoney != 0;
    if (info.iDstSvrPNum == -1 || info.tChangedPlayMoney == 0) return;
    const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(info.iDstSvrPNum);
    if (!presentRecord(slot)) return;
    const int corner = GetGamePositionByPNum(slot);
    // The last argument says whether this corner pays. The destination pays exactly when the flag
    // is zero, hence the negation.
    const float t = playFlySceneNamed(GetFlyMoneySprName(corner, info.tChangedPlayMoney, !toDestination));
    BOARD_CHANGE_MONEY_HUD_EFFECT(toDestination ? 2000 : 0, this, toDestination, corner, info.tChangedPlayMoney,
                                  destinationMoney);
    BOARD_PLAYER_FLOOR_MONEY_UPDATE(static_cast<int>(t * 1000.0f), this, slot);
    if (toDestination) tintPileAfter(slot, t);
}

void CObjectBoard::totalPlayUserMoneyUpdate(const SScTotalPlayMoneyInfo& info, bool due) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The extra element holds the destination, so one loop treats payers and receiver alike.
    int servers[SScTotalPlayMoneyInfo::kSources + 1];
    for (int i = 0; i < SScTotalPlayMoneyInfo::kSources; ++i) servers[i] = info.stSrc[i].iSvrPNum;
    servers[SScTotalPlayMoneyInfo::kSources] = info.iDstSvrPNum;
    for (int server : servers) {
        if (server == -1) continue;
        cPlayer* player = presentRecord(helper->GetPNum_ByServPN(server));
        if (!player) continue;
        // The flag is always dropped first and raised again only when due, so an immediate call
        // takes each player through off and then on.
        player->setHudUpdate(false);
        if (due) player->setHudUpdate(true);
    }
}

void CObjectBoard::BOARD_TOTAL_PLAY_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info,
                                          const long long* sourceMoney, long long destinationMoney) {
    if (delayMs > 0) {
        BoardArgs_TOTAL_PLAY_MONEY r{};
        r.info = info;
        if (sourceMoney) {
            // The caller's array may be gone when the telegram falls due, so its values are copied
            // into the record. The array must hold at least as many values as r.sourceMoney, since
            // the full size is read.
            std::memcpy(r.sourceMoney, sourceMoney, sizeof(r.sourceMoney));
            // Marks that an array was given, which tells a null pointer from an array of zeros.
            r.has_sourceMoney = 1;
        }
        r.destinationMoney = destinationMoney;
        return post(delayMs, sender, BOARD_TEL_TOTAL_PLAY_MONEY, r);
    }
    totalPlayMoney(info, sourceMoney, destinationMoney);
}

void CObjectBoard::BOARD_TOTAL_SRC_FLYING_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info,
                                                const long long* sourceMoney) {
    if (delayMs > 0) {
        BoardArgs_TOTAL_SRC_FLYING_MONEY r{};
        r.info = info;
        if (sourceMoney) {
            std::memcpy(r.sourceMoney, sourceMoney, sizeof(r.sourceMoney));
            r.has_sourceMoney = 1;
        }
        return post(delayMs, sender, BOARD_TEL_TOTAL_SRC_FLYING_MONEY, r);
    }
    totalSourceFlyingMoney(info, sourceMoney);
}

void CObjectBoard::BOARD_TOTAL_DST_FLYING_MONEY(int delayMs, CStateMachine* sender, SScTotalPlayMoneyInfo info,
                                                long long destinationMoney) {
    if (delayMs > 0) {
        BoardArgs_TOTAL_DST_FLYING_MONEY r{};
        r.info = info;
        r.destinationMoney = destinationMoney;
        return post(delayMs, sender, BOARD_TEL_TOTAL_DST_FLYING_MONEY, r);
    }
    totalDestinationFlyingMoney(info, destinationMoney);
}

// Unlike the other BOARD_ methods this one acts in both cases. A delay of 1500 switches the
// updates off now and posts the telegram, while a delay of 0 switches them back on and posts
// nothing.
void CObjectBoard::BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(int delayMs, CStateMachine* sender,
                                                      SScTotalPlayMoneyInfo info) {
    // The HUDs wait from now until the telegram falls due.
    totalPlayUserMoneyUpdate(info, delayMs <= 0);
    if (delayMs > 0) {
        BoardArgs_TOTAL_PLAY_USER_MONEY_UPDATE r{};
        r.info = info;
        post(delayMs, sender, BOARD_TEL_TOTAL_PLAY_USER_MONEY_UPDATE, r);
    }
}

// ---------------------------------------------------------------------------------------------
// the game-information panel

void CObjectBoard::createGameInfoPanel() {
    CCZqPopupX* panel = CCZqPopupX::simplePopup(kGameInfoPanelFile, "boardWinMoney", false);
    if (!panel) return;
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    long long total = getTotalGameMoney();
    // With no total stored yet, it is worked out as the seed's initial money times the players in
    // the room: 1000 each with 4 players gives 4000. It is stored so that later refreshes read the
    // same figure.
    if (total <= 0 && room) {
        const CRgnInfo* table = global->getRgnInfo();
        total = (table ? table->GetWithdrawInitMoney(room->seedType) : 0) * static_cast<long long>(room->NowUserNum);
        setTotalGameMoney(total);
    }
    // The member must be set before the refresh below, which does nothing while it is null.
    m_gameInfoPanel = panel;
    refreshTotalGameMoney(total);
    // The match length and turn count are the seed's game options 4 (seconds) and 5.
    const int seed = room ? room->seedType : 0;
    const long long seconds = global->GetOptionData(seed, kGameOptionMatchSeconds);
    // The seconds are split for the clock, 200 becoming 3 minutes and 20 seconds. This has to come
    // before the time text, which is built from the two members it sets.
    setRemainTime(seconds / 60, seconds % 60);
    if (auto* time = dynamic_cast<cImgNumber*>(panel->getControlX("<_imgNum>time")))
        time->SetText(panelTimeText(m_remainMinutes, m_remainSeconds), false);
    if (auto* turn = dynamic_cast<cImgNumber*>(panel->getControlX("<_imgNum>turn")))
        turn->SetText(cUtil::NumToKorAccountMoney(global->GetOptionData(seed, kGameOptionTurnCount), 4, false), false);
    panel->adjustUINodeToPivot(false);
    panel->setAnchorPoint(engine::Vec2(0.5f, 0));
    panel->setPosition(engine::Vec2(kBoardWidth * 0.5f - 130.0f, kBoardHeight - 300.0f));
    addChild(panel, ZORDER_GAME_INFO_PANEL);
}

void CObjectBoard::refreshTotalGameMoney(long long total) {
    // A refresh can be asked for before the panel exists; it is then dropped, and
    // createGameInfoPanel reads the stored total itself.
    if (!m_gameInfoPanel) return;
    if (auto* text = dynamic_cast<CCZqFont*>(m_gameInfoPanel->getControlX("<text>money_text")))
        text->setText(cUtil::NumToKorAccountMoney(total, 4, false).c_str());
}

// The telegram carries no amount. The total is read when the refresh runs, so changes stored
// during the delay are included.
void CObjectBoard::BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_CHANGE_PANNEL_GAINMONEY, BoardArgsNone{});
    refreshTotalGameMoney(getTotalGameMoney());
}
