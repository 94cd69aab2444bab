/*
 * Helpers for the betting screens: they choose a stake, work out a prize and fill in the named
 * controls of a popup. Controls are reached through a lookup function, and a control that is not
 * found is skipped, so popups with different layouts can share the code. Nothing is remembered
 * here between calls: the stake, the history icons and the timer delay belong to the caller. A
 * stake is an option id whose value is the amount of money.
 */
#include "BettingControls.h"

#include <climits>
#include <cstdio>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "BettingRecords.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInterval.h"

namespace bettingui {

long long option(int id) { return cGlobal::sharedClass()->GetOptionData(id); }

// Doubles the stake shift times: 1000 with shift 3 gives 8000. A shift outside 0 to 8 gives 0, and
// a result too large for the type stops at its limit.
long long prizeOf(long long stake, int shift) {
    if (shift < 0 || shift > 8) return 0;
    // Compares with the limit divided by the factor, because testing after the multiplication
    // would be too late: signed overflow is undefined.
    if (stake > (LLONG_MAX >> shift)) return LLONG_MAX;
    if (stake < (LLONG_MIN >> shift)) return LLONG_MIN;
    return stake * (1LL << shift);
}

int chooseStake(int kept, int id, int slot) { return chooseStakeIn(kept, id, slot, kFirstStake, kLastStake); }

int chooseStakeIn(int kept, int id, int slot, int first, int last) {
    // Wraps at both ends. With first 5 and last 7, an id of 8 becomes 5, 3 becomes 7 and 6 stays.
    int stake = id > first - 1 ? id : last;
    if (stake > last) stake = first;
    if (cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot)) {
        const int64_t money = player->GetPlayMoney();
        // A player who cannot pay keeps the earlier stake. When the slot has no player, the stake
        // is returned without a money check.
        if (money < option(stake)) return kept;
    }
    return stake;
}

void drawStakeButtons(const Lookup& controls, int stake, bool mayPlay, int sum) {
    char name[32];
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(name, sizeof name, "<_imgNum>bet%d", i);
        auto* amount = dynamic_cast<cImgNumber*>(controls(name));
        std::snprintf(name, sizeof name, "<btn>BtnBet%d", i);
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(controls(name));
        if (!amount || !button) continue;
        // Button i stands for stake sum - i, so the buttons run from high to low: with sum 10 they
        // are 9, 8 and 7, and stake 8 marks button 2.
        const bool chosen = sum - i == stake;
        button->setEnabled(!chosen && mayPlay);
        // The disabled picture doubles as the mark of the chosen stake. Buttons that are off
        // because the player may not play have it hidden.
        if (engine::Node* disabled = button->getDisabledSprite()) disabled->setVisible(chosen);
        amount->setDefaultSprName(kNumFile);
        amount->setMultiSceneName(chosen ? "num" : "numOff");
        amount->setisMultiScene(true);
        amount->SetText(cUtil::NumToAccountMoney(option(sum - i), cGlobal::sharedClass()->getMoneyPartition()), false);
    }
}

void enableStakeButtons(const Lookup& controls, bool on, int stake, int sum) {
    char name[32];
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(name, sizeof name, "<btn>BtnBet%d", i);
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(controls(name));
        if (!button) continue;
        // Unlike drawStakeButtons, this also switches the chosen button on; the amounts are left
        // alone.
        button->setEnabled(on);
        if (engine::Node* disabled = button->getDisabledSprite()) disabled->setVisible(sum - i == stake);
    }
}

void showPrize(const Lookup& controls, long long amount) {
    if (auto* prize = dynamic_cast<cImgNumber*>(controls("<_imgNum>prize")))
        prize->SetText(cUtil::NumToKorAccountMoney(amount, 4, true), false);
}

void buildHistory(const Lookup& controls, const int32_t history[6], float gap, bool multiScenes, CCZqSpriteACT* icons[6]) {
    for (int i = 0; i < 6; ++i) {
        // Old icons go first, so the array must hold null or live icons on entry. If the row is
        // missing, it is left with nulls.
        if (icons[i]) icons[i]->removeFromParentAndCleanup(true);
        icons[i] = nullptr;
    }
    engine::Node* row = controls("<_layer>beforeCard");
    if (!row) return;
    // A gap of -1 asks for even spacing: a row 240 high gives 40 per icon.
    if (gap == -1) gap = row->getContentSize().height / 6;
    for (int i = 0; i < 6; ++i) {
        // A 2 shows the front; other values, 0 included, show the back.
        const char* scene = history[i] == 2 ? "HistoryIcon_Front" : "HistoryIcon_Back";
        CCZqSpriteACT* icon = multiScenes ? CCZqSpriteACT::spriteMultiSceneWithFile(kFile, scene)
                                          : CCZqSpriteACT::spriteSceneWithFile(kFile, scene);
        if (!icon) continue;
        icon->setPosition(engine::Vec2(0, static_cast<float>(i) * gap));
        row->addChild(icon);
        icons[i] = icon;
    }
}

