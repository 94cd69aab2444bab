// The square's lucky-item and attack marks: one-shot sprites, the salary and island-money
// popups, the magnets, the stun-bubble and one-moment-stop traps, the gambler's olympic and the
// base-camp damage. Each handler only draws; the server decided before the telegram was sent.
#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "CCZqPopupX.h"
#include "ui/cImgNumber.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/Data/cDataFileManager.h"
#include "ui/CCZqFontEx.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr const char* kLuckySpr = "spr/GameEffectBoardLuckyitem.zqspr";
constexpr const char* kSalarySpr = "spr/GameEffectGetSalary.zqspr";
constexpr const char* kLuckyPopupSpr = "spr/GameEffectLuckyitem.zqspr";
// Skill number under which BLOCK_EFFECT_LUCKY_ITEM_NOT_FOR_SALE looks up its picture and scene.
constexpr int kSkillNotForSale = 178;
// The one skill type that BLOCK_LUCKY_EFFECT reacts to.
constexpr int kIslandItem = 15;

// Copies a telegram's argument block into the struct the handler expects. When the telegram
// refuses the read, both sizes are logged and false is returned, so the caller must not use the
// struct.
template <class Args>
bool luckyArgs(const defaulTel* tel, Args* out) {
    if (tel->get(0, out)) return true;
    engine::logError("CObjectBlock: lucky-item telegram %d with %zu argument bytes, %zu expected; ignored", tel->msgId,
                     tel->argSize(), sizeof(Args));
    return false;
}

CCZqSpriteACT* lucky(const char* scene) { return CCZqSpriteACT::spriteMultiSceneWithFile(kLuckySpr, scene); }

// The format must hold exactly one integer conversion, because n is the only argument passed.
// "magnet%d" with 2 gives "magnet2"; a name over 63 characters would be cut short.
CCZqSpriteACT* luckyN(const char* format, int n) {
    char scene[64];
    std::snprintf(scene, sizeof scene, format, n);
    return lucky(scene);
}

// Gives null for a missing helper or a slot outside 0 to kSlots - 1, so callers can pass a
// telegram's slot unchecked and test just the result.
CObjectPlayer* pieceOf(int slot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper && slot >= 0 && slot < cInGameHelper::kSlots ? helper->GetPlayer(slot, false) : nullptr;
}

// Returns -1 while there is no global object.
int roomMapKind() {
    cGlobal* global = gGlobal;
    return global ? global->getRoomInfo()->mapKind : -1;
}

// Cuts a 64-byte text out of the raw record. The buffer has 65 zeroed bytes, so even a field
// filled to its last byte ends in a zero. The offset must leave 64 readable bytes in the record.
std::string changeInfoText(const stSKillEffectChangeInfo* info, int offset) {
    char text[65] = {};
    std::memcpy(text, info->raw + offset, 64);
    return text;
}

}  // namespace

