/*
 * Keeps the player's mileage as points, bonuses reached and the filled fraction of the current
 * step, and animates a gauge through queued gains. Init sets the step size and must come first;
 * UpdateLuckyMileage reads the player's record, and AddLuckyMileageInfo queues a gain. PlayGauge
 * then starts a chain in which FillGauge, UpStack, EndGauge and Finish follow one another, mostly
 * through delayed actions on the layer. They work on the front of the queue and stop once
 * m_playing is false, so clearing that flag ends a chain.
 */
#include "cLuckyMileageSystem.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cLuckyMileagePopup.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

cLuckyMileageSystem* s_instance = nullptr;

// Init reads this option as the size of the gauge in points, and the next one as the number of
// bonuses it is divided into.
constexpr int kSizeOption = 114;
constexpr int kBonusOption = 115;
constexpr int kShopPopupTag = 459;
// Marks the pending step of the chain on a layer, so that PlayGauge can cancel it without stopping
// the layer's other actions.
constexpr int kStepActionTag = 0x4d47;
constexpr float kFillSeconds = 0.4f;
constexpr float kAutoFillSeconds = 0.2f;
constexpr float kStackSeconds = 0.4f;
constexpr float kEndSeconds = 0.5f;

// Moves a sprite's animation from its progress ratio at start to the given one.
class RatioTo : public engine::ActionInterval {
public:
    static RatioTo* create(float duration, float to) {
        auto* action = new RatioTo();
        action->initWithDuration(duration);
        action->m_to = to;
        action->autorelease();
        return action;
    }
    RatioTo* clone() const override { return create(m_duration, m_to); }
    void startWithTarget(engine::Node* target) override {
        engine::ActionInterval::startWithTarget(target);
        auto* sprite = dynamic_cast<CCZqSprite*>(target);
        // The start ratio is read when the action begins and not when it is created, so the bar's
        // ratio must be set before the action runs.
        m_from = sprite ? sprite->aniGetProgressRatio() : 0;
    }
    void update(float t) override {
        // Here t runs from 0 to 1. Going from 0.2 to 1.0, the bar stands at 0.2 + 0.8 * 0.5 = 0.6
        // halfway through.
        if (auto* sprite = dynamic_cast<CCZqSprite*>(getTarget())) sprite->aniSetProgressRatio(m_from + (m_to - m_from) * t);
    }

private:
    float m_from = 0, m_to = 0;
};

engine::Node* control(CCZqUILayer* layer, const char* name) { return layer ? layer->getControl(name) : nullptr; }

std::string bonusText(int bonus) {
    std::string text;
    SafeFormat::format(text, cStringTable::sharedClass()->getText("s4748").c_str(), "i", bonus);
    return text;
}

// A one-shot effect of the mileage file in a parent at a speed, removing itself when it ends;
// its playing time at that speed, or fallback without the sprite.
float playOnce(engine::Node* parent, const char* scene, int tag, float speed, float fallback) {
    if (!parent) return fallback;
    // An effect with this tag that is still running is replaced, so two never overlap.
    parent->removeChildByTag(tag, true);
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(cLuckyMileageSystem::kFile, scene);
    if (!effect) return fallback;
    effect->aniSetPlayLoop(false);
    effect->aniSetSpeed(speed);
    effect->playAnimation();
    parent->addChild(effect, 0, tag);
    const float length = effect->aniGetLength();
    // A length of 1.2 at speed 2 lasts 0.6 seconds. The fallback is not divided by the speed here,
    // so callers pass it already adjusted.
    const float time = length > 0 ? length / speed : fallback;
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(time), engine::RemoveSelf::create(), nullptr));
    return time;
}

// The shop item's picture in the box, centred and animated, carrying its index.
engine::Node* boxPicture(engine::Node* box, const _ITEM_INFO* item, int index) {
    auto* layer = dynamic_cast<CCZqLayer*>(box);
    if (!layer || !item || !cUtil::AddItemIcon(layer, item, cLuckyMileageSystem::kBoxItemTag, false)) return nullptr;
    engine::Node* picture = layer->getChildByTag(cLuckyMileageSystem::kBoxItemTag);
    // The index is stored as the pointer value itself. UpStack casts it back to tell whether the
    // picture has to change.
    if (picture) picture->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    return picture;
}

}  // namespace

cLuckyMileageSystem* cLuckyMileageSystem::sharedClass() {
    if (!s_instance) s_instance = new cLuckyMileageSystem;
    return s_instance;
}

