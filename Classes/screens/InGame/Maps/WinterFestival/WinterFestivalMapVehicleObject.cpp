/*
 * Keeps the record of each bobsleigh rider and draws the sled from those records. Riders enter
 * through addPassenger, get seats from updatePassengerSortInfo and leave through
 * VEHICLE_GET_OFF_PASSENGER or forceGetOffPlayers. The VEHICLE_ handlers defined here act at once
 * for a delay of 0; a positive delay posts a telegram that OnMessage later turns back into the
 * same call with delay 0. One child layer under kLayerTag shows the current scene, and
 * VEHICLE_UPDATE_HELMET repaints it, so it has to follow a change of layer or of boarded riders.
 */
#include "WinterFestivalMapVehicleObject.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "VehicleAnimationLayer.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapPlayer.h"
#include "WinterFestivalMapUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "zqrender/XSprAniData.h"

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

bool validColour(int colour) { return colour >= 0 && colour <= 5; }

engine::Color3B colourOf(int colour) {
    // A colour outside 0 to 5 uses row 0, so the table is not read past the colours that
    // validColour accepts.
    const uint8_t* rgb = CObjectPlayer::kFigureTint[validColour(colour) ? colour : 0];
    return engine::Color3B(rgb[0], rgb[1], rgb[2]);
}

int serverNumber(int player) {
    const cPlayer* record = cInGameHelper::sharedClass()->GetPlayerInfo(player);
    // Without a player record the client number stands in, so the seat sort still has a value to
    // compare.
    return record ? record->GetPlayerNum() : player;
}

}  // namespace

WinterFestivalMapVehicleObject::~WinterFestivalMapVehicleObject() { restoreTimeScale(); }

// The time scale belongs to the director's scheduler and outlives this object, so a slowed run
// must be undone when the vehicle goes. The destructor, onExit and cleanup all call this; the flag
// makes the repeated calls do nothing and leaves the scale alone if this object did not change it.
void WinterFestivalMapVehicleObject::restoreTimeScale() {
    if (!m_scaledScheduler) return;
    m_scaledScheduler = false;
    if (engine::Scheduler* s = scheduler()) s->setTimeScale(1.0f);
}

WinterFestivalMapVehicleObject* WinterFestivalMapVehicleObject::node() { return mapfactory::initialised(new (std::nothrow) WinterFestivalMapVehicleObject()); }

WinterFestivalMapVehicleObject* WinterFestivalMapVehicleObject::createVehicle() {
    WinterFestivalMapVehicleObject* vehicle = node();
    return vehicle && vehicle->initVehicle() ? vehicle : nullptr;
}

void WinterFestivalMapVehicleObject::onExit() {
    restoreTimeScale();
    CStateMachine::onExit();
}

void WinterFestivalMapVehicleObject::cleanup() {
    restoreTimeScale();
    CStateMachine::cleanup();
}

// Packs the values back to back without padding, so three ints lie at offsets 0, 4 and 8, the
// offsets OnMessage reads. A change in the order or type of arguments must be made in both places.
// Other units can call only the argument types instantiated below, since the template body is in
// this file.
template <class... A>
void WinterFestivalMapVehicleObject::postArgs(int delayMs, CStateMachine* sender, int id, const A&... values) {
    // The leading size_t{0} gives the fold a defined size even for an empty argument list.
    defaulTel* tel = defaulTel::alloc((size_t{0} + ... + sizeof(A)));
    if (!tel) return;
    CMessenger::setCommTel(tel, delayMs, sender, this, id);
    size_t at = 0;
    ((tel->put(at, values), at += sizeof(A)), ...);
    CMessenger::sharedClass()->sendMessage1(tel);
}

// The run's telegrams are posted from its own unit.
template void WinterFestivalMapVehicleObject::postArgs<int>(int, CStateMachine*, int, const int&);
template void WinterFestivalMapVehicleObject::postArgs<uint8_t>(int, CStateMachine*, int, const uint8_t&);
template void WinterFestivalMapVehicleObject::postArgs<int, int>(int, CStateMachine*, int, const int&, const int&);
template void WinterFestivalMapVehicleObject::postArgs<int, int, int>(int, CStateMachine*, int, const int&, const int&,
                                                                      const int&);

