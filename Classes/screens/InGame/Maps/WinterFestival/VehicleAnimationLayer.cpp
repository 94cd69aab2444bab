#include "VehicleAnimationLayer.h"

#include <new>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/ZqMath.h"
#include "zqrender/ZqXSprAni.h"

namespace {

bool transparent(engine::Node* node) {
    return dynamic_cast<CCZqSprite*>(node) &&
           reinterpret_cast<intptr_t>(node->getUserData()) == VehicleAnimationLayer::kTransparentUserData;
}

// The key's opacity on the control and everything under it; marked sprites get none.
void applyOpacity(engine::Node* node, uint8_t opacity) {
    if (!node) return;
    node->setOpacity(transparent(node) ? 0 : opacity);
    for (engine::Node* child : node->getChildren()) applyOpacity(child, opacity);
}

}  // namespace

VehicleAnimationLayer* VehicleAnimationLayer::createGameUI(const char* file, const char* scene) {
    if (!file || !scene) return nullptr;
    const std::string path = CCZqSpriteACT::GetFileNameByPreLoad(file);
    auto* layer = new (std::nothrow) VehicleAnimationLayer();
    if (!layer) return nullptr;
    if (!layer->initWithMultiSceneOfFile(path.c_str(), scene, true)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void VehicleAnimationLayer::useControl(const char* name) {
    if (!name) return;
    for (const auto& entry : m_nodeToName) {
        if (!entry.first || entry.second != name) continue;
        entry.first->setVisible(true);
        m_nameToNode[entry.second] = entry.first;
        return;
    }
}

void VehicleAnimationLayer::unuseControl(const char* name) {
    if (!name) return;
    auto found = m_nameToNode.find(name);
    if (found == m_nameToNode.end()) return;
    if (found->second) found->second->setVisible(false);
    m_nameToNode.erase(found);
}

bool VehicleAnimationLayer::isControlInUse(const char* name) const {
    return name && m_nameToNode.count(name) != 0;
}

void VehicleAnimationLayer::animationUpdate() {
    ZqXSprAni* ani = m_mainSprite ? m_mainSprite->getXSprAni() : nullptr;
    if (!ani) return;
    const int msceneNo = m_mainSprite->aniGetDrawingNo();
    XMSceneData* mscene = ani->GetMScenePt(msceneNo);
    if (!mscene) return;
    const unsigned c = timelineMs(m_currentTime, ani->GetMScenePlayTime(msceneNo));

    for (const auto& entry : m_nameToNode) {
        engine::Node* node = entry.second;
        if (!node) continue;
        const XTrackData* track = mscene->GetTrackPt(mscene->GetTrack(entry.first.c_str()));
        if (!track || track->GetKind() != kTrackKindScene) continue;

        unsigned start = 0, end = 0;
        const bool visible = ani->CalcTrackPlayTime(track, &start, &end) && start <= c && c <= end;
        node->setVisible(visible);
        if (!visible) continue;
        if (auto* sprite = dynamic_cast<CCZqSprite*>(node)) sprite->aniSetCurrentTime((c - start) / 1000.0f);

        if (node->getParent() != m_UINode) continue;
        const XTrackSceneData* scene = track->GetDataAsScene();
        XTrackKey key;
        if (!scene || !track->GetInterpol_Scene(c, &key)) continue;

        engine::Rect rect;
        m_mainSprite->getBoundingRect(CCZqSprite::kDrawingTypeScene, scene->nScene, 0.0f, true, &rect);
        const engine::Vec2 anchor = node->getAnchorPoint();
        ZqVector2 offset(rect.origin.x + rect.size.width * anchor.x, rect.origin.y + rect.size.height * anchor.y);
        const ZqMatrix3 m = ZqMatrix3::MakeTransform(ZqVector2(0, 0), key.rotation * kCCZqDegToRad,
                                                     ZqVector2(key.scaleX, key.scaleY));
        const ZqVector2 turned = offset.TransformCoord(m);
        node->setPosition(engine::Vec2(key.x + turned.x, key.y + turned.y));
        node->setScale(key.scaleX, key.scaleY);
        node->setRotation(-key.rotation);
        const float alpha = key.alpha * 255.0f;
        applyOpacity(node, alpha <= 0 ? 0 : alpha >= 255 ? 255 : static_cast<uint8_t>(alpha));
    }
}

void VehicleAnimationLayer::update(float dt) {
    const float step = dt * m_speed;
    // Once only: a play held on its end keeps meeting the test on every later frame.
    if (!m_leaving && !m_playLoop && m_volatilize && aniGetLength() <= m_currentTime + step) {
        m_leaving = true;
        runAction(engine::Sequence::create(engine::DelayTime::create(0.001f),
                                           engine::CallFunc::create(this, &CCZqUILayer::destroyUI), nullptr));
    }
    if (!m_playing) return;
    m_currentTime += step;
    if (m_currentTime - m_lastUpdateTime > 0) {
        m_lastUpdateTime = m_currentTime;
        animationUpdate();
    }
    if (m_playLoop) return;
    const float length = aniGetLength();
    if (m_currentTime < length) return;
    if (m_pauseOnEnd) {
        aniSetCurrentTime(length);
        pauseAnimation();
        animationUpdate();
    } else {
        stopAnimation();
    }
    if (m_playEndTarget) m_playEndTarget(this);
}
