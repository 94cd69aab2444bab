/*
 * Keeps two registries: a map from tag to scene id for popups put on a scene, and a multimap of
 * waiting popups by order number. insertOrderPopup retains a node and starts a repeating update,
 * which hands the next fitting entry to instantPopupCurSceneAddChild once the rules allow it and
 * the tagPOPUP_MANAGER place is free. A popup's destroy callback takes it out of the map; a later
 * pass of the update drops the queue entry with its reference. The update stops when nothing is
 * left for the current scene, so entries meant for another one wait until startPopup or a further
 * insert wakes it.
 */
#include "cPopUpManager.h"

#include <algorithm>

#include "ui/CCZqPopupEx.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cGlobal.h"
#include "GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "cOutGameScript.h"
#include "cPopupScreens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

// Set together with s_instance by sharedClass and null until then, so code that uses it directly
// needs sharedClass to have run first.
cPopUpManager* gPopMgr = nullptr;

namespace {
cPopUpManager* s_instance = nullptr;

constexpr float kOrderUpdateInterval = 0.1f;
// Caps what getMaxZorder returns, so the + 1 that places a new popup on top cannot overflow: the
// highest result is 0x40000000.
constexpr int kMaxZOrder = 0x3FFFFFFF;
constexpr int kMaxTouchPriorityStart = -129;
constexpr int kHighTouchPriorityStart = -128;

CCZqPopupEx* asPopupEx(engine::Node* node) { return dynamic_cast<CCZqPopupEx*>(node); }
// A null node gives false, so the result of a failed lookup can be passed straight in.
bool isKind(engine::Node* node, enTYPE_CCZQPOPUPEX kind) {
    CCZqPopupEx* popup = asPopupEx(node);
    return popup && popup->getTypePopupEx() == kind;
}
}  // namespace

cPopUpManager* cPopUpManager::sharedClass() {
    if (!s_instance) {
        s_instance = new cPopUpManager;
        gPopMgr = s_instance;
    }
    return s_instance;
}

void cPopUpManager::purgeSharedClass() {
    // Both pointers are cleared before the release, so that neither leads to the dying manager
    // while its destructor runs.
    if (gPopMgr == s_instance) gPopMgr = nullptr;
    cPopUpManager* instance = s_instance;
    s_instance = nullptr;
    if (instance) instance->release();
}

void cPopUpManager::purgeSharedClassNull() { purgeSharedClass(); }

cPopUpManager::cPopUpManager() {
    // The closing -1 is stored with the ids, so startPopup also refuses while the current scene id
    // is -1.
    set_To_The_Exclusion_of_Default_Scene({SCENE_LOGIN, SCENE_INGAMELOADING, SCENE_INTRO, SCENE_PATCH, SCENE_RECONNECT,
                                           SCENE_CHARCREATE, -1});
    // Scene children with these tags are left out of getMaxZorder and of the touch priority
    // searches. They can therefore lie above every popup without pushing the next one higher
    // still. addExceptTag extends the list.
    m_exceptTags = {tagDEBUG_BuildInfo,
                    tagDEBUG_MemoryInfo,
                    tagPOPMGR_instant_cFriendInvitePopup_cFriendInviteFailedPopup,
                    tagPOPMGR_instant_cIndicatorPopup,
                    tagSCENE_cScriptLayer_OutGame_Tutorial,
                    tagSCENE_cMessageBox_GameOver,
                    tagPOPMGR_instant_CCMessageZqPopupEx_Disconnect_Info,
                    tagPOPMGR_instant_cMatchIndicatorPopup,
                    tagSCENE_Server_Rolling_Event_Notice,
                    tagSCENE_Server_Event_Notice,
                    tagPOPMGR_instant_ReConnectPopup_CCZqPopupEx,
                    tagSCENE_MissionInfo_CUILayer,
                    tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER,
                    tagSCENE_gradation_cover,
                    tagSCENE_BASE_get_currency_effect_layer,
                    tagIMGUILayer,
                    tagCHEAT_BuildInfo};
    CCZqPopup::setIsKeypad_allPopupEnabled(true, kKeypadProcessTypeDefault);
}