// Clearing the pointer matters to delayed steps still waiting on a layer: they look the instance
// up when they fire and do nothing if it is gone.
void cLuckyMileageSystem::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cLuckyMileageSystem::Init() {
    m_firstUpdate = true;
    cGlobal* g = cGlobal::sharedClass();
    m_size = g ? static_cast<int>(g->GetOptionData(kSizeOption)) : 0;
    m_bonuses = g ? static_cast<int>(g->GetOptionData(kBonusOption)) : 0;
    // If either option is not positive both defaults are used, so a configured size is never
    // combined with a default count.
    if (m_size <= 0 || m_bonuses <= 0) {
        m_size = kDefaultSize;
        m_bonuses = kDefaultBonuses;
    }
    // A size of 1000 with 5 bonuses gives steps of 200 points. The lower limit of 1 keeps
    // fractionOf from dividing by zero when there are more bonuses than points.
    m_step = std::max(1, m_size / m_bonuses);
    m_prevPoints = m_prevBonus = m_points = m_bonus = 0;
    m_prevFraction = m_fraction = 0;
    m_queue.clear();
    m_playing = m_auto = false;
    m_currentBonus = 0;
}

// With steps of 200, 450 points leave a remainder of 50 and give 0.25. Once the last bonus is
// reached the result is fixed at 1, as the remainder would otherwise show a full gauge as empty.
float cLuckyMileageSystem::fractionOf(int points) const {
    if (bonusOf(points) >= m_bonuses) return 1.0f;
    return static_cast<float>(points % m_step) / static_cast<float>(m_step);
}

int cLuckyMileageSystem::UpdateLuckyMileage() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Without a player record the last known bonus is returned and nothing changes.
    if (!me || !me->GetUserInfo()) return m_bonus;
    // Fresh data from the record replaces an animation in progress. The queue is dropped, and a
    // step still pending finds m_playing false and ends.
    if (m_playing) {
        m_queue.clear();
        m_playing = m_auto = false;
    }
    if (!m_firstUpdate) {
        m_prevPoints = m_points;
        m_prevBonus = m_bonus;
        m_prevFraction = m_fraction;
    }
    // The record's points held within the gauge before they are narrowed: a count past the
    // gauge shows it full, never the count's low bits.
    const int64_t recorded = me->GetUserInfo()->tLuckyMileage;
    m_points = static_cast<int32_t>(std::clamp<int64_t>(recorded, 0, m_size));
    m_bonus = bonusOf(m_points);
    m_fraction = fractionOf(m_points);
    // On the first update the previous values are set equal to the current ones, so the points a
    // player already had do not look like a gain.
    if (m_firstUpdate) {
        m_prevPoints = m_points;
        m_prevBonus = m_bonus;
        m_prevFraction = m_fraction;
        m_firstUpdate = false;
    }
    return m_bonus;
}

void cLuckyMileageSystem::AddLuckyMileageInfo(const LUCKYMILEAGE_INFO& entry) {
    // A gain starts where the queued ones end, not at the points last read. With 100 points and a
    // gain queued up to 150, a further gain of 80 runs from 150 to 230.
    int start = m_points;
    for (const LuckyMileageGauge& queued : m_queue) start = std::max(start, queued.toPoints);
    // Once the queued gains reach the end of the gauge, further ones are not queued and so show no
    // effects of their own.
    if (start >= m_size) return;
    LuckyMileageGauge gauge;
    gauge.fromPoints = start;
    gauge.fromBonus = bonusOf(start);
    gauge.fromFraction = fractionOf(start);
    const int32_t gain = entry.luckyMileage;
    // The sum is made in 64 bits, so a large gain cannot overflow before it is limited. With a
    // size of 1000, 950 + 100 becomes 1000.
    gauge.toPoints = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(start) + gain, m_size));
    gauge.toBonus = bonusOf(gauge.toPoints);
    gauge.toFraction = fractionOf(gauge.toPoints);
    gauge.grade = entry.luckyMileageGrade;
    gauge.kind = entry.luckyMileageKind;
    m_queue.push_back(gauge);
}

// Picks the dearest shop item the points can pay for: with 500 points and prices of 300, 500 and
// 800 it is the second, index 1. The index is the position in the display list. It is left
// untouched when nothing is affordable, so callers preset it to -1.
const _ITEM_INFO* cLuckyMileageSystem::BestAffordableItem(int points, int* index) {
    std::vector<const _ITEM_INFO*> items;
    if (cInventory* inv = cGlobal::sharedClass()->getInventory()) inv->GetShopItemListDisplayOrder(kShopCategory, items);
    const _ITEM_INFO* best = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        const _ITEM_INFO* item = items[i];
        if (!item || item->sellPrice > static_cast<double>(points)) continue;
        // With equal prices the later item in display order wins.
        if (!best || item->sellPrice >= best->sellPrice) {
            best = item;
            if (index) *index = static_cast<int>(i);
        }
    }
    return best;
}

void cLuckyMileageSystem::UpdateGauge(CCZqUILayer* layer) { UpdateGauge(layer, m_points, m_bonus, m_fraction); }