// Receives the delayed calls. Each handler is called with delay 0, so it acts now and does not
// post itself again. When a payload value cannot be read, the message is dropped and the handler
// is not called with the -1 default.
void WinterFestivalMapVehicleObject::OnMessage(defaulTel* tel) {
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_VEHICLE_SET_MOVE_SPEED: {
        float speed = 1.0f;
        if (tel->get(0, &speed)) VEHICLE_SET_MOVE_SPEED(0, tel->sender, speed);
        break;
    }
    case TEL_VEHICLE_STAND_ON_START_LINE: {
        int player = -1;
        if (tel->get(0, &player)) VEHICLE_STAND_ON_START_LINE(0, tel->sender, player);
        break;
    }
    case TEL_VEHICLE_BOARDING_DRIVER: {
        int player = -1, square = -1;
        if (tel->get(0, &player) && tel->get(4, &square)) VEHICLE_BOARDING_DRIVER(0, tel->sender, player, square);
        break;
    }
    case TEL_VEHICLE_READY:
        VEHICLE_READY(0, tel->sender);
        break;
    case TEL_VEHICLE_MOVE: {
        int player = -1, start = -1, end = -1;
        if (tel->get(0, &player) && tel->get(4, &start) && tel->get(8, &end))
            VEHICLE_MOVE(0, tel->sender, player, start, end);
        break;
    }
    case TEL_VEHICLE_END_MOVE: {
        int driver = -1;
        if (tel->get(0, &driver)) VEHICLE_END_MOVE(0, tel->sender, driver);
        break;
    }
    case TEL_VEHICLE_GET_IN_PASSENGER: {
        int player = -1;
        if (tel->get(0, &player)) VEHICLE_GET_IN_PASSENGER(0, tel->sender, player);
        break;
    }
    case TEL_VEHICLE_REMOVE:
        VEHICLE_REMOVE(0, tel->sender);
        break;
    case TEL_VEHICLE_GET_OFF_PASSENGER: {
        int player = -1;
        if (tel->get(0, &player)) VEHICLE_GET_OFF_PASSENGER(0, tel->sender, player);
        break;
    }
    case TEL_VEHICLE_REVISION_READY: {
        int player = -1;
        if (tel->get(0, &player)) VEHICLE_REVISION_READY(0, tel->sender, player);
        break;
    }
    case TEL_VEHICLE_UPDATE_HELMET: {
        int player = -1;
        if (tel->get(0, &player)) VEHICLE_UPDATE_HELMET(0, tel->sender, player);
        break;
    }
    default:
        break;
    }
}

// ---- riders ----

void WinterFestivalMapVehicleObject::addPassenger(int player, int square, bool driver,
                                                  WINTER_FESTIVAL_MAP_VEHICLE_ADD_PASSENGER_TYPE type) {
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(player);
    if (!piece) return;
    auto found = m_passengers.find(player);
    // A player already on record keeps the same entry, so boarded and helmet survive unless the
    // type below changes them.
    if (found == m_passengers.end()) found = m_passengers.emplace(player, WinterFestivalPassengerInfo{}).first;
    WinterFestivalPassengerInfo& record = found->second;
    // Clears what an earlier ride left behind, so the rider waits with the default boarded and
    // helmet values.
    if (type == WFVAP_NEW_WAITING) record = WinterFestivalPassengerInfo{};
    if (type == WFVAP_ABOARD) {
        record.boarded = 1;
        // State 2 is the finished helmet, so a rider added as already aboard skips the get-in
        // effect of state 1.
        record.helmet = 2;
        piece->setHiddenPlayer(true);
    }
    record.player = player;
    record.colour = piece->getColour();
    // 127 marks a seat not yet assigned. updatePassengerSortInfo gives at most 126, so an unsorted
    // rider comes after the sorted ones.
    record.seat = 127;
    record.driver = driver ? 1 : 0;
    record.square = piece->getCurBlockNum();
    // A driver counts as boarded whatever the type, and his colour becomes that of the sled.
    if (driver) {
        record.boarded = 1;
        record.helmet = 2;
        m_driverColour = record.colour;
    }
    // A negative square leaves the piece where it is.
    if (square >= 0)
        if (auto* mapPiece = dynamic_cast<WinterFestivalMapPlayer*>(piece)) mapPiece->updateForcePosition(square);
}

// Counts the forward steps round the closed board. With 32 squares, from 30 to 2 is (2 - 30 + 32)
// % 32 = 4. Negative squares count as 0, and without map data the result is 0.
int WinterFestivalMapVehicleObject::getMoveStep(int from, int to) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
    if (count <= 0) return 0;
    const int a = std::max(from, 0) % count;
    const int b = std::max(to, 0) % count;
    return (b - a + count) % count;
}

