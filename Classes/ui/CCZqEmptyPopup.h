#pragma once
// A popup without a layout of its own: an empty content node the caller fills, optionally over a
// dimmed background, opened with the given open action.
#include "CCZqPopupEx.h"

class CCZqEmptyPopup : public CCZqPopupEx {
public:
    static CCZqEmptyPopup* node(bool dim, ePopupOpenActionType openType);
    bool initEmptyPopup(bool dim, ePopupOpenActionType openType);

protected:
    CCZqEmptyPopup() = default;
};
