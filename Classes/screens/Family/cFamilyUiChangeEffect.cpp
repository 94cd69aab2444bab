/*
 * Lends two panels to an animated popup and gives them back, and runs a small drop-down that
 * changes the order of the family search list. play() builds the effect, moves the panels into its
 * holders and shows it; a timed sequence then calls uiMoveEnd(), which returns them and fires the
 * callback, and later effectEnd(), which destroys the popup. If that sequence is cut short,
 * onExit() or the destructor returns what is still carried. The drop-down writes the chosen key
 * and direction into the search layer and makes it refresh.
 */
#include "cFamilyUiChangeEffect.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/CCZqSprite.h"
#include "FamilyEnterUi.h"
#include "FamilyUi.h"
#include "cFamilyEnterScene.h"
#include "cFamilyMessageBox.h"
#include "cFamilySearchLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
using familyui::named;
constexpr const char* kEffectScene = "UiChangeEffect";
using familyenter::kClick;

// Walks the whole subtree, so a child whose own opacity was lowered comes back opaque too.
void opaque(engine::Node* node) {
    node->setOpacity(255);
    for (engine::Node* child : node->getChildren()) opaque(child);
}
}  // namespace

// ---- change effect ----

cFamilyUiChangeEffect* cFamilyUiChangeEffect::node() {
    cFamilyUiChangeEffect* made = familyui::finish(new cFamilyUiChangeEffect());
    return made && made->initEffect() ? made : nullptr;
}

// The animation itself sets the timing: with an "end" delay of 0.4 and a scene length of 1.0,
// uiMoveEnd() runs after 0.4 seconds and effectEnd() 0.6 later. Both waits are clamped at 0, so a
// missing sprite or a length below the delay still runs both calls in that order.
bool cFamilyUiChangeEffect::initEffect() {
    if (!familyenter::buildPopup(this, kEffectScene, false, kPopupOpenActionType_None)) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    CCZqSprite* animation = GetMainSpr();
    const float delay = animation ? std::max(0.0f, animation->getScriptDelay(kEffectScene, "end")) : 0.0f;
    const float length = animation ? animation->getMultiSceneLength(kEffectScene) : 0.0f;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create(this, &cFamilyUiChangeEffect::uiMoveEnd),
                                       engine::DelayTime::create(std::max(0.0f, length - delay)),
                                       engine::CallFunc::create(this, &cFamilyUiChangeEffect::effectEnd), nullptr));
    return true;
}

// If the effect is dropped without ever being shown, its destructor puts the panels back.
cFamilyUiChangeEffect* cFamilyUiChangeEffect::play(engine::Node* inside, engine::Node* outside, const EndCallback& callback) {
    cFamilyUiChangeEffect* effect = node();
    if (!effect) return nullptr;
    effect->setInsideNode(inside);
    effect->setOutsideNode(outside);
    effect->m_callback = callback;
    return familyenter::addInstant(effect, kTag, false);
}

// A null node or a missing holder leaves both the slot and the panel untouched.
void cFamilyUiChangeEffect::carry(Carried& slot, engine::Node* node, const char* holderName) {
    if (!node) return;
    engine::Node* holder = getControl(holderName);
    if (!holder) return;
    // A slot that is already filled returns its old panel first, hidden; overwriting it would lose
    // the two references it holds.
    handBack(slot, false);
    // Retained before the removal below, which drops the old parent's reference and could
    // otherwise free the panel. Parent, visibility, order and tag are also read first, because the
    // move changes them.
    node->retain();
    slot.node = node;
    slot.parent = node->getParent();
    if (slot.parent) slot.parent->retain();
    slot.holder = holder;
    slot.visible = node->isVisible();
    slot.zOrder = node->getLocalZOrder();
    slot.tag = node->getTag();
    node->setVisible(true);
    // No cleanup, so the panel's running actions and schedules survive the move.
    node->removeFromParentAndCleanup(false);
    holder->addChild(node);
}

void cFamilyUiChangeEffect::setInsideNode(engine::Node* node) { carry(m_inside, node, "<_layer>in"); }
void cFamilyUiChangeEffect::setOutsideNode(engine::Node* node) { carry(m_outside, node, "<_layer>out"); }

