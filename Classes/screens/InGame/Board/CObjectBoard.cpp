// The board's construction, layout, per-frame work and queries.
#include "CObjectBoard.h"

#include "CAlarmBoard.h"
#include "cDiceObject.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Streak/cStreakInfoLayer.h"
#include "engine/Director.h"
#include "engine/Log.h"

CObjectBoard* g_pObjBoard = nullptr;
// Draw orders for effects over and under the squares. Both depend on the number of squares and are
// set in createBlock, before the squares are made.
int CObjectBoard::m_blockEffectTopZorder = 0;
int CObjectBoard::m_blockEffectLowerZorder = 0;

namespace {
// Null when no match data exists or its scene is not a CSceneGame, so callers test the result
// before use.
CSceneGame* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}
bool scriptLayerRuns() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }
}  // namespace

CObjectBoard::CObjectBoard() = default;

// The scene clears g_pObjBoard when it makes the next board; the board leaves it alone.
CObjectBoard::~CObjectBoard() = default;

// Until autorelease() the board holds just the reference from new, so a failed init() gives that
// one back directly. After autorelease() the pool owns it and callers must not release it again.
CObjectBoard* CObjectBoard::node() {
    auto* board = new CObjectBoard();
    if (!board->init()) {
        board->release();
        return nullptr;
    }
    board->autorelease();
    return board;
}

// Builds in two stages: node() sets up the empty layer, then initBoard fills it with squares,
// pieces and the extras of the map kind.
CObjectBoard* CObjectBoard::createBoard(int mapKind) {
    CObjectBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(mapKind)) {
        engine::logError("CObjectBoard: the board of map kind %d was not built", mapKind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

bool CObjectBoard::init() {
    // The result of the base init() is kept and returned at the end; the members below are set
    // either way.
    const bool ok = CStateMachine::init();
    setContentSize(engine::Size(kBoardWidth, kBoardHeight));
    m_boardSize = engine::Size(kBoardWidth, kBoardHeight);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    m_restZoom = kRestZoom;
    m_restPosition = engine::Vec2(window.width * 0.5f, window.height * 0.5f - kRestLift);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The qualified calls go straight to the base class setters, without virtual dispatch, so the
    // rest zoom and position are applied as plain values.
    CStateMachine::setScale(m_restZoom);
    CStateMachine::setPosition(m_restPosition);
    setTouchUse(true);
    setTouchMode(engine::Layer::TouchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    m_cameraMoved = m_zoomCapped = m_touchDown = false;
    m_flightHold = m_gameOverHold = m_clockHold = false;
    m_PreventAutoPlayTurn = false;
    m_arrivalMarkOverride = -1;
    return ok;
}

// The order matters: createBlock registers the squares and buildPieces the pieces in CInGameData,
// and the boss and conquest stages then read them back from there. Run earlier, those stages would
// find nothing to work on.
bool CObjectBoard::initBoard(int mapKind) {
    m_mapKind = mapKind;
    buildBackground();
    m_chatMuted = false;
    createGameInfoPanel();
    createBlock(mapKind);
    // Steps 2 to 4 and the boss and base-attack buttons and gauges of steps 7 and 8.
    initDiceButtons();
    preloadDice();
    m_flightHold = m_gameOverHold = m_clockHold = false;
    m_gateLineEntries.clear();
    m_arrivalMarkOverride = -1;
    buildPieces();
    if (mapKind == MapKind_Adventure) buildBossStage();
    if (mapKind == MapKind_Dominian) buildConquestStage();
    buildDiceInfo();
    return true;
}

void CObjectBoard::buildBackground() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int seed = room ? room->seedType : 0;
    // Seed types 4 and 5 have their own backgrounds; any other type, or no room at all, gets the
    // common one.
    const char* scene = seed == 4 ? "game_bgvip" : seed == 5 ? "game_bgvvip" : "game_bg";
    CCZqSpriteACT* background = CCZqSpriteACT::spriteSceneWithFile(kBlockSprFile, scene);
    if (!background) return;
    // A scene shorter than 1.0 is treated as a still picture and is not played.
    if (background->aniGetLength() >= 1.0f) {
        background->aniSetPlayLoop(true);
        background->playAnimation();
    }
    background->setPosition(engine::Vec2(0, 0));
    background->setAnchorPoint(engine::Vec2(0, 0));
    addChild(background, ZORDER_BACKGROUND, tagBACKGROUND);
}

void CObjectBoard::preloadDice() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < kSlots; ++slot) {
        // The check has to come first, because the player record is dereferenced below without a
        // null test.
        if (!helper->CheckPlayer(slot, false)) continue;
        cPlayer* player = helper->GetPlayerInfo(slot);
        cDiceObject* dice = cDiceObject::PreLoad(player->GetUserInfo()->stCharInfo.EquipDiceItemInfoUID);
        m_preloadDice[slot] = dice;
        // The board keeps the dice as a child while m_preloadDice keeps a plain pointer to it. A
        // slot whose dice could not be loaded holds null.
        if (dice) addChild(dice, 0);
    }
}

