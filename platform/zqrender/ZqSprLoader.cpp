/*
 * Turns the JSON text of a sprite into pictures, sheets, scenes and multi-scenes held by the
 * ZqSprite it is given. Load parses the whole text first, then walks the sections in order of
 * dependence: sheets point at pictures, layer keys at sheets, tracks at scenes, and events at
 * tracks, so a reference can be checked against a list that is already filled. The Reader checks
 * types and ranges and keeps the first fault; the loops break on it, and the test after a section
 * turns it into the log line. Play times that the file leaves out are worked out once the keys or
 * events they depend on are read.
 */
#include "zqrender/ZqSprLoader.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "zqrender/ZqSprite.h"
#include "zqrender/ZqTexture.h"

namespace {

using Value = rapidjson::Value;

// Walks the document with a path for messages; the first fault sticks.
class Reader {
public:
    explicit Reader(const std::string& name) : m_name(name) {}
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    // Returns false so that a check can record its fault and leave in one statement. Only the
    // first message is kept, because the later ones are mostly results of it.
    bool fail(const std::string& where, const char* what) {
        if (m_error.empty()) m_error = where + ": " + what;
        return false;
    }

    // Optional member of an object: null when absent, and for a value that is no object, so
    // that no lookup ever runs on a number or a string.
    static const Value* member(const Value& obj, const char* key) {
        if (!obj.IsObject()) return nullptr;
        auto it = obj.FindMember(key);
        return it == obj.MemberEnd() ? nullptr : &it->value;
    }

    // Null means either that the member is absent or that it is faulty, so a caller has to ask
    // ok() to tell the two apart. The cap is tested here, before a caller sizes a vector by the
    // array's length.
    const Value* array(const Value& obj, const char* key, const std::string& where, size_t cap) {
        const Value* v = member(obj, key);
        if (!v) return nullptr;
        // The comma operator runs fail() for its message, drops its false and returns the null
        // pointer.
        if (!v->IsArray()) return fail(where + "." + key, "must be an array"), nullptr;
        if (v->Size() > cap) return fail(where + "." + key, "has too many items"), nullptr;
        return v;
    }

    bool object(const Value& v, const std::string& where) {
        return v.IsObject() || fail(where, "must be an object");
    }

    // An absent member is a success that leaves *out alone, so whatever the caller put there
    // beforehand is the default. The other typed readers below follow the same rule. Both ends of
    // the range are allowed.
    bool number(const Value& obj, const char* key, double lo, double hi, double* out, const std::string& where) {
        const Value* v = member(obj, key);
        if (!v) return true;
        if (!v->IsNumber()) return fail(where + "." + key, "must be a number");
        double d = v->GetDouble();
        // The finite test is needed beside the range test, since both comparisons are false for a
        // NaN and would let it through.
        if (!std::isfinite(d) || d < lo || d > hi) return fail(where + "." + key, "is out of range");
        *out = d;
        return true;
    }

    // Starts the double from the current float, so an absent member writes the same value back.
    // The range is tested as a double before the value is narrowed.
    bool f(const Value& obj, const char* key, float* out, const std::string& where, double lo = -1e7,
           double hi = 1e7) {
        double d = *out;
        if (!number(obj, key, lo, hi, &d, where)) return false;
        *out = float(d);
        return true;
    }

    // T comes from the target, so lo and hi must lie within what T can hold; the final cast relies
    // on it. A number stored as a double is refused even when its value is whole, such as 2.0.
    template <typename T>
    bool i(const Value& obj, const char* key, T* out, double lo, double hi, const std::string& where) {
        const Value* v = member(obj, key);
        if (!v) return true;
        if (!v->IsInt64() && !v->IsUint64()) return fail(where + "." + key, "must be an integer");
        // The unsigned branch is reached only by values above the signed 64-bit maximum. As
        // doubles they are far beyond the limits used in this loader, so they end as out of range.
        double d = v->IsInt64() ? double(v->GetInt64()) : double(v->GetUint64());
        if (d < lo || d > hi) return fail(where + "." + key, "is out of range");
        *out = T(v->IsInt64() ? v->GetInt64() : int64_t(v->GetUint64()));
        return true;
    }

