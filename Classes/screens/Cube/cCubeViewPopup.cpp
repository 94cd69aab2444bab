// The opening view: assemble, pull, burst, then the reward popups.
#include "cCubeViewPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ui/CCZqAudioHelper.h"
#include "ui/CCZqSprite.h"
#include "CubeRecords.h"
#include "CubeUi.h"
#include "cCubeRewardPopup.h"
#include "cCubeSelectRewardPopup.h"
#include "cCubeSlotScene.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Script/cScriptSystem.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/ZqXSprAni.h"

namespace {
// Must not be 0, because AddChild reads 0 as "keep the node's own order". At 1 the arrow lies over
// the opening animation.
constexpr int kArrowZ = 1;
using cube::popups;
}  // namespace

// The row is a plain record copied in later by InitcCubeViewPopup; zeroing it keeps its fields
// from being read uninitialised before that.
cCubeViewPopup::cCubeViewPopup() { std::memset(&m_row, 0, sizeof m_row); }

cCubeViewPopup* cCubeViewPopup::node() {
    auto* popup = new cCubeViewPopup();
    if (!popup->initPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCubeViewPopup::initPopup() {
    if (!initWithMultiSceneOfFile(cube::kUiFile, "pop_cubeopenview", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cCubeViewPopup::OnCommand);
    if (engine::Node* base = baseLayer()) {
        const engine::Size size = base->getContentSize();
        const engine::Vec2 anchor = base->getAnchorPoint();
        // The point where AddChild places each animation: the base layer's anchor in its own
        // coordinates, less its position. A 200 by 100 layer with anchor 0.5, 0.5 at (30, 10)
        // gives (70, 40).
        m_childOffset = engine::Vec2(size.width * anchor.x, size.height * anchor.y) - base->getPosition();
    }
    return true;
}

// Falls back to the popup itself when there is no UI node. Animations are added, found and removed
// by tag through this one method, so the phases always look under the same parent.
engine::Node* cCubeViewPopup::baseLayer() const { return getUINode() ? getUINode() : const_cast<cCubeViewPopup*>(this); }

std::string cCubeViewPopup::openFile() const {
    const std::string name = cube::safeName(m_row.cubeOpenFile, sizeof m_row.cubeOpenFile);
    // An empty name stays empty, so loadAnimation can stop before asking for "spr/.zqspr".
    return name.empty() ? std::string() : "spr/" + name + ".zqspr";
}

CCZqSprite* cCubeViewPopup::loadAnimation(const char* scene, std::size_t width) const {
    const std::string file = openFile();
    const std::string name = cube::field(scene, width);
    if (file.empty() || name.empty()) return nullptr;
    // The name is tried as a multi scene first and as a single scene second. Null means that
    // neither loaded, and the phases take it as a sign to skip ahead.
    if (CCZqSprite* multi = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), name.c_str())) return multi;
    return CCZqSprite::spriteSceneWithFile(file.c_str(), name.c_str());
}

void cCubeViewPopup::AddChild(engine::Node* node, int z) {
    if (!node) return;
    node->setPosition(m_childOffset);
    baseLayer()->addChild(node, z != 0 ? z : node->getLocalZOrder());
}

void cCubeViewPopup::InitcCubeViewPopup(const _CUBE_DATA_INFO& row, bool assembleFirst) {
    // The whole row is copied because the later phases read it after this call has returned, when
    // the caller's row may be gone.
    std::memcpy(&m_row, &row, sizeof m_row);
    cube::show(this, "<text>open", false);
    if (assembleFirst) Assemble();
    else Assembled(nullptr);
    // Currency display stays frozen while the cube opens. Opened releases it before the rewards
    // show, and onExit does so if the popup leaves in another way.
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_FREEZE, true);
}

void cCubeViewPopup::onExit() {
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_NORMAL, true);
    CCZqPopupEx::onExit();
}

void cCubeViewPopup::OnCommand(engine::Node*, void*) {}

// ---- phases ----

bool cCubeViewPopup::playOnce(const char* scene, std::size_t width, void (cCubeViewPopup::*ended)(engine::Node*)) {
    // False tells the caller that no animation will play and that ended will not be called, so it
    // must start the next phase itself. Otherwise the sequence would stop here.
    CCZqSprite* ani = loadAnimation(scene, width);
    if (!ani) return false;
    ani->aniSetPlayLoop(false);
    ani->playEndTarget(this, ended);
    ani->playAnimation();
    ani->setTag(tagCUBE_CCZqSPRITE_CUBE_OPEN_EFFECT_cCubeViewPopup);
    AddChild(ani, 0);
    return true;
}

void cCubeViewPopup::Assemble() {
    if (!playOnce(m_row.cubeOpenNow, sizeof m_row.cubeOpenNow, &cCubeViewPopup::assembleEnded)) Assembled(nullptr);
}

