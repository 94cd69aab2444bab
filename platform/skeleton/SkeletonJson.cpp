/*
 * Turns JSON text into a SkeletonData in one pass over bones, slots, skins, events and animations.
 * SkeletonJson::read parses the text and hands the document to a Reader, which fills the data
 * section by section and resolves names to indices or pointers as it goes, so a section can refer
 * only to those read before it. Errors travel back as false, logged where they are found, and read
 * then drops the half-filled data and returns null. Timeline keys pass through a common check that
 * also measures the animation's length.
 */
#include "skeleton/SkeletonJson.h"

#include <algorithm>
#include <cstring>

#include <rapidjson/document.h>

#include "engine/Log.h"
#include "skeleton/JsonRead.h"

namespace skel {

namespace {

using rapidjson::Value;

// Returns false in every case so that a caller can log and bail out in one statement.
bool fail(const char* what, const std::string& name) {
    engine::logError("skel::SkeletonJson: %s '%s'", what, name.c_str());
    return false;
}

// "rrggbbaa" (or "rrggbb"); anything else keeps the default.
bool parseColor(const Value& v, const char* key, Color& out) {
    const Value* m = json::member(v, key);
    // An absent key succeeds and leaves out as it was. A present value of the wrong type, length
    // or digits returns false, also with out unchanged, because c is copied over only after the
    // last digit.
    if (!m) return true;
    if (!m->IsString()) return false;
    const char* s = m->GetString();
    size_t n = m->GetStringLength();
    if (n != 6 && n != 8) return false;
    // Six digits fill three channels and leave alpha at 1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int byte = 0;
        for (int k = 0; k < 2; ++k) {
            char h = s[i * 2 + static_cast<size_t>(k)];
            int d = (h >= '0' && h <= '9') ? h - '0'
                  : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                  : (h >= 'A' && h <= 'F') ? h - 'A' + 10 : -1;
            if (d < 0) return false;
            // The high digit comes first: "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
            byte = byte * 16 + d;
        }
        c[i] = byte / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// An unknown name falls back to Normal without an error, and the match is case-sensitive.
BlendMode parseBlend(const std::string& s) {
    if (s == "additive") return BlendMode::Additive;
    if (s == "multiply") return BlendMode::Multiply;
    if (s == "screen") return BlendMode::Screen;
    return BlendMode::Normal;
}

// Holds the state of one read. The methods append to data and may leave it partly filled when they
// return false, so the caller must discard it then. A null loader causes no failure until the
// first attachment turns up.
struct Reader {
    SkeletonData& data;
    AttachmentLoader* loader;
    float duration = 0;

    // Checks a timeline's keys: an array, bounded, times finite, >= 0 and non-decreasing.
    bool keys(const Value& v, const std::string& where) {
        // An empty array is an error here, so a timeline that gets past this has at least one key.
        if (!v.IsArray() || v.Size() == 0 || v.Size() > SkeletonJson::kMaxKeys) return fail("bad keys in", where);
        // Starting at 0 and comparing with < lets equal times through: 0, 0.5, 0.5 passes, while
        // 0.5, 0.2 fails.
        float last = 0;
        for (const Value& k : v.GetArray()) {
            // A missing time is read as 0, which passes only while the keys before it are at 0
            // too.
            const Value* t = json::member(k, "time");
            if (t && !t->IsNumber()) return fail("bad key time in", where);
            float time = json::number(k, "time", 0);
            if (time < 0 || time < last) return fail("key times go back in", where);
            last = time;
        }
        // Grows over all timelines of the animation; animations() resets it.
        duration = std::max(duration, last);
        return true;
    }

    // Needs keys() to have accepted keysV first, since GetArray requires an array. names and defs
    // must hold count entries, and count may not exceed the 4 floats of v; a value missing from a
    // key takes its default. Only the exact string "stepped" sets the last argument.
    bool curve(CurveTimeline& tl, const Value& keysV, const char* const* names, const float* defs, int count) {
        for (const Value& k : keysV.GetArray()) {
            float v[4];
            for (int i = 0; i < count; ++i) v[i] = json::number(k, names[i], defs[i]);
            tl.addFrame(json::number(k, "time", 0), v, json::string(k, "curve", "") == "stepped");
        }
        return true;
    }

    bool bones(const Value& doc) {
        const Value* arr = json::array(doc, "bones");
        if (!arr || arr->Size() == 0 || arr->Size() > SkeletonJson::kMaxBones) return fail("needs 1 to 1024", "bones");
        for (const Value& b : arr->GetArray()) {
            BoneData bd;
            bd.name = json::string(b, "name", "");
            // Names must be unique because later sections refer to bones by name and findBone
            // returns the first match.
            if (bd.name.empty() || data.findBone(bd.name) >= 0) return fail("missing or repeated bone", bd.name);
            std::string parent = json::string(b, "parent", "");
            if (!parent.empty()) {
                // Only bones already pushed can be found, so a forward reference or a bone naming
                // itself as parent fails. This keeps parents at lower indices and rules out
                // cycles.
                bd.parent = data.findBone(parent);
                if (bd.parent < 0) return fail("parent must come first for bone", bd.name);
            }
            bd.index = static_cast<int>(data.bones.size());
            bd.length = json::number(b, "length", 0);
            bd.x = json::number(b, "x", 0);
            bd.y = json::number(b, "y", 0);
            bd.rotation = json::number(b, "rotation", 0);
            bd.scaleX = json::number(b, "scaleX", 1);
            bd.scaleY = json::number(b, "scaleY", 1);
            data.bones.push_back(bd);
        }
        return true;
    }

    bool slots(const Value& doc) {
        const Value* arr = json::array(doc, "slots");
        if (!arr) return true;
        if (arr->Size() > SkeletonJson::kMaxSlots) return fail("too many", "slots");
        for (const Value& s : arr->GetArray()) {
            SlotData sd;
            sd.name = json::string(s, "name", "");
            if (sd.name.empty() || data.findSlot(sd.name) >= 0) return fail("missing or repeated slot", sd.name);
            // Every slot needs a bone: a missing name is looked up as an empty string, which no
            // bone can have, and gives -1.
            sd.bone = data.findBone(json::string(s, "bone", ""));
            if (sd.bone < 0) return fail("unknown bone of slot", sd.name);
            if (!parseColor(s, "color", sd.color)) return fail("bad colour of slot", sd.name);
            sd.index = static_cast<int>(data.slots.size());
            sd.attachmentName = json::string(s, "attachment", "");
            sd.blend = parseBlend(json::string(s, "blend", "normal"));
            data.slots.push_back(sd);
        }
        return true;
    }

    bool attachment(Skin& skin, int slot, const std::string& name, const Value& a) {
        if (!a.IsObject()) return fail("attachment is not an object:", name);
        std::string type = json::string(a, "type", "region");
        if (type != "region") return fail("unsupported attachment type of", name);
        // Without a path, the attachment name doubles as the region name.
        std::string path = json::string(a, "path", name.c_str());
        std::unique_ptr<RegionAttachment> ra = loader ? loader->newRegionAttachment(name, path) : nullptr;
        if (!ra) return fail("no atlas region for attachment", path);
        ra->x = json::number(a, "x", 0);
        ra->y = json::number(a, "y", 0);
        ra->rotation = json::number(a, "rotation", 0);
        ra->scaleX = json::number(a, "scaleX", 1);
        ra->scaleY = json::number(a, "scaleY", 1);
        // The loader has already filled in a size, which stays when the JSON gives none.
        ra->width = json::number(a, "width", ra->width);
        ra->height = json::number(a, "height", ra->height);
        if (!parseColor(a, "color", ra->color)) return fail("bad colour of attachment", name);
        // Comes after the fields above, as the corners are computed from them, and before the
        // move, which empties ra.
        ra->updateOffset();
        skin.add(slot, name, std::move(ra));
        return true;
    }

    bool skins(const Value& doc) {
        const Value* obj = json::object(doc, "skins");
        if (!obj) return true;
        if (obj->MemberCount() > SkeletonJson::kMaxSkins) return fail("too many", "skins");
        for (auto& s : obj->GetObject()) {
            std::string skinName(s.name.GetString(), s.name.GetStringLength());
            if (!s.value.IsObject() || skinName.empty() || skinName.size() > json::kMaxName)
                return fail("bad skin", skinName);
            std::unique_ptr<Skin> skin(new Skin(skinName));
            for (auto& slotEntry : s.value.GetObject()) {
                std::string slotName(slotEntry.name.GetString(), slotEntry.name.GetStringLength());
                int slot = data.findSlot(slotName);
                if (slot < 0 || !slotEntry.value.IsObject()) return fail("skin names an unknown slot", slotName);
                for (auto& a : slotEntry.value.GetObject()) {
                    std::string name(a.name.GetString(), a.name.GetStringLength());
                    if (name.empty() || name.size() > json::kMaxName) return fail("bad attachment name in", slotName);
                    if (!attachment(*skin, slot, name, a.value)) return false;
                }
            }
            // The raw pointer stays valid after the move below, since moving a unique_ptr leaves
            // the Skin where it is on the heap.
            if (skinName == "default") data.defaultSkin = skin.get();
            data.skins.push_back(std::move(skin));
        }
        return true;
    }

    bool events(const Value& doc) {
        const Value* obj = json::object(doc, "events");
        if (!obj) return true;
        if (obj->MemberCount() > SkeletonJson::kMaxEvents) return fail("too many", "events");
        for (auto& e : obj->GetObject()) {
            EventData ed;
            ed.name.assign(e.name.GetString(), e.name.GetStringLength());
            if (ed.name.empty() || ed.name.size() > json::kMaxName || !e.value.IsObject())
                return fail("bad event", ed.name);
            // These values serve as defaults for animation keys that name the event without giving
            // their own.
            ed.intValue = json::integer(e.value, "int", 0);
            ed.floatValue = json::number(e.value, "float", 0);
            ed.stringValue = json::string(e.value, "string", "");
            data.events.push_back(ed);
        }
        return true;
    }

    bool boneTimelines(Animation& anim, const Value& bonesV) {
        static const char* const kAngle[] = {"angle"};
        static const char* const kXY[] = {"x", "y"};
        // Fallbacks for missing values: 0 for angles and translation, 1 for scale, so a scale key
        // with only x = 2 leaves y at 1.
        static const float kZero[] = {0, 0}, kOne[] = {1, 1};
        for (auto& b : bonesV.GetObject()) {
            std::string boneName(b.name.GetString(), b.name.GetStringLength());
            int bone = data.findBone(boneName);
            if (bone < 0 || !b.value.IsObject()) return fail("animation names an unknown bone", boneName);
            for (auto& t : b.value.GetObject()) {
                std::string kind(t.name.GetString(), t.name.GetStringLength());
                if (!keys(t.value, boneName)) return false;
                std::unique_ptr<BoneTimeline> tl;
                if (kind == "rotate") {
                    tl.reset(new BoneTimeline(BoneTimeline::Rotate, bone));
                    curve(*tl, t.value, kAngle, kZero, 1);
                } else if (kind == "translate") {
                    tl.reset(new BoneTimeline(BoneTimeline::Translate, bone));
                    curve(*tl, t.value, kXY, kZero, 2);
                } else if (kind == "scale") {
                    tl.reset(new BoneTimeline(BoneTimeline::Scale, bone));
                    curve(*tl, t.value, kXY, kOne, 2);
                } else {
                    return fail("unknown bone timeline", kind);
                }
                anim.addTimeline(std::move(tl));
            }
        }
        return true;
    }

    bool slotTimelines(Animation& anim, const Value& slotsV) {
        for (auto& s : slotsV.GetObject()) {
            std::string slotName(s.name.GetString(), s.name.GetStringLength());
            int slot = data.findSlot(slotName);
            if (slot < 0 || !s.value.IsObject()) return fail("animation names an unknown slot", slotName);
            for (auto& t : s.value.GetObject()) {
                std::string kind(t.name.GetString(), t.name.GetStringLength());
                if (!keys(t.value, slotName)) return false;
                if (kind == "attachment") {
                    std::unique_ptr<AttachmentTimeline> tl(new AttachmentTimeline(slot));
                    for (const Value& k : t.value.GetArray())
                        tl->addFrame(json::number(k, "time", 0), json::string(k, "name", ""));
                    anim.addTimeline(std::move(tl));
                } else if (kind == "color") {
                    std::unique_ptr<ColorTimeline> tl(new ColorTimeline(slot));
                    for (const Value& k : t.value.GetArray()) {
                        // A fresh white per key: a key without a colour gives 1, 1, 1, 1 and does
                        // not inherit from the previous key.
                        Color c;
                        if (!parseColor(k, "color", c)) return fail("bad colour key in", slotName);
                        const float v[4] = {c.r, c.g, c.b, c.a};
                        tl->addFrame(json::number(k, "time", 0), v, json::string(k, "curve", "") == "stepped");
                    }
                    anim.addTimeline(std::move(tl));
                } else {
                    return fail("unknown slot timeline", kind);
                }
            }
        }
        return true;
    }

    bool eventTimeline(Animation& anim, const Value& eventsV, const std::string& animName) {
        if (!keys(eventsV, animName)) return false;
        std::unique_ptr<EventTimeline> tl(new EventTimeline());
        for (const Value& k : eventsV.GetArray()) {
            // ed points into data.events, so that vector must not grow once animations are read; a
            // reallocation would leave such pointers dangling.
            const EventData* ed = data.findEvent(json::string(k, "name", ""));
            if (!ed) return fail("unknown event in animation", animName);
            Event e;
            e.data = ed;
            e.time = json::number(k, "time", 0);
            // With an event whose int is 3, a key without "int" carries 3 and a key with 7 carries
            // 7.
            e.intValue = json::integer(k, "int", ed->intValue);
            e.floatValue = json::number(k, "float", ed->floatValue);
            e.stringValue = json::string(k, "string", ed->stringValue.c_str());
            tl->addEvent(e);
        }
        anim.addTimeline(std::move(tl));
        return true;
    }

    bool animations(const Value& doc) {
        const Value* obj = json::object(doc, "animations");
        if (!obj) return true;
        if (obj->MemberCount() > SkeletonJson::kMaxAnimations) return fail("too many", "animations");
        for (auto& a : obj->GetObject()) {
            std::string name(a.name.GetString(), a.name.GetStringLength());
            if (name.empty() || name.size() > json::kMaxName || !a.value.IsObject() ||
                data.findAnimation(name))
                return fail("bad or repeated animation", name);
            // keys() only raises the value, so without the reset a short animation would inherit
            // the length of a longer one before it.
            duration = 0;
            // Duration is known only after the keys; collect timelines first.
            std::unique_ptr<Animation> scratch(new Animation(name, 0));
            if (const Value* b = json::object(a.value, "bones")) {
                if (!boneTimelines(*scratch, *b)) return false;
            }
            if (const Value* s = json::object(a.value, "slots")) {
                if (!slotTimelines(*scratch, *s)) return false;
            }
            // Fetched without a type check because eventTimeline expects an array and keys()
            // rejects the rest.
            if (const Value* e = json::member(a.value, "events")) {
                if (!eventTimeline(*scratch, *e, name)) return false;
            }
            float explicitDuration = json::number(a.value, "duration", -1);
            // A negative or absent duration means the last key decides. A given one can lengthen
            // the animation but not cut keys off: with the last key at 1.5, 1 becomes 1.5 and 2
            // stays 2.
            float d = explicitDuration >= 0 ? std::max(explicitDuration, duration) : duration;
            data.animations.push_back(std::unique_ptr<Animation>(new Animation(name, d)));
            data.animations.back()->adopt(*scratch);
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<SkeletonData> SkeletonJson::read(const char* text, size_t length) {
    // The size limit is tested before parsing, so oversized text costs no parser work.
    if (!text || length == 0 || length > kMaxTextSize) {
        engine::logError("skel::SkeletonJson: empty or oversized text (%zu bytes)", length);
        return nullptr;
    }
    rapidjson::Document doc;
    std::string why;
    if (!engine::parseJson(doc, text, length, json::limits(), &why)) {
        engine::logError("skel::SkeletonJson: %s", why.c_str());
        return nullptr;
    }
    if (!doc.IsObject()) {
        engine::logError("skel::SkeletonJson: not a JSON object");
        return nullptr;
    }
    std::unique_ptr<SkeletonData> data(new SkeletonData());
    Reader r{*data, m_loader};
    if (const Value* sk = json::object(doc, "skeleton")) {
        data->width = json::number(*sk, "width", 0);
        data->height = json::number(*sk, "height", 0);
    }
    // The order matters: slots look up bones, skins look up slots, and animations look up bones,
    // slots and events. The first failure stops the chain and data is freed on return.
    if (!r.bones(doc) || !r.slots(doc) || !r.skins(doc) || !r.events(doc) || !r.animations(doc)) return nullptr;
    // A slot's setup attachment must exist in some skin, else it would vanish silently.
    for (const SlotData& s : data->slots) {
        if (s.attachmentName.empty()) continue;
        bool found = false;
        // A match in any one skin is enough; it need not be the default skin.
        for (const auto& skin : data->skins) found = found || skin->find(s.index, s.attachmentName);
        if (!found) {
            // The result is ignored because this function reports failure as null.
            fail("no skin holds the setup attachment of slot", s.name);
            return nullptr;
        }
    }
    return data;
}

}  // namespace skel
