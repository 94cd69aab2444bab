/*
 * Shows the popup scene that matches one of three monopoly wins and removes the whole layer when
 * its ok or close button reports back. Creation yields an autoreleased layer or null, and
 * InitWinTimeLinePopup must follow to give it content.
 */
#include "InGame/Result/CWinTimeLinePopup.h"

#include <new>

#include "InGame/CCZqPopupX.h"
#include "InGame/Result/cResultPopups.h"

CWinTimeLinePopup* CWinTimeLinePopup::createWinTimeLinePopup() {
    auto* layer = new (std::nothrow) CWinTimeLinePopup();
    if (!layer) return nullptr;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CWinTimeLinePopup::InitWinTimeLinePopup(int type) {
    static const char* const kScenes[] = {"TourismMonopoly", "LineMonopoly", "TripleMonopoly"};
    // The range check protects the table index: type 2 picks kScenes[1], "LineMonopoly".
    if (type < 1 || type > 3) return false;
    setTimeLineType(type);
    m_popup = CCZqPopupX::simplePopup(resultpopups::kFile, kScenes[type - 1], false);
    if (!m_popup) return false;
    m_popup->setCommandTarget(this, &CWinTimeLinePopup::OnCommand);
    m_popup->preventTouchOutside(true);
    addChild(m_popup);
    return true;
}

void CWinTimeLinePopup::OnCommand(engine::Node*, void* name) {
    if (resultpopups::isName(name, "<btn>ok") || resultpopups::isName(name, "<btn>popClose")) SetHideAction();
}
