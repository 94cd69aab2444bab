/*
 * Turns drags, flicks and taps into one number, m_offset, and lays the row out from it. updateMap
 * places the items for an offset and tells the match scene when another map reaches the middle. A
 * drag shows trial offsets without storing them; the release stores the offset and starts an eased
 * scroll or a per-frame snap, and a finished scroll hands over to the snap. CheckBounds has to run
 * before updateMapList, because without roll positions no item is shown.
 */
#include "cMapSelectLayer.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/CCZqSprite.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "cMatchScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

namespace {
constexpr const char* kFile = "spr/character_matching.zqspr";
constexpr uint8_t kGreys[cMapSelectLayer::kRollCount] = {50, 100, 180, 255, 180, 100, 50};
constexpr int kZOrders[cMapSelectLayer::kRollCount] = {1, 2, 3, 4, 3, 2, 1};
constexpr float kTapRadius = 10.0f;
constexpr float kMomentumWindow = 0.15f;

timeval systemClock() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return tv;
}

// Needs double precision: at present-day epoch values neighbouring floats are 128 seconds apart,
// so an interval of 0.15 seconds would vanish.
double seconds(const timeval& tv) { return static_cast<double>(tv.tv_sec) + tv.tv_usec / 1e6; }

cMatchScene* currentMatchScene() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    return scenes->getCurSceneID() == SCENE_MATCH ? dynamic_cast<cMatchScene*>(scenes->getCurScene()) : nullptr;
}

// The eased scroll: hands the carousel its progress t (0 to 1) every step.
class ScrollProgress : public engine::ActionInterval {
public:
    static ScrollProgress* create(float duration, cMapSelectLayer* layer) {
        auto* action = new ScrollProgress;
        action->initWithDuration(duration);
        action->m_layer = layer;
        action->autorelease();
        return action;
    }
    ScrollProgress* clone() const override { return create(m_duration, m_layer); }
    void update(float t) override {
        if (m_layer) m_layer->autoScrollUpdate(t);
    }

private:
    cMapSelectLayer* m_layer = nullptr;  // the action's own target
};
}  // namespace

std::function<timeval()> cMapSelectLayer::s_clock = systemClock;

