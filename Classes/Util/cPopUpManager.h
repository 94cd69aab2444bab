#pragma once
// The popup manager: instant popups shown at once on the current scene under a global tag,
// and order popups queued to show one after another by order number. (So far order popups
// are only kept and dropped; showing them in turn comes with the popup queue.)
#include <functional>
#include <map>
#include <vector>

namespace engine {
class Node;
}

class cPopUpManager {
public:
    static cPopUpManager* sharedClass();
    static void purgeSharedClass();

    // --- instant popups ---
    // Adds the node to the current scene (when there is one) and registers it under the tag,
    // replacing one registered before.
    void instantPopupCurSceneAddChild(engine::Node* node, int tag, int zOrder, bool unused = false);
    engine::Node* getInstantPopupByTag(int tag) const;
    bool getIsInstantPopupByTag(int tag) const { return getInstantPopupByTag(tag) != nullptr; }
    void removeInstantPopupByTag(int tag);
    void instantPopupCloseByTag(int tag, bool animated);

    // --- order popups ---
    void insertOrderPopup(engine::Node* node, int order, int scene, bool flag1, bool flag2,
                          const std::function<void()>& onShow = nullptr);
    engine::Node* getChildByOrder(int order) const;
    void removeByOrder(int order);
    void removeAllOrderPopup();
    std::size_t getOrderPopupCount() const { return m_orders.size(); }

    // A connection was lost: queued order popups go.
    void onDisconnect();

private:
    struct OrderPopup {
        engine::Node* node;
        int order;
        int scene;
        std::function<void()> onShow;
    };
    cPopUpManager() = default;
    ~cPopUpManager();

    std::map<int, engine::Node*> m_instants;  // retained
    std::vector<OrderPopup> m_orders;         // retained, in order number then arrival
};

extern cPopUpManager* gPopMgr;
