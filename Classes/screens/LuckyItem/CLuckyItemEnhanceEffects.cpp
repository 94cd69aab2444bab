// The multi-enhance effects, the result popup and the max-enchant event animations.
#include "CLuckyItemEnhanceEffects.h"

#include <algorithm>
#include <cstdio>

#include "ui/CCZqSprite.h"
#include "LuckyItemTabUtil.h"
#include "LuckyItemTexts.h"
#include "cLuckyItemEnchantLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "zqrender/XSprAniData.h"

using namespace luckytab;

namespace {

constexpr const char* kUiFile = cLuckyItemInvenScene::kUiFile;

template <class T>
T* made(T* popup) {
    return autoreleased(popup, popup->init());
}

cLuckyItemEnchantLayer* enchantTab() {
    cLuckyItemInvenScene* scene = cLuckyItemInvenScene::getCurrent();
    return scene ? scene->getLuckyItemEnchantLayer() : nullptr;
}


void addWidget(CCZqUILayer* layer, const char* control, cSkillItem* item, int level, int tag) {
    engine::Node* holder = layer ? layer->getControl(control) : nullptr;
    if (!holder || !item) return;
    holder->removeChildByTag(tag, true);
    cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node();
    if (!widget) return;
    widget->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(), -1);
    widget->SetEnhanceMode(true, level);
    widget->UpdateSize(holder->getContentSize(), false);
    holder->addChild(widget, 0, tag);
}

std::string percentText(cSkillItem* target, cSkillItem* material) {
    SkillManager* skills = skillTable();
    const int rate = skills ? skills->GetSkillEnchantRateValue(gradeOf(target), gradeOf(material)) : 0;
    return replaced("s9369", "##UpGradePercent##", static_cast<long long>(rate / 10));
}

}  // namespace

// ---- shared ----

bool CLuckyItemEnhanceEffectBase::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (SkipEffect()) return true;
    return CCZqPopupEx::onTouchBegan(touch, event);
}

void CLuckyItemEnhanceEffectBase::EndEnhanceEffect() {
    m_running = false;
    stopAllActions();
    if (scriptsRun()) callScript("FinishEnchant", 1);
    closePopup(nullptr);
}

cLuckyItemInfoScene* CLuckyItemEnhanceEffectBase::targetWidget() const {
    engine::Node* holder = getControl("<layer>Luckitem");
    return holder ? dynamic_cast<cLuckyItemInfoScene*>(holder->getChildByTag(0)) : nullptr;
}

void CLuckyItemEnhanceEffectBase::drawTarget(int level) {
    if (cLuckyItemInfoScene* widget = targetWidget()) widget->SetEnhanceMode(true, level);
}

float CLuckyItemEnhanceEffectBase::iconShowDelay(CCZqSprite* sprite, float fallback) {
    return trackTime(sprite, "icon_show_delay", fallback);
}

// ---- the step-by-step effect ----

CLuckyItemMultiEnhanceEffect* CLuckyItemMultiEnhanceEffect::node() { return made(new CLuckyItemMultiEnhanceEffect()); }

bool CLuckyItemMultiEnhanceEffect::InitLuckyItemMultiEnhanceEffect(long long target) {
    m_skillUID = target;
    cSkillItem* item = owned(target);
    cLuckyItemEnchantLayer* tab = enchantTab();
    if (!item || !tab) return false;
    if (!initWithMultiSceneOfFile(kUiFile, "enhance_effect_position_bg", false, kPopupOpenActionType_Default)) return false;
    if (CCZqSprite* main = GetMainSpr()) main->makeContentToPivot(0);
    m_successCount = 0;
    m_currentIndex = -1;
    m_results = tab->getMultiEnhanceResults();
    const std::vector<int64_t>& materials = tab->getMaterials();
    m_selectCount = static_cast<int>(materials.size());
    show(this, "<scene>inven_bg2", false);
    m_baseLevel = levelOf(item);
    addWidget(this, "<layer>Luckitem", item, m_baseLevel, 0);
    for (int i = 1; i <= cLuckyItemEnchantLayer::MAX_SKILL_ENCHANT_MATERIAL; ++i) {
        char scene[24], layer[24], percent[24];
        std::snprintf(scene, sizeof scene, "<scene>percent%d", i);
        std::snprintf(layer, sizeof layer, "<layer>item%d", i);
        std::snprintf(percent, sizeof percent, "<_text>percent%d", i);
        cSkillItem* material = i <= m_selectCount ? owned(materials[static_cast<size_t>(i - 1)]) : nullptr;
        show(this, scene, material != nullptr);
        if (!material) continue;
        addWidget(this, layer, material, levelOf(material), 0);
        setLabel(this, percent, percentText(item, material));
    }
    return true;
}