cMapSelectLayer* cMapSelectLayer::node() {
    auto* layer = new cMapSelectLayer;
    if (!layer->init() || !layer->initWithMultiSceneOfFile(kFile, "RollLayer")) {
        engine::log("cMapSelectLayer: cannot build RollLayer of %s", kFile);
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Stops a running scroll first, since its actions call back into this layer through a plain
// pointer.
void cMapSelectLayer::onExit() {
    stopAllActions();
    CCZqUILayerEx::onExit();
}

// Reads the geometry from a temporary MapRoll layout. convertToNodeSpace depends on this layer's
// place in the tree, so the layer has to be added to its parent beforehand.
void cMapSelectLayer::CheckBounds() {
    CCZqUILayer* roll = CCZqUILayer::simpleUI(kFile, "MapRoll");
    if (!roll) return;
    if (engine::Node* bound = roll->getControl("<layer>touch_bound")) {
        const engine::Vec2 p = bound->getPosition();
        const engine::Size s = bound->getContentSize();
        m_touchBoundMin = convertToNodeSpace(p);
        m_touchBoundMax = convertToNodeSpace(engine::Vec2(p.x + s.width, p.y + s.height));
    }
    m_rollPositions.clear();
    for (int i = 0; i < kRollCount; ++i) {
        engine::Node* slot = roll->getControl(("<layer>roll_" + std::to_string(i)).c_str());
        if (!slot) continue;
        _stMapItemInfo info;
        info.position = engine::Vec2(slot->getPosition().x, slot->getPosition().y + 42.0f);
        info.size = slot->getContentSize();
        info.color = engine::Color3B(kGreys[i], kGreys[i], kGreys[i]);
        m_rollPositions.push_back(info);
    }
}

// Rebuilds the items. The tag is the list index, by which updateMap finds an item; the user value
// is the map kind, which touchMapLayerEnded reads for a tap.
void cMapSelectLayer::updateMapList() {
    removeAllChildren();
    MapResDownloadCoverUIUpdater* updater = MapResDownloadCoverUIUpdater::getUpdater(this, true);
    if (updater) updater->clearList();
    const std::vector<_stMapEnable>& list = cGlobal::sharedClass()->getEnableMapInfo()->getMapList();
    m_itemCount = static_cast<int>(list.size());
    m_totalLength = m_itemSpacing * static_cast<float>(m_itemCount);
    for (int i = 0; i < m_itemCount; ++i) {
        const int kind = list[i].kind;
        CCZqUILayerEx* item = CCZqUILayerEx::simpleUI(kFile, "Map");
        if (!item) continue;
        item->setAnchorPoint(engine::Vec2(0, 0));
        CCZqSprite* icon = item->getControlAsCCZqSprite("<scene>map");
        if (icon && kind != cMatchScene::kRandomMapKind) {
            std::string scene = cGlobal::sharedClass()->getMapScrollIconSceneName(kind);
            if (!scene.empty()) {
                if (list[i].state == 0) scene += "_off";
                icon->setSceneWithName(scene.c_str(), false);
            }
        }
        item->setUserValue(kind);
        item->setTag(i);
        if (engine::Node* holder = item->getControl("<layer>mapdowninfo"))
            MapResDownloadCoverUI::createUI(holder, kind, updater, kFile, "MapResDownload_InfoCover_big");
        if (engine::Node* help = item->getControl("<btn>mapHelp")) {
            if (kind == cMatchScene::kRandomMapKind) help->setVisible(false);
            help->setUserValue(kind);
            if (auto* match = dynamic_cast<cMatchScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_MATCH)))
                item->setCommandTarget(match, &cMatchScene::OnCommand);
        }
        addChild(item);
    }
    if (cMatchScene* match = currentMatchScene()) setCenterMap(match->getMapKind(), false);
}

// Brings an offset into 0 to m_totalLength, both ends included. With ten maps, -130 becomes 870,
// 1130 becomes 130 and -1000 becomes 1000, which visibleTags folds back to index 0. A value that
// is wrapped loses its fraction to the integer remainder.
float cMapSelectLayer::wrap(float x) const {
    // An empty list has no length to wrap by.
    const int total = static_cast<int>(m_totalLength);
    if (total <= 0) return x;
    if (x < 0) return m_totalLength + static_cast<float>(static_cast<int>(x) % total);
    if (x > m_totalLength) return static_cast<float>(static_cast<int>(x) % total);
    return x;
}

std::vector<int> cMapSelectLayer::visibleTags(float offset) const {
    std::vector<int> tags;
    if (m_itemCount <= 0) return tags;
    const float x = wrap(offset);
    const int first = static_cast<int>(std::floor(x / m_itemSpacing));
    for (int s = 0; s < static_cast<int>(m_rollPositions.size()); ++s) {
        int c = first + s;
        // With ten maps, offset 870 gives 8, 9, 0, 1, 2, 3, 4. One subtraction is made, so three
        // maps at offset 0 give 0, 1, 2, 0, 1, 2 and the seventh slot is dropped. Drops fall at
        // the tail, so a tag's place in the result stays its slot number.
        if (c >= m_itemCount) c -= m_itemCount;
        if (c < m_itemCount) tags.push_back(c);
    }
    return tags;
}

