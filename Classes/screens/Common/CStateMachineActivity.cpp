// The activity and effect tables of a state machine, read from the named tracks of one
// multi-scene, and the sprites built from them.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "ui/CCZqSpriteACT.h"
#include "CStateMachine.h"
#include "engine/Log.h"

namespace {

// Keys of both tables pass through here when stored and when looked up, so names match whatever
// their case. Taking each character as unsigned char matters because tolower is undefined for
// negative values, which bytes above 127 would be where char is signed.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool sameNoCase(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// A sprite named by a track token stays inside "spr/": a token that could leave it gives none.
bool isPlainSpriteToken(const std::string& token) {
    return token.find('/') == std::string::npos && token.find('\\') == std::string::npos &&
           token.find("..") == std::string::npos;
}

}  // namespace

// Each record takes four tokens in order: name, file, kind, scene. An activity text tolerates a
// ragged end: nine tokens give two records and the ninth is ignored. An effect text with nine
// tokens returns false before anything is stored.
bool CStateMachine::readRecords(const std::string& text, bool effect, std::map<std::string, _stateSprite>* out) const {
    std::deque<ZqString> tokens = scriptParser(ZqString(text), true);
    if (effect && tokens.size() % 4 != 0) return false;
    for (size_t i = 0; i + 3 < tokens.size(); i += 4) {
        _stateSprite record;
        // The bound is copied as it stands now, so a <linkBound> track affects only the records of
        // tracks that come after it.
        record.linkBound = m_linkBound;
        record.name = lower(tokens[i].str());
        const std::string& file = tokens[i + 1].str();
        // The file token has three forms: empty means no sprite, "*" means the file the tables
        // themselves come from, and a plain word such as "hero" becomes "spr/hero.zqspr".
        if (file.empty()) {
            record.sprFile = kNoSpr;
        } else if (file == "*") {
            record.sprFile = m_sprFile;
        } else if (isPlainSpriteToken(file)) {
            record.sprFile = "spr/" + file + ".zqspr";
        } else {
            engine::logError("CStateMachine: sprite token \"%s\" of %s refused", file.c_str(), m_sprFile.c_str());
            // A refused token still leaves a record, so the name is found by lookups and holds its
            // place against later duplicates, but buildRecordSprite returns null for it.
            record.sprFile = kNoSpr;
        }
        record.isMultiScene = sameNoCase(tokens[i + 2].str(), "ms");
        record.sceneName = tokens[i + 3].str();
        out->emplace(record.name, record);  // a name already read keeps its first record
    }
    return true;
}

