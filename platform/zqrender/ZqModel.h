#pragma once
// The render library's 3-D model: meshes, materials and node animation read from an ASCII
// Scene Export (".ASE") file, shared through ZqResManager and drawn through CZqGL. Mesh
// vertices are kept in the mesh's own space; DrawAnimateMesh places each mesh by its node
// transform at an animation tick (the file's ticks: ticks per frame × frames).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zqrender/ZqMath.h"
#include "zqrender/ZqResManager.h"

// Milliseconds of a monotonic clock since its first use.
unsigned zqAppTimeTick();

struct ZqQuat {
    float x = 0, y = 0, z = 0, w = 1;
    static ZqQuat FromAxisAngle(const ZqVector3& axis, float radians);
    ZqQuat operator*(const ZqQuat& o) const;  // o applied first, then this
    static ZqQuat Slerp(const ZqQuat& a, const ZqQuat& b, float t);
    ZqMatrix4 ToMatrix() const;  // row-vector rotation
};

struct ZqModelMaterial {
    std::string name;
    std::string bitmap;  // file name of the diffuse map (folder dropped), "" for none
    float ambient[3] = {0, 0, 0}, diffuse[3] = {1, 1, 1}, specular[3] = {0, 0, 0};
    float shine = 0, transparency = 0;
    std::vector<ZqModelMaterial> subs;
    unsigned texture = 0;     // GL texture of bitmap, made at first draw or by MakeDrawResources
    bool textureTried = false;
};

struct ZqModelMesh {
    struct Group {
        int subMaterial = 0;  // face material id, into the material's subs when it has any
        int first = 0, count = 0;  // vertex range (three per face)
    };
    struct VecKey { int tick; ZqVector3 v; };
    struct RotKey { int tick; ZqQuat q; };  // absolute rotation at the tick

    std::string name;
    ZqMatrix4 tm;  // node transform (mesh space to model space)
    ZqVector3 basePos, baseScale{1, 1, 1};
    ZqQuat baseRot;
    std::vector<float> positions, normals, texcoords;  // per face corner, mesh space
    std::vector<Group> groups;
    int materialRef = -1;
    ZqVector3 boundMin, boundMax;  // mesh space
    bool validBound = false;
    std::vector<VecKey> posKeys, scaleKeys;
    std::vector<RotKey> rotKeys;
    // GL buffers made at the first draw (or by MakeDrawResources): the mesh's distinct corners, interleaved as position,
    // texture coordinates and normal, and the corners' indices into them in face order (the
    // rasteriser then shades each distinct corner once and uploads nothing per draw). Zero
    // when they could not be made: the corner arrays are drawn as they are.
    unsigned vertexBuffer = 0, indexBuffer = 0;
    bool buffersTried = false;

    bool IsAnimated() const { return !posKeys.empty() || !rotKeys.empty() || !scaleKeys.empty(); }
    // The node transform at tick (the static one without animation).
    ZqMatrix4 TransformAt(int tick) const;
};

class CZqGL;

class ZqModel : public ZqResObj {
public:
    enum : uint32_t { kKindModel = 0x8fff0200u };
    enum {
        kMaxTextSize = 32 << 20,
        kMaxVertices = 1 << 20,  // per mesh, also faces and texture vertices
        kMaxMeshes = 1024,
        kMaxMaterials = 1024,
        kMaxKeys = 1 << 16,
        kMaxDepth = 32,
        kMaxKeyTick = 1000000000,  // key ticks lie within ±this, so the span between two fits an int
    };

    // The shared model of a file, or null (and a log line) when it cannot be read.
    static ZqModel* Model(const char* path);
    // Parses ASE text; folder is where its bitmaps are looked up, name (a path) heads the one
    // log line a malformed text gives. Null on malformed input.
    static ZqModel* FromText(const char* text, size_t length, const std::string& folder, const char* name = nullptr);

    // Made with Z up (3ds Max), so the node turns it to Y up; "*ZQ_UPAXIS Y" in the scene says not.
    bool IsNeedTurning() const { return m_needTurning; }
    unsigned m_nStartTick = 0;  // set by the node when it turns the model

    // animation values of the scene
    float GetFrameSpeed() const { return m_frameSpeed; }
    int GetTicksPerFrame() const { return m_ticksPerFrame; }
    int GetFirstFrame() const { return m_firstFrame; }
    int GetLastFrame() const { return m_lastFrame; }

    // Draws every mesh at the tick, placed by transform, through the current CZqGL handler.
    void DrawAnimateMesh(const ZqMatrix4& transform, unsigned tick);
    // Makes now the GL textures that DrawAnimateMesh binds and the meshes' buffers (each read
    // and uploaded once, as the first draw would), so that the first draw uploads nothing.
    // Needs a CZqGL handler; without one it does nothing and the first draw makes them.
    void MakeDrawResources();

    int GetMeshCount() const { return static_cast<int>(m_meshes.size()); }
    const ZqModelMesh* GetMesh(int i) const;
    // The first mesh whose bounding box holds at least one vertex, or null.
    const ZqModelMesh* GetFirstValidMesh() const;
    const std::vector<ZqModelMaterial>& GetMaterials() const { return m_materials; }

    // Projects onto the plane n·p + d = 0 (a floor at height h: n = (0, 1, 0), d = -h) from a
    // light at lightPos (a point light), or along
    // the direction lightPos when directional is true.
    static ZqMatrix4 PlanarShadowMatrix(const ZqVector3& n, float d, const ZqVector3& lightPos, bool directional);

    void OnLost() override;
    ~ZqModel() override;
    bool OnRestore() override { return true; }

private:
    friend class ZqAseReader;
    ZqModel() = default;
    unsigned TextureOf(ZqModelMaterial& m);
    // Makes the mesh's buffers once; true when it has them.
    static bool BuffersOf(ZqModelMesh& mesh, CZqGL* gl);
    // Points the position, texture and normal attributes at the mesh's buffers or its arrays.
    static void BindCorners(ZqModelMesh& mesh, CZqGL* gl);
    // The material a group of a mesh draws with, or null.
    ZqModelMaterial* MaterialOf(const ZqModelMesh& mesh, const ZqModelMesh::Group& group);

    std::string m_folder;
    bool m_needTurning = true;
    float m_frameSpeed = 30;
    int m_ticksPerFrame = 160;
    int m_firstFrame = 0, m_lastFrame = 0;
    std::vector<ZqModelMaterial> m_materials;
    std::vector<ZqModelMesh> m_meshes;
};
