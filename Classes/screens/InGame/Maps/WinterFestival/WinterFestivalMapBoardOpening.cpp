// The board's ice opening, played the first time a lever is in use.
#include <cstdio>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "VehicleAnimationLayer.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapBoard.h"
#include "WinterFestivalMapNotices.h"
#include "WinterFestivalMapPlayer.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInterval.h"

namespace {

// Figure slots run 0 to 3. The sled scene names its helmets 1 to 4, so the loop below subtracts
// one before asking for a player.
constexpr int kPieces = 4;
constexpr int kOpeningIceSquares = 9;  // the sled starts once the ice reached this many squares

// Guards the index into kFigureTint. The value -1, used below for a missing piece, fails here as
// well.
bool validColour(int colour) { return colour >= 0 && colour <= 5; }

engine::Color3B colourOf(int colour) {
    if (!validColour(colour)) return engine::Color3B(0, 0, 0);
    const uint8_t* rgb = CObjectPlayer::kFigureTint[colour];
    return engine::Color3B(rgb[0], rgb[1], rgb[2]);
}

// Without map data the count is 0, so the loops over the squares do nothing instead of reading a
// null map.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? static_cast<int>(map->i64BlockCount) : 0;
}

// Message delays are whole milliseconds while animation scripts give seconds. The fraction is cut
// off, so 1.2345 s becomes 1234.
int toMs(float seconds) { return static_cast<int>(seconds * 1000.0f); }

}  // namespace

// The base class sees each message first. The handlers are called with delay 0, so they run their
// body now instead of posting the message again. Where a message carries a value, the handler runs
// only if get could read it, so the -1 defaults are not passed on for an unreadable message.
void WinterFestivalMapBoard::OnMessage(defaulTel* tel) {
    CObjectBoard::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_BOARD_MAP_OPENING:
        BOARD_MAP_OPENING(0, tel->sender);
        break;
    case TEL_BOARD_MAP_OPENING_VEHICLE:
        BOARD_MAP_OPENING_VEHICLE(0, tel->sender);
        break;
    case TEL_BOARD_MAP_OPENING_END:
        BOARD_MAP_OPENING_END(0, tel->sender);
        break;
    case TEL_BOARD_VISIBLE_VEHICLE_DICE_BTN: {
        int32_t player = -1;
        if (tel->get(0, &player)) BOARD_VISIBLE_VEHICLE_DICE_BTN(0, tel->sender, player);
        break;
    }
    case TEL_BOARD_VEHICLE_DICE_THROW: {
        VehicleThrowArgs args{};
        if (tel->get(0, &args)) BOARD_VEHICLE_DICE_THROW(0, tel->sender, args.player, args.first, args.second, args.cardLook != 0);
        break;
    }
    case TEL_BOARD_VEHICLE_DICE_THROW_DONE:
        BOARD_VEHICLE_DICE_THROW_DONE(0, tel->sender);
        break;
    case TEL_BOARD_VEHICLE_ON_ARRIVAL_MARK: {
        int32_t square = -1;
        if (tel->get(0, &square)) BOARD_VEHICLE_ON_ARRIVAL_MARK(0, tel->sender, square);
        break;
    }
    case TEL_BOARD_POP_DELETE_CHOICE_TARGET_PLAYER:
        BOARD_POP_DELETE_CHOICE_TARGET_PLAYER(0, tel->sender);
        break;
    default:
        break;
    }
}

void WinterFestivalMapBoard::BOARD_MAP_OPENING(int delayMs, CStateMachine* sender) {
    // A positive delay only posts the message. OnMessage later calls this method again with 0, and
    // that call does the work. The other two opening steps follow the same pattern.
    if (delayMs > 0) return post(delayMs, sender, TEL_BOARD_MAP_OPENING, uint8_t{0});
    const int step = WinterFestivalMap::getMapValue(WFMV_ICE_NEXT_TIME);
    const int count = squareCount();
    int t = 0;
    int vehicleDelay = 0;
    for (int i = 0; i < count; ++i) {
        if (WinterFestivalMapBlock* square = WinterFestivalMap::getMapBlock(i)) {
            // Each existing square freezes one step after the previous one. A missing square uses
            // up no time, so the wave has no gap.
            square->BLOCK_INSTALL_ICE(t, this, false);
            t += step;
        }
        // Taken after t was advanced, so the sled waits until the ninth square has had its full
        // step: with a step of 50 ms and no missing square that is 450 ms. On a map with fewer
        // than nine squares the delay stays 0 and the sled step runs within this call.
        if (i == kOpeningIceSquares - 1) vehicleDelay = t;
    }
    for (int player = 0; player < kPieces; ++player)
        if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(player)) piece->delAlarmMessage(true);
    BOARD_MAP_OPENING_VEHICLE(vehicleDelay, this);
}