// Walks from square 0 to the wanted index to find its depth, then derives the two draw orders.
// With 32 squares, square 0 has depth 32, square 1 has 30, square 15 has 2, square 16 has 1,
// square 17 has 3 and square 31 has 31. The near sides take even depths and the far sides odd
// ones, so no two squares share a depth.
CObjectBoard::BlockLayout CObjectBoard::blockLayout(int index, int count, int perLine) {
    // From N + 1: the first square and the far corner one step down, the near sides two down,
    // the far sides two up, so square 0 lies over everything and square N/2 under everything.
    int depth = count + 1;
    for (int i = 0; i <= index; ++i) {
        if (i == 0 || i == count / 2) {
            depth -= 1;
        } else if (i < count / 2) {
            depth -= 2;
        } else {
            depth += 2;
        }
    }
    // Square 0 of 32 gets the base order 640 + 960 + 121 = 1721 and the front order 320 + 1600 +
    // 142 = 2062.
    BlockLayout at{depth, 20 * depth + 30 * count + 121, 10 * depth + 50 * count + 142};
    // Both end corners belong to this range: with 8 squares per line it covers 8 to 24. Square 8
    // has depth 16, so its base order drops from 1401 to 901 and its front order from 1902 to
    // 1402.
    if (perLine <= index && index <= 3 * perLine) {
        at.baseZorder -= 500;
        at.frontZorder -= 500;
    }
    return at;
}

// Makes the squares of a map from its record in the region table. Without match data, a record or
// a count from 2 to MAX_BOARD_BLOCK_NUM it returns early and the board stays without squares.
void CObjectBoard::createBlock(int mapKind) {
    if (!CInGameData::instanceIfAny()) return;
    const CRgnInfo* table = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    const stMapRgnInfo* record = table ? table->GetMapRgnInfo(mapKind) : nullptr;
    if (!record) return;
    const int perLine = record->iLineBlockCount;
    const int count = static_cast<int>(record->i64BlockCount);
    if (count <= 1 || count > MAX_BOARD_BLOCK_NUM) return;
    // For 32 squares these are 1722, one above the base order of square 0, and 421, below the
    // lowest base order on the board, which is 601 with 8 squares per line.
    m_blockEffectTopZorder = 50 * count + 122;
    m_blockEffectLowerZorder = 10 * count + 101;
    for (int i = 0; i < count; ++i) {
        CObjectBlock* square = createObjectBlock(mapKind, i);
        if (!square) {
            engine::logError("CObjectBoard: square %d of map kind %d not made; skipped", i, mapKind);
            continue;
        }
        const BlockLayout at = blockLayout(i, count, perLine);
        const int depth = at.depth;
        // The pointer leads to the table's own record, not to a copy, and the cast is there just
        // to pass it on. Writing through it would change the table for every user.
        square->setUserData(const_cast<stMapRgnInfo*>(record));
        square->setZorders(at.baseZorder, at.frontZorder, depth);
        // Overwritten on each pass, so it ends as the base order of the last square made.
        m_blockTopValue = at.baseZorder;
        CInGameData::sharedClass()->addObjectBlock(square);
        square->BLOCK_INIT(0, this);
        // The node itself is added at its depth; the much larger base and front orders were handed
        // over through setZorders.
        addChild(square, depth);
    }
}


CObjectPlayer* CObjectBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CObjectPlayer::createPlayer(item, colour, slot);
}

CObjectBlock* CObjectBoard::createObjectBlock(int mapKind, int index) { return CObjectBlock::createBlock(mapKind, index); }

