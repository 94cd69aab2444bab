// The bobsleigh before its run: standing on the start line at the lever, the driver boarding,
// then waiting at the start square for the driver's throw.
#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "VehicleAnimationLayer.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapBoard.h"
#include "WinterFestivalMapPopups.h"
#include "WinterFestivalMapPlayer.h"
#include "WinterFestivalMapVehicleObject.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "model/cOption.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr int kBoardingZ = 2054;
constexpr int kDistanceMarks = 12;

WinterFestivalMapPlayer* pieceOf(int player) {
    return dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(player));
}

// Every piece standing on the square recomputes its z-order.
template <class F>
void forPiecesOn(int square, F&& f) {
    // kSeats serves as the number of players here: client numbers run from 0 to 3, and numbers
    // without a piece are skipped.
    for (int player = 0; player < WinterFestivalMapVehicleObject::kSeats; ++player)
        if (WinterFestivalMapPlayer* piece = pieceOf(player))
            if (piece->getCurBlockNum() == square) f(piece);
}

}  // namespace

// First of three steps, each of which starts the next with the length of its own animation as
// delay: standing on the line, VEHICLE_BOARDING_DRIVER, then VEHICLE_READY. If an animation is
// missing its delay is 0 and the next step runs at once.
void WinterFestivalMapVehicleObject::VEHICLE_STAND_ON_START_LINE(int delayMs, CStateMachine* sender, int player) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_STAND_ON_START_LINE, player);
    removeChildByTag(kLayerTag, true);
    engine::Node* parent = getParent();
    WinterFestivalMapPlayer* piece = pieceOf(player);
    if (!parent || !WinterFestivalMap::getMapProcess() || !piece) return;
    WinterFestivalMapBlock* lever = WinterFestivalMap::getMapBlock(piece->getCurBlockNum());
    // The piece need not stand on the lever itself. From an ordinary square the lever is looked up
    // through the vehicle item of that square's board side; if there is none, the sled does not
    // appear.
    if (!lever || !lever->IsSpecialRgn()) {
        const WinterFestivalMapBlock* own = lever;
        const WinterFestivalMap::SpecialItem* item = own ? WinterFestivalMap::getVehicleItemInfo(own->getSide()) : nullptr;
        lever = item ? WinterFestivalMap::getMapBlock(item->iBlock) : nullptr;
    }
    if (!lever) return;
    const int leverSquare = lever->getBlockIndex();
    lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, this, 2, player);
    char scene[32];
    // Side 2 gives b_start_03.
    std::snprintf(scene, sizeof scene, "b_start_%02d", lever->getSide() + 1);
    const std::string file = CCZqSpriteACT::GetFileNameByPreLoad(WinterFestivalMap::kBobsleighFile);
    CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene);
    int length = 0;
    if (start) {
        start->setPosition(lever->getPosition());
        start->playAnimation();
        // The user data carries the z-order itself as an integer, not an address, so it must never
        // be dereferenced. It is set before the script callback that reads it back is registered.
        start->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(lever->getVehicleReadyZOrder())));
        start->scriptTarget(this, &WinterFestivalMapVehicleObject::trigger_stand_on_start_line_script);
        // The sprite takes the tag of the vehicle layer, so the removal at the top of this method
        // finds it when the sled is called again, and VEHICLE_READY replaces it with the waiting
        // sled.
        addChild(start, kLayerTag, kLayerTag);
        length = static_cast<int>(start->aniGetLength() * 1000.0f);
    }
    // The sled starts at z 1 in its parent and moves to the lever's ready z-order when the
    // animation reaches its Z mark.
    parent->reorderChild(this, 1);
    VEHICLE_BOARDING_DRIVER(length, this, player, leverSquare);
    forPiecesOn(leverSquare, [](WinterFestivalMapPlayer* p) { p->calcSpecialRgnZorder(); });
}

// Called with the marks of the start animation; those with a name other than Z are ignored. The
// sprite's user data holds the z-order stored by VEHICLE_STAND_ON_START_LINE.
void WinterFestivalMapVehicleObject::trigger_stand_on_start_line_script(engine::Node* sprite, void* info) {
    const auto* script = static_cast<const XQUERYMSCENE_SCRIPT*>(info);
    if (!sprite || !script || std::strcmp(script->szName, "Z") != 0 || !getParent()) return;
    getParent()->reorderChild(this, static_cast<int>(reinterpret_cast<intptr_t>(sprite->getUserData())));
}

