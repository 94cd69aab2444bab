// The piece's construction, per-frame work, z-order rules and looks.
#include "CObjectPlayer.h"

#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

// Bytes of the golden-key block (the server's 4708 body from byte 4) besides the move flags.
constexpr int kGkRipOffPrice = 0;
// Index into the bytes returned by GetGoldenKeyState; refreshBuffEffects reads it as a flag, where
// any value but 0 means on.
constexpr int kGkJackknife = 39;
constexpr int kGkUserHold = 40;
// The character sprite record: six activity scene names, then the back and front effect scenes
// and the two tail scenes, 64 bytes each after the character type.
constexpr size_t kSprNameBytes = 64;
// The offsets follow from the field size: six names from byte 4 end at 4 + 6 * 64 = 388, where the
// back effect starts, and 388 + 64 = 452 is the front effect.
constexpr size_t kActivityNamesAt = 4;
constexpr size_t kBackEffectAt = 388;
constexpr size_t kFrontEffectAt = 452;
const char* const kActivities[6] = {"activity_Idle", "activity_Success", "activity_Fai",
                                    "activity_Dice", "activity_Win",     "activity_Lose"};

// The length is capped at the field size, since a name that fills all 64 bytes has no terminator
// and would otherwise run on into the next field.
std::string sprName(const _CharacterSprInfo* info, size_t offset) {
    const char* text = reinterpret_cast<const char*>(info->raw) + offset;
    return std::string(text, strnlen(text, kSprNameBytes));
}

// Null when there is no game data or the current scene is of another type; matchOver and refresh
// both allow for that.
CSceneGame* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

// The game-over records are filled when the game-over messages arrive.
bool matchOver(CSceneGame* scene) {
    // One record with a server number of 0 or more is enough to call the match over. Without a
    // scene it counts as still running.
    if (!scene) return false;
    for (int i = 0; i < 4; ++i)
        if (const SceneGameOverRecord* record = scene->getGameOverRecord(i))
            if (record->servPNum >= 0) return true;
    return false;
}

// Missing global data or options count as power saving being off, so the decorations are drawn in
// that case.
bool powerSaving() {
    cGlobal* global = gGlobal;
    cOption* option = global ? global->getOption() : nullptr;
    return option && option->getSleepMode();
}

// Returns 0 without a data manager, which initPlayer treats like any value up to 100: the active
// piece is not enlarged.
int activeScaleOption() {
    cDataFileManager* data = gDataFileMan;
    return data ? data->getClientOption_int(CObjectPlayer::kActiveScaleOption) : 0;
}
}  // namespace

CObjectPlayer::CObjectPlayer() {
    m_MoveEndSkillEffADD.Clear();
    m_MovingSkillEffADD.Clear();
    m_pendingLucky.Clear();
}

// The piece owns its tail entries and the telegrams held by its position triggers, so both are
// freed here.
CObjectPlayer::~CObjectPlayer() {
    setAlarmPopup(nullptr);
    for (PlayerTailEntry* entry : m_tailEntries) delete entry;
    m_tailEntries.clear();
    ClearMovePosTriggerVec();
}