void cLuckyMileageSystem::UpdateGauge(CCZqUILayer* layer, int points, int bonus, float fraction) {
    if (!layer) return;
    if (engine::Node* gauge = control(layer, "<_layer>mileage_gauge")) {
        // Removes the old bar together with effects that an interrupted animation may have left
        // behind.
        for (int tag : {kGaugeTag, kStackTag, kGradeEffectTag, kAlertTag, kShopPopupTag}) gauge->removeChildByTag(tag, true);
        if (CCZqSprite* bar = CCZqSprite::spriteMultiSceneWithFile(kFile, "mileage_gauge_ani")) {
            // The bar is a stopped animation whose progress stands for the fill level; FillGauge
            // later finds it by kGaugeTag and moves that progress.
            bar->stopAnimation();
            bar->aniSetProgressRatio(fraction);
            gauge->addChild(bar, 0, kGaugeTag);
        }
    }
    if (auto* number = dynamic_cast<CCZqFont*>(control(layer, "<_text>mileage_number"))) {
        number->stopAllActions();
        // UpStack enlarges the number for a moment. Stopping that action halfway would leave it
        // too big, so the scale is put back.
        number->setScale(1.0f);
        number->setText(bonusText(bonus).c_str());
    }
    if (engine::Node* box = control(layer, "<_layer>mileage_box")) {
        box->removeChildByTag(kBoxItemTag, true);
        int index = -1;
        if (const _ITEM_INFO* item = BestAffordableItem(points, &index)) boxPicture(box, item, index);
    }
}

void cLuckyMileageSystem::PlayGauge(CCZqUILayer* layer) {
    // A call while a gain is playing skips it: its entry is dropped and the next one starts. If it
    // was the last, the branch below jumps straight to the final state.
    if (m_playing && !m_queue.empty()) m_queue.erase(m_queue.begin());
    // Cancels the step that the old chain had scheduled, or it would run on beside the new one.
    if (layer) layer->stopActionByTag(kStepActionTag);
    if (m_queue.empty()) {
        m_playing = m_auto = false;
        UpdateGauge(layer);
        return;
    }
    m_playing = true;
    const LuckyMileageGauge& first = m_queue.front();
    // Draws the state before the gain and also creates the bar that FillGauge animates, so it has
    // to come first.
    UpdateGauge(layer, first.fromPoints, first.fromBonus, first.fromFraction);
    FillGauge(layer);
}

void cLuckyMileageSystem::AutoPlayGauge(CCZqUILayer* layer) {
    // Set before the call so that the first fill already uses the shorter time. PlayGauge clears
    // it again if the queue is empty.
    m_auto = true;
    PlayGauge(layer);
}

// Schedules the next step as an action of the layer itself. The instance is looked up only when
// the step fires, so a purge in the meantime turns it into nothing.
void cLuckyMileageSystem::after(CCZqUILayer* layer, float seconds, void (cLuckyMileageSystem::*fn)(CCZqUILayer*)) {
    if (!layer) return;
    engine::Action* step = engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([layer, fn] {
                                                        if (s_instance) (s_instance->*fn)(layer);
                                                    }),
                                                    nullptr);
    step->setTag(kStepActionTag);
    layer->runAction(step);
}

void cLuckyMileageSystem::FillGauge(CCZqUILayer* layer) {
    if (!m_playing || m_queue.empty() || !layer) return;
    const LuckyMileageGauge& s = m_queue.front();
    const float x = m_auto ? kAutoFillSeconds : kFillSeconds;
    engine::Node* gauge = control(layer, "<_layer>mileage_gauge");
    auto* bar = gauge ? dynamic_cast<CCZqSprite*>(gauge->getChildByTag(kGaugeTag)) : nullptr;
    // A gain that reaches a further bonus is played one step at a time. With steps of 200, going
    // from 150 to 450 fills from 0.75 to 1, lets UpStack count a bonus, fills a whole step, counts
    // again and ends at 0.25.
    const bool crossing = s.fromBonus < s.toBonus;
    if (bar) {
        bar->stopAllActions();
        bar->aniSetProgressRatio(s.fromFraction);
        if (crossing) bar->runAction(RatioTo::create(x, 1.0f));
        else if (s.toFraction != 1.0f) bar->runAction(RatioTo::create(x, s.toFraction));
    }
    if (crossing) after(layer, x, &cLuckyMileageSystem::UpStack);
    else if (s.toFraction == 1.0f) EndGauge(layer);
    else after(layer, x, &cLuckyMileageSystem::EndGauge);
}