float CLuckyItemMultiEnhanceEffect::UpdateSelectItemState(int index) {
    if (index < 0) return 0;
    char name[24];
    std::snprintf(name, sizeof name, "<layer>item%d", index + 1);
    engine::Node* holder = getControl(name);
    const size_t i = static_cast<size_t>(index);
    const char* scene = i >= m_results.size() ? "black_3" : m_results[i]._successEnchant >= 1 ? "black_1" : "black_2";
    CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kUiFile, scene);
    if (!holder || !mark) return 0;
    holder->addChild(mark, 1);
    mark->playAnimation();
    return mark->aniGetLength();
}

void CLuckyItemMultiEnhanceEffect::UpdateEnhanceEffect(engine::Node*) {
    m_running = true;
    engine::Node* effects = getControl("<layer>effect");
    if (effects) {
        effects->removeChildByTag(kRevealTag, true);
        effects->removeChildByTag(kResultTag, true);
    }
    UpdateSelectItemState(m_currentIndex);
    ++m_currentIndex;
    const size_t i = static_cast<size_t>(m_currentIndex);
    if (i < m_results.size()) {
        char name[24];
        std::snprintf(name, sizeof name, "normal_eft_0%d", m_currentIndex + 1);
        if (CCZqSprite* reveal = effects ? CCZqSprite::spriteMultiSceneWithFile(kUiFile, name) : nullptr) {
            effects->addChild(reveal, 0, kRevealTag);
            reveal->aniSetCurrentTime(0);
            reveal->playAnimation();
            reveal->runAction(after(reveal->aniGetLength(), [this, reveal] { DeleteEnhanceEffect(reveal); }));
            runAction(after(iconShowDelay(reveal, 0), [this] { UpdateSelectItem(); }));
        }
        const bool success = m_results[i]._successEnchant >= 1;
        CCZqSprite* result = effects ? CCZqSprite::spriteMultiSceneWithFile(kUiFile, success ? "win_eft_normal" : "fail_eft_normal") : nullptr;
        if (success) ++m_successCount;
        if (!result) {
            UpdateEnhanceItemLevel();
            return UpdateEnhanceEffect(nullptr);
        }
        effects->addChild(result, 0, kResultTag);
        result->aniSetCurrentTime(0);
        result->playAnimation();
        runAction(after(result->aniGetLength(), [this] { UpdateEnhanceEffect(nullptr); }));
        if (success) runAction(after(iconShowDelay(result, 0), [this] { UpdateEnhanceItemLevel(); }));
        return;
    }
    float longest = 0;
    for (int index = m_currentIndex; index < m_selectCount; ++index) longest = std::max(longest, UpdateSelectItemState(index));
    if (m_successCount > 0)
        if (engine::Node* holder = getControl("<layer>Luckitem"))
            if (CCZqSprite* win = CCZqSprite::spriteMultiSceneWithFile(kUiFile, "enhance_success_eft")) {
                holder->addChild(win, 1);
                win->playAnimation();
                longest = std::max(longest, win->aniGetLength());
            }
    runAction(after(longest, [this] { EndEnhanceEffect(); }));
}

void CLuckyItemMultiEnhanceEffect::UpdateSelectItem() {
    char name[24];
    std::snprintf(name, sizeof name, "<layer>item%d", m_currentIndex + 1);
    if (engine::Node* holder = getControl(name)) holder->removeChildByTag(0, true);
}

void CLuckyItemMultiEnhanceEffect::UpdateEnhanceItemLevel() { drawTarget(m_baseLevel + m_successCount); }

