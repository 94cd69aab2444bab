#pragma once
// Steps every running action once per frame. A target with actions is retained until its last
// action ends or is removed; actions are retained while they run. Actions may be added or
// removed from inside an action's step (a call-function action stopping its own sequence, a
// target removed from its parent): a removed action is stopped and never stepped again.
#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void update(float dt);

    // Starts the action on the target; paused follows the target's running state.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

private:
    struct Element;
    Element* find(const Node* target) const;
    void detach(Element& element, std::size_t index);
    void prune();
    // Drops the target's element once it has no action left.
    void pruneElement(const Node* target);

    // In arrival order; each target's element found through the map.
    using Elements = std::list<std::unique_ptr<Element>>;
    Elements m_elements;
    std::unordered_map<const Node*, Elements::iterator> m_elementOf;
    bool m_updating = false;
};

}  // namespace engine