cPopUpManager::~cPopUpManager() {
    if (m_scheduled) {
        // The manager can be destroyed when no director is left; there is then no schedule to
        // undo.
        if (engine::Director* director = engine::Director::peekInstance())
            director->getScheduler()->unschedule(engine::Callback<float>(this, &cPopUpManager::scheduleOrderPopupUpdate));
        m_scheduled = false;
    }
    removeAllInstantPopup();
    removeAllOrderPopup();
}

void cPopUpManager::set_To_The_Exclusion_of_Default_Scene(std::initializer_list<int> scenes) {
    if (!m_excludedScenes.empty()) return;
    for (int scene : scenes) {
        m_excludedScenes.push_back(scene);
        if (scene == -1) break;
    }
}

bool cPopUpManager::isExcludedScene(int scene) const {
    return std::find(m_excludedScenes.begin(), m_excludedScenes.end(), scene) != m_excludedScenes.end();
}

bool cPopUpManager::isExceptTag(int tag) const {
    return std::find(m_exceptTags.begin(), m_exceptTags.end(), tag) != m_exceptTags.end();
}

engine::Node* cPopUpManager::curScene() { return cSceneNavigator::get().getCurScene(); }

int cPopUpManager::curSceneID() { return cSceneNavigator::get().getCurSceneID(); }

engine::Node* cPopUpManager::sceneOf(int sceneID) const {
    return cSceneNavigator::get().GetSceneBase(static_cast<SCENE>(sceneID));
}

// ---- instant popups ----

int cPopUpManager::instantPopupCurSceneAddChild(engine::Node* node, int tag, int zOrder, bool backKeyCloses) {
    auto* popup = dynamic_cast<CCZqPopup*>(node);
    engine::Node* scene = curScene();
    if (!popup || !scene) {
        if (node && !popup) engine::logError("cPopUpManager: tag %d refused, the node is not a popup", tag);
        return -1;
    }
    if (tag == -1) {
        // The next tag follows the highest one in use on this scene: 813 when there is none, 816
        // when 815 is there, even if 814 is free. Gaps are looked for only after 912 has been
        // passed.
        tag = getMaxTag() + 1;
        if (tag > tagPOPUP_MANAGER_INSTANT_MAX) {
            // Past the range: take a tag of it that nothing holds, else give up.
            tag = -1;
            for (int t = tagPOPUP_MANAGER_INSTANT + 1; t <= tagPOPUP_MANAGER_INSTANT_MAX; ++t) {
                // The tag must be free in both places: the registry may hold it for a popup of
                // another scene, and the scene may have a child that was not registered here.
                if (!getIsInstantPopupByTag(t) && !scene->getChildByTag(t)) {
                    tag = t;
                    break;
                }
            }
            if (tag == -1) {
                engine::logError("cPopUpManager: no free popup tag left in %d..%d", tagPOPUP_MANAGER_INSTANT + 1,
                                 static_cast<int>(tagPOPUP_MANAGER_INSTANT_MAX));
                return -1;
            }
        }
    }
    // A requested z-order counts only when it is above the top. With the highest counted child at
    // 5, top is 6: a request for 3 gives 6, a request for 10 gives 10. A scene without counted
    // children gives -1 + 1 = 0.
    const int top = getMaxZorder() + 1;
    const int z = zOrder != -1 && zOrder > top ? zOrder : top;
    // The former holder of the tag goes before the new popup is registered.
    // callbackDestoryInstantPopup erases by tag, so run for the old popup after the emplace it
    // would drop the new entry.
    scene->removeChildByTag(tag, true);
    popup->setOnDestroyTarget(this, &cPopUpManager::callbackDestoryInstantPopup);
    scene->addChild(popup, z, tag);
    m_instants.emplace(tag, cPopupScreens::get().getSceneID(scene));
    const bool outGameLayer = cOutGameScript::get().getIsOutGameLayer();
    popup->setIsKeypad_closePopupEnabled(outGameLayer ? false : backKeyCloses);
    if (isKind(popup, type_CCZqPopupEx_Scene_Popup)) {
        cBuffSystemManager::sharedClass()->CheckBuffState();
        cMissionManager::sharedClass()->updateMissionSystem(false);
    }
    if (!CheckCurScenePlayEffectExceptTag()) SetCurrentScenePlayEffect(popup, false);
    return tag;
}

