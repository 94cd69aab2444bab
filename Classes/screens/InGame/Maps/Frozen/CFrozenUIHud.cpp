/*
 * Extends the base HUD set-up by turning its black hole button into the frozen map's guide button,
 * for a limited number of showings counted in the saved options.
 */
#include "CFrozenUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "FrozenPopupSupport.h"
#include "FrozenRecords.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"

namespace {
constexpr const char* kHudFile = "spr/hud.zqspr";
}

CFrozenUIHud* CFrozenUIHud::node() { return mapfactory::initialised(new (std::nothrow) CFrozenUIHud()); }

CFrozenUIHud::~CFrozenUIHud() = default;

void CFrozenUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    if (getClientPNum() != 0) return;
    CCZqPopupX* popup = getHudPopup();
    auto* guide = popup ? dynamic_cast<CCZqMenuItemSprite*>(popup->getControlX("<btn>blackhole")) : nullptr;
    // Hidden first, so that each early return below leaves it hidden.
    if (guide) guide->setVisible(false);
    cOption* options = cGlobal::sharedClass()->getOption();
    // A saved count of 3 still passes and 4 does not, so counting from 0 gives four showings.
    if (!options || options->GetMapGuideCount(frozen::kMapKind) > kGuideShows || frozenpopup::scriptLayerUp()) return;
    options->AddMapGuideCount(frozen::kMapKind);
    options->SaveData();
    if (guide) {
        // Same button control, new picture; only the sprite scene is replaced.
        guide->setSceneOfFile(kHudFile, "btn_frozen", nullptr, nullptr);
        guide->setVisible(true);
    }
}