void CLuckyItemMultiEnhanceEffect::DeleteEnhanceEffect(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

bool CLuckyItemMultiEnhanceEffect::SkipEffect() {
    engine::Node* effects = getControl("<layer>effect");
    engine::Node* reveal = effects ? effects->getChildByTag(kRevealTag) : nullptr;
    engine::Node* result = effects ? effects->getChildByTag(kResultTag) : nullptr;
    const bool wasRunning = m_running;
    if (reveal && reveal->isVisible()) {
        stopAllActions();
        cSoundManager::sharedClass()->StopSE();
        reveal->removeFromParentAndCleanup(true);
        UpdateSelectItem();
    } else if (result && result->isVisible()) {
        cSoundManager::sharedClass()->StopSE();
    } else if (!wasRunning) {
        return false;
    }
    UpdateEnhanceItemLevel();
    EndEnhanceEffect();
    return true;
}

// ---- the special mode's effect ----

CLuckyItemMultiExpansionEnhanceEffect* CLuckyItemMultiExpansionEnhanceEffect::node() {
    return made(new CLuckyItemMultiExpansionEnhanceEffect());
}

bool CLuckyItemMultiExpansionEnhanceEffect::InitLuckyItemMultiExpansionEnhanceEffect(long long target) {
    m_skillUID = target;
    cSkillItem* item = owned(target);
    cLuckyItemEnchantLayer* tab = enchantTab();
    if (!item || !tab) return false;
    m_successCount = 0;
    for (const stOwnedSkillUID_Sub& result : tab->getMultiEnhanceResults())
        if (result._successEnchant >= 1) ++m_successCount;
    char scene[24];
    std::snprintf(scene, sizeof scene, "s_win_eft_0%d", std::clamp(static_cast<int>(tab->getMaterials().size()), 1, 2));
    if (!initWithMultiSceneOfFile(kUiFile, scene, false, kPopupOpenActionType_Default)) return false;
    if (CCZqSprite* main = GetMainSpr()) main->makeContentToPivot(0);
    show(this, "<scene>inven_bg2", false);
    m_baseLevel = levelOf(item);
    addWidget(this, "<layer>Luckitem", item, m_baseLevel, 0);
    if (CCZqSprite* effect = effectOf(this)) effect->stopAnimation();
    return true;
}

void CLuckyItemMultiExpansionEnhanceEffect::UpdateEnhanceEffect() {
    CCZqSprite* effect = effectOf(this);
    if (!effect) return;
    m_running = true;
    effect->playAnimation();
    runAction(after(iconShowDelay(effect, 0), [this] { UpdateEnhanceLuckyItem(); }));
    runAction(after(effect->aniGetLength(), [this] { EndEnhanceEffect(); }));
}

void CLuckyItemMultiExpansionEnhanceEffect::UpdateEnhanceLuckyItem() {
    drawTarget(m_baseLevel + m_successCount);
    m_skillUID = -1;
}

bool CLuckyItemMultiExpansionEnhanceEffect::SkipEffect() {
    cLuckyItemInfoScene* widget = targetWidget();
    if (!(widget && widget->isVisible()) && !m_running) return false;
    stopAllActions();
    cSoundManager::sharedClass()->StopSE();
    drawTarget(m_baseLevel + m_successCount);
    EndEnhanceEffect();
    return true;
}

// ---- the result popup ----

CLuckyItemMultiEnhanceResulPopup* CLuckyItemMultiEnhanceResulPopup::node() { return made(new CLuckyItemMultiEnhanceResulPopup()); }

bool CLuckyItemMultiEnhanceResulPopup::InitLuckyItemMultiEnhanceResulPopup(int, long long target,
                                                                          const _stMultiEnhanceReusltInfo& info) {
    cSkillItem* item = owned(target);
    if (!item || !initWithMultiSceneOfFile(kUiFile, "enhancepop_success", false, kPopupOpenActionType_Default)) return false;
    const int id = item->GetSkillItem()->SkillUID;
    const int level = levelOf(item);
    setLabel(this, "<text>itemname", luckyitemtext::Name(id));
    setLabel(this, "<text>stat1", cUtil::getSkillMainDescriptionByUID(id, level, 0, false, nullptr));
    setLabel(this, "<text>stat2", cUtil::getSkillMainDescriptionByUID(id, level + info.successCount, 0, false, nullptr));
    if (engine::Node* holder = getControl("<layer>info")) {
        CCZqUILayer* panel = CCZqUILayer::simpleUI(kUiFile, info.failCount > 0 ? "enhancepop_success1" : "enhancepop_success2");
        if (panel) {
            holder->addChild(panel);
            setLabel(panel, "<text>gold", replaced("s9365", "##totalUseMoney##", static_cast<long long>(info.totalUseMoney)));
            setLabel(panel, "<text>info1", info.successCount > 0
                                              ? replaced("s9361", "##UpSuccess##", static_cast<long long>(info.successCount))
                                              : text("v59_1293"));
            setLabel(panel, "<text>m3", replaced("v59_1173", "##faildUseEachReward##", static_cast<long long>(info.refund)));
            std::string failed = text("s9362");
            STRINGUTIL::replace(failed, "##faildReward##", info.rewardValue);
            STRINGUTIL::replace(failed, "##faildCount##", info.failCount);
            // Without failures there is nothing to share the reward among.
            STRINGUTIL::replace(failed, "##eachReward##", info.failCount > 0 ? info.rewardValue / info.failCount : 0);
            setLabel(panel, "<text>f2", failed);
            for (const char* icon : {"<scene>icon3_1", "<scene>icon3_2", "<scene>icon3_3", "<scene>icon3_4"}) show(panel, icon, false);
            const char* shown = info.rewardKind == ENCHANT_FAIL_REWARD_TYPE_SPOINT ? "<scene>icon3_3"
                                : info.rewardKind == ENCHANT_FAIL_REWARD_TYPE_COIN ? "<scene>icon3_2"
                                : info.rewardKind == ENCHANT_FAIL_REWARD_TYPE_PIECE ? "<scene>icon3_4"
                                                                                     : "<scene>icon3_1";
            show(panel, shown, true);
        }
    }
    addWidget(this, "<layer>Luckitem", item, level + info.successCount, 0);
    return true;
}

void CLuckyItemMultiEnhanceResulPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK && event) event->stopPropagation();
}