// Walks the tracks in their stored order and sorts them by the type token in their names. A
// missing multi-scene returns false with the members untouched; a malformed effect track also
// returns false, but what earlier tracks stored stays.
bool CStateMachine::activityFromMultiScene(const char* file, const char* multiScene) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file, multiScene);
    XMSceneData* data = sprite ? sprite->getMultiScene(multiScene) : nullptr;
    if (!data) return false;
    // Set before the loop because readRecords copies it into each record whose file token is "*".
    m_sprFile = file;
    for (int n = 0; n < data->GetTrackCount(); ++n) {
        const XTrackData* track = data->GetTrackPt(n);
        if (!track || !track->GetName()[0]) continue;
        const std::string type = typeTokenFromString(track->GetName());
        const std::string name = nameTokenFromString(track->GetName());
        const std::string text = track->GetText();
        if (sameNoCase(type, "<coll>")) {
            const XTrackScriptData* script = track->GetDataAsScript();
            if (!script) continue;
            const float a = float(script->rect.left), b = float(script->rect.top);
            const float c = float(script->rect.right), d = float(script->rect.bottom);
            // The two rectangles fill the four corner slots in opposite orders. For left 10, top
            // 20, right 30, bottom 40, "1" puts (30, 40) in slot 0 and (10, 20) in slot 1, while
            // "2" puts (10, 20) in slot 2 and (30, 40) in slot 3. Other names are ignored.
            if (name == "1") {
                m_collX[0] = c, m_collY[0] = d;
                m_collX[1] = a, m_collY[1] = b;
            } else if (name == "2") {
                m_collX[2] = a, m_collY[2] = b;
                m_collX[3] = c, m_collY[3] = d;
            }
        } else if (sameNoCase(type, "<linkBound>")) {
            engine::Rect bound = CCZqSpriteACT::getTrigerRectFromScriptTrack(file, multiScene, n);
            // A zero in either coordinate, such as an origin of (0, 15), switches to the track's
            // scene: its position becomes the origin and its bounding box gives the size. If the
            // track has no scene data or no box can be had, the first bound is kept.
            if (bound.origin.x == 0 || bound.origin.y == 0) {
                const XTrackSceneData* scene = track->GetDataAsScene();
                engine::Rect box;
                if (scene && sprite->getBoundingRect(CCZqSprite::kDrawingTypeScene, scene->nScene, 0, false, &box))
                    bound = engine::Rect(engine::Vec2(scene->x, scene->y), box.size);
            }
            m_linkBound = bound;
        } else if (sameNoCase(type, "<activity>")) {
            // The result needs no test here, since readRecords can return false only for effects.
            readRecords(text, false, &m_activities);
        } else if (sameNoCase(type, "<effect>")) {
            // Records go into a local map first, so a track with a broken record count adds
            // nothing to m_effects.
            std::map<std::string, _stateSprite> effects;
            if (!readRecords(text, true, &effects)) {
                engine::logError("CStateMachine: effect track %s of %s does not hold whole records", track->GetName(),
                                 file);
                return false;
            }
            // The track's name token is the activity the effects belong to. A second effect track
            // for the same activity is dropped whole, not merged with the first.
            m_effects.emplace(lower(name), effects);
        }
    }
    return true;
}

// The pointer leads into the map itself. Later insertions leave it valid, but erasing the entry or
// clearing the map would not.
const _stateSprite* CStateMachine::getActivity(const ZqString& name) const {
    auto it = m_activities.find(lower(name.str()));
    return it == m_activities.end() ? nullptr : &it->second;
}

const _stateSprite* CStateMachine::getEffect(const ZqString& activity, const ZqString& effect) const {
    auto it = m_effects.find(lower(activity.str()));
    if (it == m_effects.end()) return nullptr;
    auto found = it->second.find(lower(effect.str()));
    return found == it->second.end() ? nullptr : &found->second;
}

// A null result covers a record without a file as well as a failed load, so callers test only the
// sprite.
CCZqSpriteACT* CStateMachine::buildRecordSprite(const _stateSprite& record) {
    if (record.sprFile.empty() || record.sprFile == kNoSpr) return nullptr;
    CCZqSpriteACT* sprite = record.isMultiScene
                                ? CCZqSpriteACT::spriteMultiSceneWithFile(record.sprFile.c_str(), record.sceneName.c_str())
                                : CCZqSpriteACT::spriteSceneWithFile(record.sprFile.c_str(), record.sceneName.c_str());
    if (!sprite) return nullptr;
    if (record.isMultiScene)
        sprite->setMultiSceneNameSlot(record.sceneName);
    else
        sprite->setSceneNameSlot(record.sceneName);
    return sprite;
}

CCZqSpriteACT* CStateMachine::getActivitySpr(const ZqString& name) const {
    const _stateSprite* record = getActivity(name);
    CCZqSpriteACT* sprite = record ? buildRecordSprite(*record) : nullptr;
    // This test also covers an unknown name, so record is known to be set below.
    if (!sprite) return nullptr;
    sprite->setContentSize(record->linkBound.size);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    sprite->playAnimation();
    return sprite;
}

