// The landmark and tourist-square purchase offers.
#include <strings.h>

#include "model/Data/PosType.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "CPurchaseLandMarkPopUp.h"
#include "CPurchaseTouristPopUp.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/SkillManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kTutorialConfirm = 100;
constexpr int kTutorialCancel = 124;
constexpr int kBuildDiscountAbility = popupquery::kBuildDiscountAbility;

bool is(const void* command, const char* name) {
    return command && strcasecmp(static_cast<const char*>(command), name) == 0;
}
void write(CUIPopUp* popup, const char* control, const ZqString& value) {
    popup->changeCtrlMultiScene(popup, control, "<text>", const_cast<char*>(value.c_str()));
}
void writeMoney(CUIPopUp* popup, const char* control, int64_t amount) {
    write(popup, control, popupquery::money(amount));
}
// Finds the player who decides on this offer by the server's player number. It gives null without
// a helper, and both inits then refuse to open.
cPlayer* deciding(int serverPnum) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? helper->GetControlledPlayerInfoByServerPnum(serverPnum) : nullptr;
}
}  // namespace

// ---- landmark ----

CPurchaseLandMarkPopUp* CPurchaseLandMarkPopUp::node() { return finishNode(new CPurchaseLandMarkPopUp); }

// Player and square record are checked before the scene is built, because price, toll and discount
// depend on them. The answer data is stored beforehand and is read again in onCommand.
bool CPurchaseLandMarkPopUp::initPurchaseLandMarkPopUp(int square, int serverPnum, int askFlags, int skillType) {
    m_PopupKind = kKind;
    m_BlockIndex = square;
    m_AskFlags = askFlags;
    m_SkillType = skillType;
    cPlayer* player = deciding(serverPnum);
    if (!player) return false;
    const stRgnInfo* record = squareRecord(square);
    if (!record) return false;
    if (!initWithMultiSceneOfFileForIngame(kFile, "popBuyLandMark", false, kPopupOpenActionType_None)) return false;
    preventTouchInside(false);
    setBlockToViewAction(square);
    setCommandTarget(this, &CPurchaseLandMarkPopUp::onCommand);
    setCityName(square);
    const int rate = popupquery::applyAbility(kBuildDiscountAbility, player->GetClientSlot());
    int64_t toll = 0;
    // The toll shown is a sum over every property kind from land to landmark, taking column 2 of
    // each price row.
    for (int k = PROPERTY_LAND; k <= PROPERTY_LANDMARK; ++k) toll += record->i64Price[k][2];
    // The free flag is tested as a bit, so flags of 3 also give price 0.
    int64_t price = (askFlags & kFlagFree) ? 0 : popupquery::defaultStructPrice(square, PROPERTY_LANDMARK);
    // During a script the discount is 0 and the full price is shown.
    int64_t discount = popupquery::scriptRuns() ? 0 : popupquery::discountOf(price, rate);
    // The multiplier tag belongs to the skill offer alone, so it is hidden first and shown again
    // only in the branch below.
    setSceneCtrlisVisible("<scene>tag", false);
    setSceneCtrlisVisible("<_text>tag_num", false);
    if (skillType == kSkillLandmark) {
        setSceneCtrlisVisible("<scene>tag", true);
        setSceneCtrlisVisible("<_text>tag_num", true);
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
        const stSKILL_TYPE* skill = skills ? skills->GetstSKILL_TYPE(static_cast<SKILL_TYPE>(kSkillLandmark)) : nullptr;
        // The multiplier comes from the skill record. Without it no price can be stated, so the
        // init fails even though the scene is already built.
        if (!skill) {
            engine::log("landmark offer: no record of skill type %d", kSkillLandmark);
            return false;
        }
        // Integer division turns the stored value into a whole factor: 200 gives 2, and 250 gives
        // 2 as well.
        const int times = skill->chk_prev_val / 100;
        write(this, "<_text>tag_num", cUtil::NumToString(times, -1, "_"));
        write(this, "<text>toolTip_1", popupquery::text("v68_1093"));
        // Price and discount are scaled by the same factor, which keeps their ratio. A price of
        // 1000 with discount 100 and factor 2 becomes 2000 and 200, so 1800 is to be paid.
        price *= times;
        discount *= times;
    }
    writeMoney(this, "<text>buildcostValue", price);
    writeMoney(this, "<text>costdiscountValue", -discount);
    writeMoney(this, "<_text>okValue", price - discount);
    writeMoney(this, "<text>tollsValue", toll);
    if (askFlags == kFlagFree) write(this, "<_text>okValue", popupquery::text("s10431"));
    return true;
}

