/*
 * Builds a tree of controls from one multi-scene of a sprite file. A hidden main sprite serves as
 * the source of track data: each track whose name yields a ControlProperty may become a control,
 * and the runs of tracks between them are drawn by effect sprites limited to those runs. Tracks
 * are handled in one ordered pass, because a nested control needs its parent's node to be in the
 * name table already. The tables then answer lookups from name to node, node to name and name to
 * property.
 */
#include "CCZqUILayer.h"

#include <cjson/cJSON.h>
#include <strings.h>

#include <cstring>

#include "CCZqFont.h"
#include "CCZqMenu.h"
#include "CCZqMenuItemSprite.h"
#include "CCZqNodeUtil.h"
#include "CCZqScrollLayer.h"
#include "CCZqSpine.h"
#include "CCZqSprite.h"
#include "CCZqUIControl.h"
#include "CCZqWebViewLayer.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

std::string CCZqUILayer::s_defaultFontName = "font/NanumGothicBold.ttf";
float CCZqUILayer::s_defaultFontSize = 18.0f;
int CCZqUILayer::s_defaultFontQuality = 0;
std::string CCZqUILayer::s_defaultSprFolder = "spr/";
bool CCZqUILayer::s_usingDefaultFont4eTEXT = false;

namespace {
const char* const kBoundName = "<bound>";
}

// The track is looked up by number on every call, so the property holds no track pointer; without
// a main sprite the result is null.
XTrackData* ControlProperty::getTrackPtr() const { return mainSprite ? mainSprite->aniGetTrack(trackNo) : nullptr; }

// ---- meta policies ----

bool CCZqUILayer::CPolicyInfo::isMatch(const char* name) const {
    if (!name) return false;
    // An exclusion beats both "all" and an explicit listing.
    return (m_all || m_names.count(name)) && !m_excludes.count(name);
}

// Adds to what is already there, so several meta tracks build up one policy. "tracknames" is
// either the string "all", in any case, or an array of names; another string adds nothing, and
// array items that are not strings are skipped. A missing object is ignored.
void CCZqUILayer::CPolicyInfo::Add(const cJSON* object) {
    if (!object || !cJSON_IsObject(object)) return;
    const cJSON* names = cJSON_GetObjectItemCaseSensitive(object, "tracknames");
    if (cJSON_IsString(names) && names->valuestring) {
        if (strcasecmp(names->valuestring, "all") == 0) m_all = true;
    } else if (cJSON_IsArray(names)) {
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, names) if (cJSON_IsString(item) && item->valuestring) m_names.insert(item->valuestring);
    }
    const cJSON* excludes = cJSON_GetObjectItemCaseSensitive(object, "exclude");
    if (cJSON_IsArray(excludes)) {
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, excludes) if (cJSON_IsString(item) && item->valuestring) m_excludes.insert(item->valuestring);
    }
}

void CCZqUILayer::CPolicyInfo::clear() {
    m_all = false;
    m_names.clear();
    m_excludes.clear();
}

bool CCZqUILayer::CMetaInfo::load(const char* text) {
    if (!text) return false;
    cJSON* root = cJSON_Parse(text);
    // cJSON_Delete accepts null, so this branch serves both a parse failure and a root of another
    // kind. The policies are untouched by then.
    if (!root || !cJSON_IsObject(root)) {
        engine::logError("CCZqUILayer: a meta track is not a JSON object");
        cJSON_Delete(root);
        return false;
    }
    m_policies[ePolicy_TimeLine].Add(cJSON_GetObjectItemCaseSensitive(root, "timeline"));
    m_policies[ePolicy_LoopScene].Add(cJSON_GetObjectItemCaseSensitive(root, "loopscene"));
    cJSON_Delete(root);
    return true;
}

bool CCZqUILayer::CMetaInfo::matchPolicy(int policy, const char* name) const {
    // The policy number indexes the array, so anything outside 0 to ePolicy_Max - 1 matches
    // nothing.
    if (policy < 0 || policy >= ePolicy_Max) return false;
    return m_policies[policy].isMatch(name);
}

void CCZqUILayer::CMetaInfo::clear() {
    for (CPolicyInfo& p : m_policies) p.clear();
}

// ---- creation ----