// Unpacks a telegram and calls the matching handler with a delay of 0, which makes it act now
// instead of posting again. True means the id belongs here, even when its arguments were refused;
// false leaves the telegram to the caller.
bool CObjectBlock::OnLuckyEffectMessage(defaulTel* tel) {
    CStateMachine* from = tel->sender;
    BlockArgsOne one{};
    BlockArgsTwoWords two{};
    BlockArgsThreeWords three{};
    switch (tel->msgId) {
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_EMERGENCY_CALL: BLOCK_EFFECT_LUCKY_ITEM_EMERGENCY_CALL(0, from); return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START:
        if (luckyArgs(tel, &two)) BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START(0, from, two.word0, two.word1);
        return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END:
        if (luckyArgs(tel, &two)) BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END(0, from, two.word0, two.word1);
        return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_GROW: BLOCK_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_GROW(0, from); return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_DECREASE:
        BLOCK_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_DECREASE(0, from);
        return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_NOT_FOR_SALE:
        if (luckyArgs(tel, &two)) BLOCK_EFFECT_LUCKY_ITEM_NOT_FOR_SALE(0, from, two.word0, two.word1);
        return true;
    case BLOCK_TEL_EFFECT_VICTORY_RUSH_UP: BLOCK_EFFECT_VICTORY_RUSH_UP(0, from); return true;
    case BLOCK_TEL_EFFECT_VICTORY_RUSH_DOWN: BLOCK_EFFECT_VICTORY_RUSH_DOWN(0, from); return true;
    // The braces give the struct its own scope; without them the jump to later cases would cross
    // its initialisation, which C++ does not allow.
    case BLOCK_TEL_EFFECT_SALARY: {
        BlockArgsSalary salary{};
        if (luckyArgs(tel, &salary)) BLOCK_EFFECT_SALARY(0, from, salary.amount, salary.payerSlot);
        return true;
    }
    case BLOCK_TEL_LUCKY_EFFECT: {
        BlockArgsLuckyEffect effect{};
        if (luckyArgs(tel, &effect)) BLOCK_LUCKY_EFFECT(0, from, effect.slot, effect.skill, effect.amount);
        return true;
    }
    // The second word is a bool sent as 0 or 1, so it is turned back with a comparison. The word
    // order must match the one BLOCK_MAGNET_SHOW_EFFECT posts.
    case BLOCK_TEL_MAGNET_SHOW_EFFECT:
        if (luckyArgs(tel, &two)) BLOCK_MAGNET_SHOW_EFFECT(0, from, two.word0, two.word1 != 0);
        return true;
    case BLOCK_TEL_MAGNET_SHOW_FLOOR_EFFECT:
        if (luckyArgs(tel, &one)) BLOCK_MAGNET_SHOW_FLOOR_EFFECT(0, from, one.value);
        return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START:
        if (luckyArgs(tel, &one)) BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(0, from, one.value);
        return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END:
        if (luckyArgs(tel, &one)) BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(0, from, one.value);
        return true;
    case BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET:
        if (luckyArgs(tel, &three))
            BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(0, from, three.word0, three.word1, three.word2 != 0);
        return true;
    case BLOCK_TEL_BASECAMP_DAMAGE_HP_CHANGE:
        if (luckyArgs(tel, &three)) BLOCK_BASECAMP_DAMAGE_HP_CHANGE(0, from, three.word0, three.word1 != 0, three.word2 != 0);
        return true;
    case BLOCK_TEL_BASECAMP_DESTROY_GUIDE:
        if (luckyArgs(tel, &three)) BLOCK_BASECAMP_DESTROY_GUIDE(0, from, three.word0, three.word1, three.word2 != 0);
        return true;
    default: return false;
    }
}

// ---- one-shot marks ----

void CObjectBlock::luckyOneShot(CCZqSpriteACT* sprite, const engine::Vec2& at, int z, bool removed) {
    // Shared path for marks that play once. The sprite joins the board without a tag, so it can't
    // be looked up or replaced later; the removed flag goes straight to playAnimationVisible. A
    // null sprite or a missing board draws nothing.
    if (!sprite || !board()) return;
    sprite->setPosition(at);
    sprite->playAnimationVisible(removed, false);
    board()->addChild(sprite, z);
}

void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_EMERGENCY_CALL(int delayMs, CStateMachine* sender) {
    // The pattern of the delayed handlers here: a positive delay posts the same call as a telegram
    // and returns before anything is drawn. OnLuckyEffectMessage later calls back with delay 0.
    // This handler has no arguments, so the posted 0 is just a filler that the dispatcher doesn't
    // read.
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_EMERGENCY_CALL, BlockArgsOne{0});
    luckyOneShot(lucky("BG_dust"), getBlockPositionByPlayer(), CObjectBoard::m_blockEffectTopZorder, false);
}

