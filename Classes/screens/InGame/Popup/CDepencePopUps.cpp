// The defence card offers: against a toll and against an attack on a square.
#include <strings.h>

#include <string>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "CDepenceAttackPopUp.h"
#include "CDepenceTollPopUp.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
constexpr int kTutorialConfirm = 100;
constexpr int kSoundCardUsed = 18;
constexpr int kDefaultOpenAction = 1;

// Compares without regard to case; a null command matches nothing, so the callers need no null
// check of their own here.
bool is(const void* command, const char* name) {
    return command && strcasecmp(static_cast<const char*>(command), name) == 0;
}

// The control's own text is the format, from content: it must hold exactly the conversions the
// values fill; otherwise the values alone show (SafeFormat logs the refused format).
void fill(CUIPopUp* popup, const char* control, const char* kinds, const std::string& a, const std::string& b = "") {
    // A scene without this control is skipped quietly, so a missing text never stops the popup
    // from opening.
    auto* font = popup->getControlAsCCZqFont(control);
    if (!font) return;
    std::string out;
    // The length of kinds picks the call: "s" passes only a, "ss" passes both. It must hold at
    // least one letter, because its second character is read here.
    const bool two = kinds[1] != '\0';
    const bool ok = two ? SafeFormat::format(out, font->getText().c_str(), kinds, a.c_str(), b.c_str())
                        : SafeFormat::format(out, font->getText().c_str(), kinds, a.c_str());
    // With "ss" the fallback joins the two values with a space; with "s" it is a alone.
    if (!ok) out = two ? a + " " + b : a;
    font->setText(out.c_str());
}

// Both popups report through here, for use and for refusal alike. Without a map process nothing is
// sent, yet the callers still close their popup.
void answer(int serverPnum, int cardType, bool use) {
    if (cMapBase* map = popupquery::mapProcess()) map->NET_KEEP_CHANCE_CARD_USE(0, nullptr, serverPnum, cardType, use);
}

void playCardUsed() {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(kSoundCardUsed, false);
}
}  // namespace

// ---- against a toll ----

CDepenceTollPopUp* CDepenceTollPopUp::node() { return finishNode(new CDepenceTollPopUp); }

bool CDepenceTollPopUp::initDepenceTollPopUp(int serverPnum, int cardType, int square, long long amount) {
    m_PopupKind = kKind;
    m_ServerPnum = serverPnum;
    m_CardType = cardType;
    m_BlockIndex = square;
    m_TollAmount = amount;
    const char* scene = nullptr;
    // The scene depends on the card type, and types 26 and 40 share one. The attack popup has its
    // own table, where type 17 leads to a different scene.
    switch (cardType) {
    case 16: scene = "popDefense_4"; break;
    case 17: scene = "popDefense_1"; break;
    case kCardTollDiscount: scene = "popDefense_2"; break;
    case 26:
    case 40: scene = "popDefense_5"; break;
    default: break;
    }
    // A card without a scene would leave an empty popup with no button on the layer.
    if (!scene) {
        engine::log("toll defence: card type %d has no popup", cardType);
        return false;
    }
    // The controls come from the scene, so it has to be built before the texts below can be filled
    // in.
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    // Type 16 gets no amount. Type 20 gets two texts: for a toll of 1000, defence_text_1 takes the
    // money text of 1000 and defence_text_3 that of 500. The halving is integer division, so 1001
    // also gives 500.
    if (cardType != 16) fill(this, "<text>defence_text_1", "s", popupquery::money(amount).c_str());
    if (cardType == kCardTollDiscount) fill(this, "<text>defence_text_3", "s", popupquery::money(amount / 2).c_str());
    setCommandTarget(this, &CDepenceTollPopUp::onCommand);
    setPopupTitleEffect();
    return true;
}