// Gives the driver seat 0 and the others seats in the order in which a sled moving forward from
// the driver's square reaches them. With 32 squares, the driver on 30 and riders on 2 and 31, the
// steps are 4 and 1, so the rider on 31 gets seat 1 and the one on 2 gets seat 2.
void WinterFestivalMapVehicleObject::updatePassengerSortInfo() {
    std::vector<WinterFestivalPassengerInfo*> order;
    order.reserve(m_passengers.size());
    int driverSquare = -1;
    for (auto& entry : m_passengers) {
        order.push_back(&entry.second);
        if (entry.second.driver) driverSquare = entry.second.square;
    }
    std::sort(order.begin(), order.end(), [driverSquare](const WinterFestivalPassengerInfo* a,
                                                         const WinterFestivalPassengerInfo* b) {
        if (a->driver != b->driver) return a->driver > b->driver;
        if (driverSquare >= 0) {
            const int stepsA = getMoveStep(driverSquare, a->square);
            const int stepsB = getMoveStep(driverSquare, b->square);
            if (stepsA != stepsB) return stepsA < stepsB;
        }
        // Riders on the same square, or all of them when there is no driver, are ordered by server
        // number, not by the client number, which is only the fallback.
        return serverNumber(a->player) < serverNumber(b->player);
    });
    for (size_t i = 0; i < order.size(); ++i) order[i]->seat = static_cast<uint8_t>(std::min<size_t>(i, 126));
}

// Counts riders who are still waiting as well as those aboard; only the driver is left out.
int WinterFestivalMapVehicleObject::getPassengerCount() const {
    return static_cast<int>(std::count_if(m_passengers.begin(), m_passengers.end(),
                                          [](const auto& entry) { return !entry.second.driver; }));
}

int WinterFestivalMapVehicleObject::getDriverPnum() const {
    for (const auto& entry : m_passengers)
        if (entry.second.driver) return entry.second.player;
    return -1;
}

// A waiting rider has a record but is not in the sled, so a record alone is not enough.
bool WinterFestivalMapVehicleObject::isGetInUser(int player) const {
    const WinterFestivalPassengerInfo* record = getPassenger(player);
    return record && record->boarded;
}

const WinterFestivalPassengerInfo* WinterFestivalMapVehicleObject::getPassenger(int player) const {
    auto found = m_passengers.find(player);
    return found == m_passengers.end() ? nullptr : &found->second;
}

// Lists only riders who are aboard. The pointers lead into m_passengers and must not be kept after
// an entry is erased.
std::vector<const WinterFestivalPassengerInfo*> WinterFestivalMapVehicleObject::boardedInSeatOrder() const {
    std::vector<const WinterFestivalPassengerInfo*> boarded;
    for (const auto& entry : m_passengers)
        if (entry.second.boarded) boarded.push_back(&entry.second);
    std::sort(boarded.begin(), boarded.end(), [](const WinterFestivalPassengerInfo* a, const WinterFestivalPassengerInfo* b) {
        // Two riders can share seat 127 before sorting; the player number then settles their
        // order.
        return a->seat != b->seat ? a->seat < b->seat : a->player < b->player;
    });
    return boarded;
}

namespace {

void hideBoardingIcon(int player) {
    if (WinterFestivalMapUIHud* hud = WinterFestivalMap::getMapHud(player)) hud->showBoardingIcon(WFHUD_ICON_NONE);
}

}  // namespace

// Takes everyone off at once, without the get-off animation. The debuff effect is removed from
// every piece found, rider or not. The records are cleared after the loop because getPassenger
// needs them inside it. The sled's layer is left as it is.
void WinterFestivalMapVehicleObject::forceGetOffPlayers() {
    for (int player = 0; player < kSeats; ++player) {
        auto* piece = dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(player));
        if (!piece) continue;
        piece->removeDebuffEffect();
        if (!getPassenger(player)) continue;
        piece->getOffVehicle();
        hideBoardingIcon(player);
    }
    m_passengers.clear();
}

