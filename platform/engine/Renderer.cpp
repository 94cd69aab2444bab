#include "engine/Renderer.h"

#include <algorithm>

namespace engine {

namespace {
void runSorted(std::vector<RenderCommand*>& queue) {
    std::stable_sort(queue.begin(), queue.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalOrder() < b->getGlobalOrder();
    });
    for (RenderCommand* command : queue) command->execute();
}
}  // namespace

void GroupCommand::execute() {
    std::vector<RenderCommand*> commands;
    commands.swap(m_commands);
    runSorted(commands);
}

void Renderer::addCommand(RenderCommand* command) {
    if (!command) return;
    if (!m_groups.empty())
        m_groups.back()->add(command);
    else
        m_queue.push_back(command);
}

void Renderer::pushGroup(GroupCommand* group) {
    if (!group) return;
    addCommand(group);
    m_groups.push_back(group);
}

void Renderer::popGroup() {
    if (!m_groups.empty()) m_groups.pop_back();
}

void Renderer::render() {
    // Commands queued while rendering (a render texture drawn at once) wait for the next call.
    std::vector<RenderCommand*> queue;
    queue.swap(m_queue);
    runSorted(queue);
}

}  // namespace engine
