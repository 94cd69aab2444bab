#include "PracticeDiceControl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/Board/cDiceObject.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenu.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr float kGaugeStep = 90.90909f;  // 1000 / 11: one total per step of the swing
constexpr float kDefaultSwing = 1.2f;     // seconds, when the file gives no "gage_delay"

std::string withNumber(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void setVisibleControl(CCZqUILayer* layer, const std::string& name, bool visible, bool play) {
    if (!layer) return;
    engine::Node* node = layer->getControl(name.c_str());
    if (!node) return;
    node->setVisible(visible);
    if (!play) return;
    if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) {
        sprite->aniSetCurrentTime(0);
        sprite->playAnimation();
    }
}

}  // namespace

long long PracticeDiceControl::s_seed = -1;

// ---------------------------------------------------------------- the roll button

DiceButtonMenuItemSprite* DiceButtonMenuItemSprite::itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                                             const char* selected,
                                                                             const char* disabled,
                                                                             const ClickCallback& callback) {
    auto* item = new DiceButtonMenuItemSprite();
    if (!item->initWithMultiSceneOfFile(file, normal, selected, disabled, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

void DiceButtonMenuItemSprite::selected() {
    CCZqMenuItemSprite::selected();
    if (m_selectDelegate) m_selectDelegate->onSelectDiceButton();
}

void DiceButtonMenuItemSprite::unselected() {
    CCZqMenuItemSprite::unselected();
    if (m_selectDelegate) m_selectDelegate->onUnSelectDiceButton();
}

// ---------------------------------------------------------------- building

PracticeDiceControl* PracticeDiceControl::node() {
    auto* control = new PracticeDiceControl();
    if (!control->init()) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    return control;
}

engine::Node* PracticeDiceControl::holder(const char* name) const { return getControl(name); }

bool PracticeDiceControl::init() {
    // The layer's build calls init() again for the plain layer underneath.
    if (m_building) return CCZqUILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "LoadingPlay");
    m_building = false;
    if (!built) {
        engine::log("PracticeDiceControl: no \"LoadingPlay\" in %s", kFile);
        return false;
    }
    if (engine::Node* place = holder("<layer>btnRoll")) {
        DiceButtonMenuItemSprite* roll = DiceButtonMenuItemSprite::itemWithMultiSceneOfFile(
            kFile, "Roll", "Roll_s", "Roll_d", this, &PracticeDiceControl::pressDiceButton);
        if (roll) {
            roll->setSelectDelegate(this);
            roll->setTag(kTagRollButton);
            if (auto* normal = dynamic_cast<CCZqSprite*>(roll->getNormalImage())) {
                normal->aniSetPlayLoop(true);
                normal->playAnimation();
            }
            CCZqMenu* menu = CCZqMenu::menuWithItem(roll);
            if (menu) {
                menu->setTag(kTagMenu);
                menu->setPosition(engine::Vec2(0, 0));
                menu->setContentSize(roll->getContentSize());
                menu->setOpacity(255);
                place->addChild(menu);
            }
        }
    }
    if (engine::Node* place = holder("<layer>gauge")) {
        if (CCZqSprite* gauge = CCZqSprite::spriteMultiSceneWithFile(kFile, "Gage_LuckyItem")) {
            gauge->stopAnimation();
            gauge->setTag(kTagGauge);
            const float length = gauge->getMultiSceneLength("Gage_LuckyItem");
            const float delay = gauge->getScriptDelay("Gage_LuckyItem", "gage_delay");
            // One swing takes ten times the script delay (or the default) whatever the length.
            const float swing = delay > 0 ? 10.0f * delay : kDefaultSwing;
            if (length > 0) gauge->aniSetSpeed(length / swing);
            place->addChild(gauge);
        }
        if (CCZqSprite* fx = CCZqSprite::spriteMultiSceneWithFile(kFile, "Gage_fx")) {
            fx->setVisible(false);
            fx->stopAnimation();
            fx->setTag(kTagGaugeFx);
            place->addChild(fx);
        }
        if (CCZqSprite* bg = CCZqSprite::spriteMultiSceneWithFile(kFile, "Gauge_Bg")) {
            bg->stopAnimation();
            bg->setTag(kTagGaugeBg);
            place->addChild(bg);
        }
    }
    if (engine::Node* place = holder("<layer>gaugeNum")) {
        if (CCZqUILayerEx* numbers = CCZqUILayerEx::simpleUI(kFile, "Gauge_Num")) {
            numbers->setTag(kTagGaugeNum);
            place->addChild(numbers);
        }
    }
    if (engine::Node* place = holder("<layer>dice")) {
        const int tags[2] = {kTagDie0, kTagDie1};
        for (int tag : tags) {
            cDiceObject* die = cDiceObject::newDice(kDiceItemId, 9, 9);
            if (!die) continue;
            die->setVisible(false);
            die->setTag(tag);
            place->addChild(die);
        }
        const DiceEffectInfo* effect = cDataFileManager::sharedClass()->findDiceEffectInfo(kDiceItemId);
        if (effect) {
            const std::string file(effect->sprFile, strnlen(effect->sprFile, sizeof effect->sprFile));
            // Loaded once here, so the first throw does not wait for the effect's file.
            if (file.size() > 2) {
                if (CCZqSprite* cache = CCZqSprite::spriteWithFile(file.c_str())) {
                    cache->setVisible(false);
                    addChild(cache);
                }
            }
        }
    }
    if (CCZqFont* info = getControlAsCCZqFont("<_text>infoText"))
        info->setText(cDataFileManager::sharedClass()->getPatchPrevString("gs3358").c_str());
    if (engine::Node* hint = getControl("<scene>infoBg")) {
        hint->setVisible(true);
        hint->setUserData(nullptr);
    }
    if (engine::Node* hit = getControl("<scene>Hit")) hit->setVisible(false);
    return true;
}

// ---------------------------------------------------------------- children

CCZqMenuItemSprite* PracticeDiceControl::getDiceBtn() const {
    engine::Node* place = holder("<layer>btnRoll");
    engine::Node* menu = place ? place->getChildByTag(kTagMenu) : nullptr;
    return menu ? dynamic_cast<CCZqMenuItemSprite*>(menu->getChildByTag(kTagRollButton)) : nullptr;
}

CCZqSprite* PracticeDiceControl::getDiceGauge() const {
    engine::Node* place = holder("<layer>gauge");
    return place ? dynamic_cast<CCZqSprite*>(place->getChildByTag(kTagGauge)) : nullptr;
}

CCZqSprite* PracticeDiceControl::getDiceGaugeBG() const {
    engine::Node* place = holder("<layer>gauge");
    return place ? dynamic_cast<CCZqSprite*>(place->getChildByTag(kTagGaugeBg)) : nullptr;
}

CCZqSprite* PracticeDiceControl::getDiceGaugeEffect() const {
    engine::Node* place = holder("<layer>gauge");
    return place ? dynamic_cast<CCZqSprite*>(place->getChildByTag(kTagGaugeFx)) : nullptr;
}

CCZqUILayerEx* PracticeDiceControl::getDiceNumUI() const {
    engine::Node* place = holder("<layer>gaugeNum");
    return place ? dynamic_cast<CCZqUILayerEx*>(place->getChildByTag(kTagGaugeNum)) : nullptr;
}

cDiceObject* PracticeDiceControl::getDie(int index) const {
    engine::Node* place = holder("<layer>dice");
    if (!place || index < 0 || index > 1) return nullptr;
    return dynamic_cast<cDiceObject*>(place->getChildByTag(index == 0 ? kTagDie0 : kTagDie1));
}

// ---------------------------------------------------------------- rules

int PracticeDiceControl::Random(int lo, int hi) {
    if (s_seed < 0) return static_cast<int>(RANDOM_VALUE::generate(lo, hi, -1));
    return static_cast<int>(RANDOM_VALUE::generate(lo, hi, s_seed++));
}

int PracticeDiceControl::TotalForGauge(float r) {
    int v = static_cast<int>(r * 1000.0f) % 1001;
    if (v < 0) v = 0;
    // The gauge goes up to the top and comes back.
    if (v > 500) v = 1000 - v;
    for (int i = 2; i <= 12; ++i) {
        if (2.0f * static_cast<float>(v) <= static_cast<float>(i - 1) * kGaugeStep) return i;
    }
    return 12;
}

void PracticeDiceControl::SplitFaces(int total, int faces[2]) {
    faces[0] = faces[1] = 1;
    int remaining = std::clamp(total, 2, 12) - 2;
    std::vector<int> open = {0, 1};
    while (remaining > 0 && !open.empty()) {
        const int pick = Random(0, static_cast<int>(open.size()) - 1);
        const int die = open[pick];
        const int add = Random(1, std::min(6 - faces[die], remaining));
        faces[die] += add;
        remaining -= add;
        if (faces[die] >= 6) open.erase(open.begin() + pick);
    }
}

// ---------------------------------------------------------------- a turn

void PracticeDiceControl::playDiceGame() {
    stopActionByTag(kTagThrowAction);
    m_busy = false;
    m_targetNumber = Random(2, 12);
    if (CCZqMenuItemSprite* roll = getDiceBtn()) {
        roll->setEnabled(true);
        showNode(roll, true);
    }
    if (CCZqSprite* gauge = getDiceGauge()) gauge->setVisible(false);
    showNode(getDiceGaugeBG(), true);
    if (engine::Node* place = holder("<layer>diceNum")) place->removeChildByTag(kTagResultEffect, true);
    for (int i = 0; i < 2; ++i) {
        if (cDiceObject* die = getDie(i)) die->setVisible(false);
    }
    CCZqUILayerEx* numbers = getDiceNumUI();
    showNode(numbers, true);
    for (int n = 2; n <= 12; ++n) {
        setVisibleControl(numbers, withNumber("<scene>%d_off", n), n != m_targetNumber, false);
        setVisibleControl(numbers, withNumber("<scene>%d_on", n), n == m_targetNumber, n == m_targetNumber);
    }
}

void PracticeDiceControl::onSelectDiceButton() {
    m_busy = true;
    if (CCZqSprite* gauge = getDiceGauge()) {
        gauge->aniSetCurrentTime(0);
        gauge->aniSetPlayLoop(true);
        gauge->playAnimation();
        gauge->setVisible(true);
    }
    if (CCZqSprite* bg = getDiceGaugeBG()) bg->setVisible(false);
    engine::Node* hint = getControl("<scene>infoBg");
    if (hint && hint->getUserData() == nullptr) {
        // Only the first press takes the hint away.
        hint->setUserData(reinterpret_cast<void*>(1));
        hint->runAction(engine::Sequence::create({engine::FadeOut::create(kFadeTime), engine::Hide::create()}));
    }
}

void PracticeDiceControl::onUnSelectDiceButton() {
    m_thrownTotal = 0;
    m_busy = false;
    CCZqSprite* gauge = getDiceGauge();
    if (gauge) {
        const float r = gauge->aniGetProgressRatio();
        gauge->stopAnimation();
        gauge->setVisible(false);
        m_thrownTotal = TotalForGauge(r);
    }
    if (CCZqSprite* bg = getDiceGaugeBG()) {
        bg->setOpacity(255);
        bg->setVisible(true);
    }
}

void PracticeDiceControl::pressDiceButton(engine::Ref*) {
    stopActionByTag(kTagPressAction);
    m_busy = true;
    CCZqSprite* gauge = getDiceGauge();
    CCZqSprite* fx = getDiceGaugeEffect();
    float effectLength = 0;
    if (gauge) {
        gauge->setVisible(true);
        gauge->stopAnimation();
        const float length = gauge->aniGetLength();
        if (fx && length > 0) {
            const unsigned ms = static_cast<unsigned>(
                std::fmod(gauge->aniGetCurrentTime() * 1000.0f, length * 1000.0f));
            XTrackKey pose;
            const XTrackData* point = gauge->aniGetTrack("<scene>point");
            if (point && point->GetInterpol_Scene(ms, &pose))
                fx->setPosition(gauge->getPosition() + engine::Vec2(pose.x, pose.y));
        }
    }
    if (fx) {
        fx->setVisible(true);
        fx->aniSetCurrentTime(0);
        fx->aniSetPlayLoop(false);
        fx->playAnimation();
        effectLength = fx->aniGetLength();
    }
    if (CCZqSprite* bg = getDiceGaugeBG()) bg->setVisible(false);
    if (CCZqMenuItemSprite* roll = getDiceBtn()) roll->setEnabled(false);
    engine::Action* wait = engine::Sequence::create(
        {engine::DelayTime::create(effectLength),
         engine::CallFunc::create(this, &PracticeDiceControl::endDiceGaugeEffect)});
    wait->setTag(kTagPressAction);
    runAction(wait);
}

void PracticeDiceControl::endDiceGaugeEffect() { throwDice(m_thrownTotal); }

void PracticeDiceControl::throwDice(int total) {
    if (total < 2 || total > 12) return;
    m_thrownTotal = total;
    if (CCZqMenuItemSprite* roll = getDiceBtn()) {
        roll->setEnabled(false);
        hideNode(roll, true);
    }
    if (CCZqSprite* gauge = getDiceGauge()) gauge->setVisible(false);
    hideNode(getDiceGaugeBG(), true);
    hideNode(getDiceNumUI(), true);

    SplitFaces(total, m_faces);

    engine::Vec2 start(0, 0);
    if (engine::Node* from = getControl("<layer>throw_start_pos")) start = from->getPosition();
    engine::Rect area(0, 0, 0, 0);
    if (engine::Node* to = getControl("<layer>throw_target_pos")) area = to->getBoundingBox();

    cDiceObject* dice[2] = {getDie(0), getDie(1)};
    float longest = 0;
    for (int i = 0; i < 2; ++i) {
        cDiceObject* die = dice[i];
        if (!die) continue;
        die->setVisible(true);
        die->setPosition(start);
        die->setScale(1.0f);
        const engine::Vec2 point(area.origin.x + static_cast<float>(Random(0, static_cast<int>(area.size.width))),
                                 area.origin.y + static_cast<float>(Random(0, static_cast<int>(area.size.height))));
        const float delay = static_cast<float>(i) * kDieInterval;
        die->rollDice(point, delay, m_faces[i], i == 1 ? dice[0] : nullptr, i == 0);
        // The die comes to rest near the point, not on it: the drawing order follows where it rests.
        m_restY[i] = die->getFinalPosition().y;
        die->addDiceEffect();
        longest = std::max(longest, delay + die->getJumpDuration());
    }
    // The die lower on the screen is drawn over the other.
    if (dice[0] && dice[1]) {
        const bool firstLower = m_restY[0] < m_restY[1];
        dice[0]->setLocalZOrder(firstLower ? 1 : 0);
        dice[1]->setLocalZOrder(firstLower ? 0 : 1);
    }
    engine::Action* wait = engine::Sequence::create(
        {engine::DelayTime::create(longest + kAfterThrow),
         engine::CallFunc::create(this, &PracticeDiceControl::endThrowDice)});
    wait->setTag(kTagThrowAction);
    runAction(wait);
}

void PracticeDiceControl::replaceEffect(const char* holderName, int tag, const char* scene,
                                        void (PracticeDiceControl::*done)(engine::Node*)) {
    engine::Node* place = holder(holderName);
    CCZqSprite* effect = nullptr;
    if (place) {
        place->removeChildByTag(tag, true);
        effect = CCZqSprite::spriteMultiSceneWithFile(kFile, scene);
    }
    if (!effect) {
        (this->*done)(nullptr);
        return;
    }
    effect->setTag(tag);
    effect->aniSetPlayLoop(false);
    effect->playEndTarget(this, done);
    place->addChild(effect);
    effect->playAnimation();
}

void PracticeDiceControl::endThrowDice() {
    const int difference = std::abs(m_thrownTotal - m_targetNumber);
    const int grade = difference == 0 ? 2 : (difference == 1 ? 1 : 0);
    if (engine::Node* place = holder("<layer>hit")) {
        place->removeChildByTag(kTagHitPanel, true);
        if (CCZqUILayerEx* hit = CCZqUILayerEx::simpleUI(kFile, "hit")) {
            hit->setTag(kTagHitPanel);
            for (int g = 0; g <= 2; ++g) setVisibleControl(hit, withNumber("<scene>hit_%d", g), g == grade, g == grade);
            place->addChild(hit);
        }
    }
    m_combo = grade == 2 ? m_combo + 1 : 0;
    if (engine::Node* comboPanel = getControl("<scene>Hit")) {
        if (m_combo < 2) {
            comboPanel->setVisible(false);
        } else {
            comboPanel->stopActionByTag(kTagFadeAction);
            comboPanel->setOpacity(255);
            comboPanel->setVisible(true);
            if (cImgNumber* number = getControlAsImgNumber("<_imgNum>combo"))
                number->SetNumber(ZqString(std::to_string(m_combo).c_str()), 0, false, nullptr, true);
        }
    }
    const std::string scene = withNumber("number_%d", m_thrownTotal);
    replaceEffect("<layer>diceNum", kTagResultEffect, scene.c_str(), &PracticeDiceControl::endDiceResultOpenEffect);
    if (m_throwEnd) m_throwEnd(getDiceBtn());
    pressDice();
}

void PracticeDiceControl::endDiceResultOpenEffect(engine::Node*) {
    if (engine::Node* place = holder("<layer>hit")) {
        if (engine::Node* hit = place->getChildByTag(kTagHitPanel))
            hit->runAction(engine::Sequence::create({engine::FadeOut::create(kFadeTime), engine::RemoveSelf::create()}));
    }
    hideNode(getControl("<scene>Hit"), true);
    const std::string scene = withNumber("end_%d", m_thrownTotal);
    replaceEffect("<layer>diceNum", kTagResultEffect, scene.c_str(), &PracticeDiceControl::endDiceResultCloseEffect);
}

void PracticeDiceControl::endDiceResultCloseEffect(engine::Node*) {
    m_busy = false;
    if (!m_disabled) playDiceGame();
}

void PracticeDiceControl::enableGame(bool on) {
    if (m_disabled == !on) return;
    m_disabled = !on;
    if (on && !m_busy) playDiceGame();
}

void PracticeDiceControl::showNode(engine::Node* node, bool fade) {
    if (!node) return;
    node->stopActionByTag(kTagFadeAction);
    if (!fade) {
        node->setOpacity(255);
        node->setVisible(true);
        return;
    }
    node->setVisible(true);
    engine::Action* in = engine::FadeTo::create(kFadeTime, 255);
    in->setTag(kTagFadeAction);
    node->runAction(in);
}

void PracticeDiceControl::hideNode(engine::Node* node, bool fade) {
    if (!node) return;
    node->stopActionByTag(kTagFadeAction);
    if (!fade) {
        node->setVisible(false);
        return;
    }
    engine::Action* out = engine::Sequence::create({engine::FadeTo::create(kFadeTime, 0), engine::Hide::create()});
    out->setTag(kTagFadeAction);
    node->runAction(out);
}

// ---------------------------------------------------------------- the patch scene's side

void PracticeDiceControl::pressDice() {
    ++m_pressCount;
    if (m_pressTarget) m_pressTarget(m_pressCount);
}

void PracticeDiceControl::removeControl() {
    enableGame(false);
    removeFromParentAndCleanup(true);
}