void WinterFestivalMapVehicleObject::VEHICLE_GET_OFF_PASSENGER(int delayMs, CStateMachine* sender, int player) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_GET_OFF_PASSENGER, player);
    if (!g_pObjBoard) return;
    // The record goes first, so the helmet update below already draws the sled without this rider.
    const bool hadRecord = m_passengers.erase(player) > 0;
    const int length = hadRecord ? playGetOff(player) : 0;
    // Length 0 means that no animation started, so no end callback will come and the piece has to
    // get off here. Otherwise trigger_get_off_vehicle does it when the animation ends.
    if (length <= 0)
        if (auto* piece = dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(player)))
            piece->getOffVehicle();
    VEHICLE_UPDATE_HELMET(0, this, -1);
    if (m_passengers.empty()) {
        // The last rider's animation is given time to finish before the sled changes to its end
        // scene. With nothing playing, the layer is simply removed.
        if (length > 0) VEHICLE_REMOVE(length, this);
        else setVehicleLayer(nullptr);
    }
    hideBoardingIcon(player);
}

// Starts the get-off scene at the end square and returns its length in milliseconds, or 0 if it
// could not start. Each early return comes before the layer is added to the board, so 0 also means
// that nothing was shown.
int WinterFestivalMapVehicleObject::playGetOff(int player) {
    WinterFestivalMapBlock* end = WinterFestivalMap::getMapBlock(m_endBlock);
    auto* piece = dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(player));
    engine::Node* parent = end ? end->getParent() : nullptr;
    if (!end || !piece || !parent) return 0;
    char scene[32];
    std::snprintf(scene, sizeof scene, "charecter_getoff%d", end->getSide() + 1);
    VehicleAnimationLayer* layer = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, scene);
    if (!layer) return 0;
    // The animation length is in seconds and telegram delays are in milliseconds, so 1.5 becomes
    // 1500.
    const int length = static_cast<int>(layer->aniGetLength() * 1000.0f);
    if (length <= 0) return 0;
    layer->setVolatilize(true);
    layer->setPosition(end->getBlockPositionByPlayer());
    // The player number itself is stored in the pointer, not an address; trigger_get_off_vehicle
    // casts it back.
    layer->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(player)));
    if (engine::Node* holder = layer->getControl("<_layer>character")) {
        if (CCZqSpriteACT* idle = piece->getVehicleActivitySprite("activity_Idle")) {
            // Mirrors the figure on top blocks: a horizontal scale of 1 becomes -1 while the
            // height stays the same.
            const float flip = end->isTopBlock() ? -1.0f : 1.0f;
            idle->setScaleX(piece->getScaleX() * flip);
            idle->setScaleY(piece->getScaleY());
            idle->playAnimation();
            holder->addChild(idle);
        }
    }
    layer->playEndTarget(this, &WinterFestivalMapVehicleObject::trigger_get_off_vehicle);
    // One above the square's player order, so the scene is drawn over pieces standing there.
    parent->addChild(layer, end->getPlayerZorder() + 1);
    return length;
}

void WinterFestivalMapVehicleObject::trigger_get_off_vehicle(engine::Node* layer) {
    if (!layer) return;
    layer->setVisible(false);
    const int player = static_cast<int>(reinterpret_cast<intptr_t>(layer->getUserData()));
    if (auto* piece = dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(player)))
        piece->getOffVehicle();
}

// ---- the layer ----

VehicleAnimationLayer* WinterFestivalMapVehicleObject::getVehicleLayer() const {
    return dynamic_cast<VehicleAnimationLayer*>(getChildByTag(kLayerTag));
}

// The old layer is removed before the new one takes the same tag, so getVehicleLayer has a single
// layer to find. Null only removes. Pointers from getVehicleLayer should not be kept across this
// call.
void WinterFestivalMapVehicleObject::setVehicleLayer(VehicleAnimationLayer* layer) {
    removeChildByTag(kLayerTag, true);
    if (layer) addChild(layer, kLayerTag, kLayerTag);
}

void WinterFestivalMapVehicleObject::VEHICLE_REMOVE(int delayMs, CStateMachine* sender) {
    // The byte is only a filler; OnMessage does not read a payload for this message.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_REMOVE, uint8_t{0});
    setVehicleLayer(nullptr);
    if (WinterFestivalMapBlock* end = WinterFestivalMap::getMapBlock(m_endBlock)) {
        // The end scene is placed on the square, while VEHICLE_REVISION_READY puts the vehicle at
        // its parent's origin for a run scene.
        setPosition(end->getBlockPositionByPlayer());
        const std::string scene = "bobsleigh_end_" + end->getBlockIceStringIdx(false);
        if (VehicleAnimationLayer* layer = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile,
                                                                              scene.c_str())) {
            layer->setVolatilize(true);
            setVehicleLayer(layer);
        }
        VEHICLE_UPDATE_HELMET(0, this, -1);
    }
    // Reset last, because the helmet update above still paints the sled in the driver's colour.
    m_driverColour = -1;
}

