// Files as a damaged or hostile download delivers them, each once found to crash a loader or
// to read past its arrays: each is refused, through the loader's own file path, with one log
// line naming the file.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "RecordingGL.h"
#include "engine/Log.h"
#include "zqrender/ZqModel.h"
#include "zqrender/ZqSprite.h"

namespace {

std::string malformed(const char* name) { return std::string(GAME_FIXTURE_DIR) + "/malformed/" + name; }

// A file that can't be opened yields an empty string and no error, so a caller that depends on the
// fixture has to check for emptiness itself.
std::string textOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Refused {
    const char* file;
    const char* logged;  // part of the one log line
};

class RefusedSpriteFile : public ::testing::TestWithParam<Refused> {};

// The exact count of one line catches both a silent refusal and an error reported a second time on
// its way up.
TEST_P(RefusedSpriteFile, GivesNullAndOneLogLine) {
    const Refused& r = GetParam();
    const std::string path = malformed(r.file);
    // A missing or empty fixture could also give no sprite; stopping here keeps that from passing
    // as a refusal of the content.
    ASSERT_FALSE(textOf(path).empty()) << path;
    engine::ScopedLogCapture log;
    ZqSprite* s = ZqSprite::Sprite(path.c_str());
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(log.lines(), 1) << log.text();
    EXPECT_TRUE(log.contains(r.logged)) << log.text();
    EXPECT_TRUE(log.contains(r.file)) << log.text();
    if (s) s->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RefusedSpriteFile,
    ::testing::Values(Refused{"spr_scene_not_object.zqspr", "$.scenes[0]: must be an object"},
                      Refused{"spr_multiscene_not_object.zqspr", "must be an object"},
                      Refused{"spr_fuzzer_found_multiscene_not_object.zqspr", "must be an object"}));

TEST(ZqSprLoader, EveryValueThatIsNoObjectIsRefusedBeforeItsMembersAreRead) {
    // Numbers, strings and arrays where the loader looks for members, at each level it reads.
    const std::string images = "\"images\":[{\"fill\":[1,2,3,255],\"width\":8,\"height\":8}]";
    // Each entry is one member of the root object with a single wrong value in it, from the top
    // arrays down to the members of a track. Numbers, strings, booleans, null and arrays all
    // occur, so ruling out one wrong type is not enough.
    const char* bodies[] = {
        "\"images\":[7]",
        "\"images\":[\"x\"]",
        "\"sheets\":[[0]]",
        "\"scenes\":[{\"name\":\"a\",\"layers\":[3]}]",
        "\"scenes\":[{\"name\":\"a\",\"layers\":[{\"keys\":[true]}]}]",
        "\"multiScenes\":[{\"name\":\"m\",\"tracks\":[1.5]}]",
        "\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"scene\":4}]}]",
        "\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"keys\":[null]}]}]",
        "\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"script\":[]}]}]",
        "\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"textData\":\"t\"}]}]",
        "\"multiScenes\":[{\"name\":\"m\",\"tracks\":[{\"clip\":0}]}]",
        "\"multiScenes\":[{\"name\":\"m\",\"sounds\":[2]}]",
        "\"multiScenes\":[{\"name\":\"m\",\"scripts\":[\"s\"]}]",
    };
    for (const char* body : bodies) {
        std::string text = "{\"format\":\"zqspr\",\"version\":1," + images + "," + body + "}";
        // rfind with position 0 can only match at the start, so this is a starts-with test. Bodies
        // that bring their own images replace the valid one; otherwise the object would hold the
        // images key twice and the result would hang on which of them the parser kept.
        if (std::string(body).rfind("\"images\"", 0) == 0) text = "{\"format\":\"zqspr\",\"version\":1," + std::string(body) + "}";
        engine::ScopedLogCapture log;
        ZqSprite* s = ZqSprite::FromText(text.data(), text.size(), "bad.zqspr", "");
        EXPECT_EQ(s, nullptr) << body;
        EXPECT_EQ(log.lines(), 1) << body << ": " << log.text();
        EXPECT_TRUE(log.contains("must be an object")) << body << ": " << log.text();
        if (s) s->Release();
    }
}

class RefusedModelFile : public ::testing::TestWithParam<Refused> {};

// The capture opens after the fixture is read and before the load, so the one line counted comes
// from the loader.
TEST_P(RefusedModelFile, GivesNullAndOneLogLine) {
    const Refused& r = GetParam();
    const std::string path = malformed(r.file);
    ASSERT_FALSE(textOf(path).empty()) << path;
    engine::ScopedLogCapture log;
    ZqModel* m = ZqModel::Model(path.c_str());
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(log.lines(), 1) << log.text();
    EXPECT_TRUE(log.contains(r.logged)) << log.text();
    EXPECT_TRUE(log.contains(r.file)) << log.text();
    if (m) m->Release();
}

// The first three rows expect a mismatch between declared counts and faces. The last expects a
// tick to be turned down for its range; ticks of a billion, on the accepted side, are tested
// below.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RefusedModelFile,
    ::testing::Values(Refused{"ase_tface_declared_never_given.ASE", "a texture face was declared but never given"},
                      Refused{"ase_tvert_count_shrunk_after_tfaces.ASE", "names no texture vertex"},
                      Refused{"ase_vertex_count_shrunk_after_faces.ASE", "a face corner names no vertex"},
                      Refused{"ase_key_tick_span_overflow.ASE", "animation tick out of range"}));