engine::Node* cPopUpManager::getInstantPopupByTag(int tag) const {
    // Null can mean that the tag is not registered, that its scene is gone or that the scene no
    // longer has the child. In the last two cases the entry stays in the map, so
    // getIsInstantPopupByTag can be true while this returns null.
    auto it = m_instants.find(tag);
    if (it == m_instants.end()) return nullptr;
    engine::Node* scene = sceneOf(it->second);
    return scene ? scene->getChildByTag(tag) : nullptr;
}

engine::Node* cPopUpManager::GetPopupByTagOrOrder(int tag, int order) const {
    if (engine::Node* node = getInstantPopupByTag(tag)) return node;
    return getChildByOrder(order);
}

void cPopUpManager::instantPopupCloseByTag(int tag, bool clearTag) {
    auto* popup = dynamic_cast<CCZqPopup*>(getInstantPopupByTag(tag));
    if (!popup) return;
    // Read before the erase, because erasing the lucky item popup's tag turns the answer to true.
    // Closing that very popup would then leave the scene's effects switched off.
    const bool effectsPlay = CheckCurScenePlayEffectExceptTag();
    m_instants.erase(tag);
    if (!effectsPlay) SetCurrentScenePlayEffect(popup, true);
    // Without its tag, a popup that is still closing is not found under the old number, and its
    // destroy callback erases -1 instead of the entry of a new popup that took the tag meanwhile.
    if (clearTag) popup->setTag(-1);
    popup->closePopup(nullptr);
}

void cPopUpManager::removeInstantPopupByTag(int tag) {
    // The map entry is not erased here; that is left to the destroy callback set when the popup
    // was added. A popup whose node is gone already is skipped and its entry stays.
    engine::Node* node = getInstantPopupByTag(tag);
    if (!node) return;
    if (auto* layer = dynamic_cast<CCZqUILayer*>(node)) {
        layer->destroyUI();
        return;
    }
    node->removeFromParentAndCleanup(true);
}

void cPopUpManager::removeAllIngamePopup() { removeInstantPopupByTag(tagPOPMGR_instant_cIndicatorPopup); }

void cPopUpManager::instantPopupVisibleByTag(int tag, bool visible) {
    if (engine::Node* node = getInstantPopupByTag(tag)) node->setVisible(visible);
}

void cPopUpManager::eraseInstantPopup(engine::Node* node) {
    // Goes by the tag the node has now. A node retagged by other means than instantPopupTagChange
    // would miss its entry.
    if (node) m_instants.erase(node->getTag());
}

void cPopUpManager::instantPopupTagChange(int oldTag, int newTag) {
    auto it = m_instants.find(oldTag);
    if (it == m_instants.end()) return;
    // Copied because the erase below invalidates the iterator.
    const int sceneID = it->second;
    if (engine::Node* scene = sceneOf(sceneID)) {
        if (engine::Node* child = scene->getChildByTag(oldTag)) child->setTag(newTag);
    }
    m_instants.erase(it);
    m_instants.emplace(newTag, sceneID);
}

void cPopUpManager::removeAllInstantPopup() {
    std::map<int, int> entries;
    // Removing a child can run callbackDestoryInstantPopup, which erases from m_instants. Walking
    // a swapped-out map keeps the loop's iterator valid.
    entries.swap(m_instants);
    for (const auto& entry : entries) {
        if (engine::Node* scene = sceneOf(entry.second)) scene->removeChildByTag(entry.first, true);
    }
}

