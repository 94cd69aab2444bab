/*
 * Runs the opening of one lucky item as a chain: start effect, capsule, opening effect,
 * information popup. setItemTypeAndCreatePopup stores the item and picks the layout, endStartAni
 * reveals the capsule, OnCommand starts the opening effect on a tap, and EndLuckyEffect opens the
 * information popup and closes this one. The effect state carries the luck between steps: each
 * roll's result decides which roll and which effect name come next. A touch can cut either effect
 * short, so the end steps are reached both from animation callbacks and from the touch handler.
 * While a guide runs, the normal layout is used and no good effect is rolled.
 */
#include "cLuckyItemPopup.h"

#include <cstring>
#include <string>

#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqSprite.h"
#include "screens/LuckyItem/cLuckyItemInfoPopup.h"
#include "GachaSprNames.h"
#include "cGotchaPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kLobbyMusic = 3;
// Three separate chances: option 23 is rolled when the layout is built, then a tap rolls option 24
// if that first roll lost or option 25 if it won.
constexpr int kGoodBoxOption = 23;
constexpr int kFirstOpenOption = 24;
constexpr int kSecondOpenOption = 25;
constexpr int kMaxMileageOption = 114;
constexpr int kMileageFullBoxType = 6;
constexpr float kGoodFadeSeconds = 1.0f;
constexpr float kSkipDelay = 0.01f;

bool outGameLayer() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

// Without the data manager the result is -1, a percentage no roll from 0 upwards can be below, so
// the roll gives state 0.
int64_t clientOption(int n) { return gDataFileMan ? gDataFileMan->getClientOption(n) : -1; }

std::string orDefault(const std::string& name, const char* fallback) { return name.empty() ? fallback : name; }

// Grade 3 takes the last suffix; lower grades do not reach it through a roll, which needs a grade
// above 2.
const char* gradeSuffix(int grade) {
    if (grade == 4) return "_S";
    if (grade == 5) return "_S+";
    return "_A+";
}
}  // namespace

cLuckyItemPopup* cLuckyItemPopup::node() {
    auto* popup = new cLuckyItemPopup();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    popup->setCommandTarget(popup, &cLuckyItemPopup::OnCommand);
    return popup;
}

int cLuckyItemPopup::GetProbabilityGotchaEffectState(int kind, int storeId, int64_t percent) {
    if (kind != 2 && kind <= 23) return -1;
    // The kind and grade tests come before the random draw, so an item that cannot win uses up no
    // random number. With percent 30, a roll of 29 wins and a roll of 30 loses.
    if (gachaspr::skillGrade(storeId) <= 2 || outGameLayer()) return -1;
    // The one random source of the client, seeded once at login.
    return GetRandomValue(0, 99) < percent ? 1 : 0;
}

// The sprite waits looping, hidden and fully transparent until endStartAni shows it. The tag is
// how goodSprite finds it again, and a missing layer or scene simply leaves it out.
void cLuckyItemPopup::addGoodSprite(const char* layer, const char* scene, int tag) {
    engine::Node* place = getControl(layer);
    CCZqSprite* sprite = place ? CCZqSprite::spriteMultiSceneWithFile(kFile, scene) : nullptr;
    if (!sprite) return;
    sprite->aniSetPlayLoop(true);
    sprite->setVisible(false);
    sprite->setOpacity(0);
    place->addChild(sprite, 0, tag);
}

engine::Node* cLuckyItemPopup::goodSprite(const char* layer, int tag) const {
    engine::Node* place = getControl(layer);
    return place ? place->getChildByTag(tag) : nullptr;
}

void cLuckyItemPopup::setGotchOpenPrevEffect(int kind, int storeId) {
    m_effectState = GetProbabilityGotchaEffectState(kind, storeId, clientOption(kGoodBoxOption));
}

