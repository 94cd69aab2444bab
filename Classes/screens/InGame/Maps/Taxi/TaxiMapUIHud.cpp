/*
 * Adds lap flags, a ride icon and the start-square particle to the player's HUD. setDefaultHud
 * creates a normal and a final flag, and updateLapCount chooses between them and plays the gain,
 * loss or fail effect. Passing the start square sends a particle from the board to the HUD; its
 * landing calls the piece's updateLapCount, which comes back to this HUD's own. m_shownLaps holds
 * the count last displayed, and comparing it with the player's real count decides which effect
 * plays.
 */
#include "TaxiMapUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <new>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "TaxiMap.h"
#include "TaxiMapObjectTaxi.h"
#include "TaxiMapPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/MathUtil.h"
#include "ui/Text/StringUtil.h"
#include "model/cOption.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// Positions count from 0 while scene names count from 1: position 0 turns
// "hud_watch_bubble_##POSITION##_Type_2" into "hud_watch_bubble_1_Type_2".
ZqString positioned(const char* pattern, int position) {
    std::string name = pattern;
    STRINGUTIL::replace(name, "##POSITION##", position + 1);
    return ZqString(name.c_str());
}

void showNumber(CCZqPopupX* layout, engine::Node* flag, const char* control, int value) {
    auto* holder = dynamic_cast<CCZqSpriteACT*>(flag);
    // The number is looked for inside the flag sprite first and then in the whole HUD layout, so
    // it may sit in either.
    engine::Node* found = holder ? holder->getControl(control) : nullptr;
    if (!found && layout) found = layout->getControl(control);
    if (auto* number = dynamic_cast<cImgNumber*>(found)) number->SetText(ZqString(std::to_string(value).c_str()), false);
}

}  // namespace

TaxiMapUIHud* TaxiMapUIHud::node() { return mapfactory::initialised(new (std::nothrow) TaxiMapUIHud()); }

ZqString TaxiMapUIHud::getHudMSceneName(int position) {
    char name[32];
    std::snprintf(name, sizeof name, "hud_%d_taxi", position + 1);
    return ZqString(name);
}

ZqString TaxiMapUIHud::getPopularPointRecvEffect(int position) {
    return positioned("hud_watch_eft_##POSITION##_Type_4", position);
}

ZqString TaxiMapUIHud::getPopularPointBubble(int position) {
    return positioned("hud_watch_bubble_##POSITION##_Type_2", position);
}

void TaxiMapUIHud::setDefaultHud(const _ITEM_INFO* card, CCZqPopupX* hud, cPlayer* player) {
    CUIHud::setDefaultHud(card, hud, player);
    engine::Node* flags = hud ? hud->getControl("<_layer>flag") : nullptr;
    if (!flags) return;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int team = player ? player->GetTeamNum() : 0;
    const char* pattern = "hud_flag%d";
    // Flags are coloured only in a team room: team 1 red, team 2 blue, other values plain. Red at
    // position 0 gives "hud_flag_red1", and its final flag "hud_flag_red1_final".
    if (room && room->cTeamFlag == 1) pattern = team == 1 ? "hud_flag_red%d" : team == 2 ? "hud_flag_blue%d" : pattern;
    char scene[48];
    std::snprintf(scene, sizeof scene, pattern, getHudPosition() + 1);
    // Old flags go first, so setting up the HUD again doesn't leave two under one tag.
    flags->removeChildByTag(kTagFlag, true);
    flags->removeChildByTag(kTagFinalFlag, true);
    if (CCZqSpriteACT* flag = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(kHudFile, scene)) {
        flag->aniSetPlayLoop(false);
        flags->addChild(flag, 0, kTagFlag);
    }
    if (CCZqSpriteACT* final = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(kHudFile, (std::string(scene) + "_final").c_str())) {
        final->aniSetPlayLoop(false);
        // Hidden until updateLapCount decides which of the two flags fits the count.
        final->setVisible(false);
        flags->addChild(final, 0, kTagFinalFlag);
    }
}

void TaxiMapUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    CCZqPopupX* layout = getHudPopup();
    if (getClientPNum() == 0 && layout) {
        if (engine::Node* guide = layout->getControl("<btn>blackhole")) {
            // Hidden first, so the button stays hidden unless the check below passes: a stored
            // count of 2 or less and no script layer. Showing it adds to the count, which ends the
            // guide after a few matches.
            guide->setVisible(false);
            cOption* option = cGlobal::sharedClass()->getOption();
            const bool script = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
            if (option && option->GetMapGuideCount(17) <= 2 && !script) {
                guide->setVisible(true);
                option->AddMapGuideCount(17);
            }
        }
    }
    showRideTaxiIcon(false);
    // Called with the pass-start flag off, so setting up the HUD can't play the fail effect.
    updateLapCount(false);
}

void TaxiMapUIHud::showRideTaxiIcon(bool on) {
    CCZqPopupX* layout = getHudPopup();
    auto* icon = layout ? dynamic_cast<CCZqSprite*>(layout->getControl("<_scene>circle_taxi")) : nullptr;
    if (!icon) return;
    icon->setVisible(on);
    if (on) {
        icon->aniSetPlayLoop(true);
        icon->playAnimation();
    } else {
        icon->stopAnimation();
    }
}

