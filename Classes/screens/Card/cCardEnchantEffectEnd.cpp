// The enchant result animation's second half: the final show with the banner, the S+ guide and
// the ability gains, the effects of newly opened sockets, the end and the follow-up popups.
#include <algorithm>
#include <cstdio>
#include <string>

#include "ui/CCZqActionEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqUILayerEx.h"
#include "CardEnchantTabParts.h"
#include "CardSocketEffects.h"
#include "cCardEnchantEffectPopup.h"
#include "cCardInfoScene.h"
#include "cCharacterCardEnchantLayer.h"
#include "cCharacterCardScene.h"
#include "cMaxEnchantMsgPopup.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cItemBuffManager.h"
#include "screens/Account/cItemBuffPopups.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace enchanttab;

using socketeffects::numbered;

namespace {

// Plays the closing part of an enchant result and leads on to the follow-up popup. ShowLastEffect
// starts the banner and the guide and shows the ability gains; SetSocketExtendEffect animates
// sockets that were closed in m_prevSockets and are open now. The socket step arrives at
// EndLastEffect, at once or after a delay, and that runs its work a single time: it lets a tap
// close the popup, fades it and normally schedules CloseEffect. The values from before the
// enchant, such as m_prevExp and m_prevSockets, must stay untouched until then, as the gains are
// measured against them.
constexpr int kAbilityKindResult = 7;
constexpr int kGradeS = 4;
constexpr int kSClassRow = 11;  // the twelfth value
constexpr int kSockets = 3;
constexpr float kSocketStep = 0.2f;
constexpr float kShowSocketDefault = 0.1f;
constexpr float kPlayEndExtra = 1.5f;
constexpr float kFadeAfter = 1.5f;
constexpr float kFadeFor = 0.5f;
constexpr float kCloseAfter = 2.0f;
constexpr float kGuideBack = 2.0f;
constexpr int kEnchantTutorialKind = 1;
constexpr int kSocketTutorialKind = 3;
constexpr int kBuffGainTag = 408;

void showScene(CCZqSprite* sprite, const std::string& scene) {
    if (!sprite) return;
    if (!sprite->setMultiSceneWithName(scene.c_str(), true)) sprite->setSceneWithName(scene.c_str(), true);
    sprite->setVisible(true);
}

}  // namespace

void cCardEnchantEffectPopup::ShowLastEffect() {
    if (cardSceneOnEnchantTab()) {
        if (cCharacterCardEnchantLayer* tab = currentTab())
            if (cCardInfoScene* face = tab->getEnchantTargetCardInfoScene()) face->UpdateLevel(m_curLevel);
        const bool atMax = m_curLevel >= maxLevel();
        setLevelText(m_curLevel, !atMax);
        if (atMax) restart(m_max);
    }
    if (m_successEffect) {
        m_successEffect->setVisible(true);
        m_successEffect->aniSetCurrentTime(0.0f);
        m_successEffect->playAnimation();
    }
    if (m_luckyItemEffect) {
        const float bannerLength = m_successEffect ? m_successEffect->aniGetLength() : 0.0f;
        const float guideLength = m_luckyItemEffect->aniGetLength();
        m_luckyItemEffect->setVisible(true);
        m_luckyItemEffect->aniSetProgressRatio(0.0f);
        // The guide is timed to finish with the banner: a 3 second banner and a 1 second guide
        // give a wait of 2. A guide longer than the banner, or no banner, starts at once.
        m_luckyItemEffect->runAction(engine::Sequence::create(
            engine::DelayTime::create(std::max(0.0f, bannerLength - guideLength)),
            CCZqActPlayRatioTo::create(guideLength, 1.0f), nullptr));
        // Runs update each frame so that m_luckyItemInfo follows the guide; onClosePopup turns it
        // off again.
        scheduleUpdate();
    }
    ShowAbilityIncEffect();
}