// Plays the vanishing scene on the square and shrinks the player's piece to nothing once the scene
// is over. The value 1 in second picks the "2nin" scene, any other value the "nin" one.
void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START(int delayMs, CStateMachine* sender, int slot,
                                                                  int second) {
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START, BlockArgsTwoWords{slot, second});
    CCZqSpriteACT* sprite = lucky(second == 1 ? "2nin_1" : "nin_1");
    // luckyOneShot tests the same things, but the check is needed here too: the code below reads
    // the sprite's length, and the piece must stay visible if no scene is played.
    if (!sprite || !board()) return;
    luckyOneShot(sprite, getBlockPositionByPlayer(), m_baseZorder + 18, true);
    // Waits for the sprite's full length, then scales to 0 in 0 seconds, so the piece disappears
    // in one step behind the finished effect.
    if (CObjectPlayer* piece = pieceOf(slot))
        piece->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(sprite->aniGetLength()),
                                                                engine::ScaleTo::create(0, 0)));
}

// Counterpart of the START handler, with the same choice by second. The scene's length is handed
// to the piece's scaleAction, so the piece's scaling is timed by the effect that is playing.
void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END(int delayMs, CStateMachine* sender, int slot, int second) {
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END, BlockArgsTwoWords{slot, second});
    CCZqSpriteACT* sprite = lucky(second == 1 ? "2nin_2" : "nin_2");
    if (!sprite || !board()) return;
    const float length = sprite->aniGetLength();
    luckyOneShot(sprite, getBlockPositionByPlayer(), m_baseZorder + 18, true);
    if (CObjectPlayer* piece = pieceOf(slot)) piece->scaleAction(true, length);
}

void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_GROW(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_GROW, BlockArgsOne{0});
    // One below the top effect order, so marks placed at the top order, such as the emergency
    // call's, cover it.
    luckyOneShot(lucky("contract_2"), getBlockCenterByBoard(), CObjectBoard::m_blockEffectTopZorder - 1, false);
}

void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_DECREASE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_STEAL_PASSMULTY_DECREASE, BlockArgsOne{0});
    luckyOneShot(lucky("contract_1"), getBlockCenterByBoard(), CObjectBoard::m_blockEffectTopZorder - 1, false);
}

// The look depends on the player: skill number, grade and character type select a record that
// names both the sprite file and the scene. If the player, the data manager or the record is
// missing, no mark appears.
void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_NOT_FOR_SALE(int delayMs, CStateMachine* sender, int grade, int slot) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_NOT_FOR_SALE, BlockArgsTwoWords{grade, slot});
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper ? helper->GetPlayerInfo(slot) : nullptr;
    cDataFileManager* data = gDataFileMan;
    if (!player || !data) return;
    const stSKillEffectChangeInfo* info =
        data->getSkillChangeInfo(kSkillNotForSale, grade, cUtil::GetCharType(player), "BlockEffect");
    if (!info) return;
    // The two texts lie next to each other: the file name at 76 takes 64 bytes, and 76 + 64 = 140
    // is where the scene name starts.
    const std::string file = changeInfoText(info, 76), scene = changeInfoText(info, 140);
    luckyOneShot(CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str()), getBlockCenterByBoard(),
                 m_baseZorder + 21, true);
}

void CObjectBlock::BLOCK_EFFECT_VICTORY_RUSH_UP(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_VICTORY_RUSH_UP, BlockArgsOne{0});
    luckyOneShot(lucky("victory_rush_up"), getBlockPositionByPlayer(), m_baseZorder + 18, true);
}

void CObjectBlock::BLOCK_EFFECT_VICTORY_RUSH_DOWN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_VICTORY_RUSH_DOWN, BlockArgsOne{0});
    luckyOneShot(lucky("victory_rush_down"), getBlockPositionByPlayer(), m_baseZorder + 18, true);
}

// Plays one scene of a given file at the square's origin, not its centre, through
// BlockInstantEffect and at the order the square's other top marks use.
void CObjectBlock::playInstantEffectAtOrigin(const char* file, const char* scene) {
    BlockInstantEffect(m_baseZorder + 21, getBlockOriginByBoard(), {CCZqSpriteACT::spriteMultiSceneWithFile(file, scene)});
}

// ---- the salary and the island money ----