// Fills all slots, taken or not. A free slot gets a hidden piece and a hidden shadow, built with
// the item of slot 0 and colour 0, so code that asks for the piece of a free slot can still find
// one.
void CObjectBoard::buildPieces() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CInGameData* data = CInGameData::sharedClass();
    RondelItemManager* items = gGlobal ? gGlobal->getRondelItemManager() : nullptr;
    auto pieceItemOf = [&](const cPlayer* player) -> const _ITEM_INFO* {
        // Yields null without a player or an item table; the piece is then created with a null
        // item.
        if (!player || !items) return nullptr;
        return items->GetItemInfo(player->GetUserInfo()->stCharInfo.itemInfoUID);
    };
    for (int slot = 0; slot < kSlots; ++slot) {
        CObjectPlayer* piece = nullptr;
        CCZqSpriteACT* shadow = nullptr;
        if (helper->CheckPlayer(slot, false)) {
            cPlayer* player = helper->GetPlayerInfo(slot);
            piece = createObjectPlayer(pieceItemOf(player), player->GetPlayerColor(), slot);
            if (piece) shadow = CCZqSpriteACT::spriteSceneWithFile(kShadowSprFile, 0);
        } else {
            piece = createObjectPlayer(pieceItemOf(helper->GetPlayerInfo(0)), 0, slot);
            if (piece) {
                piece->setVisible(false);
                shadow = CCZqSpriteACT::spriteSceneWithFile(kShadowSprFile, "shadow_char");
                if (shadow) shadow->setVisible(false);
            }
        }
        // Stored even when null, so the slot does not keep a piece from before.
        data->setObjectPlayer(slot, piece);
        if (!piece) continue;
        addChild(piece, piece->getPlayerZorder());
        if (shadow) {
            shadow->setPosition(piece->getPosition());
            // One order below its piece, so the shadow is drawn under it.
            addChild(shadow, piece->getPlayerZorder() - 1);
            piece->setShadow(shadow);
        }
    }
}

// Puts a tower on each PosType_Top square, then gives the pieces the damage totals held by the
// helper. The totals are set here because the pieces have just been created and do not carry them
// yet.
void CObjectBoard::buildBossStage() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CSceneGame* scene = matchScene();
    const CRgnInfo* table = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        if (!square || !scene || scene->getRgnPosType(square->getBlockIndex()) != PosType_Top) continue;
        // The attack record is handed over before the tower is built. A square without a record
        // still gets its tower.
        if (const stBossAttInfo* att = table ? table->GetBossAtt(square->getBlockIndex()) : nullptr)
            square->setBossAttack(*att);
        square->BLOCK_BUILD_TOWER(0, this, 0, 0);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        CObjectPlayer* piece = helper->CheckPlayer(slot, false) ? CInGameData::sharedClass()->getObjectPlayer(slot) : nullptr;
        if (piece) piece->setDamageTotal(helper->GetTotalDemageValue(slot));
    }
}

// Works like buildBossStage, but for the PosType_BaseCamp squares, and needs nothing from the
// pieces.
void CObjectBoard::buildConquestStage() {
    CSceneGame* scene = matchScene();
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks()) {
        if (!square || !scene || scene->getRgnPosType(square->getBlockIndex()) != PosType_BaseCamp) continue;
        square->BLOCK_BUILD_BASECAMP_BASE(0, this);
    }
}

void CObjectBoard::buildDiceInfo() {
    if (CCZqSpriteACT* info = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(kDiceInfoSprFile, "num_info"))
        addChild(info, ZORDER_DICE_INFO, tagDICE_INFO);
}

void CObjectBoard::showStreakInfoLayer() {
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // Any earlier panel is taken away first, so repeated calls leave a single one.
    scene->removeChildWithZorderTag(LAYER_STREAK, 0);
    if (cStreakInfoLayer* panel = cStreakInfoLayer::node()) {
        panel->setTouchPriority(-127);
        scene->addChildWithZorderTag(panel, LAYER_STREAK, 0);
    }
}


// ---------------------------------------------------------------------------------------------
// state machine

void CObjectBoard::Enter() {
    m_frameCounter = 0;  // every state counts its frames afresh
    // The streak panel belongs to the opening state alone. It is left out for AI play, a
    // reconnect, a running script layer and a watched match.
    if (getState() != 0) return;
    cGlobal* global = cGlobal::sharedClass();
    CSceneGame* scene = matchScene();
    const bool reconnecting = global->getReconnected() || (scene && scene->getReconnecting());
    if (global->getAiPlayFlag() || reconnecting || scriptLayerRuns() || global->getWatchingObserveGame()) return;
    showStreakInfoLayer();
}