// If init fails, release drops the only reference and frees the piece. On success the piece is
// autoreleased, so the caller has to retain it or add it to a parent before the pool is drained.
CObjectPlayer* CObjectPlayer::node() {
    auto* piece = new CObjectPlayer();
    if (!piece->init()) {
        piece->release();
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

CObjectPlayer* CObjectPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CObjectPlayer* piece = node();
    if (!piece) return nullptr;
    // Autoreleased: the pool frees a piece that is not kept.
    return piece->initPlayer(item, colour, slot);
}

bool CObjectPlayer::init() {
    const bool ok = CStateMachine::init();
    setContentSize(engine::Size(CObjectBoard::kBoardWidth, CObjectBoard::kBoardHeight));
    m_state = 0;
    setPosition(engine::Vec2(0, 0));
    return ok;
}

// Meant for a piece fresh from node(): sprite pointers are set to null without removing the
// sprites. It returns null without a character item, without a "playerObj" scene or without a map
// record, and the fields set up to that point keep their values.
CObjectPlayer* CObjectPlayer::initPlayer(const _ITEM_INFO* item, int colour, int slot) {
    // 1.
    m_facing = 0;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0, 0));
    // 2.
    m_colour = colour;
    m_Pnum = slot;
    m_flagBuffSpr = nullptr;
    m_shieldUsed = m_angelUsed = false;
    setAlarmPopup(nullptr);
    m_ripOffSpr = m_moveTwiceSpr = nullptr;
    m_salaryReady = false;
    m_walkTarget = 0;
    m_destBlock = 0;
    m_shadow = nullptr;
    m_activitySpr = nullptr;
    m_tailClock = 0;
    m_tailSpan = 1.0f;
    m_moving = m_afterimageOn = m_tailOn = m_landingDustOn = false;
    m_magnetSquare = -1;
    m_magnetArg = 0;
    m_oneMomentStopPending = false;
    m_oneMomentStopPlayer = 0;
    m_MoveStartSkillEff = m_MoveEndSkillEff = m_MovingSkillEff = SKILL_TYPE_MAX;
    m_MoveEndSkillEffADD.Clear();
    m_MovingSkillEffADD.Clear();
    ClearMovePosTriggerVec();
    m_adventureLevel = 1;
    m_adventureMax = m_adventureIcon = false;
    m_idleSuppressedVariant = m_idleSuppressedMarionette = false;
    const int scaleOption = activeScaleOption();
    // An option of 100 or less leaves the active piece at its normal size; above that, the option
    // divided by kActiveScaleBase becomes the scale that scaleAction uses.
    m_activeScale = scaleOption > 100 ? static_cast<float>(scaleOption) / kActiveScaleBase : 1.0f;
    // 3.
    scheduleUpdate();
    // 4.
    if (!item) {
        engine::logError("CObjectPlayer: slot %d has no character item", slot);
        return nullptr;
    }
    const char* sprFile = item->lobbySpr;
    // The file name comes from a fixed-size field, so its length is limited to the field in case
    // there is no terminator.
    m_charFile = ZqString("spr/") + std::string(sprFile, strnlen(sprFile, sizeof(item->lobbySpr))).c_str();
    if (!activityFromMultiScene(m_charFile.c_str(), "playerObj")) {
        engine::logError("CObjectPlayer: no \"playerObj\" in %s", m_charFile.c_str());
        return nullptr;
    }
    // 5.
    cDataFileManager* data = gDataFileMan;
    const _CharacterSprInfo* sprInfo = data ? data->findCharSprInfo(item->characterType) : nullptr;
    // Has to come before the idle sprite is fetched below, so that a scene name replaced by the
    // character's record is already in place.
    if (sprInfo) modifyActivitySprite(sprInfo);
    // 6.
    m_activitySpr = getActivitySpr(ZqString("activity_Idle"));
    if (m_activitySpr) {
        if (cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot)) {
            // Takes a copy of the user's record as it is now; later changes to the player do not
            // reach m_userInfo through this.
            std::memcpy(&m_userInfo, player->GetUserInfo(), sizeof(m_userInfo));
            // The tail needs both the player's record and the item, so a slot without a player
            // gets none, and power saving leaves it out.
            if (!powerSaving()) makeMoveTailEffect(player, item);
        }
        m_activitySpr->setTrackColor("tcv", colour);
        m_activitySpr->aniSetPlayLoop(true);
        addChild(m_activitySpr, ZORDER_ACTIVITY, 0);
        m_activitySpr->playAnimation();
        setCurActivitySpr(m_activitySpr);
        if (sprInfo && !powerSaving()) addPlayerObjEffect(sprInfo);
    }
    // 7.
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map) {
        engine::logError("CObjectPlayer: no region record for the room's map");
        return nullptr;
    }
    m_curBlock = map->iStartPos;
    // A running tutorial script can replace the map's start square for each slot. A negative
    // answer falls back to square 0, not to the map's start.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) {
        if (cLuaScript* script = CScriptMgr::sharedClass()->getRunningScript()) {
            const int start = script->CallFn("GetTutorialCharacterStartPos", slot);
            m_curBlock = start < 0 ? 0 : start;
        }
    }
    // 8.
    setPosition(blockPlayerPosition(m_curBlock));
    // 9.
    m_moveType = 0;
    m_stunTrapPending = false;
    // The value -1 stands for no trap. It goes together with m_stunTrapPending, and update resets
    // both once the trap has gone off.
    m_trapSquare = -1;
    m_pendingForceMoveMs = 0;
    return this;
}