void cMapSelectLayer::updateMap(float offset) {
    for (int tag = 0; tag < m_itemCount; ++tag)
        if (engine::Node* child = getChildByTag(tag)) child->setVisible(false);
    if (m_itemCount <= 0) return;
    const float x = wrap(offset);
    const std::vector<int> tags = visibleTags(x);
    // The part of the way to the next position: offset 870 gives 0.7. From 0.5 on, the map in slot
    // 4 is nearer the middle than the one in slot 3 and counts as centred.
    const float frac = (x - std::floor(x / m_itemSpacing) * m_itemSpacing) / m_itemSpacing;
    const size_t centre = frac < 0.5f ? 3 : 4;
    if (tags.size() > centre) {
        const std::vector<_stMapEnable>& list = cGlobal::sharedClass()->getEnableMapInfo()->getMapList();
        const int index = tags[centre];
        cMatchScene* match = currentMatchScene();
        // Acts on a change of kind, since this runs on each scroll step. setMapKind precedes
        // refreshMapinfo, whose text depends on the stored kind, and setMulti(0) precedes
        // ShowMatchUI, which then closes an opened mode choice.
        if (match && index < static_cast<int>(list.size()) && match->getMapKind() != list[index].kind) {
            const int kind = list[index].kind;
            match->setMapKind(kind);
            match->refreshMapinfo(false);
            match->setMulti(0);
            match->ShowMatchUI(kind);
        }
    }
    const int rolls = static_cast<int>(m_rollPositions.size());
    for (int k = 0; k < static_cast<int>(tags.size()); ++k) {
        auto* item = dynamic_cast<CCZqUILayer*>(getChildByTag(tags[k]));
        if (!item) continue;
        const int z = frac < 0.5f ? kZOrders[k] : (k == 0 ? 0 : kZOrders[k - 1]);
        if (item->getLocalZOrder() != z) reorderChild(item, z);
        // Slot 0 has no left neighbour and takes the last slot as its target, so it is hidden
        // instead of being seen crossing the row.
        item->setVisible(k != 0);
        const _stMapItemInfo& from = m_rollPositions[k];
        const _stMapItemInfo& to = m_rollPositions[k == 0 ? rolls - 1 : k - 1];
        // Moves from slot k towards slot k - 1: with slots at x 300 and 200, a frac of 0.25 gives
        // 275.
        item->setPosition(engine::Vec2(from.position.x + (to.position.x - from.position.x) * frac,
                                       from.position.y + (to.position.y - from.position.y) * frac));
        const engine::Size size = item->getUIRect().size;
        if (size.width > 0 && size.height > 0) {
            const float fx = from.size.width / size.width, tx = to.size.width / size.width;
            const float fy = from.size.height / size.height, ty = to.size.height / size.height;
            item->setScaleX(fx + (tx - fx) * frac);
            item->setScaleY(fy + (ty - fy) * frac);
        }
        if (CCZqSprite* icon = item->getControlAsCCZqSprite("<scene>map")) {
            auto channel = [frac](uint8_t a, uint8_t b) {
                return static_cast<uint8_t>(a + static_cast<int>((static_cast<int>(b) - static_cast<int>(a)) * frac));
            };
            icon->setColor(engine::Color3B(channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
                                           channel(from.color.b, to.color.b)));
            uint8_t opacity = 255;
            // The two items around the middle fade while they trade places: 255 at rest, 205 at
            // frac 0.25, 155 at 0.5, then back up.
            if (k == 3 || k == 4)
                opacity = static_cast<uint8_t>(255 - (frac < 0.5f ? static_cast<int>(frac * 200)
                                                                  : static_cast<int>((1 - frac) * 200)));
            icon->setOpacity(opacity);
        }
        if (engine::Node* holder = item->getControl("<layer>mapdowninfo"))
            if (auto* cover = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kCoverTag))) cover->enableUI(k <= 3);
        if (auto* help = dynamic_cast<engine::MenuItem*>(item->getControl("<btn>mapHelp"))) help->setEnabled(k >= 3);
    }
}