// The panel goes back to where it came from, fully opaque, with the visibility given.
void cFamilyUiChangeEffect::handBack(Carried& slot, bool visible) {
    // The slot is emptied before anything moves, so a second call, such as the destructor's after
    // onExit(), finds no node and does nothing.
    const Carried carried = slot;
    slot = Carried();
    if (!carried.node) return;
    // Only a panel still riding in this effect moves; another effect may have taken it on.
    if (carried.parent && carried.node->getParent() == carried.holder) {
        opaque(carried.node);
        carried.node->setVisible(visible);
        carried.node->removeFromParentAndCleanup(false);
        carried.parent->addChild(carried.node, carried.zOrder, carried.tag);
    }
    // These balance the retains of carry() and are due even when the panel was not moved back.
    if (carried.parent) carried.parent->release();
    carried.node->release();
}

void cFamilyUiChangeEffect::uiMoveEnd() {
    // From here on onExit() leaves the slots alone and the back key may close the effect.
    m_finished = true;
    preventTouchOutside(false);
    familyui::show(this, "<btn>empty", false);
    for (Carried* slot : {&m_inside, &m_outside})
        if (slot->parent) handBack(*slot, slot->visible);
    retain();  // the callback may remove this effect
    if (m_callback) m_callback();
    release();
}

void cFamilyUiChangeEffect::onExit() {
    if (!m_finished) {
        handBack(m_inside, m_inside.visible);
        handBack(m_outside, m_outside.visible);
    }
    CCZqPopupEx::onExit();
}

// Covers an effect that never entered a scene, and a panel that had no parent to return to, which
// is only released here.
cFamilyUiChangeEffect::~cFamilyUiChangeEffect() {
    handBack(m_inside, m_inside.visible);
    handBack(m_outside, m_outside.visible);
}

void cFamilyUiChangeEffect::effectEnd() { destroyUI(); }

void cFamilyUiChangeEffect::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (m_finished) destroyUI();
}

// ---- list sort drop-down ----

cFamilyListSortPopup* cFamilyListSortPopup::node() { return familyui::finish(new cFamilyListSortPopup()); }

bool cFamilyListSortPopup::initPopup(int sortType, int order) {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "find_family_sortlist", false, kPopupOpenActionType_Default)) {
        engine::logError("family sort: no scene find_family_sortlist in %s", cFamilyMessageBox::kFile);
        return false;
    }
    for (int n = 1; n <= 2; ++n) {
        familyui::show(this, ("<_scene>up" + std::to_string(n)).c_str(), false);
        familyui::show(this, ("<_scene>down" + std::to_string(n)).c_str(), false);
    }
    // Key and direction pick one mark: sortType 1 with order 0 shows "<_scene>down2".
    const std::string mark = (order == 0 ? "<_scene>down" : "<_scene>up") + std::to_string(sortType + 1);
    familyui::show(this, mark.c_str(), true);
    setCommandTarget(this, &cFamilyListSortPopup::OnCommand);
    setTouchEnabled(true);
    adjustUINodeToPivot(true);
    return true;
}

bool cFamilyListSortPopup::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch && !isInsideUIRect(touch)) closePopup(nullptr);
    // True in both cases, so a touch inside or outside the drop-down is claimed here.
    return true;
}

void cFamilyListSortPopup::OnCommand(engine::Node*, void* command) {
    if (!isVisible() || !command) return;
    cSoundManager::sharedClass()->PlaySE(kClick, false);
    const std::string name = static_cast<const char*>(command);
    if (name.find("<_btn>tag") != std::string::npos) {
        // The button's last character is the key plus one: '1' gives key 0, '2' gives key 1.
        const char last = name.back();
        if (last != '1' && last != '2') return;
        const int key = last == '1' ? 0 : 1;
        // Keeps this popup alive until the release() below, as closing may drop its last
        // reference.
        retain();
        closePopup(nullptr);
        auto* enter = dynamic_cast<cFamilyEnterScene*>(cSceneManager::sharedClass()->getCurScene());
        if (cFamilySearchLayer* search = enter ? enter->getSearchLayer() : nullptr) {
            // Tapping the current key flips the direction, another key starts at 0 (down). With
            // key 1 and order 0 set, a tap on key 1 gives order 1, a tap on key 0 gives key 0,
            // order 0. The order must be set before the kind, since the test compares with the old
            // kind.
            search->setSortOrder(key == search->getSortKind() ? 1 - search->getSortOrder() : 0);
            search->setSortKind(key);
            search->updateUi();
            search->updateTab(0);
        }
        release();
    } else if (named(command, "<btn>btn_sorting01")) {
        closePopup(nullptr);
    }
}
