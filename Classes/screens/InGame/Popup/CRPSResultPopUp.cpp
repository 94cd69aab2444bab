/*
 * Shows the outcome of a rock-paper-scissors duel over a dimmed board and then closes itself. The
 * caller runs initRPSPopUp, fills in two slots and two cards through the setters, and then calls
 * ShowResultLayer, which builds the picture and starts two timers. One timer writes the line about
 * the outcome and reads the same four fields again, so these must not change in between; the other
 * closes the popup. Dimming starts in initRPSPopUp and is undone in onExit.
 */
#include "CRPSResultPopUp.h"

#include <cstdio>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CUIHud.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqExControlFactory.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
constexpr int kOpenAction = 1;
constexpr const char* kFrameFile = "spr/streakInfo.zqspr";

// The read is bounded by the size of the NickName array, so a name that fills it without a closing
// zero still copies correctly. A slot without a player gives an empty string.
std::string nicknameOf(int slot) {
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(slot);
    if (!player) return {};
    const char* name = player->GetUserInfo()->NickName;
    return std::string(name, strnlen(name, sizeof(player->GetUserInfo()->NickName)));
}

// A control that is missing or is no CCZqSprite is passed over, because the cast then gives null.
void showScene(CCZqUILayer* layer, const char* control, const char* scene) {
    if (auto* sprite = dynamic_cast<CCZqSprite*>(layer->getControl(control))) sprite->setSceneWithName(scene, true);
}
}  // namespace

CRPSResultPopUp* CRPSResultPopUp::node() { return finishNode(new CRPSResultPopUp); }

CRPSResultPopUp::~CRPSResultPopUp() = default;

void CRPSResultPopUp::onExit() {
    // Leaving the scene is this popup's end, whether it closed itself or the scene removed it.
    DisableDimmed();
    CUIPopUp::onExit();
}

bool CRPSResultPopUp::initRPSPopUp() {
    if (!popupquery::matchSceneRuns()) return false;
    m_PopupKind = kKind;
    if (!initWithMultiSceneOfFileForIngame(kFile, "GameRPS", false, static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    // Dimming comes last: an init that fails earlier must not dim the board, since a popup that
    // never enters a scene never reaches the onExit that lifts it.
    EnableDimmed();
    return true;
}

// Cards are numbered scissors 1, rock 2, paper 3, so the higher number beats the lower, except
// between 1 and 3, which is settled first. Rock against scissors compares 2 >= 1 and wins; paper
// against scissors would also win by number, hence the explicit loss. RPS_CARD_NONE has no case of
// its own and would lose to any real card, so both callers rule it out beforehand.
CRPSPopUp::eResultState CRPSResultPopUp::CalcResult(eCardSeq mine, eCardSeq other) {
    if (mine == other) return RPS_RESULT_DRAW;
    if (mine == RPS_CARD_PAPER && other == RPS_CARD_SCISSORS) return RPS_RESULT_LOSE;
    if (mine == RPS_CARD_SCISSORS && other == RPS_CARD_PAPER) return RPS_RESULT_WIN;
    return mine >= other ? RPS_RESULT_WIN : RPS_RESULT_LOSE;
}

void CRPSResultPopUp::ShowResultLayer() {
    if (m_LeftCard == RPS_CARD_NONE || m_RightCard == RPS_CARD_NONE || m_LeftSlot < 0 || m_RightSlot < 0) {
        // Nothing to show would keep the board dimmed under an empty popup until the scene ends.
        engine::log("rps result: fields unset (slots %d %d, cards %d %d), closing", m_LeftSlot, m_RightSlot,
                    m_LeftCard, m_RightCard);
        closeUiPopUp();
        return;
    }
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>GameRPS");
    if (!holder) return;
    CCZqUILayerEx* cards = CCZqUILayerEx::simpleUI(kFile, "GameRPS_Card");
    if (!cards) return;
    // SetResultToBottomText finds this layer again by the tag, so no pointer to it has to be kept.
    cards->setTag(kCardsTag);
    holder->addChild(cards);
    // The choice popup uses the same card layout. Its three card places are hidden here, and the
    // result goes into the cardselect layer instead.
    for (const char* name : {"<layer>card1", "<layer>card2", "<layer>card3"})
        if (engine::Node* card = cards->getControl(name)) card->setVisible(false);
    CCZqFont* info = cards->getControlAsCCZqFont("<_text>info1");
    if (!info) return;
    info->setText(popupquery::text("v69_1034").c_str());
    CCZqLayer* select = cards->getControlAsCCZqLayer("<layer>cardselect");
    if (!select) return;
    CCZqUILayerEx* result = CCZqUILayerEx::simpleUI(kFile, "GameRPS_Result");
    if (!result) return;
    select->addChild(result);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The mark shows only if this device controls one of the two slots, so a mere watcher doesn't
    // see it.
    if (engine::Node* me = result->getControl("<scene>me"))
        me->setVisible(helper->IsEnableControlByClientPnum(m_LeftSlot) || helper->IsEnableControlByClientPnum(m_RightSlot));
    SetVisibleCardSmall(result, "<_layer>card1", m_LeftCard);
    SetVisibleCardSmall(result, "<_layer>card2", m_RightCard);
    // Each side gets the result from its own point of view, so the arguments are swapped. With
    // rock on the left and paper on the right, the left gets CalcResult(2, 3), a loss, and the
    // right CalcResult(3, 2), a win.
    SetPlayerInfo(result, true, m_LeftSlot, CalcResult(m_LeftCard, m_RightCard));
    SetPlayerInfo(result, false, m_RightSlot, CalcResult(m_RightCard, m_LeftCard));
    // The length of the result animation sets the closing time, and without a main sprite it is 0.
    // The bottom line waits a fixed 3.4 seconds, so an animation shorter than that starts the
    // close before the line is due.
    CCZqSprite* sprite = result->GetMainSpr();
    const float length = sprite ? sprite->aniGetLength() : 0.0f;
    runAction(engine::Sequence::create(engine::DelayTime::create(kBottomTextDelay),
                                       engine::CallFuncN::create(this, &CRPSResultPopUp::SetResultToBottomText),
                                       nullptr));
    runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                       engine::CallFuncN::create(this, &CRPSResultPopUp::ResultPlayEnd), nullptr));
}

