/*
 * Loads shared models, samples their node animation and draws them. Model asks the resource
 * manager, whose factory reads the file and hands its text to FromText. Drawing walks the meshes,
 * takes each node transform at the tick, multiplies it by the caller's transform and makes one
 * draw call per material group. Textures and vertex buffers are made on first use and marked as
 * tried, so a failure is not repeated each frame; OnLost clears names and marks so that the next
 * draw makes them again. Matrices serve row vectors, so the leftmost factor applies first.
 */
#include "zqrender/ZqModel.h"

#include <GLES2/gl2.h>
#include <EGL/egl.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <png.h>

#include "engine/Log.h"
#include "engine/PathJoin.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqGL.h"

// The first call sets the start and so returns about 0. With a 32-bit unsigned the count wraps
// after some 49.7 days, so compare two ticks by unsigned subtraction, not by size.
unsigned zqAppTimeTick() {
    using clock = std::chrono::steady_clock;
    static const clock::time_point start = clock::now();
    return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count());
}

// The half angle goes into the quaternion: a quarter turn about Z gives (0, 0, 0.7071, 0.7071). An
// axis whose normalised length is zero gives the identity, whatever the angle.
ZqQuat ZqQuat::FromAxisAngle(const ZqVector3& axis, float radians) {
    ZqVector3 a = axis.Normalized();
    if (a.Length() == 0) return ZqQuat();
    float s = std::sin(radians * 0.5f);
    return ZqQuat{a.x * s, a.y * s, a.z * s, std::cos(radians * 0.5f)};
}