void TaxiMapUIHud::updateLapCount(bool passStart) {
    CCZqPopupX* layout = getHudPopup();
    const cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(getClientPNum());
    TaxiMapPlayer* piece = TaxiMap::getMapPlayer(getClientPNum());
    engine::Node* flags = layout ? layout->getControl("<_layer>flag") : nullptr;
    engine::Node* normal = flags ? flags->getChildByTag(kTagFlag) : nullptr;
    engine::Node* final = flags ? flags->getChildByTag(kTagFinalFlag) : nullptr;
    // Both flags must exist. Returning here also leaves m_shownLaps as it was, so the change can
    // still be shown by a later call.
    if (!player || !piece || !normal || !final) return;
    const int wins = TaxiMap::getOptWinLapCount();
    const int laps = TaxiMap::lapCountOf(player);
    // The final flag appears from one lap before the win: with 3 to win, laps 0 and 1 use the
    // normal flag and lap 2 the final one.
    engine::Node* shown = laps + 1 < wins ? normal : final;
    normal->setVisible(shown == normal);
    final->setVisible(shown == final);
    if (auto* sprite = dynamic_cast<CCZqSprite*>(shown)) sprite->playAnimation();
    // The first number is the old count and the second the new one, so the flag's animation can go
    // from one to the other.
    showNumber(layout, shown, "<_imgNum>num1", m_shownLaps);
    showNumber(layout, shown, "<_imgNum>num2", laps);
    showNumber(layout, shown, "<imgNum>num3", wins);
    const char* effect = nullptr;
    if (laps > m_shownLaps) effect = "_plus";
    else if (laps < m_shownLaps) effect = "_minus";
    else if (passStart && wins == m_shownLaps + 1 && !piece->isRiding()) effect = "_final_fail";
    if (effect) {
        // A gain at position 0 plays "hud_plus1".
        const std::string scene = std::string("hud") + effect + std::to_string(getHudPosition() + 1);
        if (CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kHudFile, scene.c_str())) {
            layer->setVolatilize(true);
            flags->addChild(layer);
        }
    }
    // Stored last, because the numbers and the effect choice above still need the old count.
    // TaxiMapPlayer reads it as well to tell whether a lap is new.
    m_shownLaps = laps;
}

void TaxiMapUIHud::ShowPassStartLapCountEffect() {
    CCZqPopupX* layout = getHudPopup();
    CObjectBlock* start = CInGameData::sharedClass()->getObjectBlock(0);
    engine::Node* layer = layout ? layout->getControl("<_layer>particle") : nullptr;
    if (!start || !layer) return;
    engine::Node* board = start->getParent();
    const engine::Vec2 centre = start->getBlockCenterByBoard();
    // The start square and the HUD layer lie in different node spaces. The square's centre goes
    // from the board to world space and then into the layer, where the particle moves.
    const engine::Vec2 from = layer->convertToNodeSpace(board ? board->convertToWorldSpace(centre) : centre);
    // The target is the layer's own position, taken through world space into the layer's
    // coordinates in the same way.
    const engine::Vec2 to = layer->getParent() ? layer->convertToNodeSpace(layer->getParent()->convertToWorldSpace(layer->getPosition()))
                                               : layer->getPosition();
    CCZqSpriteACT* particle = CCZqSpriteACT::spriteMultiSceneWithFile(TaxiMapObjectTaxi::kSprFile, "particle");
    if (!particle) return;
    const std::string position = std::to_string(getHudPosition() + 1);
    // Trail interval and flight time come from the sprite's script, by HUD position: "afterimage1"
    // and "start1" for position 0.
    const float every = particle->getScriptDelay("particle", ("afterimage" + position).c_str());
    const float flight = particle->getScriptDelay("particle", ("start" + position).c_str());
    // The sprite is turned along its path; an angle of 90 gives a rotation of 180.
    particle->setRotation(static_cast<float>(270 - GetAngle(static_cast<int>(from.x), static_cast<int>(from.y),
                                                            static_cast<int>(to.x), static_cast<int>(to.y))));
    particle->playAnimation();
    particle->setPosition(from);
    // One tagged particle at a time: the trail, the landing and the piece's delay check all look
    // it up by this tag.
    layer->removeChildByTag(kTagParticle, true);
    layer->addChild(particle, kTagParticle, kTagParticle);
    // An interval of 0 flies without a trail.
    if (every > 0) schedule(&TaxiMapUIHud::spawnAfterimage, every);
    particle->runAction(engine::Sequence::create(engine::MoveTo::create(flight, to),
                                                 engine::CallFuncN::create(this, &TaxiMapUIHud::endParticle), nullptr));
}

void TaxiMapUIHud::spawnAfterimage(float) {
    CCZqPopupX* layout = getHudPopup();
    engine::Node* layer = layout ? layout->getControl("<_layer>particle") : nullptr;
    engine::Node* particle = layer ? layer->getChildByTag(kTagParticle) : nullptr;
    if (!particle) return;
    CCZqSpriteACT* trail = CCZqSpriteACT::spriteMultiSceneWithFile(TaxiMapObjectTaxi::kSprFile, "particle");
    if (!trail) return;
    trail->setVolatilize(true);
    trail->setPosition(particle->getPosition());
    trail->setRotation(particle->getRotation());
    trail->playAnimation();
    // The constant is passed here as the z-order, not as a tag. A tagged trail piece could be
    // found in place of the flying particle.
    layer->addChild(trail, kTagParticle);
}

void TaxiMapUIHud::endParticle(engine::Node*) {
    // The trail timer is stopped before the particle goes, as it has nothing left to follow.
    unschedule(&TaxiMapUIHud::spawnAfterimage);
    CCZqPopupX* layout = getHudPopup();
    if (engine::Node* layer = layout ? layout->getControl("<_layer>particle") : nullptr) layer->removeChildByTag(kTagParticle, true);
    // The lap is counted now that the particle has landed, for the team mate too. The particle is
    // removed first, so the piece's delay check no longer waits for it and goes by the warning
    // popup this call may open.
    if (TaxiMapPlayer* piece = TaxiMap::getMapPlayer(getClientPNum())) piece->updateLapCount(true, true);
}