void CObjectBlock::BLOCK_EFFECT_SALARY(int delayMs, CStateMachine* sender, int64_t amount, int payerSlot) {
    // The third member of the argument struct is unused here and is filled with 0.
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_SALARY, BlockArgsSalary{amount, payerSlot, 0});
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kSalarySpr, "Start");
    if (!sprite || !board()) return;
    engine::Vec2 at = getBlockCenterByBoard();
    // Lifts the popup above the payer's figure: a figure 120 high raises it by 120 - 15 = 105.
    // With no piece or no figure it stays at the square's centre.
    if (CObjectPlayer* payer = pieceOf(payerSlot))
        if (CCZqSpriteACT* figure = payer->getActivitySprite()) at.y += figure->getBoundingBox().size.height - 15.0f;
    sprite->setPosition(at);
    // The texts take the string table's fonts and follow the sprite as its children.
    const struct {
        const char* rect;
        const char* key;
    } texts[2] = {{"ORIGIN", "in1070"}, {"Money", "in1071"}};
    cStringTable* table = gStrTable;
    for (const auto& t : texts) {
        // The script rectangle belongs to the scene frame the sprite is on now. It sets both the
        // size of the text box and its centre, in the sprite's own coordinates.
        const engine::Rect box = sprite->getScriptRect(sprite->aniGetDrawingNo(), t.rect);
        CCZqFontEx* font = table ? table->getFont(t.key, box.size, 0, 1.0f) : nullptr;
        if (!font) continue;
        // Only the "Money" rectangle starts with M, so only that text is replaced by the amount;
        // the "ORIGIN" text keeps what the string table gave it. Renaming a rectangle must respect
        // this first letter.
        if (t.rect[0] == 'M') font->setText(cUtil::NumToKorAccountMoney(amount, 4, false).c_str());
        font->setPosition(engine::Vec2(box.getMidX(), box.getMidY()));
        sprite->addChild(font, 1);
    }
    sprite->playAnimationVisible(true, false);
    board()->addChild(sprite, kSalaryZ);
    // The board's panel is told about the gain only after the popup has been added; the early
    // returns above skip this as well.
    if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_PANNEL_GAINMONEY(0, this);
}

// Shows the amount over the island square of the map, whichever square received the call. Skills
// of another type are ignored without a message.
void CObjectBlock::BLOCK_LUCKY_EFFECT(int delayMs, CStateMachine* sender, int slot, const ACTIVE_SKILL_INFO& skill,
                                      int64_t amount) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_LUCKY_EFFECT, BlockArgsLuckyEffect{slot, skill, amount});
    if (skill.iSkillType != kIslandItem) return;
    const stMapRgnInfo* map = CInGameData::getMapData();
    // The island's index comes from the map data, so a map record is needed before the square can
    // be looked up.
    CObjectBlock* island = map ? CInGameData::sharedClass()->getObjectBlock(map->iIslandPos) : nullptr;
    if (!island || !board()) return;
    CCZqPopupX* popup = CCZqPopupX::simplePopup(true, kLuckyPopupSpr, "pop_luckyitem_island", false);
    if (!popup) return;
    if (CCZqFont* money = popup->getControlAsCCZqFont("<text>money")) {
        // The layer's own text serves as the format, with the amount as its single string
        // argument. If formatting fails, the bare amount is shown, so the popup never keeps the
        // raw pattern.
        const std::string format = money->getText().c_str();
        std::string text;
        const std::string amountText = cUtil::NumToKorAccountMoney(amount, 0, false).c_str();
        if (!SafeFormat::format(text, format.c_str(), "s", amountText.c_str())) text = amountText;
        money->setText(text.c_str());
    }
    popup->setPosition(island->getBlockCenterByBoard());
    // The wait of 2.5 seconds and the fade of 0.5 add up to the 3.0 given to timeToSayGoodbye, so
    // the fade ends as the popup leaves. Change these three numbers together.
    popup->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(2.5f),
                                                            engine::FadeTo::create(0.5f, 0)));
    popup->timeToSayGoodbye(3.0f, nullptr);
    board()->addChild(popup, kLuckyPopupZ);
}

// ---- magnets ----

