// The payment offers: take-over, tax, island escape and the skill cost offer.
#include <strings.h>

#include <cstring>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "CCostYesOrNoChoicePopUp.h"
#include "CEscapeIslandPopUp.h"
#include "CTakeoverPopUp.h"
#include "CTaxPopUp.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/cSoundManager.h"

namespace {
// These two codes go to popupquery::reportButton while a script runs: confirm together with true,
// cancel together with false.
constexpr int kTutorialConfirm = 100;
constexpr int kTutorialCancel = 124;
constexpr int kSoundEscapeCard = 22;
constexpr int kDefaultOpenAction = 1;

// A null command matches no name, and upper and lower case count as equal.
bool is(const void* command, const char* name) {
    return command && strcasecmp(static_cast<const char*>(command), name) == 0;
}

// The const_cast only satisfies the char* parameter of changeCtrlMultiScene. The string belongs to
// value, which outlives the call.
void write(CUIPopUp* popup, const char* control, const ZqString& value) {
    popup->changeCtrlMultiScene(popup, control, "<text>", const_cast<char*>(value.c_str()));
}
void writeMoney(CUIPopUp* popup, const char* control, int64_t amount) {
    write(popup, control, popupquery::money(amount));
}

// A false result means there are no controls to fill, so each init returns before it writes
// anything.
bool build(CUIPopUp* popup, const char* file, const char* scene) {
    return popup->initWithMultiSceneOfFileForIngame(file, scene, false,
                                                    static_cast<ePopupOpenActionType>(kDefaultOpenAction));
}
}  // namespace

// ---- take-over ----

CTakeoverPopUp* CTakeoverPopUp::node() { return finishNode(new CTakeoverPopUp); }

// With cash 1000, price 600 and discount 100, the ordinary offer shows a cost of 500 and a
// remaining balance of 500. The offer type changes only the cost and the balance; the price and
// discount rows are written the same way for every type.
bool CTakeoverPopUp::initTakeoverPopUp(long long cash, long long price, long long discount, int offerType, int square,
                                       long long fixedCost) {
    m_PopupKind = kKind;
    if (!build(this, kFile, "popBankrup_2")) return false;
    preventTouchInside(false);
    setCommandTarget(this, &CTakeoverPopUp::onCommand);
    writeMoney(this, "<text>takeovercostValue", price);
    writeMoney(this, "<text>taxdiscountValue", discount);
    writeMoney(this, "<_text>okCost", price - discount);
    // A fixed offer ignores price and discount for the amount to pay: cash 1000 with fixedCost 300
    // shows cost 300 and balance 700.
    if (offerType == kOfferFixed) {
        writeMoney(this, "<text>subNum_1", cash - fixedCost);
        writeMoney(this, "<_text>okCost", fixedCost);
    } else {
        writeMoney(this, "<text>subNum_1", cash + discount - price);
        writeMoney(this, "<_text>okCost", price - discount);
    }
    // The layout's own text serves as the template. "%s" is a plain marker swapped for the
    // square's name; no printf-style formatting takes place.
    if (auto* body = getControlAsCCZqFont("<text>popText_1")) {
        ZqString text = body->getText();
        text.Replace("%s", popupquery::squareName(square).c_str());
        body->setText(text.c_str());
    }
    // This must follow the branch above, because a free offer also passes through the else part
    // and has to overwrite its numbers: the balance becomes the untouched cash and the cost
    // becomes a text.
    if (offerType == kOfferFree) {
        writeMoney(this, "<text>subNum_1", cash);
        write(this, "<_text>okCost", popupquery::text("s10431"));
        setPopupTitleEffect();
    }
    return true;
}

// Outside a running match scene the command is dropped altogether and the popup stays open. An
// unknown command also leaves it open.
void CTakeoverPopUp::onCommand(engine::Node*, void* command) {
    if (!command || !popupquery::matchSceneRuns()) return;
    playCommandSound(command);
    cMapBase* map = popupquery::mapProcess();
    if (is(command, "<btn>cancle")) {
        // A running script does not accept a refusal: the press is reported, nothing is sent and
        // the offer stays up.
        if (popupquery::scriptRuns()) {
            popupquery::reportButton(kTutorialCancel, false);
            return;
        }
        if (map) map->NET_TAKE_OVER(0, nullptr, false);
        closeUiPopUp();
    } else if (is(command, "<btn>ok")) {
        if (popupquery::scriptRuns()) popupquery::reportButton(kTutorialConfirm, true);
        // Without a map process there is nothing to send through, yet the popup still closes.
        if (map) map->NET_TAKE_OVER(0, nullptr, true);
        closeUiPopUp();
    }
}