// Read once, before main runs. If the file is absent this is empty without complaint, and the
// calls to replaced are what report it.
const std::string kQuad = textOf(std::string(GAME_FIXTURE_DIR) + "/zqfont/quad.ASE");

// Swaps the first match only and works on its own copy, so kQuad stays intact. A pattern that
// isn't there records a failure, since the test would otherwise go on with an unedited model.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ZqModel, KeysAtTheTickLimitsPoseAlongTheWholeSpan) {
    // The first and last key a billion ticks either side of 0: 0 lies half way between them,
    // and the span (twice the int range's half) is measured without wrapping.
    std::string text = replaced(kQuad, "*CONTROL_POS_SAMPLE 0\t10.0\t0.0\t0.0", "*CONTROL_POS_SAMPLE -1000000000\t10.0\t0.0\t0.0");
    text = replaced(text, "*CONTROL_POS_SAMPLE 1600\t10.0\t20.0\t0.0", "*CONTROL_POS_SAMPLE 1000000000\t10.0\t20.0\t0.0");
    ZqModel* model = ZqModel::FromText(text.data(), text.size(), "");
    ASSERT_NE(model, nullptr);
    const ZqModelMesh* mesh = model->GetMesh(0);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->posKeys.size(), 2u);
    // m[13] is the y translation. The keys hold y = 0 and y = 20, so tick 0 gives 20 × 1e9 / 2e9 =
    // 10 and tick 500000000 gives 20 × 1.5e9 / 2e9 = 15.
    EXPECT_NEAR(mesh->TransformAt(0).m[13], 10.0f, 1e-3);
    EXPECT_NEAR(mesh->TransformAt(500000000).m[13], 15.0f, 1e-3);
    EXPECT_NEAR(mesh->TransformAt(INT_MIN).m[13], 0.0f, 1e-3);   // before the first key: held
    EXPECT_NEAR(mesh->TransformAt(INT_MAX).m[13], 20.0f, 1e-3);  // after the last: held
    model->Release();
}

