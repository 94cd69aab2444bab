// Reader of ASCII Scene Export text. The file is a tree of "*KEY values" lines and "{ … }"
// blocks; unknown keys and blocks are skipped. Every count, index and number is checked, and
// any structural fault rejects the whole file.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "zqrender/ZqModel.h"

namespace {

// One statement of the file, which a brace ends as a newline does. "*MESH { *MESH_NUMVERTEX 8 }"
// on a single text line becomes three entries: the word *MESH with opens set, the two words of the
// count, and an entry with closes set. A closing entry has no words.
struct Line {
    std::vector<std::string> w;  // words; quoted strings without their quotes
    bool opens = false;          // ends in '{'
    bool closes = false;         // is '}'
    int number = 0;              // 1-based, for messages
};

// Splits the whole text before any of it is interpreted. Returns false only for a NUL byte or a
// quote left open at the end of its line; braces are matched later by the reader.
bool tokenize(const char* text, size_t length, std::vector<Line>& lines) {
    Line cur;
    int lineNo = 1;
    size_t i = 0;
    auto flush = [&]() {
        if (!cur.w.empty() || cur.opens || cur.closes) {
            cur.number = lineNo;
            lines.push_back(std::move(cur));
        }
        // Starts a fresh entry, since the old one has been moved from and its flags would
        // otherwise carry over.
        cur = Line();
    };
    while (i < length) {
        char c = text[i];
        if (c == '\n') { flush(); ++lineNo; ++i; continue; }
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        if (c == '\0') return false;
        if (c == '{') { cur.opens = true; flush(); ++i; continue; }
        if (c == '}') {
            // Words standing before the brace on the same text line become an entry of their own,
            // so the closing entry stays without words.
            flush();
            cur.closes = true;
            flush();
            ++i;
            continue;
        }
        // Quoted text is one word, spaces and braces included, and has no escapes; "" gives an
        // empty word.
        if (c == '"') {
            size_t end = i + 1;
            while (end < length && text[end] != '"' && text[end] != '\n' && text[end] != '\0') ++end;
            if (end >= length || text[end] != '"') return false;
            cur.w.emplace_back(text + i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // The word has at least one character, because every delimiter was dealt with above, so
        // the loop always moves on. A NUL ends the word here and is refused on the next pass.
        size_t end = i;
        while (end < length && !std::strchr(" \t\r\n{}\"", text[end]) && text[end] != '\0') ++end;
        cur.w.emplace_back(text + i, end - i);
        i = end;
    }
    // The last line may lack its newline.
    flush();
    return true;
}

// The whole word must be a number. strtod also reads "inf" and "nan", which the finite test
// refuses, and the 1e30 bound keeps the cast to float in range (a float reaches about 3.4e38). out
// is left alone on failure.
bool toFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > 1e30) return false;
    out = static_cast<float>(v);
    return true;
}

// One colon may follow the digits, because face lines write their index that way: "12:" gives 12,
// while "12:3" is refused. The bounds are tested on the long, before the cast, and lie within a
// 32-bit int.
bool toInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if ((*end != '\0' && !(*end == ':' && end[1] == '\0')) || errno == ERANGE || v < -2000000000L || v > 2000000000L)
        return false;
    out = static_cast<int>(v);
    return true;
}