// Fills the item fields before anything visual, because the tap and the end of the opening effect
// read them later. It returns false only when the layout fails; a missing background layer still
// counts as built.
bool cLuckyItemPopup::setItemTypeAndCreatePopup(int kind, int storeId, bool inventoryFull, int64_t ownedSkillUID) {
    m_itemType = kind;
    m_skillUID = storeId;
    m_inventoryFull = inventoryFull;
    m_owned = OWNED_SKILL_INFO{};
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // The inventory's full record is preferred. An item not found there gets a minimal record with
    // just the two ids, which is enough for EndLuckyEffect, since that only requires a positive
    // SkillUID.
    if (cSkillItem* owned = inventory ? inventory->GetSkillItem(ownedSkillUID) : nullptr) {
        m_owned = *owned->GetSkillItem();
    } else {
        m_owned.ownedSkillUID = ownedSkillUID;
        m_owned.SkillUID = storeId;
    }
    std::string layout = "Open_UI_Normal";
    if (!outGameLayer()) {
        // The roll must come before the layout is built, since its result decides below whether
        // the good sprites are added. During a guide it is skipped and the state keeps its earlier
        // value, initially -1.
        setGotchOpenPrevEffect(kind, storeId);
        layout = kind == 0 ? "Open_UI_LevelFull" : kind == 1 || kind == 23 ? "Open_UI_Normal" : "Open_UI_Premium";
        // A layout name from the table wins over the one chosen by kind; an empty table entry
        // keeps the default.
        layout = orDefault(gachaspr::rowName(kind, gachaspr::Name::OpenLayout), layout.c_str());
    }
    if (!initWithMultiSceneOfFile(kFile, layout.c_str(), true, kPopupOpenActionType_None)) return false;
    if (m_effectState == 1) {
        addGoodSprite("<layer>eft_back", "Eft_Good_Back", kGoodBackTag);
        addGoodSprite("<layer>eft_front", "Eft_Good_Front", kGoodFrontTag);
    }
    adjustUINodeToPivot(true);
    if (engine::Node* black = getControl("<scene>black")) black->setVisible(false);
    engine::Node* background = getControl("<layer>bgAni");
    // Kind 0 has no start effect, so it returns before the title and capsule are hidden and can be
    // tapped at once.
    if (!background || kind == 0) return true;
    for (const char* name : {"<scene>title", "<btn>capsule"})
        if (engine::Node* control = getControl(name)) control->setVisible(false);
    const char* startName = outGameLayer() || kind == 1 || kind == 23 ? "Start_Effect_Normal"
                            : kind == 2000                            ? "Start_Effect_Platinum"
                                                                      : "Start_Effect_Premium";
    CCZqSprite* start = CCZqSprite::spriteMultiSceneWithFile(kFile, startName);
    // The second try uses the premium start effect whatever the kind, from a path that differs
    // from the first only in letter case.
    if (!start) start = CCZqSprite::spriteMultiSceneWithFile(kFallbackFile, "Start_Effect_Premium");
    if (!start) return true;
    background->addChild(start, 1, kStartEffectTag);
    start->playEndTarget(this, &cLuckyItemPopup::endStartAni);
    start->playAnimation();
    return true;
}

// Reached from the end of the start animation or, after a skip, from the scheduler with a null
// node, so the argument is not used. Removing the start effect by tag also matters for touches:
// skipEffect no longer finds it, and the next touch can reach the opening effect.
void cLuckyItemPopup::endStartAni(engine::Node*) {
    if (engine::Node* black = getControl("<scene>black")) black->setVisible(true);
    if (engine::Node* background = getControl("<layer>bgAni")) background->removeChildByTag(kStartEffectTag);
    for (const char* name : {"<scene>title", "<btn>capsule"})
        if (engine::Node* control = getControl(name)) control->setVisible(true);
    if (m_effectState != 1) return;
    const struct {
        const char* layer;
        int tag;
    } good[] = {{"<layer>eft_back", kGoodBackTag}, {"<layer>eft_front", kGoodFrontTag}};
    for (const auto& g : good)
        if (auto* sprite = dynamic_cast<CCZqSprite*>(goodSprite(g.layer, g.tag))) {
            // The sprites were added transparent, so they fade in over one second rather than
            // appearing at once.
            sprite->setVisible(true);
            sprite->setOpacity(0);
            sprite->playAnimation();
            sprite->runAction(engine::FadeTo::create(kGoodFadeSeconds, 255));
        }
}

void cLuckyItemPopup::endStartAniLater(float) { endStartAni(nullptr); }

// The stage is the state left by the previous roll. Stage -1 rolls nothing, 0 rolls the first
// chance, and 1 rolls the second and adds "D" on a loss. For kind 2 without a table name, stage 1
// gives "Open_Effect_PremiumD" when lost and "Open_Effect_Premium_S+" when won with grade 5.
CCZqSprite* cLuckyItemPopup::setGotchOpenResultEffect(int kind, int storeId, int stage) {
    if (stage == 1) {
        // The good sprites belong to the waiting capsule, so they fade out as the opening effect
        // takes over.
        for (engine::Node* sprite : {goodSprite("<layer>eft_back", kGoodBackTag), goodSprite("<layer>eft_front", kGoodFrontTag)})
            if (auto* good = dynamic_cast<CCZqSprite*>(sprite)) {
                good->stopAnimation();
                good->runAction(engine::FadeTo::create(kGoodFadeSeconds, 0));
            }
    }
    std::string name = kind == 2 || kind >= 24          ? "Open_Effect_Premium"
                       : kind == 1 || kind == 22 || kind == 23 ? "Open_Effect_Normal"
                       : kind == 0                     ? "Open_Effect_LevelFull"
                                                       : "Open_Effect_Premium";
    name = orDefault(gachaspr::rowName(kind, gachaspr::Name::OpenEffect), name.c_str());
    if (stage == 0) {
        m_effectState = GetProbabilityGotchaEffectState(kind, storeId, clientOption(kFirstOpenOption));
    } else if (stage == 1) {
        m_effectState = GetProbabilityGotchaEffectState(kind, storeId, clientOption(kSecondOpenOption));
        if (m_effectState == 0) name += "D";
    }
    if (m_effectState == 1) name += gradeSuffix(gachaspr::skillGrade(storeId));
    m_openEffectName = name;
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kFile, name.c_str());
    // Not every composed name needs a scene in the file. The stored name is changed along with the
    // sprite so that getOpenEffectName matches what was loaded.
    if (!effect) {
        m_openEffectName = "Open_Effect_Premium";
        effect = CCZqSprite::spriteMultiSceneWithFile(kFile, "Open_Effect_Premium");
    }
    return effect;
}

void cLuckyItemPopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // A set effect pointer means the opening is already running, so a second tap on the capsule is
    // ignored after its click sound.
    if (std::strcmp(command, "<btn>capsule") != 0 || m_luckyEffect) return;
    // The state is passed by value, so the new roll inside the call can overwrite the member
    // without changing the stage being handled.
    CCZqSprite* effect = setGotchOpenResultEffect(m_itemType, m_skillUID, m_effectState);
    engine::Node* background = getControl("<layer>bgAni");
    // Checked before the controls are hidden, so a failed load leaves the capsule on screen.
    if (!effect || !background) return;
    for (const char* control : {"<scene>title", "<scene>black", "<btn>capsule"})
        if (engine::Node* node = getControl(control)) node->setVisible(false);
    m_luckyEffect = effect;
    background->addChild(effect, 0, kOpenEffectTag);
    effect->playEndTarget(this, &cLuckyItemPopup::EndLuckyEffect);
    effect->playAnimation();
    if (auto* gacha = dynamic_cast<cGotchaPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cGotchaPopup::kTag)))
        gacha->setGotchaButtonState(true);
}

// False when the effect is absent or already hidden, which keeps repeated touches from skipping it
// twice. The caller runs the matching end step.
bool cLuckyItemPopup::skipEffect(int tag) {
    engine::Node* background = getControl("<layer>bgAni");
    auto* effect = dynamic_cast<CCZqSprite*>(background ? background->getChildByTag(tag) : nullptr);
    if (!effect || !effect->isVisible()) return false;
    stopAllActions();
    cSoundManager::sharedClass()->StopSE();
    effect->stopAnimation();
    effect->setVisible(false);
    return true;
}

bool cLuckyItemPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!outGameLayer() && getControl("<layer>bgAni")) {
        if (skipEffect(kStartEffectTag)) {
            // The end step is put off briefly, so the base class handles this same touch while the
            // capsule is still hidden.
            scheduleOnce(&cLuckyItemPopup::endStartAniLater, kSkipDelay);
        } else if (m_luckyEffect && skipEffect(kOpenEffectTag)) {
            // The touch is consumed here because EndLuckyEffect closes the popup, leaving nothing
            // for the base class to handle.
            EndLuckyEffect(m_luckyEffect);
            return true;
        }
    }
    return CCZqPopupEx::onTouchBegan(touch, event);
}

void cLuckyItemPopup::EndLuckyEffect(engine::Node*) {
    // Clearing the pointer first makes the step run once, even if both a skip and the animation's
    // own end lead here.
    if (!m_luckyEffect) return;
    m_luckyEffect = nullptr;
    cGlobal* g = cGlobal::sharedClass();
    const bool guide = outGameLayer();
    if (guide) {
        g_pScriptSystem->ScriptFunctionCall("EndLuckyEffect", 1);
        cSoundManager::sharedClass()->PlayBGM(kLobbyMusic, true, false);
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // An item without a positive skill id gets no information popup, but the rest of the closing
    // still runs.
    if (m_owned.SkillUID > 0)
        if (cLuckyItemInfoPopup* info = cLuckyItemInfoPopup::node()) {
            info->setOwnedSkill(m_owned);
            info->setItemTypeAndCreatePopup(m_itemType, m_skillUID, m_inventoryFull);
            info->UpdateLuckyMileageGauge();
            popups->instantPopupCurSceneAddChild(info, kInfoPopupTag, true);
        }
    if (!guide)
        if (cPlayer* me = g->GetMyPlayerInfoInLobby())
            if (me->GetHaveCurrency(CURRENCY_LUCKYMILEAGE) >= g->GetOptionData(kMaxMileageOption))
                cMessageBox::ShowMessageBoxForPopupManager(kMileageFullBoxType, "s4750", nullptr);
    g->clearMaxEnchantReward();
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->ShowDirectCurrencyPopup(1, 1.0f);
    // Closing comes last, after every use of the popup's fields.
    closePopup(nullptr);
}