void WinterFestivalMapVehicleObject::VEHICLE_BOARDING_DRIVER(int delayMs, CStateMachine* sender, int player, int square) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_BOARDING_DRIVER, player, square);
    WinterFestivalMapPlayer* piece = pieceOf(player);
    WinterFestivalMapBlock* block = WinterFestivalMap::getMapBlock(square);
    if (!CInGameData::sharedClass()->getSceneGame() || !g_pObjBoard || !piece || !block) return;
    // The driver has no waiting square, and -1 keeps the pick-up loop of VEHICLE_MOVE from taking
    // it in again.
    addPassenger(player, -1, true, WFVAP_NEW_WAITING);
    // VEHICLE_READY finds its square through this field, so it has to be set before that call. The
    // end square stays unknown until VEHICLE_MOVE.
    m_startBlock = square;
    m_endBlock = -1;
    char scene[32];
    std::snprintf(scene, sizeof scene, "charecter_boarding%d", block->getSide() + 1);
    VehicleAnimationLayer* layer = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, scene);
    int ready = 0;
    if (layer) {
        layer->setVolatilize(true);
        layer->setPosition(block->getBlockPositionByPlayer());
        if (engine::Node* holder = layer->getControl("<_layer>character")) {
            if (CCZqSpriteACT* idle = piece->getVehicleActivitySprite("activity_Idle")) {
                // As at a pick-up, the figure is mirrored on top squares by turning the sign of
                // its x scale.
                if (block->isTopBlock()) idle->setScaleX(-idle->getScaleX());
                idle->playAnimation();
                holder->addChild(idle);
            }
        }
        // The wait runs to the end mark of the script, not to the full length of the layer: a mark
        // at 1.2 seconds makes the sled ready after 1200 ms.
        ready = static_cast<int>(layer->getScriptDelay("end") * 1000.0f);
        g_pObjBoard->addChild(layer, kBoardingZ);
    }
    // The boarding layer shows the driver from now on. The piece is hidden without that layer too,
    // since the driver counts as a rider either way.
    piece->setHiddenPlayer(true);
    VEHICLE_READY(ready, this);
    showGetInNotice(player, true);
}

void WinterFestivalMapVehicleObject::VEHICLE_READY(int delayMs, CStateMachine* sender) {
    // There is no value to pass on, so a single zero byte is posted as the argument.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_READY, uint8_t{0});
    const stMapRgnInfo* map = CInGameData::getMapData();
    engine::Node* parent = getParent();
    // Relies on the square stored by the boarding step; without a valid one the sled does not
    // change.
    WinterFestivalMapBlock* start = WinterFestivalMap::getMapBlock(m_startBlock);
    if (!CInGameData::sharedClass()->getSceneGame() || !g_pObjBoard || !map || !parent || !start) return;
    parent->reorderChild(this, kWaitingZ);
    setVehicleLayer(nullptr);
    // The waiting picture is drawn around the square, so the bobsleigh itself moves there;
    // VEHICLE_MOVE puts it back to the origin for the run.
    setPosition(start->getBlockPositionByPlayer());
    char scene[32];
    std::snprintf(scene, sizeof scene, "b_work_%02d", start->getSide() + 1);
    if (VehicleAnimationLayer* work = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, scene))
        setVehicleLayer(work);
    // The layer is new, so helmets and colours have to be applied to it again. The player -1
    // stands for no rider, so no helmet effect is asked for.
    VEHICLE_UPDATE_HELMET(0, this, -1);
    forPiecesOn(m_startBlock, [](WinterFestivalMapPlayer* p) { p->calZorder(p); });
    const int driver = getDriverPnum();
    // The other clients see the waiting sled without the driver's aids.
    if (cInGameHelper::sharedClass()->IsEnableControlByClientPnum(driver)) showDriverAids(driver, this);
}

void WinterFestivalMapVehicleObject::showDriverAids(int driver, CStateMachine* sender) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    WinterFestivalMapPlayer* piece = pieceOf(driver);
    if (!map || !piece || !g_pObjBoard) return;
    if (WinterFestivalMapBoard* board = WinterFestivalMap::getMapBoard()) board->BOARD_VISIBLE_VEHICLE_DICE_BTN(0, sender, driver);
    cOption* option = cGlobal::sharedClass()->getOption();
    // Waits out the time the piece still reports for a forced move before the positions appear.
    if (option && option->getArrivalPos())
        g_pObjBoard->BOARD_ARRIVAL_POSISTION(piece->getPendingForceMoveMs(), sender, true, piece->getCurBlockNum(), false,
                                             false, static_cast<SKILL_TYPE>(0));
    const int count = static_cast<int>(map->i64BlockCount);
    const int step = WinterFestivalMap::getMapValue(WFMV_SUCCESSIVE_BLOCK_JOB_DELAY);
    // The marks begin one square ahead of the piece and wrap around the board. With 32 squares and
    // the piece on 28, the first is on 29, the fourth on 0 and the twelfth on 8; with a step of 50
    // ms they start at 0, 50 and so on up to 550. Testing count in the condition avoids a modulo
    // by zero.
    for (int k = 0; k < kDistanceMarks && count > 0; ++k)
        if (WinterFestivalMapBlock* ahead = WinterFestivalMap::getMapBlock((piece->getCurBlockNum() + 1 + k) % count))
            ahead->BLOCK_VEHICLE_DISTANCE_EFFECT(k * step, sender);
}

void WinterFestivalMapVehicleObject::showGetInNotice(int player, bool pilot) {
    auto* scene = dynamic_cast<CStateMachine*>(CInGameData::sharedClass()->getSceneGame());
    if (!scene) return;
    WinterFestivalMapGetInNoticePopup* notice = WinterFestivalMapGetInNoticePopup::node();
    // The notice joins the scene only if initPopup accepts the player, and it is added under the
    // tag it already has.
    if (notice && notice->initPopup(player, pilot)) scene->addChild(notice, kNoticeZ, notice->getTag());
}
