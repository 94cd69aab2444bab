/*
 * Searches the running scene for the node under a mouse position and lets mouse moves drag it. A
 * pick walks down the tree, gathers the hit candidates with their priorities in a map and takes
 * the lowest priority, with drawing order settling ties. The winner goes to SetPickingNode, which
 * stores the start position and the grab offset that OnMouseMove works from. The picked node, the
 * highlight and the keys of the start-position table are raw pointers, so the onExit event has to
 * clear them when a node leaves the scene.
 */
#include "NodePickingManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "CUIHud.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace {

constexpr float kShakeDistance = 10;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeBackSeconds = 0.1f;
constexpr float kDefaultPickSize = 50;

// The pair (-1, -1) stands for "no point"; a single -1 is still a real coordinate, so (-1, 40)
// counts as a point.
bool isNoPoint(const engine::Vec2& p) { return p.x == -1 && p.y == -1; }

engine::Vec3 cross(const engine::Vec3& a, const engine::Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(const engine::Vec3& a, const engine::Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Needs a non-null node, since typeid on a dereferenced null pointer throws. The demangled text is
// allocated with malloc, hence the std::free deleter; when demangling fails the raw name is used.
std::string className(const engine::Node* node) {
    const char* raw = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : raw;
    if (!name.empty() && name[0] == '*') name.erase(0, 1);
    for (std::size_t at; (at = name.find("class ")) != std::string::npos;) name.erase(at, 6);
    return name;
}

// The search begins at the parent, so a square is not its own ancestor; the nearest square wins.
CObjectBlock* blockAncestor(engine::Node* node) {
    for (engine::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent())
        if (auto* block = dynamic_cast<CObjectBlock*>(n)) return block;
    return nullptr;
}

// The point in the square's space, relative to the node's position, inside its four corners.
bool insideBlock(CObjectBlock* block, engine::Node* node, const engine::Vec2& point) {
    // Subtracting the node's position makes the corners travel with a moved picture: shifted 20 to
    // the right, it is hit 20 further right.
    engine::Vec2 p = block->convertToNodeSpace(point) - node->getPosition();
    return NodePickingManager::InsidePolygon(block->getCollisionX(), block->getCollisionY(), CObjectBlock::kCorners, p);
}

// Root first, so that two chains can be compared level by level from the top until they part.
std::vector<engine::Node*> chainFromRoot(engine::Node* node) {
    std::vector<engine::Node*> chain;
    for (engine::Node* n = node; n; n = n->getParent()) chain.push_back(n);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

}  // namespace

NodePickingManager::NodePickingManager() { m_originPositions.max_load_factor(1.0f); }

CObjectBlock* NodePickingManager::blockOfPicture(engine::Node* node) {
    if (!node) return nullptr;
    // Only the direct child that serves as the square's picture qualifies; any other child of a
    // square gives null and is treated as an ordinary node.
    auto* block = dynamic_cast<CObjectBlock*>(node->getParent());
    return block && block->getBlockSprite() == node ? block : nullptr;
}

// ----- picking -----

bool NodePickingManager::FindPickingNodeStart(float x, float y, int checkType) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return false;
    engine::Vec2 point = director->convertToGL(engine::Vec2(x, y));
    // The old highlight and pick are dropped before the search, so a click that hits nothing
    // leaves nothing picked. Without a running scene the method has already returned and the old
    // pick stays.
    RemovePickingNodeBG();
    m_pickingNode = nullptr;
    std::map<engine::Node*, int> found;
    FindPickingNodeProcess(scene, point, checkType, FIND_PICKING_NODE_PRIORITY_START, found);
    engine::Node* best = nullptr;
    int bestPriority = 0;
    for (const auto& entry : found) {
        // The map is ordered by pointer, which says nothing about the screen, so equal priorities
        // are settled by CompareZOrder: the new entry replaces best when it is drawn in front. A
        // text with priority 0 beats a sprite with 3 wherever they are drawn.
        if (!best || entry.second < bestPriority ||
            (entry.second == bestPriority && CompareZOrder(best, entry.first))) {
            best = entry.first;
            bestPriority = entry.second;
        }
    }
    if (!best) return false;
    SetPickingNode(best, point);
    if (m_pickedCallback) m_pickedCallback(best);
    return true;
}

// Adds hits below node to found; node itself is not tested. The priority passed down is what
// descendants inherit unless their own type lowers it.
void NodePickingManager::FindPickingNodeProcess(engine::Node* node, const engine::Vec2& point, int checkType,
                                                int priority, std::map<engine::Node*, int>& found) {
    if (!node) return;
    std::vector<std::pair<engine::Node*, int>> visits;
    const auto& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Node* child = *it;
        // An invisible child is skipped with its whole subtree, so visible nodes under a hidden
        // parent cannot be picked.
        if (!child->isVisible()) continue;
        int d = priority;
        // The minimum keeps a better inherited priority: 3 becomes 2 at a scroll layer, and
        // everything inside it then starts from 2.
        if (dynamic_cast<CCZqScrollLayer*>(child)) d = std::min(priority, static_cast<int>(FIND_PICKING_NODE_PRIORITY_SCROLL));
        if (checkType == FIND_PICKING_CHECK_FONT && dynamic_cast<CCZqFont*>(child)) d = FIND_PICKING_NODE_PRIORITY_FONT;
        if (checkType == FIND_PICKING_CHECK_BUTTON && dynamic_cast<CCZqMenuItemSprite*>(child) && priority > 1)
            d = FIND_PICKING_NODE_PRIORITY_BUTTON;
        visits.emplace_back(child, d);
    }
    // A stable sort keeps the reversed child order among equal priorities, so later children are
    // still visited before earlier ones.
    std::stable_sort(visits.begin(), visits.end(),
                     [](const std::pair<engine::Node*, int>& a, const std::pair<engine::Node*, int>& b) {
                         return a.second < b.second;
                     });
    for (const auto& visit : visits) {
        engine::Node* child = visit.first;
        int d = visit.second;
        engine::Node* candidate = nullptr;
        // A node of the wanted type is taken whole and its children are not searched, so a click
        // on a button in button mode yields the button and not the sprites inside it.
        bool preferred = (checkType == FIND_PICKING_CHECK_FONT && dynamic_cast<CCZqFont*>(child)) ||
                         (checkType == FIND_PICKING_CHECK_BUTTON && dynamic_cast<CCZqMenuItemSprite*>(child));
        if (preferred) {
            candidate = child;
        } else {
            // A scroll layer is searched only through its container; without one, nothing below it
            // is examined.
            if (auto* scroll = dynamic_cast<CCZqScrollLayer*>(child)) {
                if (scroll->getContainer()) FindPickingNodeProcess(scroll->getContainer(), point, checkType, d, found);
            } else {
                FindPickingNodeProcess(child, point, checkType, d, found);
            }
            if (dynamic_cast<CCZqSprite*>(child)) candidate = child;
        }
        if (!candidate || !IsSelect(candidate, point)) continue;
        // The filter runs after the descent, so rejecting a node does not reject the descendants
        // already collected.
        if (m_useFilter && m_filterCallback && m_filterCallback(candidate)) continue;
        found.emplace(candidate, d);  // a node met twice keeps its first priority
    }
}