void cPopUpManager::callbackDestoryInstantPopup(engine::Node* node) {
    if (!node) return;
    const bool scenePopup = isKind(node, type_CCZqPopupEx_Scene_Popup);
    // Taken before eraseInstantPopup for the same reason as in instantPopupCloseByTag: once the
    // lucky item popup's entry is gone, the answer is true and the effects would not be switched
    // on again.
    const bool effectsPlay = CheckCurScenePlayEffectExceptTag();
    cPopupScreens::get().runOnDestroy(node);
    eraseInstantPopup(node);
    if (!effectsPlay) SetCurrentScenePlayEffect(node, true);
    if (scenePopup) cMissionManager::sharedClass()->updateMissionSystem(false);
}

// ---- queries ----

int cPopUpManager::getInstantEffectPopupCount() const {
    int count = 0;
    for (const auto& entry : m_instants)
        if (isKind(getInstantPopupByTag(entry.first), type_CCZqPopupEx_Effect_Popup)) ++count;
    return count;
}

int cPopUpManager::getSceneTypePopupCount() const {
    int count = 0;
    for (const auto& entry : m_instants)
        if (isKind(getInstantPopupByTag(entry.first), type_CCZqPopupEx_Scene_Popup)) ++count;
    return count;
}

int cPopUpManager::getTagTopScenePopup() const {
    // -1 means that no scene popup is there. The first one found is accepted whatever its z-order,
    // so negative values work too; on a tie the lower tag stays, as the map runs in ascending
    // order.
    int tag = -1;
    int best = 0;
    for (const auto& entry : m_instants) {
        engine::Node* node = getInstantPopupByTag(entry.first);
        if (!isKind(node, type_CCZqPopupEx_Scene_Popup)) continue;
        if (tag == -1 || node->getLocalZOrder() > best) {
            tag = entry.first;
            best = node->getLocalZOrder();
        }
    }
    return tag;
}

int cPopUpManager::getTopInstantPopupTag() const {
    // Here 0, not -1, means that nothing was found, and a popup needs a z-order above 0 to be
    // reported.
    int tag = 0;
    int best = 0;
    for (const auto& entry : m_instants) {
        engine::Node* node = getInstantPopupByTag(entry.first);
        if (node && node->getLocalZOrder() > best) {
            best = node->getLocalZOrder();
            tag = entry.first;
        }
    }
    return tag;
}

int cPopUpManager::getTopInstantPopupZOrder() const {
    int best = 0;
    for (const auto& entry : m_instants) {
        engine::Node* node = getInstantPopupByTag(entry.first);
        if (node) best = std::max(best, node->getLocalZOrder());
    }
    return best;
}

bool cPopUpManager::checkOtherInstantPopup(int tag) const {
    // Goes by registration alone, without looking the nodes up. The two server notices do not
    // count as other popups.
    for (const auto& entry : m_instants) {
        const int t = entry.first;
        if (t != tag && t != tagSCENE_Server_Rolling_Event_Notice && t != tagSCENE_Server_Event_Notice) return true;
    }
    return false;
}

int cPopUpManager::getExceptPopupCount() const {
    int count = 0;
    for (const auto& entry : m_instants)
        if (isExceptTag(entry.first)) ++count;
    return count;
}

int cPopUpManager::getMaxTag() const {
    engine::Node* scene = curScene();
    if (!scene || m_instants.empty()) return tagPOPUP_MANAGER_INSTANT;
    // Tags outside the range are skipped, so a popup added under a fixed tag does not disturb the
    // automatic numbering. Requiring the child on the current scene lets the numbers of popups
    // that are gone be used again.
    int best = tagPOPUP_MANAGER_INSTANT;
    for (const auto& entry : m_instants) {
        const int t = entry.first;
        if (t < tagPOPUP_MANAGER_INSTANT || t > tagPOPUP_MANAGER_INSTANT_MAX) continue;
        if (t > best && scene->getChildByTag(t)) best = t;
    }
    return best;
}

