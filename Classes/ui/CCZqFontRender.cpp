/*
 * Records the glyphs the font library emits as vertex buckets and replays them until the text is
 * marked dirty. addRenderQueue has the command filled through the glyph callbacks, closes it with
 * complete and queues it with apply; the renderer later calls renderRun, which merges buckets into
 * few draws. A bucket's key is its texture and colour, while the recording matrix is worked into
 * the vertices. Only buckets moved to m_drawn are rendered, so a recording must be completed
 * before it is queued. The attribute helper puts the GL attribute arrays back as they were found.
 */
#include "CCZqFontRender.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "CCZqNode.h"
#include "CZqGLVexoV3.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "zqrender/ZqGL.h"

bool CCZqFontRender::s_bUseZqFontRender = false;

// ---- CCZqFontRender ----

CCZqFontRender::CCZqFontRender() = default;

CCZqFontRender::~CCZqFontRender() = default;

// Returns false when this way of drawing is switched off, which tells the caller that nothing was
// queued. Moving text needs no new recording, since the transform is handed over on each call.
bool CCZqFontRender::addRenderQueue(engine::Renderer* renderer, float globalZ, engine::GLProgramState*,
                                    const engine::Mat4& transform, uint32_t flags) {
    const bool use = s_bUseZqFontRender;
    if (use != m_bInUse) {
        // Switching off throws the recording away, so switching on again has to build it anew.
        if (use) m_bDirty = true;
        else m_command.clear();
    }
    m_bInUse = use;
    if (!use) return false;
    if (m_bDirty) {
        m_command.clear();
        // Cleared before the build, so a change marked while the build runs is kept for the next
        // call.
        m_bDirty = false;
        // Glyphs met for the first time are rasterised into pages the library uploads through
        // its GL handler; outside a node's own drawing none is registered, so one stands in.
        engine::Director* director = engine::Director::peekInstance();
        CZqGL uploader;
        if (!CZqGL::getInstance() && director && director->getOpenGLView()) CZqGL::GLHandlerRegist(&uploader);
        const bool built = OnUpdateZqFontRender(&m_command);
        CZqGL::GLHandlerUnregist(&uploader);
        if (built) m_command.complete();
        else m_command.clear();
    }
    m_command.apply(renderer, globalZ, transform, flags);
    return true;
}

// ---- CCZqFontRenderCommand ----

using Command = CCZqFontRender::CCZqFontRenderCommand;

Command::CCZqFontRenderCommand() {
    // Both callbacks hold this object's address, so it must not move in memory while the command
    // can be run.
    m_command.func = [this]() { render(); };
    m_command.runFunction = &Command::renderRun;
    m_command.runData = this;
    clear();
}

Command::~CCZqFontRenderCommand() { clear(); }

// m_all owns the buckets and the other lists and m_current just point into it. Each bucket is
// therefore deleted once, and those pointers must be dropped at the same time.
void Command::clear() {
    for (_VertData* bucket : m_all) delete bucket;
    m_all.clear();
    m_spare.clear();
    m_drawn.clear();
    m_open.clear();
    m_key = _KEYDATA();
    m_current = nullptr;
    m_zorderBreak = false;
    m_state = _BASEDATA();
    m_stack.clear();
}

void Command::completeBucket(_VertData* bucket) {
    auto it = std::find(m_open.begin(), m_open.end(), bucket);
    if (it == m_open.end()) return;
    m_drawn.push_back(bucket);
    m_open.erase(it);
}

// Moves the open buckets to the drawn list in the order they were opened. Empty ones go to the
// spare list for later use; m_all still owns them.
void Command::complete() {
    m_drawn.reserve(m_drawn.size() + m_open.size());
    for (_VertData* bucket : m_open) {
        if (!bucket->isEmpty()) m_drawn.push_back(bucket);
        else m_spare.push_back(bucket);
    }
    m_open.clear();
    m_current = nullptr;
    m_zorderBreak = false;
}

