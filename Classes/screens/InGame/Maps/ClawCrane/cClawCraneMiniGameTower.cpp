// The tower of the claw crane betting game: its scenes in a clipping layer, the pulled blocks
// hidden, the watchers' fitted view, and the drags and taps of the playing client.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "cClawCraneMiniGame.h"
#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"

namespace {

std::string blockName(const char* pattern, int block) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, block);
    return name;
}

}  // namespace

// A linear search is enough, as SetBettingResult keeps the list free of duplicates and so at nine
// entries or fewer.
bool cClawCraneMiniGame::removed(int block) const {
    return std::find(m_removed.begin(), m_removed.end(), block) != m_removed.end();
}

engine::Node* cClawCraneMiniGame::clippingHolder() { return popupControl("<layer>ClippingLayer"); }

// The layer is looked up on every call and not stored, because newClippingLayer destroys and
// replaces it for each new scene.
CCZqClippingLayer* cClawCraneMiniGame::clippingLayer() {
    engine::Node* holder = clippingHolder();
    return holder ? dynamic_cast<CCZqClippingLayer*>(holder->getChildByTag(tagClipping)) : nullptr;
}

engine::Node* cClawCraneMiniGame::towerNode(int tag) {
    engine::Node* holder = clippingHolder();
    if (!holder) return nullptr;
    if (tag == tagOpening || tag == tagClipping) return holder->getChildByTag(tag);
    CCZqClippingLayer* clip = clippingLayer();
    return clip ? clip->getChildByTag(tag) : nullptr;
}

CCZqClippingLayer* cClawCraneMiniGame::newClippingLayer() {
    engine::Node* holder = clippingHolder();
    if (!holder) return nullptr;
    // This clears whatever the holder shows: the opening, or the old clipping layer with its tower
    // and buttons. Pointers to those nodes must not be used after this call.
    holder->removeAllChildrenWithCleanup(true);
    const engine::Size size = holder->getContentSize();
    CCZqClippingLayer* clip = CCZqClippingLayer::createClippingLayer(engine::Rect(0, 0, size.width, size.height), nullptr);
    if (!clip) return nullptr;
    // The layer's lower left corner then sits on the holder's origin, so the clipping rectangle
    // from (0, 0) covers the holder exactly.
    clip->ignoreAnchorPointForPosition(true);
    holder->addChild(clip, 0, tagClipping);
    return clip;
}

CCZqSprite* cClawCraneMiniGame::addTowerScene(CCZqClippingLayer* clip, const char* scene, bool loop) {
    if (!clip) return nullptr;
    // Removal, outcome and standing tower share one tag, so at most one is shown. The old one goes
    // before the new one is loaded, so a failed load leaves the layer without a tower.
    clip->removeChildByTag(tagTower, true);
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kTowerFile, scene);
    if (!sprite) return nullptr;
    sprite->setPosition(clip->getAnchorPointInPoints());
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    // The sprite is returned already attached, which updateZengaBlock needs when it asks for the
    // parent's anchor.
    clip->addChild(sprite, 0, tagTower);
    return sprite;
}

// Reached from the end of the opening, directly when there is no opening, and from the timer after
// a success. Clearing m_bIntro is what lets touches through.
void cClawCraneMiniGame::EndPlayResultWithReady(engine::Node*) {
    // 1.
    m_bIntro = false;
    // 2.
    if (m_result.cBettingCount == 0) {
        cSoundManager::sharedClass()->PlaySE(kScrollSound, false);
        if (engine::Node* hint = popupControl("<layer>scroll")) {
            hint->removeAllChildrenWithCleanup(true);
            if (CCZqSpriteACT* scroll = CCZqSpriteACT::spriteMultiSceneWithFile(kTowerFile, "scroll")) {
                scroll->playAnimation();
                hint->addChild(scroll);
            }
        }
    }
    // 3. to 5.
    CCZqClippingLayer* clip = newClippingLayer();
    // A null clip is passed on without a test, since addTowerScene returns null for it and the
    // block is skipped.
    if (CCZqSprite* tower = addTowerScene(clip, "basic", true)) {
        updateZengaBlock(tower, false, "basic");
        if (CCZqUILayer* buttons = CCZqUILayer::simpleUI(CCZqSpriteACT::GetFileNameByPreLoad(kTowerFile).c_str(), "btnLayer")) {
            // The button layer is never seen; it only supplies the boxes that blockAt tests
            // against the touch.
            buttons->setVisible(false);
            // Copied after updateZengaBlock, which may have moved the tower to the dragged height.
            // Taken earlier, the boxes would not lie over the blocks.
            buttons->setPosition(tower->getPosition());
            clip->addChild(buttons, 0, tagBlockButtons);
        }
    }
    // 6.
    visibleUserControl(true);
}