// Cuts at either kind of slash, since exported paths may be Windows ones: maps\wood.png gives
// wood.png. A path ending in a slash gives "", which later counts as no bitmap.
std::string baseName(const std::string& path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

// Reads the entries by recursive descent with one shared cursor, at. A line handler has three ways
// out: it moves the cursor past what it used and returns true; it returns true without moving, and
// block() skips the line with any block it opens; or it returns false after fail() has logged.
// Callers pass a false straight up without logging, which keeps a rejected file to one message.
// The entries, the model and the name are held by reference or pointer and must outlive the
// reader.
class ZqAseReader {
public:
    ZqAseReader(const std::vector<Line>& lines, ZqModel& model, const char* name)
        : L(lines), M(model), N(name) {}

    bool read() {
        while (at < L.size()) {
            const Line& l = L[at];
            if (l.closes) return fail("unbalanced '}'");
            // A lone '{' has no word; the member empty stands in for it so that the reference
            // binds to something lasting, and the block is skipped.
            const std::string& key = l.w.empty() ? empty : l.w[0];
            if (key == "*SCENE" && l.opens) { if (!scene()) return false; }
            else if (key == "*MATERIAL_LIST" && l.opens) { if (!materialList()) return false; }
            else if (key == "*GEOMOBJECT" && l.opens) { if (!geomObject()) return false; }
            else if (!skip()) return false;
        }
        if (M.m_meshes.empty()) return fail("no mesh in the file");
        // Checked only now, because the material list may follow the meshes or have its count
        // declared again. A reference of -1, meaning none, passes.
        for (const ZqModelMesh& mesh : M.m_meshes) {
            if (mesh.materialRef >= static_cast<int>(M.m_materials.size()))
                return fail("a mesh names a material the list lacks");
        }
        return true;
    }

private:
    bool fail(const char* what) {
        // When the cursor has run past the end, as with an unclosed block, the last entry's line
        // is reported.
        int n = at < L.size() ? L[at].number : (L.empty() ? 0 : L.back().number);
        engine::logError("ZqModel: %s: %s (line %d)", N, what, n);
        return false;
    }

    // Skips the current line, and its block when it opens one.
    bool skip() {
        if (!L[at].opens) { ++at; return true; }
        ++at;
        // This local counter hides the member of the same name and starts afresh, so a skipped
        // block may nest 32 levels of its own wherever it stands. Counting in a loop keeps skipped
        // nesting off the call stack.
        int depth = 1;
        while (at < L.size() && depth > 0) {
            if (L[at].opens) ++depth;
            if (L[at].closes) --depth;
            if (depth > ZqModel::kMaxDepth) return fail("blocks nest too deep");
            ++at;
        }
        return depth == 0 ? true : fail("block not closed");
    }

    // Walks the lines of the block opened by the current line; f handles each, advancing at.
    template <typename F>
    bool block(F f) {
        // Bounds the recursion. The count is brought back only on success, as any failure abandons
        // the reader.
        if (++depth > ZqModel::kMaxDepth) return fail("blocks nest too deep");
        ++at;
        while (at < L.size() && !L[at].closes) {
            // Inside a block an entry without words can only be a lone '{'. It is skipped here,
            // which is why handlers may read w[0] without a check.
            if (L[at].w.empty()) { if (!skip()) return false; continue; }
            size_t before = at;
            if (!f(L[at])) return false;
            // The cursor not having moved is the handler's sign that it does not know the line;
            // without the skip the loop would stay on it for ever.
            if (at == before && !skip()) return false;
        }
        if (at >= L.size()) return fail("block not closed");
        ++at;
        --depth;
        return true;
    }

    // Values already written stay in out when a later one is bad; that does no harm, since the
    // failure rejects the whole file.
    bool floats(const Line& l, size_t from, float* out, int n) {
        if (l.w.size() < from + static_cast<size_t>(n)) return fail("too few values");
        for (int i = 0; i < n; ++i) {
            if (!toFloat(l.w[from + static_cast<size_t>(i)], out[i])) return fail("bad number");
        }
        return true;
    }
    bool integer(const Line& l, size_t index, int& out) {
        if (l.w.size() <= index || !toInt(l.w[index], out)) return fail("bad integer");
        return true;
    }
    // The limit is applied before an array is sized by the count. At the most, 1048576 faces, the
    // normals take 9 floats each, or 36 MiB.
    bool count(const Line& l, int& out) {
        if (!integer(l, 1, out)) return false;
        if (out < 0 || out > ZqModel::kMaxVertices) return fail("count out of range");
        return true;
    }

    bool scene() {
        return block([&](const Line& l) {
            const std::string& k = l.w[0];
            float f;
            // The comma form, used throughout the reader, moves the cursor only when the value was
            // good and makes the expression true.
            if (k == "*SCENE_FIRSTFRAME") return integer(l, 1, M.m_firstFrame) && (++at, true);
            if (k == "*SCENE_LASTFRAME") return integer(l, 1, M.m_lastFrame) && (++at, true);
            if (k == "*SCENE_TICKSPERFRAME") {
                if (!integer(l, 1, M.m_ticksPerFrame)) return false;
                // At least 1, so that the value can serve as a divisor when ticks are turned into
                // frames.
                if (M.m_ticksPerFrame < 1 || M.m_ticksPerFrame > 100000) return fail("ticks per frame out of range");
                return ++at, true;
            }
            if (k == "*SCENE_FRAMESPEED") {
                if (!floats(l, 1, &f, 1)) return false;
                if (f <= 0 || f > 1000) return fail("frame speed out of range");
                M.m_frameSpeed = f;
                return ++at, true;
            }
            if (k == "*ZQ_UPAXIS" && l.w.size() > 1) {
                // Anything but Y or y leaves the model to be turned, as does a scene without this
                // line.
                M.m_needTurning = !(l.w[1] == "Y" || l.w[1] == "y");
                return ++at, true;
            }
            return true;  // skipped by block()
        });
    }

    bool material(ZqModelMaterial& m, int level) {
        // The list's own materials are level 0, so two levels of sub-materials are read below them
        // and a third is refused.
        if (level > 2) return fail("sub-materials nest too deep");
        // Starts at 0, so a sub-material that comes before its count is out of range rather than
        // outside the array.
        int subCount = 0;
        bool ok = block([&](const Line& l) {
            const std::string& k = l.w[0];
            if (k == "*MATERIAL_NAME" && l.w.size() > 1) { m.name = l.w[1].substr(0, 255); return ++at, true; }
            if (k == "*MATERIAL_AMBIENT") return floats(l, 1, m.ambient, 3) && (++at, true);
            if (k == "*MATERIAL_DIFFUSE") return floats(l, 1, m.diffuse, 3) && (++at, true);
            if (k == "*MATERIAL_SPECULAR") return floats(l, 1, m.specular, 3) && (++at, true);
            if (k == "*MATERIAL_SHINE") return floats(l, 1, &m.shine, 1) && (++at, true);
            if (k == "*MATERIAL_TRANSPARENCY") return floats(l, 1, &m.transparency, 1) && (++at, true);
            if (k == "*NUMSUBMTLS") {
                if (!count(l, subCount)) return false;  // already said why
                if (subCount > ZqModel::kMaxMaterials) return fail("bad sub-material count");
                // Done as soon as the count is read, so subCount always equals the size of subs
                // and the index test below is enough.
                m.subs.resize(static_cast<size_t>(subCount));
                return ++at, true;
            }
            if (k == "*MAP_DIFFUSE" && l.opens) {
                return block([&](const Line& d) {
                    if (d.w[0] == "*BITMAP" && d.w.size() > 1) { m.bitmap = baseName(d.w[1]).substr(0, 255); ++at; }
                    return true;
                });
            }
            if (k == "*SUBMATERIAL" && l.opens) {
                int index;
                if (!integer(l, 1, index)) return false;
                if (index < 0 || index >= subCount) return fail("sub-material index out of range");
                // The reference into subs stays good during the recursion, because the inner call
                // resizes only its own material's subs.
                return material(m.subs[static_cast<size_t>(index)], level + 1);
            }
            return true;
        });
        return ok;
    }

    bool materialList() {
        // Until a count is given, no index is below -1 and each material is refused. The count is
        // local, so a second list has to declare its own.
        int total = -1;
        return block([&](const Line& l) {
            const std::string& k = l.w[0];
            if (k == "*MATERIAL_COUNT") {
                if (!count(l, total)) return false;  // already said why
                if (total > ZqModel::kMaxMaterials) return fail("bad material count");
                M.m_materials.resize(static_cast<size_t>(total));
                return ++at, true;
            }
            if (k == "*MATERIAL" && l.opens) {
                int index;
                if (!integer(l, 1, index)) return false;
                if (index < 0 || index >= total) return fail("material index out of range");
                return material(M.m_materials[static_cast<size_t>(index)], 0);
            }
            return true;
        });
    }

    // The mesh as the file indexes it, before build() unrolls it. In faces and tfaces -1 marks a
    // corner not given yet; numFaces is -1 until it is declared.
    struct RawMesh {
        std::vector<float> verts, tverts;
        std::vector<int> faces, tfaces, mtl;  // faces and tfaces 3 per face
        std::vector<float> vnormals;           // 9 per face (one per corner)
        int numFaces = -1;
    };

    // Word 1 is the index and the values start at word 2: with width 3, index 5 fills out[15] to
    // out[17]. The caller must have sized out to count × width, which mesh() does in the step that
    // reads the count.
    bool indexList(const Line& l, const char* key, int count, std::vector<float>& out, int width) {
        (void)key;
        int index;
        if (!integer(l, 1, index)) return false;
        if (index < 0 || index >= count) return fail("list index out of range");
        return floats(l, 2, &out[static_cast<size_t>(index) * static_cast<size_t>(width)], width);
    }

    bool mesh(RawMesh& r) {
        // With -1 as the start, a list that comes before its count has each entry refused as out
        // of range.
        int numV = -1, numT = -1, numTF = -1;
        return block([&](const Line& l) {
            const std::string& k = l.w[0];
            // The array is sized only after the count has passed. Vertices the list leaves out
            // stay at the origin, whereas faces left out keep their -1 and are refused by
            // validMesh().
            if (k == "*MESH_NUMVERTEX") return count(l, numV) && (r.verts.assign(size_t(numV) * 3, 0), ++at, true);
            if (k == "*MESH_NUMFACES") {
                if (!count(l, r.numFaces)) return false;
                r.faces.assign(size_t(r.numFaces) * 3, -1);
                r.mtl.assign(size_t(r.numFaces), 0);
                r.vnormals.assign(size_t(r.numFaces) * 9, 0);
                return ++at, true;
            }
            if (k == "*MESH_NUMTVERTEX") return count(l, numT) && (r.tverts.assign(size_t(numT) * 3, 0), ++at, true);
            // This count may differ from the number of faces; build() then leaves the texture
            // coordinates at 0.
            if (k == "*MESH_NUMTVFACES") return count(l, numTF) && (r.tfaces.assign(size_t(numTF) * 3, -1), ++at, true);
            if (k == "*MESH_VERTEX_LIST" && l.opens) {
                return block([&](const Line& v) {
                    if (v.w[0] != "*MESH_VERTEX") return true;
                    return indexList(v, "vertex", numV, r.verts, 3) && (++at, true);
                });
            }
            if (k == "*MESH_TVERTLIST" && l.opens) {
                return block([&](const Line& v) {
                    if (v.w[0] != "*MESH_TVERT") return true;
                    return indexList(v, "tvert", numT, r.tverts, 3) && (++at, true);
                });
            }
            if (k == "*MESH_FACE_LIST" && l.opens) return block([&](const Line& f) { return face(f, r, numV); });
            if (k == "*MESH_TFACELIST" && l.opens) {
                return block([&](const Line& f) {
                    if (f.w[0] != "*MESH_TFACE") return true;
                    int idx, a, b, c;
                    if (!integer(f, 1, idx) || !integer(f, 2, a) || !integer(f, 3, b) || !integer(f, 4, c)) return false;
                    if (idx < 0 || idx >= numTF || a < 0 || b < 0 || c < 0 || a >= numT || b >= numT || c >= numT)
                        return fail("texture face out of range");
                    r.tfaces[size_t(idx) * 3] = a; r.tfaces[size_t(idx) * 3 + 1] = b; r.tfaces[size_t(idx) * 3 + 2] = c;
                    return ++at, true;
                });
            }
            if (k == "*MESH_NORMALS" && l.opens) return normals(r);
            return true;
        });
    }

    // "*MESH_FACE 0: A: 0 B: 1 C: 2 AB: 1 BC: 1 CA: 0 *MESH_SMOOTHING 1 *MESH_MTLID 0"
    bool face(const Line& f, RawMesh& r, int numV) {
        if (f.w[0] != "*MESH_FACE") return true;
        int idx, v[3] = {-1, -1, -1}, mtl = 0;
        if (!integer(f, 1, idx)) return false;
        if (idx < 0 || idx >= r.numFaces) return fail("face index out of range");
        // Found by label and not by position, because the number of words between the corners and
        // the material id can vary. A label as the last word has no value and is not read: a
        // corner then keeps -1 and fails below, while the material id keeps 0.
        for (size_t i = 2; i + 1 < f.w.size(); ++i) {
            const std::string& w = f.w[i];
            int* slot = w == "A:" ? &v[0] : w == "B:" ? &v[1] : w == "C:" ? &v[2] : w == "*MESH_MTLID" ? &mtl : nullptr;
            if (slot && !integer(f, i + 1, *slot)) return false;
        }
        for (int c : v) {
            if (c < 0 || c >= numV) return fail("face corner out of range");
        }
        // Never negative, which MaterialOf relies on when it converts the id to an unsigned type
        // for the remainder.
        if (mtl < 0 || mtl > 65535) return fail("material id out of range");
        for (int c = 0; c < 3; ++c) r.faces[size_t(idx) * 3 + size_t(c)] = v[c];
        r.mtl[size_t(idx)] = mtl;
        return ++at, true;
    }

    // A face normal line selects the face, and the vertex normals after it fill its corners in the
    // order they come; the vertex number they carry is not used. The second normal of face 2 goes
    // to 2 × 9 + 1 × 3 = 21. A fourth normal for one face is refused, and corners without one keep
    // zeros.
    bool normals(RawMesh& r) {
        int currentFace = -1, corner = 0;
        return block([&](const Line& n) {
            if (n.w[0] == "*MESH_FACENORMAL") {
                if (!integer(n, 1, currentFace)) return false;
                if (currentFace < 0 || currentFace >= r.numFaces) return fail("normal face out of range");
                corner = 0;
                return ++at, true;
            }
            if (n.w[0] == "*MESH_VERTEXNORMAL") {
                if (currentFace < 0 || corner >= 3) return fail("vertex normal outside a face");
                if (!floats(n, 2, &r.vnormals[size_t(currentFace) * 9 + size_t(corner) * 3], 3)) return false;
                ++corner;
                return ++at, true;
            }
            return true;
        });
    }

    bool nodeTm(ZqModelMesh& m) {
        // Rows the block leaves out keep these values, which are an identity rotation and no
        // translation.
        float rows[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        float axis[3] = {0, 0, 1}, angle = 0, scale[3] = {1, 1, 1};
        bool ok = block([&](const Line& l) {
            const std::string& k = l.w[0];
            // Row r goes to rows[r * 3], so the fourth row, the translation, sits at 9 to 11.
            for (int r = 0; r < 4; ++r) {
                if (k == "*TM_ROW" + std::to_string(r)) return floats(l, 1, &rows[r * 3], 3) && (++at, true);
            }
            if (k == "*TM_ROTAXIS") return floats(l, 1, axis, 3) && (++at, true);
            if (k == "*TM_ROTANGLE") return floats(l, 1, &angle, 1) && (++at, true);
            if (k == "*TM_SCALE") return floats(l, 1, scale, 3) && (++at, true);
            return true;
        });
        if (!ok) return false;
        // The file gives three columns per row; the fourth is added as 0, 0, 0, 1. Taking all
        // parts after the block has closed makes the order of its lines irrelevant.
        float m16[16] = {rows[0], rows[1], rows[2], 0, rows[3], rows[4], rows[5], 0,
                         rows[6], rows[7], rows[8], 0, rows[9], rows[10], rows[11], 1};
        m.tm = ZqMatrix4(m16);
        m.basePos = ZqVector3(rows[9], rows[10], rows[11]);
        m.baseRot = ZqQuat::FromAxisAngle(ZqVector3(axis[0], axis[1], axis[2]), angle);
        m.baseScale = ZqVector3(scale[0], scale[1], scale[2]);
        return true;
    }

    // Just one of vec and rot is set, and it decides which samples become keys. A sample of the
    // other sort is checked for its tick and then dropped.
    bool keys(std::vector<ZqModelMesh::VecKey>* vec, std::vector<ZqModelMesh::RotKey>* rot, const ZqQuat& base) {
        ZqQuat acc = base;
        bool first = true;
        int lastTick = -ZqModel::kMaxKeyTick;
        return block([&](const Line& l) {
            const std::string& k = l.w[0];
            bool isVec = k == "*CONTROL_POS_SAMPLE" || k == "*CONTROL_SCALE_SAMPLE";
            bool isRot = k == "*CONTROL_ROT_SAMPLE";
            if (!isVec && !isRot) return true;
            int tick;
            if (!integer(l, 1, tick)) return false;
            if (tick < -ZqModel::kMaxKeyTick || tick > ZqModel::kMaxKeyTick) return fail("animation tick out of range");
            // segment() searches by halves and needs ascending ticks. Equal ticks are allowed and
            // give a jump from one value to the next.
            if (tick < lastTick) return fail("animation ticks go back");
            lastTick = tick;
            size_t total = vec ? vec->size() : rot->size();
            // Tested before the key is added: key 65536 still fits and the next is refused.
            if (total >= static_cast<size_t>(ZqModel::kMaxKeys)) return fail("too many animation keys");
            if (vec && isVec) {
                float v[3];
                if (!floats(l, 2, v, 3)) return false;
                vec->push_back({tick, ZqVector3(v[0], v[1], v[2])});
            } else if (rot && isRot) {
                float v[4];
                if (!floats(l, 2, v, 4)) return false;
                // Samples are turns from the previous sample; the first one starts from nothing.
                ZqQuat d = ZqQuat::FromAxisAngle(ZqVector3(v[0], v[1], v[2]), v[3]);
                // The product applies acc first and then the new turn. Samples of 30° and then 15°
                // about one axis are kept as 30° and 45°, so TransformAt needs only the two keys
                // around a tick. Starting from the base rotation instead would count the first
                // sample on top of it.
                acc = first ? d : d * acc;
                first = false;
                rot->push_back({tick, acc});
            }
            return ++at, true;
        });
    }

    // Only sampled tracks are read; other controller blocks are skipped with all they hold.
    bool animation(ZqModelMesh& m) {
        return block([&](const Line& l) {
            const std::string& k = l.w[0];
            if (k == "*CONTROL_POS_TRACK" && l.opens) return keys(&m.posKeys, nullptr, ZqQuat());
            if (k == "*CONTROL_SCALE_TRACK" && l.opens) return keys(&m.scaleKeys, nullptr, ZqQuat());
            if (k == "*CONTROL_ROT_TRACK" && l.opens) return keys(nullptr, &m.rotKeys, m.baseRot);
            return true;
        });
    }

    bool geomObject() {
        if (M.m_meshes.size() >= static_cast<size_t>(ZqModel::kMaxMeshes)) return fail("too many meshes");
        // Built aside and moved into the model only when complete and checked. Objects without a
        // mesh leave nothing behind.
        ZqModelMesh m;
        RawMesh raw;
        bool haveMesh = false;
        bool ok = block([&](const Line& l) {
            const std::string& k = l.w[0];
            if (k == "*NODE_NAME" && l.w.size() > 1) { m.name = l.w[1].substr(0, 255); return ++at, true; }
            if (k == "*NODE_TM" && l.opens) return nodeTm(m);
            if (k == "*MESH" && l.opens) {
                // A second mesh would write over the first one's raw arrays, leaving a mixture of
                // both.
                if (haveMesh) return fail("two meshes in one object");
                haveMesh = true;
                return mesh(raw);
            }
            if (k == "*TM_ANIMATION" && l.opens) return animation(m);
            if (k == "*MATERIAL_REF") {
                if (!integer(l, 1, m.materialRef)) return false;
                // A negative number is refused, so -1 keeps its one meaning, that the object named
                // no material. Whether the material exists is settled at the end of read().
                if (m.materialRef < 0 || m.materialRef >= ZqModel::kMaxMaterials) return fail("material ref out of range");
                return ++at, true;
            }
            return true;
        });
        if (!ok) return false;
        if (!haveMesh) return true;  // helpers and cameras carry no geometry
        // build() indexes the raw arrays without tests of its own, so this check has to come
        // first. Both run after the object's block has closed, so the node transform may stand
        // before or after the mesh.
        if (!validMesh(raw)) return false;
        build(m, raw);
        M.m_meshes.push_back(std::move(m));
        return true;
    }

    // Counts may be declared again after the lists that used them, so every index is held
    // against the arrays as they finally are, not as they were when its line was read.
    bool validMesh(const RawMesh& r) {
        // Without a declared face count numFaces is still -1 and the first test stops before it is
        // converted to an unsigned size.
        if (r.numFaces < 0 || r.faces.size() != size_t(r.numFaces) * 3 || r.mtl.size() != size_t(r.numFaces) ||
            r.vnormals.size() != size_t(r.numFaces) * 9)
            return fail("mesh without its face count");
        const size_t vertices = r.verts.size() / 3;
        // For example, with 8 vertices declared, a face naming vertex 7 passes when read; if the
        // count is then declared again as 4, it is refused here.
        for (int v : r.faces) {
            if (v < 0) return fail("a face was declared but never given");
            if (size_t(v) >= vertices) return fail("a face corner names no vertex");
        }
        // The same comparison that makes build() use texture faces; a list of another size is
        // never read there and needs no check.
        if (r.tfaces.size() == r.faces.size()) {
            const size_t tvertices = r.tverts.size() / 3;
            for (int t : r.tfaces) {
                if (t < 0) return fail("a texture face was declared but never given");
                if (size_t(t) >= tvertices) return fail("a texture face corner names no texture vertex");
            }
        }
        return true;
    }

    // Vertices arrive in model space: bring them into mesh space, one vertex per face corner,
    // grouped by material id.
    void build(ZqModelMesh& m, const RawMesh& r) {
        // The stored vertices are multiplied by tm, or by the animated transform, when drawn, so
        // the node's own placement has to be taken out of them first. A matrix without an inverse
        // is replaced by a default one.
        ZqMatrix4 inv;
        if (!m.tm.Inverse(&inv)) inv = ZqMatrix4();
        std::vector<int> order(static_cast<size_t>(r.numFaces));
        for (int i = 0; i < r.numFaces; ++i) order[size_t(i)] = i;
        // Sorting makes one run, and so one draw call, of each material id; being stable, it keeps
        // the file's order within a run. Faces with ids 1, 0, 1 come out as faces 1, 0, 2, giving
        // a group for id 0 at corner 0 with 3 corners and one for id 1 at corner 3 with 6.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return r.mtl[size_t(a)] < r.mtl[size_t(b)]; });
        const bool uv = r.tfaces.size() == r.faces.size();
        for (int f : order) {
            int mtl = r.mtl[size_t(f)];
            if (m.groups.empty() || m.groups.back().subMaterial != mtl) {
                // first is counted in corners, not floats, as the draw calls take it.
                m.groups.push_back({mtl, static_cast<int>(m.positions.size() / 3), 0});
            }
            for (int c = 0; c < 3; ++c) {
                size_t vi = size_t(r.faces[size_t(f) * 3 + size_t(c)]) * 3;
                ZqVector3 p = inv.TransformPoint(ZqVector3(r.verts[vi], r.verts[vi + 1], r.verts[vi + 2]));
                const float* n = &r.vnormals[size_t(f) * 9 + size_t(c) * 3];
                ZqVector3 nn = inv.TransformVector(ZqVector3(n[0], n[1], n[2])).Normalized();
                // Positions, normals and texture coordinates grow by one corner together;
                // BuffersOf refuses a mesh whose arrays disagree.
                m.positions.insert(m.positions.end(), {p.x, p.y, p.z});
                m.normals.insert(m.normals.end(), {nn.x, nn.y, nn.z});
                float u = 0, v = 0;
                if (uv) {
                    size_t ti = size_t(r.tfaces[size_t(f) * 3 + size_t(c)]) * 3;
                    u = r.tverts[ti];
                    v = 1.0f - r.tverts[ti + 1];  // bitmaps are stored top row first
                }
                m.texcoords.insert(m.texcoords.end(), {u, v});
                // The first corner starts the box; starting from zeros would pull the origin into
                // it. A mesh without faces never gets here and keeps validBound false, so
                // GetFirstValidMesh passes it over.
                if (!m.validBound) { m.boundMin = m.boundMax = p; m.validBound = true; }
                m.boundMin = ZqVector3(std::min(m.boundMin.x, p.x), std::min(m.boundMin.y, p.y), std::min(m.boundMin.z, p.z));
                m.boundMax = ZqVector3(std::max(m.boundMax.x, p.x), std::max(m.boundMax.y, p.y), std::max(m.boundMax.z, p.z));
            }
            m.groups.back().count += 3;
        }
    }

    const std::vector<Line>& L;
    ZqModel& M;
    const char* N;
    // The current entry, shared by all the nested handlers.
    size_t at = 0;
    // How many block() calls are open, known blocks only.
    int depth = 0;
    const std::string empty;
};

// Checks the size, splits the text, checks the heading and only then makes a model, so the early
// refusals have nothing to free. Each failure logs its own line, naming the file or "model text".
ZqModel* ZqModel::FromText(const char* text, size_t length, const std::string& folder, const char* name) {
    if (!name) name = "model text";
    if (!text || length == 0 || length > static_cast<size_t>(kMaxTextSize)) {
        engine::logError("ZqModel: %s: empty or oversized (%zu bytes)", name, length);
        return nullptr;
    }
    std::vector<Line> lines;
    if (!tokenize(text, length, lines)) {
        engine::logError("ZqModel: %s: the text has a NUL byte or an unclosed quote", name);
        return nullptr;
    }
    // The heading must be the first word of the first entry; blank lines before it do not matter,
    // because they make no entries.
    if (lines.empty() || lines[0].w.empty() || lines[0].w[0] != "*3DSMAX_ASCIIEXPORT") {
        engine::logError("ZqModel: %s: not an ASCII scene export", name);
        return nullptr;
    }
    ZqModel* model = new ZqModel();
    model->m_folder = folder;
    ZqAseReader reader(lines, *model, name);
    if (!reader.read()) {
        // A half-read model is given up through Release, not handed out; the reader has already
        // logged the reason.
        model->Release();
        return nullptr;
    }
    return model;
}