// Finds the bucket for the next vertex: the current one while it has room, then an open one with
// the same key, then a spare or new one. Glyphs with the textures 1, 2, 1 therefore fill two
// buckets, not three.
CCZqFontRender::_VertData* Command::currentBucket() {
    if (m_current) {
        if (!m_current->isFull()) return m_current;
        completeBucket(m_current);
        m_current = nullptr;
    }
    // With a break pending, the open buckets are closed before the lookup. A later glyph then gets
    // another bucket even if its key is the same, and that bucket is drawn on top of the closed
    // ones.
    if (m_zorderBreak) {
        complete();
        m_zorderBreak = false;
    }
    for (_VertData* bucket : m_open) {
        if (bucket->key == m_key) {
            m_current = bucket;
            return m_current;
        }
    }
    _VertData* bucket = nullptr;
    // A reused bucket is already in m_all and must not be added again, or clear would delete it
    // twice. Its vectors are emptied but keep their capacity.
    if (!m_spare.empty()) {
        bucket = m_spare.back();
        m_spare.pop_back();
        bucket->key = m_key;
        bucket->runStart = -1;
        bucket->positions.clear();
        bucket->texCoords.clear();
        bucket->indices.clear();
    } else {
        bucket = new _VertData();
        bucket->key = m_key;
        m_all.push_back(bucket);
    }
    m_open.push_back(bucket);
    m_current = bucket;
    return m_current;
}

void Command::FTGlyphRender_BindTexture(unsigned texture) {
    if (m_key.texture == texture) return;
    m_key.texture = texture;
    // A bucket holds a single key, so the current one no longer applies. The next callback looks
    // for a match, which may be a bucket opened earlier.
    m_current = nullptr;
}

void Command::ZqFontRender_TextColor(float r, float g, float b, float a) {
    const float c[4] = {r, g, b, a};
    if (std::equal(c, c + 4, m_key.color)) return;
    std::copy(c, c + 4, m_key.color);
    m_current = nullptr;
}

// Remembers where the glyph's vertices begin so that End can index them. The primitive type passed
// in is ignored, as End reads the vertices in groups of four.
void Command::FTGlyphRender_Begin(unsigned) {
    _VertData* bucket = currentBucket();
    if (!bucket->isFull()) bucket->runStart = static_cast<int32_t>(bucket->vertexCount());
}

void Command::FTGlyphRender_Vertex3fTexCoord2f(float x, float y, float z, float u, float v) {
    _VertData* bucket = currentBucket();
    if (bucket->isFull()) return;
    // Transforming the point now lets glyphs recorded under different matrices share one bucket
    // and one draw.
    engine::Vec3 p = m_state.transform.transformPoint(engine::Vec3(x, y, z));
    bucket->positions.insert(bucket->positions.end(), {p.x, p.y, p.z});
    bucket->texCoords.insert(bucket->texCoords.end(), {u, v});
}

void Command::FTGlyphRender_End() {
    _VertData* bucket = currentBucket();
    if (bucket->runStart < 0) return;
    std::size_t a = static_cast<std::size_t>(bucket->runStart);
    const std::size_t count = bucket->vertexCount();
    // Each four vertices become two triangles: a run from 4 to 8 gives the indices 4, 5, 6 and 4,
    // 6, 7. Fewer than four left over get no indices.
    while (a + 4 <= count) {
        const uint16_t i = static_cast<uint16_t>(a);
        bucket->indices.insert(bucket->indices.end(), {i, uint16_t(i + 1), uint16_t(i + 2), i, uint16_t(i + 2),
                                                       uint16_t(i + 3)});
        a += 4;
    }
    // Without this reset a second End without a Begin would index the same vertices again.
    bucket->runStart = -1;
}

// Saves the recording matrix with the state. Texture and colour live in m_key, so a Pop does not
// bring them back.
void Command::ZqFontRender_Push() { m_stack.push_back(m_state); }

void Command::ZqFontRender_Pop() {
    if (m_stack.empty()) return;
    m_state = m_stack.back();
    m_stack.pop_back();
}

void Command::ZqFontRender_MultMatrix(const ZqMatrix4& m) {
    // The library's sixteen floats, row vectors stored row by row, are the engine's columns.
    m_state.transform = m_state.transform * engine::Mat4(m.m);
}

// The new matrix goes on the right, so the latest call acts on the point first: after a
// translation by 10 and a scale by 2, x = 1 lands at 12, not 22.
void Command::ZqFontRender_Scale(float x, float y, float z) {
    m_state.transform = m_state.transform * engine::Mat4::createScale(x, y, z);
}

void Command::ZqFontRender_Translate(float x, float y, float z) {
    m_state.transform = m_state.transform * engine::Mat4::createTranslation(x, y, z);
}

void Command::ZqFontRender_addZorder() { m_zorderBreak = true; }

