/*
 * Fills and animates the popups that show a card's buff abilities. An Init method finds the card
 * and its buff, picks a sprite file and a scene whose name ends in the number of abilities, then
 * hands the text lines to SetBuffAbilityText. That method tags each line it fills with the index
 * of its ability entry. The gain popup relies on those tags: it first draws the lines as they were
 * before the enchant, then timed actions use the tag to replace single lines with their present
 * text. A popup must come from node() and pass its Init method before it is shown.
 */
#include "cItemBuffPopups.h"

#include <cstdio>

#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cMaxEnchantMsgPopup.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kButtonSound = 7;
constexpr int kLines = 14;
constexpr int64_t kDay = 86400;


void clickSound() { cSoundManager::sharedClass()->PlaySE(kButtonSound, false); }

// Shared by the node() factories: runs init() and deletes the popup if that fails, so callers get
// either null or an autoreleased object. Nobody holds it yet on return, so the caller has to add
// it to a parent or retain it.
template <class T>
T* makePopup(T* popup) {
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Scenes exist per number of abilities, so the count becomes part of the name: "eventcard_pop1"
// with 3 gives "eventcard_pop1_3". Names beyond 95 characters would be cut, and the scene lookup
// would then use the shortened name.
std::string withCount(const char* scene, int count) {
    char buf[96];
    std::snprintf(buf, sizeof(buf), "%s_%d", scene, count);
    return buf;
}

// The prefix takes 10 characters and an int at most 11, so the result and its terminator fit in 24
// bytes. Line numbers start at 1.
std::string lineName(int i) {
    char buf[24];
    std::snprintf(buf, sizeof(buf), "<text>buff%d", i);
    return buf;
}

// Gives null when there is no inventory; callers treat that the same as a card that is not owned.
cRondelItem* ownedCard(int64_t uid) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    return inv ? inv->GetItem(uid) : nullptr;
}

// A card without a jewel binding gives null, which is passed on to the ability lookup as "no
// socket".
const stRONDEL_ITEM_SOCKET* socketOf(int64_t cardUid) {
    cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(cardUid);
    return bind ? bind->GetHaveItem() : nullptr;
}

}  // namespace

// ---- the buff tool-tip ----

cItemBuffToolTipPopup* cItemBuffToolTipPopup::node() { return makePopup(new cItemBuffToolTipPopup()); }

bool cItemBuffToolTipPopup::load(const char* file, const std::string& scene) {
    if (!initWithMultiSceneOfFile(file, scene.c_str(), true, kPopupOpenActionType_Default)) return false;
    enableAutoCloseByTouch(true, true);
    return true;
}

// Checks card, item info and buff before loading any layout, so a false result from these checks
// leaves the popup without content. A caller should show the popup only after true.
bool cItemBuffToolTipPopup::InitBuffToolTipPopup(int64_t cardUid, int type) {
    cRondelItem* card = ownedCard(cardUid);
    if (!card || !card->getItemInfo()) return false;
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    _ITEM_BUFF_INFO* buff = buffs->GetHaveItemBuff(cardUid);
    if (!buff) return false;
    const char* file = "spr/lobby_main.zqspr";
    // Type 1 changes only the file and keeps this scene, as does a type outside 0 to 4, which
    // keeps the default file too.
    const char* scene = "eventcard_popup1";
    switch (type) {
        case 0: scene = "eventcard_pop1"; break;
        case 1: file = "spr/lobby_card_character.zqspr"; break;
        case 2: file = "spr/lobby_card_character.zqspr"; scene = "eventcard_popup1_swap_equip"; break;
        case 3: file = "spr/lobby_card_character.zqspr"; scene = "eventcard_popup1_swap_select"; break;
        case 4: file = "spr/lobby_dual_control.zqspr"; scene = "pop_buffcard"; break;
        default: break;
    }
    // The layout has to be loaded before any control is looked up. Type 2 with three abilities,
    // for example, loads "eventcard_popup1_swap_equip_3".
    if (!load(file, withCount(scene, buffs->GetBuffAbilityTableCount(buff->BuffUID)))) return false;
    if (CCZqFont* time = getControlAsCCZqFont("<text>time")) time->setText(GetRemainTimeText(buff).c_str());
    SetBuffAbilityText(this, buff, card->GetHaveItem(), 0, socketOf(cardUid));
    return true;
}