// ---- the max-enchant event animations ----

cLuckyItemEventMaxEnchantRightMoveEffect* cLuckyItemEventMaxEnchantRightMoveEffect::node() {
    return made(new cLuckyItemEventMaxEnchantRightMoveEffect());
}

cLuckyItemEventMaxEnchantLeftMoveEffect* cLuckyItemEventMaxEnchantLeftMoveEffect::node() {
    return made(new cLuckyItemEventMaxEnchantLeftMoveEffect());
}

bool cLuckyItemEventMaxEnchantMoveEffect::initSkillData(cSkillItem* item) {
    const char* scene = m_entrance ? "FX_enchantStart" : "FX_enchantEnd";
    if (!item || !initWithMultiSceneOfFile(kUiFile, scene, false, kPopupOpenActionType_Default)) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    CCZqSprite* main = GetMainSpr();
    if (main) main->makeContentToPivot(0);
    m_length = main ? main->getMultiSceneLength(scene) : 0;
    if (engine::Node* holder = getControl("<_layer>Epuipitem1_move"))
        if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
            widget->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(), -1);
            widget->SetEnhanceMode(true, levelOf(item));
            widget->UpdateEquipCover();
            widget->SetSelect(false);
            widget->UpdateSize(holder->getContentSize(), false);
            holder->addChild(widget);
        }
    return true;
}

float cLuckyItemEventMaxEnchantMoveEffect::getScriptDelay(const char* name) const {
    CCZqSprite* main = GetMainSpr();
    return main ? main->getScriptDelay(m_entrance ? "FX_enchantStart" : "FX_enchantEnd", name) : 0;
}

bool cLuckyItemEventMaxEnchantMoveEffect::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (cLuckyItemEnchantLayer* tab = enchantTab()) {
        if (m_entrance ? tab->MaxEnchantEventEffectRightMoveSkip() : tab->MaxEnchantEventEffectLeftMoveSkip()) return true;
    }
    return CCZqPopupEx::onTouchBegan(touch, event);
}
