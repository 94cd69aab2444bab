/*
 * Plays an enchant result as a chain in which each step schedules or triggers the next.
 * InitCardEnchant creates the effects hidden, works out the level before and after, and schedules
 * the first steps. CheckGaugeEffect then reschedules itself once per gained level, with
 * m_prevLevel climbing towards m_curLevel, until EndGaugeEffect starts the remove effect, whose
 * end callback leads into the final show. A tap cancels the pending steps and joins the same path
 * at EndPowerRemove. The card is fetched again through card() at each use, so every step has to
 * cope with it being gone.
 */
#include "cCardEnchantEffectPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "CardEnchantTabParts.h"
#include "cCharacterCardEnchantLayer.h"
#include "cCharacterCardScene.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace enchanttab;

namespace {

constexpr float kFirstWait = 0.2f;
// The gauge waits longer for more materials: one card gives 1.5 s, four cards give 1.5 + 3 * 0.2 =
// 2.1 s.
constexpr float kGaugeWaitBase = 1.5f;
constexpr float kGaugeWaitPerCard = 0.2f;
constexpr float kShortWait = 0.1f;
// The first three gained levels use the slow timings and later ones the fast. A gain of five
// levels takes 3 * (0.4 + 0.2) + 2 * (0.1 + 0.1) = 2.2 s before the last partial fill.
constexpr int kSlowSteps = 3;
constexpr float kSlowFill = 0.4f, kFastFill = 0.1f;
constexpr float kSlowPause = 0.2f, kFastPause = 0.1f;
constexpr int kBannerZ = 3;
constexpr int kEnchantTutorialKind = 1;
constexpr int kSPlusGains = 2;

// The popup runs the sequence while the wrapped action changes the gauge, so gauge steps can be
// mixed with the popup's own delays and callbacks.
engine::FiniteTimeAction* fillTo(CCZqSprite* gauge, float duration, float ratio) {
    return engine::TargetedAction::create(gauge, CCZqActPlayRatioTo::create(duration, ratio));
}

}  // namespace