// Reads the ability values for the old and the new experience at the same grade and shows the
// positive differences as digits. If either lookup fails, neither gauge nor digits are touched.
void cCardEnchantEffectPopup::ShowAbilityIncEffect() {
    RondelItemManager* items = tables();
    if (!items || !card()) return;
    stRONDEL_ITEM* r = card()->GetHaveItem();
    const int type = characterTypeOf(card());
    int before[kAbilityRows] = {};
    int after[kAbilityRows] = {};
    if (!items->GetCharacterTypeAbilityInfo(type, r->gradeType, m_prevExp, before) ||
        !items->GetCharacterTypeAbilityInfo(type, r->gradeType, r->EnchantExp, after))
        return;
    if (m_parentUILayer)
        cUtil::UpdateAbilityGauge(m_parentUILayer, r, nullptr, cJewelManager::sharedClass()->GetJewelBindItem(m_selectCardUID),
                                  kAbilityKindResult, false);
    // From grade 4 up the first row shows the twelfth value instead; it is swapped in both arrays
    // so that the difference stays between like values.
    if (r->gradeType > kGradeS - 1) {
        before[0] = before[kSClassRow];
        after[0] = after[kSClassRow];
    }
    CCZqUILayer* digits = CCZqUILayer::simpleUI(kFile, "Gage_Num_new");
    if (!digits) return;
    addChild(digits);
    for (int i = 1; i <= kAbilityRows; ++i) {
        auto* tens = dynamic_cast<CCZqSprite*>(digits->getControl(numbered("<scene>num%d_10", i).c_str()));
        auto* ones = dynamic_cast<CCZqSprite*>(digits->getControl(numbered("<scene>num%d_1", i).c_str()));
        auto* plus = dynamic_cast<CCZqSprite*>(digits->getControl(numbered("<scene>num%d_plus", i).c_str()));
        if (!tens || !ones || !plus) continue;
        // Hidden first, so that a row with no gain or a loss shows nothing.
        tens->setVisible(false);
        ones->setVisible(false);
        plus->setVisible(false);
        const int gain = after[i - 1] - before[i - 1];
        if (gain <= 0) continue;
        // A gain of 37 shows 3 and 7 with the plus in its own place; a gain of 7 shows one digit,
        // and the plus moves into the empty tens place.
        if (gain > 9) {
            showScene(tens, numbered("Gage_Num_%d", gain / 10 % 10));
            showScene(ones, numbered("Gage_Num_%d", gain % 10));
        } else {
            plus->setPosition(tens->getPosition());
            showScene(ones, numbered("Gage_Num_%d", gain));
        }
        plus->setVisible(true);
        if (CCZqSprite* shine = CCZqSprite::spriteMultiSceneWithFile(kFile, "Gauge_numEffect_new")) {
            shine->playAnimation();
            ones->addChild(shine);
        }
    }
}

// ---- sockets ----

float cCardEnchantEffectPopup::socketDelay(int socket, const char* name) const {
    const std::string scene = numbered("EFT_Socket_Create_%d_re", socket);
    // The probe is never added to a node; it exists only to read the time of a named mark in the
    // socket's scene. Without a sprite the result is 0, and the callers treat 0 or less as no
    // mark.
    CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile(kFile, scene.c_str());
    return probe ? probe->getScriptDelay(scene.c_str(), name) : 0.0f;
}