void cClawCraneMiniGame::updateZengaBlock(CCZqSprite* sprite, bool keepLast, const char* scene) {
    if (!sprite || !scene) return;
    // Kept before any scrolling, because the "fail" scene slides back to this place.
    const engine::Vec2 first = sprite->getPosition();
    // 1. and 2.
    if (XMSceneData* shown = sprite->getMultiScene(sprite->aniGetDrawingNo())) {
        // Every track is made visible first, so the hiding below depends on m_removed alone and
        // not on earlier overrides.
        for (int t = 0; t < shown->GetTrackCount(); ++t) {
            if (XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(t)) {
                info->byFlags |= kOverrideVisible;
                info->bHidden = 0;
            }
        }
        // With blocks 3 and 7 pulled, in that order, keepLast hides only 3, so that 7 can be seen
        // leaving; without it both are hidden.
        const size_t hidden = keepLast && !m_removed.empty() ? m_removed.size() - 1 : m_removed.size();
        for (size_t i = 0; i < hidden; ++i) {
            const std::string name = blockName("block_%d", m_removed[i]);
            for (int t = 0; t < shown->GetTrackCount(); ++t) {
                const char* track = sprite->getTrackName(sprite->aniGetDrawingNo(), t);
                // A part of the track name is enough to match. This works because block numbers
                // have one digit: with a block 10, hiding "block_1" would hide it too.
                if (!track || !std::strstr(track, name.c_str())) continue;
                if (XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(t)) {
                    info->byFlags |= kOverrideVisible;
                    info->bHidden = 1;
                }
            }
        }
    }
    // 3. The pulled block's height in the tower: the centre of its box in the button layer.
    float blockY = 0;
    if (!m_removed.empty()) {
        if (CCZqUILayer* probe = CCZqUILayer::simpleUI(CCZqSpriteACT::GetFileNameByPreLoad(kTowerFile).c_str(), "btnLayer")) {
            // The probe has no parent, so converting to world space adds only its own position,
            // which is subtracted again below. A probe at 160 with a box centre at 460 gives a
            // blockY of 300.
            probe->setPosition(sprite->getPosition());
            if (engine::Node* box = probe->getControl(blockName("<layer>block_%d", m_removed.back()).c_str())) {
                const engine::Size size = box->getContentSize();
                const engine::Vec2 centre = box->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
                blockY = centre.y - probe->getPositionY();
            }
        }
    }
    // 4.
    if (m_fScrollY != 0) sprite->setPositionY(m_fScrollY);
    // 5.
    if (!std::strcmp(scene, "fail"))
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::MoveTo::create(0.8f, first), nullptr));
    // 6.
    if (mayPlayHere()) return;
    // From here on only watchers are concerned. They cannot drag, so the view is chosen for them:
    // the standing tower is shrunk to show more of it, the other scenes stay at full size.
    engine::Node* clip = sprite->getParent();
    if (!std::strcmp(scene, "basic")) {
        const float anchorY = clip ? clip->getAnchorPointInPoints().y : 0;
        sprite->setPositionY(sprite->getPositionY() - anchorY / 2);
        sprite->setScale(kObserverScale);
    } else {
        // The sprite is lowered by the pulled block's height, which brings that block down to
        // where the sprite's origin was. The lower bound of 0 keeps a negative height from raising
        // it.
        sprite->setPositionY(sprite->getPositionY() - std::max(0.0f, blockY));
        sprite->setScale(1.0f);
    }
}

// ---- drags and taps ----

bool cClawCraneMiniGame::mayPlayHere() const { return m_bMayPlay && !cGlobal::sharedClass()->getWatchingObserveGame(); }

bool cClawCraneMiniGame::insideClipping(engine::Touch* touch) {
    CCZqClippingLayer* clip = clippingLayer();
    if (!clip || !touch) return false;
    // The clipping rectangle is in the parent's coordinates, so it is converted through the parent
    // before being compared with the touch, which is in world space.
    return cczqConvertToWorldSpaceRect(clip->getParent(), clip->getClippingRect()).containsPoint(touch->getLocation());
}