void CRPSResultPopUp::SetVisibleCardSmall(CCZqUILayerEx* layer, const std::string& control, eCardSeq card) {
    CCZqLayer* target = layer ? layer->getControlAsCCZqLayer(control.c_str()) : nullptr;
    if (!target) return;
    CCZqUILayerEx* small = CCZqUILayerEx::simpleUI(kFile, "Card_S");
    if (!small) return;
    const char* const names[3] = {"<scene>Scissors_S", "<scene>Rock_S", "<scene>Paper_S"};
    engine::Node* sprites[3] = {};
    // All three pictures must be found before any is switched; a layout that lacks one adds
    // nothing to the target.
    for (int i = 0; i < 3; ++i)
        if (!(sprites[i] = small->getControl(names[i]))) return;
    // Card values start at 1 and the array at 0, hence i + 1: rock, value 2, leaves only index 1
    // visible. A value outside 1 to 3 keeps the visibility the layout came with.
    if (card >= RPS_CARD_SCISSORS && card <= RPS_CARD_PAPER)
        for (int i = 0; i < 3; ++i) sprites[i]->setVisible(i + 1 == card);
    target->addChild(small);
}

void CRPSResultPopUp::SetPlayerInfo(CCZqUILayerEx* layer, bool left, int slot, eResultState state) {
    if (!layer) return;
    CCZqLayer* target = layer->getControlAsCCZqLayer(left ? "<layer>player1" : "<layer>player2");
    CCZqUILayerEx* info = CCZqUILayerEx::simpleUI(kFile, "Player_Info");
    if (!target || !info) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper->GetPlayerInfo(slot);
    if (CCZqFontEx* name = info->getControlAsCCZqFontEx("<text>nickname")) {
        if (cStringTable* texts = cStringTable::sharedClass()) texts->cloneFontProperty("v69_1037", name);
        name->setTextAlignment(CCZqFont::kTextAlignment_Center);
        name->setText(nicknameOf(slot).c_str());
    }
    // Indexed by eResultState, so the order must stay win 0, lose 1, draw 2.
    static const char* const kResultScenes[3] = {"text_win", "text_lose", "text_draw"};
    if (state >= RPS_RESULT_WIN && state <= RPS_RESULT_DRAW) showScene(info, "<scene>result", kResultScenes[state]);

    CCZqLayer* frameLayer = info->getControlAsCCZqLayer("<layer>frame");
    CCZqUILayerEx* frame = frameLayer ? CCZqUILayerEx::simpleUI(kFrameFile, "slot_hud_l") : nullptr;
    if (!frame) return;
    const CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr;
    char colour[32];
    // The colour scenes count from 1: colour index 2 gives SlotColor_3_l, and a slot without a HUD
    // falls back to SlotColor_1_l.
    std::snprintf(colour, sizeof(colour), "SlotColor_%d_l", (hud ? hud->getPlayerColorIndex() : 0) + 1);
    showScene(frame, "<scene>Color", colour);
    if (ControlProperty* bound = frame->getControlProperty("<scene>Color")) {
        const engine::Size want = frameLayer->getContentSize();
        const engine::Size have = bound->boundRect.size;
        // Stretches the frame to one unit less than its holder each way: a holder 101 wide over a
        // bound of 50 gives 100 / 50 = 2. The test keeps a bound of size zero out of the division.
        if (have.width > 0 && have.height > 0) {
            frame->setScaleX((want.width - 1) / have.width);
            frame->setScaleY((want.height - 1) / have.height);
        }
    }
    frame->setPosition(engine::Vec2(0, 0));
    frame->setAnchorPoint(engine::Vec2(0, 0));

    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = items && player ? items->GetItemInfo(cUtil::getEquipCardItemInfoUID(player)) : nullptr;
    CCZqLayer* cardLayer = frame->getControlAsCCZqLayer("<layer>Card");
    if (!item || !cardLayer) return;
    // The sprite name sits in a fixed array, so the copy stops at the array's size even if no
    // closing zero is found.
    const std::string bare(item->lobbySpr, strnlen(item->lobbySpr, sizeof(item->lobbySpr)));
    // The table's name becomes a path under "spr/" only as a plain file name.
    if (!CCZqExControlFactory::isBareSpriteName(bare)) {
        engine::log("rps result: card sprite name '%s' refused", bare.c_str());
        return;
    }
    CCZqSprite* card = CCZqSprite::spriteMultiSceneWithFile(("spr/" + bare).c_str(), "start");
    if (!card) return;
    card->playAnimation();
    cardLayer->addChild(card);
    frameLayer->addChild(frame);
    target->addChild(info);
}