// True means that a scroll was started or the row laid out. An animated call for the map already
// in the middle returns false, and touchMapLayerEnded then snaps instead.
bool cMapSelectLayer::setCenterMap(int mapKind, bool animated) {
    const int i = cGlobal::sharedClass()->getEnableMapInfo()->FindIdx(mapKind);
    if (i < 0 || m_itemCount <= 0) return false;
    if (animated) {
        const int b = getCurentCenterTag();
        if (i == b) return false;
        // e is the direct way in maps, m the way across the end of the list. With ten maps, from 8
        // to 1, e is 7, c is -3 and m is 3, so the row moves +300 through 9 and 0. A tie goes
        // across the end.
        const int e = std::abs(b - i);
        const int c = b > i ? e - m_itemCount : m_itemCount - e;
        const int m = std::abs(c);
        if (e < m)
            m_distance = i > b ? 100.0f * e : -100.0f * e;
        else
            m_distance = c < 0 ? 100.0f * m : (c > 0 ? -100.0f * m : 0.0f);
        runEasedScroll();
        return true;
    }
    // The offset names the map in slot 0 while the middle is slot 3, hence the 3. With ten maps,
    // index 1 gives -200, then 800, which puts 8, 9, 0, 1 in slots 0 to 3.
    m_offset = 100.0f * static_cast<float>(i - 3);
    if (m_offset < 0) m_offset += m_totalLength;
    if (m_offset > 100.0f * m_itemCount) m_offset -= 100.0f * m_itemCount;
    updateMap(m_offset);
    if (cMatchScene* match = currentMatchScene()) match->refreshMapinfo(true);
    return true;
}

// Uses the same halfway rule as updateMap. The two have to agree, or an animated setCenterMap
// would measure from the wrong map.
int cMapSelectLayer::getCurentCenterTag() const {
    const std::vector<int> tags = visibleTags(m_offset);
    const float x = wrap(m_offset);
    const float frac = (x - std::floor(x / m_itemSpacing) * m_itemSpacing) / m_itemSpacing;
    const size_t centre = frac < 0.5f ? 3 : 4;
    if (tags.size() <= centre) return -1;
    engine::Node* item = getChildByTag(tags[centre]);
    return item ? item->getTag() : -1;
}

bool cMapSelectLayer::touchMapLayerBegan(engine::Touch* touch, engine::Event*) {
    stopAllActions();
    // Stores the part of the scroll already shown, so the row stays where the finger caught it:
    // distance -200 at progress 0.5 lowers the offset by 100.
    m_offset += m_distance * m_progress;
    m_distance = m_progress = 0;
    stopSnap();
    m_touchStart = convertToNodeSpace(touch->getLocation());
    if (m_touchStart.y < m_touchBoundMin.y || m_touchStart.y > m_touchBoundMax.y) return false;
    m_touchHistory.clear();
    m_touchHistory.push_back({m_touchStart, s_clock()});
    return true;
}

void cMapSelectLayer::touchMapLayerMoved(engine::Touch* touch, engine::Event*) {
    if (cMatchScene* match = currentMatchScene()) match->refreshMapinfo(false);
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    // The shift is measured from the start point and m_offset stays unchanged until the release.
    // Dragging 30 to the right at offset 500 shows 470.
    updateMap(m_offset - (p.x - m_touchStart.x));
    m_touchHistory.push_back({p, s_clock()});
}

void cMapSelectLayer::touchMapLayerEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    m_offset = wrap(m_offset - (p.x - m_touchStart.x));
    // Samples are compared with the release point, so a finger that went out and came back still
    // counts as a drag, not a tap.
    for (const TouchHistory& sample : m_touchHistory) {
        if (sample.point.distance(p) > kTapRadius) {
            if (!checkSliding(p)) startSnap();
            return;
        }
    }
    const std::vector<engine::Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<CCZqUILayer*>(*it);
        if (!item || !item->isVisible()) continue;
        const engine::Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (!item->getUIRect().containsPoint(local)) continue;
        if (setCenterMap(static_cast<int>(item->getUserValue()), true)) return;
        break;
    }
    startSnap();
}