// ----- the picked node -----

void NodePickingManager::SetPickingNode(engine::Node* node, const engine::Vec2& glPoint) {
    // The grab offset and start position are taken before the shake is started, because the shake
    // changes the node's position while it runs.
    if (!node) return;
    SetPickingNodeOnCustomEventOnExit(node);
    SetPickingNodeOriginOffsetToMouse(node, glPoint);
    SetPickingNodeOriginPosition(node);
    SetPickingNodeShakeAction(node);
    if (m_movedCallback) m_movedCallback(node);
    m_pickingNode = node;
}

void NodePickingManager::SetPickingNodeOnCustomEventOnExit(engine::Node* node) {
    if (!node) return;
    // This is set for each picked node and must come before the early return below, which is taken
    // once the dispatcher already has the listener.
    node->setExitEventEnabled(true);
    engine::EventDispatcher* dispatcher = node->getEventDispatcher();
    // One listener per dispatcher serves every node it reports.
    if (!dispatcher || dispatcher == m_listenedDispatcher) return;
    // The listener captures no pointer to the manager; it looks the instance up when the event
    // fires and does nothing if there is none.
    dispatcher->addCustomEventListener("onExit", [](engine::EventCustom* event) {
        if (hasInstance()) sharedClass()->OnCustomEventOnExit(event);
    });
    m_listenedDispatcher = dispatcher;
}

