#pragma once
// The frame's command queue. Nodes add commands while the scene is visited; render() runs them
// sorted by global z-order, keeping submission order among equal orders, then empties the queue.
// Commands are owned by the nodes that submit them and must live until render() returns.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Types.h"

namespace engine {

class RenderCommand {
public:
    enum class Type { Custom, Group, Triangles, Quad, Primitive, Other };

    virtual ~RenderCommand() = default;
    Type getType() const { return m_type; }
    float getGlobalOrder() const { return m_globalOrder; }
    void setGlobalOrder(float order) { m_globalOrder = order; }
    // Runs the command's GL work; called by the renderer in queue order.
    virtual void execute() = 0;

protected:
    explicit RenderCommand(Type type) : m_type(type) {}
    Type m_type;
    float m_globalOrder = 0;
};

class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::Custom) {}
    void init(float globalOrder) { m_globalOrder = globalOrder; }
    void init(float globalOrder, const Mat4& transform, uint32_t flags) {
        m_globalOrder = globalOrder;
        m_transform = transform;
        m_flags = flags;
    }
    const Mat4& getTransform() const { return m_transform; }
    uint32_t getFlags() const { return m_flags; }
    void execute() override {
        if (func) func();
    }

    std::function<void()> func;
    // Commands that share a run function draw together: the renderer hands each run of
    // consecutive such commands to it at once (one set-up, merged draws) instead of calling
    // func on each. runData is the caller's own (the object the command belongs to).
    using RunFunction = void (*)(CustomCommand* const* commands, std::size_t count);
    RunFunction runFunction = nullptr;
    void* runData = nullptr;

private:
    Mat4 m_transform;
    uint32_t m_flags = 0;
};

// Keeps the commands added between Renderer::pushGroup and popGroup together: they run, sorted
// among themselves, where the group sorts in the outer queue. Clipping and render textures
// use it so that what they bracket cannot be reordered out of the bracket.
class GroupCommand : public RenderCommand {
public:
    GroupCommand() : RenderCommand(Type::Group) {}
    void init(float globalOrder) {
        m_globalOrder = globalOrder;
        m_commands.clear();
    }
    void add(RenderCommand* command) { m_commands.push_back(command); }
    std::size_t size() const { return m_commands.size(); }
    void execute() override;

private:
    std::vector<RenderCommand*> m_commands;
};

class Renderer {
public:
    Renderer() = default;
    virtual ~Renderer() = default;

    // Queues a command in the innermost open group, or in the frame's queue.
    void addCommand(RenderCommand* command);
    // Queues the group, then sends later commands into it until popGroup.
    void pushGroup(GroupCommand* group);
    void popGroup();
    std::size_t groupDepth() const { return m_groups.size(); }
    // Sorts and executes every queued command, then clears the queue.
    void render();
    // Drops queued commands without running them.
    void discard() {
        m_queue.clear();
        m_groups.clear();
    }
    std::size_t queuedCommands() const { return m_queue.size(); }

    // Counters of the last frames, reset by the director at the start of each frame.
    void addDrawnBatches(unsigned int n) { m_drawnBatches += n; }
    void addDrawnVertices(unsigned int n) { m_drawnVertices += n; }
    unsigned int getDrawnBatches() const { return m_drawnBatches; }
    unsigned int getDrawnVertices() const { return m_drawnVertices; }
    void resetCounters() { m_drawnBatches = m_drawnVertices = 0; }

private:
    std::vector<RenderCommand*> m_queue;
    std::vector<GroupCommand*> m_groups;
    unsigned int m_drawnBatches = 0;
    unsigned int m_drawnVertices = 0;
};

}  // namespace engine