    bool b(const Value& obj, const char* key, bool* out, const std::string& where) {
        const Value* v = member(obj, key);
        if (!v) return true;
        if (!v->IsBool()) return fail(where + "." + key, "must be true or false");
        *out = v->GetBool();
        return true;
    }

    // The cap counts bytes of the decoded string, not characters and not a terminator, so a name
    // of 63 bytes passes kMaxNameBytes while fewer characters may fill it if they take several
    // bytes each.
    bool str(const Value& obj, const char* key, std::string* out, size_t cap, const std::string& where) {
        const Value* v = member(obj, key);
        if (!v) return true;
        if (!v->IsString()) return fail(where + "." + key, "must be a string");
        if (v->GetStringLength() > cap) return fail(where + "." + key, "is too long");
        // JSON can spell a NUL as an escape inside a string. Code that goes through c_str(), as
        // the script text below does, would then see a shorter string than size() tells.
        if (std::memchr(v->GetString(), 0, v->GetStringLength()))
            return fail(where + "." + key, "holds a NUL byte");
        out->assign(v->GetString(), v->GetStringLength());
        return true;
    }

    // present is set only when the member exists and is good, which is how a caller learns that an
    // absent rect was let through. Pass null when that makes no difference.
    bool rect(const Value& obj, const char* key, RECT* out, bool* present, const std::string& where) {
        const Value* v = member(obj, key);
        if (!v) return true;
        if (!v->IsArray() || v->Size() != 4) return fail(where + "." + key, "must be [left, top, right, bottom]");
        // The numbers are gathered here first, so *out keeps its old value unless all four are
        // good.
        int32_t c[4];
        for (rapidjson::SizeType k = 0; k < 4; ++k) {
            const Value& e = (*v)[k];
            // The value is widened before std::abs because the lowest 32-bit integer has no
            // positive counterpart in 32 bits.
            if (!e.IsInt() || std::abs(int64_t(e.GetInt())) > 1000000) return fail(where + "." + key, "needs integers");
            c[k] = e.GetInt();
        }
        *out = RECT(c[0], c[1], c[2], c[3]);
        if (present) *present = true;
        return true;
    }

    bool vec2(const Value& obj, const char* key, ZqVector2* out, const std::string& where) {
        const Value* v = member(obj, key);
        if (!v) return true;
        if (!v->IsArray() || v->Size() != 2 || !(*v)[0].IsNumber() || !(*v)[1].IsNumber())
            return fail(where + "." + key, "must be [x, y]");
        double x = (*v)[0].GetDouble(), y = (*v)[1].GetDouble();
        if (std::fabs(x) > 1e7 || std::fabs(y) > 1e7) return fail(where + "." + key, "is out of range");
        *out = ZqVector2(float(x), float(y));
        return true;
    }

    // All four components are required, alpha included, and each must be a whole number from 0 to
    // 255; the cast to uint8_t therefore loses nothing.
    bool color(const Value& obj, const char* key, ZqColorB* out, const std::string& where) {
        const Value* v = member(obj, key);
        if (!v) return true;
        if (!v->IsArray() || v->Size() != 4) return fail(where + "." + key, "must be [r, g, b, a]");
        uint8_t c[4];
        for (rapidjson::SizeType k = 0; k < 4; ++k) {
            const Value& e = (*v)[k];
            if (!e.IsInt() || e.GetInt() < 0 || e.GetInt() > 255) return fail(where + "." + key, "needs bytes 0-255");
            c[k] = uint8_t(e.GetInt());
        }
        *out = ZqColorB(c[0], c[1], c[2], c[3]);
        return true;
    }

private:
    std::string m_name;
    // Empty means that no fault has been met, so a message must never be empty.
    std::string m_error;
};

// Builds the place named in a message: at("$", "scenes", 2) gives $.scenes[2], and passing that on
// with "layers" and 0 gives $.scenes[2].layers[0].
std::string at(const std::string& base, const char* list, size_t index) {
    return base + "." + list + "[" + std::to_string(index) + "]";
}

// Shared by layer keys, track keys and a track's scene data. Members that are absent keep the
// values k already has, and the chain stops at the first fault.
bool readPose(Reader& r, const Value& v, XTrackKey* k, const std::string& w) {
    return r.f(v, "x", &k->x, w) && r.f(v, "y", &k->y, w) && r.i(v, "ease", &k->ease, -128, 127, w) &&
           r.f(v, "alpha", &k->alpha, w, 0, 1) && r.f(v, "rotation", &k->rotation, w) &&
           r.f(v, "scaleX", &k->scaleX, w) && r.f(v, "scaleY", &k->scaleY, w);
}

// Keys must come in time order; equal times are allowed (a jump).
bool readKeyTime(Reader& r, const Value& v, int32_t previous, int32_t* time, const std::string& w) {
    // Tested apart because the integer reader takes an absent member as a success, which would
    // quietly leave the key at its initial time.
    if (!Reader::member(v, "time")) return r.fail(w, "needs a time");
    if (!r.i(v, "time", time, 0, 0x7fffffff, w)) return false;
    // With times 0, 100, 100 the third key passes; a following 50 is refused. The caller starts
    // previous at 0 for each list and moves it on after each good key.
    if (*time < previous) return r.fail(w, "comes before the previous key");
    return true;
}

}  // namespace