void CObjectBlock::BLOCK_MAGNET_SHOW_EFFECT(int delayMs, CStateMachine* sender, int kind, bool trap) {
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_MAGNET_SHOW_EFFECT, BlockArgsTwoWords{kind, trap ? 1 : 0});
    if (!board()) return;
    // This tag has no m_index added, so the board holds one magnet effect at a time and a new one
    // on any square replaces it. The floor effect below is tagged per square instead.
    board()->removeChildByTag(kTagMagnet, true);
    // Scene numbers start at 1 while sides start at 0: side 2 uses "magnet_install_start3".
    const int n = m_side + 1;
    const engine::Vec2 at = getBlockCenterByBoard();
    const int z = m_baseZorder + 21;
    switch (kind) {
    case MapFunctionMagnet_Install:
        BlockEffectEndAniLoop(kTagMagnet, z, at, {luckyN("magnet_install_start%d", n), luckyN("magnet_install_idle%d", n)});
        return;
    case MapFunctionMagnet_Remove: BlockInstantEffect(z, at, {luckyN("magnet_remove%d", n)}); return;
    default:
        // The trap scene needs both the active kind and the trap flag; the flag alone changes
        // nothing.
        BlockEffectNotLoop(kTagMagnet, z, at, {luckyN(kind == MapFunctionMagnet_Active && trap ? "magnet_trap%d" : "magnet%d", n)});
        return;
    }
}

// Builds the floor scene from position and kind. Side 2 being installed gives
// "magnet_bg3_install", a corner being removed "magnet_bg5_remove", and a flying-centre square of
// side 2 "magnet_bg3_slime" plus any suffix.
std::string CObjectBlock::magnetFloorSceneName(int kind) const {
    char scene[64];
    // Corners are the squares whose index is a multiple of the line length: with 8 per line, 0, 8,
    // 16 and so on. Testing for a positive length first prevents a division by zero.
    const bool corner = m_lineBlockNum > 0 && m_index % m_lineBlockNum == 0;
    if (corner) {
        std::snprintf(scene, sizeof scene, "magnet_bg5");
    } else {
        bool slime = false;
        if (m_mapKind == MapKind_Flying) {
            const CSceneGame* game = nullptr;
            // The link is cast because getRgnPosType is called on CSceneGame; when the cast or the
            // data is missing, the normal scene name is used.
            if (CInGameData* data = CInGameData::instanceIfAny()) game = dynamic_cast<CSceneGame*>(data->getSceneGame());
            slime = game && game->getRgnPosType(m_index) == PosType_FlyingCenter;
        }
        std::snprintf(scene, sizeof scene, slime ? "magnet_bg%d_slime" : "magnet_bg%d", m_side + 1);
    }
    std::string name = scene;
    if (kind == MapFunctionMagnet_Install) name += "_install";
    else if (kind == MapFunctionMagnet_Remove) name += "_remove";
    return name;
}

// Uses the same three ways of playing as BLOCK_MAGNET_SHOW_EFFECT, but each square keeps its own
// floor mark, and it is placed at the square's origin.
void CObjectBlock::BLOCK_MAGNET_SHOW_FLOOR_EFFECT(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_MAGNET_SHOW_FLOOR_EFFECT, BlockArgsOne{kind});
    if (!board()) return;
    const int tag = m_index + kTagMagnetFloor;
    // Done before the new sprite is made, so an old mark goes even for a removal, whose own scene
    // is played without this tag.
    board()->removeChildByTag(tag, true);
    CCZqSpriteACT* floor = lucky(magnetFloorSceneName(kind).c_str());
    const engine::Vec2 at = getBlockOriginByBoard();
    const int z = m_baseZorder + 21;
    if (kind == MapFunctionMagnet_Install) BlockEffectEndAniLoop(tag, z, at, {floor});
    else if (kind == MapFunctionMagnet_Remove) BlockInstantEffect(z, at, {floor});
    else BlockEffectNotLoop(tag, z, at, {floor});
}