// The variant for a player in a match: card, buff and socket come from the player object instead
// of the inventory and the managers.
bool cItemBuffToolTipPopup::InitBuffToolTipPopup(int playerNumber) {
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(playerNumber);
    if (!player) return false;
    const stCHARINFO* c = player->getCardOwnedItemInfo();
    // SetBuffAbilityText needs an item record, so a temporary one is built from the player's card
    // data. Only these three fields are filled and the rest stay zero; it lives on the stack and
    // is valid only during this call.
    stRONDEL_ITEM card{};
    card.ItemInfoUID = c->itemInfoUID;
    card.gradeType = c->gradeType;
    card.EnchantExp = c->EnchantExp;
    _ITEM_BUFF_INFO* buff = player->GetCardBuffInfo();
    const int count = cItemBuffManager::sharedClass()->GetBuffAbilityTableCount(buff->BuffUID);
    if (!load("spr/pop_notice.zqspr", withCount("eventcard_pop1", count))) return false;
    // No remaining time is shown for a match player, so the text of the layout is cleared.
    if (CCZqFont* time = getControlAsCCZqFont("<text>time")) time->setText("");
    SetBuffAbilityText(this, buff, &card, 0, player->GetCardSocketInfo());
    return true;
}

void cItemBuffToolTipPopup::onCommand(engine::Ref* sender, const char* name) {
    clickSound();
    if (name && std::string(name) == "<btn>close") {
        closePopup(nullptr);
        return;
    }
    CCZqPopupEx::onCommand(sender, name);
}

// A negative DurationDate selects a fixed text without any countdown, and a date already passed
// selects another. Otherwise the time left is given in whole days above one day, and in hours and
// minutes from there down.
std::string cItemBuffToolTipPopup::GetRemainTimeText(const _ITEM_BUFF_INFO* buff) {
    if (!buff) return std::string();
    if (buff->DurationDate < 0) return uitext::text("s6599");
    const int64_t left = buff->DurationDate - cGlobal::sharedClass()->getServerTime();
    if (left < 0) return uitext::text("s6600");
    std::string text;
    // The comparison is strict, so exactly 86400 seconds still reads as 24 hours and 00 minutes.
    // With 200000 seconds left the division drops the remainder and shows 2 days.
    if (left > kDay) {
        text = uitext::text("s6597");
        STRINGUTIL::replace(text, "##DAY##", static_cast<long long>(left / kDay));
        return text;
    }
    text = uitext::text("s6598");
    STRINGUTIL::replace(text, "##ENDTIMEHOUR##", static_cast<long long>(left / 3600));
    char minutes[16];
    // Minutes within the hour, padded to two digits. For 5000 seconds left the hour is 1, and 5000
    // / 60 = 83, 83 % 60 = 23, so the minutes are "23".
    std::snprintf(minutes, sizeof(minutes), "%02d", static_cast<int>(left / 60 % 60));
    STRINGUTIL::replace(text, "##ENDTIMEMI##", minutes);
    return text;
}

// Static and typed on the base layer so that both the tool-tip and the gain popup can use it. The
// popup's layout must be loaded already, since the lines are found by control name. When the
// lookup of the abilities fails, the lines keep their layout text.
void cItemBuffToolTipPopup::SetBuffAbilityText(CCZqUILayer* popup, const _ITEM_BUFF_INFO* buff, const stRONDEL_ITEM* card,
                                               int colourMode, const stRONDEL_ITEM_SOCKET* socket) {
    if (!popup) return;
    BUFF_ABILITY_INFO_CL entries[cItemBuffManager::kAbilityEntries];
    if (!cItemBuffManager::sharedClass()->GetCharacterBuffAbilityInfo(buff, card, entries, true, true, socket)) return;
    int line = 1;
    for (int i = 0; i < cItemBuffManager::kAbilityEntries; ++i) {
        const BUFF_ABILITY_INFO_CL& e = entries[i];
        if (e.Level < 0) continue;
        CCZqFont* font = popup->getControlAsCCZqFont(lineName(line).c_str());
        if (!font) return;
        font->setText(e.text.c_str());
        // The gain popup reads this tag back to find the entry of a line, so it must stay the
        // entry index and not become the line number.
        font->setTag(i);
        if (gStrTable) {
            // Active entries take a colour by mode. Inactive ones have a colour for modes 0 and 1
            // only; in another mode they keep the colour they had.
            if (e.active) font->setColor(gStrTable->getFontColor3B(colourMode != 0 ? "in1573" : "in1570"));
            else if (colourMode == 0) font->setColor(gStrTable->getFontColor3B("s6614"));
            else if (colourMode == 1) font->setColor(gStrTable->getFontColor3B("s6619"));
        }
        ++line;
    }
    // Clears the lines left over after the last entry. Scenes differ in their number of lines, so
    // the first missing control ends the loop.
    for (; line <= kLines; ++line) {
        CCZqFont* font = popup->getControlAsCCZqFont(lineName(line).c_str());
        if (!font) return;
        font->setText("");
    }
}