void cLuckyMileageSystem::UpStack(CCZqUILayer* layer) {
    if (!m_playing || m_queue.empty() || !layer) return;
    // The front entry is changed in place: its start moves to the beginning of the next step.
    // FillGauge and this method thus alternate until fromBonus has caught up with toBonus.
    LuckyMileageGauge& s = m_queue.front();
    s.fromFraction = 0;
    s.fromBonus += 1;
    s.fromPoints = s.fromBonus * m_step;
    // This time also drives the number, the change of picture and the next fill, so that they all
    // end together.
    const float d = playOnce(control(layer, "<_layer>mileage_gauge"), "mileage_gauge2_ani", kStackTag, speed(),
                             kStackSeconds / speed());
    if (auto* number = dynamic_cast<CCZqFont*>(control(layer, "<_text>mileage_number"))) {
        number->setText(bonusText(s.fromBonus).c_str());
        number->stopAllActions();
        number->runAction(engine::Sequence::create(engine::ScaleTo::create(d / 2, 1.5f), engine::ScaleTo::create(d / 2, 1.0f), nullptr));
    }
    if (engine::Node* box = control(layer, "<_layer>mileage_box")) {
        int index = -1;
        const _ITEM_INFO* item = BestAffordableItem(s.fromPoints, &index);
        engine::Node* shown = box->getChildByTag(kBoxItemTag);
        const int shownIndex = shown ? static_cast<int>(reinterpret_cast<intptr_t>(shown->getUserData())) : -1;
        // The picture changes only when the points reached pay for a different item; otherwise the
        // one on show stays.
        if (item && index != shownIndex) {
            if (shown) {
                // The old picture gives up its tag while it fades, so that a lookup by kBoxItemTag
                // finds the new one.
                shown->setTag(-1);
                shown->runAction(engine::Sequence::create(engine::FadeOut::create(d / 2), engine::RemoveSelf::create(), nullptr));
            }
            if (engine::Node* picture = boxPicture(box, item, index)) {
                // The new picture stays hidden for the first half, while the old one fades out,
                // and fades in during the second.
                picture->setVisible(false);
                picture->setOpacity(0);
                picture->runAction(engine::Sequence::create(engine::DelayTime::create(d / 2), engine::Show::create(),
                                                            engine::FadeIn::create(d / 2), nullptr));
            }
        }
    }
    after(layer, d, &cLuckyMileageSystem::FillGauge);
}

void cLuckyMileageSystem::EndGauge(CCZqUILayer* layer) {
    if (!m_playing || m_queue.empty() || !layer) return;
    const LuckyMileageGauge s = m_queue.front();
    float c = kEndSeconds / speed();
    engine::Node* gauge = control(layer, "<_layer>mileage_gauge");
    static const char* const kGradeEffects[] = {"Success", "Great", "Excellent"};
    // Grades 1 to 3 select an effect, and its playing time replaces the default wait. Any other
    // grade plays none and waits kEndSeconds divided by the speed.
    if (s.grade >= 1 && s.grade <= 3) c = playOnce(gauge, kGradeEffects[s.grade - 1], kGradeEffectTag, speed(), c);
    if (s.kind != 0 && gauge) {
        gauge->removeChildByTag(kAlertTag, true);
        if (CCZqUILayer* alert = CCZqUILayer::simpleUI(kFile, "mileage_alert")) {
            std::string text;
            SafeFormat::format(text, cStringTable::sharedClass()->getText("s4749").c_str(), "i", mileageOptionOf(s.kind));
            if (CCZqFont* number = alert->getControlAsCCZqFont("<text>number")) number->setText(text.c_str());
            // The alert stays as long as the grade effect or the default wait, and so is due to go
            // when Finish is.
            alert->runAction(engine::Sequence::create(engine::DelayTime::create(c), engine::RemoveSelf::create(), nullptr));
            gauge->addChild(alert, 0, kAlertTag);
        }
    }
    after(layer, c, &cLuckyMileageSystem::Finish);
}

void cLuckyMileageSystem::Finish(CCZqUILayer* layer) {
    if (!m_playing) return;
    if (!m_queue.empty()) m_queue.erase(m_queue.begin());
    // Only automatic play goes on to the next gain. Otherwise the remaining entries stay queued,
    // and the next PlayGauge starts with the front one without dropping it, because m_playing is
    // false by then.
    if (m_auto && !m_queue.empty()) {
        FillGauge(layer);
        return;
    }
    m_playing = m_auto = false;
}

void cLuckyMileageSystem::ShowPopup(bool gacha) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Removing a shop that is already open keeps two from sharing the tag. If the new one fails to
    // load it is simply not added, and the autorelease pool frees it.
    popups->removeInstantPopupByTag(cLuckyMileagePopup::kTag);
    cLuckyMileagePopup* popup = cLuckyMileagePopup::node();
    if (popup && popup->initLuckyMileagePopup(gacha)) popups->instantPopupCurSceneAddChild(popup, cLuckyMileagePopup::kTag, true);
}