void NodePickingManager::SetPickingNodeOriginOffsetToMouse(engine::Node* node, const engine::Vec2& point) {
    if (!node || !node->getParent() || isNoPoint(point)) return;
    m_dragging = true;
    // The offset is held in the parent's space, as node positions are. With the mouse at (120, 80)
    // and the node at (100, 70) it is (20, 10); a later mouse position of (150, 90) puts the node
    // at (130, 80), so it does not jump to the cursor.
    m_dragOffset = node->getParent()->convertToNodeSpace(point) - node->getPosition();
}

void NodePickingManager::SetPickingNodeOriginPosition(engine::Node* node) {
    if (!node) return;
    // emplace leaves an existing entry alone, so picking a node again after dragging it keeps its
    // first position and not the dragged one.
    m_originPositions.emplace(node, node->getPosition());
}

engine::Vec2 NodePickingManager::getOriginPosition(engine::Node* node) const {
    // An unknown node gives (0, 0), which a caller cannot tell from a node that really started
    // there.
    auto found = m_originPositions.find(node);
    return found == m_originPositions.end() ? engine::Vec2(0, 0) : found->second;
}

engine::Vec2 NodePickingManager::GetDistanceToOriginPosition(engine::Node* node) const {
    auto found = m_originPositions.find(node);
    if (!node || found == m_originPositions.end()) return engine::Vec2(0, 0);
    return node->getPosition() - found->second;
}

void NodePickingManager::SetPickingNodeShakeAction(engine::Node* node) {
    // A node with running actions is not shaken, so its own movement is not mixed with the shake;
    // this also stops a second shake from stacking on the first.
    if (!node || node->getNumberOfRunningActions() != 0) return;
    engine::ActionInterval* shake = engine::EaseElasticOut::create(
        engine::MoveBy::create(kShakeSeconds, engine::Vec2(kShakeDistance, kShakeDistance)));
    // The closing MoveTo aims at the position read now, so the node ends exactly where it stood
    // whatever the elastic step leaves behind.
    engine::Action* action =
        engine::Sequence::create(shake, engine::MoveTo::create(kShakeBackSeconds, node->getPosition()), nullptr);
    if (!action) return;
    action->setTag(m_shakeActionTag);
    node->runAction(action);
}

void NodePickingManager::SetPickingNodePosition(engine::Node* node, const engine::Vec2& position, bool reverting) {
    if (!node) return;
    // The shake has to stop first; otherwise its remaining steps would overwrite the new position
    // and carry the node back to where it was picked.
    node->stopActionByTag(m_shakeActionTag);
    node->setPosition(position);
    // The lookup starts at the node itself and stops at the nearest UI layer; if that one is not
    // an animation layer, none further up is considered. Dragging switches the layer's move
    // control on, reverting switches it off.
    if (auto* layer = dynamic_cast<CCZqAnimationUILayer*>(GetUiLayerFromParent(node)))
        layer->setEnableMoveCtrl(!reverting);
    if (m_movedCallback) m_movedCallback(node);
}

void NodePickingManager::RevertPickingNodePosition() {
    for (auto it = m_originPositions.begin(); it != m_originPositions.end();) {
        engine::Node* node = it->first;
        node->stopActionByTag(m_shakeActionTag);
        if (CObjectBlock* block = blockOfPicture(node))
            block->setPosition(engine::Vec2(0, 0));  // a square's picture moves with its square
        else
            SetPickingNodePosition(node, it->second, true);
        // The picked node keeps its entry so that it can be dragged and reverted again; the others
        // are forgotten once they are back. erase returns the next iterator, which keeps the loop
        // valid.
        if (node == m_pickingNode)
            ++it;
        else
            it = m_originPositions.erase(it);
    }
}

// ----- mouse -----

bool NodePickingManager::OnMouseRButtonDown(float x, float y) {
    engine::Vec2 screen(x, y);
    // Starts a new drag of the node already picked and does not search for another; false means
    // there was nothing to grab.
    if (!m_pickingNode || !m_pickingNode->getParent() || isNoPoint(screen)) return false;
    SetPickingNodeOriginOffsetToMouse(m_pickingNode, engine::Director::getInstance()->convertToGL(screen));
    return true;
}