// Puts a bubble with a turn count over a sprite that has a place for it. It works only while the
// square is a direct child of the global board, because the bubble is added to that parent and
// uses its coordinates.
void CObjectBlock::add_magnetic_bubble(CCZqSpriteACT* sprite, const char* file, const char* scene, const char* turns,
                                       bool animated) {
    engine::Node* parent = getParent();
    if (!parent || parent != g_pObjBoard || !sprite || !file || !scene) return;
    const int tag = m_index + kTagMagnetBubble;
    // The old bubble goes before the sprite is examined, so calling this with a sprite that has no
    // bubble layer clears the bubble.
    parent->removeChildByTag(tag, true);
    if (sprite->aniGetDrawingType() != CCZqSprite::kDrawingTypeMultiScene) return;
    const int current = sprite->aniGetDrawingNo();
    // The layer's entry in the current scene is what marks the place; a scene without it gets no
    // bubble.
    if (!sprite->getScriptInfo(current, "<layer>magnetic_bubble")) return;
    engine::Node* bubble = nullptr;
    if (animated) {
        CCZqSpriteACT* ui = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(file, scene);
        if (ui) {
            ui->aniSetPlayLoop(true);
            ui->playAnimation();
            // The number control is optional, and a null turns text is shown as an empty one.
            if (auto* number = dynamic_cast<cImgNumber*>(ui->getControl("<_imgNum>turn_ani"))) number->SetText(turns ? turns : "", false);
        }
        bubble = ui;
    } else {
        CCZqUILayer* layer = CCZqUILayer::simpleUI(file, scene);
        if (layer)
            if (auto* number = dynamic_cast<cImgNumber*>(layer->getControl("<_imgNum>turn_ani"))) number->SetText(turns ? turns : "", false);
        bubble = layer;
    }
    if (!bubble) return;
    // The rectangle is relative to the sprite, so the sprite's position is added: a sprite at
    // (100, 50) with an origin of (10, 20) puts the bubble at (110, 70).
    const engine::Rect box = sprite->getScriptRect(current, "<layer>magnetic_bubble");
    bubble->setPosition(sprite->getPosition() + box.origin);
    parent->addChild(bubble, m_baseZorder + 21, tag);
}

// ---- the stun-bubble trap ----

void CObjectBlock::BLOCK_EFFECT_STUNBUBBLE_TRAP(int delayMs, CStateMachine* sender, int phase) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_STUNBUBBLE_TRAP, BlockArgsOne{phase});
    if (!board()) return;
    const int tag = m_index + kTagStunTrap;
    const engine::Vec2 at = getBlockPositionByPlayer();
    const int z = m_baseZorder + 8;
    switch (phase) {
    case 1: BlockEffectEndAniLoop(tag, z, at, {lucky("scope_bubble_start"), lucky("scope_bubble_idle")}); return;
    case 2: BlockEffectNotLoop(tag, z, at, {lucky("scope_bubble_end")}); return;
    case 3: BlockEffectEndAniLoop(tag, z, at, {lucky("scope_bubble_idle")}); return;
    default: board()->removeChildByTag(tag, true); return;
    }
}

// ---- the one-moment stop ----

namespace {
// Only the taxi map has riding pieces to ask about; on other maps the answer is false without
// touching TaxiMap.
bool ridesTaxi(int slot) {
    if (roomMapKind() != MapKind_TaxiMap) return false;
    const TaxiMapPlayer* piece = TaxiMap::getMapPlayer(slot);
    return piece && piece->isRiding();
}
}  // namespace

// Lays the trap mark on the square: the start sprite plays once and the idle one is chained behind
// it. A square that already carries the mark keeps it, so a repeated call doesn't restart the
// animation. Nothing is laid for a player riding a taxi.
void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(int delayMs, CStateMachine* sender, int slot) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START, BlockArgsOne{slot});
    if (!board() || board()->getChildByTag(m_index + kTagOneMomentStop)) return;
    if (ridesTaxi(slot)) return;
    CCZqSpriteACT* start = GetOneMomentStopStartSprite();
    CCZqSpriteACT* idle = GetOneMomentStopIdleSprite();
    if (!start) return;
    start->setPosition(getBlockPositionByPlayer());
    start->playAnimationVisible(true, false);
    if (idle) {
        // The flags are the reverse of the start sprite's: the idle one is to stay and loop, not
        // to go away after one run.
        idle->playAnimationVisible(false, true);
        start->addNextSpr(idle, nullptr, 0);
    }
    board()->addChild(start, m_baseZorder + 1, m_index + kTagOneMomentStop);
}

