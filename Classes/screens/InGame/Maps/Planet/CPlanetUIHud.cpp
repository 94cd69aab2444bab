#include "CPlanetUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"

namespace {
constexpr const char* kHudFile = "spr/hud.zqspr";
}

CPlanetUIHud* CPlanetUIHud::node() { return mapfactory::initialised(new (std::nothrow) CPlanetUIHud()); }

CPlanetUIHud::~CPlanetUIHud() = default;

void CPlanetUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    if (getClientPNum() != 0) return;
    CCZqPopupX* popup = getHudPopup();
    if (!popup) return;
    auto* guide = dynamic_cast<CCZqMenuItemSprite*>(popup->getControlX("<btn>blackhole"));
    if (guide) guide->setVisible(false);
    cOption* options = cGlobal::sharedClass()->getOption();
    const bool scriptLayer = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
    if (!options || options->GetMapGuideCount(kMapKind) > kGuideShows || scriptLayer) return;
    options->AddMapGuideCount(kMapKind);
    if (guide) {
        guide->setSceneOfFile(kHudFile, "btn_planet", nullptr, nullptr);
        guide->setVisible(true);
    }
}
