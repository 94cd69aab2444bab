#include "CWaterCannonUIHud.h"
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

CWaterCannonUIHud* CWaterCannonUIHud::node() { return mapfactory::initialised(new (std::nothrow) CWaterCannonUIHud()); }

CWaterCannonUIHud::~CWaterCannonUIHud() = default;

void CWaterCannonUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    if (getClientPNum() != 0) return;
    CCZqPopupX* popup = getHudPopup();
    if (!popup) return;
    auto* guide = dynamic_cast<CCZqMenuItemSprite*>(popup->getControlX("<btn>blackhole"));
    if (guide) guide->setVisible(false);
    cOption* options = cGlobal::sharedClass()->getOption();
    const bool scriptLayer = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
    if (!options || options->getWaterCannonMapGuideCount() > kGuideShows || scriptLayer) return;
    options->addWaterCannonMapGuideCount();
    if (guide) {
        guide->setSceneOfFile(kHudFile, "btn_WaterFactory", nullptr, nullptr);
        guide->setVisible(true);
    }
}
