#pragma once
// The process-wide table of shader programs by name. The first getInstance() while a GL context
// is current compiles the engine's standard programs and the game's own ones (without a
// context the table stays empty and answers null, so logic-only runs can make nodes):
// "XwShaderPositionTextureColor", "XwShaderETC1ASPositionTextureColor" (colour from unit 0,
// alpha from unit 1), "XwShaderPositionTexture_uTextColor" (glyph alpha times "u_textColor"),
// "ShaderPositionLengthTextureColor" and "ShaderPositionTexture_uColor" among them.
#include <map>
#include <string>

#include "engine/GLProgram.h"

namespace engine {

class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    // Releases every program (before the GL context goes away).
    static void destroyInstance();

    // Null when no program has that name.
    GLProgram* getGLProgram(const std::string& key) const;
    // Retains the program under the key, replacing (and releasing) an older one.
    void addGLProgram(GLProgram* program, const std::string& key);
    // Compiles the built-in programs again, e.g. after the context was recreated.
    void reloadDefaultGLPrograms();
    std::size_t size() const { return m_programs.size(); }

    ~GLProgramCache();

private:
    GLProgramCache() = default;
    void loadDefaultGLPrograms();

    std::map<std::string, GLProgram*> m_programs;
    bool m_defaultsLoaded = false;
};

}  // namespace engine