void CRPSResultPopUp::SetResultToBottomText(engine::Node*) {
    CCZqUILayer* cards = nullptr;
    if (CCZqLayer* holder = getControlAsCCZqLayer("<layer>GameRPS"))
        cards = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kCardsTag));
    CCZqFont* info = cards ? cards->getControlAsCCZqFont("<_text>info1") : nullptr;
    if (!info || m_LeftCard == RPS_CARD_NONE || m_RightCard == RPS_CARD_NONE) return;
    if (m_LeftCard == m_RightCard) {
        info->setText(popupquery::text("v69_1036").c_str());
        return;
    }
    // Draws have already returned, so anything but a loss for the left card means the left player
    // won.
    const int winner = CalcResult(m_LeftCard, m_RightCard) == RPS_RESULT_LOSE ? m_RightSlot : m_LeftSlot;
    if (!cInGameHelper::sharedClass()->GetPlayerInfo(winner)) return;
    std::string line;
    // Only a successful format replaces the text that ShowResultLayer put there.
    if (SafeFormat::format(line, popupquery::text("v69_1035").c_str(), "s", nicknameOf(winner).c_str()))
        info->setText(line.c_str());
}

void CRPSResultPopUp::ResultPlayEnd(engine::Node*) { closeUiPopUp(); }