// A count can be declared again after the faces that were read under the earlier one, so checking
// each face as it is read is not enough. In the first case corner C names vertex 2, valid while
// the count is 3; the later count of 2 leaves only 0 and 1.
TEST(ZqModel, CountsDeclaredAgainAreHeldAgainstTheFinalArrays) {
    const char* head = "*3DSMAX_ASCIIEXPORT 200\n*GEOMOBJECT {\n*MESH {\n";
    struct Case {
        const char* what;
        std::string mesh;
        const char* logged;
    } cases[] = {
        {"vertex count raised then lowered",
         "*MESH_NUMVERTEX 3\n*MESH_NUMFACES 1\n*MESH_FACE_LIST {\n*MESH_FACE 0: A: 0 B: 1 C: 2\n}\n*MESH_NUMVERTEX 2\n",
         "names no vertex"},
        {"texture vertex count lowered",
         "*MESH_NUMVERTEX 3\n*MESH_NUMFACES 1\n*MESH_FACE_LIST {\n*MESH_FACE 0: A: 0 B: 1 C: 2\n}\n"
         "*MESH_NUMTVERTEX 3\n*MESH_NUMTVFACES 1\n*MESH_TFACELIST {\n*MESH_TFACE 0 0 1 2\n}\n*MESH_NUMTVERTEX 1\n",
         "names no texture vertex"},
        {"texture faces declared, one given",
         "*MESH_NUMVERTEX 3\n*MESH_NUMFACES 2\n*MESH_FACE_LIST {\n*MESH_FACE 0: A: 0 B: 1 C: 2\n*MESH_FACE 1: A: 0 B: 2 C: 1\n}\n"
         "*MESH_NUMTVERTEX 3\n*MESH_NUMTVFACES 2\n*MESH_TFACELIST {\n*MESH_TFACE 1 0 1 2\n}\n",
         "texture face was declared but never given"},
        {"face count declared again",
         "*MESH_NUMVERTEX 3\n*MESH_NUMFACES 1\n*MESH_FACE_LIST {\n*MESH_FACE 0: A: 0 B: 1 C: 2\n}\n*MESH_NUMFACES 2\n",
         "a face was declared but never given"},
    };
    for (const Case& c : cases) {
        // The two braces close the MESH and GEOMOBJECT blocks that head opens, so no case is
        // refused merely for an unclosed block.
        std::string text = std::string(head) + c.mesh + "}\n}\n";
        engine::ScopedLogCapture log;
        ZqModel* m = ZqModel::FromText(text.data(), text.size(), "", "shrunk.ASE");
        EXPECT_EQ(m, nullptr) << c.what;
        EXPECT_EQ(log.lines(), 1) << c.what << ": " << log.text();
        EXPECT_TRUE(log.contains(c.logged)) << c.what << ": " << log.text();
        if (m) m->Release();
    }
    // Texture faces given whole stay drawn with their coordinates.
    std::string good = std::string(head) +
                       "*MESH_NUMVERTEX 3\n*MESH_NUMFACES 1\n*MESH_FACE_LIST {\n*MESH_FACE 0: A: 0 B: 1 C: 2\n}\n"
                       "*MESH_NUMTVERTEX 3\n*MESH_TVERTLIST {\n*MESH_TVERT 2 0.5 0.25 0\n}\n*MESH_NUMTVFACES 1\n"
                       "*MESH_TFACELIST {\n*MESH_TFACE 0 2 2 2\n}\n}\n}\n";
    // This loads although no vertex is listed and only texture vertex 2 is, so the cases above are
    // refused for their counts and not for the lists they leave out.
    ZqModel* m = ZqModel::FromText(good.data(), good.size(), "");
    ASSERT_NE(m, nullptr);
    // Three corners of two floats, all taken from texture vertex 2. Its v is stored flipped: 1 -
    // 0.25 = 0.75.
    ASSERT_EQ(m->GetMesh(0)->texcoords.size(), 6u);
    EXPECT_FLOAT_EQ(m->GetMesh(0)->texcoords[0], 0.5f);
    EXPECT_FLOAT_EQ(m->GetMesh(0)->texcoords[1], 0.75f);
    m->Release();
}

}  // namespace