int cPopUpManager::getMaxZorder() const {
    engine::Node* scene = curScene();
    if (!scene) return -1;
    // Covers all children of the scene, not just registered popups, so a new popup also lands
    // above ordinary layers. The flag lets negative z-orders count: children at -5 and -3 give -3,
    // and the next popup gets -2.
    int best = -1;
    bool any = false;
    for (engine::Node* child : scene->getChildren()) {
        if (isExceptTag(child->getTag())) continue;
        if (!any || child->getLocalZOrder() > best) best = child->getLocalZOrder();
        any = true;
    }
    return any ? std::min(best, kMaxZOrder) : -1;
}

namespace {
// The smallest number is the strongest priority. From a start of -129, layers at -130 and -200
// give -200, while layers at 0 and -50 leave -129. Children that are not a CCZqLayer are skipped,
// and a null scene gives the start value.
int strongestPriority(engine::Node* scene, int start, const std::vector<int>& exceptTags) {
    int best = start;
    if (!scene) return best;
    for (engine::Node* child : scene->getChildren()) {
        auto* layer = dynamic_cast<CCZqLayer*>(child);
        if (!layer) continue;
        if (std::find(exceptTags.begin(), exceptTags.end(), child->getTag()) != exceptTags.end()) continue;
        best = std::min(best, layer->getTouchPriority());
    }
    return best;
}
}  // namespace

int cPopUpManager::getMaxTouchPriority() const {
    return strongestPriority(curScene(), kMaxTouchPriorityStart, m_exceptTags);
}

int cPopUpManager::getHighTouchPriority() const {
    return strongestPriority(curScene(), kHighTouchPriorityStart, m_exceptTags);
}

int cPopUpManager::GetTopmostZorderFromNode(engine::Node* node) {
    if (!node || node->getChildren().empty()) return -1;
    // Starts from a real child instead of -1, so that a node whose children all lie below -1 gets
    // its true maximum.
    int best = node->getChildren().front()->getLocalZOrder();
    for (engine::Node* child : node->getChildren()) best = std::max(best, child->getLocalZOrder());
    return best;
}

// True means that the node exists and its tag is not on the except list, which is the reverse of
// isExceptTag.
bool cPopUpManager::checkExceptTag(engine::Node* node) const { return node && !isExceptTag(node->getTag()); }

// ---- scene effects ----

void cPopUpManager::SetCurrentScenePlayEffect(engine::Node* node, bool play) {
    engine::Node* scene = curScene();
    if (!scene || !node || curSceneID() == SCENE_INGAME) return;
    // Only a popup with a back colour layer switches the effects of the scene behind it; any other
    // popup leaves them as they are.
    auto* popup = dynamic_cast<CCZqPopup*>(node);
    if (popup && popup->getBackColorLayer()) cPopupScreens::get().SetAllChildPlayEffect(scene, play);
}

bool cPopUpManager::CheckCurScenePlayEffectExceptTag() const {
    // False only while the lucky item popup is both registered and still on its scene. A leftover
    // entry without a node therefore does not keep the effects off.
    return !(getIsInstantPopupByTag(tagPOPMGR_instant_cCharacterCardLuckyItemPopup) &&
             getInstantPopupByTag(tagPOPMGR_instant_cCharacterCardLuckyItemPopup));
}

// ---- order popups ----

void cPopUpManager::nodeRelease(engine::Node* node) {
    if (!node) return;
    // A node without a parent was not shown yet or has left its scene, so its children are cleaned
    // up directly. The release comes last because it may destroy the node; until then the retain
    // from insertOrderPopup keeps it valid.
    if (node->getParent())
        node->removeFromParentAndCleanup(true);
    else
        node->removeAllChildrenWithCleanup(true);
    node->release();
}