ZqQuat ZqQuat::operator*(const ZqQuat& o) const {
    return ZqQuat{w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                  w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

ZqQuat ZqQuat::Slerp(const ZqQuat& a, const ZqQuat& b0, float t) {
    ZqQuat b = b0;
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; flipping b when the dot product is
    // negative makes the blend take the shorter way round.
    if (cosom < 0) { cosom = -cosom; b = ZqQuat{-b.x, -b.y, -b.z, -b.w}; }
    float k0 = 1 - t, k1 = t;
    // Nearly equal rotations keep the linear weights: the sine would be close to zero as a
    // divisor, and a dot product rounded above 1 would make acos return NaN. The normalisation
    // below brings the linear blend back to unit length.
    if (cosom < 0.9995f) {
        float om = std::acos(cosom), so = std::sin(om);
        k0 = std::sin((1 - t) * om) / so;
        k1 = std::sin(t * om) / so;
    }
    ZqQuat r{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1};
    float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    if (len > 0) { r.x /= len; r.y /= len; r.z /= len; r.w /= len; }
    return r;
}

ZqMatrix4 ZqQuat::ToMatrix() const {
    // The column-vector rotation, stored transposed for row vectors.
    const float R[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                           {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                           {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
    ZqMatrix4 m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.m[i * 4 + j] = R[j][i];
    return m;
}

namespace {

// Needs at least one key, sorted by tick. With keys at 0, 160 and 320, tick 200 gives index 1 and
// t = 40 / 160 = 0.25. Before the first key and after the last the end key is held with t = 0, so
// a caller may read key i + 1 only when t is not 0. Between the ends, the last of several keys
// with equal ticks is taken.
template <typename Key>
size_t segment(const std::vector<Key>& keys, int tick, float& t) {
    // Index of the key at or before tick; t is the way to the next one.
    t = 0;
    if (tick <= keys.front().tick) return 0;
    if (tick >= keys.back().tick) return keys.size() - 1;
    auto next = std::upper_bound(keys.begin(), keys.end(), tick, [](int t, const Key& k) { return t < k.tick; });
    size_t i = static_cast<size_t>(next - keys.begin()) - 1;
    // Ticks span up to twice the int range: the way between two keys is taken in 64 bits.
    const int64_t span = int64_t(keys[i + 1].tick) - keys[i].tick;
    t = span > 0 ? float(double(int64_t(tick) - keys[i].tick) / double(span)) : 0;
    return i;
}

ZqVector3 sampleVec(const std::vector<ZqModelMesh::VecKey>& keys, int tick, const ZqVector3& def) {
    if (keys.empty()) return def;
    float t;
    size_t i = segment(keys, tick, t);
    if (t == 0) return keys[i].v;
    return keys[i].v + (keys[i + 1].v - keys[i].v) * t;
}

}  // namespace

// With any track present tm is not used: the transform is rebuilt from scale, rotation and
// translation, in that order, and a part without a track takes its base value. A node with only
// position keys thus keeps its base rotation and scale.
ZqMatrix4 ZqModelMesh::TransformAt(int tick) const {
    if (!IsAnimated()) return tm;
    ZqVector3 p = sampleVec(posKeys, tick, basePos);
    ZqVector3 s = sampleVec(scaleKeys, tick, baseScale);
    ZqQuat q = baseRot;
    if (!rotKeys.empty()) {
        float t;
        size_t i = segment(rotKeys, tick, t);
        q = t == 0 ? rotKeys[i].q : ZqQuat::Slerp(rotKeys[i].q, rotKeys[i + 1].q, t);
    }
    return ZqMatrix4::Scale(s.x, s.y, s.z) * q.ToMatrix() * ZqMatrix4::Translation(p.x, p.y, p.z);
}

class ZqModelFactory : public ZqResObjFactory {
public:
    ZqResObj* onNew(const char* path, uint32_t) override {
        unsigned long size = 0;
        unsigned char* data = ZqFileUtils::GetFileData(path, "rb", &size);
        if (!data) {
            engine::logError("ZqModel: cannot read model file '%s'", path);
            return nullptr;
        }
        // Bitmaps are looked up in the model's own folder, so the path is cut here and the slash
        // is added for TextureOf, which simply appends the file name.
        const std::string folder = engine::withSlash(ZqFileUtils::ExtractFolder(path));
        ZqModel* model = ZqModel::FromText(reinterpret_cast<const char*>(data), size, folder, path);
        // The parser copies the words it keeps, so the buffer can go whether or not a model came
        // back.
        delete[] data;
        return model;
    }
};

ZqModel* ZqModel::Model(const char* path) {
    if (!path || !*path) return nullptr;
    static ZqModelFactory factory;
    // The cast holds only while nothing but this factory's models is filed under kKindModel.
    return static_cast<ZqModel*>(ZqResManager::Singleton()->FindOrNew(path, kKindModel, &factory));
}

const ZqModelMesh* ZqModel::GetMesh(int i) const {
    if (i < 0 || i >= GetMeshCount()) return nullptr;
    return &m_meshes[static_cast<size_t>(i)];
}

const ZqModelMesh* ZqModel::GetFirstValidMesh() const {
    for (const ZqModelMesh& m : m_meshes) {
        if (m.validBound) return &m;
    }
    return nullptr;
}

unsigned ZqModel::TextureOf(ZqModelMaterial& m) {
    if (m.textureTried) return m.texture;
    CZqGL* gl = CZqGL::getInstance();
    if (!gl || m.bitmap.empty()) return 0;
    // Marked only once there is a handler and a bitmap name, so a call made before GL is ready can
    // be repeated later. From here on a missing or unreadable file is logged once and gives 0
    // until OnLost.
    m.textureTried = true;
    std::string path = m_folder + m.bitmap;
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData(path.c_str(), "rb", &size);
    if (!data) {
        engine::logError("ZqModel: texture '%s' not found", path.c_str());
        return 0;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    std::vector<unsigned char> pixels;
    bool ok = png_image_begin_read_from_memory(&image, data, size) != 0;
    // The size is checked between reading the header and allocating the pixels: 4096 × 4096 RGBA
    // is 64 MiB, the most that is ever reserved. A read that was begun but is not finished has to
    // be freed by hand.
    if (ok && (image.width == 0 || image.height == 0 || image.width > 4096 || image.height > 4096)) {
        png_image_free(&image);
        ok = false;
    }
    if (ok) {
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    }
    delete[] data;
    if (!ok) {
        engine::logError("ZqModel: texture '%s' is not a PNG it can read", path.c_str());
        return 0;
    }
    gl->GenTextures(1, &m.texture);
    gl->BindTexture(GL_TEXTURE_2D, m.texture);
    // OpenGL ES 2.0 samples a texture whose sides are not powers of two only with clamped edges
    // and a filter without mipmaps; the GL defaults have neither. Coordinates outside 0 to 1
    // therefore repeat the edge pixels instead of tiling.
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(image.width), static_cast<int>(image.height), GL_RGBA,
                   GL_UNSIGNED_BYTE, pixels.data());
    return m.texture;
}

// A mesh without a reference (-1) has no material. With 3 sub-materials, face id 4 picks 4 % 3 =
// 1. Only one level is followed: the subs of a sub-material are never drawn.
ZqModelMaterial* ZqModel::MaterialOf(const ZqModelMesh& mesh, const ZqModelMesh::Group& group) {
    if (mesh.materialRef < 0 || mesh.materialRef >= static_cast<int>(m_materials.size())) return nullptr;
    ZqModelMaterial* mat = &m_materials[static_cast<size_t>(mesh.materialRef)];
    // Face ids pick a sub-material, wrapping as the exporter does.
    if (!mat->subs.empty()) mat = &mat->subs[static_cast<size_t>(group.subMaterial) % mat->subs.size()];
    return mat;
}

void ZqModel::MakeDrawResources() {
    CZqGL* gl = CZqGL::getInstance();
    if (!gl) return;
    for (ZqModelMesh& mesh : m_meshes) {
        if (mesh.positions.empty()) continue;
        BuffersOf(mesh, gl);
        for (const ZqModelMesh::Group& g : mesh.groups)
            if (ZqModelMaterial* mat = MaterialOf(mesh, g)) TextureOf(*mat);
    }
}

namespace {
constexpr int kCornerFloats = 8;  // position 3, texture coordinates 2, normal 3

// A byte offset into the bound buffer, in the pointer GL takes for it.
const void* bufferOffset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }
}  // namespace

bool ZqModel::BuffersOf(ZqModelMesh& mesh, CZqGL* gl) {
    // A failure is remembered too: the mesh then goes on being drawn from its arrays, without the
    // search for equal corners being run again.
    if (mesh.buffersTried) return mesh.vertexBuffer != 0;
    mesh.buffersTried = true;
    const size_t corners = mesh.positions.size() / 3;
    if (mesh.texcoords.size() != corners * 2 || mesh.normals.size() != corners * 3) return false;
    // Corners alike to the bit share one vertex: the shaders see exactly the values they did.
    std::map<std::array<uint32_t, kCornerFloats>, uint16_t> seen;
    std::vector<float> vertices;
    std::vector<uint16_t> indices;
    indices.reserve(corners);
    for (size_t i = 0; i < corners; ++i) {
        const float corner[kCornerFloats] = {mesh.positions[i * 3],     mesh.positions[i * 3 + 1],
                                             mesh.positions[i * 3 + 2], mesh.texcoords[i * 2],
                                             mesh.texcoords[i * 2 + 1], mesh.normals[i * 3],
                                             mesh.normals[i * 3 + 1],   mesh.normals[i * 3 + 2]};
        // Comparing bit patterns gives the map a strict order even for NaN, which float comparison
        // would not, and keeps 0 and -0 apart.
        std::array<uint32_t, kCornerFloats> key;
        std::memcpy(key.data(), corner, sizeof(corner));
        auto found = seen.find(key);
        if (found == seen.end()) {
            if (seen.size() > 0xffff) return false;  // past 16-bit indices: drawn from the arrays
            // The new index is the number of vertices so far, which is where the corner lands in
            // the vertices array; the two must grow together.
            found = seen.emplace(key, static_cast<uint16_t>(seen.size())).first;
            vertices.insert(vertices.end(), corner, corner + kCornerFloats);
        }
        // There is one index per corner, in corner order, so a group's first and count fit the
        // index buffer and the plain arrays alike.
        indices.push_back(found->second);
    }
    unsigned names[2] = {0, 0};
    gl->GenBuffers(2, names);
    if (!names[0] || !names[1]) {
        // GL ignores a zero name on deletion, so this frees whichever of the two was made.
        if (names[0] || names[1]) gl->DeleteBuffers(2, names);
        return false;
    }
    gl->BindBuffer(GL_ARRAY_BUFFER, names[0]);
    gl->BufferData(GL_ARRAY_BUFFER, static_cast<long>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, names[1]);
    gl->BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<long>(indices.size() * sizeof(uint16_t)), indices.data(),
                   GL_STATIC_DRAW);
    gl->BindBuffer(GL_ARRAY_BUFFER, 0);
    gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    mesh.vertexBuffer = names[0];
    mesh.indexBuffer = names[1];
    return true;
}

void ZqModel::BindCorners(ZqModelMesh& mesh, CZqGL* gl) {
    gl->EnableVertexAttribArray(CZqGL::kAttribPosition);
    gl->EnableVertexAttribArray(CZqGL::kAttribTexCoord);
    gl->EnableVertexAttribArray(CZqGL::kAttribNormal);
    if (BuffersOf(mesh, gl)) {
        // A vertex takes 32 bytes: position at 0, texture coordinates at 12, normal at 20.
        const int stride = kCornerFloats * sizeof(float);
        gl->BindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        gl->VertexAttribPointer(CZqGL::kAttribPosition, 3, GL_FLOAT, false, stride, bufferOffset(0));
        gl->VertexAttribPointer(CZqGL::kAttribTexCoord, 2, GL_FLOAT, false, stride, bufferOffset(3 * sizeof(float)));
        gl->VertexAttribPointer(CZqGL::kAttribNormal, 3, GL_FLOAT, false, stride, bufferOffset(5 * sizeof(float)));
        // Each attribute has already recorded the vertex buffer, so it can be unbound. The index
        // buffer must stay bound, since DrawElements reads it at the draw; DrawAnimateMesh unbinds
        // it.
        gl->BindBuffer(GL_ARRAY_BUFFER, 0);
        gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        return;
    }
    // Plain pointers are read at the draw call, not here, so the mesh's arrays must stay unchanged
    // until then.
    gl->VertexAttribPointer(CZqGL::kAttribPosition, 3, GL_FLOAT, false, 0, mesh.positions.data());
    gl->VertexAttribPointer(CZqGL::kAttribTexCoord, 2, GL_FLOAT, false, 0, mesh.texcoords.data());
    gl->VertexAttribPointer(CZqGL::kAttribNormal, 3, GL_FLOAT, false, 0, mesh.normals.data());
}

void ZqModel::DrawAnimateMesh(const ZqMatrix4& transform, unsigned tick) {
    CZqGL* gl = CZqGL::getInstance();
    if (!gl) return;
    // Clamped so that the conversion cannot turn a large tick negative and jump back to the first
    // key. Key ticks end at 1000000000, so a clamped tick still holds the last key.
    const int t = static_cast<int>(std::min<unsigned>(tick, 2000000000u));
    for (ZqModelMesh& mesh : m_meshes) {
        if (mesh.positions.empty()) continue;
        ZqMatrix4 world = mesh.TransformAt(t) * transform;
        gl->PushMatrix();
        gl->MultMatrixf(world.m);
        BindCorners(mesh, gl);
        for (const ZqModelMesh::Group& g : mesh.groups) {
            ZqModelMaterial* mat = MaterialOf(mesh, g);
            // A group without a material or a readable bitmap binds 0, or it would draw with the
            // previous group's texture.
            gl->BindTexture(GL_TEXTURE_2D, mat ? TextureOf(*mat) : 0);
            if (mesh.indexBuffer)
                gl->DrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_SHORT, bufferOffset(g.first * sizeof(uint16_t)));
            else
                gl->DrawArrays(GL_TRIANGLES, g.first, g.count);
        }
        // The engine's other draws read client arrays: no buffer stays bound.
        if (mesh.indexBuffer) gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gl->PopMatrix();
    }
}

// The result is homogeneous and needs the division by w. For the plane y = 0 and the direction (1,
// 2, 0), dot is 2; the point (0, 4, 0) becomes (-4, 0, 0, 2), which is (-2, 0, 0) on the floor. A
// direction parallel to the plane gives w = 0 and no shadow point.
ZqMatrix4 ZqModel::PlanarShadowMatrix(const ZqVector3& n, float d, const ZqVector3& lightPos, bool directional) {
    const float P[4] = {n.x, n.y, n.z, d};
    const float L[4] = {lightPos.x, lightPos.y, lightPos.z, directional ? 0.0f : 1.0f};
    const float dot = P[0] * L[0] + P[1] * L[1] + P[2] * L[2] + P[3] * L[3];
    ZqMatrix4 m;
    // Column-vector S = dot·I − L·Pᵀ, stored transposed for row vectors.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m.m[i * 4 + j] = (i == j ? dot : 0.0f) - L[j] * P[i];
    return m;
}

ZqModel::~ZqModel() {
    // Names of a lost context are forgotten (OnLost); without a current one there is nothing to free.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return;
    for (ZqModelMesh& mesh : m_meshes) {
        const GLuint names[2] = {mesh.vertexBuffer, mesh.indexBuffer};
        if (names[0] || names[1]) glDeleteBuffers(2, names);
    }
}

// The names died with their context and are zeroed, not deleted, because a new context may give
// the same numbers to other objects. Buffers can be rebuilt from the corner arrays kept in memory,
// and textures are read from their files again. Two levels of materials are enough, as MaterialOf
// goes no deeper.
void ZqModel::OnLost() {
    for (ZqModelMesh& mesh : m_meshes) {
        mesh.vertexBuffer = mesh.indexBuffer = 0;
        mesh.buffersTried = false;
    }
    for (ZqModelMaterial& m : m_materials) {
        m.texture = 0;
        m.textureTried = false;
        for (ZqModelMaterial& s : m.subs) {
            s.texture = 0;
            s.textureTried = false;
        }
    }
}
