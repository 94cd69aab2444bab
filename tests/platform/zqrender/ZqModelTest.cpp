/*
 * Loads a small animated quad from its ASE text and checks what the model holds, where its node
 * stands at a given tick, what it draws and which damaged texts it refuses. Tests that need a
 * variant edit or cut the string from quadText and pass it to ZqModel::FromText, while
 * ZqModel::Model loads by path and shares the result. Draws are observed through a RecordingGL,
 * which acts as the GL handler while it is in scope.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingGL.h"
#include "engine/Log.h"
#include "zqrender/ZqModel.h"

namespace {

const std::string kQuadPath = std::string(GAME_FIXTURE_DIR) + "/zqfont/quad.ASE";

std::string quadText() {
    std::ifstream in(kQuadPath, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Changes the first match only. A pattern that isn't found returns the text as it was, and the
// tests still notice: the untouched quad loads where null is expected, and it still needs turning.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Counts matches that don't overlap, resuming after the end of each. The searched string must not
// be empty, or the search would stay in place for ever.
int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

void expectPoint(const ZqVector3& p, float x, float y, float z) {
    EXPECT_NEAR(p.x, x, 1e-4);
    EXPECT_NEAR(p.y, y, 1e-4);
    EXPECT_NEAR(p.z, z, 1e-4);
}

}  // namespace

TEST(ZqModel, ReadsMeshesMaterialsAndAnimationValues) {
    ZqModel* model = ZqModel::Model(kQuadPath.c_str());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(ZqModel::Model(kQuadPath.c_str()), model);  // shared
    // Gives back the second share, taken by the comparison above; the first keeps the model alive
    // until the end of the test.
    model->Release();

    EXPECT_TRUE(model->IsNeedTurning());
    EXPECT_FLOAT_EQ(model->GetFrameSpeed(), 30);
    EXPECT_EQ(model->GetTicksPerFrame(), 160);
    EXPECT_EQ(model->GetFirstFrame(), 0);
    // Ten frames of 160 ticks end at tick 1600, where the quad's last position sample lies.
    EXPECT_EQ(model->GetLastFrame(), 10);
    ASSERT_EQ(model->GetMeshCount(), 1);
    const ZqModelMesh* mesh = model->GetFirstValidMesh();
    ASSERT_EQ(mesh, model->GetMesh(0));
    EXPECT_EQ(mesh->name, "Quad01");
    // Positions are kept per face corner and not per vertex: two faces of three corners with three
    // floats each, 18 in all.
    ASSERT_EQ(mesh->positions.size(), 2u * 3 * 3);
    // The file's vertices are in model space; the mesh keeps them around its node.
    expectPoint(mesh->boundMin, -1, -1, 0);
    expectPoint(mesh->boundMax, 1, 1, 2);
    ASSERT_EQ(mesh->groups.size(), 1u);
    EXPECT_EQ(mesh->groups[0].count, 6);
    ASSERT_EQ(model->GetMaterials().size(), 1u);
    EXPECT_EQ(model->GetMaterials()[0].bitmap, "dice_face.png");  // the exporter's folder is dropped
    EXPECT_FLOAT_EQ(model->GetMaterials()[0].diffuse[1], 0.7f);
    model->Release();
}

TEST(ZqModel, AnimatedNodeMovesAndTurnsWithTheTick) {
    std::string text = quadText();
    ZqModel* model = ZqModel::FromText(text.data(), text.size(), "");
    ASSERT_NE(model, nullptr);
    const ZqModelMesh* mesh = model->GetMesh(0);
    expectPoint(mesh->TransformAt(0).TransformPoint(ZqVector3(1, 0, 0)), 11, 0, 0);
    expectPoint(mesh->TransformAt(800).TransformPoint(ZqVector3(0, 0, 0)), 10, 10, 0);
    // A quarter turn about z by the last sample: +x goes to +y.
    expectPoint(mesh->TransformAt(1600).TransformPoint(ZqVector3(1, 0, 0)), 10, 21, 0);
    // By the last key the turn takes (1, 0, 0) to (0, 1, 0) and the node adds (10, 20, 0), which
    // gives (10, 21, 0); later ticks don't extrapolate.
    expectPoint(mesh->TransformAt(5000).TransformPoint(ZqVector3(1, 0, 0)), 10, 21, 0);  // held after the last key
    model->Release();
}

TEST(ZqModel, DrawAnimateMeshDrawsEachMaterialGroupThroughTheHandler) {
    std::string text = quadText();
    ZqModel* model = ZqModel::FromText(text.data(), text.size(), "/no/such/folder/");
    ASSERT_NE(model, nullptr);
    {
        engine::ScopedLogCapture quiet;  // the bitmap is absent: drawn untextured
        // The recorder is the handler only until this block closes, which is why the draw after
        // the block finds none.
        RecordingGL gl;
        model->DrawAnimateMesh(ZqMatrix4::Translation(0, 0, 5), 800);
        ASSERT_EQ(gl.draws.size(), 1u);
        EXPECT_EQ(gl.draws[0].count, 6);
        EXPECT_EQ(gl.draws[0].positionSize, 3);
        EXPECT_EQ(gl.pushes, 1);
        EXPECT_EQ(gl.pops, 1);
        // The matrix given to GL is the node at the tick, then the caller's transform.
        ZqMatrix4 expected = model->GetMesh(0)->TransformAt(800) * ZqMatrix4::Translation(0, 0, 5);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(gl.lastMult[i], expected.m[i], 1e-5) << i;
        EXPECT_TRUE(quiet.contains("dice_face.png"));
    }
    model->DrawAnimateMesh(ZqMatrix4(), 0);  // no handler registered: draws nothing, no crash
    model->Release();
}

TEST(ZqModel, AMeshUploadsItsDistinctCornersOnceAndDrawsThemByIndexInFaceOrder) {
    std::string text = quadText();
    ZqModel* model = ZqModel::FromText(text.data(), text.size(), "/no/such/folder/");
    ASSERT_NE(model, nullptr);
    const ZqModelMesh* mesh = model->GetMesh(0);
    {
        engine::ScopedLogCapture quiet;  // the bitmap is absent: drawn untextured
        RecordingGL gl;
        model->DrawAnimateMesh(ZqMatrix4(), 0);
        model->DrawAnimateMesh(ZqMatrix4(), 0);
        EXPECT_EQ(gl.bufferUploads, 2);  // one vertex and one index upload, at the first draw only
        ASSERT_EQ(gl.draws.size(), 2u);
        const size_t corners = mesh->positions.size() / 3;
        ASSERT_EQ(gl.indexBytes.size(), corners * sizeof(uint16_t));
        std::vector<uint16_t> indices(corners);
        std::memcpy(indices.data(), gl.indexBytes.data(), gl.indexBytes.size());
        // Each corner's index leads to its own position, texture coordinates and normal.
        const size_t stride = 8;
        // A vertex is 8 floats: 3 of position, 2 of texture coordinates, 3 of normal. A remainder
        // here would mean a different layout, and the size computed next would drop it.
        ASSERT_EQ(gl.vertexBytes.size() % (stride * sizeof(float)), 0u);
        std::vector<float> vertices(gl.vertexBytes.size() / sizeof(float));
        std::memcpy(vertices.data(), gl.vertexBytes.data(), gl.vertexBytes.size());
        for (size_t i = 0; i < corners; ++i) {
            // Stops the test before an index past the uploaded vertices is used to form the
            // pointer below.
            ASSERT_LT(indices[i] * stride, vertices.size()) << i;
            const float* v = &vertices[indices[i] * stride];
            for (int k = 0; k < 3; ++k) EXPECT_EQ(v[k], mesh->positions[i * 3 + k]) << i;
            for (int k = 0; k < 2; ++k) EXPECT_EQ(v[3 + k], mesh->texcoords[i * 2 + k]) << i;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(v[5 + k], mesh->normals[i * 3 + k]) << i;
        }
        // The quad's two triangles share the corners of their common edge.
        EXPECT_LT(vertices.size() / stride, corners);
        for (const RecordingGL::Draw& d : gl.draws) {
            EXPECT_EQ(d.count, 6);
            EXPECT_NE(d.indexBuffer, 0u);
        }
        // With a buffer left bound, GL would take another draw's client pointers as offsets into
        // that buffer.
        EXPECT_EQ(gl.arrayBuffer, 0u);  // the engine's other draws read client arrays
        EXPECT_EQ(gl.elementBuffer, 0u);
    }
    model->Release();
}

TEST(ZqModel, RejectsMalformedFiles) {
    engine::ScopedLogCapture quiet;
    const std::string good = quadText();
    struct Case { const char* why; std::string text; };
    // All but the first are the good quad with one change. Its four vertices make 3 the last valid
    // corner, so 4 is refused; 1e999 is beyond what a double can hold. The NUL case passes a
    // length of 6, since a string built from the bare literal would end after Qu.
    const Case cases[] = {
        {"not an export", "*SCENE {\n}\n"},
        {"face corner past the vertices", replaced(good, "C:    3", "C:    4")},
        {"face index past the count", replaced(good, "*MESH_FACE    1:", "*MESH_FACE    7:")},
        {"huge vertex count", replaced(good, "*MESH_NUMVERTEX 4", "*MESH_NUMVERTEX 99999999")},
        {"bad number", replaced(good, "11.0\t-1.0", "11.0\tx1.0")},
        {"infinite number", replaced(good, "11.0\t-1.0", "1e999\t-1.0")},
        {"unclosed block", good.substr(0, good.rfind('}'))},
        {"stray brace", good + "}\n"},
        {"unclosed quote", replaced(good, "\"Dice\"", "\"Dice")},
        {"texture face past the texture vertices", replaced(good, "*MESH_TFACE 1\t0\t2\t3", "*MESH_TFACE 1\t0\t2\t9")},
        {"material ref past the list", replaced(good, "*MATERIAL_REF 0", "*MATERIAL_REF 3")},
        {"ticks going back", replaced(good, "*CONTROL_POS_SAMPLE 1600", "*CONTROL_POS_SAMPLE -5")},
        {"face declared but missing", replaced(good, "*MESH_NUMFACES 2", "*MESH_NUMFACES 3")},
        {"NUL inside", replaced(good, "Quad01", std::string("Qu\0d01", 6))},
        {"zero ticks per frame", replaced(good, "*SCENE_TICKSPERFRAME 160", "*SCENE_TICKSPERFRAME 0")},
    };
    for (const Case& c : cases) {
        ZqModel* m = ZqModel::FromText(c.text.data(), c.text.size(), "");
        EXPECT_EQ(m, nullptr) << c.why;
        if (m) m->Release();
    }
    EXPECT_EQ(ZqModel::Model("/no/such/model.ASE"), nullptr);
}

TEST(ZqModel, EveryCutOfAGoodFileIsRefusedOrLoadsWhatTheCutHolds) {
    const std::string good = quadText();
    int refused = 0, loaded = 0;
    // Tries each proper prefix, from one byte to the whole file less one. A cut inside an open
    // block has to be refused; one between blocks may load.
    for (size_t cut = 1; cut < good.size(); ++cut) {
        const std::string text = good.substr(0, cut);
        engine::ScopedLogCapture log;
        ZqModel* m = ZqModel::FromText(text.data(), text.size(), "");
        if (!m) {
            ++refused;
            EXPECT_EQ(log.lines(), 1) << "a refused cut at " << cut << " says why once:\n" << log.text();
            continue;
        }
        ++loaded;
        // A loaded cut holds only whole blocks: its counts are those the text declares.
        EXPECT_EQ(m->GetMeshCount(), occurrences(text, "*GEOMOBJECT {")) << "cut at " << cut;
        // The space after the keyword keeps longer keywords such as *MATERIAL_REF out of the
        // count.
        EXPECT_EQ(static_cast<int>(m->GetMaterials().size()), occurrences(text, "*MATERIAL ")) << "cut at " << cut;
        for (int i = 0; i < m->GetMeshCount(); ++i) {
            const ZqModelMesh* mesh = m->GetMesh(i);
            ASSERT_NE(mesh, nullptr);
            // Nine floats per face, three corners of three. The faces are counted over the whole
            // text, which fits because the quad has a single mesh.
            EXPECT_EQ(static_cast<int>(mesh->positions.size()), 9 * occurrences(text, "*MESH_FACE ")) << "cut at " << cut;
        }
        m->Release();
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded, 0) << "the whole file less its last line break still loads";
}

TEST(ZqModel, UpAxisLineTurnsOffTheTurning) {
    // The extra line is slipped in right after the first-frame line; without it the same file
    // needs turning, as the first test shows.
    std::string text = replaced(quadText(), "*SCENE_FIRSTFRAME 0", "*SCENE_FIRSTFRAME 0\n\t*ZQ_UPAXIS Y");
    ZqModel* model = ZqModel::FromText(text.data(), text.size(), "");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->IsNeedTurning());
    model->Release();
}

TEST(ZqModel, PlanarShadowProjectsOntoThePlane) {
    // Floor y = 0, point light at (0, 2, 0): the point (1, 1, 0) falls to (2, 0, 0).
    ZqMatrix4 s = ZqModel::PlanarShadowMatrix(ZqVector3(0, 1, 0), 0, ZqVector3(0, 2, 0), false);
    // The result is homogeneous and has to be divided by w. The light's ray through (1, 1, 0)
    // drops 1 for each 1 along x, so from height 2 it meets the floor at x = 2.
    ZqVector4 p = s.Transform(ZqVector4(1, 1, 0, 1));
    EXPECT_NEAR(p.x / p.w, 2, 1e-5);
    EXPECT_NEAR(p.y / p.w, 0, 1e-5);
    // A directional light straight down drops points vertically.
    ZqMatrix4 d = ZqModel::PlanarShadowMatrix(ZqVector3(0, 1, 0), 0, ZqVector3(0, 1, 0), true);
    // With true as the last argument the light vector is a direction and not a position, so (3, 5,
    // 4) keeps its x and z and loses only its height.
    ZqVector4 q = d.Transform(ZqVector4(3, 5, 4, 1));
    EXPECT_NEAR(q.x / q.w, 3, 1e-5);
    EXPECT_NEAR(q.y / q.w, 0, 1e-5);
    EXPECT_NEAR(q.z / q.w, 4, 1e-5);
}
