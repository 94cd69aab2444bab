/*
 * Reads the type tag at the head of a track name and turns it into a control type through one
 * shared dictionary. It also resolves the file link a script track may carry, and stretches a
 * button or sprite to the rect its property asks for. The functions keep no state of their own;
 * results go back through return values, out parameters and the ControlProperty passed in.
 */
#include "CCZqUIControl.h"

#include <cctype>

#include "CCZqMenuItemSprite.h"
#include "CCZqSprite.h"
#include "CCZqUILayer.h"

namespace {
const char* const kBoundName = "<bound>";

// The caller must have checked that name starts with "<", since the first character is skipped
// unread. For "<_btn>ok" the "_" is skipped too, and the dictionary cuts "btn>ok" at ">" and finds
// kTypeButton.
int tokenType(const char* name) {
    const char* start = name + 1;
    if (CCZqUIControl::isTagIndent(*start)) ++start;
    return CCZqUIControl::CTypeDictionary::getInstance()->getTokenTypeFromControlName(start);
}

// The axis scale that makes size fill bound: only when both are set and differ.
float axisScale(float bound, float size) { return bound != 0 && size != 0 && bound != size ? bound / size : 1.0f; }
}  // namespace

bool CCZqUIControl::CTypeDictionary::CaseLess::operator()(const std::string& a, const std::string& b) const {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, for which it is
        // undefined.
        int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // With an equal common part the shorter string sorts first; equal lengths make neither less,
    // so "BTN" and "btn" are one key.
    return a.size() < b.size();
}

CCZqUIControl::CTypeDictionary::CTypeDictionary()
    : m_types{
          {"btn", kTypeButton},     {"scene", kTypeScene},     {"loopscene", kTypeLoopScene},
          {"text", kTypeText},      {"scroll", kTypeScroll},   {"webview", kTypeWebView},
          {"custom", kTypeCustom},  {"bound", kTypeBound},     {"meta", kTypeMeta},
          {"layer", kTypeLayer},    {"handler", kTypeHandler}, {"clip", kTypeClip},
          {"spine", kTypeSpine},
      } {}

CCZqUIControl::CTypeDictionary* CCZqUIControl::CTypeDictionary::getInstance() {
    static CTypeDictionary dictionary;
    return &dictionary;
}

int CCZqUIControl::CTypeDictionary::getTokenType(const std::string& token) const {
    auto it = m_types.find(token);
    return it == m_types.end() ? kTypeNone : it->second;
}

int CCZqUIControl::CTypeDictionary::getTokenTypeFromControlName(const char* text) const {
    if (!text) return kTypeNone;
    const char* end = text;
    while (*end && *end != '>') ++end;
    // The scan stops at ">" or at the terminator; an unclosed tag such as "btn" has no type.
    if (*end != '>') return kTypeNone;
    return getTokenType(std::string(text, end));
}

int CCZqUIControl::getControlType(const char* name) {
    if (!name || !isTagStart(name[0])) return kTypeNone;
    return tokenType(name);
}

// The nested flag comes from the character after "<" alone, so "<_foo>x" reports a nested control
// of type 0.
bool CCZqUIControl::getControlType(const char* name, int* type, bool* isChild) {
    if (!name) return false;
    int t = kTypeNone;
    bool child = false;
    if (isTagStart(name[0])) {
        t = tokenType(name);
        child = isTagIndent(name[1]);
    }
    if (type) *type = t;
    if (isChild) *isChild = child;
    return true;
}

// The script text must parse as meta data and the track's text as a URL. The path is combined
// last, so after a false return url may already hold the parsed but unresolved path; use it only
// after true.
bool CCZqUIControl::getFileLinkInfo(const XTrackData* track, const char* layerFileName,
                                    FileLinkUtil::CUrlParser* url) {
    if (!track || !url || !isScriptTrack(track) || !track->GetDataAsScript()) return false;
    FileLinkUtil::CMetaParser meta;
    if (!meta.Parse(track->GetDataAsScript()->szText)) return false;
    if (!url->Parse(track->GetText())) return false;
    FileLinkUtil::CPathParser layerPath, urlPath;
    if (!layerPath.Parse(layerFileName ? layerFileName : "") || !urlPath.Parse(url->GetPath().c_str())) return false;
    if (!meta.GetValue().empty()) urlPath.InsertIntoSecond(meta.GetValue());
    std::string combined;
    if (!FileLinkUtil::combine(layerPath, urlPath, &combined, '/')) return false;
    url->SetPath(combined);
    return true;
}

bool CCZqUIControl::adjustNativeScaleWithBoundRect(CCZqMenuItemSprite* button, ControlProperty* property) {
    if (!button || !property) return false;
    // A bound of 200 by 50 on content of 100 by 50 gives a scale of 2 by 1. When both axes come
    // out as 1, button and property are left as they are.
    const engine::Size& content = button->getContentSize();
    float sx = axisScale(property->boundRect.size.width, content.width);
    float sy = axisScale(property->boundRect.size.height, content.height);
    if (sx == 1.0f && sy == 1.0f) return true;
    button->setNativeScale(engine::Vec2(sx, sy));
    property->nativeScale = engine::Vec2(sx, sy);
    return true;
}

bool CCZqUIControl::adjustNativeScaleWithBoundRect(CCZqSprite* sprite, ControlProperty* property) {
    if (!sprite || !property) return false;
    // The size to stretch is looked up by drawing type: a multi-scene's "<bound>" script rect, or
    // a scene's "<bound>" layer at its start.
    engine::Rect bound;
    if (sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene) {
        if (sprite->getScriptInfo(sprite->aniGetDrawingNo(), kBoundName))
            bound = sprite->getScriptRect(sprite->aniGetDrawingNo(), kBoundName);
    } else if (sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene) {
        int layer = sprite->aniGetLayerNo(kBoundName);
        if (layer >= 0) bound = sprite->aniGetLayerBound(layer, 0, false);
    }
    // Only a bound with both sides zero falls back to the drawn bounding rect; if that fails too,
    // nothing has been changed.
    if (bound.size.width == 0 && bound.size.height == 0) {
        if (!sprite->aniGetBoundingRect(&bound, false)) return false;
    }
    float sx = axisScale(property->boundRect.size.width, bound.size.width);
    float sy = axisScale(property->boundRect.size.height, bound.size.height);
    if (sx == 1.0f && sy == 1.0f) return true;
    sprite->setNativeScale(engine::Vec2(sx, sy));
    property->nativeScale = engine::Vec2(sx, sy);
    return true;
}
