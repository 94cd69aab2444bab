#pragma once
// The popup manager: the one place that decides which popup a scene shows and in which order.
//
// Instant popups are added at once to the current scene under a tag, at the top of its z-order;
// the registry remembers only the scene each tag went to, never a pointer, so a popup is always
// looked up again as that scene's child and a popup some screen removed simply reads null.
// Order popups are queued under an order number and a scene and shown one at a time, lowest
// number first, as the instant popup of tag 811, by a 0.1 s update while the scene allows it.
//
// Registry, z-order, the order queue and the network loss are in cPopUpManager.cpp, which reaches
// the scenes through the scene navigator and cPopupScreens; the hooks the screens call (event
// offers, safe-compose results, reconnect) in cPopUpManagerHooks.cpp, which builds with them.
#include <functional>
#include <map>
#include <vector>

#include "PopupOrders.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}

class cPopUpManager : public engine::Ref {
public:
    static cPopUpManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull();

    // ---- instant popups ----
    // Adds a popup to the current scene and registers it; the tag used, or -1 for a null node, a
    // node that is not a popup, no current scene, or (tag -1) no free tag left in 813..912.
    int instantPopupCurSceneAddChild(engine::Node* node, int tag, int zOrder, bool backKeyCloses);
    int instantPopupCurSceneAddChild(engine::Node* node, int tag, bool backKeyCloses) {
        return instantPopupCurSceneAddChild(node, tag, -1, backKeyCloses);
    }
    engine::Node* getInstantPopupByTag(int tag) const;
    // Registered, whether or not the node still exists.
    bool getIsInstantPopupByTag(int tag) const { return m_instants.count(tag) != 0; }
    engine::Node* GetPopupByTagOrOrder(int tag, int order) const;
    void instantPopupCloseByTag(int tag, bool clearTag);
    void removeInstantPopupByTag(int tag);
    void removeAllIngamePopup();
    void instantPopupVisibleByTag(int tag, bool visible);
    void eraseInstantPopup(engine::Node* node);
    void instantPopupTagChange(int oldTag, int newTag);
    void removeAllInstantPopup();
    // Run by the destroy of every popup added through the manager.
    void callbackDestoryInstantPopup(engine::Node* node);

    // ---- queries ----
    int getInstantPopupCount() const { return static_cast<int>(m_instants.size()); }
    int getInstantEffectPopupCount() const;
    int getSceneTypePopupCount() const;
    int getTagTopScenePopup() const;
    int getTopInstantPopupTag() const;
    int getTopInstantPopupZOrder() const;
    bool checkOtherInstantPopup(int tag) const;
    int getExceptPopupCount() const;
    int getMaxTag() const;
    int getMaxZorder() const;
    int getMaxTouchPriority() const;
    int getHighTouchPriority() const;
    static int GetTopmostZorderFromNode(engine::Node* node);
    bool checkExceptTag(engine::Node* node) const;
    void addExceptTag(int tag) { m_exceptTags.push_back(tag); }
    void updateTopmostPopupTouchPriority(int) {}

    // ---- scene effects ----
    void SetCurrentScenePlayEffect(engine::Node* node, bool play);
    bool CheckCurScenePlayEffectExceptTag() const;

    // ---- order popups ----
    void insertOrderPopup(engine::Node* node, int order, int scene, bool allowOverlap, bool backKeyCloses,
                          const std::function<void()>& onShow = nullptr);
    void startPopup();
    void unscheduleOrderPopup();
    void endPopup();
    bool checkShowAllOrderPopup(int scene);
    bool checkCloseOrderPopup() const;
    bool checkRuleOrderPopup() const;
    void findNextOrderPopup();
    void scheduleOrderPopupUpdate(float dt);
    engine::Node* getChildByOrder(int order) const;
    engine::Node* getChildByOrderAndScene(int order, int scene) const;
    bool isShowOrderPopup(int order) const;
    int getNotShowPopupCountByOrder(int order) const;
    int getSceneOrderPopupCount(int scene) const;
    bool checkOverlapOrderPopupInScene(int order, int scene) const;
    void removeByOrder(int order);
    void removeByOrderAndScene(int order, int scene);
    void removeAllOrderPopup();
    bool isScheduled() const { return m_scheduled; }

    // ---- hooks called from elsewhere ----
    void checkShowEventPopup(int scene);
    void checkSafetyComposeRemainList();
    void callbackRemainSafetyCompose(engine::Node* node, void* data);
    void onDisconnect();
    void OnReconnectBeforeProcess();
    void OnReconnectAfterProcess();

private:
    struct OrderPopup {
        engine::Node* node;  // retained until the entry goes; null after removeAllOrderPopup
        int scene;           // -1: any scene
        int order;
        bool shown;
        bool allowOverlap;
        bool backKeyCloses;
        std::function<void()> onShow;
    };

    cPopUpManager();
    ~cPopUpManager() override;

    // Scene ids until -1, kept with the -1; nothing when the list is filled already.
    void set_To_The_Exclusion_of_Default_Scene(std::initializer_list<int> scenes);
    bool isExcludedScene(int scene) const;
    bool isExceptTag(int tag) const;
    static engine::Node* curScene();
    static int curSceneID();
    engine::Node* sceneOf(int sceneID) const;
    // Detaches a queued node and drops the one reference the manager took.
    static void nodeRelease(engine::Node* node);
    bool hasOrderWithNode(int order) const;

    std::map<int, int> m_instants;           // tag -> scene id
    std::multimap<int, OrderPopup> m_orders;  // by order number, insertion order kept
    bool m_scheduled = false;
    std::vector<int> m_excludedScenes;
    std::vector<int> m_exceptTags;
};

extern cPopUpManager* gPopMgr;