void CObjectBoard::Exit() {}

void CObjectBoard::Execute() {
    // State 0 lasts for one call: Enter has done its work, and the per-frame work starts with the
    // next call in state 1.
    if (getState() == 0) {
        changeState(1);
        return;
    }
    if (getState() != 1) return;
    // The counter is raised before it is tested, so counting from 0 the first HUD refresh comes at
    // frame 30 and the first sweep at frame 60. On the wrap to 0 both are due at once.
    if (++m_frameCounter > kFrameWrap) m_frameCounter = 0;
    CSceneGame* scene = matchScene();
    // While reconnecting the frames are still counted, but nothing on the board is refreshed.
    if (scene && scene->getReconnecting()) return;
    if (m_frameCounter % 60 == 0) sweepPopups();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!helper->CheckPlayer(slot, false)) continue;
        if (m_frameCounter % 30 == 0) updateHudMoney(slot);
        // Runs on every frame, unlike the money above; it returns early while the card has not
        // changed, which keeps this cheap.
        updateChanceCardMarker(slot);
    }
    updateDiceGauge();
}

void CObjectBoard::sweepPopups() {
    // Once the centre backdrop is gone, the info panel is made fully opaque again.
    if (m_gameInfoPanel && !getChildByTag(tagCENTER_BACKDROP)) m_gameInfoPanel->setOpacity(255);
    auto sweep = [](engine::Node* parent) {
        if (!parent) return;
        // A copy of the child list, since removeFromParent changes the original during the loop.
        const auto children = parent->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            engine::Node* child = *it;
            // A popup with no children left has nothing to show and is dropped; popups that still
            // have content stay.
            if (isInGamePopup(child) && child->getChildrenCount() == 0) child->removeFromParent();
        }
    };
    sweep(stageScene());
    sweep(this);
}

void CObjectBoard::updateHudMoney(int slot) {
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
    // The figures stand still while the piece moves or a hold is set, so the HUD does not run
    // ahead of what the board shows. A slot without a piece is not held back by the first test.
    if ((piece && piece->isMoving()) || m_flightHold || m_gameOverHold) return;
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot);
    // The money is redrawn just when the player is flagged for it; the ranking and setNowMoneySpr
    // below do not depend on that flag.
    if (player && player->getHudUpdate()) BOARD_CHANGE_HUD_MONEY(0, this, slot);
    if (CUIHud* hud = getUIHud(slot)) hudSetRanking(hud);
    setNowMoneySpr(slot);
}

