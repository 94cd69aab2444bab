#pragma once
// The map help: how a map kind plays, on one of its pages. So far the popup the board and the
// slime map's city information open, keeping what it was asked to show; its pages and their
// art come with the help's own screen.
#include "InGame/Popup/CUIPopUp.h"

class cMapHelpExplainPopup : public CUIPopUp {
public:
    static constexpr int kKind = 45;

    static cMapHelpExplainPopup* node();
    // False when there is no help to show: no map kind.
    bool initMapHelpExplainPopup(int mapKind, int page, int flag);

    int getMapKind() const { return m_mapKind; }
    int getPage() const { return m_page; }
    int getFlag() const { return m_flag; }

protected:
    cMapHelpExplainPopup() = default;
    int m_mapKind = -1;
    int m_page = 0;
    int m_flag = 0;
};
