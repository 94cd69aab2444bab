// The square's map-event marks: the event currency that waits on a square to be collected, the
// steal-lock change of a new record and the base-camp destroy hint of an attack.
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/MissionTableRecords.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
// The currency mark's sprites come from this one file; scene names built from picture name and
// level pick what is shown.
constexpr const char* kEventSpr = "spr/EventMap.zqspr";

// Each link may be missing: with no game data or no scene link the answer is false, so the mark
// animates as usual. Only a link that reports the invisible process suppresses the animation.
bool noAnimations() {
    CInGameData* data = CInGameData::instanceIfAny();
    CInGameSceneLink* link = data ? data->getSceneGame() : nullptr;
    return link && link->getInVisibleProcess();
}
}  // namespace

// Returns 0 for no change, 1 when the lock comes on and 2 when it goes off. It compares the new
// record with the one held in m_structInfo, so it has to be called before that record is
// overwritten. Both sides are reduced to zero or non-zero first: going from 1 to 2 counts as no
// change.
int CObjectBlock::checkTollMultiStealLockChangeType(const stSTRUCT_INFO& newInfo) const {
    const bool before = m_structInfo.bMultiStealLock != 0;
    const bool after = newInfo.bMultiStealLock != 0;
    if (before == after) return 0;
    return after ? 1 : 2;
}

// Builds the whole mark at once: a start, an idle and an end sprite plus an amount bar, each under
// its own tag offset by m_index. Idle, end and bar are added hidden; the start sprite is the
// visible one, and callbackCurrencyEffectEnd runs when its time is over.
// BLOCK_EFFECT_REMOVE_CURRENCY_EVENT finds the parts again by the same tags.
void CObjectBlock::BLOCK_EFFECT_SET_CURRENCY_EVENT(const MAP_EVENT_INFO& event, const sMapEventInfo& state) {
    engine::Node* parent = board();
    if (!parent) return;
    // The first currency when the square holds its kind (the map's first currency kind), else
    // the second.
    CInGameData* data = CInGameData::instanceIfAny();
    cMapBase* process = data && data->getSceneGame() ? data->getSceneGame()->getMapProcess() : nullptr;
    const int firstKind = process ? process->getEventCurrencyType() : 0;
    // With a first kind of 3, a state of kind 3 gives 0 and kind 5 gives 1. This index then
    // selects picture, base value and term value together, so they must stay in step.
    const int which = state.iCurrencyType == firstKind ? 0 : 1;
    const char* field = which == 0 ? event.cCurrencyImg1 : event.cCurrencyImg2;
    // The picture field may fill its array without a terminating zero, so the length is bounded by
    // the array size.
    const std::string image(field, strnlen(field, sizeof(event.cCurrencyImg1)));
    const int64_t a = which == 0 ? event.iBaseValue1 : event.iBaseValue2;
    const int64_t b = which == 0 ? event.iBaseTermValue1 : event.iBaseTermValue2;
    const int64_t amount = state.iCurrencyValue;
    const int level = currencyLevel(amount, a, b);
    // The remainder is 0 to 2, so the idle variant is 1, 2 or 3.
    const int variant = static_cast<int>(lrand48() % 3 + 1);
    // Clearing the old parts first keeps a repeated event from stacking a second mark under the
    // same tags.
    for (int tag : {kTagCurrencyAmount, kTagCurrencyNext, kTagCurrencySingle, kTagCurrencyBar})
        parent->removeChildByTag(m_index + tag, true);
    CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(kEventSpr, currencySceneName(image.c_str(), level).c_str());
    CCZqSpriteACT* idle =
        CCZqSpriteACT::spriteMultiSceneWithFile(kEventSpr, currencyIdleSceneName(image.c_str(), level, variant).c_str());
    CCZqSpriteACT* end = CCZqSpriteACT::spriteMultiSceneWithFile(kEventSpr, currencyEndSceneName(image.c_str(), level).c_str());
    const engine::Vec2 at = GetCurrencyEventEffectPos();
    const int z = m_baseZorder + 20;
    if (idle) {
        idle->setPosition(at);
        idle->aniSetPlayLoop(true);
        idle->setVisible(false);
        parent->addChild(idle, z, m_index + kTagCurrencyNext);
    }
    if (end) {
        end->setPosition(at);
        end->setVisible(false);
        parent->addChild(end, z, m_index + kTagCurrencySingle);
        m_currencyEndPos = at;
    }
    if (CCZqUILayer* bar = GetCurrencyEventBarLayer(&event, which)) {
        if (CCZqFont* gold = bar->getControlAsCCZqFont("<text>gold")) {
            // Amounts that currencyIsBig accepts for this kind take the Korean money form, the
            // others the plain number form.
            const ZqString text = currencyIsBig(amount, state.iCurrencyType) ? cUtil::NumToKorAccountMoney(amount, 0, false)
                                                                             : cUtil::NumToMoney(amount, -1, "_");
            gold->setText(text.c_str());
            UpdateBlockTextFontRotation(gold);
        }
        bar->setVisible(false);
        parent->addChild(bar, z, m_index + kTagCurrencyBar);
        m_currencyBarPos = bar->getPosition();
    }
    if (!start) return;
    start->setPosition(at);
    parent->addChild(start, z, m_index + kTagCurrencyAmount);
    // A length of zero skips playback but still runs the sequence, so the end callback comes in
    // both cases.
    const float length = noAnimations() ? 0.0f : start->aniGetLength();
    if (length > 0.0f) start->playAnimation();
    start->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(length), engine::CallFuncN::create(this, &CObjectBlock::callbackCurrencyEffectEnd)));
}

// Swaps the waiting mark for its closing animation. All four parts must be on the board, and the
// end part must really be a CCZqSpriteACT; otherwise nothing is changed.
void CObjectBlock::BLOCK_EFFECT_REMOVE_CURRENCY_EVENT() {
    engine::Node* parent = board();
    if (!parent) return;
    engine::Node* start = parent->getChildByTag(m_index + kTagCurrencyAmount);
    engine::Node* idle = parent->getChildByTag(m_index + kTagCurrencyNext);
    auto* end = dynamic_cast<CCZqSpriteACT*>(parent->getChildByTag(m_index + kTagCurrencySingle));
    engine::Node* bar = parent->getChildByTag(m_index + kTagCurrencyBar);
    if (!start || !idle || !end || !bar) return;
    start->removeFromParentAndCleanup(true);
    idle->removeFromParentAndCleanup(true);
    bar->removeFromParentAndCleanup(true);
    end->setVisible(true);
    end->playAnimation();
    // The end sprite takes itself off the board after its own length, so no later call has to
    // clean it up.
    end->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(end->aniGetLength()),
                                                          engine::RemoveSelf::create()));
}

// Turns the three values into a damage total through the helper and leaves the drawing to
// ShowGuideBaseCampDestroyByDamage. BLOCK_BASECAMP_DESTROY_GUIDE passes this square's index as the
// third value. Without a helper no hint is drawn.
void CObjectBlock::ShowGuideBaseCampDestroy(int a, int b, int c, bool temporary) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper) return;
    ShowGuideBaseCampDestroyByDamage(helper->GetTotalBaseCampDamageValue(a, b, c), temporary);
}
