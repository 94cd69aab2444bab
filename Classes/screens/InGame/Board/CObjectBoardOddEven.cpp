// The odd/even choice of a throw: a press takes one of the player's odd/even uses and selects
// the button (a second press of it gives the use back), the other button of the set is released
// through its own press, the server hears every choice, and the squares an odd or even total
// reaches are marked.
#include <string>

#include "CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"

// Runs the odd/even choice for three button sets: the normal dice, the boss and the base attack.
// oddEvenButtons bundles a set's borrowed button pointers, its state and its roll scenes, so that
// pressing, charging and refunding share one path. A press charges a use unless one is already
// counted, flips the button, releases the other one if needed, then redraws the marked squares for
// the dice set and reports the choice. The state's counted flag ties both buttons to a single use,
// and recordChoice shields the choice while the other button is being released.
struct CObjectBoard::OddEvenButtons {
    CCZqMenuItemSprite* roll = nullptr;
    CCZqMenuItemSprite* odd = nullptr;
    CCZqMenuItemSprite* even = nullptr;
    stDiceOddEven* state = nullptr;
    // The roll button's own scenes, put back when a use is given back.
    const char* rollFile = nullptr;
    std::string rollScenes[3];
};

namespace {

// The script system may not exist at all, so the pointer is tested before it is asked.
bool scriptRunning() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

// The tutorial's two controls over the choice buttons.
constexpr int kScriptCtrlFirst = 300;
// An even press sets control 300 to 1 and an odd press sets control 302.
constexpr int kScriptCtrlSecond = 302;

// Called after the roll button's scenes are replaced, so that the new normal scene loops. A null
// button or a button without a normal sprite is ignored.
void loopNormal(CCZqMenuItemSprite* button) {
    if (CCZqSprite* normal = button ? button->getNormalSprite() : nullptr) normal->aniSetPlayLoop(true);
}

}  // namespace

void CObjectBoard::addOddEvenCountBadge(CCZqMenuItemSprite* button, bool even, const cPlayer* player) {
    if (!button) return;
    CCZqSpriteACT* badge =
        CCZqSpriteACT::spriteUILayerMultiSceneWithFile(CObjectBoard::kDiceBtnSprFile, even ? "Even_Count" : "Odd_Count");
    if (!badge) return;
    badge->aniMakeContentToPivot();
    // The layout text serves as the format: "%d/%d" with 2 uses left of 3 shows "2/3", and a text
    // that does not fit shows "2". Without a player both counts are 0.
    if (CCZqFont* text = badge->getControlAsCCZqFont(even ? "<text>even_count" : "<text>odd_count")) {
        std::string shown;
        const int left = player ? player->GetOddEvenRemain() : 0;
        const int total = player ? player->GetOddEvenTotal() : 0;
        // A text that is not a format of exactly the two counts shows the uses left alone.
        if (!SafeFormat::format(shown, text->getText().c_str(), "ii", left, total)) shown = std::to_string(left);
        text->setText(shown.c_str());
    }
    // The tag is how pressOddEven finds the badge again to take it off.
    button->addChild(badge, 0, CObjectBoard::tagDICE_COUNT_BADGE);
}

// Any set other than boss and base attack falls through to the normal dice buttons. The state
// pointer is set in every branch, but the button pointers are passed on as they are and may be
// null.
CObjectBoard::OddEvenButtons CObjectBoard::oddEvenButtons(int set) {
    OddEvenButtons b;
    const cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (set == ODD_EVEN_SET_BOSS) {
        b = {m_pBossDiceBtn, m_pBossOddBtn, m_pBossEvenBtn, &m_bossOddEven, kBossDiceBtnSprFile,
             {"Roll_Adventure", "Roll_s_Adventure", "Roll_d_Adventure"}};
    } else if (set == ODD_EVEN_SET_BASE_ATTACK) {
        b = {m_pBaseDiceBtn, m_pBaseOddBtn, m_pBaseEvenBtn, &m_baseOddEven, kBaseDiceBtnSprFile,
             {"Roll_Conquer", "Roll_s_Conquer", "Roll_d_Conquer"}};
    } else if (player && player->GetDiceBoosterCount() >= 1) {
        // A dice booster changes only the roll button's scenes; the odd and even buttons and the
        // state stay those of the normal dice.
        b = {m_pDiceBtn, m_pOddBtn, m_pEvenBtn, &m_oddEven, kDiceBtnSprFile,
             {"booster_roll", "booster_roll_s", "booster_roll_d"}};
    } else {
        b = {m_pDiceBtn, m_pOddBtn, m_pEvenBtn, &m_oddEven, kDiceBtnSprFile, {"Roll", "Roll_s", "Roll_d"}};
    }
    return b;
}

