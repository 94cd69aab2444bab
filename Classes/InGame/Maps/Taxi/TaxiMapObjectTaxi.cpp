/*
 * Keeps the taxi's passenger list in step with the hidden state of the pieces and the riding flags
 * in TaxiMap. GetIn hides a piece, flags its seat and lists it; GetOut undoes this for the last
 * one listed. A ride's end goes through MoveEnd, which boards the slot waiting in m_pickUp.
 * Effects take their scene name from the side of the taxi's current square.
 */
#include "InGame/Maps/Taxi/TaxiMapObjectTaxi.h"

#include <algorithm>
#include <string>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/CObjectBlock.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/Maps/Taxi/TaxiMap.h"
#include "InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "Util/Account/cGlobal.h"

namespace {

CObjectBlock* squareAt(int index) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(index) : nullptr;
}

void setRiding(int slot, bool on) {
    // A slot outside 0..3 has no record and is ignored.
    if (TaxiMap::PlayerRecord* record = TaxiMap::getMapPlayer(slot)) record->bRideTaxi = on ? 1 : 0;
}

}  // namespace

TaxiMapObjectTaxi* TaxiMapObjectTaxi::node() {
    auto* taxi = new TaxiMapObjectTaxi();
    if (!taxi->init()) {
        taxi->release();
        return nullptr;
    }
    taxi->autorelease();
    return taxi;
}

TaxiMapObjectTaxi* TaxiMapObjectTaxi::createTaxi(int square) {
    TaxiMapObjectTaxi* taxi = node();
    return taxi && taxi->initTaxi(square) ? taxi : nullptr;
}

bool TaxiMapObjectTaxi::initTaxi(int square) {
    setContentSize(engine::Size(kWidth, kHeight));
    setPosition(engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    // When the square has no block the taxi stays at (0, 0), but the square number is still stored
    // below.
    if (CObjectBlock* block = squareAt(square)) setPosition(block->getBlockPositionByPlayer());
    m_curSquare = m_destination = square;
    changeState(0);
    cGlobal* global = cGlobal::sharedClass();
    if (!global->getReconnected() && !global->getWatchingObserveGame()) setVisible(false);
    return true;
}

int TaxiMapObjectTaxi::sideOfCurrentSquare() const {
    const CObjectBlock* block = squareAt(m_curSquare);
    // Side 0 stands in when the current square has no block, so the scene names built from it stay
    // well formed.
    return block ? block->getSide() : 0;
}

void TaxiMapObjectTaxi::playOnce(engine::Node* parent, const char* scene, int z) {
    if (!parent) return;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kSprFile, scene);
    if (!effect) return;
    effect->setVolatilize(true);
    effect->playAnimation();
    parent->addChild(effect, z);
}

bool TaxiMapObjectTaxi::IsPassenger(int slot) const {
    return std::find(m_passengers.begin(), m_passengers.end(), slot) != m_passengers.end();
}

void TaxiMapObjectTaxi::GetIn(int slot, bool together) {
    // Only the last passenger leaves here. This must come before the new slot is listed, since
    // GetOut takes the back of the list.
    if (!together && hasPassengers()) GetOut();
    if (TaxiMapPlayer* piece = TaxiMapPlayer::ofSlot(slot)) {
        if (CObjectBlock* standing = squareAt(piece->getCurBlockNum()))
            standing->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(0, nullptr, slot);
        // The piece stays a node of its own while riding; it is only hidden, and GetOut shows it
        // again.
        piece->setHiddenPlayer(true);
        const std::string side = std::to_string(sideOfCurrentSquare());
        playOnce(piece->getActivitySprite(), ("taxi_boarding_" + side).c_str(), kEffectZ);
        setRiding(slot, true);
        // A slot already aboard is not listed twice and shows no new sign. Example: with the list
        // empty, slot 2 makes the size 1 and plays yel_sign_ plus the side; slot 0 joining with
        // together set makes it 2 and plays red_sign_.
        if (!IsPassenger(slot)) {
            m_passengers.push_back(slot);
            if (m_passengers.size() == 1) playOnce(this, ("yel_sign_" + side).c_str(), kEffectZ);
            else if (m_passengers.size() == 2) playOnce(this, ("red_sign_" + side).c_str(), kEffectZ);
        }
    }
    // Runs even when the slot has no taxi piece, so whoever waits on the boarding is not left
    // hanging.
    if (m_getInCallback) {
        // Cleared before it runs: the callback may set a new one.
        std::function<void()> callback = std::move(m_getInCallback);
        m_getInCallback = nullptr;
        callback();
    }
    // Cleared last, so a pick-up set inside the callback does not survive this call.
    m_pickUp = -1;
}

void TaxiMapObjectTaxi::GetOut() {
    m_driverShown = false;
    if (!m_passengers.empty()) {
        // Last in, first out: with passengers 2 then 0, slot 0 leaves and slot 2 stays.
        const int slot = m_passengers.back();
        if (TaxiMapPlayer* piece = TaxiMapPlayer::ofSlot(slot)) {
            // The riding flag goes off before moveEnd, so code run by the move's end already reads
            // the seat as not riding, although IsPassenger still says yes.
            setRiding(slot, false);
            // Shown again in place of a get-out effect of the piece's own, which the piece does not play.
            piece->setHiddenPlayer(false);
            // Still listed while its move ends, so the square's arrival effects are skipped.
            piece->moveEnd(nullptr);
        }
        m_passengers.erase(std::find(m_passengers.begin(), m_passengers.end(), slot));
    }
    // The mover and the call are reset even when nobody was aboard.
    m_mover = -1;
    m_called = false;
}

void TaxiMapObjectTaxi::MoveEnd() {
    // Boards with together set, so a passenger already carried keeps the seat. GetIn resets
    // m_pickUp to -1, so a second MoveEnd does nothing until a new pick-up is set.
    if (m_pickUp != -1) GetIn(m_pickUp, true);
}