// Puts the sled at rest on the player's square without playing the run. It walks back to the
// nearest special square with a matching run scene and shows that scene's last frame. With 32
// squares, the player on 2 and a special square on 30 of side 0, the fourth step back finds 30 and
// the scene is "bobsleigh_run1_04". If none matches, the vehicle stays without a layer.
void WinterFestivalMapVehicleObject::VEHICLE_REVISION_READY(int delayMs, CStateMachine* sender, int player) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_REVISION_READY, player);
    const stMapRgnInfo* map = CInGameData::getMapData();
    engine::Node* parent = getParent();
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(player);
    if (!map || !parent || !WinterFestivalMap::getMapProcess() || !piece) return;
    const int count = static_cast<int>(map->i64BlockCount);
    if (count <= 0) return;
    m_startBlock = m_endBlock = piece->getCurBlockNum();
    m_driverColour = piece->getColour();
    parent->reorderChild(this, kWaitingZ);
    setVehicleLayer(nullptr);
    setPosition(engine::Vec2(0, 0));
    char scene[48];
    for (int back = 1; back <= count; ++back) {
        // In C++ the remainder of a negative number is negative: 2 - 4 gives -2, and adding 32
        // before the second remainder makes it 30.
        const int lever = ((m_startBlock - back) % count + count) % count;
        WinterFestivalMapBlock* square = WinterFestivalMap::getMapBlock(lever);
        if (!square || !square->IsSpecialRgn()) continue;
        std::snprintf(scene, sizeof scene, "bobsleigh_run%d_%02d", square->getSide() + 1, getMoveStep(lever, m_startBlock));
        VehicleAnimationLayer* layer = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, scene);
        // A distance for which no scene can be created is passed over, and the search goes on to
        // an earlier special square.
        if (!layer) continue;
        // Jumping to the end before stopping leaves the sled in the pose in which the run would
        // finish.
        layer->aniSetCurrentTime(layer->aniGetLength());
        layer->stopAnimation();
        setVehicleLayer(layer);
        VEHICLE_UPDATE_HELMET(0, this, -1);
        return;
    }
}

// Slows or restores the run in one of two ways, chosen by a map value. Scaling the scheduler
// affects everything it drives, so m_scaledScheduler notes that it must be undone. The other way
// changes only the sled's layer and the board's front layer.
void WinterFestivalMapVehicleObject::VEHICLE_SET_MOVE_SPEED(int delayMs, CStateMachine* sender, float speed) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_SET_MOVE_SPEED, speed);
    if (WinterFestivalMap::getMapValue(WFMV_USE_SCHEDULER_SLOW) > 0) {
        scheduler()->setTimeScale(speed);
        m_scaledScheduler = speed != 1.0f;
        // Get-in effects already playing must be given a new speed to balance the changed time
        // scale.
        VEHICLE_UPDATE_HELMET(0, this, -1);
        return;
    }
    if (VehicleAnimationLayer* layer = getVehicleLayer()) layer->aniSetSpeed(speed);
    if (g_pObjBoard)
        if (auto* front = dynamic_cast<CCZqAnimationUILayerEx*>(g_pObjBoard->getChildByTag(kBoardRunFrontTag)))
            front->aniSetSpeed(speed);
}