// Returns the oldest sample inside the window, or -1 when even the newest is too old, as after the
// finger has rested. Stopping at the first old sample relies on the history being in time order.
int cMapSelectLayer::findTouchHistoryIndex(timeval now, float window) const {
    int found = -1;
    for (int i = static_cast<int>(m_touchHistory.size()) - 1; i >= 0; --i) {
        if (seconds(now) - seconds(m_touchHistory[i].time) > window) break;
        found = i;
    }
    return found;
}

bool cMapSelectLayer::checkSliding(engine::Vec2 endPoint) {
    const timeval now = s_clock();
    const int i = findTouchHistoryIndex(now, kMomentumWindow);
    if (i < 0) return false;
    float dt = static_cast<float>(seconds(now) - seconds(m_touchHistory[i].time));
    if (dt <= 1.0f / 60.0f) dt = 1.0f / 60.0f;
    if (dt > kMomentumWindow) return false;
    float dx = endPoint.x - m_touchHistory[i].point.x;
    if (dx < -500.0f) dx = -500.0f;
    if (dx > 500.0f) dx = 500.0f;
    float factor = (kMomentumWindow / dt) * 1.7f;
    if (factor > 1.5f) factor = 1.5f;
    const float c = dx * factor;
    // Rounds the landing point to a whole position. From offset 430, dx -80 and factor 1.5 give c
    // -120, so 550 is aimed at; rem is 50 and the distance 170, ending at 600. With dx -60 the aim
    // is 520 and the distance 70, ending at 500.
    const int rem = static_cast<int>(m_offset - c) % 100;
    m_distance = rem >= 50 ? 100.0f - static_cast<float>(rem) - c : -c - static_cast<float>(rem);
    runEasedScroll();
    return true;
}

// The duration follows the distance: 170 units at a speed of 300 take about 0.57 seconds. m_offset
// keeps its starting value until endSliding adds the distance.
void cMapSelectLayer::runEasedScroll() {
    m_progress = 0;
    auto* scroll = engine::EaseSineOut::create(ScrollProgress::create(std::fabs(m_distance) / m_snapSpeed, this));
    runAction(engine::Sequence::create(scroll, engine::CallFunc::create(this, &cMapSelectLayer::endSliding), nullptr));
}

void cMapSelectLayer::autoScrollUpdate(float t) {
    m_progress = t;
    updateMap(m_offset + t * m_distance);
}

void cMapSelectLayer::endSliding() {
    stopAllActions();
    m_offset += m_distance;
    m_distance = m_progress = 0;
    startSnap();
}

void cMapSelectLayer::startSnap() {
    m_snapping = true;
    schedule(&cMapSelectLayer::scrollCenterStopperUpdate);
}

void cMapSelectLayer::stopSnap() {
    m_snapping = false;
    unschedule(&cMapSelectLayer::scrollCenterStopperUpdate);
}

// Moves towards the nearer position. At 60 frames a second the step is 5, so 430 falls to 400 and
// 470 rises to 500. An offset already on a position finishes on the first call.
void cMapSelectLayer::scrollCenterStopperUpdate(float dt) {
    const float step = dt * m_snapSpeed;
    const int rem = static_cast<int>(m_offset) % 100;
    const float old = m_offset;
    bool done = false;
    if (rem < 50) {
        m_offset -= step;
        if (static_cast<float>(rem) - step <= 0) {
            // Uses the value from before the step: 402 minus 5 is 397, which would truncate to 300
            // instead of 400.
            m_offset = 100.0f * std::trunc(old / 100.0f);
            done = true;
        }
    } else if (static_cast<float>(rem) + step >= 100) {
        m_offset = 100.0f * (std::trunc(old / 100.0f) + 1);
        done = true;
    } else {
        m_offset += step;
    }
    if (done) stopSnap();
    updateMap(m_offset);
    if (done)
        if (cMatchScene* match = currentMatchScene()) match->refreshMapinfo(true);
}