// Compares the card a player holds with the one last shown and acts on the difference: a new card
// gets a looping marker on the board, a card that is gone gets a one-time effect on the scene.
void CObjectBoard::updateChanceCardMarker(int slot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper->GetPlayerInfo(slot);
    if (!player) return;
    const int held = player->GetMatchState()[cPlayer::kMatchChanceCard];
    const int shown = m_shownChanceCard[slot];
    // No card is 0 in the match state but -1 in m_shownChanceCard, so the pair 0 and -1 also
    // counts as unchanged.
    if (held == shown || (held == 0 && shown == -1)) return;
    // Takes the marker off the board. The use effect has the same tag but hangs on the scene, so
    // this call does not touch it.
    removeChildByTag(tagCHANCE_CARD_MARKER + slot);
    const int corner = GetGamePositionByPNum(slot);
    if (corner == -1) return;
    // True for slot 0 and, in dual control, for the partner slot as well. It decides whether the
    // marker may show which card is held.
    const bool mine = slot == 0 || (helper->IsDualControlMode() && slot == helper->GetTeamDualB_PlayerClientPnum());
    CStateMachine* scene = stageScene();
    if (held == 0) {
        if (shown > 0 && scene) {
            // m_chanceCardUsed picks the lucky variant of the effect and is cleared at once, so it
            // counts for one card.
            const int kind = m_chanceCardUsed[slot] ? 2 : 1;
            m_chanceCardUsed[slot] = false;
            const std::string name = getChanceCardMSceneName(kind, shown, corner, mine);
            if (CCZqSpriteACT* use = CCZqSpriteACT::spriteSceneWithFile(kChanceCardSprFile, name.c_str())) {
                use->setPositionY(use->getPositionY() + 25.0f);
                if (m_chanceCardSecondStep[slot]) {
                    m_chanceCardSecondStep[slot] = false;
                    const std::string next = getChanceCardMSceneName(3, shown, corner, mine);
                    if (CCZqSpriteACT* after = CCZqSpriteACT::spriteSceneWithFile(kChanceCardSprFile, next.c_str())) {
                        after->setPositionY(after->getPositionY() + 25.0f);
                        after->setVolatilize(true);
                        // The rebirth scene is chained behind the use scene instead of being added
                        // here, so it follows when the first has ended.
                        use->addNextSpr(after, nullptr, 0);
                    }
                }
                scene->addChildWithZorderTag(use, LAYER_CARD_USE, tagCHANCE_CARD_MARKER + slot);
                use->playAnimationVisible(true, false);
            }
        }
    } else {
        const std::string name = getChanceCardMSceneName(0, held, corner, mine);
        if (CCZqSpriteACT* marker = CCZqSpriteACT::spriteSceneWithFile(kChanceCardSprFile, name.c_str())) {
            marker->aniSetPlayLoop(true);
            marker->setPositionY(marker->getPositionY() + 25.0f);
            addChild(marker, 0, tagCHANCE_CARD_MARKER + slot);
            marker->playAnimation();
        }
    }
    // Sound goes with a card that was on show and is now used or replaced; a first card appears
    // silently. It is also left out in the opening turn while the piece whose turn it is still
    // stands on square 0.
    if (shown > 0) {
        const int turnSlot = getNowTurnPNum();
        CObjectPlayer* turnPiece = CInGameData::sharedClass()->getObjectPlayer(turnSlot);
        const bool firstTurn = m_turnNumber <= 1 && turnPiece && turnPiece->getCurBlockNum() == 0;
        if (!firstTurn) cSoundManager::sharedClass()->PlaySE(19, false);
    }
    // Storing -1 for an empty hand lets the test at the top return early on the next frame.
    m_shownChanceCard[slot] = held == 0 ? -1 : held;
}

// ---------------------------------------------------------------------------------------------
// queries

int CObjectBoard::GetGamePositionByPNum(int slot) const {
    // Gives the screen corner of a slot as seen by the local player, who is always at corner 0. In
    // a match of two the other player sits at corner 2; otherwise the corner follows from the
    // seats in the room.
    if (slot < 0 || slot >= kSlots) return -1;
    if (slot == 0) return 0;
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    if (room && room->startUserNum == 1) return 0;
    if (room && room->startUserNum == 2) return 2;
    const stETC_ROOM_INFO* etc = global->getEtcRoomInfo();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Finds the seat that holds a server player number; kSlots stands for not found.
    auto seatOf = [&](int serverPnum) {
        for (int seat = 0; etc && seat < kSlots; ++seat)
            if (etc->seatSvrPNum(seat) == serverPnum) return seat;
        return kSlots;
    };
    const int i = seatOf(helper->GetServPNum_ByPN(slot));
    const int j = seatOf(helper->GetServPNum_ByPN(0));
    // The distance from the seat of slot 0, wrapped round the four seats. With slot 0 in seat 2, a
    // player in seat 3 gets 3 - 2 = 1 and one in seat 1 gets 1 - 2 + 4 = 3.
    return j < i ? i - j : i - j + 4;
}

// Slots that fail CheckPlayer are passed over, whatever square their piece stands on.
int CObjectBoard::getPlayerCountOnBlock(int square) const {
    int count = 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!helper->CheckPlayer(slot, true)) continue;
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
        if (piece && piece->getCurBlockNum() == square) ++count;
    }
    return count;
}

int CObjectBoard::getMyControlPlayerPositionByNowTurn() const {
    const int slot = cInGameHelper::sharedClass()->GetMyControlPlayerClientPnumByNowTurn();
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
    // -1 means there is no piece; 0 is a real square, so test for a negative value.
    return piece ? piece->getCurBlockNum() : -1;
}

void CObjectBoard::setMuteChat(bool mute) {
    m_chatMuted = mute;
    // Of the HUDs, just the one of slot 0 is told. The flag is kept even while that HUD does not
    // exist.
    if (m_huds[0]) hudSetMuteChat(m_huds[0]);
}

void CObjectBoard::setVisibleBoardPannel(bool visible) {
    if (m_gameInfoPanel) m_gameInfoPanel->setVisible(visible);
}