// Ends the trap mark and plays the closing scene. On an owned square this happens only if slot is
// the owner's; on an unowned one the slot isn't compared.
void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(int delayMs, CStateMachine* sender, int slot) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END, BlockArgsOne{slot});
    if (!board()) return;
    if (m_structInfo.bOwnerFlag != 0) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        // The record stores the owner by server number, so it is translated to a slot before the
        // comparison. Without a helper the result is -1, which matches no valid slot.
        const int owner = helper ? helper->GetPNum_ByServPN(m_structInfo.OwnerServPNum) : -1;
        if (owner != slot) return;
    }
    engine::Node* trap = board()->getChildByTag(m_index + kTagOneMomentStop);
    // No trap on the square means no closing scene either, so a second END is harmless.
    if (!trap) return;
    if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(trap)) {
        sprite->aniSetPlayLoop(false);
        if (CCZqSpriteACT* next = sprite->getNextSpr()) next->aniSetPlayLoop(false);
    }
    // Only the first tag is tied to this square. The other three are shared by the whole board, so
    // leftovers from another square are cleared too.
    for (int tag : {m_index + kTagOneMomentStop, kTagOneMomentStopBoard, kTagOneMomentStopGet, kTagOneMomentStopEnd})
        board()->removeChildByTag(tag, true);
    CCZqSpriteACT* end = GetOneMomentStopEndSprite();
    if (!end) return;
    end->setPosition(getBlockPositionByPlayer());
    end->playAnimationVisible(true, false);
    board()->addChild(end, m_baseZorder + 1, kTagOneMomentStopEnd);
}

// Passes the catch on to the player's piece, with this square's index, and then plays the square's
// own scene. The piece is told first and even when there is no board to draw on.
void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(int delayMs, CStateMachine* sender, int slot, int value,
                                                                bool flag) {
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET,
                    BlockArgsThreeWords{slot, value, flag ? 1 : 0});
    if (slot >= 0 && slot < cInGameHelper::kSlots)
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(0, this, m_index, value, flag);
    if (!board()) return;
    CCZqSpriteACT* get = GetOneMomentStopGetSprite();
    if (!get) return;
    get->setPosition(getBlockPositionByPlayer());
    get->playAnimationVisible(true, false);
    board()->addChild(get, m_baseZorder + 1, kTagOneMomentStopGet);
}

// ---- the gambler's olympic ----

int CObjectBlock::gamblerOlimBackZorder() const {
    return m_mapKind == MapKind_Frozen ? 9 : m_depthNum + 1;
}

// Links the sprites so that each follows the one before, and adds only the first to the square
// picture, under the given tag. Null entries are skipped; if all are null, nothing is added.
void CObjectBlock::chainOnSquareSprite(int tag, int z, std::initializer_list<CCZqSpriteACT*> sprites) {
    if (!m_blockSprite) return;
    CCZqSpriteACT* first = nullptr;
    CCZqSpriteACT* previous = nullptr;
    const size_t count = sprites.size();
    size_t i = 0;
    for (CCZqSpriteACT* sprite : sprites) {
        ++i;
        if (!sprite) continue;
        // The count includes null entries. For destroy, install and idle, the first two get the
        // flags (true, false) and the idle one (false, true). If idle is null, install is still
        // second of three and keeps its one-run flags.
        const bool last = i == count;
        if (!first) {
            first = sprite;
            sprite->playAnimationVisible(!last, last);
        } else {
            sprite->playAnimationVisible(!last, last);
            previous->addNextSpr(sprite, nullptr, 0);
        }
        previous = sprite;
    }
    if (first) m_blockSprite->addChild(first, z, tag);
}

