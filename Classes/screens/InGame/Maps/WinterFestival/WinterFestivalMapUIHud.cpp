/*
 * Builds the bobsleigh HUD on top of the base class's set-up and keeps its boarding icon in step
 * with m_icon. doHud runs the base set-up first, because the popup it then searches for controls
 * comes from getHudPopup, and ends by clearing the icon. showBoardingIcon compares the requested
 * icon with m_icon to choose between an immediate switch and a fade.
 */
#include "WinterFestivalMapUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/cOption.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

WinterFestivalMapUIHud* WinterFestivalMapUIHud::node() { return mapfactory::initialised(new (std::nothrow) WinterFestivalMapUIHud()); }

WinterFestivalMapUIHud::~WinterFestivalMapUIHud() = default;

ZqString WinterFestivalMapUIHud::getHudMSceneName(int position) {
    ZqString name;
    // Positions count from 0 and scene names from 1, so position 0 gives "hud_1_bobsleigh".
    name.Format("hud_%d_bobsleigh", position + 1);
    return name;
}

void WinterFestivalMapUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    if (getClientPNum() == 0) {
        CCZqPopupX* popup = getHudPopup();
        engine::Node* guide = popup ? popup->getControlX("<btn>blackhole") : nullptr;
        // Hidden first, so the button stays hidden whenever the test below fails.
        if (guide) guide->setVisible(false);
        cOption* options = cGlobal::sharedClass()->getOption();
        const bool scripted = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
        // Saved counts 0 to 3 pass; the fourth showing raises the count to 4, which ends the
        // guide.
        if (options && options->GetMapGuideCount(kMapKind) <= kGuideShows && !scripted) {
            options->AddMapGuideCount(kMapKind);
            options->SaveData();
            if (guide) guide->setVisible(true);
        }
    }
    showBoardingIcon(WFHUD_ICON_NONE);
}

void WinterFestivalMapUIHud::showBoardingIcon(int icon) {
    CCZqPopupX* popup = getHudPopup();
    if (!popup) return;
    auto* driver = dynamic_cast<CCZqSprite*>(popup->getControlX("<_scene>icon_driver"));
    auto* passenger = dynamic_cast<CCZqSprite*>(popup->getControlX("<_scene>icon_passenger"));
    // Only a change from a shown icon to none takes the fade below. None to none also lands here
    // and simply hides both sprites.
    if (m_icon == WFHUD_ICON_NONE || icon != WFHUD_ICON_NONE) {
        // Set at once: the chosen icon loops at full opacity, the other is hidden.
        const struct {
            CCZqSprite* sprite;
            int icon;
        } kIcons[] = {{driver, WFHUD_ICON_DRIVER}, {passenger, WFHUD_ICON_PASSENGER}};
        for (const auto& entry : kIcons) {
            if (!entry.sprite) continue;
            // A fade still running would end in Hide and make the newly shown icon vanish.
            entry.sprite->stopActionByTag(kIconFadeAction);
            const bool shown = icon == entry.icon;
            entry.sprite->setVisible(shown);
            if (!shown) continue;
            entry.sprite->aniSetPlayLoop(true);
            entry.sprite->playAnimation();
            entry.sprite->setOpacity(255);
        }
    } else {
        CCZqSprite* shownSprite = m_icon == WFHUD_ICON_DRIVER ? driver : passenger;
        CCZqSprite* other = m_icon == WFHUD_ICON_DRIVER ? passenger : driver;
        if (other) other->setVisible(false);
        if (shownSprite) {
            shownSprite->stopActionByTag(kIconFadeAction);
            // The fade leaves the opacity at 0, which is why the branch above sets it back to 255.
            engine::Action* fade = engine::Sequence::create(engine::FadeTo::create(0.1f, 0), engine::Hide::create(), nullptr);
            fade->setTag(kIconFadeAction);
            shownSprite->runAction(fade);
        }
    }
    m_icon = icon;
}