// Leaving the room is handled by the map process of the scene; without a scene or process the
// command is dropped.
void CObjectBoard::OnCommandRoomOut(CStateMachine* sender) {
    CSceneGame* scene = matchScene();
    if (cMapBase* process = scene ? scene->getMapProcess() : nullptr) process->NET_ASK_OUTROOM(0, sender);
}

// Builds a scene name from a corner letter, an action and a card name. Type 1 with kind 7 at index
// 2 gives "cUse_Escape"; type 2 with kind 16 at index 0 gives "aUse_Shield_Lucky". An unknown
// type, a bad index or a kind missing from the needed table gives an empty name.
std::string CObjectBoard::getChanceCardMSceneName(int type, int kind, int index, bool flag) {
    if (index < 0 || index > 3) return std::string();
    const char prefix[2] = {static_cast<char>('a' + index), 0};
    struct Name {
        int kind;
        const char* name;
    };
    static const Name kCard[] = {{7, "Escape"},   {16, "Shield"}, {17, "Angel"},         {20, "Discount"},
                                 {26, "Free"},    {32, "Hermes"}, {40, "HealingTravel"}};
    // Kinds 7, 20 and 32 are missing here, so types 2 and 3 have no name for them.
    static const Name kLucky[] = {{16, "Shield"}, {17, "Angel"}, {26, "Free"}, {40, "HealingTravel"}};
    auto find = [kind](const Name* table, size_t n) -> const char* {
        for (size_t i = 0; i < n; ++i)
            if (table[i].kind == kind) return table[i].name;
        return nullptr;
    };
    const char* card = find(kCard, sizeof(kCard) / sizeof(kCard[0]));
    const char* lucky = find(kLucky, sizeof(kLucky) / sizeof(kLucky[0]));
    switch (type) {
    case 0:
        // Without the flag the name is the same for every kind, such as "b_Card", so the marker
        // does not give the card away.
        if (!flag) return std::string(prefix) + "_Card";
        return card ? std::string(prefix) + "_" + card : std::string();
    case 1: return card ? std::string(prefix) + "Use_" + card : std::string();
    case 2: return lucky ? std::string(prefix) + "Use_" + lucky + "_Lucky" : std::string();
    case 3: return lucky ? std::string(prefix) + "Rebirth_" + lucky + "_Lucky" : std::string();
    default: return std::string();
    }
}

// The bubble is made on the first call and then moved and shown again on later ones. Its draw
// order comes from createBlock, so the squares have to be built before the first call.
CCZqSpriteACT* CObjectBoard::openSaveTaxBubble(const engine::Vec2& at) {
    if (!m_saveTaxBubble) {
        m_saveTaxBubble = CCZqSpriteACT::spriteUILayerMultiSceneWithFile("spr/alarm.zqspr", "popSaveTax");
        if (!m_saveTaxBubble) return nullptr;
        addChild(m_saveTaxBubble, m_blockEffectTopZorder);
    }
    m_saveTaxBubble->setPosition(at);
    m_saveTaxBubble->setVisible(true);
    return m_saveTaxBubble;
}

void CObjectBoard::closeSaveTaxBubble() {
    if (!m_saveTaxBubble) return;
    m_saveTaxBubble->removeFromParent();
    // The board's pointer must be cleared with the removal, as the node may be freed by it; the
    // next open then makes a new bubble.
    m_saveTaxBubble = nullptr;
}

// Grades an amount from 0 to 4 by its share of the room's starting money. With a start of
// 1,000,000, an amount of 250,000 passes the 0.2 step but not the 0.3 step and gives 3, or 1 when
// inverted.
int CObjectBoard::GetEffectFlyMoneySprClass5(long long money, bool invert) {
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    const CRgnInfo* table = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    // Without a table or room the base is 0, so any amount from 0 up reaches level 4 and a
    // negative one stays at 0, before inversion.
    const float h = table && room ? static_cast<float>(table->GetWithdrawInitMoney(room->seedType)) : 0.0f;
    const float m = static_cast<float>(money);
    int level = 0;
    if (m >= 0.3f * h) level = 4;
    else if (m >= 0.2f * h) level = 3;
    else if (m >= 0.1f * h) level = 2;
    else if (m >= 0.05f * h) level = 1;
    return invert ? 4 - level : level;
}