void NodePickingManager::OnMouseMove(float x, float y) {
    engine::Vec2 screen(x, y);
    // Repeated reports of the same position are ignored, so the moved callback is not called for a
    // mouse at rest.
    if (screen.x == m_lastMouse.x && screen.y == m_lastMouse.y) return;
    m_lastMouse = screen;
    // Moving is off by default, so a pick alone never drags; the host has to call
    // setMoveEnabled(true) first.
    if (!sharedClass()->m_moveEnabled || !m_dragging || !m_pickingNode || !m_pickingNode->getParent()) return;
    engine::Vec2 gl = engine::Director::getInstance()->convertToGL(screen);
    SetPickingNodePosition(m_pickingNode, m_pickingNode->getParent()->convertToNodeSpace(gl) - m_dragOffset, false);
}

void NodePickingManager::OnMouseLButtonUp() {
    // Ends the drag but keeps the pick, so a right press can grab the same node again.
    m_dragging = false;
    m_dragOffset = engine::Vec2(0, 0);
}

void NodePickingManager::OnMouseRButtonUp() {
    m_dragging = false;
    m_dragOffset = engine::Vec2(0, 0);
}

void NodePickingManager::SwitchVisiblePickingNode(engine::Node* node) {
    // A hidden node is no longer found by a search, but it stays picked, so the same call can show
    // it again.
    if (node && node == m_pickingNode) node->setVisible(!node->isVisible());
}

void NodePickingManager::OnCustomEventOnExit(engine::EventCustom* event) {
    if (!event) return;
    auto* node = static_cast<engine::Node*>(event->getUserData());
    if (!node) return;
    // The entry must go now, because RevertPickingNodePosition dereferences each key of the table.
    m_originPositions.erase(node);
    // If the highlight itself is leaving, its pointer is cleared before RemovePickingNodeBG could
    // use it.
    if (node == m_bgNode) m_bgNode = nullptr;
    if (node == m_pickingNode) {
        RemovePickingNodeBG();
        m_pickingNode = nullptr;
    }
}

// ----- highlight -----

void NodePickingManager::RemovePickingNodeBG() {
    // The member is cleared before the removal, so an exit event raised by the removal finds no
    // highlight and cannot remove it twice.
    engine::LayerColor* bg = m_bgNode;
    m_bgNode = nullptr;
    if (bg) bg->removeFromParentAndCleanup(true);
}

void NodePickingManager::UpdatePickingNodeBG() {
    if (!m_bgNode || !m_bgNode->getParent()) return;
    // The highlight is a child of the node it marks, so the rectangle is applied in that node's
    // own space.
    engine::Node* under = m_bgNode->getParent();
    if (dynamic_cast<engine::Menu*>(under)) under = GetFirstMenuItemFromMenu(under);
    engine::Rect rect;
    if (!under || !GetPickingNodeBgRect(under, &rect)) return;
    m_bgNode->setContentSize(rect.size);
    m_bgNode->setPosition(rect.origin);
}

bool NodePickingManager::GetPickingNodeBgRect(engine::Node* node, engine::Rect* out) const {
    if (!node || !out) return false;
    if (CObjectBlock* block = blockOfPicture(node)) {
        // The x range comes from corners 1 and 3 and the y range from corners 0 and 2. Corners
        // (50, 0), (0, 30), (50, 60), (100, 30) give origin (0, 0) and size 100 by 60.
        const float* xs = block->getCollisionX();
        const float* ys = block->getCollisionY();
        *out = engine::Rect(xs[1], ys[0], xs[3] - xs[1], ys[2] - ys[0]);
        return true;
    }
    if (dynamic_cast<engine::Menu*>(node)) {
        node = GetFirstMenuItemFromMenu(node);
        if (!node) return false;
    }
    const engine::Size& size = node->getContentSize();
    // Only a size of zero in both directions falls through to the animation's bounding box. A node
    // with neither gives false, although IsSelect still lets it be clicked through a default
    // square.
    if (size.width != 0 || size.height != 0) {
        *out = engine::Rect(engine::Vec2(0, 0), size);
        return true;
    }
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    if (sprite && sprite->aniGetDrawingType() != CCZqSprite::kDrawingTypeNone) return sprite->aniGetBoundingRect(out, true);
    return false;
}