void cPopUpManager::insertOrderPopup(engine::Node* node, int order, int scene, bool allowOverlap, bool backKeyCloses,
                                     const std::function<void()>& onShow) {
    if (!dynamic_cast<CCZqPopup*>(node)) {
        if (node) engine::logError("cPopUpManager: order %d refused, the node is not a popup", order);
        return;
    }
    // Without allowOverlap the new popup replaces those queued under the same order and the same
    // scene value, shown or not; an entry for -1 is not matched by one for a given scene. The
    // removal has to precede the emplace, or it would take the new entry as well.
    if (!allowOverlap && checkOverlapOrderPopupInScene(order, scene)) removeByOrderAndScene(order, scene);
    node->retain();
    m_orders.emplace(order, OrderPopup{node, scene, order, false, allowOverlap, backKeyCloses, onShow});
    if (!m_scheduled) startPopup();
}

void cPopUpManager::startPopup() {
    const int scene = curSceneID();
    // Entries queued during an excluded scene simply stay in the queue; nothing here tries again
    // until the next call.
    if (scene == SCENE_INGAME || isExcludedScene(scene) || m_orders.empty() || m_scheduled) return;
    m_scheduled = true;
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::Callback<float>(this, &cPopUpManager::scheduleOrderPopupUpdate), kOrderUpdateInterval,
        engine::REPEAT_FOREVER, 0.0f, false);
}

void cPopUpManager::unscheduleOrderPopup() {
    if (curSceneID() == SCENE_INGAME || !m_scheduled) return;
    // The popup on show is taken off first, so that checkShowAllOrderPopup can drop its entry once
    // it no longer runs. That call is made for this clean-up, and its answer is ignored.
    removeInstantPopupByTag(tagPOPUP_MANAGER);
    checkShowAllOrderPopup(0);
    m_scheduled = false;
    engine::Director::getInstance()->getScheduler()->unschedule(
        engine::Callback<float>(this, &cPopUpManager::scheduleOrderPopupUpdate));
}

void cPopUpManager::endPopup() {
    // During the game only the indicator popup goes, and the registry, the queue and the schedule
    // stay. Elsewhere the registered popups go, but queued ones not yet shown are kept.
    if (curSceneID() == SCENE_INGAME) {
        removeAllIngamePopup();
        return;
    }
    removeAllInstantPopup();
    unscheduleOrderPopup();
}

void cPopUpManager::scheduleOrderPopupUpdate(float) {
    // Each pass waits while the rules or an open queue popup forbid a new one, shows the next
    // entry, or ends the schedule and tells the scene through endOrderPopup.
    if (!checkRuleOrderPopup() || !checkCloseOrderPopup()) return;
    if (checkShowAllOrderPopup(curSceneID())) {
        findNextOrderPopup();
        return;
    }
    // unscheduleOrderPopup would refuse in this scene and the update would go on, so without this
    // return endOrderPopup would be called on every pass.
    if (curSceneID() == SCENE_INGAME) return;
    unscheduleOrderPopup();
    if (engine::Node* scene = curScene()) cPopupScreens::get().endOrderPopup(scene);
}

bool cPopUpManager::checkCloseOrderPopup() const {
    // Asks the scene and not m_instants, so a leftover registration cannot block the queue.
    engine::Node* scene = curScene();
    return scene && !scene->getChildByTag(tagPOPUP_MANAGER);
}

bool cPopUpManager::hasOrderWithNode(int order) const {
    auto range = m_orders.equal_range(order);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.node) return true;
    return false;
}

