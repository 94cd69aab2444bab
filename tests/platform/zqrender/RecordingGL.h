#pragma once
// A CZqGL handler that records what the library asks of GL instead of calling it, so font and
// model drawing can be checked without a context.
#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

#include "zqrender/ZqGL.h"

class RecordingGL : public CZqGL {
public:
    RecordingGL() { CZqGL::GLHandlerRegist(this); }
    ~RecordingGL() override { CZqGL::GLHandlerUnregist(this); }

    void GenTextures(int n, unsigned* t) override { for (int i = 0; i < n; ++i) t[i] = ++lastTexture; }
    void DeleteTextures(int, const unsigned*) override {}
    void BindTexture(unsigned, unsigned t) override { bound = t; }
    void ActiveTexture(unsigned) override {}
    void TexParameteri(unsigned, unsigned, int) override {}
    void PixelStorei(unsigned, int) override {}
    void TexImage2D(unsigned, int, int, int, int, unsigned, unsigned, const void*) override { ++uploads; }
    void TexSubImage2D(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) override { ++uploads; }
    void GenBuffers(int n, unsigned* b) override { for (int i = 0; i < n; ++i) b[i] = ++lastBuffer; }
    void DeleteBuffers(int, const unsigned*) override {}
    void BindBuffer(unsigned target, unsigned b) override { (target == GL_ARRAY_BUFFER ? arrayBuffer : elementBuffer) = b; }
    void BufferData(unsigned target, long size, const void* data, unsigned) override {
        std::vector<unsigned char>& into = target == GL_ARRAY_BUFFER ? vertexBytes : indexBytes;
        into.resize(static_cast<size_t>(size));
        if (data && size > 0) std::memcpy(into.data(), data, into.size());
        ++bufferUploads;
    }
    void EnableVertexAttribArray(unsigned) override {}
    void DisableVertexAttribArray(unsigned) override {}
    void VertexAttribPointer(unsigned index, int size, unsigned, bool, int, const void* p) override {
        if (index < 4) { pointers[index] = static_cast<const float*>(p); sizes[index] = size; }
    }
    void DrawElements(unsigned mode, int count, unsigned, const void* indices) override {
        draws.push_back({mode, count, bound, static_cast<const unsigned short*>(indices), pointers[0], sizes[0],
                         elementBuffer});
    }
    void DrawArrays(unsigned mode, int, int count) override {
        draws.push_back({mode, count, bound, nullptr, pointers[0], sizes[0], 0});
    }
    void Enable(unsigned cap) override { enabled.push_back(cap); }
    void Disable(unsigned cap) override { disabled.push_back(cap); }
    void DepthMask(bool) override {}
    void BlendFunc(unsigned, unsigned) override {}
    void Color4ub(uint8_t r, uint8_t g, uint8_t b, uint8_t a, const char*) override {
        lastColor[0] = r; lastColor[1] = g; lastColor[2] = b; lastColor[3] = a;
    }
    void PushMatrix() override { ++pushes; }
    void PopMatrix() override { ++pops; }
    void MultMatrixf(const float* m) override { for (int i = 0; i < 16; ++i) lastMult[i] = m[i]; ++mults; }

    struct Draw {
        unsigned mode;
        int count;
        unsigned texture;
        const unsigned short* indices;  // valid only during the call; an offset with an index buffer
        const float* positions;         // or an offset into the bound array buffer
        int positionSize;
        unsigned indexBuffer;           // bound when the draw was asked for, 0 none
    };
    std::vector<Draw> draws;
    std::vector<unsigned> enabled, disabled;
    const float* pointers[4] = {};
    int sizes[4] = {};
    unsigned lastTexture = 0, bound = 0;
    // Made-up buffer names start far above those a real context hands out: a model freed while
    // a context is current deletes its names there, which then name no real buffer.
    unsigned lastBuffer = 1u << 30, arrayBuffer = 0, elementBuffer = 0;
    std::vector<unsigned char> vertexBytes, indexBytes;  // the last upload to each kind of buffer
    int bufferUploads = 0;
    int uploads = 0, pushes = 0, pops = 0, mults = 0;
    uint8_t lastColor[4] = {};
    float lastMult[16] = {};
};