// The first name goes to the normal sprite and the second to the selected one; a null name leaves
// its sprite alone. Passing the pair swapped, "Odd_s" then "Odd", is how a chosen button keeps its
// selected look at rest.
void CObjectBoard::changeButtonSelectSprite(CCZqMenuItemSprite* button, const char* a, const char* b, bool multi) {
    if (!button) return;
    CCZqSprite* normal = button->getNormalSprite();
    CCZqSprite* selected = button->getSelectedSprite();
    if (multi) {
        if (normal && a) normal->setMultiSceneWithName(a, true);
        if (selected && b) selected->setMultiSceneWithName(b, true);
    } else {
        if (normal && a) normal->setSceneWithName(a, true);
        if (selected && b) selected->setSceneWithName(b, true);
    }
}

void CObjectBoard::useOddEven(int set, bool use) {
    OddEvenButtons b = oddEvenButtons(set);
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    // Without a player nothing is charged and counted stays as it was, so count and flag never
    // part here.
    if (!player || !b.state) return;
    if (use) {
        player->SetOddEvenRemain(player->GetOddEvenRemain() - 1);
        // counted records that this throw has already paid, so moving from odd to even costs no
        // second use.
        b.state->counted = 1;
        return;
    }
    // Giving back undoes the charge, clears the choice and puts the roll button's plain scenes
    // back, because it was showing the choice.
    player->SetOddEvenRemain(player->GetOddEvenRemain() + 1);
    b.state->choice = 0;
    b.state->counted = 0;
    if (b.roll) {
        b.roll->setMultiSceneOfFile(b.rollFile, b.rollScenes[0].c_str(), b.rollScenes[1].c_str(),
                                    b.rollScenes[2].c_str());
        loopNormal(b.roll);
    }
}

void CObjectBoard::UseDiceOddEvenProcess(bool use) { useOddEven(ODD_EVEN_SET_DICE, use); }
void CObjectBoard::UseBossDiceOddEvenProcess(bool use) { useOddEven(ODD_EVEN_SET_BOSS, use); }
void CObjectBoard::UseBaseAttackDiceOddEvenProcess(bool use) { useOddEven(ODD_EVEN_SET_BASE_ATTACK, use); }