void cCardEnchantEffectPopup::SetSocketExtendEffect(engine::Node* node) {
    (void)node;
    cJewelBindItem* binding = cJewelManager::sharedClass()->GetJewelBindItem(m_selectCardUID);
    if (!binding) return EndLastEffect(nullptr);
    const stSOCKET_INFO* now = binding->GetHaveItem()->Socket;
    const int open = cJewelManager::GetActiveSocketCount(now);
    const int before = cJewelManager::GetActiveSocketCount(m_prevSockets);
    // More than three open sockets is not animated; the end still runs, so a tap can close.
    if (open > kSockets || open == 0 || open == before) return EndLastEffect(nullptr);
    cCharacterCardEnchantLayer* tab = cardSceneOnEnchantTab() ? currentTab() : nullptr;
    cCardInfoScene* face = tab ? tab->getEnchantTargetCardInfoScene() : nullptr;
    bool endScheduled = false;
    for (int i = 1; i <= kSockets; ++i) {
        const int state = now[i - 1].GroupID;
        // Lets through only a socket that was closed before and is open now: with socket 1 open
        // before and 1 and 2 open now, only i = 2 gets past this line.
        if (m_prevSockets[i - 1].GroupID != 0 || state <= 0) continue;
        // Starts are 0, 0.2 and 0.4 seconds for sockets 1 to 3, by socket number and not by how
        // many are animated.
        const float d = static_cast<float>(i - 1) * kSocketStep;
        if (CCZqSprite* effect = socketeffects::createSocketEffect(kFile, i, state)) {
            addChild(effect);
            effect->runAction(engine::Sequence::create(
                engine::DelayTime::create(d), engine::CallFuncN::create(this, &cCardEnchantEffectPopup::PlayCreateSocketAni),
                engine::DelayTime::create(effect->aniGetLength()), engine::RemoveSelf::create(), nullptr));
        }
        if (face)
            if (engine::Node* layer = cJewelManager::GetSocketLayer(face, i))
                if (auto* preview = dynamic_cast<CCZqSprite*>(layer->getChildByTag(0))) {
                    // The preview is hidden now and comes back at the effect's ShowSocket mark;
                    // without a mark, socket 2 shows at 0.2 + 0.1 = 0.3 seconds.
                    AniStopExpectSocket(preview);
                    float show = socketDelay(i, "ShowSocket");
                    if (show <= 0.0f) show = kShowSocketDefault;
                    preview->runAction(engine::Sequence::create(engine::DelayTime::create(d + show),
                                                                engine::Show::create(), nullptr));
                }
        // The open count doubles as the number of the last open socket, which holds while sockets
        // fill from 1 upwards.
        if (i == open) {
            float end = socketDelay(i, "PlayEnd");
            // A PlayEnd mark at 1 second ends socket 2 at 0.2 + 1 = 1.2 seconds; without a mark,
            // socket 3 ends at 0.4 + 0.4 + 1.5 = 2.3.
            end = end > 0.0f ? d + end : d + (d + kPlayEndExtra);
            runAction(engine::Sequence::create(engine::DelayTime::create(end),
                                               engine::CallFuncN::create(this, &cCardEnchantEffectPopup::EndLastEffect),
                                               engine::CallFuncN::create(this, &cCardEnchantEffectPopup::SocketExtendEndToTutorial),
                                               nullptr));
            endScheduled = true;
        }
    }
    // Sockets opened out of order (the last open one was open before) still reach the end.
    if (!endScheduled) EndLastEffect(nullptr);
}

void cCardEnchantEffectPopup::PlayCreateSocketAni(engine::Node* node) {
    auto* effect = dynamic_cast<CCZqSprite*>(node);
    if (!effect) return;
    effect->setVisible(true);
    effect->aniSetCurrentTime(0.0f);
    effect->playAnimation();
}

// Leaves the preview stopped at time zero, so the later Show does not reveal it half played.
void cCardEnchantEffectPopup::AniStopExpectSocket(engine::Node* node) {
    auto* preview = dynamic_cast<CCZqSprite*>(node);
    if (!preview) return;
    preview->stopAnimation();
    preview->aniSetCurrentTime(0.0f);
    preview->setVisible(false);
}

void cCardEnchantEffectPopup::SocketExtendEndToTutorial(engine::Node* node) {
    (void)node;
    if (!scriptLayer()) return;
    if (g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(kSocketTutorialKind))
        g_pScriptSystem->ScriptFunctionCall("SocketExtendEnd", 0);
}

// ---- the end ----