void CDepenceTollPopUp::onCommand(engine::Node*, void* command) {
    // Once the match scene no longer runs, a press has no effect at all: no sound, no answer, and
    // the popup stays.
    if (!command || !popupquery::matchSceneRuns()) return;
    playCommandSound(command);
    if (is(command, "<btn>btnOk")) {
        // Kept as the game has it: the tutorial hears the confirm as not pressed.
        if (popupquery::scriptRuns()) popupquery::reportButton(kTutorialConfirm, false);
        answer(m_ServerPnum, m_CardType, true);
        // Only type 20 also sets the local toll discount; for the other types the answer sent
        // above is all that is reported.
        if (m_CardType == kCardTollDiscount) popupquery::setTollDiscount();
        playCardUsed();
        closeUiPopUp();
    } else if (is(command, "<btn>cancle")) {
        // While the tutorial script runs, cancel makes its sound but sends no answer and leaves
        // the popup open, so confirming is the way on.
        if (popupquery::scriptRuns()) return;
        answer(m_ServerPnum, m_CardType, false);
        closeUiPopUp();
    }
}

// ---- against an attack ----

namespace {
struct Prefix {
    int mapKind;
    const char* prefix;
};
// Map kinds that are not listed, such as 2 or 3, have no prefix and use the plain key.
const Prefix kPrefixes[] = {{1, "sp_"}, {4, "th_"}, {5, "ad_"},  {6, "co_"},  {7, "zo_"},  {8, "te_"}, {9, "bd_"},
                            {10, "fz_"}, {11, "cr_"}, {12, "wc_"}, {13, "fs_"}, {15, "pt_"}, {16, "wf_"}};
struct AttackKey {
    int attackType;
    const char* key;
};
const AttackKey kAttackKeys[] = {{11, "s1194"}, {12, "s1196"}, {13, "s1198"}, {14, "s1200"},
                                 {15, "s1202"}, {18, "s1208"}, {19, "s1210"}};
}  // namespace

// The key is the map's prefix followed by the attack's key: attack 11 gives "th_s1194" on map kind
// 4 and plain "s1194" on map kind 2.
ZqString CDepenceAttackPopUp::attackNameKey(int mapKind, int attackType) {
    const char* key = nullptr;
    for (const AttackKey& k : kAttackKeys)
        if (k.attackType == attackType) key = k.key;
    // Leaving before the prefix is added keeps an attack without a name, such as 16, from
    // returning a bare "th_".
    if (!key) return ZqString();
    ZqString name;
    for (const Prefix& p : kPrefixes)
        if (p.mapKind == mapKind) name = p.prefix;
    name += key;
    return name;
}

CDepenceAttackPopUp* CDepenceAttackPopUp::node() { return finishNode(new CDepenceAttackPopUp); }

bool CDepenceAttackPopUp::initDepenceAttackPopUp(int serverPnum, int cardType, int square, int attackType) {
    m_PopupKind = kKind;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Checked before the fields are stored, so a refusal here leaves them at -1.
    if (!helper || !helper->GetMyPlayerInfoInGame()) return false;
    m_ServerPnum = serverPnum;
    m_CardType = cardType;
    m_BlockIndex = square;
    m_AttackType = attackType;
    const ZqString key = attackNameKey(popupquery::roomMapKind(), attackType);
    // An empty key is not looked up; the attack name then stays empty.
    const std::string attack = key.IsEmpty() ? std::string() : popupquery::text(key.c_str()).c_str();
    const char* scene = nullptr;
    bool withText = false;
    // Types 16 and 17 have a text that names the square and the attack. The scene for type 20 is
    // shown as it is, with nothing filled in.
    switch (cardType) {
    case 16: scene = "popDefense_4"; withText = true; break;
    case 17: scene = "popDefense_3"; withText = true; break;
    case 20: scene = "popDefense_2"; break;
    default: break;
    }
    if (!scene) {
        engine::log("attack defence: card type %d has no popup", cardType);
        return false;
    }
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    // The order is fixed: the square's name fills the first conversion of the control's text and
    // the attack's name the second.
    if (withText) fill(this, "<text>defence_text_1", "ss", popupquery::squareName(square).c_str(), attack);
    setCommandTarget(this, &CDepenceAttackPopUp::onCommand);
    return true;
}

// Unlike the toll popup, this one lets cancel through while a tutorial script runs, so both
// buttons answer and close.
void CDepenceAttackPopUp::onCommand(engine::Node*, void* command) {
    if (!command || !popupquery::matchSceneRuns()) return;
    playCommandSound(command);
    if (is(command, "<btn>btnOk")) {
        answer(m_ServerPnum, m_CardType, true);
        playCardUsed();
        closeUiPopUp();
    } else if (is(command, "<btn>cancle")) {
        answer(m_ServerPnum, m_CardType, false);
        closeUiPopUp();
    }
}