void WinterFestivalMapBoard::BOARD_MAP_OPENING_VEHICLE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BOARD_MAP_OPENING_VEHICLE, uint8_t{0});
    // Leaving here also skips the end step, which is started only from the bottom of this method.
    if (!WinterFestivalMap::getMapProcess() || !CInGameData::getMapData()) return;
    VehicleAnimationLayer* run = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, "opening");
    // Stays 0 when the sled layer can't be created. The end step then follows at once, so the
    // notice and lever effects still come.
    int length = 0;
    if (run) {
        run->setVolatilize(true);
        addChild(run, kOpeningZ);
        length = toMs(run->aniGetLength());
        CObjectPlayer* own = CInGameData::sharedClass()->getObjectPlayer(0);
        // The sled takes the colour of the piece in slot 0. If there is none, -1 turns into black.
        const engine::Color3B sled = colourOf(own ? own->getColour() : -1);
        char name[48];
        for (int k = 1; k <= 5; ++k) {
            std::snprintf(name, sizeof name, "<scene>bob_tcv%d", k);
            if (engine::Node* control = run->getControl(name)) control->setColor(sled);
        }
        const int starters = cGlobal::sharedClass()->getRoomInfo()->startUserNum;
        for (int i = 1; i <= 5; ++i) {
            for (int j = 1; j <= kPieces; ++j) {
                CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(j - 1);
                const int colour = piece ? piece->getColour() : -1;
                // A helmet is shown only for a slot below the number of starting players that also
                // has a valid colour. With two starters, j = 3 gives 2 < 2, which is false, so
                // helmet and tint control 3 are taken out in all five sets.
                const bool counts = j - 1 < starters && validColour(colour);
                std::snprintf(name, sizeof name, "<scene>helmet%d_%d", i, j);
                if (!counts) run->unuseControl(name);
                std::snprintf(name, sizeof name, "<scene>tcv%d_%d", i, j);
                if (!counts) run->unuseControl(name);
                else if (engine::Node* control = run->getControl(name)) control->setColor(colourOf(colour));
            }
        }
        // The ice breaks square by square at times taken from the animation script, to match the
        // picture. With "broken" at 2 s and "broken_delay" at 0.5 s the squares break at 2000,
        // 2500, 3000 ms and so on.
        int iceTime = toMs(run->getScriptDelay("broken"));
        const int iceStep = toMs(run->getScriptDelay("broken_delay"));
        const int opacityEnd = toMs(run->getScriptDelay("opacity_end"));
        const int fadeStep = WinterFestivalMap::getMapValue(WFMV_ICE_NEXT_TIME);
        const auto structureOpacity = static_cast<uint8_t>(WinterFestivalMap::getMapValue(WFMV_STRUCTURE_OPACITY));
        int fadeAt = 0;
        const int count = squareCount();
        for (int i = 0; i < count; ++i) {
            WinterFestivalMapBlock* square = WinterFestivalMap::getMapBlock(i);
            if (!square) continue;
            square->BLOCK_REMOVE_ICE(iceTime, this, false);
            iceTime += iceStep;
            // Structures dim one after another, fadeStep apart, but all return to 255 at the same
            // moment, opacityEnd. If the script gives no positive end time neither call is made,
            // so nothing is dimmed without a time to bring it back.
            if (opacityEnd > 0) {
                square->BLOCK_SET_OPACITY_STRUCTURE(fadeAt, this, structureOpacity);
                square->BLOCK_SET_OPACITY_STRUCTURE(opacityEnd, this, 255);
                fadeAt += fadeStep;
            }
        }
        const auto pieceOpacity = static_cast<uint8_t>(WinterFestivalMap::getMapValue(WFMV_OPENING_PLAYER_OPACITY));
        for (int player = 0; player < kPieces; ++player) {
            // The cast gives null for an empty slot as well as for a piece of another type, and
            // both are skipped.
            auto* piece = dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(player));
            if (!piece) continue;
            piece->calcVehicleMoveLineZorder();
            CCZqSpriteACT* picture = piece->getActivitySprite();
            if (!picture) continue;
            // The last argument is read while the sequence is being built, before the first fade
            // has run, so the piece returns to the opacity it had before the opening. The whole
            // sequence lasts opacityEnd plus two fades.
            picture->runAction(engine::Sequence::create(
                engine::FadeTo::create(kPieceFadeSeconds, pieceOpacity),
                engine::DelayTime::create(static_cast<float>(opacityEnd) / 1000.0f),
                engine::FadeTo::create(kPieceFadeSeconds, picture->getOpacity()), nullptr));
        }
    }
    if (VehicleAnimationLayer* back = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, "opening_b")) {
        back->setVolatilize(true);
        addChild(back, kOpeningBackZ);
    }
    // The end is timed by the front layer's length. The back layer has no influence on it.
    BOARD_MAP_OPENING_END(length, this);
}

void WinterFestivalMapBoard::BOARD_MAP_OPENING_END(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BOARD_MAP_OPENING_END, uint8_t{0});
    CInGameSceneLink* link = CInGameData::sharedClass()->getSceneGame();
    auto* scene = dynamic_cast<CStateMachine*>(link);
    // The notice is added to the scene and the cast also proves that one exists. Without it the
    // lever effects are skipped too.
    if (!WinterFestivalMap::getMapProcess() || !scene) return;
    for (int player = 0; player < kPieces; ++player)
        if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(player)) piece->calZorder(piece);
    // The z order was set for the sled's run in the vehicle step, so it is calculated again above
    // before anything new is shown.
    WinterFestivalMapAppearSpecialFunctionPopup* notice = WinterFestivalMapAppearSpecialFunctionPopup::node();
    if (notice && notice->initPopup()) scene->addChild(notice, kPopupZ);
    for (int side = 0; side < WinterFestivalMap::kSides; ++side) {
        const WinterFestivalMap::SpecialItem* item = WinterFestivalMap::getVehicleItemInfo(side);
        // A side without a lever item, or with an item whose square doesn't exist, is passed over.
        // The other sides still get their effect.
        if (WinterFestivalMapBlock* lever = item ? WinterFestivalMap::getMapBlock(item->iBlock) : nullptr)
            lever->BLOCK_SHOW_OPENING_EFFECT(0, sender);
    }
}
