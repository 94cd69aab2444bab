/*
 * Lets the base HUD set itself up first, then gives showMapGuide the button, the show limit and
 * two callbacks that read and raise the saved count for this map kind.
 */
#include "CPlanetUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "model/cOption.h"

CPlanetUIHud* CPlanetUIHud::node() { return mapfactory::initialised(new (std::nothrow) CPlanetUIHud()); }

CPlanetUIHud::~CPlanetUIHud() = default;

void CPlanetUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    showMapGuide("btn_planet", kGuideShows, [](const cOption* options) { return options->GetMapGuideCount(kMapKind); },
                 [](cOption* options) { options->AddMapGuideCount(kMapKind); });
}