// ---- the event-target tool-tip ----

cEventTargetToolTipPopup* cEventTargetToolTipPopup::node() { return makePopup(new cEventTargetToolTipPopup()); }

// Types 1 to 3 share the character file, and types 2 and 3 also replace the scene. Other types use
// the lobby file with the default scene. No ability count is appended here.
bool cEventTargetToolTipPopup::InitEventTargetToolTipPopup(int type) {
    const char* file = "spr/lobby_main.zqspr";
    const char* scene = "eventcard_pop2";
    if (type >= 1 && type <= 3) file = "spr/lobby_card_character.zqspr";
    if (type == 2) scene = "eventcard_pop2_swap_equip";
    if (type == 3) scene = "eventcard_pop2_swap_select";
    if (!initWithMultiSceneOfFile(file, scene, true, kPopupOpenActionType_Default)) return false;
    enableAutoCloseByTouch(true, true);
    return true;
}

void cEventTargetToolTipPopup::onCommand(engine::Ref* sender, const char* name) {
    clickSound();
    if (name && std::string(name) == "<btn>close") {
        closePopup(nullptr);
        return;
    }
    CCZqPopupEx::onCommand(sender, name);
}

// ---- the enchant-gain popup ----

cItemBuffEnchantGainPopup* cItemBuffEnchantGainPopup::node() { return makePopup(new cItemBuffEnchantGainPopup()); }

