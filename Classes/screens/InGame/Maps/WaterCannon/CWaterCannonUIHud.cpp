/*
 * Runs the base HUD's setup first, then hands showMapGuide the guide button with two callbacks,
 * one reading the saved show count from the options and one raising it.
 */
#include "CWaterCannonUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "model/cOption.h"

CWaterCannonUIHud* CWaterCannonUIHud::node() { return mapfactory::initialised(new (std::nothrow) CWaterCannonUIHud()); }

CWaterCannonUIHud::~CWaterCannonUIHud() = default;

void CWaterCannonUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    showMapGuide(
        "btn_WaterFactory", kGuideShows, [](const cOption* options) { return options->getWaterCannonMapGuideCount(); },
        [](cOption* options) { options->addWaterCannonMapGuideCount(); });
}