bool timerDelay(const Lookup& controls, int slot, float extra, float* delay) {
    // When it returns false, the caller's delay is left unwritten.
    if (!controls("<layer>dTimer") || slot < 0 || slot > 3 || !g_pObjBoard) return false;
    CUIHud* hud = g_pObjBoard->getUIHud(slot);
    const float left = hud ? hud->getTurnTimeLeft() : 0;
    if (left <= 0) return false;
    *delay = left - kTimerLead + extra;
    return true;
}

void addTimerBar(const Lookup& controls, float delay, int tag) {
    // Runs before the checks, so the old bar is removed even if no new one follows.
    clearTimer(controls);
    engine::Node* layer = controls("<layer>dTimer");
    // A delay of 0, or of -10 and below, shows no bar.
    if (!layer || delay == 0 || delay <= -10) return;
    CCZqSpriteACT* bar = CCZqSpriteACT::spriteMultiSceneWithFile(kTimerFile, "BgTimer");
    if (!bar) return;
    engine::Rect box;
    if (bar->aniGetBoundingRect(&box, false) && box.size.width > 0 && box.size.height > 0)
        bar->setScale(layer->getContentSize().width / box.size.width, layer->getContentSize().height / box.size.height);
    bar->playAnimation();
    // A negative delay means the countdown is already under way: -3 starts the animation at 3. A
    // positive one plays from the start.
    if (delay < 0) bar->aniSetCurrentTime(-delay);
    if (tag >= 0) layer->addChild(bar, 0, tag);
    else layer->addChild(bar);
}

void clearTimer(const Lookup& controls) {
    if (engine::Node* layer = controls("<layer>dTimer")) layer->removeAllChildrenWithCleanup(true);
}

void fadePair(const Lookup& controls, const char* win, const char* game) {
    engine::Node* winScene = win ? controls(win) : nullptr;
    engine::Node* gameScene = game ? controls(game) : nullptr;
    // Both scenes are needed; with one missing, neither fades.
    if (!winScene || !gameScene) return;
    // Made visible first, since a hidden node would not show its fade. The game scene fades to 0
    // but is not hidden.
    winScene->setVisible(true);
    winScene->runAction(CCZqRecurseFadeTo::create(0.5f, 255, false));
    gameScene->runAction(CCZqRecurseFadeTo::create(0.5f, 0, false));
}

void showCardBuff(const Lookup& controls) {
    engine::Node* layer = controls("<layer>cardbuff");
    if (!layer) return;
    if (CCZqPopupX* effect = CCZqPopupX::simplePopup(false, kCardBuffFile, "cardeffect_bonusGame", false)) {
        layer->addChild(effect);
        effect->timeToSayGoodbye(1.4f, nullptr);
    }
}

void addLuckyBanner(engine::Node* banner, const ACTIVE_SKILL_INFO& skill, int slot) {
    if (!banner || !bettingSkillBanner(skill) || !g_pObjBoard) return;
    CUIHud* hud = g_pObjBoard->getUIHud(slot);
    engine::Node* lucky = hud ? hud->setluckyitemEffect(skill, slot, "LuckyItem_Bonusgame", true) : nullptr;
    if (!lucky) return;
    // The position comes from the trigger rectangle in the sprite file, not from the banner node.
    const engine::Rect at = CCZqSpriteACT::getTrigerRectFromScriptTrack(kFile, "Result_WinMini", "<layer>luckyitem");
    lucky->setPosition(at.origin);
    banner->addChild(lucky);
}

void setDisabledScene(CCZqMenuItemSprite* button, const char* scene) {
    if (!button) return;
    if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteSceneWithFile(kFile, scene)) button->setDisabledSprite(sprite);
    // Switched off even when the scene does not load; the button then keeps its earlier disabled
    // picture.
    button->setEnabled(false);
}

void showText(engine::Node* control, const char* text) {
    if (auto* font = dynamic_cast<CCZqFont*>(control)) font->setText(text ? text : "");
}

void showWatcherText(engine::Node* control, const char* nickName) {
    std::string text = cStringTable::sharedClass()->getText("v62_1087").c_str();
    // Replaced in a local copy, so the text in the string table keeps its placeholder.
    STRINGUTIL::replace(text, "##NickName##", nickName ? nickName : "");
    showText(control, text.c_str());
}

void tintHuds(float wait, float seconds, uint8_t level) {
    if (!g_pObjBoard) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < 4; ++slot) {
        CUIHud* hud = g_pObjBoard->getUIHud(slot);
        if (!hud || !helper->CheckPlayer(slot, false)) continue;
        // Made anew for each HUD, because one action object drives one node. The same level for
        // red, green and blue gives a grey tint, with 255 as full brightness.
        engine::FiniteTimeAction* tint = CCZqRecurseTintTo::create(seconds, level, level, level, false);
        if (wait > 0) hud->runAction(engine::Sequence::create(engine::DelayTime::create(wait), tint, nullptr));
        else hud->runAction(tint);
    }
}

}  // namespace bettingui