// Replaces the scene names of activities that the piece already has; it adds no new ones. An empty
// name, "-1", an unknown activity or a scene that is not in the file leaves the standard look.
void CObjectPlayer::modifyActivitySprite(const void* record) {
    const auto* info = static_cast<const _CharacterSprInfo*>(record);
    for (size_t i = 0; i < 6; ++i) {
        // Name i starts at 4 + i * 64, so the third one, i = 2, is read from byte 132.
        const std::string scene = sprName(info, kActivityNamesAt + i * kSprNameBytes);
        if (scene.empty() || scene == "-1") continue;
        std::string key = kActivities[i];
        // The lookup uses lower-case keys, so "activity_Idle" becomes "activity_idle". The cast to
        // unsigned char is needed because tolower is undefined for negative values.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto found = m_activities.find(key);
        if (found == m_activities.end()) continue;
        if (CCZqSpriteACT* probe = CCZqSpriteACT::spriteSceneWithFile(found->second.sprFile.c_str(), scene.c_str())) {
            (void)probe;  // autoreleased; only proves the file has the scene
            found->second.sceneName = scene;
            // The new name is a scene of its own in the file and no longer an activity inside a
            // multi-scene, so the flag has to change along with the name.
            found->second.isMultiScene = false;
        }
    }
}

void CObjectPlayer::addPlayerObjEffect(const void* record) {
    const auto* info = static_cast<const _CharacterSprInfo*>(record);
    const struct {
        size_t at;
        const char* bound;
        int z;
    } effects[2] = {{kBackEffectAt, "<bound>playerEffectBack", ZORDER_BACK_EFFECT},
                    {kFrontEffectAt, "<bound>playerEffectFront", ZORDER_FRONT_EFFECT}};
    for (const auto& e : effects) {
        const std::string scene = sprName(info, e.at);
        if (scene.empty() || scene == "-1") continue;
        // The effect is drawn from the shared tail file, while its position comes from a bound in
        // the character's own "playerObj" scene. A scene that cannot be loaded is skipped and the
        // other effect is still tried.
        CCZqSpriteACT* effect = CCZqSpriteACT::spriteSceneWithFile(kTailSprFile, scene.c_str());
        if (!effect) continue;
        const engine::Rect bound =
            CCZqSpriteACT::getTrigerRectFromScriptTrack(m_charFile.c_str(), "playerObj", e.bound);
        effect->setPosition(bound.origin);
        effect->aniSetPlayLoop(true);
        addChild(effect, e.z);
        effect->playAnimation();
    }
}

CObjectBlock* CObjectPlayer::currentBlock() const { return CInGameData::sharedClass()->getObjectBlock(m_curBlock); }

engine::Vec2 CObjectPlayer::blockPlayerPosition(int square) const {
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
    // If the square has no block the piece's present position is returned, so setting the result
    // leaves the piece where it is.
    return block ? block->getBlockPositionByPlayer() : getPosition();
}

int CObjectPlayer::getPlayerZorder() {
    CObjectBlock* block = currentBlock();
    // Without a block the piece is put at the board's top effect order.
    return block ? block->getPlayerZorder() : CObjectBoard::m_blockEffectTopZorder;
}

