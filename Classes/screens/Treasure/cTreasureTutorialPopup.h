#pragma once
// The treasure mode's three explanation pages ("Pop_mapinfo1" to "Pop_mapinfo3"), with next and
// previous buttons and a never-view box kept under "TreasureTutorialNeverView". Opened from the
// treasure select scene as its order popup 10.
#include "ui/CCZqPopupEx.h"

class cTreasureTutorialPopup : public CCZqPopupEx {
public:
    static constexpr int kPageCount = 3;
    static constexpr int kOrder = 10;

    static cTreasureTutorialPopup* node();
    // Queues a new popup as order 10 for the select scene, replacing one queued there.
    static cTreasureTutorialPopup* ShowForSelectScene();
    // False when the pages cannot be built.
    bool InitPop();
    // Shows the page whose tag is n (kept within 0 to 2).
    void SetTutorialPage(int page);
    void ToggleNeverViewButton();
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* sender, void* command);
    int getPage() const { return m_page; }

protected:
    cTreasureTutorialPopup() = default;

private:
    int m_page = 0;
    bool m_neverView = false;
};