// The renderer gets a pointer to m_command, so this object and its buckets must stay alive and
// unchanged until the queue has been rendered. The transform is kept here because renderRun
// compares it across commands.
void Command::apply(engine::Renderer* renderer, float globalZ, const engine::Mat4& transform, uint32_t flags) {
    if (!renderer || m_drawn.empty()) return;
    m_command.init(globalZ, transform, flags);
    m_transform = transform;
    m_flags = flags;
    renderer->addCommand(&m_command);
}

void Command::render() {
    engine::CustomCommand* self = &m_command;
    renderRun(&self, 1);
}

namespace {
// The draw being gathered by a run: the vertices of consecutive buckets of one key under one
// transform.
struct MergedDraw {
    CCZqFontRender::_KEYDATA key;
    std::vector<float> positions;  // x, y, z
    std::vector<float> texCoords;  // u, v
    std::vector<uint16_t> indices;
    std::size_t vertexCount() const { return positions.size() / 3; }
    void reset() {
        positions.clear();
        texCoords.clear();
        indices.clear();
    }
};
constexpr std::size_t kMaxMergedVertices = 65536;  // 16-bit indices

}  // namespace

// A run of consecutive text commands in the render queue draws as few indexed calls as its
// buckets allow: the GL set-up is made once, and consecutive buckets of one texture and colour
// under one model-view (within a command or across commands with the same transform) go into
// one draw. The vertices stay as built and the GPU applies the transform, so the pixels are
// those of one draw per bucket. Order is kept: a bucket of another key or a command under
// another transform ends the draw being gathered.
void Command::renderRun(engine::CustomCommand* const* commands, std::size_t count) {
    // A run without buckets returns before any GL state is read or changed.
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        auto* c = static_cast<Command*>(commands[i]->runData);
        any = any || !c->m_drawn.empty();
    }
    if (!any) return;
    engine::GLProgram* program = CCZqGetGLProgram(engine::GLProgram::XwSHADER_POSITION_TEXTURE_U_TEXT_COLOR);
    if (!program) return;
    // The indexed draws go through the library's GL layer, so a handler on this program must be
    // registered; it loads the director's matrices, which the run's own then replace.
    CZqGLVexoV3 handler(program);
    CZqGL* gl = CZqGL::getInstance();
    if (!gl) return;
    program->use();

    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    const bool blendOn = glIsEnabled(GL_BLEND) == GL_TRUE;
    // The current blend state is kept when it already matches, and then nothing has to be put back
    // at the end.
    const bool changeBlend = !blendOn || src != GL_SRC_ALPHA || dst != GL_ONE_MINUS_SRC_ALPHA;
    if (changeBlend) engine::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    {
        // The enclosing block ends this object's life right after the last draw, and its
        // destructor then restores the attribute arrays.
        CCZqFontRenderUtil::CAttrAutoRestore attributes(program);
        const int position = attributes.getAttrib(engine::GLProgram::ATTRIBUTE_NAME_POSITION, true);
        const int texCoord = attributes.getAttrib(engine::GLProgram::ATTRIBUTE_NAME_TEX_COORD, true);
        const int textColor = program->getUniformLocation("u_textColor");
        engine::GL::activeTexture(GL_TEXTURE0);
        GLint boundBefore = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundBefore);
        // Tracks the bound texture so that consecutive draws from one glyph page skip the bind,
        // and so that the end knows whether the earlier texture must come back.
        GLuint bound = static_cast<GLuint>(boundBefore);
        // The vertex data lives in client memory.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // With a buffer bound, GL would read the pointers passed below as offsets into that
        // buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

        auto draw = [&](const _KEYDATA& key, const float* positions, const float* texCoords,
                        const std::vector<uint16_t>& indices, std::size_t vertices) {
            if (key.texture != bound) {
                engine::GL::bindTexture2D(key.texture);
                bound = key.texture;
            }
            const float* c = key.color;
            program->setUniformLocationWith4f(textColor, c[0], c[1], c[2], c[3]);
            // The arrays are tightly packed: three floats make a stride of 12 bytes and two make
            // 8. GL reads them during the draw call, so they must stay unchanged until it returns.
            if (position >= 0)
                glVertexAttribPointer(static_cast<GLuint>(position), 3, GL_FLOAT, GL_FALSE, 12, positions);
            if (texCoord >= 0) glVertexAttribPointer(static_cast<GLuint>(texCoord), 2, GL_FLOAT, GL_FALSE, 8, texCoords);
            gl->DrawElements(GL_TRIANGLES, static_cast<int>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
            CZqGL::AddFontDrawCall(static_cast<unsigned>(vertices));
        };

        // Keeping this per thread between runs reuses the vectors' capacity; reset empties them
        // but does not free their memory.
        static thread_local MergedDraw merged;
        merged.reset();
        auto flush = [&]() {
            if (merged.indices.empty()) return;
            draw(merged.key, merged.positions.data(), merged.texCoords.data(), merged.indices, merged.vertexCount());
            merged.reset();
        };

        const engine::Mat4* loaded = nullptr;  // the model-view the uniform holds
        for (std::size_t i = 0; i < count; ++i) {
            auto* c = static_cast<Command*>(commands[i]->runData);
            if (c->m_drawn.empty()) continue;
            // Transforms are compared by value, so separate commands with equal matrices can still
            // end up in one draw.
            if (!loaded || *loaded != c->m_transform) {
                // Another transform: what was gathered draws under the one before.
                flush();
                program->setUniformsForBuiltins(c->m_transform);
                loaded = &c->m_transform;
            }
            for (const _VertData* bucket : c->m_drawn) {
                // Text with zero alpha would leave no visible pixels, so its buckets are skipped
                // and do not split the draw being gathered.
                if (bucket->isEmpty() || bucket->key.color[3] == 0) continue;
                const std::size_t vertices = bucket->vertexCount();
                // With 65000 vertices gathered, a bucket of 1000 would make 66000, over the 65536
                // that 16-bit indices can reach, so the gathered part is drawn first.
                if (!merged.indices.empty() &&
                    (merged.key != bucket->key || merged.vertexCount() + vertices > kMaxMergedVertices))
                    flush();
                if (merged.indices.empty()) merged.key = bucket->key;
                // Bucket indices start from zero, so they are moved up by the vertices already
                // gathered: after 8 vertices, 0 to 3 become 8 to 11. The base must be read before
                // the positions are appended.
                const std::size_t base = merged.vertexCount();
                merged.positions.insert(merged.positions.end(), bucket->positions.begin(), bucket->positions.end());
                merged.texCoords.insert(merged.texCoords.end(), bucket->texCoords.begin(), bucket->texCoords.end());
                for (uint16_t index : bucket->indices) merged.indices.push_back(static_cast<uint16_t>(base + index));
            }
        }
        // Drawing is set off by the next differing bucket, and the last group has none after it.
        flush();
        if (bound != static_cast<GLuint>(boundBefore)) engine::GL::bindTexture2D(static_cast<GLuint>(boundBefore));
    }
    if (changeBlend) {
        engine::GL::blendFunc(static_cast<GLenum>(src), static_cast<GLenum>(dst));
        // Blending is switched off after the factors are put back, so that setting them cannot
        // leave it on.
        if (!blendOn) glDisable(GL_BLEND);
    }
}

