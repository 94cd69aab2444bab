/*
 * Builds the winter festival board and supplies the map's own squares, pieces and HUD through the
 * base board's factory methods. Creation runs in two steps: init on the raw object, then
 * initBoard, where the base part must succeed before the sled, the lever decorations and the
 * hidden arrival mark are added. The sled stays reachable through m_vehicle, while the mark is
 * found again by its child tag.
 */
#include "WinterFestivalMapBoard.h"

#include <new>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapPlayer.h"
#include "WinterFestivalMapUIHud.h"
#include "WinterFestivalMapVehicleObject.h"
#include "engine/Log.h"

WinterFestivalMapBoard::~WinterFestivalMapBoard() = default;

WinterFestivalMapBoard* WinterFestivalMapBoard::createBoard(int kind) {
    auto* board = new (std::nothrow) WinterFestivalMapBoard();
    if (!board) return nullptr;
    if (!board->init()) {
        // Until autorelease is called nothing else owns the board, so a failed init has to delete
        // it by hand.
        delete board;
        return nullptr;
    }
    board->autorelease();
    if (!board->initBoard(kind)) {
        engine::logError("WinterFestivalMapBoard: the board of map kind %d was not built", kind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

CObjectBlock* WinterFestivalMapBoard::createObjectBlock(int mapKind, int index) {
    return WinterFestivalMapBlock::createBlock(mapKind, index);
}

CObjectPlayer* WinterFestivalMapBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return WinterFestivalMapPlayer::createPlayer(item, colour, slot);
}

CUIHud* WinterFestivalMapBoard::createUIHudByMap() { return WinterFestivalMapUIHud::createUIHud(); }

bool WinterFestivalMapBoard::initBoard(int mapKind) {
    if (!CObjectBoard::initBoard(mapKind)) return false;
    // A sled that cannot be created does not fail the board, so getVehicle can return null.
    m_vehicle = WinterFestivalMapVehicleObject::createVehicle();
    if (m_vehicle) addChild(m_vehicle, kVehicleZ);
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
        if (auto* lever = dynamic_cast<WinterFestivalMapBlock*>(square))
            if (lever->IsSpecialRgn()) lever->BLOCK_CREATE_SPECIAL_BLOCK_DECO(0, this);
    const std::string file = CCZqSpriteACT::GetFileNameByPreLoad(WinterFestivalMapBlock::kBobsleighFile);
    if (CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), "arrow")) {
        // The mark waits invisible at z-order 0; BOARD_VEHICLE_ON_ARRIVAL_MARK moves it, fades it
        // in and raises it.
        mark->setOpacity(0);
        mark->playAnimationVisible(false, true);
        addChild(mark, 0, kTagArrivalMark);
    }
    return true;
}

CCZqSpriteACT* WinterFestivalMapBoard::getVehicleArrivalMark() const {
    return dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagArrivalMark));
}
