// zqspr: checks a ".zqspr" sprite file and draws one of its scenes or multi-scenes at a time
// into a PNG, so a fixture can be looked at.
//
//   zqspr FILE                                   check the file and list its content
//   zqspr FILE --scene NAME|--mscene NAME [--time MS] [--loop] [--size WxH] --out OUT.png
//
// The picture frames what is drawn at that time (its bounding area with a margin) unless
// --size is given, which shows the sprite's area from (0, 0). Exit status: 0 done, 1 the file
// is invalid or nothing could be drawn, 2 wrong arguments.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "zqrender/ZqGL.h"
#include "zqrender/ZqSprite.h"

namespace {

// An empty scene and mscene mean listing. A width of 0 means that --size was not given, which is
// unambiguous because parse refuses sizes below 1.
struct Options {
    std::string file, scene, mscene, out;
    unsigned time = 0;
    bool loop = false;
    int width = 0, height = 0;
};

int usage() {
    std::fprintf(stderr,
                 "usage: zqspr FILE [--scene NAME | --mscene NAME] [--time MS] [--loop] [--size WxH] [--out OUT.png]\n");
    return 2;
}

// An option that lacks its value matches no branch and, as it starts with '-', is not taken for
// the file either, so it ends in the final return false. So does a second file name. A repeated
// option replaces the earlier value.
bool parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--scene" && hasValue) o->scene = argv[++i];
        else if (a == "--mscene" && hasValue) o->mscene = argv[++i];
        else if (a == "--out" && hasValue) o->out = argv[++i];
        else if (a == "--time" && hasValue) o->time = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--size" && hasValue) {
            // Both numbers must be present: "640x480" sets 640 and 480, while "640" converts one
            // field and is refused. The upper limit is the same 4096 that render clamps to.
            if (std::sscanf(argv[++i], "%dx%d", &o->width, &o->height) != 2 || o->width < 1 || o->height < 1 ||
                o->width > 4096 || o->height > 4096)
                return false;
        } else if (a == "--loop") o->loop = true;
        else if (!a.empty() && a[0] != '-' && o->file.empty()) o->file = a;
        else return false;
    }
    // Naming both a scene and a multi-scene is refused, so render can decide by looking at scene
    // alone.
    return !o->file.empty() && (o->scene.empty() || o->mscene.empty());
}

// Needs no GL context; only render makes one, so a file can be checked on a machine without GL.
void list(ZqSprite* s) {
    ZqXSprAni* a = s->GetXSprAni();
    std::printf("%s: valid\n", s->GetFileName());
    std::printf("  pictures %d, sheets %d\n", s->GetImageCount(), a->GetSheetCount());
    for (int i = 0; i < a->GetSceneCount(); ++i)
        std::printf("  scene %d \"%s\": %d layers, %u ms\n", i, a->GetScenePt(i)->GetName(),
                    a->GetScenePt(i)->GetLayerCount(), a->GetScenePlayTime(i));
    for (int i = 0; i < a->GetMSceneCount(); ++i) {
        const XMSceneData* m = a->GetMScenePt(i);
        std::printf("  multi-scene %d \"%s\": %d tracks, %d sounds, %d scripts, %u ms\n", i, m->GetName(),
                    m->GetTrackCount(), m->GetSoundCount(), m->GetScriptCount(), m->GetPlayTime());
        for (int t = 0; t < m->GetTrackCount(); ++t) {
            const XTrackData* tr = m->GetTrackPt(t);
            std::printf("    track %d \"%s\" kind %d start %u\n", t, tr->GetName(), tr->GetKind(), tr->GetStartTime());
        }
    }
}