// The popup comes back autoreleased, so the caller must add it to a parent or retain it. A failed
// init is deleted directly because it has not reached the autorelease pool yet.
cCardEnchantEffectPopup* cCardEnchantEffectPopup::node() {
    auto* popup = new cCardEnchantEffectPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Needs the popup's layout to be loaded, since the sprite hangs on its UI root. Callers may store
// a null result: restart and stopAndHide ignore null.
CCZqSprite* cCardEnchantEffectPopup::addEffect(const char* scene, bool loop, int z) {
    engine::Node* root = getUINode();
    CCZqSprite* sprite = root ? CCZqSprite::spriteMultiSceneWithFile(kFile, scene) : nullptr;
    if (!sprite) return nullptr;
    sprite->setVisible(false);
    sprite->aniSetPlayLoop(loop);
    sprite->stopAnimation();
    root->addChild(sprite, z);
    return sprite;
}

// Rewinds before playing, so an effect used repeatedly, such as the level-up flash, runs from its
// start each time.
void cCardEnchantEffectPopup::restart(CCZqSprite* sprite) {
    if (!sprite) return;
    sprite->setVisible(true);
    sprite->aniSetCurrentTime(0.0f);
    sprite->playAnimation();
}

void cCardEnchantEffectPopup::stopAndHide(CCZqSprite* sprite) {
    if (!sprite) return;
    sprite->stopAnimation();
    sprite->setVisible(false);
}

// The UID lookup comes first, so a card that has left the inventory gives null instead of a stale
// pointer. The dummy loop only compares addresses and does not read through m_selectCard.
cRondelItem* cCardEnchantEffectPopup::card() const {
    cInventory* inv = inventory();
    if (!inv || !m_selectCard) return nullptr;
    if (cRondelItem* owned = inv->GetItem(m_selectCardUID)) return owned;
    for (int i = 0; i < cInventory::kCardScreenDummies; ++i)
        if (inv->getCardScreenDummy(i) == m_selectCard) return m_selectCard;
    return nullptr;
}

int cCardEnchantEffectPopup::maxLevel() const { return maxLevelOf(card()); }

// Turns experience within the level into a ratio: 30 of 120 gives 0.25. The maximum level is
// tested before toNext, so it shows a full bar whatever toNext holds, and a toNext below 1 returns
// 0 before the division. m_curLevel must already be set.
float cCardEnchantEffectPopup::finalFill() const {
    RondelItemManager* items = tables();
    if (!card() || !items) return 0.0f;
    const stRONDEL_ITEM* r = card()->GetHaveItem();
    int inLevel = 0;
    int toNext = 0;
    items->GetCharacterCardLevelToExp(characterTypeOf(card()), r->gradeType, r->EnchantExp, inLevel, toNext);
    if (m_curLevel >= maxLevel()) return 1.0f;
    if (toNext < 1) return 0.0f;
    return inLevel < toNext ? static_cast<float>(inLevel) / static_cast<float>(toNext) : 1.0f;
}

void cCardEnchantEffectPopup::setLevelText(int level, bool withMax) {
    if (!m_level) return;
    char line[96];
    const std::string word = text("s2101");
    if (withMax) std::snprintf(line, sizeof line, "%s %d/%d", word.c_str(), level, maxLevel());
    else std::snprintf(line, sizeof line, "%s %d", word.c_str(), level);
    m_level->setText(line);
}

bool cCardEnchantEffectPopup::cardSceneOnEnchantTab() const {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    return scene && scene->getCurrentTab() == cCharacterCardScene::kTabEnchant;
}

// ---- set-up ----

bool cCardEnchantEffectPopup::InitCardEnchant(int cardCount, cRondelItem* card, int prevExp, int prevBuffApplyLevel,
                                              CCZqUILayerEx* targetPanel, int resultKind, const stSOCKET_INFO* prevSockets) {
    // These checks run before anything is loaded or retained, so a false here leaves the popup as
    // it was.
    RondelItemManager* items = tables();
    if (!card || !card->getItemInfo() || !items) return false;
    if (!initWithMultiSceneOfFile(kFile, "BackGround", false, kPopupOpenActionType_None)) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    setPopupCloseActionType(kPopupOpenActionType_None);
    // Automatic closing is off because onTouchBegan decides what a tap does: skip, close or
    // nothing.
    enableAutoCloseByTouch(false, false);
    m_parentUILayer = targetPanel;
    // The animation writes to the gauge and level text found in this panel over several seconds,
    // so the panel is retained for that time.
    if (m_parentUILayer) m_parentUILayer->retain();
    m_prevBuffApplyLevel = prevBuffApplyLevel;
    m_prevExp = prevExp;
    m_selectCard = card;
    m_selectCardUID = card->GetHaveItem()->OwnedItemUID;
    // Without earlier sockets all three count as {0, 0}.
    for (int i = 0; i < 3; ++i) m_prevSockets[i] = prevSockets ? prevSockets[i] : stSOCKET_INFO{0, 0};
    if (targetPanel) {
        // The gauge is the child with tag 0 inside the layer. A missing control or another type
        // leaves the pointer null, and the gauge steps then run on delays alone.
        if (engine::Node* gaugeLayer = targetPanel->getControl("<layer>expGauge"))
            m_gauge = dynamic_cast<CCZqSprite*>(gaugeLayer->getChildByTag(0));
        m_max = dynamic_cast<CCZqSprite*>(targetPanel->getControl("<scene>max"));
        m_level = targetPanel->getControlAsCCZqFont("<text>level");
    }
    // The count picks a scene from Card_001 to Card_004 and also sets the wait before the gauge. A
    // count of 0 becomes 1, and 6 becomes 4.
    m_cardCount = std::max(1, std::min(cardCount, kMaxCardCount));
    char name[16];
    std::snprintf(name, sizeof name, "Card_%03d", m_cardCount);
    if ((m_effect = addEffect(name, false, 0))) restart(m_effect);
    // This one loops because its running time depends on the number of levels gained.
    // EndGaugeEffect or a skip stops it.
    m_powerEffect = addEffect("Card_Power_new", true, 0);
    // The end callback is the only link from the remove effect to the final show in an unskipped
    // run.
    if ((m_powerRemoveEffect = addEffect("Card_Power_Remove_new", false, 0)))
        m_powerRemoveEffect->playEndTarget(this, &cCardEnchantEffectPopup::EndPowerRemove);
    m_finalEffect = addEffect("Card_FinalShow_new", false, 0);
    if ((m_levelUpEffect = addEffect("Gage_Levelup_new", false, 0)))
        m_levelUpEffect->playEndTarget(this, &cCardEnchantEffectPopup::EndLevelEffect);
    // Any result kind other than kGood or kExcellent gets the success banner.
    const char* banner = resultKind == kGood ? "Great_new" : resultKind == kExcellent ? "Excellent_new" : "Success_new";
    if ((m_successEffect = addEffect(banner, false, kBannerZ)))
        m_successEffect->playEndTarget(this, &cCardEnchantEffectPopup::SetSocketExtendEffect);

    const stRONDEL_ITEM* r = card->GetHaveItem();
    const int type = characterTypeOf(card);
    // Both levels are derived from experience, not from the stored level. If they are equal, the
    // gauge makes only its last partial fill.
    m_prevLevel = items->GetCharacterCardLevel(type, r->gradeType, prevExp);
    m_curLevel = items->GetCharacterCardLevel(type, r->gradeType, r->EnchantExp);
    // The tutorial set-up must come before the S+ guide, because it replaces m_prevLevel and
    // m_curLevel, which the guide compares.
    if (scriptLayer()) setupTutorialCard();
    setupSPlusGuide();

    // The full show relies on the end callbacks of the remove effect and the banner. If either
    // effect or the panel is missing, the chain could not go on, so the other branch goes straight
    // to the sockets.
    if (m_parentUILayer && m_powerRemoveEffect && m_successEffect) {
        const float wait = kGaugeWaitBase + static_cast<float>(m_cardCount - 1) * kGaugeWaitPerCard;
        // With three materials the gauge starts after 0.2 + 1.5 + 0.4 = 2.1 s.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kFirstWait),
            engine::CallFunc::create(this, &cCardEnchantEffectPopup::RemoveSelectEnchantCardList),
            engine::DelayTime::create(wait), engine::CallFunc::create(this, &cCardEnchantEffectPopup::SetGaugeEffect),
            nullptr));
    } else {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kShortWait),
            engine::CallFunc::create(this, &cCardEnchantEffectPopup::RemoveSelectEnchantCardList),
            engine::CallFuncN::create(this, &cCardEnchantEffectPopup::SetSocketExtendEffect), nullptr));
    }
    if (cardSceneOnEnchantTab())
        if (cCharacterCardEnchantLayer* tab = currentTab()) tab->setVisibleSocketExpectUI(false);
    return true;
}