// End callbacks run inside the sprite's own update: the sprite is replaced on the next tick.
void cCubeViewPopup::assembleEnded(engine::Node*) { scheduleOnce(&cCubeViewPopup::assembledLater, 0); }
void cCubeViewPopup::assembledLater(float) { Assembled(nullptr); }
void cCubeViewPopup::burstEnded(engine::Node*) { scheduleOnce(&cCubeViewPopup::openedLater, 0); }
void cCubeViewPopup::openedLater(float) { Opened(nullptr); }

void cCubeViewPopup::Assembled(engine::Node*) {
    engine::Node* base = baseLayer();
    base->removeChildByTag(tagCUBE_CCZqSPRITE_CUBE_OPEN_EFFECT_cCubeViewPopup, true);
    CCZqSprite* touch = loadAnimation(m_row.cubeOpenTouch, sizeof m_row.cubeOpenTouch);
    // Without a touch animation there is nothing to pull, so the cube bursts at once.
    if (!touch) return Open();
    touch->setTag(tagCUBE_CCZqSPRITE_CUBE_OPEN_EFFECT_cCubeViewPopup);
    // This animation is not played: it is held at its first frame, and update moves it by the
    // progress of the pull.
    touch->aniSetProgressRatio(0);
    AddChild(touch, 0);
    if (engine::Node* text = getControl("<text>open")) {
        text->setVisible(true);
        cube::fade(text, 0, 255, 0.5f);
    }
    engine::Node* slide = getControl("<layer>slide");
    if (!slide) return;
    m_slideMode = true;
    // The rectangle starts at 0, 0 because slidePoint converts touches into the slide layer's own
    // coordinates.
    m_slideRect = engine::Rect(0, 0, slide->getContentSize().width, slide->getContentSize().height);
    m_slideDistance = 0;
    if (CCZqSprite* main = GetMainSpr())
        if (const XSCRIPTINFO* info = main->getScriptInfo("pop_cubeopenview", "slide")) {
            int distance = 0;
            float unused = 0;
            // Only the first number is needed, so "300" is accepted as well as "300,0.5". It is
            // the drag length that stands for the whole animation.
            if (std::sscanf(info->szText, "%d,%f", &distance, &unused) >= 1) m_slideDistance = distance;
        }
    if (CCZqSprite* arrow = CCZqSprite::spriteMultiSceneWithFile(cube::kUiFile, "arrow")) {
        arrow->aniSetPlayLoop(true);
        arrow->playAnimation();
        arrow->setTag(tagCUBE_CCZqSPRITE_CUBE_OPEN_ARROW_cCubeViewPopup);
        AddChild(arrow, kArrowZ);
    }
    // Starts the per-frame update that follows the finger; Open and Opened stop it again.
    scheduleUpdate();
}

void cCubeViewPopup::Open() {
    // A second call while the burst is playing skips the rest of it and goes to the rewards.
    if (m_opening) return Opened(nullptr);
    m_opening = true;
    m_slideMode = false;
    unscheduleUpdate();
    engine::Node* base = baseLayer();
    base->removeChildByTag(tagCUBE_CCZqSPRITE_CUBE_OPEN_EFFECT_cCubeViewPopup, true);
    for (const char* control : {"<scene>bg", "<text>open"})
        if (engine::Node* node = getControl(control))
            node->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeTo::create(0.5f, 0), nullptr));
    base->removeChildByTag(tagCUBE_CCZqSPRITE_CUBE_OPEN_ARROW_cCubeViewPopup, true);
    if (!playOnce(m_row.cubeOpenBomb, sizeof m_row.cubeOpenBomb, &cCubeViewPopup::burstEnded)) Opened(nullptr);
}

void cCubeViewPopup::Opened(engine::Node*) {
    // Both the burst's end and a second release lead here: the rewards open once.
    if (m_opened) return;
    m_opened = true;
    m_slideMode = false;
    unscheduleUpdate();
    // Closing may drop the last reference to this popup, yet m_row is still read below. The
    // release at the end balances this one.
    retain();
    if (!getIsClosingPopup()) closePopup(nullptr);
    // If the cube scene is no longer the current one, the view just closes and no reward popup is
    // opened.
    if (cCubeScene* scene = cCubeScene::getCurrent()) {
        cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_NORMAL, true);
        for (int n = 0; n < cube::kSlotCount; ++n)
            if (cCubeSlotScene* slot = scene->GetCubeSlotByNum(n))
                if (slot->getSlotState() == cCubeSlotScene::kOpened) slot->UpdateSlot(cCubeSlotScene::kEmpty);
        scene->UpdateCubeInven();
        // Reward types 1 and 2 let the player choose; any other type goes to the plain result
        // popup. In both cases a leftover popup with the same tag is removed first, and the new
        // one is filled after it has joined the scene.
        if (m_row.cubeRewardType == 1 || m_row.cubeRewardType == 2) {
            popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup);
            if (cCubeSelectRewardPopup* select = cCubeSelectRewardPopup::node()) {
                popups()->instantPopupCurSceneAddChild(select, tagPOPMGR_instant_cCubeSelectBlindRewardPopup, true);
                select->initCubeSelectBlindRewardPopup();
            }
        } else {
            popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeRewardPopup);
            if (cCubeRewardPopup* reward = cCubeRewardPopup::node()) {
                popups()->instantPopupCurSceneAddChild(reward, tagPOPMGR_instant_cCubeRewardPopup, true);
                reward->InitCubeResultPopup();
            }
        }
        if (cube::tutorialRuns() && g_pScriptSystem) g_pScriptSystem->ScriptFunctionCall("CubeOpenEffectEnd", 0);
    }
    release();
}