// Shows the mark as a back and a front chain on the square picture, so what is ordered between
// them appears inside it. If a mark is already there, the new chains begin with the destroy scene,
// so the old one is seen breaking before the new one is installed.
void CObjectBlock::BLOCK_EFFECT_START_LUCKYITEM_CHANCECARD_CHANGE_OLYMPIC() {
    if (!m_blockSprite) return;
    const int top = CObjectBoard::m_blockEffectTopZorder;
    // The back half stands for the whole mark in this test, so back and front have to be added and
    // removed together.
    if (m_blockSprite->getChildByTag(kTagGamblerOlimBack)) {
        m_blockSprite->removeChildByTag(kTagGamblerOlimBack, true);
        m_blockSprite->removeChildByTag(kTagGamblerOlimFront, true);
        chainOnSquareSprite(kTagGamblerOlimBack, gamblerOlimBackZorder(),
                            {GetGamblerOlimDestroyBackSprite(), GetGamblerOlimInstallBackSprite(), GetGamblerOlimIdleBackSprite()});
        chainOnSquareSprite(kTagGamblerOlimFront, top,
                            {GetGamblerOlimDestroyFrontSprite(), GetGamblerOlimInstallFrontSprite(), GetGamblerOlimIdleFrontSprite()});
        return;
    }
    chainOnSquareSprite(kTagGamblerOlimBack, gamblerOlimBackZorder(),
                        {GetGamblerOlimInstallBackSprite(), GetGamblerOlimIdleBackSprite()});
    chainOnSquareSprite(kTagGamblerOlimFront, top, {GetGamblerOlimInstallFrontSprite(), GetGamblerOlimIdleFrontSprite()});
}

// Removes both halves and plays their destroy scenes for this side; side 0 uses
// "gambler_olim_destroy_1_back". It does nothing on a square without the back half, so it can be
// called when no mark was set.
void CObjectBlock::BLOCK_EFFECT_END_LUCKYITEM_CHANCECARD_CHANGE_OLYMPIC() {
    if (!m_blockSprite || !m_blockSprite->getChildByTag(kTagGamblerOlimBack)) return;
    m_blockSprite->removeChildByTag(kTagGamblerOlimBack, true);
    m_blockSprite->removeChildByTag(kTagGamblerOlimFront, true);
    // Both spellings of the lucky-item file name one file; the one constant is used.
    if (CCZqSpriteACT* back = luckyN("gambler_olim_destroy_%d_back", m_side + 1)) {
        back->playAnimationVisible(true, false);
        // The destroy sprites have tags of their own, so a START that comes while they play
        // doesn't take them for a standing mark.
        m_blockSprite->addChild(back, m_depthNum + 1, kTagGamblerOlimDestroyBack);
    }
    if (CCZqSpriteACT* front = luckyN("gambler_olim_destroy_%d_front", m_side + 1)) {
        front->playAnimationVisible(true, false);
        m_blockSprite->addChild(front, CObjectBoard::m_blockEffectTopZorder, kTagGamblerOlimDestroyFront);
    }
}

// ---- base camps ----

void CObjectBlock::BLOCK_BASECAMP_DAMAGE_HP_CHANGE(int delayMs, CStateMachine* sender, int damage, bool flag1,
                                                   bool flag2) {
    // Returning here before the subtraction matters: a delayed hit is counted once, when its
    // telegram arrives.
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_BASECAMP_DAMAGE_HP_CHANGE,
                    BlockArgsThreeWords{damage, flag1 ? 1 : 0, flag2 ? 1 : 0});
    // The square keeps a running value: 1000 with a damage of 300 becomes 700, and that is passed
    // to the gauge with the record's maximum. The record itself isn't changed.
    m_baseCampHp -= damage;
    UpdateBaseCampHpGauge(m_baseCampHp, m_structInfo.iBaseCampMaxHp, flag1, flag2);
}

// Draws the hint for this square by adding its own index to the two values from the telegram; the
// flag becomes the temporary argument of ShowGuideBaseCampDestroy. No hit points change here.
void CObjectBlock::BLOCK_BASECAMP_DESTROY_GUIDE(int delayMs, CStateMachine* sender, int value1, int value2, bool flag) {
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_BASECAMP_DESTROY_GUIDE, BlockArgsThreeWords{value1, value2, flag ? 1 : 0});
    ShowGuideBaseCampDestroy(value1, value2, m_index, flag);
}