// Works out the result on the client by writing the new level and experience into the card's own
// record, then takes both levels for the animation from it.
void cCardEnchantEffectPopup::setupTutorialCard() {
    RondelItemManager* items = tables();
    cInventory* inv = inventory();
    if (!items || !inv || !card()) return;
    stRONDEL_ITEM* r = card()->GetHaveItem();
    const int type = characterTypeOf(card());
    // The record still holds the state before the enchant here, so it must be read before the
    // writes below. It replaces the experience passed to InitCardEnchant.
    m_prevExp = r->EnchantExp;
    m_prevLevel = items->GetCharacterCardLevel(type, r->gradeType, r->EnchantExp);
    if (g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(kEnchantTutorialKind)) {
        r->EnchantNum = items->GetCharacterTypeMaxLevel(r->gradeType, type);
        r->EnchantExp = items->GetCharacterTypeMaxLevelExp(r->gradeType, type);
    } else {
        // Each dummy other than the card itself counts as a material. The result is written back
        // to r before the next round, so the gains add up.
        for (int i = 0; i < cInventory::kCardScreenDummies; ++i) {
            cRondelItem* dummy = inv->getCardScreenDummy(i);
            if (!dummy || dummy == card() || dummy->GetHaveItem()->OwnedItemUID <= 0) continue;
            r->EnchantExp = items->GetCharacterCardEnchantExp(r, dummy->GetHaveItem(), eEnchantRateType_Different, true);
        }
        // The level is derived once, after the last material, from the total experience.
        r->EnchantNum = items->GetCharacterCardLevel(type, r->gradeType, r->EnchantExp);
    }
    m_curLevel = r->EnchantNum;
}