// The loader proper, a friend of the records it fills.
class ZqSprLoaderImpl;

// Expects a newly made sprite, since pictures and events are appended to its lists. On false the
// sprite may be partly filled and is still the caller's to release; FromText does so.
bool ZqSprLoader::Load(ZqSprite* sprite, const char* text, size_t size, const std::string& name,
                       const std::string& baseDir) {
    Reader r(name);
    auto report = [&](const std::string& what) {
        engine::logError("ZqSprite: %s: %s", name.c_str(), what.c_str());
        return false;
    };
    if (!text || size == 0) return report("empty file");
    if (size > kMaxFileBytes) return report("file too large");

    engine::JsonLimits limits;
    // Depth and value count are handed to the parser, so an excess ends the parse instead of being
    // noticed after the document has been built.
    limits.maxDepth = kMaxDepth;
    limits.maxValues = kMaxValues;
    rapidjson::Document doc;
    std::string why;
    if (!engine::parseJson(doc, text, size, limits, &why)) return report(why);
    if (!doc.IsObject()) return report("the document must be an object");

    std::string format;
    // An absent format leaves the string empty and so fails the comparison; unlike most members,
    // this one is required.
    if (!r.str(doc, "format", &format, 16, "$") || format != "zqspr") return report("not a zqspr document ($.format)");
    int version = 0;
    // An absent version passes and leaves 0; when the member is given, only 1 is accepted.
    if (!r.i(doc, "version", &version, 1, 1, "$")) return report(r.error());

    ZqXSprAni& ani = sprite->m_ani;
    ani.m_sprite = sprite;

    // Pictures.
    const Value* images = r.array(doc, "images", "$", 256);
    // One budget for the whole file: each main picture is loaded against what the earlier ones
    // have left.
    uint64_t pixelsLeft = kMaxPicturePixels;
    if (images) {
        for (rapidjson::SizeType n = 0; n < images->Size() && r.ok(); ++n) {
            const Value& v = (*images)[n];
            std::string w = at("$", "images", n);
            if (!r.object(v, w)) break;
            std::string file, alpha;
            int width = 0, height = 0;
            ZqColorB fill;
            if (!r.str(v, "file", &file, 255, w) || !r.str(v, "alpha", &alpha, 255, w) ||
                !r.i(v, "width", &width, 1, kMaxPictureSide, w) || !r.i(v, "height", &height, 1, kMaxPictureSide, w) ||
                !r.color(v, "fill", &fill, w))
                break;
            auto* tex = new ZqTexture;
            // The texture joins the sprite before anything is loaded into it, so each break below
            // leaves it with an owner that deletes it.
            sprite->m_textures.push_back(tex);
            // A null slot keeps this list in step with m_textures: entry n of both belongs to
            // picture n, whether or not it has an alpha picture.
            sprite->m_alphaTextures.push_back(nullptr);
            bool quarter = ZqSprite::GetQuarterSizedTextureMode();
            if (!file.empty()) {
                if (file.find("..") != std::string::npos || file[0] == '/') {
                    r.fail(w + ".file", "must stay beside the sprite file");
                    break;
                }
                // The folder and the name are joined as they are, so a baseDir that is not empty
                // must bring its own closing separator.
                if (!tex->LoadFile(baseDir + file, quarter, pixelsLeft)) {
                    r.fail(w + ".file", "cannot be read as a PNG picture (or is too large)");
                    break;
                }
            } else if (Reader::member(v, "fill")) {
                // Zero can only mean absent here, since a given width or height must be at least
                // 1. Both are used for a fill only; a picture with a file does not take its size
                // from them.
                if (!width || !height) {
                    r.fail(w, "a filled picture needs width and height");
                    break;
                }
                // The limit on each side is not enough by itself: 8192 by 8192 passes it but makes
                // 67108864 pixels, twice the 33554432 allowed for a whole file.
                if (uint64_t(width) * uint64_t(height) > pixelsLeft) {
                    r.fail(w, "the file's pictures are too large");
                    break;
                }
                uint8_t c[4] = {fill.r, fill.g, fill.b, fill.a};
                tex->LoadFill(width, height, c, quarter);
            } else {
                r.fail(w, "needs a file or a fill");
                break;
            }
            // The minimum keeps the unsigned subtraction from wrapping round to a huge budget if a
            // picture reports more pixels than were left.
            pixelsLeft -= std::min<uint64_t>(pixelsLeft, uint64_t(tex->GetWidth()) * uint64_t(tex->GetHeight()));
            if (!alpha.empty()) {
                auto* a = new ZqTexture;
                // back() is the null slot pushed for this same picture. It is filled before the
                // load, so the sprite owns the alpha texture even if its file cannot be read.
                sprite->m_alphaTextures.back() = a;
                if (alpha.find("..") != std::string::npos || alpha[0] == '/' || !a->LoadFile(baseDir + alpha, quarter, pixelsLeft)) {
                    r.fail(w + ".alpha", "cannot be read as a PNG picture");
                    break;
                }
            }
        }
    }
    // A break above only leaves the loop. This test, repeated after each section, ends the load,
    // so that no later section works on a list that is half filled.
    if (!r.ok()) return report(r.error());

    // Sheets.
    const Value* sheets = r.array(doc, "sheets", "$", kMaxItems);
    if (sheets) {
        // Sized once before the loop, so the reference to each entry stays valid. The position in
        // the array is the number by which layer keys name a sheet.
        ani.m_sheets.resize(sheets->Size());
        for (rapidjson::SizeType n = 0; n < sheets->Size() && r.ok(); ++n) {
            const Value& v = (*sheets)[n];
            std::string w = at("$", "sheets", n);
            ZqSheet& s = ani.m_sheets[n];
            s.m_sprite = sprite;
            if (!r.object(v, w) || !r.i(v, "image", &s.m_image, 0, kMaxItems, w)) break;
            if (s.m_image >= sprite->GetImageCount()) {
                r.fail(w + ".image", "names no picture");
                break;
            }
            // This rect is x, y, width, height, unlike the left, top, right, bottom that
            // Reader::rect takes, and it is required, so it is read by hand.
            const Value* rc = Reader::member(v, "rect");
            if (!rc || !rc->IsArray() || rc->Size() != 4) {
                r.fail(w + ".rect", "must be [x, y, width, height]");
                break;
            }
            int c[4];
            bool good = true;
            for (rapidjson::SizeType k = 0; k < 4; ++k) {
                // Once one entry is bad, good stays false and the rest of c is left unset; the
                // test below therefore has to look at good before it reads c.
                good = good && (*rc)[k].IsInt() && (*rc)[k].GetInt() >= 0 && (*rc)[k].GetInt() <= int(kMaxPictureSide);
                if (good) c[k] = (*rc)[k].GetInt();
            }
            ZqTexture* tex = sprite->GetTexture(s.m_image);
            // Each number is at most 8192, so the sums cannot overflow. In a picture 256 wide, x
            // 200 with width 56 just fits, and x 201 with the same width does not.
            if (!good || c[2] == 0 || c[3] == 0 || c[0] + c[2] > tex->GetWidth() || c[1] + c[3] > tex->GetHeight()) {
                r.fail(w + ".rect", "lies outside its picture");
                break;
            }
            s.m_x = c[0], s.m_y = c[1], s.m_w = c[2], s.m_h = c[3];
            if (!r.vec2(v, "offset", &s.m_offset, w)) break;
        }
    }
    if (!r.ok()) return report(r.error());

    // Scenes.
    const Value* scenes = r.array(doc, "scenes", "$", kMaxItems);
    if (scenes) {
        ani.m_scenes.resize(scenes->Size());
        for (rapidjson::SizeType n = 0; n < scenes->Size() && r.ok(); ++n) {
            const Value& v = (*scenes)[n];
            std::string w = at("$", "scenes", n);
            XSceneData& sc = ani.m_scenes[n];
            if (!r.object(v, w)) break;
            // Presence is remembered apart from the value, so a playTime of 0 written in the file
            // is kept and not replaced by the derived one.
            bool explicitTime = Reader::member(v, "playTime") != nullptr;
            if (!r.str(v, "name", &sc.m_name, kMaxNameBytes, w) ||
                !r.i(v, "playTime", &sc.m_playTime, 0, 0x7fffffff, w))
                break;
            const Value* layers = r.array(v, "layers", w, 4096);
            if (!r.ok()) break;
            unsigned lastKey = 0;
            if (layers) {
                sc.m_layers.resize(layers->Size());
                for (rapidjson::SizeType l = 0; l < layers->Size() && r.ok(); ++l) {
                    const Value& lv = (*layers)[l];
                    std::string lw = at(w, "layers", l);
                    XLayerData& layer = sc.m_layers[l];
                    layer.m_owner = &ani;
                    if (!r.object(lv, lw) || !r.str(lv, "name", &layer.m_name, kMaxNameBytes, lw) ||
                        !r.rect(lv, "rect", &layer.m_rect, &layer.m_hasRect, lw))
                        break;
                    const Value* keys = r.array(lv, "keys", lw, kMaxItems);
                    if (!r.ok()) break;
                    if (!keys) continue;
                    layer.m_keys.resize(keys->Size());
                    // Starts again for each layer: keys must be in order within a layer, while
                    // layers may overlap in time.
                    int32_t previous = 0;
                    for (rapidjson::SizeType k = 0; k < keys->Size() && r.ok(); ++k) {
                        const Value& kv = (*keys)[k];
                        std::string kw = at(lw, "keys", k);
                        XLayerKey& key = layer.m_keys[k];
                        if (!r.object(kv, kw) || !readKeyTime(r, kv, previous, &key.nTime, kw) ||
                            !readPose(r, kv, &key, kw) || !r.i(kv, "sheet", &key.nSheet, -1, kMaxItems, kw) ||
                            !r.b(kv, "tween", &key.bTween, kw) || !r.color(kv, "color", &key.color, kw))
                            break;
                        // kMaxItems only bounds the number itself; the true limit is the count of
                        // sheets loaded above.
                        if (key.nSheet >= ani.GetSheetCount()) {
                            r.fail(kw + ".sheet", "names no sheet");
                            break;
                        }
                        previous = key.nTime;
                        lastKey = std::max(lastKey, unsigned(key.nTime));
                    }
                }
            }
            // The time of the latest key in any layer: layers that end at 400 and 900 give 900,
            // and a scene without keys gets 0.
            if (!explicitTime) sc.m_playTime = lastKey;
        }
    }
    if (!r.ok()) return report(r.error());

    // Multi-scenes.
    const Value* mscenes = r.array(doc, "multiScenes", "$", kMaxItems);
    if (mscenes) {
        ani.m_mscenes.resize(mscenes->Size());
        for (rapidjson::SizeType n = 0; n < mscenes->Size() && r.ok(); ++n) {
            const Value& v = (*mscenes)[n];
            std::string w = at("$", "multiScenes", n);
            XMSceneData& ms = ani.m_mscenes[n];
            if (!r.object(v, w)) break;
            bool explicitTime = Reader::member(v, "playTime") != nullptr;
            if (!r.str(v, "name", &ms.m_name, kMaxNameBytes, w) ||
                !r.i(v, "playTime", &ms.m_playTime, 0, 0x7fffffff, w))
                break;
            const Value* tracks = r.array(v, "tracks", w, kMaxTracks);
            if (!r.ok()) break;
            if (tracks) {
                ms.m_tracks.resize(tracks->Size());
                for (rapidjson::SizeType t = 0; t < tracks->Size() && r.ok(); ++t) {
                    const Value& tv = (*tracks)[t];
                    std::string tw = at(w, "tracks", t);
                    XTrackData& tr = ms.m_tracks[t];
                    tr.m_owner = &ani;
                    std::string kind;
                    if (!r.object(tv, tw) || !r.str(tv, "name", &tr.m_name, kMaxNameBytes, tw) ||
                        !r.str(tv, "kind", &kind, 16, tw) || !r.i(tv, "start", &tr.m_startTime, 0, 0x7fffffff, tw) ||
                        !r.i(tv, "length", &tr.m_length, 0, 0x7fffffff, tw) ||
                        !r.i(tv, "link", &tr.m_link, -0x7fffffff, 0x7fffffff, tw) ||
                        !r.vec2(tv, "pivot", &tr.m_pivot, tw) || !r.str(tv, "text", &tr.m_text, kMaxTextBytes, tw) ||
                        !r.str(tv, "label", &tr.m_label, kMaxTextBytes, tw) ||
                        !r.str(tv, "font", &tr.m_font, 255, tw))
                        break;
                    // Scene data.
                    if (const Value* sv = Reader::member(tv, "scene")) {
                        std::string sw = tw + ".scene";
                        if (!r.object(*sv, sw)) break;
                        XTrackSceneData& sd = tr.m_scene;
                        tr.m_hasScene = true;
                        const Value* which = Reader::member(*sv, "scene");
                        // A scene may be named by its string name or by its index. Both work only
                        // because the whole scene list is already loaded.
                        if (which && which->IsString()) {
                            sd.nScene = ani.GetScene(which->GetString());
                            if (sd.nScene < 0) {
                                r.fail(sw + ".scene", "names no scene");
                                break;
                            }
                        } else if (!r.i(*sv, "scene", &sd.nScene, 0, kMaxItems, sw)) {
                            break;
                        }
                        // Also catches an absent index, which the integer reader lets through,
                        // when the initial nScene matches no loaded scene.
                        if (sd.nScene < 0 || sd.nScene >= ani.GetSceneCount()) {
                            r.fail(sw + ".scene", "names no scene");
                            break;
                        }
                        // readPose fills a track key, so the pose goes through a temporary one.
                        // Members absent from the file thus take the defaults of XTrackKey, not
                        // those of the scene data. The ease is range-checked but not carried over.
                        XTrackKey pose;
                        if (!readPose(r, *sv, &pose, sw) || !r.i(*sv, "repeat", &sd.nMaxRepeat, 1, 0x7fffffff, sw) ||
                            !r.i(*sv, "length", &sd.dwLength, 0, 0x7fffffff, sw))
                            break;
                        sd.x = pose.x, sd.y = pose.y, sd.alpha = pose.alpha, sd.rotation = pose.rotation;
                        sd.scaleX = pose.scaleX, sd.scaleY = pose.scaleY;
                    }
                    const Value* keys = r.array(tv, "keys", tw, kMaxItems);
                    if (!r.ok()) break;
                    if (keys) {
                        tr.m_keys.resize(keys->Size());
                        int32_t previous = 0;
                        for (rapidjson::SizeType k = 0; k < keys->Size() && r.ok(); ++k) {
                            const Value& kv = (*keys)[k];
                            std::string kw = at(tw, "keys", k);
                            XTrackKey& key = tr.m_keys[k];
                            if (!r.object(kv, kw) || !readKeyTime(r, kv, previous, &key.nTime, kw) ||
                                !readPose(r, kv, &key, kw))
                                break;
                            previous = key.nTime;
                        }
                        // Kept equal to the size of m_keys, and set even when the track has no
                        // scene object.
                        tr.m_scene.nKeyCount = int32_t(tr.m_keys.size());
                    }
                    if (!r.ok()) break;
                    // Script data.
                    if (const Value* sv = Reader::member(tv, "script")) {
                        std::string sw = tw + ".script";
                        std::string stext;
                        if (!r.object(*sv, sw) || !r.str(*sv, "text", &stext, 31, sw) ||
                            !r.rect(*sv, "rect", &tr.m_script.rect, nullptr, sw) ||
                            !r.i(*sv, "delay", &tr.m_script.dwDelay, 0, 0x7fffffff, sw))
                            break;
                        // The reader's cap of 31 bytes means that at most 32 are written here,
                        // counting the terminator that size() + 1 brings along.
                        std::memcpy(tr.m_script.szText, stext.c_str(), stext.size() + 1);
                        // The byte length of the track's text is the default, so it must be set
                        // before the optional length is read over it.
                        tr.m_script.nLength = int32_t(tr.m_text.size());
                        if (!r.i(*sv, "length", &tr.m_script.nLength, 0, kMaxTextBytes, sw)) break;
                        tr.m_hasScript = true;
                    }
                    // Text data.
                    if (const Value* xv = Reader::member(tv, "textData")) {
                        std::string xw = tw + ".textData";
                        XTrackTextData& td = tr.m_textData;
                        bool outline = false, shadow = false;
                        ZqVector2 shadowOffset;
                        if (!r.object(*xv, xw) || !r.rect(*xv, "rect", &td.rect, nullptr, xw) ||
                            !r.f(*xv, "size", &td.fFontSize, xw, 1, 512) || !r.color(*xv, "color", &td.textColor, xw) ||
                            !r.color(*xv, "outlineColor", &td.outlineColor, xw) ||
                            !r.f(*xv, "outlineWidth", &td.fOutlineWidth, xw, 0, 64) ||
                            !r.color(*xv, "shadowColor", &td.shadowColor, xw) ||
                            !r.vec2(*xv, "shadowOffset", &shadowOffset, xw) || !r.b(*xv, "outline", &outline, xw) ||
                            !r.b(*xv, "shadow", &shadow, xw) || !r.i(*xv, "align", &td.byAlign, 0, 255, xw) ||
                            !r.i(*xv, "valign", &td.byVAlign, 0, 255, xw))
                            break;
                        // The offset and the two switches are read into locals first, so these
                        // fields are written even when the file gives none of them.
                        td.fShadowX = shadowOffset.x, td.fShadowY = shadowOffset.y;
                        td.bOutline = outline, td.bShadow = shadow;
                        // These lengths are counted in bytes and are taken from the track's own
                        // label, font and text, which were read before this block.
                        td.nTextLength = int32_t(tr.m_label.size());
                        td.nFontNameLength = int32_t(tr.m_font.size());
                        td.nOptionLength = int32_t(tr.m_text.size());
                        tr.m_hasText = true;
                    }
                    // Clip box.
                    if (const Value* cv = Reader::member(tv, "clip")) {
                        std::string cw = tw + ".clip";
                        bool present = false;
                        if (!r.object(*cv, cw) || !r.rect(*cv, "rect", &tr.m_clip.rect, &present, cw)) break;
                        // Reader::rect takes an absent rect as a success, so only present shows
                        // that a clip came without its box.
                        if (!present) {
                            r.fail(cw, "needs a rect");
                            break;
                        }
                        tr.m_hasClip = true;
                    }
                    // Kind: given, or the first data the track carries.
                    static const char* kKinds[] = {"none", "scene", "text", "clip", "script"};
                    if (!kind.empty()) {
                        auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                               [&](const char* k) { return kind == k; });
                        if (it == std::end(kKinds)) {
                            r.fail(tw + ".kind", "is not none, scene, text, clip or script");
                            break;
                        }
                        // The position in kKinds is stored as the kind, so the order of that list
                        // has to agree with the kTrackKind constants used below.
                        tr.m_kind = int32_t(it - std::begin(kKinds));
                    } else {
                        // The first match wins: a track with both a scene and a clip box becomes a
                        // scene track. A kind given in the file overrides this choice.
                        tr.m_kind = tr.m_hasScene ? kTrackKindScene
                                    : tr.m_hasText ? kTrackKindText
                                    : tr.m_hasClip ? kTrackKindClipBox
                                    : tr.m_hasScript ? kTrackKindScript
                                                     : kTrackKindNone;
                    }
                }
            }
            if (!r.ok()) break;
            // Events.
            const Value* sounds = r.array(v, "sounds", w, kMaxItems);
            if (!r.ok()) break;
            for (rapidjson::SizeType e = 0; sounds && e < sounds->Size() && r.ok(); ++e) {
                const Value& ev = (*sounds)[e];
                std::string ew = at(w, "sounds", e);
                XSoundEvent s;
                if (!r.object(ev, ew) || !r.i(ev, "time", &s.dwTime, 0, 0x7fffffff, ew) ||
                    !r.i(ev, "track", &s.nTrack, -1, kMaxTracks, ew) || !r.str(ev, "file", &s.file, 127, ew) ||
                    !r.i(ev, "volume", &s.nVolume, 0, 100, ew))
                    break;
                // Track numbers start at 0, so with three tracks a 3 is refused. The tracks of
                // this multi-scene must be read before its events for this count to be right.
                if (s.nTrack >= ms.GetTrackCount()) {
                    r.fail(ew + ".track", "names no track");
                    break;
                }
                ms.m_sounds.push_back(s);
            }
            const Value* scripts = r.array(v, "scripts", w, kMaxItems);
            if (!r.ok()) break;
            for (rapidjson::SizeType e = 0; scripts && e < scripts->Size() && r.ok(); ++e) {
                const Value& ev = (*scripts)[e];
                std::string ew = at(w, "scripts", e);
                XScriptEvent s;
                if (!r.object(ev, ew) || !r.i(ev, "time", &s.dwTime, 0, 0x7fffffff, ew) ||
                    !r.i(ev, "track", &s.nTrack, -1, kMaxTracks, ew) || !r.str(ev, "name", &s.name, 63, ew) ||
                    !r.str(ev, "text", &s.text, 255, ew) || !r.rect(ev, "rect", &s.rect, nullptr, ew))
                    break;
                if (s.nTrack >= ms.GetTrackCount()) {
                    r.fail(ew + ".track", "names no track");
                    break;
                }
                ms.m_scripts.push_back(s);
            }
            if (!r.ok()) break;
            auto byTime = [](const auto& a, const auto& b) { return a.dwTime < b.dwTime; };
            // The file may list events in any order. The stable sort keeps events with equal times
            // in the order in which they were written.
            std::stable_sort(ms.m_sounds.begin(), ms.m_sounds.end(), byTime);
            std::stable_sort(ms.m_scripts.begin(), ms.m_scripts.end(), byTime);
            ms.m_soundTimes.clear();
            ms.m_scriptTimes.clear();
            // Copied after the sort, so entry n of a time list belongs to entry n of its event
            // list. Changing one without the other would break that match.
            for (const XSoundEvent& s : ms.m_sounds) ms.m_soundTimes.push_back(s.dwTime);
            for (const XScriptEvent& s : ms.m_scripts) ms.m_scriptTimes.push_back(s.dwTime);
            ms.m_eventTimes.clear();
            ms.m_eventTimes.reserve(ms.m_soundTimes.size() + ms.m_scriptTimes.size());
            // The merge needs both inputs sorted and keeps duplicates: sounds at 0 and 500 with a
            // script at 500 give 0, 500, 500.
            std::merge(ms.m_soundTimes.begin(), ms.m_soundTimes.end(), ms.m_scriptTimes.begin(),
                       ms.m_scriptTimes.end(), std::back_inserter(ms.m_eventTimes));
            if (!explicitTime) {
                unsigned end = 0;
                for (const XTrackData& tr : ms.m_tracks) {
                    unsigned s = 0, e = 0;
                    // A track with neither a scene nor a length of its own does not count towards
                    // the end.
                    if ((tr.m_hasScene || tr.m_length) && ani.CalcTrackPlayTime(&tr, &s, &e)) end = std::max(end, e);
                }
                // Events can outlast the tracks: with the last track ending at 1200 and a script
                // at 1500, the play time is 1500.
                for (const XSoundEvent& s : ms.m_sounds) end = std::max(end, s.dwTime);
                for (const XScriptEvent& s : ms.m_scripts) end = std::max(end, s.dwTime);
                ms.m_playTime = end;
            }
        }
    }
    if (!r.ok()) return report(r.error());
    return true;
}
