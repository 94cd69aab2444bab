#pragma once
// Track-name grammar of UI files: "<" ["_"] type ">" name. The type token is looked up without
// regard to case in one dictionary made on first use; "_" marks a control nested in the last
// control made without it.
#include <map>
#include <string>

#include "zqrender/FileLinkUtil.h"
#include "zqrender/XSprAniData.h"

class CCZqMenuItemSprite;
class CCZqSprite;
struct ControlProperty;

class CCZqUIControl {
public:
    enum {
        kTypeNone = 0,
        kTypeButton = 1,
        kTypeScene = 2,
        kTypeLoopScene = 3,
        kTypeText = 4,
        kTypeScroll = 5,
        kTypeWebView = 6,
        kTypeCustom = 7,
        kTypeBound = 8,
        kTypeMeta = 9,
        kTypeLayer = 10,
        kTypeHandler = 11,
        kTypeClip = 12,
        kTypeSpine = 13,
    };

    // 0 unless the name starts with "<" and its token is known.
    static int getControlType(const char* name);
    // False only for a null name; type and nested flag are 0 when the name has no tag.
    static bool getControlType(const char* name, int* type, bool* isChild);
    static bool isTagStart(char c) { return c == '<'; }
    static bool isTagIndent(char c) { return c == '_'; }
    static bool isScriptTrack(const XTrackData* track) { return track && track->GetKind() == kTrackKindScript; }
    static bool isMetaTrack(const XTrackData* track) {
        return isScriptTrack(track) && getControlType(track->GetName()) == kTypeMeta;
    }

    // Whether a script track links another sprite file; on success the parser holds the linked
    // path (resolved against the layer file's folder), the scene name and the multi-scene switch.
    static bool getFileLinkInfo(const XTrackData* track, const char* layerFileName, FileLinkUtil::CUrlParser* url);
    // Scales a button or sprite so that its bound fills the property's bound rect.
    static bool adjustNativeScaleWithBoundRect(CCZqMenuItemSprite* button, ControlProperty* property);
    static bool adjustNativeScaleWithBoundRect(CCZqSprite* sprite, ControlProperty* property);

    // The case-insensitive dictionary of type tokens, made once on first use.
    class CTypeDictionary {
    public:
        static CTypeDictionary* getInstance();
        int getTokenType(const std::string& token) const;
        // The type of the text before the first ">"; 0 when there is none.
        int getTokenTypeFromControlName(const char* text) const;

    private:
        struct CaseLess {
            bool operator()(const std::string& a, const std::string& b) const;
        };
        CTypeDictionary();
        std::map<std::string, int, CaseLess> m_types;
    };
};
