#pragma once
// Track-name grammar of UI files: "<" ["_"] type ">" name. The type token is looked up without
// regard to case in one dictionary made on first use; "_" marks a control nested in the last
// control made without it. Started here with what the sprite's skeletal links read; the UI layer
// completes the class.
#include "zqrender/XSprAniData.h"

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
};