// ----- lookups -----

CCZqMenuItemSprite* NodePickingManager::GetFirstMenuItemFromMenu(engine::Node* node) {
    if (!dynamic_cast<engine::Menu*>(node)) return nullptr;
    for (engine::Node* child : node->getChildren())
        if (auto* item = dynamic_cast<CCZqMenuItemSprite*>(child)) return item;
    return nullptr;
}

// Gives -1 for a null argument or a node that is not a child of parent.
int NodePickingManager::GetChildIndex(engine::Node* parent, engine::Node* child) {
    if (!parent || !child) return -1;
    const auto& children = parent->getChildren();
    auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

CCZqUILayer* NodePickingManager::GetUiLayerFromParent(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent())
        if (auto* layer = dynamic_cast<CCZqUILayer*>(n)) return layer;
    return nullptr;
}

// Builds class name, number or image role, detail and address in that order, for example
// "CObjectBlock[5] : 0, 3 (0x...)". The detail part is left out when empty; the address tells
// apart nodes of the same class.
std::string NodePickingManager::GetNodeName(engine::Node* node) const {
    if (!node) return std::string();
    std::string name = className(node);
    char number[32];
    if (auto* block = dynamic_cast<CObjectBlock*>(node)) {
        std::snprintf(number, sizeof number, "[%d]", block->getBlockIndex());
        name += number;
    } else if (auto* piece = dynamic_cast<CObjectPlayer*>(node)) {
        std::snprintf(number, sizeof number, "[%d]", piece->getPnum());
        name += number;
    } else if (auto* hud = dynamic_cast<CUIHud*>(node)) {
        std::snprintf(number, sizeof number, "[%d]", hud->getClientPNum());
        // A root node has a null parent; dynamic_cast turns that into null, so this branch is
        // simply not taken.
        name += number;
    } else if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node->getParent())) {
        if (item->getNormalImage() == node)
            name += "[NormalImage]";
        else if (item->getSelectedImage() == node)
            name += "[SelectImage]";
        else if (item->getDisabledImage() == node)
            name += "[DisableImage]";
    }

    std::string detail;
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    if (auto* own = dynamic_cast<CCZqUILayer*>(node)) {
        detail = own->getMultiSceneName().str();
    } else if (CCZqUILayer* layer = GetUiLayerFromParent(node)) {
        // Inside a UI layer the detail is the node's command string, then that of a menu's first
        // button, and for a sprite with neither, its range of drawing tracks.
        detail = layer->getCommandString(node);
        if (detail.empty()) {
            if (CCZqMenuItemSprite* first = GetFirstMenuItemFromMenu(node)) detail = layer->getCommandString(first);
        }
        if (detail.empty() && sprite) {
            int16_t first = -1, last = -1;
            sprite->getMultiSceneDrawingTrackScope(&first, &last);
            char range[32];
            std::snprintf(range, sizeof range, "%d, %d", first, last);
            detail = range;
        }
    } else if (sprite) {
        const char* scene = sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene
                                ? sprite->getSceneName(sprite->aniGetDrawingNo())
                                : sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene
                                      ? sprite->getMultiSceneName(sprite->aniGetDrawingNo())
                                      : nullptr;
        if (scene) detail = scene;
    }
    if (!detail.empty()) name += " : " + detail;
    char address[40];
    std::snprintf(address, sizeof address, " (0x%" PRIxPTR ")", reinterpret_cast<uintptr_t>(node));
    return name + address;
}

std::string NodePickingManager::GetCustomNodeInfo(engine::Node* node) const {
    // Calling an empty std::function throws, so an uninstalled callback gives an empty string.
    return m_customInfoCallback ? m_customInfoCallback(node) : std::string();
}