void cCardEnchantEffectPopup::EndLastEffect(engine::Node* node) {
    (void)node;
    // Several paths lead here, early returns and the delayed action among them; the flag keeps a
    // second call from starting another fade and close.
    if (m_ended) return;
    m_ended = true;
    if (cardSceneOnEnchantTab())
        if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->UpdateEnchantCard();
    m_tapCloses = true;
    setOnClosePopupTarget(this, &cCardEnchantEffectPopup::AutoCloseByTouch);
    if (m_luckyItemEffect && !scriptLayer()) {
        const float length = m_luckyItemEffect->aniGetLength();
        // Runs the guide backwards so that it ends at 2 seconds, together with the close: a length
        // of 0.5 waits 1.5 first, and one over 2 seconds starts at once. The lambda holds a bare
        // pointer, which stays valid because the action runs on that same node.
        m_luckyItemEffect->runAction(engine::Sequence::create(
            engine::DelayTime::create(std::max(0.0f, kGuideBack - length)),
            engine::CallFunc::create([guide = m_luckyItemEffect] { guide->aniSetProgressRatio(1.0f); }),
            CCZqActPlayRatioTo::create(length, 0.0f), nullptr));
    }
    // Starts at 1.5 and lasts 0.5 seconds, so the fade is done when CloseEffect comes at 2. Change
    // the three times together.
    if (engine::Node* root = getUINode())
        root->runAction(engine::Sequence::create(engine::DelayTime::create(kFadeAfter),
                                                 CCZqRecurseFadeToEX::create(kFadeFor, 255, 0, false), nullptr));
    // In the enchant tutorial no timed close is set, so the popup stays until something else
    // closes it.
    if (!(g_pScriptSystem && g_pScriptSystem->IsScriptLayer() && g_pScriptSystem->GetCheckOutGameKind(kEnchantTutorialKind)))
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseAfter),
                                           engine::CallFunc::create(this, &cCardEnchantEffectPopup::CloseEffect), nullptr));
    if (!scriptLayer()) openFollowUp();
}

void cCardEnchantEffectPopup::openFollowUp() {
    if (!cCharacterCardScene::getCurrent() || !card()) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const int64_t buff = card()->getEventBuffUID();
    // A card at maximum without an event buff ends in this branch; one at maximum with a buff goes
    // on to the buff popup below.
    if (cUtil::isMaxEnchantCard(card()) && buff == 0) {
        if (propertyOf(card()) != 0) return;
        if (card()->GetHaveItem()->gradeType > kGradeS) {
            cMaxEnchantMsgPopup::GainLevelFullLuckyItem();
            return;
        }
        if (cMaxEnchantMsgPopup* message = cMaxEnchantMsgPopup::node())
            if (message->initMaxEnchantMsgPopup())
                popups->instantPopupCurSceneAddChild(message, cMaxEnchantMsgPopup::kInstantTag, false);
        return;
    }
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    if (buff <= 0 || !buffs->CheckValidItemBuffApplied(buff)) return;
    // Starts zeroed, since a card at maximum passes it to the popup even when the buff added no
    // level.
    BUFF_ENCHANT_COMPARE_LEVEL compare{};
    const bool gain = buffs->GetItemBuffGainLevel(buff, card()->GetHaveItem(), m_prevExp, m_prevBuffApplyLevel, &compare);
    if (!gain && !cUtil::isMaxEnchantCard(card())) return;
    if (cItemBuffEnchantGainPopup* popup = cItemBuffEnchantGainPopup::node())
        if (popup->InitBuffEnchantGainPopup(m_selectCardUID, m_prevExp, compare))
            popups->instantPopupCurSceneAddChild(popup, kBuffGainTag, false);
}

void cCardEnchantEffectPopup::CloseEffect() { closePopup(nullptr); }

void cCardEnchantEffectPopup::update(float dt) {
    (void)dt;
    engine::Rect bound;
    if (m_luckyItemEffect && m_luckyItemInfo && m_luckyItemEffect->aniGetBoundingRect(&bound, false))
        m_luckyItemInfo->setPosition(bound.origin);
}

void cCardEnchantEffectPopup::onClosePopup() { unscheduleUpdate(); }

cCardEnchantEffectPopup::~cCardEnchantEffectPopup() {
    // The popup holds a counted reference to the parent layer and gives it back here; code that
    // replaces m_parentUILayer has to keep the count balanced.
    if (m_parentUILayer) m_parentUILayer->release();
}
