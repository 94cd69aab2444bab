#pragma once
// A map's help: up to ten animated pages of its special rules, leafed through with next and
// previous. Type 0 serves the map choice of the match scene ("mapinfo_select" scenes, modal),
// type 2 the match itself ("mapinfo_ingame" scenes); both come from the map's help file.
#include "screens/InGame/Popup/CUIPopUp.h"

class cMapHelpExplainPopup : public CUIPopUp {
public:
    static constexpr int kKind = 45;
    static constexpr int kMaxPages = 10;

    static cMapHelpExplainPopup* node();
    // False (every action of the UI stopped) when the frame or the first page cannot be built.
    bool initMapHelpExplainPopup(int mapKind, int type, int startPage);
    void UpdatePopupBtn();
    void OnCommand(engine::Node* node, void* command);
    void onClosePopup() override;

    int getMapKind() const { return m_mapKind; }
    int getType() const { return m_type; }

protected:
    cMapHelpExplainPopup() = default;

private:
    bool build(int mapKind, int type, int startPage);
    engine::Node* page(int index) const;
    void turnTo(int index);

    int m_mapKind = -1;
    int m_currentPage = 0;
    int m_lastPage = 0;
    int m_type = 0;
};