// ---- tax ----

CTaxPopUp* CTaxPopUp::node() { return finishNode(new CTaxPopUp); }

// With cash 1000, tax 300 and discount 50 the rows read 300, -50, 250 to pay and 750 left. The
// discount is negated for display only.
bool CTaxPopUp::initTaxPopUp(long long cash, long long tax, long long discount) {
    m_PopupKind = kKind;
    if (!build(this, kFile, "popTax_1")) return false;
    setCommandTarget(this, &CTaxPopUp::onCommand);
    writeMoney(this, "<text>subNum_1", tax);
    writeMoney(this, "<text>taxdiscountValue", -discount);
    writeMoney(this, "<_text>tax", tax - discount);
    writeMoney(this, "<text>rondelvalue", cash + discount - tax);
    return true;
}

// Tax cannot be refused, so the command's name is not looked at: any command sends the tax check
// and closes.
void CTaxPopUp::onCommand(engine::Node*, void* command) {
    if (!command) return;
    playCommandSound(command);
    if (cMapBase* map = popupquery::mapProcess()) map->NET_TAX_CHECK(0, nullptr);
    closeUiPopUp();
}

// ---- island escape ----

CEscapeIslandPopUp* CEscapeIslandPopUp::node() { return finishNode(new CEscapeIslandPopUp); }

// The player whose turn it is must be known before the scene is built, since the discount, the
// cash and the kept card are all read from that player. Missing region or room data also ends in
// false, after the scene is built but before the command target is set.
bool CEscapeIslandPopUp::initEscapeIslandPopUp() {
    m_PopupKind = kKind;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* player = helper ? helper->GetMyControlPlayerInfoByNowTurn() : nullptr;
    if (!player) return false;
    if (!build(this, kFile, "popIsland_1")) return false;
    cGlobal* global = cGlobal::sharedClass();
    CRgnInfo* regions = global->getRgnInfo();
    ROOMINFO* room = global->getRoomInfo();
    if (!regions || !room) return false;
    // The discount rate comes from the ability of the player's own slot, the base charge from the
    // room's seed type.
    const int rate = popupquery::applyAbility(kIslandDiscountAbility, player->GetClientSlot());
    int64_t discount = 0;
    m_escapeCost = escapeCost(regions->GetEscapeCharge(room->seedType), rate, &discount);
    writeMoney(this, "<_text>escCost", m_escapeCost);
    writeMoney(this, "<_text>cost", discount);
    setCommandTarget(this, &CEscapeIslandPopUp::onCommand);
    // The pay button is compared with the discounted cost, not the full charge. Cash equal to the
    // cost keeps it enabled.
    if (popupquery::playMoney(player) < m_escapeCost) {
        if (auto* pay = getControlAsCCZqMenuItemSprite("<btn>btn_2")) pay->setEnabled(false);
    }
    // The card button stays usable only while the card kept by the player is the escape card.
    if (popupquery::keptChanceCard(player) != popupquery::kEscapeCard) {
        if (auto* card = getControlAsCCZqMenuItemSprite("<btn>btn_3")) card->setEnabled(false);
    }
    return true;
}

// Returns what is left to pay and, when discount is not null, also stores the amount taken off. If
// discountOf gives 200 for a charge of 1000, the result is 800.
int64_t CEscapeIslandPopUp::escapeCost(int64_t charge, int rate, int64_t* discount) {
    const int64_t off = popupquery::discountOf(charge, rate);
    if (discount) *discount = off;
    return charge - off;
}

void CEscapeIslandPopUp::onCommand(engine::Node*, void* command) {
    if (!command || !popupquery::matchSceneRuns()) return;
    playCommandSound(command);
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>btn_1") || is(name, "<btn>btn_2") || is(name, "<btn>btn_3")) {
        // The choice is read from the last character of the name: "<btn>btn_2" gives '2' - '1' =
        // 1, so the three buttons send 0, 1 and 2. A renamed button must still end in its single
        // digit.
        const int choice = name[strlen(name) - 1] - '1';
        if (cMapBase* map = popupquery::mapProcess()) map->NET_ISLAND_CHARGE_PAY(0, nullptr, choice);
        // The card sound is played even when there is no map process to send the choice through.
        if (is(name, "<btn>btn_3")) {
            if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(kSoundEscapeCard, false);
        }
    }
    // Kept as the game has it: any command closes the island popup, also one that sends nothing.
    closeUiPopUp();
}