CCZqUILayer* CCZqUILayer::simpleUI(const char* fileName, const char* multiSceneName) {
    auto* layer = new CCZqUILayer();
    if (!layer->initWithMultiSceneOfFile(fileName, multiSceneName)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCZqUILayer::initWithMultiSceneOfFile(const char* fileName, const char* multiSceneName) {
    // A layer can be filled only once; a second call is refused before it overwrites the stored
    // names.
    if (m_UINode) return false;
    m_sprFileName = fileName ? fileName : "";
    m_multiSceneName = multiSceneName ? multiSceneName : "";
    if (!init()) return false;
    if (!createUIFromMultiScene(fileName, multiSceneName)) return false;
    enableUI(true);
    return true;
}

CCZqUILayer::~CCZqUILayer() {
    if (m_mainSprite) m_mainSprite->release();
    m_mainSprite = nullptr;
    // The tables hold plain pointers to the controls, so they are emptied before the references
    // taken in addControl are given back.
    m_nodeToName.clear();
    m_nameToNode.clear();
    for (engine::Node* control : m_controls) control->release();
    m_controls.clear();
    // m_nameToProperty only borrows its entries; m_properties owns them and includes those whose
    // name a later track took over, so the deletes go through it.
    m_nameToProperty.clear();
    for (ControlProperty* p : m_properties) delete p;
    m_properties.clear();
    m_UIMetaInfo.clear();
}

// Draws the tracks first to last, both included, with a further sprite of the same multi-scene.
// Needs m_UINode and the stored file names to be set. If the sprite can't be made, that run is
// left undrawn and the build goes on.
void CCZqUILayer::addEffectSprite(int first, int last) {
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(m_sprFileName.c_str(), m_multiSceneName.c_str(), false);
    if (!effect) return;
    m_effectSprites.push_back(effect);
    effect->setMultiSceneDrawingTrackScope(int16_t(first), int16_t(last));
    effect->playAnimation();
    m_UINode->addChild(effect);
}

bool CCZqUILayer::createUIFromMultiScene(const char* fileName, const char* multiSceneName) {
    if (m_UINode || m_mainSprite) return false;
    CCZqSprite* main = CCZqSprite::spriteMultiSceneWithFile(fileName, multiSceneName, false);
    if (!main) {
        engine::logError("CCZqUILayer: no multi-scene <%s> in <%s>", multiSceneName ? multiSceneName : "",
                         fileName ? fileName : "");
        return false;
    }
    m_UINode = CCZqNode::node();
    addChild(m_UINode);
    m_mainSprite = main;
    // The main sprite is not added to the node tree, so this reference is what keeps it for the
    // layer's lifetime; the destructor gives it back.
    m_mainSprite->retain();
    m_mainSprite->setVisible(false);
    // Effect sprites re-open the file by these names.
    m_sprFileName = fileName;
    m_multiSceneName = multiSceneName;

    XMSceneData* mscene = m_mainSprite->getMultiScene(multiSceneName);
    if (!mscene) return false;
    // All meta tracks are loaded in a pass of their own, so the policies are complete before the
    // first control is made, wherever the meta tracks stand.
    const int count = mscene->GetTrackCount();
    for (int c = 0; c < count; ++c) {
        const XTrackData* track = mscene->GetTrackPt(c);
        if (CCZqUIControl::isMetaTrack(track)) m_UIMetaInfo.load(track->GetText());
    }
    // This is the starting value; a script track tagged "<bound>" in the loop below replaces it,
    // and the last such track wins.
    m_mainSprite->aniGetBoundingRect(&m_UIRect, false);

    // start and end mark the run of plain tracks not yet drawn, with -1 as start meaning from the
    // beginning. With six tracks and a control at 3, the control flushes -1 to 2 and sets start to
    // 4; tracks 4 and 5 move end to 5, and the call after the loop draws 4 to 5.
    int start = -1, end = -1;
    for (int c = 0; c < count; ++c) {
        XTrackData* track = mscene->GetTrackPt(c);
        ControlProperty* made = nullptr;
        if (track->GetName()[0]) {
            auto* property = new ControlProperty();
            property->trackNo = c;
            property->mainSprite = m_mainSprite;
            if (makeControlProperty(property, track->GetName())) {
                // With duplicate names the map keeps the later property, while both stay in
                // m_properties for the destructor.
                m_properties.push_back(property);
                m_nameToProperty[property->controlName] = property;
                made = property;
            } else {
                // A refused track is not lost: it joins the current run and is drawn by an effect
                // sprite.
                delete property;
            }
        }
        if (made) {
            end = c - 1;
            // The run is flushed before the control is added, so the children of m_UINode follow
            // track order. Two neighbouring controls at 3 and 4 leave start 4 and end 3, hence no
            // sprite; the test on c covers a control at track 0, where start and end are both -1.
            if (end >= start && c > 0) addEffectSprite(start, end);
            // A null node leaves the property registered without a control, and the track is still
            // left out of the effect runs.
            if (engine::Node* node = onCreateControl(made)) addControl(node, made->controlName, made->parentControl);
            start = c + 1;
        } else {
            const XTrackScriptData* script = track->GetDataAsScript();
            // This tag is read from the script's text, not from the track name, and compared
            // without regard to case.
            if (script && strcasecmp(typeTokenFromString(script->szText).c_str(), kBoundName) == 0)
                m_UIRect = cczqConvertRECTtoCCRect(script->rect);
            end = c;
        }
    }
    // When the last track is a control, start equals count and nothing is left to draw.
    if (start < count && end >= start) addEffectSprite(start, end);
    adjustUINodeToPivot(true);
    return true;
}

// Gives the place a scene track covers, in the multi-scene's coordinates. On false, rect and scale
// are not written, so the caller's defaults stand.
bool CCZqUILayer::sceneRectOfTrack(const XTrackData* track, engine::Rect* rect, engine::Vec2* scale) const {
    const XTrackSceneData* scene = track ? track->GetDataAsScene() : nullptr;
    if (!scene || !m_mainSprite) return false;
    engine::Rect r;
    m_mainSprite->getBoundingRect(CCZqSprite::kDrawingTypeScene, scene->nScene, 0.0f, false, &r);
    int boundLayer = m_mainSprite->getLayerNo(scene->nScene, kBoundName);
    // A "<bound>" layer inside the scene, if its first key is valid, takes the place of the
    // measured rect.
    if (const XLayerData* layer = boundLayer >= 0 ? m_mainSprite->getLayer(scene->nScene, boundLayer) : nullptr) {
        ZqBound2 bound;
        if (layer->GetKeyBound(0, &bound) && bound.valid)
            r = engine::Rect(bound.min.x, bound.min.y, bound.max.x - bound.min.x, bound.max.y - bound.min.y);
    }
    *rect = engine::Rect(scene->x + scene->scaleX * r.origin.x, scene->y + scene->scaleY * r.origin.y,
                         r.size.width * scene->scaleX, r.size.height * scene->scaleY);
    *scale = engine::Vec2(scene->scaleX, scene->scaleY);
    return true;
}

// Fills in type, rect, scale and parent for one track. False means the track is no control; the
// property may be partly written by then and the caller deletes it.
bool CCZqUILayer::makeControlProperty(ControlProperty* property, const char* name) {
    if (!property || !name || !*name || !m_mainSprite) return false;
    XTrackData* track = property->getTrackPtr();
    if (!track) return false;
    std::strncpy(property->controlName, name, sizeof(property->controlName) - 1);
    // strncpy writes no terminator when the name fills the buffer. A longer name is cut, and the
    // cut form is the one used as key in the tables.
    property->controlName[sizeof(property->controlName) - 1] = 0;
    int type = 0;
    bool nested = false;
    CCZqUIControl::getControlType(name, &type, &nested);
    property->iControlType = type;

    engine::Rect rect;
    engine::Vec2 scale(1.0f, 1.0f);
    const XTrackScriptData* script = track->GetDataAsScript();
    // Where the track carries no data of a kind its case accepts, the rect stays empty but the
    // control is still made; only the default case refuses.
    switch (type) {
    case CCZqUIControl::kTypeButton:
    case CCZqUIControl::kTypeScene:
        if (CCZqUIControl::isScriptTrack(track) && script)
            rect = cczqConvertRECTtoCCRect(script->rect);
        else
            sceneRectOfTrack(track, &rect, &scale);
        break;
    case CCZqUIControl::kTypeText:
        if (const XTrackTextData* text = track->GetDataAsText())
            rect = cczqConvertRECTtoCCRect(text->rect);
        else if (script)
            rect = cczqConvertRECTtoCCRect(script->rect);
        break;
    case CCZqUIControl::kTypeScroll:
    case CCZqUIControl::kTypeWebView:
    case CCZqUIControl::kTypeCustom:
    case CCZqUIControl::kTypeClip:
        if (script) rect = cczqConvertRECTtoCCRect(script->rect);
        break;
    case CCZqUIControl::kTypeBound:
    case CCZqUIControl::kTypeMeta:
        return false;
    default: {
        // Types without a case of their own, and unknown ones such as "<foo>x", pass if the tag is
        // closed. A plain name or an unclosed tag is refused.
        if (!CCZqUIControl::isTagStart(name[0]) || !std::strchr(name, '>')) return false;
        if (track->GetDataAsScene()) {
            sceneRectOfTrack(track, &rect, &scale);
            // The script's rect wins over the scene's, while the scale found for the scene is
            // kept.
            if (script) rect = cczqConvertRECTtoCCRect(script->rect);
        } else if (script) {
            rect = cczqConvertRECTtoCCRect(script->rect);
        } else {
            return false;
        }
        break;
    }
    }

    // In "<btn>a", "<_text>b", "<_text>c" both texts go under a, since nested controls don't
    // change m_lastParentName. If a has no node in the table, the parent is not set here and the
    // rect stays unconverted.
    if (nested) {
        auto it = m_nameToNode.find(m_lastParentName);
        if (!m_lastParentName.empty() && it != m_nameToNode.end() && it->second) {
            property->parentControl = it->second;
            // Only the origin moves into the parent's space; width and height are taken over
            // unchanged.
            rect.origin = it->second->convertToNodeSpace(rect.origin);
        }
    } else {
        m_lastParentName = property->controlName;
    }
    property->boundRect = rect;
    // Computed after the conversion above, so for a nested control the centre is in the parent's
    // space as well.
    property->boundCenter = engine::Vec2(rect.getMidX(), rect.getMidY());
    property->nativeScale = scale;
    return true;
}

// ---- the control table ----

bool CCZqUILayer::addControl(engine::Node* node, const char* name, engine::Node* parent) {
    if (!m_UINode || !node) return false;
    std::string key = name ? name : "";
    // The table holds its own reference: code that empties a holder must not leave a freed node
    // under a control's name.
    node->retain();
    // This list pairs with the retain above: one entry per reference, released in the destructor.
    m_controls.push_back(node);
    m_nodeToName[node] = key;
    // A repeated name now leads to the newer node; the older one stays in m_nodeToName and in the
    // list.
    m_nameToNode[key] = node;
    ++m_nameToNodeChanges;

    // A menu item takes touches only inside a menu, so each one gets a menu of its own. The tables
    // were filled before this, so the name leads to the item and not to the menu around it.
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
        item->setTarget(this, &CCZqUILayer::defaultMenuCallback);
        CCZqMenu* menu = CCZqMenu::menuWithItem(item);
        if (!menu) return false;
        menu->setPosition(0, 0);
        menu->setContentSize(m_UINode->getContentSize());
        menu->setOpacity(255);
        menu->setSwallowsTouches(true);
        // Inside a button the child goes to z-order 1, unlike under other parents, where the
        // default order is used. A null parent simply fails the cast.
        if (dynamic_cast<CCZqMenuItemSprite*>(parent))
            parent->addChild(menu, 1);
        else if (parent)
            parent->addChild(menu);
        else
            m_UINode->addChild(menu);
        return true;
    }
    if (dynamic_cast<CCZqMenuItemSprite*>(parent)) {
        parent->addChild(node, 1);
    } else if (parent) {
        auto* font = dynamic_cast<CCZqFont*>(node);
        auto* sprite = dynamic_cast<CCZqSprite*>(parent);
        // A text placed on a sprite takes over the sprite's native scale, set before the text
        // joins the tree.
        if (font && sprite) font->setNativeScale(sprite->getNativeScale());
        parent->addChild(node);
    } else {
        m_UINode->addChild(node);
    }
    return true;
}

engine::Node* CCZqUILayer::getControl(const char* name) const {
    if (!name || !*name) return nullptr;
    auto it = m_nameToNode.find(name);
    return it == m_nameToNode.end() ? nullptr : it->second;
}

// These typed getters return null both for an unknown name and for a control of another class.
CCZqLayer* CCZqUILayer::getControlAsCCZqLayer(const char* name) const { return dynamic_cast<CCZqLayer*>(getControl(name)); }
CCZqSprite* CCZqUILayer::getControlAsCCZqSprite(const char* name) const { return dynamic_cast<CCZqSprite*>(getControl(name)); }
CCZqFont* CCZqUILayer::getControlAsCCZqFont(const char* name) const { return dynamic_cast<CCZqFont*>(getControl(name)); }
CCZqMenuItemSprite* CCZqUILayer::getControlAsCCZqMenuItemSprite(const char* name) const {
    return dynamic_cast<CCZqMenuItemSprite*>(getControl(name));
}
CCZqScrollLayer* CCZqUILayer::getControlAsCCZqScrollLayer(const char* name) const {
    return dynamic_cast<CCZqScrollLayer*>(getControl(name));
}
CCZqWebViewLayer* CCZqUILayer::getControlAsCCZqWebViewLayer(const char* name) const {
    return dynamic_cast<CCZqWebViewLayer*>(getControl(name));
}
CCZqSpine* CCZqUILayer::getControlAsCCZqSpine(const char* name) const { return dynamic_cast<CCZqSpine*>(getControl(name)); }

ControlProperty* CCZqUILayer::getControlProperty(const char* name) const {
    if (!name || !*name) return nullptr;
    auto it = m_nameToProperty.find(name);
    return it == m_nameToProperty.end() ? nullptr : it->second;
}

ControlProperty* CCZqUILayer::getControlProperty(engine::Ref* node) const {
    // Goes from node to name to property, so of two controls with the same name both yield the
    // later one's property.
    std::string name = getCommand(node);
    return name.empty() ? nullptr : getControlProperty(name.c_str());
}

// Answers for each node ever added, even one whose name has since passed to another node. A node
// not in the table gives an empty string.
std::string CCZqUILayer::getCommand(engine::Ref* node) const {
    auto* n = dynamic_cast<engine::Node*>(node);
    if (!n) return std::string();
    auto it = m_nodeToName.find(n);
    return it == m_nodeToName.end() ? std::string() : it->second;
}

std::string CCZqUILayer::getCommandString(engine::Ref* node) const {
    // Searches the name table by value, so unlike getCommand it gives nothing for a node whose
    // name a later control took over.
    for (const auto& entry : m_nameToNode)
        if (entry.second && static_cast<engine::Ref*>(entry.second) == node) return entry.first;
    return std::string();
}

void CCZqUILayer::destroyUI() {
    // The callback runs first, while the layer and its controls are still whole. The steps after
    // it can destroy the layer, so a caller must not use it once this returns.
    if (m_onDestroyTarget) m_onDestroyTarget(this);
    if (getParent())
        removeFromParentAndCleanup(true);
    else
        release();
}

// ---- fonts ----

void CCZqUILayer::setFont(const char* name, float size, int quality) {
    m_fontName = name ? name : "";
    m_fontSize = size;
    m_fontQuality = quality;
}
const char* CCZqUILayer::getFontName() const {
    // An empty font name switches name, size and quality to the defaults together; a size passed
    // to setFont without a name has no effect.
    return m_fontName.IsEmpty() ? s_defaultFontName.c_str() : m_fontName.c_str();
}
float CCZqUILayer::getFontSize() const { return m_fontName.IsEmpty() ? s_defaultFontSize : m_fontSize; }
int CCZqUILayer::getFontQuality() const { return m_fontName.IsEmpty() ? s_defaultFontQuality : m_fontQuality; }

void CCZqUILayer::setDefaultFont(const char* name, int quality) {
    // The default size is not touched here and keeps its value.
    s_defaultFontName = name ? name : "";
    s_defaultFontQuality = quality;
}

std::string CCZqUILayer::changeToDefaultSprFolder(const char* path) {
    return s_defaultSprFolder + ZqFileUtils::ExtractFileName(path ? path : "");
}

// ---- effect sprites ----

void CCZqUILayer::playEffectSpriteAnimation() {
    for (CCZqSprite* s : m_effectSprites) s->playAnimation();
}
void CCZqUILayer::pauseEffectSpriteAnimation() {
    for (CCZqSprite* s : m_effectSprites) s->pauseAnimation();
}
void CCZqUILayer::resumeEffectSpriteAnimation() {
    for (CCZqSprite* s : m_effectSprites) s->resumeAnimation();
}
void CCZqUILayer::stopEffectSpriteAnimation() {
    for (CCZqSprite* s : m_effectSprites) s->stopAnimation();
}

CCZqSprite* CCZqUILayer::getEffectSpriteContainingTrack(const char* trackName) const {
    if (m_effectSprites.empty() || !m_mainSprite || !trackName) return nullptr;
    // The main sprite supplies the track's number; the effect sprites are then searched for the
    // run that includes it. A control's own track lies in none of the runs, so the result for it
    // is null.
    int index = m_mainSprite->aniGetTrackNo(trackName);
    if (index < 0) return nullptr;
    for (CCZqSprite* s : m_effectSprites) {
        XMSceneData* ms = s->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene
                              ? s->getMultiScene(s->aniGetDrawingNo())
                              : nullptr;
        if (!ms || ms->GetTrackCount() < 1) continue;
        int16_t first = 0, last = 0;
        s->getMultiSceneDrawingTrackScope(&first, &last);
        // A negative end of the scope is open: -1 to 2 counts as 0 to 2, and a negative last
        // stands for the last track.
        int lo = first < 0 ? 0 : first;
        int hi = last < 0 ? ms->GetTrackCount() - 1 : last;
        if (index >= lo && index <= hi) return s;
    }
    return nullptr;
}

// ---- texts ----

std::string CCZqUILayer::typeTokenFromString(const char* text) {
    if (!text) return std::string();
    // The tag may stand anywhere in the text and is returned with its brackets: "ab<bound>c" gives
    // "<bound>". A missing or unclosed tag gives an empty string.
    const char* open = std::strchr(text, '<');
    if (!open) return std::string();
    const char* close = std::strchr(open, '>');
    if (!close) return std::string();
    return std::string(open, close + 1);
}

std::string CCZqUILayer::nameTokenFromString(const char* text) {
    if (!text) return std::string();
    const char* close = std::strchr(text, '>');
    // Cuts at the first ">", so "<btn>a>b" gives "a>b"; text without one is returned whole.
    return close ? std::string(close + 1) : std::string(text);
}

bool CCZqUILayer::scriptHaveRelativeScale(const char* text) {
    if (!text) return false;
    // Line breaks are dropped first, so an entry may start on a new line:
    // "x:1,\nrelativeScale:true" gives true. Spaces stay and count as part of the key or value.
    std::string s;
    for (const char* p = text; *p; ++p)
        if (*p != '\n' && *p != '\r') s += *p;
    std::size_t begin = 0;
    // After a trailing comma begin equals the size; substr then yields an empty item, which has no
    // colon and ends the search.
    while (begin <= s.size()) {
        std::size_t comma = s.find(',', begin);
        std::string item = s.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
        std::size_t colon = item.find(':');
        // Only an item with exactly one colon counts, and the first matching key decides, whatever
        // follows it.
        if (colon != std::string::npos && item.find(':', colon + 1) == std::string::npos &&
            item.compare(0, colon, "relativeScale") == 0)
            return item.substr(colon + 1) == "true";
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
    return false;
}

const XTrackScriptData* CCZqUILayer::getTextScript(ControlProperty* property) const {
    if (!property || property->iControlType != CCZqUIControl::kTypeText) return nullptr;
    XTrackData* track = property->getTrackPtr();
    FileLinkUtil::CUrlParser url;
    // A text track that links another sprite file has no script of its own to offer, so it gives
    // null. The parser is needed just for the test and its result is dropped.
    if (!track || CCZqUIControl::getFileLinkInfo(track, m_sprFileName.c_str(), &url)) return nullptr;
    return track->GetDataAsScript();
}

const XTrackTextData* CCZqUILayer::getTextTrackData(ControlProperty* property) const {
    if (!property || property->iControlType != CCZqUIControl::kTypeText) return nullptr;
    XTrackData* track = property->getTrackPtr();
    FileLinkUtil::CUrlParser url;
    // The same link test as in getTextScript; it can succeed only for script tracks, so a real
    // text track always gets past it.
    if (!track || CCZqUIControl::getFileLinkInfo(track, m_sprFileName.c_str(), &url)) return nullptr;
    return track->GetDataAsText();
}