void CObjectPlayer::calZorder(engine::Node* sender) {
    (void)sender;
    const int z = getPlayerZorder();
    if (engine::Node* parent = getParent()) parent->reorderChild(this, z);
    // The shadow is a separate node with a parent of its own, so it is reordered separately and
    // goes one below the piece: 19 for a piece at 20.
    if (m_shadow && m_shadow->getParent()) m_shadow->getParent()->reorderChild(m_shadow, z - 1);
}

void CObjectPlayer::setHiddenPlayer(bool hidden) {
    m_hidden = hidden;
    setVisible(!hidden);
    if (m_shadow) m_shadow->setVisible(!hidden);
}

void CObjectPlayer::fadeAction(bool on) {
    // Fading off stops at half opacity, so the piece stays visible. The shadow's loop is halted
    // for that time and restarted when the piece fades back in.
    const uint8_t to = on ? 255 : 128;
    if (m_activitySpr) m_activitySpr->runAction(engine::FadeTo::create(0.4f, to));
    if (!m_shadow) return;
    m_shadow->runAction(engine::FadeTo::create(0.4f, to));
    if (on) {
        m_shadow->aniSetPlayLoop(true);
        m_shadow->playAnimation();
    } else {
        m_shadow->stopAnimation();
    }
}

void CObjectPlayer::scaleAction(bool active, float seconds) {
    runAction(engine::ScaleTo::create(seconds, active ? m_activeScale : 1.0f));
}

bool CObjectPlayer::isProtecting() const {
    CObjectBlock* block = currentBlock();
    return block && block->isProtectedFor(m_Pnum);
}

bool CObjectPlayer::isContainPosTriggerSkillType(SKILL_TYPE skill) const {
    for (const MovePosTrigger& trigger : m_posTriggers)
        if (trigger.skill == skill) return true;
    return false;
}

// The triggers hold raw telegram pointers, so both are freed before the entries go. Clearing the
// vector alone would leak them.
void CObjectPlayer::ClearMovePosTriggerVec() {
    for (MovePosTrigger& trigger : m_posTriggers) {
        defaulTel::free(trigger.telegramA);
        defaulTel::free(trigger.telegramB);
        trigger.telegramA = trigger.telegramB = nullptr;
    }
    m_posTriggers.clear();
}

void CObjectPlayer::refresh() {
    // 1.
    stopAllActions();
    CSceneGame* scene = matchScene();
    if (matchOver(scene)) return;
    // 2.
    if (cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(m_Pnum)) {
        if (player->IsBankrupt()) {
            setVisible(false);
            if (m_shadow) m_shadow->setVisible(false);
            return;
        }
        // Stopping an action leaves the skew it had reached, so it is put back to 0. The scale is
        // restored by a new action, which must start after the stop above or it would be removed
        // with the others.
        setSkewX(0);
        setSkewY(0);
        scaleAction(getActive(), 0.1f);
        setVisible(true);
    }
    // 3.
    PLAYER_ACTIVITY_IDLE(0, this);
    // The walk was cut off, so the piece is taken straight to its destination. The position, the
    // block lookup and the draw order below all use this new square.
    m_curBlock = m_destBlock;
    const engine::Vec2 at = blockPlayerPosition(m_curBlock);
    setPosition(at);
    if (m_shadow) m_shadow->setPosition(at);
    // 4.
    CObjectBlock* block = currentBlock();
    if (scene && block && scene->getRgnPosType(m_curBlock) == PosType_SpaceTravel) block->BLOCK_EFFECT_TOUR(0, this);
    // 5.
    const int z = getPlayerZorder();
    // One step above the order that calZorder gives, with the shadow still one below the block's
    // value: for 20, the piece gets 21 and the shadow 19.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, z + 1);
    if (m_shadow && m_shadow->getParent()) m_shadow->getParent()->reorderChild(m_shadow, z - 1);
    // 6. The buff effects are redrawn by their own handlers from the player's in-game flags.
    refreshBuffEffects();
    // 7.
    m_oneMomentStopPending = false;
    refreshMovePosTriggerChangeStructInfo();
    m_salaryReady = false;
    m_pendingForceMoveMs = 0;
}