// Besides a running match scene this needs the player's own in-game record; otherwise the command
// is dropped and the popup stays open.
void CPurchaseLandMarkPopUp::onCommand(engine::Node*, void* command) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!command || !popupquery::matchSceneRuns() || !helper || !helper->GetMyPlayerInfoInGame()) return;
    playCommandSound(command);
    // The cells are cleared on each command, so a refusal goes out with no building marked.
    m_StructCell = stSTRUCT_CELL{};
    cMapBase* map = popupquery::mapProcess();
    const bool yes = is(command, "<btn>ok");
    if (!yes && !is(command, "<btn>cancel")) return;
    // A running script blocks the refusal here, before anything is sent or closed.
    if (!yes && popupquery::scriptRuns()) {
        popupquery::reportButton(kTutorialCancel, false);
        return;
    }
    if (yes) m_StructCell.cCell[PROPERTY_LANDMARK] = 1;
    if (map) {
        // An offer made by a skill is answered as a skill cost choice, which carries no square or
        // cells. An ordinary offer is answered as a building change on m_BlockIndex.
        if (m_SkillType >= 1) map->NET_COST_YES_OR_NO_CHOICE_DONE(0, nullptr, yes, m_SkillType);
        else map->NET_CHANGE_STRUCT(0, nullptr, m_BlockIndex, yes, m_StructCell);
    }
    closeUiPopUp();
    if (yes && popupquery::scriptRuns()) popupquery::reportButton(kTutorialConfirm, true);
}

// ---- tour and beach squares ----

CPurchaseTouristPopUp* CPurchaseTouristPopUp::node() { return finishNode(new CPurchaseTouristPopUp); }

// All lookups come first, so a refusal at that point leaves the popup's fields untouched.
bool CPurchaseTouristPopUp::initPurchaseTouristPopUp(int square, int serverPnum) {
    cPlayer* player = deciding(serverPnum);
    const stRgnInfo* record = squareRecord(square);
    if (!player || !CInGameData::getMapData() || !record) return false;
    m_BlockIndex = square;
    m_PopupKind = kKind;
    // Every position type other than Tour gets the pink scene.
    const char* scene = record->iPosType == PosType_Tour ? "popBuyTourist" : "popBuyTourist_pink";
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, kPopupOpenActionType_None)) return false;
    preventTouchInside(false);
    setBlockToViewAction(square);
    setCommandTarget(this, &CPurchaseTouristPopUp::onCommand);
    const int64_t toll = record->i64Price[PROPERTY_LAND][2];
    // The toll doubles with each further visit: a land toll of 500 is shown as 500, 1000 and 2000.
    writeMoney(this, "<text>1visit", toll);
    writeMoney(this, "<text>2visit", 2 * toll);
    writeMoney(this, "<text>3visit", 4 * toll);
    const int rate = popupquery::applyAbility(kBuildDiscountAbility, player->GetClientSlot());
    const int64_t price = popupquery::defaultStructPrice(square, PROPERTY_LAND);
    // Unlike the landmark offer, this one applies the discount during a script too.
    const int64_t discount = popupquery::discountOf(price, rate);
    writeMoney(this, "<text>buildcostValue", price);
    writeMoney(this, "<text>costdiscountValue", -discount);
    writeMoney(this, "<_text>okValue", price - discount);
    // Price minus discount is taken from the cash: 5000 - 2000 + 200 leaves 3200.
    writeMoney(this, "<text>balanceValue", popupquery::playMoney(player) - price + discount);
    setCityName(square);
    return true;
}

// Clears the cells, then answers with the square and the choice. Unknown commands send nothing and
// keep the offer open.
void CPurchaseTouristPopUp::onCommand(engine::Node*, void* command) {
    if (!command || !popupquery::matchSceneRuns()) return;
    playCommandSound(command);
    m_StructCell = stSTRUCT_CELL{};
    cMapBase* map = popupquery::mapProcess();
    if (is(command, "<btn>ok")) {
        // These squares are bought through the land cell alone; no other cell is set.
        m_StructCell.cCell[PROPERTY_LAND] = 1;
        if (map) map->NET_CHANGE_STRUCT(0, nullptr, m_BlockIndex, true, m_StructCell);
        closeUiPopUp();
        if (popupquery::scriptRuns()) popupquery::reportButton(kTutorialConfirm, true);
    } else if (is(command, "<btn>cancel")) {
        if (popupquery::scriptRuns()) {
            popupquery::reportButton(kTutorialCancel, false);
            return;
        }
        if (map) map->NET_CHANGE_STRUCT(0, nullptr, m_BlockIndex, false, m_StructCell);
        closeUiPopUp();
    }
}
