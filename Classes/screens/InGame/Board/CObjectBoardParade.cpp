// The board's side of the theme-park parade: the car's coming out and drive, and the parade
// effects along the side where it arrives.
#include "BoardWideSupport.h"
#include "CObjectBoard.h"
#include "CParadeCar.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"

namespace {

// Brings out the parade car, moves it and plays one-shot effects along the side where it stops.
// The delayed handlers post a telegram when given a positive delay and otherwise call the plain
// method that does the work. The car is held by CInGameData rather than by the board, so moving,
// placing and opening look it up again through car() and do nothing when there is none. openParade
// chooses one or two sides from the car's square, and drawParadeLineEffect draws a single side.
constexpr const char* kParadeFile = "spr/GameEffectParade.zqspr";
constexpr int kParadeMapKind = 4;
constexpr int kParadeSideSquares = 8;

int roomMapKind() {
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    return room ? room->mapKind : -1;
}

CParadeCar* car() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getParadeCar() : nullptr;
}

// With 8 squares a side, squares 0, 8, 16 and 24 are the corners.
bool isParadeCorner(int square) { return square % kParadeSideSquares == 0; }

}  // namespace

void CObjectBoard::BOARD_PARADE_CAR_COME_OUT(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_PARADE_CAR_COME_OUT r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_PARADE_CAR_COME_OUT, r);
    }
    createParadeCar(a);
}

void CObjectBoard::createParadeCar(int square) {
    // One car at a time: while one is registered, a further call neither replaces it nor plays the
    // effects again.
    if (car()) return;
    CObjectBlock* block = boardwide::square(square);
    if (!block) return;
    // The corner test and the far-corner sum below are built on 8 squares a side, so another board
    // size is refused before anything is drawn.
    if (block->getLineBlockNum() != kParadeSideSquares) {
        engine::logError("CObjectBoard: the parade needs 8 squares a side, the board has %d; no car",
                         block->getLineBlockNum());
        return;
    }
    // Other map kinds get no car from here, yet the square's effects below still play.
    if (roomMapKind() == kParadeMapKind) {
        if (CParadeCar* made = CParadeCar::createParadeCar(square)) {
            addChild(made, block->getPlayerZorder());
            CInGameData::sharedClass()->setParadeCar(made);
            made->calcZOrder(made);
        }
    }
    // Scenes 1 to 4 stand for sides 0 to 3, and 5 for a corner: a plain square on side 1 gives 2,
    // while square 8 gives 5.
    const int k = isParadeCorner(square) ? 5 : block->getSide() + 1;
    for (const char* pattern : {"ParadecarBlock_%d", "TextCar_%d"}) {
        CCZqSpriteACT* effect = boardwide::playOnce(kParadeFile, boardwide::sceneName(pattern, k));
        if (!effect) continue;
        effect->setPosition(block->getBlockOriginByBoard());
        addChild(effect, m_blockEffectTopZorder);
    }
}

void CObjectBoard::BOARD_PARADE_CAR_MOVE(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) {
        BoardArgs_PARADE_CAR_MOVE r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_PARADE_CAR_MOVE, r);
    }
    moveParadeCar(a);
}

void CObjectBoard::moveParadeCar(int steps) {
    if (CParadeCar* parade = car()) parade->move(steps);
}

void CObjectBoard::setPositionParadeCar(int square) {
    CParadeCar* parade = car();
    CObjectBlock* block = boardwide::square(square);
    if (parade && block) parade->setPosition(block->getBlockPositionByPlayer());
}

void CObjectBoard::BOARD_PARADE_CAR_ARRIVAL(int delayMs, CStateMachine* sender, int count, const int32_t* values) {
    (void)delayMs;
    (void)sender;
    (void)count;
    (void)values;
    // The arguments are ignored, delay included: the parade opens at once, at the square the car
    // itself reports.
    openParade();
}

void CObjectBoard::openParade() {
    CParadeCar* parade = car();
    CObjectBlock* block = parade ? boardwide::square(parade->getRgnNum()) : nullptr;
    const int turn = cInGameHelper::sharedClass()->getNowTurnPNum();
    if (!block || !CInGameData::sharedClass()->getObjectPlayer(turn)) return;
    const int side = block->getSide();
    drawParadeLineEffect(side);
    // A corner touches two sides, so the side before it is drawn as well: side 2 adds side 1, and
    // side 0 wraps round to 3.
    if (isParadeCorner(block->getBlockIndex())) drawParadeLineEffect(side == 0 ? 3 : side - 1);
}

void CObjectBoard::drawParadeLineEffect(int side) {
    CParadeCar* parade = car();
    CObjectBlock* at = parade ? boardwide::square(parade->getRgnNum()) : nullptr;
    if (!at) return;
    const bool corner = isParadeCorner(at->getBlockIndex());
    auto place = [this](const std::string& scene, CObjectBlock* where, int z) {
        CCZqSpriteACT* effect = boardwide::playOnce(kParadeFile, scene);
        if (!effect) return;
        if (where) effect->setPosition(where->getBlockOriginByBoard());
        addChild(effect, z);
    };
    place(corner ? std::string("ParadeBlock_5") : boardwide::sceneName("ParadeBlock_%d", side + 1), at,
          m_blockEffectTopZorder);
    // The corner that closes the side: side 0 gives 8, and side 3 gives 32 % 32 = 0.
    const int endCorner = ((side + 1) * kParadeSideSquares) % (4 * kParadeSideSquares);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < kSlots; ++slot) {
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
        if (!piece || !helper->CheckPlayer(slot, true)) continue;
        const int square = piece->getCurBlockNum();
        // The car's square already has its ParadeBlock effect.
        if (square == at->getBlockIndex()) continue;
        CObjectBlock* where = boardwide::square(square);
        if (!where) continue;
        // Tested before the side, so a piece on the far corner gets scene 5 whatever side its
        // square reports.
        if (square == endCorner) place("TextUser_5", where, m_blockEffectTopZorder);
        else if (where->getSide() == side) place(boardwide::sceneName("TextUser_%d", side + 1), where, m_blockEffectTopZorder);
    }
    // These two have no square and keep their own position; children with a z between 100 and 1403
    // are drawn between them.
    place(boardwide::sceneName("Parade_%02d_B", side + 1), nullptr, 100);
    place(boardwide::sceneName("Parade_%02d_T", side + 1), nullptr, 1403);
}