bool cPopUpManager::checkRuleOrderPopup() const {
    const int scene = curSceneID();
    const bool lobbyLike =
        scene == SCENE_LOBBY || scene == SCENE_ROOM || scene == SCENE_CHAMPION_LEAGUE || scene == SCENE_JACKPOT_LEAGUE;
    // This test comes before the one for a queued error popup: outside the four lobby-like scenes
    // even an error waits until the score rank info is complete.
    if (!lobbyLike) {
        cGlobal* global = cGlobal::sharedClass();
        if (!global || !global->getCompleteScoreRankInfo()) return false;
    }
    // A queued error popup passes all the scene rules below, including those for scripts and open
    // popups.
    if (hasOrderWithNode(popup_order_error_popup)) return true;
    const cOutGameScript& scripts = cOutGameScript::get();
    if (scene == SCENE_ROOM) return !scripts.GetUseOutGameScript();
    if (scene == SCENE_INVENTORY) return !getIsInstantPopupByTag(tagPOPMGR_instant_Compose_cSafeComposeResultPopup);
    if (scene != SCENE_LOBBY) return true;
    if (!cPopupScreens::get().IsLobbyLayerShown(curScene())) return true;
    // A guide script holds the lobby's queue unless the lobby init effect is queued. The script
    // layer tested next holds it even then.
    if (scripts.GetUseOutGameScript() && !hasOrderWithNode(popup_order_lobby_init_effect)) return false;
    if (scripts.IsScriptLayer()) return false;
    for (int tag : {tagPOPMGR_instant_cMailBoxPopup, tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP,
                    tagPOPMGR_instant_CFriendManagerPopup_POPUP, tagPOPMGR_instant_cGotchaRandomItemPopup,
                    tagPOPMGR_instant_RPS_Popup, tagItemShopPopup})
        if (getIsInstantPopupByTag(tag)) return false;
    return true;
}

bool cPopUpManager::checkShowAllOrderPopup(int scene) {
    // Drops at most one entry whose popup was shown and no longer runs. The loop must end there,
    // since the erase invalidates its iterator. The entry goes before the node, so callbacks run
    // by nodeRelease do not meet it any more.
    for (auto it = m_orders.begin(); it != m_orders.end(); ++it) {
        engine::Node* node = it->second.node;
        if (it->second.shown && node && node->getTag() != -1 && !node->isRunning()) {
            m_orders.erase(it);
            nodeRelease(node);
            break;
        }
    }
    if (m_orders.empty()) return false;
    // 0 asks whether anything is queued at all. The value is not used otherwise: any other number
    // leads to the test against the current scene.
    if (scene == 0 || !curScene()) return true;
    const int current = curSceneID();
    for (const auto& entry : m_orders) {
        const OrderPopup& p = entry.second;
        if (!p.shown && (p.scene == current || p.scene == -1)) return true;
    }
    return false;
}

void cPopUpManager::findNextOrderPopup() {
    if (!curScene()) return;
    const int current = curSceneID();
    const bool effectOpen = getInstantEffectPopupCount() >= 1;
    // The map runs from the lowest order upwards, so the first fit is the next popup. An entry
    // held back by an open effect popup is passed over, not waited for: with a held one at order 3
    // and a free one at 7, the latter is shown.
    for (auto& entry : m_orders) {
        OrderPopup& p = entry.second;
        if (p.shown || !p.node || (p.scene != current && p.scene != -1)) continue;
        const bool heldBack = p.order == popup_order_luckyitem_recompose_reward_popup ||
                              p.order == popup_order_luckyitem_enchant_result ||
                              p.order == popup_order_luckyitem_event_reward || p.order == popup_order_guide_notice ||
                              p.order == popup_order_error_popup;
        if (heldBack && effectOpen) continue;
        // Marked before the popup is added and its callback runs, so that a nested pass cannot
        // pick the same entry again.
        p.shown = true;
        CCZqPopupEx* popup = asPopupEx(p.node);
        // The popup's own setting or the queued one is enough to let the back key close it. It is
        // read now because adding the popup overwrites it.
        const bool backKeyCloses = popup && popup->getIsKeypad_closePopupEnabled() ? true : p.backKeyCloses;
        // The callback may change the queue: keep what it needs first.
        std::function<void()> onShow = p.onShow;
        instantPopupCurSceneAddChild(p.node, tagPOPUP_MANAGER, backKeyCloses);
        if (onShow) onShow();
        // One popup per pass. Going on would also be unsafe, as the callback may have erased the
        // entry the loop stands on.
        return;
    }
}

engine::Node* cPopUpManager::getChildByOrder(int order) const {
    auto range = m_orders.equal_range(order);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.node) return it->second.node;
    return nullptr;
}

