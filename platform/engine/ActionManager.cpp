/*
 * Keeps one Element per target in a list that fixes the stepping order, with a map from target to
 * list position for lookup. addAction creates the element with a target's first action, update
 * steps the actions, and both removals and finished actions go through detach. Emptied elements
 * are dropped by prune or pruneElement, but while m_updating is set they stay in the list, so the
 * walk's iterators hold and the outermost update sweeps them at its end.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

struct ActionManager::Element {
    Node* target = nullptr;  // retained
    std::vector<Action*> actions;  // retained
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_elementOf.find(target);
    return it == m_elementOf.end() ? nullptr : it->second->get();
}

// paused counts only when this call creates the element. A target that already has one keeps its
// state, so an action added to a running target is stepped even if paused is true.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logError("ActionManager::addAction: null %s", action ? "target" : "action");
        return;
    }
    Element* element = find(target);
    if (!element) {
        auto e = std::make_unique<Element>();
        e->target = target;
        e->paused = paused;
        target->retain();
        element = e.get();
        m_elements.push_back(std::move(e));
        m_elementOf[target] = std::prev(m_elements.end());
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
        logError("ActionManager::addAction: the action already runs on this target");
        return;
    }
    // Retained and listed before the start, so code run by startWithTarget already finds the
    // action through the lookups.
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

// Erased first, so whatever stop triggers no longer finds the action. release comes last because
// it may destroy the action. The element may be left empty; pruning it is up to the caller.
void ActionManager::detach(Element& element, std::size_t index) {
    Action* action = element.actions[index];
    element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
    action->stop();
    action->release();
}

void ActionManager::prune() {
    // Targets are released only after their element left the list, since a target's destructor
    // calls back into the manager.
    std::vector<Node*> released;
    for (auto it = m_elements.begin(); it != m_elements.end();) {
        if ((*it)->actions.empty()) {
            released.push_back((*it)->target);
            m_elementOf.erase((*it)->target);
            it = m_elements.erase(it);
        } else {
            ++it;
        }
    }
    for (Node* target : released) target->release();
}

// The list entry goes first, through the iterator held in the map, then the map entry. The release
// comes last and may destroy the target, so a caller without its own reference must not use the
// pointer afterwards.
void ActionManager::pruneElement(const Node* target) {
    auto found = m_elementOf.find(target);
    if (found == m_elementOf.end() || !(*found->second)->actions.empty()) return;
    Node* released = (*found->second)->target;
    m_elements.erase(found->second);
    m_elementOf.erase(found);
    released->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& e : m_elements) {
        auto it = std::find(e->actions.begin(), e->actions.end(), action);
        if (it != e->actions.end()) {
            Node* target = e->target;
            detach(*e, static_cast<std::size_t>(it - e->actions.begin()));
            if (!m_updating) pruneElement(target);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i]->getTag() == tag) {
            detach(*e, i);
            break;
        }
    }
    if (!m_updating) pruneElement(target);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    // Backwards, so that erasing at i leaves the lower indexes in place: with matches at 0 and 2,
    // 2 goes first and 0 is still at 0. The size is checked again because stopping an action can
    // remove others.
    for (std::size_t i = e->actions.size(); i-- > 0;) {
        if (i < e->actions.size() && e->actions[i]->getTag() == tag) detach(*e, i);
    }
    if (!m_updating) pruneElement(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    while (!e->actions.empty()) detach(*e, e->actions.size() - 1);
    if (!m_updating) pruneElement(target);
}

void ActionManager::removeAllActions() {
    for (auto& e : m_elements)
        while (!e->actions.empty()) detach(*e, e->actions.size() - 1);
    if (!m_updating) prune();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* e = find(target))
        for (Action* a : e->actions)
            if (a->getTag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    return e ? e->actions.size() : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (auto& e : m_elements) n += e->actions.size();
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = find(target);
    return e && e->paused;
}

// Lists just the targets this call paused, so handing the result to resumeTargets leaves those
// paused earlier as they were. No reference is taken for the caller; resumeTarget uses each
// pointer as a lookup key and skips one whose element is gone.
std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (auto& e : m_elements) {
        if (!e->paused) {
            e->paused = true;
            paused.push_back(e->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* t : targets) resumeTarget(t);
}

void ActionManager::update(float dt) {
    // If a step calls update again, the nested call finds the flag set and leaves both the flag
    // and the pruning to the outer one.
    bool outer = !m_updating;
    m_updating = true;
    // Elements added during the walk wait for the next frame; none leaves the list before the
    // outermost walk ends.
    const auto last = m_elements.empty() ? m_elements.end() : std::prev(m_elements.end());
    for (auto at = m_elements.begin(); last != m_elements.end(); ++at) {
        Element* e = at->get();
        const bool isLast = at == last;
        if (e->paused || e->actions.empty()) {
            if (isLast) break;
            continue;
        }
        Node* target = e->target;
        target->retain();
        // Steps may change the action list, so the walk uses a copy and holds a reference on each
        // action and on the target. An action added to this target meanwhile waits for the next
        // update; one added to a listed target further on is in that target's copy and steps in
        // this one.
        std::vector<Action*> snapshot = e->actions;
        for (Action* a : snapshot) a->retain();
        for (Action* a : snapshot) {
            // The element may have been pruned or its actions removed by an earlier step.
            Element* now = find(target);
            if (!now || now->paused) break;
            auto it = std::find(now->actions.begin(), now->actions.end(), a);
            if (it == now->actions.end()) continue;
            a->step(dt);
            // Looked up again because the step may have removed the action or shifted its index;
            // isDone is asked only of an action still listed.
            now = find(target);
            if (!now) break;
            it = std::find(now->actions.begin(), now->actions.end(), a);
            if (it != now->actions.end() && a->isDone())
                detach(*now, static_cast<std::size_t>(it - now->actions.begin()));
        }
        for (Action* a : snapshot) a->release();
        target->release();
        if (isLast) break;
    }
    if (outer) {
        m_updating = false;
        prune();
    }
}

}  // namespace engine
