// The league scene's start button: whether a match may start now and what entering costs.
#include <algorithm>
#include <cstdio>
#include <string>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqSprite.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Scene/League/cJackpotLeagueScene.h"
#include "Scene/League/cLeagueManager.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/PlayerRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Account/cPlayer.h"
#include "Util/Data/LeagueTableRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/cMessageBox.h"
#include "Util/cPopUpManager.h"
#include "Util/cStringTable.h"
#include "Util/cUtil.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
constexpr int kJackpotSeason = 2;
constexpr int kExpiredResultCode = 1165;
constexpr int kLuckySlots = 4;
constexpr float kPatchRetry = 0.1f;
constexpr const char* kGoodsFile = "spr/Store_Goods.zqspr";
const engine::Color4B kShortColor{238, 142, 116, 255};
const engine::Color4B kShortOutline{83, 45, 45, 255};
constexpr float kShortOutlineWidth = 0.05f;
constexpr int kShortOutlineSize = 4;

// Looks up the entry fee for the selected seed, the league and the number of wins. Null means no
// inventory, no item tables or no matching row, and isAffordableFee treats all three as free.
const JACKPOT_ATTENDANCE_FEE* feeRow(int league, int wins) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inv = g->getInventory();
    RondelItemManager* tables = inv ? inv->getRondelItemManager() : nullptr;
    return tables ? tables->FindJackpotAttendanceFeeInfo(g->getSelectSeedType(), league, wins) : nullptr;
}

// Unlike leagueui::setShown this needs a layout that is not null; updateGameStartButton returns
// before the first call when it has none.
void setShown(CCZqUILayer* ui, const char* name, bool shown) {
    if (engine::Node* n = ui->getControl(name)) n->setVisible(shown);
}

// The key only picks the normal text colour. Without a fee row the label keeps the text it has.
void paintFee(CCZqFont* text, const char* key, bool affordable, int amount, bool withFee) {
    if (!text) return;
    if (withFee) {
        // The longest 32-bit value, -2147483648, takes 11 characters and the terminator, so 16
        // bytes are enough.
        char buf[16];
        std::snprintf(buf, sizeof(buf), "%d", amount);
        text->setText(buf);
    }
    if (affordable) {
        text->setTextColor(cStringTable::sharedClass()->getFontColor(key));
        // The same label may have been painted as too expensive before, so the outline has to be
        // switched off again.
        text->enableOutline(false);
    } else {
        text->setTextColor(kShortColor);
        text->setOutline(kShortOutline, kShortOutlineWidth, kShortOutlineSize);
        text->enableOutline(true);
    }
}
}  // namespace

// The checks run in order and the first that fails decides. quiet silences the seed-limit popup
// only.
bool cJackpotLeagueScene::CheckStartJackpotLeague(bool ignoreQueuedPopups, bool quiet) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->CheckCirculationPatch(SCENE_JACKPOT_LEAGUE)) {
        // The old timer is taken off before a new one starts, so repeated calls while a patch is
        // due do not stack timers. The start is refused and the patch timer runs every 0.1 s.
        scenes->UnscheduleCirculationPatchTimer();
        engine::Director::getInstance()->getScheduler()->schedule(
            engine::Callback<float>(scenes, &cSceneManager::CirculationPatchTimer), kPatchRetry, false);
        return false;
    }
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me || !g->getInventory()) return false;
    const int seed = g->getSelectSeedType();
    const int64_t card = me->getCardOwnedItemUID();
    // One broken rule is enough to refuse: equipped skills, the account's level for this seed, or
    // the equipped card.
    if (!cUtil::checkLimitEquipSkill(seed) || !cUtil::checkEnterRoomAccount(seed, g->GetMyLevel()) ||
        !cUtil::checkLimitEquipCard(seed, card)) {
        if (!quiet) cUtil::showDisableEnterRoomPopup(seed, 0, false);
        return false;
    }
    // Only the slots the card's grade opens are used in the match.
    const int slots = std::clamp(me->getCardGradeType(), 0, kLuckySlots);
    bool expired = cUtil::checkExpiredCard(card, false);
    // Grade 2 checks slots 0 and 1, a grade above 4 checks all four and a negative one none. The
    // loop ends at the first expired item, and does not start when the card itself has expired, so
    // one message covers them all.
    for (int i = 0; i < slots && !expired; ++i) expired = cUtil::checkExpiredLuckyItem(me->getSkillItemOwnedItemUID(i), false);
    if (expired) {
        cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, cUtil::GetStringForResultCode(kExpiredResultCode),
                                                                          ZqString(""));
        // The box was created without a parent, so it is handed to the popup manager to be put on
        // the current scene.
        if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
        return false;
    }
    return ignoreQueuedPopups || cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_JACKPOT_LEAGUE) == 0;
}

bool cJackpotLeagueScene::isAffordableFee() const {
    const JACKPOT_ATTENDANCE_FEE* row = feeRow(m_leagueId, m_curWinCount);
    if (!row) return true;
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // A balance equal to the fee is enough: 500 held against a fee of 500 passes. With a fee row
    // but no player record the answer is no.
    return me && me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(row->AttendanceCurrencyType)) >= row->AttendanceValue;
}

void cJackpotLeagueScene::updateGameStartButton(bool enabled) {
    auto* bg = dynamic_cast<CCZqUILayer*>(getChildByTag(kBackgroundTag));
    if (!bg) return;
    // The start button and its label exist twice, as an enabled and a disabled pair, and exactly
    // one pair is switched on.
    setShown(bg, "<btn>game_play_off", !enabled);
    setShown(bg, "<_text>start_d", !enabled);
    setShown(bg, "<btn>start", enabled);
    setShown(bg, "<_text>start", enabled);
    const JACKPOT_ATTENDANCE_FEE* row = feeRow(m_leagueId, m_curWinCount);
    const bool affordable = isAffordableFee();
    // Without a fee row the currency icon is left as it was, just as paintFee leaves the text.
    if (row) {
        if (auto* holder = bg->getControlAsCCZqLayer("<layer>currency")) {
            holder->removeAllChildren();
            char scene[32];
            // The type becomes part of the scene name: type 3 selects "currency_3".
            std::snprintf(scene, sizeof(scene), "currency_%d", row->AttendanceCurrencyType);
            CCZqSprite* goods = CCZqSprite::spriteWithFile(kGoodsFile);
            // When the goods file has no such scene, the holder stays empty rather than showing a
            // wrong icon.
            if (goods && goods->setSceneWithName(scene, true)) holder->addChild(goods);
        }
    }
    const int amount = row ? row->AttendanceValue : 0;
    // Both labels are painted although one is hidden, each with its own colour key, so the fee is
    // right whichever pair shows. A fee the player cannot pay changes the colours here but does
    // not disable the button.
    paintFee(bg->getControlAsCCZqFont("<_text>start"), "v67_in0001", affordable, amount, row != nullptr);
    paintFee(bg->getControlAsCCZqFont("<_text>start_d"), "v67_in0002", affordable, amount, row != nullptr);
}

void cJackpotLeagueScene::UpdateCurrency() {
    // Queued popups are ignored and the seed-limit popup is kept quiet, because this runs on a
    // currency change and not on a tap on the button. The league itself must be open as well.
    const bool enabled = CheckStartJackpotLeague(true, true) && cLeagueManager::sharedClass()->isEnableLeague(kJackpotSeason);
    updateGameStartButton(enabled);
}