engine::Node* cPopUpManager::getChildByOrderAndScene(int order, int scene) const {
    auto range = m_orders.equal_range(order);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.node && it->second.scene == scene) return it->second.node;
    return nullptr;
}

bool cPopUpManager::isShowOrderPopup(int order) const {
    auto it = m_orders.find(order);
    return it != m_orders.end() && it->second.shown;
}

int cPopUpManager::getNotShowPopupCountByOrder(int order) const {
    int count = 0;
    auto range = m_orders.equal_range(order);
    for (auto it = range.first; it != range.second; ++it)
        if (!it->second.shown && it->second.node) ++count;
    return count;
}

int cPopUpManager::getSceneOrderPopupCount(int scene) const {
    // Compares the scene exactly, so entries queued for any scene (-1) are not part of a given
    // scene's count.
    int count = 0;
    for (const auto& entry : m_orders)
        if (entry.second.scene == scene) ++count;
    return count;
}

bool cPopUpManager::checkOverlapOrderPopupInScene(int order, int scene) const {
    auto range = m_orders.equal_range(order);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.scene == scene) return true;
    return false;
}

void cPopUpManager::removeByOrder(int order) {
    // The nodes are collected first and released after the erase, because a release can run
    // callbacks that change m_orders while the range is still in use.
    std::vector<engine::Node*> released;
    auto range = m_orders.equal_range(order);
    for (auto it = range.first; it != range.second; ++it) released.push_back(it->second.node);
    m_orders.erase(range.first, range.second);
    for (engine::Node* node : released) nodeRelease(node);
}

void cPopUpManager::removeByOrderAndScene(int order, int scene) {
    std::vector<engine::Node*> released;
    auto range = m_orders.equal_range(order);
    for (auto it = range.first; it != range.second;) {
        if (it->second.scene == scene) {
            released.push_back(it->second.node);
            it = m_orders.erase(it);
        } else {
            ++it;
        }
    }
    for (engine::Node* node : released) nodeRelease(node);
}

void cPopUpManager::removeAllOrderPopup() {
    std::multimap<int, OrderPopup> entries;
    // Swapped out first, so callbacks run by the releases see an empty queue and cannot disturb
    // this loop.
    entries.swap(m_orders);
    for (auto& entry : entries) {
        entry.second.shown = false;
        nodeRelease(entry.second.node);
        entry.second.node = nullptr;
    }
}

// ---- a lost connection ----

void cPopUpManager::onDisconnect() {
    // The queue is emptied completely, whereas of the instant popups just the listed ones go; the
    // others stay on their scene.
    removeAllOrderPopup();
    for (int tag : {tagPOPMGR_instant_cFriendInvitePopup_cFriendInviteFailedPopup, tagPOPMGR_instant_cShopPopUp,
                    tagSHOP_CCZqPopupEx_PackagePopup, tagPOPMGR_instant_cPuzzleMixPossibilityPopUp,
                    tagPOPMGR_instant_cGiftBoxOpenEffect, tagPOPMGR_instant_cShopPopUp_SHOP_POPUP_TYPE_GIFTACCEPT,
                    tagPOPMGR_instant_cFriendGiftPopUp, tagPOPMGR_instant_cBuffGetPopup,
                    tagPOPMGR_instant_cTreasureItemSelectPopup, tagPOPMGR_instant_cTreasureCardSelect,
                    tagPOPMGR_instant_cTreasureCanNotEnterPopupEx, tagPOPMGR_instant_cTreasureStageAnimationLayer,
                    tagPOPMGR_instant_cMessageBox_Treasure_Revive_Confirm_Popup, tagItemShopWebViewPopup})
        removeInstantPopupByTag(tag);
    // The mailbox keeps its gift rows' pictures: the instant one, else the lobby's queued one.
    cPopupScreens& screens = cPopupScreens::get();
    if (screens.RemoveAllGiftInfoScene(getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup))) return;
    screens.RemoveAllGiftInfoScene(getChildByOrder(popup_order_lobby_mailbox_popup));
}
