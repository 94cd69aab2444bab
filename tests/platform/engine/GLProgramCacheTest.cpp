// The program cache: the programs the game names, and none until a context exists.
#include "support/DrawingSurface.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Log.h"

namespace {

class ProgramCacheTest : public testsupport::DrawingTest {};

// Names are looked up by string, and the loop repeats the same two checks for each: the cache
// returns a program, and its GL object id is not 0, the value GL keeps for "no program".
TEST_F(ProgramCacheTest, HoldsTheProgramsTheGameNames) {
    const char* names[] = {"XwShaderPositionTextureColor", "XwShaderETC1ASPositionTextureColor",
                           "ShaderPositionLengthTextureColor", "ShaderPositionTexture_uColor",
                           "XwShaderPositionTexture_uTextColor", "ShaderPositionTextureColor",
                           "ShaderPositionColor", "ShaderPosition_uColor", "ShaderPositionTextureColorAlphaTest"};
    auto* cache = engine::GLProgramCache::getInstance();
    for (const char* name : names) {
        engine::GLProgram* program = cache->getGLProgram(name);
        ASSERT_NE(program, nullptr) << name;
        EXPECT_NE(program->getProgram(), 0u) << name;
    }
    engine::GLProgram* text = cache->getGLProgram(engine::GLProgram::XwSHADER_POSITION_TEXTURE_U_TEXT_COLOR);
    // Location 0 is valid in GL, so found names are tested with >= 0 and only -1 means absent.
    EXPECT_GE(text->getUniformLocation("u_textColor"), 0);
    EXPECT_GE(text->getAttribLocation("a_position"), 0);
    EXPECT_EQ(text->getUniformLocation("u_missing"), -1);
    // GL sets uniforms on the program in use, so this comes before the uniform call.
    text->use();
    text->setUniformLocationWith4f(-1, 1, 2, 3, 4);  // a missing uniform changes nothing
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(cache->getGLProgram("NoSuchProgram"), nullptr);
}

TEST_F(ProgramCacheTest, WaitsForAContextInsteadOfStayingEmpty) {
    // An earlier test may have left a filled cache, so it is dropped to make the next
    // getInstance() build one with no context.
    engine::GLProgramCache::destroyInstance();
    {
        // Logic-only code makes nodes before any surface exists.
        struct NoContext {
            NoContext() { testsupport::DrawingSurface::suspend(); }
            ~NoContext() { testsupport::DrawingSurface::resume(); }
        } none;
        engine::ScopedLogCapture log;
        EXPECT_EQ(engine::GLProgramCache::getInstance()->size(), 0u);
        EXPECT_EQ(log.lines(), 0) << "no context is no error";
    }
    // This is the instance built without a context: it has to fill itself now that the surface is
    // back.
    EXPECT_NE(engine::GLProgramCache::getInstance()->getGLProgram("XwShaderPositionTextureColor"), nullptr);
    engine::GLProgramCache::destroyInstance();
}

}  // namespace