// Prepares the S+ announcement only if at least one skill value rose between the two levels.
// Otherwise m_luckyItemEffect and m_luckyItemInfo stay null.
void cCardEnchantEffectPopup::setupSPlusGuide() {
    RondelItemManager* items = tables();
    if (!items || !card()) return;
    const stRONDEL_ITEM* r = card()->GetHaveItem();
    const int type = characterTypeOf(card());
    const int grade = r->gradeType;
    const int skill = items->GetSPlusSkillUID(grade, type);
    int gains[kSPlusGains] = {0, 0};
    bool any = false;
    for (int i = 0; i < kSPlusGains; ++i) {
        // A value of 12 at the old level and 15 at the new one gives a gain of 3.
        gains[i] = cUtil::getSkillValueWithDetailIndex(skill, i, m_curLevel) -
                   cUtil::getSkillValueWithDetailIndex(skill, i, m_prevLevel);
        any = any || gains[i] > 0;
    }
    if (!any) return;
    CCZqSprite* guide = CCZqSprite::spriteMultiSceneWithFile(kGuideFile, "s+_guide_open");
    CCZqUILayer* info = CCZqUILayer::simpleUI(kGuideFile, "s+_guide_info");
    if (!guide || !info) return;
    guide->setVisible(false);
    guide->aniSetPlayLoop(false);
    addChild(guide);
    engine::Rect bound;
    // The info layer becomes a child of the guide, so it is placed at the corner of the guide's
    // bounds and is hidden along with it.
    if (guide->aniGetBoundingRect(&bound, false)) info->setPosition(bound.origin);
    guide->addChild(info);
    if (engine::Node* image = info->getControl("<layer>s+card"))
        if (auto* layer = dynamic_cast<CCZqLayer*>(image))
            cUtil::SetCharacterSkillImage(layer, type, grade, engine::Callback<engine::Node*, void*>(),
                                          CHARACTER_SKILL_ORDER_FIRST);
    if (CCZqFont* text = info->getControlAsCCZqFont("<text>2"))
        cUtil::SetCharacterSkillText(text, type, grade, r->EnchantExp, CHARACTER_SKILL_ORDER_FIRST);
    std::string line = text(cUtil::getSkillDualType(skill) == 2 ? "v59_1065" : "s3974");
    for (int i = 0; i < kSPlusGains; ++i) {
        const std::string mark = "##skillup" + std::to_string(i + 1) + "##";
        const std::string value = std::to_string(gains[i]);
        // The search resumes behind the inserted number, so replaced text is not scanned again.
        // With gains of 3 and 0, "##skillup1##" becomes "3" and "##skillup2##" becomes "0".
        for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + value.size()))
            line.replace(at, mark.size(), value);
    }
    setLabel(info, "<text>1", line);
    m_luckyItemEffect = guide;
    m_luckyItemInfo = info;
}

// Reached from the timed sequence and again from a skip, so it can run twice in one show. It does
// nothing once the player has left the enchant tab.
void cCardEnchantEffectPopup::RemoveSelectEnchantCardList() {
    if (!cardSceneOnEnchantTab()) return;
    if (cCharacterCardEnchantLayer* tab = currentTab()) tab->RemoveSelectEnchantCardList();
}

// ---- the gauge ----

void cCardEnchantEffectPopup::SetGaugeEffect() {
    restart(m_powerEffect);
    CheckGaugeEffect();
}

void cCardEnchantEffectPopup::CheckGaugeEffect() {
    const float r = m_gauge ? m_gauge->aniGetProgressRatio() : 0.0f;
    setLevelText(m_prevLevel, true);
    const float fill = m_gaugeStep < kSlowSteps ? kSlowFill : kFastFill;
    const float pause = m_gaugeStep < kSlowSteps ? kSlowPause : kFastPause;
    if (m_prevLevel < m_curLevel) {
        ++m_gaugeStep;
        // The counter goes up now, but the label was set above, so the new number appears only
        // when the next call starts, after the bar has filled.
        ++m_prevLevel;
        // Without a gauge, delays of the same length stand in, so the level-up effects keep their
        // rhythm.
        engine::FiniteTimeAction* jump = m_gauge ? fillTo(m_gauge, 0.0f, r) : engine::DelayTime::create(0.0f);
        engine::FiniteTimeAction* grow = m_gauge ? fillTo(m_gauge, fill, 1.0f) : engine::DelayTime::create(fill);
        // The reset has to run before the next CheckGaugeEffect, which reads the bar's current
        // ratio as its starting point.
        runAction(engine::Sequence::create(jump, grow, engine::CallFunc::create(this, &cCardEnchantEffectPopup::ShowLevelEffect),
                                           engine::DelayTime::create(pause),
                                           engine::CallFunc::create(this, &cCardEnchantEffectPopup::resetGaugeBelowMax),
                                           engine::CallFunc::create(this, &cCardEnchantEffectPopup::CheckGaugeEffect), nullptr));
        return;
    }
    engine::FiniteTimeAction* jump = m_gauge ? fillTo(m_gauge, 0.0f, r) : engine::DelayTime::create(0.0f);
    engine::FiniteTimeAction* grow = m_gauge ? fillTo(m_gauge, fill, finalFill()) : engine::DelayTime::create(fill);
    runAction(engine::Sequence::create(jump, grow, engine::CallFunc::create(this, &cCardEnchantEffectPopup::EndGaugeEffect),
                                       nullptr));
}