// Takes the experience from before the enchant and the compared levels, and needs the card record
// to hold the new values already. Lines are drawn in the old state, then each newly reached
// ability gets an effect sprite and a delayed text change.
bool cItemBuffEnchantGainPopup::InitBuffEnchantGainPopup(int64_t cardUid, int previousExp,
                                                         const BUFF_ENCHANT_COMPARE_LEVEL& compare) {
    cRondelItem* card = ownedCard(cardUid);
    if (!card || !card->getItemInfo()) return false;
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    _ITEM_BUFF_INFO* buff = buffs->GetHaveItemBuff(cardUid);
    if (!buff) return false;
    const char* file = "spr/lobby_card_enchant.zqspr";
    if (!initWithMultiSceneOfFile(file, withCount("eventcard_pop1", buffs->GetBuffAbilityTableCount(buff->BuffUID)).c_str(),
                                  true, kPopupOpenActionType_Default))
        return false;
    // Kept because the delayed text changes look the card and its buff up again by this id instead
    // of holding pointers.
    m_cardUid = cardUid;

    const bool atLimit = cUtil::isMaxEnchantCard(card);
    // Both 0 and -1 mean that no level is locked. The enchant limit is tested before this, so a
    // card at its limit shows the limit texts even when a level is locked.
    const bool locked = compare.lockedLevel != 0 && compare.lockedLevel != -1;
    if (CCZqFont* title = getControlAsCCZqFont("<text>title"))
        title->setText(uitext::text(atLimit ? "s6616" : locked ? "s6615" : "s6634").c_str());
    if (CCZqFont* info = getControlAsCCZqFont("<text>info1")) {
        std::string text;
        if (atLimit) {
            text = uitext::text("s6618");
        } else if (locked) {
            text = uitext::text("s6617");
            STRINGUTIL::replace(text, "##LEVEL##", compare.lockedLevel);
        } else {
            text = uitext::text("s6635");
        }
        info->setText(text.c_str());
    }

    // The lines first show the state before the enchant.
    stRONDEL_ITEM* record = card->GetHaveItem();
    const int nowExp = record->EnchantExp;
    const int nowApply = buff->ApplyLevel;
    // The old values are written into the live card record and buff, because the ability lookup
    // reads them from there. Both must be put back on every path, so no return may be added
    // between here and the restore below.
    record->EnchantExp = previousExp;
    buff->ApplyLevel = compare.comparedApplyLevel;
    cItemBuffToolTipPopup::SetBuffAbilityText(this, buff, record, 1, nullptr);
    BUFF_ABILITY_INFO_CL entries[cItemBuffManager::kAbilityEntries];
    // Evaluated while the old values are still in place. Only the levels of these entries are used
    // below, matched to the lines by tag.
    const bool haveEntries = buffs->GetCharacterBuffAbilityInfo(buff, record, entries, true, false, nullptr);
    record->EnchantExp = nowExp;
    buff->ApplyLevel = nowApply;
    // The values are restored by now, so leaving here is fine: the popup still opens, only without
    // the line effects.
    if (!haveEntries) return true;

    float delay = kFirstLineDelay;
    float changeFont = 0.0f;
    float nextDelay = 0.0f;
    bool first = true;
    for (int i = 1; i <= kLines; ++i) {
        CCZqFont* line = getControlAsCCZqFont(lineName(i).c_str());
        if (!line) break;
        const int index = line->getTag();
        if (index < 0 || index >= cItemBuffManager::kAbilityEntries) continue;
        const int level = entries[index].Level;
        // Picks the levels gained by this enchant, above the old active level and up to the new
        // one. Going from 3 to 5 opens the lines of levels 4 and 5; level 3 was open before and 6
        // is still closed.
        if (level <= compare.comparedActiveLevel || level > compare.activeLevel) continue;
        CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(file, "eventcard_text");
        if (!sprite) continue;
        sprite->stopAnimation();
        // Stays hidden and stopped until showSprite runs, otherwise the effect would be seen
        // during the waiting time.
        sprite->setVisible(false);
        line->addChild(sprite);
        // Both timings come from the effect's own script and are the same for all lines, so they
        // are read once from the first sprite.
        if (first) {
            changeFont = sprite->getScriptDelay("eventcard_text", "changeFont");
            nextDelay = sprite->getScriptDelay("eventcard_text", "nextAniDelay");
            first = false;
        }
        // Each line has two timers: the sprite starts at delay, and the text changes changeFont
        // seconds later, in the middle of the effect. With a nextDelay of 0.5 the sprites start at
        // 2.0, 2.5 and 3.0 seconds.
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                   engine::CallFuncN::create(this, &cItemBuffEnchantGainPopup::showSprite),
                                                   nullptr));
        line->runAction(engine::Sequence::create(engine::DelayTime::create(delay + changeFont),
                                                 engine::CallFuncN::create(this, &cItemBuffEnchantGainPopup::OpenGainedBuffFont),
                                                 nullptr));
        delay += nextDelay;
    }
    return true;
}

void cItemBuffEnchantGainPopup::showSprite(engine::Node* sprite) {
    auto* s = dynamic_cast<CCZqSprite*>(sprite);
    if (!s) return;
    s->setVisible(true);
    s->playAnimation();
}

// Runs after the old values have been replaced by the present ones, so the lookup now yields the
// opened text. Card and buff are fetched anew and checked, as either may have gone during the
// delay; the line then keeps its old text.
void cItemBuffEnchantGainPopup::OpenGainedBuffFont(engine::Node* line) {
    auto* font = dynamic_cast<CCZqFont*>(line);
    cRondelItem* card = ownedCard(m_cardUid);
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    _ITEM_BUFF_INFO* buff = buffs->GetHaveItemBuff(m_cardUid);
    if (!font || !card || !buff) return;
    BUFF_ABILITY_INFO_CL entries[cItemBuffManager::kAbilityEntries];
    if (!buffs->GetCharacterBuffAbilityInfo(buff, card->GetHaveItem(), entries, true, true, nullptr)) return;
    const int index = font->getTag();
    if (index < 0 || index >= cItemBuffManager::kAbilityEntries) return;
    font->setText(entries[index].text.c_str());
    if (gStrTable) font->setColor(gStrTable->getFontColor3B("in1573"));
}

// Unlike the tool-tips, this popup closes on every command. The OK button first calls the
// full-level lucky item gain.
void cItemBuffEnchantGainPopup::onCommand(engine::Ref* sender, const char* name) {
    (void)sender;
    clickSound();
    if (name && std::string(name) == "<btn>okBtn") cMaxEnchantMsgPopup::GainLevelFullLuckyItem(nullptr);
    closePopup(nullptr);
}
