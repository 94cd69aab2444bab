/*
 * Orders queued commands by global z and runs them, merging neighbours that can share a draw. New
 * commands go to the innermost open group, or to the frame's queue when none is open. render()
 * hands that queue to runSorted(), and a group's execute() does the same with its own list, so
 * nested groups recurse. popGroup() closes the group pushed last.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/QuadCommand.h"

namespace engine {

namespace {
void runSorted(std::vector<RenderCommand*>& queue) {
    std::stable_sort(queue.begin(), queue.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalOrder() < b->getGlobalOrder();
    });
    std::vector<QuadCommand*> run;
    std::vector<CustomCommand*> customRun;
    // No increment here: each branch moves i past the commands it consumed.
    for (std::size_t i = 0; i < queue.size();) {
        if (queue[i]->getType() == RenderCommand::Type::Custom &&
            static_cast<CustomCommand*>(queue[i])->runFunction) {
            // Consecutive custom commands of one run function: handed over together.
            auto* first = static_cast<CustomCommand*>(queue[i]);
            customRun.clear();
            customRun.push_back(first);
            for (++i; i < queue.size() && queue[i]->getType() == RenderCommand::Type::Custom; ++i) {
                auto* next = static_cast<CustomCommand*>(queue[i]);
                // Leaves i on the command that differs, which then starts the next run.
                if (next->runFunction != first->runFunction) break;
                customRun.push_back(next);
            }
            first->runFunction(customRun.data(), customRun.size());
            continue;
        }
        if (queue[i]->getType() != RenderCommand::Type::Quad) {
            queue[i]->execute();
            ++i;
            continue;
        }
        // Consecutive quads of one texture, program and blend: one draw call.
        run.clear();
        auto* first = static_cast<QuadCommand*>(queue[i]);
        run.push_back(first);
        for (++i; i < queue.size() && queue[i]->getType() == RenderCommand::Type::Quad; ++i) {
            auto* next = static_cast<QuadCommand*>(queue[i]);
            if (!first->canBatchWith(*next)) break;
            run.push_back(next);
        }
        QuadCommand::drawBatch(run.data(), run.size());
    }
}
}  // namespace

void GroupCommand::execute() {
    std::vector<RenderCommand*> commands;
    // Emptied before running, so a command added to this group meanwhile goes to the fresh list
    // instead of growing the one being walked.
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
    // Queued before it is opened, so it lands in the enclosing group or the frame's queue; the
    // other way round it would be added to itself and reach neither.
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