// ---- skill cost ----

namespace {
// One row of the skill offer: the text keys for title and body, and the scene control that labels
// the button.
struct CostTexts {
    const char* title;
    const char* text;
    const char* label;
};
// By popup type 1..4.
const CostTexts kCostTexts[] = {{"v68_1088", "v68_1089", "<scene>btntext_contract"},
                                {"v68_1094", "v68_1095", "<scene>btntext_call"},
                                {"v68_1096", "v68_1097", "<scene>btntext_defend"},
                                {"v68_1108", "v68_1109", "<scene>btntext_invite"}};
// By skill type 177..181.
const signed char kPopupTypeBySkill[] = {1, 3, 0, 2, 4};
// Skill type that maps to index 0 of kPopupTypeBySkill; the two must be changed together.
constexpr int kFirstCostSkill = 177;
}  // namespace

CCostYesOrNoChoicePopUp* CCostYesOrNoChoicePopUp::node() { return finishNode(new CCostYesOrNoChoicePopUp); }

// Skill 178 gives index 1 and so popup type 3, while 182 gives index 5, is out of range and
// returns kTypeNone. Skill 179 maps to 0 because the landmark popup serves it. sizeof equals the
// number of entries only because each is one byte wide; a wider element type would need a
// division.
int CCostYesOrNoChoicePopUp::SkillTypeToPopupType(int skillType) {
    const int i = skillType - kFirstCostSkill;
    if (i < 0 || i >= static_cast<int>(sizeof(kPopupTypeBySkill))) return kTypeNone;
    return kPopupTypeBySkill[i];
}

// The two unnamed integers are accepted but not used. skillType does not influence the display; it
// is kept so that the answer can name the skill.
bool CCostYesOrNoChoicePopUp::initCCostYesOrNoChoicePopUp(int popupType, long long cash, int, int, int skillType,
                                                          long long cost) {
    m_PopupKind = kKind;
    m_SkillType = skillType;
    if (!build(this, kFile, "popSkill")) return false;
    preventTouchInside(false);
    setCommandTarget(this, &CCostYesOrNoChoicePopUp::onCommand);
    // All labels are hidden first, so that at most the one belonging to popupType is visible
    // afterwards.
    for (const CostTexts& t : kCostTexts) setSceneCtrlisVisible(t.label, false);
    writeMoney(this, "<text>subNum_1", cash - cost);
    writeMoney(this, "<_text>okCost", cost);
    const char* title = "";
    const char* body = "";
    // Types start at 1 and the table at 0, so type 3 reads row 2, the defend texts. A type outside
    // the range skips the table and leaves every label hidden.
    if (popupType >= kTypeContract && popupType <= kTypeInvite) {
        const CostTexts& t = kCostTexts[popupType - 1];
        setSceneCtrlisVisible(t.label, true);
        title = t.title;
        body = t.text;
    }
    write(this, "<text>popName", *title ? popupquery::text(title) : ZqString());
    write(this, "<text>popText_1", *body ? popupquery::text(body) : ZqString());
    write(this, "<text>popText_2", popupquery::text("v68_1090"));
    write(this, "<text>subTitle_1", popupquery::text("v68_1091"));
    return true;
}

// The yes or no goes out together with m_SkillType. As in the take-over, commands other than the
// two buttons change nothing.
void CCostYesOrNoChoicePopUp::onCommand(engine::Node*, void* command) {
    if (!command || !popupquery::matchSceneRuns()) return;
    playCommandSound(command);
    cMapBase* map = popupquery::mapProcess();
    if (is(command, "<btn>cancle")) {
        // During a script the refusal is swallowed without a report, unlike in the take-over
        // offer.
        if (popupquery::scriptRuns()) return;
        if (map) map->NET_COST_YES_OR_NO_CHOICE_DONE(0, nullptr, false, m_SkillType);
        closeUiPopUp();
    } else if (is(command, "<btn>ok")) {
        if (popupquery::scriptRuns()) popupquery::reportButton(kTutorialConfirm, true);
        if (map) map->NET_COST_YES_OR_NO_CHOICE_DONE(0, nullptr, true, m_SkillType);
        closeUiPopUp();
    }
}
