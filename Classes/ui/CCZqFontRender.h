#pragma once
// Batched glyph drawing for the text nodes. While the class-wide switch is on, a text node lets
// the library font emit its glyph quads into a CCZqFontRenderCommand instead of drawing them:
// the quads are transformed once, sorted into buckets by texture and colour, kept until the
// node is marked dirty, and drawn with one indexed call per bucket inside the engine's render
// queue. While the switch is off (the default) the nodes draw immediately and the command
// stays empty.
//
// Order: buckets completed together draw in no promised order among themselves; a bucket that
// fills up draws before the one that continues it, and ZqFontRender_addZorder makes everything
// emitted later draw after everything emitted before. Text commands that follow one another in
// the render queue draw as one run: consecutive buckets of one texture and colour under one
// transform, of one node or of several, become one indexed draw, in queue order.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Types.h"
#include "zqrender/ZqFont.h"

namespace engine {
class GLProgram;
class GLProgramState;
}  // namespace engine

class CCZqFontRender {
public:
    // The bucket key: glyph texture and text colour.
    struct _KEYDATA {
        uint32_t texture = 0;
        float color[4] = {0, 0, 0, 1};
        bool operator==(const _KEYDATA& o) const {
            return texture == o.texture && color[0] == o.color[0] && color[1] == o.color[1] &&
                   color[2] == o.color[2] && color[3] == o.color[3];
        }
        bool operator!=(const _KEYDATA& o) const { return !(*this == o); }
    };

    // One vertex bucket: positions already transformed, drawn as 16-bit indexed triangles.
    struct _VertData {
        enum : std::size_t { kFullIndices = 32768 };  // 65,536 bytes of u16; keeps vertices < 2^16
        _KEYDATA key;
        int32_t runStart = -1;  // first vertex of the open quad run, -1 when none
        std::vector<float> positions;  // x, y, z
        std::vector<float> texCoords;  // u, v
        std::vector<uint16_t> indices;
        bool isFull() const { return indices.size() >= kFullIndices; }
        bool isEmpty() const { return indices.empty(); }
        std::size_t vertexCount() const { return positions.size() / 3; }
    };

    // The drawing state the library font pushes and pops.
    struct _BASEDATA {
        engine::Mat4 transform;
        float color[4] = {0, 0, 0, 1};
    };

    class CCZqFontRenderCommand : public ZqFontRenderI {
    public:
        CCZqFontRenderCommand();
        ~CCZqFontRenderCommand() override;
        CCZqFontRenderCommand(const CCZqFontRenderCommand&) = delete;
        CCZqFontRenderCommand& operator=(const CCZqFontRenderCommand&) = delete;

        // ---- the glyph sink ----
        void FTGlyphRender_BindTexture(unsigned texture) override;
        void FTGlyphRender_Begin(unsigned mode) override;
        void FTGlyphRender_End() override;
        void FTGlyphRender_Vertex3fTexCoord2f(float x, float y, float z, float u, float v) override;
        void ZqFontRender_Push() override;
        void ZqFontRender_Pop() override;
        void ZqFontRender_TextColor(float r, float g, float b, float a) override;
        void ZqFontRender_MultMatrix(const ZqMatrix4& m) override;
        void ZqFontRender_Scale(float x, float y, float z) override;
        void ZqFontRender_Translate(float x, float y, float z) override;
        void ZqFontRender_addZorder() override;

        // ---- building and queueing ----
        // Frees every bucket and resets key, state and stack.
        void clear();
        // Moves every open bucket with indices to the drawn list, the empty ones to the spares.
        void complete();
        // Queues the drawn buckets under the transform; nothing without a renderer or buckets.
        void apply(engine::Renderer* renderer, float globalZ, const engine::Mat4& transform, uint32_t flags);

        // ---- what was built (tests and the benchmark read it) ----
        const std::vector<_VertData*>& getDrawnList() const { return m_drawn; }
        std::size_t getBucketCount() const { return m_all.size(); }
        std::size_t getSpareCount() const { return m_spare.size(); }
        std::size_t getOpenCount() const { return m_open.size(); }
        const _BASEDATA& getState() const { return m_state; }
        const engine::CustomCommand& getCustomCommand() const { return m_command; }

    private:
        _VertData* currentBucket();
        void completeBucket(_VertData* bucket);
        void render();
        // Draws a run of consecutive text commands of the render queue together.
        static void renderRun(engine::CustomCommand* const* commands, std::size_t count);

        std::vector<_VertData*> m_all;    // every bucket made, for freeing
        std::vector<_VertData*> m_spare;  // empty buckets kept for reuse
        std::vector<_VertData*> m_drawn;  // in draw order
        // Open buckets in the order they opened: a small list, searched by key, and an order
        // that stays the same from run to run.
        std::vector<_VertData*> m_open;
        _KEYDATA m_key;
        _VertData* m_current = nullptr;
        bool m_zorderBreak = false;
        _BASEDATA m_state;
        std::deque<_BASEDATA> m_stack;
        engine::CustomCommand m_command;
        engine::Mat4 m_transform;
        uint32_t m_flags = 0;
    };

    CCZqFontRender();
    virtual ~CCZqFontRender();

    // The owner renders its text into target; returns whether that worked.
    virtual bool OnUpdateZqFontRender(ZqFontRenderI* target) = 0;
    virtual void setDirtyZqFontRenderState() { m_bDirty = true; }

    // Called from the text node's draw. False while the switch is off (the caller then draws
    // immediately); otherwise rebuilds when dirty, queues the command and returns true.
    bool addRenderQueue(engine::Renderer* renderer, float globalZ, engine::GLProgramState* programState,
                        const engine::Mat4& transform, uint32_t flags);

    bool isDirtyZqFontRenderState() const { return m_bDirty; }
    CCZqFontRenderCommand& getZqFontRenderCommand() { return m_command; }

    // The batched switch, off by default; only the scripts change it.
    static bool s_bUseZqFontRender;

private:
    bool m_bInUse = false;  // the switch as seen at the last draw
    bool m_bDirty = false;
    CCZqFontRenderCommand m_command;
};

namespace CCZqFontRenderUtil {

// Enables or disables vertex attributes of one program by name and, when it goes out of
// scope, puts each one it touched back to the enabled state it found.
class CAttrAutoRestore {
public:
    explicit CAttrAutoRestore(engine::GLProgram* program) : m_program(program) {}
    ~CAttrAutoRestore();
    CAttrAutoRestore(const CAttrAutoRestore&) = delete;
    CAttrAutoRestore& operator=(const CAttrAutoRestore&) = delete;

    // The attribute's location (-1 without a program, for a null or empty name, or when the
    // program has no such attribute); a valid one is enabled or disabled as asked.
    int getAttrib(const char* name, bool enable);

private:
    engine::GLProgram* m_program;
    std::map<std::string, int> m_locations;
    std::map<int, int> m_enabledBefore;
};

}  // namespace CCZqFontRenderUtil
