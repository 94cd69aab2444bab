#pragma once
// A developer tool: a click picks the node under the mouse (a sprite-animation node, a button,
// a text, a board square), the picked node shakes briefly, its name and details can be shown,
// and a right-button drag moves it; every moved node remembers where it started and can be put
// back. Driven by a development host's mouse and key events; reports through callbacks the host
// installs. Nothing in the game depends on it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "ui/cSingleton.h"
#include "engine/Types.h"

namespace engine {
class EventCustom;
class EventDispatcher;
class LayerColor;
class Node;
}  // namespace engine
class CCZqUILayer;
class CCZqMenuItemSprite;
class CObjectBlock;

class NodePickingManager : public cSingleton<NodePickingManager> {
    friend class cSingleton<NodePickingManager>;

public:
    enum FIND_PICKING_CHECK_TYPE {
        FIND_PICKING_CHECK_SPRITE = 0,  // sprite-animation nodes
        FIND_PICKING_CHECK_BUTTON = 1,  // buttons first
        FIND_PICKING_CHECK_FONT = 2,    // texts first
    };
    // Lower is preferred.
    enum FIND_PICKING_NODE_PRIORITY {
        FIND_PICKING_NODE_PRIORITY_FONT = 0,
        FIND_PICKING_NODE_PRIORITY_BUTTON = 1,
        FIND_PICKING_NODE_PRIORITY_SCROLL = 2,
        FIND_PICKING_NODE_PRIORITY_START = 3,
    };
    static constexpr int kShakeActionTag = 6566;

    using FilterCallback = std::function<bool(engine::Node*)>;  // true: skip this node
    using NodeCallback = std::function<void(engine::Node*)>;
    using InfoCallback = std::function<std::string(engine::Node*)>;

    bool FindPickingNodeStart(float x, float y, int checkType);
    void FindPickingNodeProcess(engine::Node* node, const engine::Vec2& point, int checkType, int priority,
                                std::map<engine::Node*, int>& found);

    void SetPickingNode(engine::Node* node, const engine::Vec2& glPoint);
    void SetPickingNodeOnCustomEventOnExit(engine::Node* node);
    void SetPickingNodeOriginOffsetToMouse(engine::Node* node, const engine::Vec2& point);
    void SetPickingNodeOriginPosition(engine::Node* node);
    engine::Vec2 GetDistanceToOriginPosition(engine::Node* node) const;
    void SetPickingNodeShakeAction(engine::Node* node);
    void SetPickingNodePosition(engine::Node* node, const engine::Vec2& position, bool reverting);
    void RevertPickingNodePosition();

    bool OnMouseRButtonDown(float x, float y);
    void OnMouseMove(float x, float y);
    void OnMouseLButtonUp();
    void OnMouseRButtonUp();
    void OnMouseLButtonDown(float, float) {}
    void OnKeyDown(int) {}

    void SwitchVisiblePickingNode(engine::Node* node);
    void OnCustomEventOnExit(engine::EventCustom* event);
    void SetPickingNodeBG(engine::Node*) {}
    void RemovePickingNodeBG();
    void UpdatePickingNodeBG();
    bool GetPickingNodeBgRect(engine::Node* node, engine::Rect* out) const;

    static CCZqMenuItemSprite* GetFirstMenuItemFromMenu(engine::Node* node);
    static int GetChildIndex(engine::Node* parent, engine::Node* child);
    static CCZqUILayer* GetUiLayerFromParent(engine::Node* node);
    std::string GetNodeName(engine::Node* node) const;
    std::string GetCustomNodeInfo(engine::Node* node) const;
    static bool CompareZOrder(engine::Node* a, engine::Node* b);
    static bool isScreenPointInRect(const engine::Vec2& point, const engine::Mat4& worldToNode,
                                    const engine::Rect& rect, float* hit);
    static bool InsidePolygon(const float* xs, const float* ys, int count, const engine::Vec2& point);
    bool IsSelect(engine::Node* node, const engine::Vec2& point) const;

    // ----- state and the host's callbacks -----
    engine::Vec2 getOriginPosition(engine::Node* node) const;
    bool isDragging() const { return m_dragging; }
    const engine::Vec2& getDragOffset() const { return m_dragOffset; }
    void setBackgroundNode(engine::LayerColor* layer) { m_bgNode = layer; }
    void setFilterCallback(FilterCallback callback) { m_filterCallback = std::move(callback); }
    void setPickedCallback(NodeCallback callback) { m_pickedCallback = std::move(callback); }
    void setMovedCallback(NodeCallback callback) { m_movedCallback = std::move(callback); }
    void setCustomInfoCallback(InfoCallback callback) { m_customInfoCallback = std::move(callback); }
    void setMoveEnabled(bool on) { m_moveEnabled = on; }
    bool isMoveEnabled() const { return m_moveEnabled; }
    void setUseFilter(bool on) { m_useFilter = on; }

protected:
    NodePickingManager();
    ~NodePickingManager() override = default;
    // The square whose own picture node is, or null.
    static CObjectBlock* blockOfPicture(engine::Node* node);

    int32_t m_shakeActionTag = kShakeActionTag;
    engine::Node* m_pickingNode = nullptr;
    FilterCallback m_filterCallback;
    NodeCallback m_pickedCallback;
    engine::Vec2 m_lastMouse{0, 0};
    engine::Vec2 m_dragOffset{0, 0};
    NodeCallback m_movedCallback;
    std::unordered_map<engine::Node*, engine::Vec2> m_originPositions;
    bool m_dragging = false;
    bool m_moveEnabled = false;
    engine::LayerColor* m_bgNode = nullptr;
    InfoCallback m_customInfoCallback;
    bool m_useFilter = true;
    engine::EventDispatcher* m_listenedDispatcher = nullptr;
};