// True means b is drawn in front of a. The two chains are followed from the root to the first
// level where they differ, and the siblings there decide: with local orders 1 and 5 the node under
// 5 is in front, however high the orders deeper down. Equal orders fall back to the child index,
// where the later child is in front.
bool NodePickingManager::CompareZOrder(engine::Node* a, engine::Node* b) {
    if (!a || !b) return false;
    std::vector<engine::Node*> chainA = chainFromRoot(a);
    std::vector<engine::Node*> chainB = chainFromRoot(b);
    std::size_t levels = std::min(chainA.size(), chainB.size());
    for (std::size_t i = 0; i < levels; ++i) {
        engine::Node* sideA = chainA[i];
        engine::Node* sideB = chainB[i];
        if (sideA == sideB) continue;
        if (sideA->getLocalZOrder() < sideB->getLocalZOrder()) return true;
        if (sideA->getLocalZOrder() > sideB->getLocalZOrder()) return false;
        if (sideA->getParent() && sideA->getParent() == sideB->getParent())
            return GetChildIndex(sideA->getParent(), sideA) < GetChildIndex(sideB->getParent(), sideB);
        break;
    }
    return true;
}

// ----- hit tests -----

bool NodePickingManager::isScreenPointInRect(const engine::Vec2& point, const engine::Mat4& worldToNode,
                                             const engine::Rect& rect, float* hit) {
    // Sends a line through the point along z, carries it into the node's space and intersects it
    // with the rectangle's plane, so rotated or tilted nodes are tested correctly. With an
    // identity transform the line runs from z -1 to 1, t is 0.5 and the hit lies at z 0. A width
    // or height of zero or less is never hit.
    float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    if (w <= 0 || h <= 0) return false;
    engine::Vec3 p1 = worldToNode.transformPoint(engine::Vec3(point.x, point.y, -1));
    engine::Vec3 p2 = worldToNode.transformPoint(engine::Vec3(point.x, point.y, 1));
    engine::Vec3 c0(x, y, 0), c1(x + w, y, 0), c2(x, y + h, 0);
    engine::Vec3 n = cross(c1 - c0, c2 - c0);
    engine::Vec3 ray = p2 - p1;
    float denominator = dot(n, ray);
    // Zero means the line runs parallel to the rectangle, as with a node seen edge-on; leaving
    // here also avoids dividing by zero.
    if (denominator == 0) return false;
    float t = (dot(n, c0) - dot(n, p1)) / denominator;
    engine::Vec3 at = p1 + ray * t;
    // hit is filled even when the point turns out to be outside the rectangle, but not on the
    // early returns above.
    if (hit) {
        hit[0] = at.x;
        hit[1] = at.y;
        hit[2] = at.z;
    }
    return at.x >= x && at.x <= x + w && at.y >= y && at.y <= y + h;
}

// Counts the edges to the right of the point; an odd number means inside. For the square (0, 0),
// (10, 0), (10, 10), (0, 10) and the point (5, 5), only the edge at x 10 flips the result, so it
// is inside. j starts at the last corner, which closes the outline.
bool NodePickingManager::InsidePolygon(const float* xs, const float* ys, int count, const engine::Vec2& point) {
    if (!xs || !ys || count < 3) return false;
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        // One end must be above the point and the other not, so the two y values differ and the
        // division below cannot be by zero; horizontal edges never count.
        bool crosses = (ys[i] > point.y) != (ys[j] > point.y);
        if (crosses && point.x < (xs[j] - xs[i]) * (point.y - ys[i]) / (ys[j] - ys[i]) + xs[i]) inside = !inside;
    }
    return inside;
}

bool NodePickingManager::IsSelect(engine::Node* node, const engine::Vec2& point) const {
    if (!node) return false;
    if (CObjectBlock* block = blockOfPicture(node)) return insideBlock(block, node, point);
    engine::Rect rect(engine::Vec2(0, 0), node->getContentSize());
    // The fallback applies only when both sides are zero: a 30 by 0 node keeps its size and cannot
    // be hit, while a 0 by 0 node without a bounding box gets a 50 by 50 square at its origin.
    if (rect.size.width == 0 && rect.size.height == 0) {
        auto* sprite = dynamic_cast<CCZqSprite*>(node);
        if (!sprite || !sprite->aniGetBoundingRect(&rect, true)) rect = engine::Rect(0, 0, kDefaultPickSize, kDefaultPickSize);
    }
    if (!isScreenPointInRect(point, node->getWorldToNodeTransform(), rect, nullptr)) return false;
    // A node somewhere inside a square must also pass the square's four-corner test, so the empty
    // corners of its rectangle do not take clicks meant for a neighbouring square.
    if (CObjectBlock* block = blockAncestor(node)) return insideBlock(block, node, point);
    return true;
}