// m_prevLevel is already the level just reached, so on arriving at the maximum the bar stays full.
void cCardEnchantEffectPopup::resetGaugeBelowMax() {
    if (m_gauge && m_prevLevel < maxLevel()) m_gauge->aniSetProgressRatio(0.0f);
}

void cCardEnchantEffectPopup::ShowLevelEffect() { restart(m_levelUpEffect); }

// Only hides the flash; the next gauge step comes from the timed sequence, not from this callback.
void cCardEnchantEffectPopup::EndLevelEffect(engine::Node* node) {
    (void)node;
    if (m_levelUpEffect) m_levelUpEffect->setVisible(false);
}

// The show continues through the remove effect's end callback. What follows the restart concerns
// the enchant tutorial alone.
void cCardEnchantEffectPopup::EndGaugeEffect() {
    stopAndHide(m_powerEffect);
    restart(m_powerRemoveEffect);
    if (!g_pScriptSystem || !g_pScriptSystem->GetCheckOutGameKind(kEnchantTutorialKind)) return;
    cInventory* inv = inventory();
    RondelItemManager* items = tables();
    cRondelItem* dummy = inv ? inv->getCardScreenDummy(0) : nullptr;
    if (dummy && items) {
        // The tutorial also raises the first dummy card to its maximum level and makes it the
        // tab's target.
        stRONDEL_ITEM* d = dummy->GetHaveItem();
        const int type = characterTypeOf(dummy);
        d->EnchantNum = items->GetCharacterTypeMaxLevel(d->gradeType, type);
        d->EnchantExp = items->GetCharacterTypeMaxLevelExp(d->gradeType, type);
        if (cCharacterCardEnchantLayer* tab = currentTab()) tab->setTargetCardUID(d->OwnedItemUID);
    }
    const float length = m_finalEffect ? m_finalEffect->aniGetLength() : 0.0f;
    // The script gets the final effect's length times 30 with the fraction dropped: 2.5 gives 75,
    // and a missing effect gives 0.
    g_pScriptSystem->ScriptFunctionCall("CardEnchantEnd", static_cast<int>(length * 30.0f));
}

// The node is not used, so a skip can call this with null. Restarting the final effect makes it
// visible, which is how onTouchBegan knows that skipping is over.
void cCardEnchantEffectPopup::EndPowerRemove(engine::Node* node) {
    (void)node;
    if (m_powerRemoveEffect) m_powerRemoveEffect->setVisible(false);
    restart(m_finalEffect);
    ShowLastEffect();
}

// ---- the skip ----

bool cCardEnchantEffectPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    if (g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(kEnchantTutorialKind))
        g_pScriptSystem->ScriptFunctionCall("CardEnchantEnd", 0);
    if (m_finalEffect && !m_finalEffect->isVisible() && !m_ended) {
        // Pending steps go first; otherwise a queued CheckGaugeEffect would restart effects after
        // the skip.
        stopAllActions();
        cSoundManager::sharedClass()->StopSE();
        stopAndHide(m_effect);
        stopAndHide(m_powerEffect);
        stopAndHide(m_powerRemoveEffect);
        stopAndHide(m_levelUpEffect);
        // A tap within the first 0.2 s comes before the scheduled removal, so the materials are
        // cleared here too.
        RemoveSelectEnchantCardList();
        setLevelText(m_curLevel, true);
        if (m_gauge) {
            m_gauge->stopAllActions();
            m_gauge->aniSetProgressRatio(finalFill());
        }
        // Leaves the counter where a complete run would have left it.
        m_prevLevel = m_curLevel;
        EndPowerRemove(nullptr);
    }
    if (m_tapCloses) {
        // Closing may release the popup: it stays alive until this touch has been handled.
        retain();
        autorelease();
        closePopup(nullptr);
    }
    return true;
}