// ---- pulling ----

engine::Vec2 cCubeViewPopup::slidePoint(engine::Touch* touch) const {
    engine::Node* slide = getControl("<layer>slide");
    return slide ? slide->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool cCubeViewPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!m_slideMode) return CCZqPopupEx::onTouchBegan(touch, event);
    m_lastTouch = slidePoint(touch);
    engine::Node* ani = baseLayer()->getChildByTag(tagCUBE_CCZqSPRITE_CUBE_OPEN_EFFECT_cCubeViewPopup);
    // Covers a touch that lands after the pull is complete but before the next update has started
    // the burst: it goes straight to the rewards.
    if (ani && ani->isVisible() && m_progress >= 1.0f) Opened(nullptr);
    return true;
}

void cCubeViewPopup::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!m_slideMode) return CCZqPopupEx::onTouchMoved(touch, event);
    const engine::Vec2 point = slidePoint(touch);
    // One of the two points inside the layer is enough, so a quick drag that enters or leaves it
    // between two events still counts.
    if (m_slideRect.containsPoint(m_lastTouch) || m_slideRect.containsPoint(point)) {
        // A layout without a slide distance moves nothing; the release still opens the cube.
        if (m_slideDistance != 0) m_target += (m_lastTouch.y - point.y) / static_cast<float>(m_slideDistance);
        // Pulling down raises the target: from y 200 to 140 with a distance of 300 adds 0.2.
        // Pushing up lowers it, but not below 0. There is no upper limit here, since reaching 1
        // opens the cube.
        m_target = std::max(m_target, 0.0f);
    }
    m_lastTouch = point;
}

void cCubeViewPopup::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Any release opens the cube, however far it was pulled. m_opening lets a release during the
    // burst through as well, which makes Open skip it.
    if (!m_slideMode && !m_opening) return CCZqPopupEx::onTouchEnded(touch, event);
    Open();
}

void cCubeViewPopup::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!m_slideMode && !m_opening) return CCZqPopupEx::onTouchCancelled(touch, event);
    Open();
}

void cCubeViewPopup::update(float dt) {
    CCZqPopupEx::update(dt);
    if (!m_slideMode) return;
    // A complete pull opens the cube without waiting for the finger to lift.
    if (m_progress >= 1.0f) {
        m_slideMode = false;
        return Open();
    }
    auto* ani = dynamic_cast<CCZqSprite*>(baseLayer()->getChildByTag(tagCUBE_CCZqSPRITE_CUBE_OPEN_EFFECT_cCubeViewPopup));
    const float length = ani ? ani->aniGetLength() : 0;
    // The animation follows the finger no faster than its normal speed: a frame of 0.1 seconds
    // moves a 2 second animation by at most 0.05. With no length the step is 1, so it jumps to the
    // target.
    const float step = length > 0 ? dt / length : 1.0f;
    const float before = m_progress;
    if (m_progress < m_target) m_progress = std::min(m_progress + step, m_target);
    else if (m_progress > m_target) m_progress = std::max(m_progress - step, m_target);
    else return;
    if (!ani) return;
    ani->aniSetProgressRatio(m_progress);
    // Sounds belong to the forward movement only; pushing the cube back is silent.
    if (m_progress > before) playSoundsBetween(ani, before * length, m_progress * length);
}

void cCubeViewPopup::playSoundsBetween(CCZqSprite* ani, float from, float to) {
    ZqXSprAni* data = ani->getXSprAni();
    if (!data || ani->aniGetDrawingType() != CCZqSprite::kDrawingTypeMultiScene) return;
    XQUERYMSCENE_SOUND sound;
    // The query works in milliseconds: a 2 second animation going from 0.25 to 0.30 asks for
    // sounds between 500 and 600. Values are held at 0 or above because converting a negative
    // float to unsigned is undefined.
    const unsigned fromMs = static_cast<unsigned>(std::max(from, 0.0f) * 1000);
    const unsigned toMs = static_cast<unsigned>(std::max(to, 0.0f) * 1000);
    // The query is repeated until it finds no further sound, so several within one frame are all
    // played. Entries without a file name are passed over.
    while (data->QueryMSceneSound(&sound, ani->aniGetDrawingNo(), fromMs, toMs, false))
        if (sound.szFile[0]) CCZqAudioHelper::sharedHelper()->playEffect(sound.szFile, false, 1.0f, 1.0f);
}
