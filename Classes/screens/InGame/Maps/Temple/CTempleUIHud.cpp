/*
 * Extends the base HUD with a guide button on client seat 0, where a counter kept in the options
 * under the temple's map kind limits how often it appears.
 */
#include "CTempleUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "TempleRecords.h"
#include "screens/InGame/Popup/PopupQueries.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"

CTempleUIHud* CTempleUIHud::node() { return mapfactory::initialised(new (std::nothrow) CTempleUIHud()); }

CTempleUIHud::~CTempleUIHud() = default;

bool CTempleUIHud::init() {
    CUIHud::init();
    return true;
}

void CTempleUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    CCZqPopupX* layout = getHudPopup();
    if (getClientPNum() != 0 || !layout) return;
    auto* guide = dynamic_cast<CCZqMenuItemSprite*>(layout->getControl("<btn>blackhole"));
    if (!guide) return;
    // Hidden before the checks, so that a return below leaves no button on screen.
    guide->setVisible(false);
    cOption* options = cGlobal::sharedClass()->getOption();
    // Counts 0, 1, 2 and 3 still show the button, 4 does not, and a running script suppresses it
    // without using up a count.
    if (!options || options->GetMapGuideCount(temple::kMapKind) > kGuideShownUpTo || popupquery::scriptRuns()) return;
    options->AddMapGuideCount(temple::kMapKind);
    guide->setSceneOfFile(kHudFile, "btn_temple", nullptr, nullptr);
    guide->setVisible(true);
}