// Every flag leads to either an add or a delete call, so marks left over from before are removed
// as well as missing ones drawn. The zero delay makes the calls direct.
void CObjectPlayer::refreshBuffEffects() {
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(m_Pnum);
    if (!player) return;
    const uint8_t* flags = player->GetGoldenKeyState();
    if (flags[kGkRipOffPrice] != 0)
        PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, this);
    else
        PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, this);
    if (flags[cPlayer::kGkMoveReverse] != 0) {
        // A reverse from the taxi's start square wears the taxi map's own marks, drawn by that
        // map's piece and square; the plain reverse mark would contradict them.
        const bool taxiReverse = flags[cPlayer::kGkMoveReverseKind] == 1 && gGlobal &&
                                 gGlobal->getRoomInfo()->mapKind == MapKind_TaxiMap;
        if (taxiReverse) TaxiMap::ShowTaxiReverseMarks(this);
        else PLAYER_ADD_MOVE_REVERSE_EFFECT(0, this);
    } else {
        PLAYER_DEL_MOVE_REVERSE_EFFECT(0, this);
    }
    if (flags[cPlayer::kGkMoveTwice] != 0)
        PLAYER_ADD_MOVEX2_EFFECT(0, this);
    else
        PLAYER_DEL_MOVEX2_EFFECT(0, this);
    if (flags[kGkJackknife] != 0)
        PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT(0, this);
    else
        PLAYER_DEL_JACKKNIFE_EX_EX_EFFECT(0, this);
    if (flags[kGkUserHold] != 0)
        PLAYER_EFFECT_USER_HOLD_EFFECT_ADD(0, this);
    else
        PLAYER_EFFECT_USER_HOLD_EFFECT_DEL(0, this);
}

void CObjectPlayer::update(float dt) {
    // 2.
    if (m_stunTrapPending && m_curBlock == m_trapSquare) {
        PLAYER_ADD_STUN_BUBBLE_EFFECT(0, this, m_trapSquare);
        const stMapRgnInfo* map = CInGameData::getMapData();
        // Without a map record the fixed board maximum serves as the limit for the square.
        const int count = map ? static_cast<int>(map->i64BlockCount) : MAX_BOARD_BLOCK_NUM;
        if (m_trapSquare >= 0 && m_trapSquare < count)
            if (CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(m_trapSquare))
                block->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, this, 0);
        m_stunTrapPending = false;
        m_trapSquare = -1;
    }
    // 3. The alarm's age is read from the clock; the movement decorations follow the piece.
    updateMoveDecorations(dt);
}

void CObjectPlayer::PLAYER_READY_SALARY_MONEY(CStateMachine* sender, SScUserMoneyState* state) {
    (void)sender;
    if (!state) return;
    // The state is copied, so the caller's buffer may go once this returns. refresh clears
    // m_salaryReady again, after which the copy no longer counts as ready.
    std::memcpy(&m_salaryState, state, sizeof(m_salaryState));
    m_salaryReady = true;
}

void CObjectPlayer::PLAYER_READY_SALARY_MONEY(int delayMs, CStateMachine* sender, const SScUserMoneyState* state) {
    if (!state) return;
    // A copy of the state travels with the delayed telegram, so the caller's object need not
    // outlive the delay. With a delay of 0 or less the same copy goes straight to the overload
    // above, which takes a pointer that is not const.
    PlayerArgs_READY_SALARY_MONEY r{};
    std::memcpy(&r.state, state, sizeof(r.state));
    if (delayMs > 0) return post(delayMs, sender, PLAYER_TEL_READY_SALARY_MONEY, r);
    PLAYER_READY_SALARY_MONEY(sender, &r.state);
}