// Tries the coloured sprite first, except for "LandMark", and falls back to the plain one when no
// colour applies. The coloured sprite is returned as built, so sceneOffset acts only on the plain
// path.
CCZqSpriteACT* CStateMachine::getEffectSpr(const ZqString& activity, const ZqString& effect, int sceneOffset,
                                           int colour) const {
    if (!sameNoCase(activity.str(), "LandMark")) {
        if (CCZqSpriteACT* painted = getEffectSprTCV(activity, effect, colour)) return painted;
    }
    const _stateSprite* record = getEffect(activity, effect);
    CCZqSpriteACT* sprite = record ? buildRecordSprite(*record) : nullptr;
    if (!sprite) return nullptr;
    if (record->isMultiScene) {
        // Multi-scenes move only forward: number 3 with offset 2 asks for 5, and an offset of 0 or
        // less keeps the record's own. The name slot changes only if the switch succeeded, so it
        // keeps naming what is shown.
        if (sceneOffset > 0) {
            const int number = sprite->getMultiSceneNo(record->sceneName.c_str()) + sceneOffset;
            if (sprite->setMultiScene(number, false)) {
                const char* name = sprite->getMultiSceneName(number);
                sprite->setMultiSceneNameSlot(name ? name : "");
            }
        }
    } else {
        // Plain scenes accept negative offsets too, so number 3 with offset -1 asks for 2.
        const int number = sprite->getSceneNo(record->sceneName.c_str()) + sceneOffset;
        if (sceneOffset != 0) sprite->setScene(number, false);
    }
    sprite->setContentSize(record->linkBound.size);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(record->linkBound.origin);
    sprite->playAnimation();
    return sprite;
}

// A colour of -1 means none was given and m_colorIndex stands in; if that is -1 as well there is
// nothing to paint. Null is also returned when the "tcv" track cannot be coloured, which makes
// getEffectSpr build a plain sprite.
CCZqSpriteACT* CStateMachine::getEffectSprTCV(const ZqString& activity, const ZqString& effect, int colour) const {
    if (colour == -1) colour = m_colorIndex;
    if (colour == -1) return nullptr;
    const _stateSprite* record = getEffect(activity, effect);
    CCZqSpriteACT* sprite = record ? buildRecordSprite(*record) : nullptr;
    if (!sprite || !sprite->setTrackColor("tcv", colour)) return nullptr;
    sprite->setContentSize(record->linkBound.size);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(record->linkBound.origin);
    sprite->playAnimation();
    return sprite;
}

// This and the next three methods differ only in the effect name they ask for. The lookup
// lowercases it, so the track may spell it in any case.
CCZqSpriteACT* CStateMachine::getEffectStartSpr(const ZqString& activity, int sceneOffset, int colour) const {
    return getEffectSpr(activity, ZqString("EffectStart"), sceneOffset, colour);
}

CCZqSpriteACT* CStateMachine::getEffectEndSpr(const ZqString& activity, int sceneOffset, int colour) const {
    return getEffectSpr(activity, ZqString("EffectEnd"), sceneOffset, colour);
}

CCZqSpriteACT* CStateMachine::getEffectKeepSpr(const ZqString& activity, int sceneOffset, int colour) const {
    return getEffectSpr(activity, ZqString("KeepEffect"), sceneOffset, colour);
}

CCZqSpriteACT* CStateMachine::getEffectReleaseSpr(const ZqString& activity, int sceneOffset, int colour) const {
    return getEffectSpr(activity, ZqString("ReleaseEffect"), sceneOffset, colour);
}

// Chains the effect sprites and returns only the first, through which the others are reached.
// Without a start sprite nothing is built, even if the activity has an end or keep effect. The
// colour -1 leaves the choice to m_colorIndex.
CCZqSpriteACT* CStateMachine::setEffectPlayer(const ZqString& activity, int sceneOffset, bool offsetByPosition) {
    CCZqSpriteACT* start = getEffectStartSpr(activity, sceneOffset, -1);
    if (!start) return nullptr;
    start->setVolatilize(true);
    if (offsetByPosition) setWorldPosition(start);
    CCZqSpriteACT* end = getEffectEndSpr(activity, sceneOffset, -1);
    if (end) {
        end->setVolatilize(true);
        if (offsetByPosition) setWorldPosition(end);
        start->addNextSpr(end, nullptr, 0);
    }
    // Keep goes at the tail of the chain: start, end, keep when there is an end sprite, otherwise
    // start, keep. It is the one sprite here with volatilize off.
    CCZqSpriteACT* keep = getEffectKeepSpr(activity, sceneOffset, -1);
    if (keep) {
        keep->setVolatilize(false);
        if (offsetByPosition) setWorldPosition(keep);
        (end ? end : start)->addNextSpr(keep, nullptr, 0);
    }
    return start;
}