int cClawCraneMiniGame::blockAt(engine::Touch* touch) {
    auto* buttons = dynamic_cast<CCZqUILayer*>(towerNode(tagBlockButtons));
    if (!buttons || !touch) return 0;
    // Pulled blocks are skipped, so a tap on the gap they leave can reach another box that
    // overlaps it. Where boxes overlap, the lowest number wins.
    for (int block = 1; block <= kBlocks; ++block) {
        if (removed(block)) continue;
        engine::Node* box = buttons->getControl(blockName("<layer>block_%d", block).c_str());
        if (!box) continue;
        const engine::Vec2 at = box->convertToNodeSpace(touch->getLocation());
        const engine::Size size = box->getContentSize();
        if (at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height) return block;
    }
    return 0;
}

bool cClawCraneMiniGame::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Returning false gives up the touch, so no move or end follows for it. During the opening
    // there is no tower to drag yet.
    if (!mayPlayHere() || m_bIntro || !insideClipping(touch)) return false;
    // All three points start equal, so the first move measures its distance from here and not from
    // an earlier touch.
    m_beganPoint = m_lastPoint = m_currentPoint = touch->getLocation();
    m_bMoved = false;
    return true;
}

void cClawCraneMiniGame::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!mayPlayHere() || m_bIntro || !touch) return;
    m_currentPoint = touch->getLocation();
    // 1. A drag counts from the last point and from where the touch began, so that a slow
    // drag of many small steps is never taken for a tap.
    if (insideClipping(touch) && (std::fabs(m_currentPoint.y - m_lastPoint.y) > kDragSlop ||
                                  std::fabs(m_currentPoint.y - m_beganPoint.y) > kDragSlop))
        m_bMoved = true;
    // The tower follows even steps too small to count as a drag, and a finger that has left the
    // clipping area; those tests only decide whether the touch may still be a tap.
    engine::Node* tower = towerNode(tagTower);
    CCZqClippingLayer* clip = clippingLayer();
    const float dy = m_currentPoint.y - m_lastPoint.y;
    // Updated before the early return, so that dy always covers one step and the tower does not
    // jump once it exists again.
    m_lastPoint = m_currentPoint;
    if (!tower || !clip) return;
    // 2. and 3.
    const float y = tower->getPositionY();
    // Upward movement is allowed while the tower is at or below the anchor's height. The test uses
    // the old position: with an anchor at 250, a tower at 248 moved by 5 stops at 253, and the
    // next upward step is refused.
    if (dy > 0 && y - clip->getAnchorPointInPoints().y <= 0) {
        tower->setPositionY(y + dy);
    } else if (dy < 0) {
        engine::Rect bound;
        auto* sprite = dynamic_cast<CCZqSprite*>(tower);
        const float height = sprite && sprite->aniGetBoundingRect(&bound, false) ? bound.size.height : 0;
        // Downward movement ends when the tower's top would reach the top of the view. For a view
        // 400 high and a tower 900 high the new y must stay above -250, so -240 is accepted and
        // -260 is not.
        if (y + dy + height - kTowerFoot > clip->getContentSize().height) tower->setPositionY(y + dy);
    }
    // 4.
    if (engine::Node* buttons = towerNode(tagBlockButtons)) buttons->setPosition(tower->getPosition());
    // The height is stored as a position, not as an offset, and 0 stands for not scrolled. The
    // next scene's new sprite takes it over in updateZengaBlock.
    m_fScrollY = tower->getPositionY();
}

void cClawCraneMiniGame::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!mayPlayHere() || m_bIntro || !touch) return;
    if (!insideClipping(touch) || m_bMoved) return;
    const int block = blockAt(touch);
    if (!block || m_bBlockChosen) return;
    // OnCommand reads the block from the sender's user data, so the game stores it on itself and
    // passes itself as the node. The name only has to contain "block_".
    setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(block)));
    const std::string name = blockName("<layer>block_%d", block);
    OnCommand(this, const_cast<char*>(name.c_str()));
}

// A cancelled touch never pulls a block. The tower stays where the drag left it; only the touch
// state is reset.
void cClawCraneMiniGame::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (!mayPlayHere() || m_bIntro) return;
    m_bMoved = false;
    m_lastPoint = m_currentPoint = m_beganPoint;
}