// ---- CAttrAutoRestore ----

namespace CCZqFontRenderUtil {

// Returns the attribute's location, or -1 if the program has none by that name. The enabled state
// is recorded the first time a name is asked for, before it is changed; later calls just switch
// the array, so the destructor still restores the state from before the first call.
int CAttrAutoRestore::getAttrib(const char* name, bool enable) {
    if (!m_program || !name || !*name) return -1;
    auto it = m_locations.find(name);
    if (it == m_locations.end()) {
        const int location = m_program->getAttribLocation(name);
        it = m_locations.emplace(name, location).first;
        if (location >= 0) {
            GLint state = -9999;
            glGetVertexAttribiv(static_cast<GLuint>(location), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &state);
            // The marker value survives only if the query wrote nothing; such an attribute is not
            // recorded and is left alone at the end.
            if (state != -9999) m_enabledBefore.emplace(location, state);
        }
    }
    const int location = it->second;
    if (location >= 0) {
        if (enable) glEnableVertexAttribArray(static_cast<GLuint>(location));
        else glDisableVertexAttribArray(static_cast<GLuint>(location));
    }
    return location;
}

CAttrAutoRestore::~CAttrAutoRestore() {
    if (!m_program) return;
    for (const auto& entry : m_enabledBefore) {
        if (entry.second) glEnableVertexAttribArray(static_cast<GLuint>(entry.first));
        else glDisableVertexAttribArray(static_cast<GLuint>(entry.first));
    }
}

}  // namespace CCZqFontRenderUtil