// Draws the boarded riders into the layer's numbered places. Helmet state 0 shows nothing, 1 shows
// the helmet with its get-in effect, and 2 shows the helmet with its tinted part. The player
// argument names a rider whose effect should start if his state is still 0; -1 starts none and
// only repaints.
void WinterFestivalMapVehicleObject::VEHICLE_UPDATE_HELMET(int delayMs, CStateMachine* sender, int player) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_UPDATE_HELMET, player);
    VehicleAnimationLayer* layer = getVehicleLayer();
    if (!layer) return;
    const std::vector<const WinterFestivalPassengerInfo*> boarded = boardedInSeatOrder();
    const int helmets = WinterFestivalMap::getMapValue(WFMV_HELMET_TCV_MAX_COUNT);
    const float timeScale = scheduler()->getTimeScale();
    const bool schedulerSlow = WinterFestivalMap::getMapValue(WFMV_USE_SCHEDULER_SLOW) > 0;
    char name[64];
    for (int i = 0; i < kSeats; ++i) {
        // Places are filled without gaps by order in the boarded list, not by seat number: riders
        // in seats 0, 2 and 3 take places 1, 2 and 3. Places left over are cleared as state 0.
        const WinterFestivalPassengerInfo* rider = i < static_cast<int>(boarded.size()) ? boarded[i] : nullptr;
        const int colour = rider && validColour(rider->colour) ? rider->colour : 0;
        int h = rider ? rider->helmet : 0;
        bool starts = false;
        if (rider && h == 0 && rider->player == player) {
            h = 1;
            starts = true;
            // Saved in the record so that the next repaint sees state 1 and lets the effect run on
            // without starting it again. The list holds const pointers, so the write goes through
            // the map.
            m_passengers[rider->player].helmet = 1;
        }
        for (int j = 1; j <= helmets; ++j) {
            // The first number is the helmet variant and the second the place: variant 3 for the
            // second rider is "<scene>helmet3_2".
            std::snprintf(name, sizeof name, "<scene>helmet%d_%d", j, i + 1);
            if (h == 0) {
                layer->unuseControl(name);
            } else {
                layer->useControl(name);
                engine::Node* helmet = layer->getControl(name);
                if (helmet) {
                    helmet->setUserData(h == 1 ? reinterpret_cast<void*>(VehicleAnimationLayer::kTransparentUserData)
                                               : nullptr);
                    if (h == 1 && starts) {
                        // Removes an effect left from an earlier rider in this place, so that only
                        // one carries the tag.
                        helmet->removeChildByTag(kEffectTag, true);
                        const std::string file = CCZqSpriteACT::GetFileNameByPreLoad(WinterFestivalMap::kBobsleighFile);
                        CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), "helmet_effect");
                        if (effect) {
                            const engine::Size box = helmet->getContentSize();
                            effect->setPosition(engine::Vec2(box.width / 2, box.height / 2));
                            // Cancels the scheduler's scale: at 0.25 the effect gets speed 4 and
                            // so plays at its normal pace. The test for a scale above 0 avoids a
                            // division by zero.
                            if (schedulerSlow && timeScale > 0) effect->aniSetSpeed(1.0f / timeScale);
                            CObjectPlayer::tintSprite(effect, CObjectPlayer::kFigureTint, colour);
                            // Carries the player number, not the place, because a rider's place
                            // can change before the effect's script fires.
                            effect->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(rider->player)));
                            effect->scriptTarget(this, &WinterFestivalMapVehicleObject::trigger_get_in_effect_script);
                            effect->playAnimation();
                            helmet->addChild(effect, kEffectTag, kEffectTag);
                        }
                    } else if (h == 1 && schedulerSlow && timeScale > 0) {
                        if (auto* effect = dynamic_cast<CCZqSprite*>(helmet->getChildByTag(kEffectTag)))
                            effect->aniSetSpeed(1.0f / timeScale);
                    }
                }
            }
            std::snprintf(name, sizeof name, "<scene>tcv%d_%d", j, i + 1);
            // The tinted part waits for state 2, so the rider's colour appears on it only after
            // the effect has reached its "update" point.
            if (h == 2) {
                layer->useControl(name);
                if (engine::Node* tcv = layer->getControl(name)) tcv->setColor(colourOf(colour));
            } else {
                layer->unuseControl(name);
            }
        }
    }
    // -1 means that no driver colour is known, and the sled's parts then keep the colour they
    // have.
    if (m_driverColour >= 0) {
        for (int k = 1; k <= 4; ++k) {
            std::snprintf(name, sizeof name, "<scene>bob_tcv%d", k);
            if (engine::Node* bob = layer->getControl(name)) bob->setColor(colourOf(m_driverColour));
        }
    }
    layer->animationUpdate();
}

// Called for script events of the get-in effect; only "update" matters. It moves the rider from
// state 1 to 2 and repaints, which brings in the tinted helmet. Each helmet variant has its own
// effect, so this can run several times for one rider, and setting 2 again changes nothing.
void WinterFestivalMapVehicleObject::trigger_get_in_effect_script(engine::Node* effect, void* info) {
    const auto* script = static_cast<const XQUERYMSCENE_SCRIPT*>(info);
    if (!effect || !script || std::strcmp(script->szName, "update") != 0) return;
    const int rider = static_cast<int>(reinterpret_cast<intptr_t>(effect->getUserData()));
    auto found = m_passengers.find(rider);
    // The rider may have got off while the effect was playing. Using find, not the index operator,
    // avoids creating an empty record for him.
    if (found == m_passengers.end()) return;
    found->second.helmet = 2;
    // The state is already 2 here, so passing the rider does not start a second effect.
    VEHICLE_UPDATE_HELMET(0, this, rider);
}