// Makes an offscreen GL ES 2 context current and leaves a framebuffer of the given size bound,
// which render then draws into and reads back.
bool makeContext(int width, int height, GLuint* fbo) {
    // The extension entry point is looked up at run time; if the lookup gives null, the default
    // display is used instead.
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay d = getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                              : eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, nullptr, nullptr)) return false;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config;
    EGLint n = 0;
    // eglChooseConfig can succeed with no matching config, so the count is tested as well.
    if (!eglChooseConfig(d, attribs, &config, 1, &n) || n < 1) return false;
    const EGLint ctxAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext c = eglCreateContext(d, config, EGL_NO_CONTEXT, ctxAttribs);
    // The context is made current without any surface, so there is no default framebuffer to draw
    // to; the texture attached below takes its place.
    if (c == EGL_NO_CONTEXT || !eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, c)) return false;
    GLuint colour = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    // The null pointer allocates storage with undefined content, which is why render clears before
    // it draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, *fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// rgba must hold width * height * 4 bytes, without padding between rows.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns nonzero, so a
    // failure in any png call below also runs this cleanup. The null tests come first because
    // png_jmpbuf needs a valid png.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // GL rows run bottom up; PNG rows top down.
    for (int y = height - 1; y >= 0; --y)
        png_write_row(png, const_cast<png_bytep>(rgba.data() + size_t(y) * size_t(width) * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose flushes what is still buffered, so its result also reports a late write error such as
    // a full disk.
    return std::fclose(f) == 0;
}

// Returns the exit status for main. Name and area are settled before the context is made, since
// the area decides the size of the framebuffer.
int render(ZqSprite* s, const Options& o) {
    ZqXSprAni* a = s->GetXSprAni();
    bool isScene = !o.scene.empty();
    int n = isScene ? a->GetScene(o.scene.c_str()) : a->GetMScene(o.mscene.c_str());
    if (n < 0) {
        std::fprintf(stderr, "zqspr: no %s named \"%s\"\n", isScene ? "scene" : "multi-scene",
                     isScene ? o.scene.c_str() : o.mscene.c_str());
        return 1;
    }
    // With --size this is the final area; otherwise the bounding area found below replaces both
    // corners.
    ZqVector2 lo(0, 0), hi(float(o.width), float(o.height));
    if (!o.width) {
        bool any = isScene ? a->GetSceneBoundingArea(n, o.time, o.loop, &lo, &hi)
                           : a->GetMSceneBoundingArea(n, o.time, o.loop, &lo, &hi);
        if (!any) {
            std::fprintf(stderr, "zqspr: nothing is drawn at %u ms\n", o.time);
            return 1;
        }
        // The margin goes on every side: (10, 20)-(110, 70) becomes (6, 16)-(114, 74), a picture
        // of 108 x 58.
        lo = lo - ZqVector2(4, 4);
        hi = hi + ZqVector2(4, 4);
    }
    // Adding 0.5 before the cast rounds to the nearest pixel: 107.6 gives 108 and 107.4 gives 107.
    // The clamp keeps at least one pixel and at most 4096; a larger area is cut off at the hi
    // side, not scaled down.
    int width = std::max(1, std::min(4096, int(hi.x - lo.x + 0.5f)));
    int height = std::max(1, std::min(4096, int(hi.y - lo.y + 0.5f)));
    GLuint fbo = 0;
    if (!makeContext(width, height, &fbo)) {
        std::fprintf(stderr, "zqspr: no GL ES 2 context on this machine\n");
        return 1;
    }
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    // Pixels that no draw call touches stay fully transparent in the PNG.
    glClear(GL_COLOR_BUFFER_BIT);
    CZqGL gl;
    // gl is a local object, so it has to be unregistered before this function returns; there is no
    // return between the two calls.
    CZqGL::GLHandlerRegist(&gl);
    gl.UseLibraryProgram();
    gl.MatrixMode(0x1701);
    // The span is built from the rounded width and height rather than from hi, so one sprite unit
    // covers exactly one pixel.
    gl.LoadMatrixf(ZqMatrix4::OrthoRH(lo.x, lo.x + float(width), lo.y, lo.y + float(height), -1, 1).m);
    gl.MatrixMode(0x1700);
    gl.LoadIdentity();
    // n is an index into either the scenes or the multi-scenes, so the draw call must match the
    // lookup that gave it.
    if (isScene) a->DrawScene(ZqMatrix3(), n, o.time, o.loop, ZqColorB(), nullptr);
    else a->DrawMultiScene(ZqMatrix3(), n, o.time, o.loop, ZqColorB(), nullptr);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    // Reads the framebuffer that makeContext left bound. At four bytes a pixel, rows already meet
    // GL's default pack alignment, so they arrive without padding as writePng expects.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    CZqGL::GLHandlerUnregist(&gl);
    if (!writePng(o.out, width, height, pixels)) {
        std::fprintf(stderr, "zqspr: cannot write %s\n", o.out.c_str());
        return 1;
    }
    // The area is printed as it was before rounding and clamping, so it can differ slightly from
    // the picture size, or by more when 4096 cut it.
    std::printf("%s: %d x %d, area (%g, %g)-(%g, %g) at %u ms, %u draw calls\n", o.out.c_str(), width, height,
                lo.x, lo.y, hi.x, hi.y, o.time, CZqGL::GetDrawCalls());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, &o)) return usage();
    bool draw = !o.scene.empty() || !o.mscene.empty();
    // Checked before the sprite is loaded, so a forgotten --out counts as wrong arguments with
    // status 2.
    if (draw && o.out.empty()) return usage();
    // The library resolves relative paths against its content folders; the tool takes paths
    // as the shell gives them.
    char full[4096];
    // Gives an absolute path with links resolved, and fails if the file does not exist.
    if (!realpath(o.file.c_str(), full)) {
        std::fprintf(stderr, "zqspr: no file %s\n", o.file.c_str());
        return 1;
    }
    ZqSprite* s = ZqSprite::Sprite(full);
    if (!s) return 1;  // the library logged why
    int status = 0;
    if (draw) status = render(s, o);
    else list(s);
    // render returns a status on failure instead of exiting, so the sprite is released on every
    // path after a successful load.
    s->Release();
    return status;
}