void CObjectBoard::pressOddEven(int set, bool even) {
    const bool scripted = scriptRunning();
    // The boss and base-attack choices take no part in a tutorial.
    if (scripted && set != ODD_EVEN_SET_DICE) return;
    if (scripted) {
        // Odd needs the first control up and the second down, even the reverse; the script hears
        // of the choice with its manager held, so none of its timers runs meanwhile.
        const int first = g_pScriptSystem->GetCtrl(kScriptCtrlFirst);
        const int second = g_pScriptSystem->GetCtrl(kScriptCtrlSecond);
        if (!g_pScriptSystem->getOddEvenStep()) return;
        // The controls decide which button the tutorial accepts. A press on the wrong one ends
        // here, before any state or count has changed.
        if (even ? (first == 1 || second == 0) : (first == 0 || second == 1)) return;
        CScriptMgr* scripts = CScriptMgr::sharedClass();
        engine::Node* manager = scripts->getManagerNode();
        if (manager) manager->pause();
        if (cLuaScript* script = scripts->getRunningScript())
            script->CallFn("OnCommandByType", even ? kScriptCtrlFirst : kScriptCtrlSecond);
        if (manager) manager->resume();
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper->GetMyControlPlayerInfoByNowTurn();
    // Only the base attack insists on a player. For the other sets a press without one still
    // changes the looks and flags, but charges nothing and sends nothing.
    if (set == ODD_EVEN_SET_BASE_ATTACK && !player) return;
    OddEvenButtons b = oddEvenButtons(set);
    stDiceOddEven& state = *b.state;
    CCZqMenuItemSprite* mine = even ? b.even : b.odd;
    CCZqMenuItemSprite* other = even ? b.odd : b.even;
    const char* name = even ? "Even" : "Odd";
    const char* nameSelected = even ? "Even_s" : "Odd_s";
    // Both names refer to the set's live flags, not to copies, so a nested press of the other
    // button sees what was written here and its own changes show here afterwards.
    uint8_t& mineSelected = even ? state.evenSelected : state.oddSelected;
    const uint8_t& otherSelected = even ? state.oddSelected : state.evenSelected;

    // The choice is 1 for odd and 2 for even. A press that only releases the button leaves the
    // value chosen by the outer press.
    if (state.recordChoice) state.choice = even ? 2 : 1;
    // The charge comes before the badge is made further down, so the badge shows the count after
    // this use is taken.
    if (!state.counted) useOddEven(set, true);
    if (mineSelected) {
        changeButtonSelectSprite(mine, name, nameSelected, true);
        if (mine) mine->removeChildByTag(tagDICE_COUNT_BADGE);
        mineSelected = 0;
        // The use is refunded only when neither button remains selected. Pressing odd twice from 3
        // uses goes 3, 2, 3, and the refund also resets the choice to 0.
        if (state.counted && !otherSelected) useOddEven(set, false);
    } else {
        if (b.roll) {
            // The chosen look is taken from the dice file for all sets, which is why a refund has
            // to name the set's own roll file again.
            if (even)
                b.roll->setMultiSceneOfFile(kDiceBtnSprFile, "even_roll", "even_roll_s", "even_roll_d");
            else
                b.roll->setMultiSceneOfFile(kDiceBtnSprFile, "odd_roll", "odd_roll_s", "odd_roll_d");
            loopNormal(b.roll);
        }
        if (other) other->removeChildByTag(tagDICE_COUNT_BADGE);
        changeButtonSelectSprite(mine, nameSelected, name, true);
        addOddEvenCountBadge(mine, even, player);
        // This must be set before the other button is released. With odd selected and even
        // pressed, the nested odd press finds even selected and so skips the refund: the count
        // stays at 2 and only the odd flag drops.
        mineSelected = 1;
        if (otherSelected && other) {
            // The other button lets go through its own press, which must not change the choice.
            state.recordChoice = 0;
            changeButtonSelectSprite(other, even ? "Odd" : "Even", even ? "Odd_s" : "Even_s", true);
            if (scripted) {
                // The tutorial's controls refuse the other button's own press now, which would
                // leave it marked selected.
                other->removeChildByTag(tagDICE_COUNT_BADGE);
                (even ? state.oddSelected : state.evenSelected) = 0;
            } else {
                // The nested press runs to its end first, clearing the square marks and sending
                // the still current choice. The outer press then marks its own squares and sends
                // again.
                other->activate();
            }
            // Recording is switched on again at once, or the player's next press would not change
            // the choice.
            state.recordChoice = 1;
        }
        if (scripted) {
            // The control tells later presses which choice was made. The chosen button is then
            // disabled so the tutorial's choice cannot be pressed back, and the other one is
            // enabled.
            g_pScriptSystem->SetCtrl(even ? kScriptCtrlFirst : kScriptCtrlSecond, 1);
            if (mine) mine->setEnabled(false);
            if (other) other->setEnabled(true);
        }
    }
    // The marks depend on the normal dice state alone, so the boss and base-attack sets leave the
    // board's squares as they are.
    if (set == ODD_EVEN_SET_DICE) renderOddBlocks(even);
    // The server receives 1 for odd, 2 for even and 0 after a refund. Tutorial presses are not
    // sent.
    if (player && !scripted) cNet::sharedClass()->SendCS_USE_DICE_FUNC(player->GetUserInfo()->UNum, player->GetPlayerNum(), state.choice);
}

void CObjectBoard::pressOddButton(engine::Ref*) { pressOddEven(ODD_EVEN_SET_DICE, false); }
void CObjectBoard::pressEvenButton(engine::Ref*) { pressOddEven(ODD_EVEN_SET_DICE, true); }
void CObjectBoard::pressBossOddButton(engine::Ref*) { pressOddEven(ODD_EVEN_SET_BOSS, false); }
void CObjectBoard::pressBossEvenButton(engine::Ref*) { pressOddEven(ODD_EVEN_SET_BOSS, true); }
void CObjectBoard::pressBaseAttackOddButton(engine::Ref*) { pressOddEven(ODD_EVEN_SET_BASE_ATTACK, false); }
void CObjectBoard::pressBaseAttackEvenButton(engine::Ref*) { pressOddEven(ODD_EVEN_SET_BASE_ATTACK, true); }

void CObjectBoard::renderOddBlocks(bool even) {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return;
    // All marks are cleared before any test, so a press that deselects a button leaves the board
    // unmarked.
    for (CObjectBlock* block : data->getObjectBlocks())
        if (block) block->BLOCK_EFFECT_ODD_EVEN(0, this, false);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The piece a marionette steers throws next; else the player this device controls now.
    cPlayer* player = nullptr;
    CObjectPlayer* piece = nullptr;
    // The loop does not stop at the first match: if several pieces have a marionette, the highest
    // slot with a player record wins.
    for (int slot = 0; slot < kSlots; ++slot) {
        CObjectPlayer* candidate = data->getObjectPlayer(slot);
        if (!candidate || !candidate->getMarionette()) continue;
        if (cPlayer* record = helper->GetPlayerInfo(slot)) {
            player = record;
            piece = candidate;
        }
    }
    if (!player) {
        player = helper->GetMyControlPlayerInfoByNowTurn();
        piece = player ? data->getObjectPlayer(player->GetClientSlot()) : nullptr;
    }
    if (!player || !piece) return;
    // The flag is read after the press has flipped it, so this is false when the press was a
    // release.
    const bool selected = even ? m_oddEven.evenSelected != 0 : m_oddEven.oddSelected != 0;
    if (!selected) return;
    const std::vector<CObjectBlock*>& blocks = data->getObjectBlocks();
    for (int square : oddEvenTargets(even, piece->getCurBlockNum(), player->GetMoveReverse(), player->GetMoveTwice())) {
        // Targets outside the board and empty entries are skipped, which also makes the cast to an
        // unsigned index valid.
        if (square < 0 || square >= static_cast<int>(blocks.size()) || !blocks[static_cast<size_t>(square)]) continue;
        blocks[static_cast<size_t>(square)]->BLOCK_EFFECT_ODD_EVEN(0, this, true);
    }
}

// The popup is returned without being added to a parent, so the caller has to attach it. The
// result is null when the sprite cannot be made.
CCZqSpriteACT* CObjectBoard::ShowDiceItemCountPopup(DICE_COUNT_POPUP_TYPE type) {
    const bool even = type == DICE_COUNT_POPUP_EVEN;
    CCZqSpriteACT* popup = CCZqSpriteACT::spriteUILayerMultiSceneWithFile(kDiceBtnSprFile, even ? "Even_Count" : "Odd_Count");
    if (!popup) return nullptr;
    const cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (CCZqFont* text = popup->getControlAsCCZqFont(even ? "<text>even_count" : "<text>odd_count")) {
        // Placeholders replaced as text: the layout's wording is never read as a format.
        std::string shown = text->getText().c_str();
        auto replace = [&shown](const std::string& key, int value) {
            const std::string number = std::to_string(value);
            // The search resumes behind the inserted number, so replaced text is not scanned
            // again. "##CUR##/##MAX##" with 1 use left of 3 becomes "1/3".
            for (size_t at = shown.find(key); at != std::string::npos; at = shown.find(key, at + number.size()))
                shown.replace(at, key.size(), number);
        };
        replace("##CUR##", player ? player->GetOddEvenRemain() : 0);
        replace("##MAX##", player ? player->GetOddEvenTotal() : 0);
        text->setText(shown.c_str());
    }
    popup->setLocalZOrder(100);
    return popup;
}
