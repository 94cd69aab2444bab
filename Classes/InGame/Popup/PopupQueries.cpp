/*
 * Answers the popups' questions by looking up the shared match, board, account and script objects
 * at each call. Little is kept here: the one piece of state is the toll-discount flag, which one
 * call sets and another reads and clears. Where a lookup finds nothing, the result is a neutral
 * value such as 0, -1, false or null. Build prices flow from the square's record through the
 * slot's ability to the discounted price.
 */
#include "InGame/Popup/PopupQueries.h"

#include <cstring>

#include "InGame/CObjectBlock.h"
#include "InGame/CObjectPlayer.h"
#include "InGame/CSceneGame.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/CInGameSceneLink.h"
#include "InGame/MapProcess/cMapBase.h"
#include "InGame/Popup/CUIPopUp.h"
#include "InGame/cInGameHelper.h"
#include "Script/cScriptSystem.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cStringTable.h"
#include "Util/cTutorialManager.h"
#include "Util/Data/RgnRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/cUtil.h"

namespace popupquery {

int64_t playMoney(const cPlayer* player) {
    if (!player) return 0;
    int64_t cash = 0;
    // The cash starts at an odd byte offset, so it is copied out rather than read through a
    // possibly misaligned int64_t pointer.
    std::memcpy(&cash, player->GetMatchState() + kPlayMoneyOffset, sizeof(cash));
    return cash;
}

int keptChanceCard(const cPlayer* player) {
    // The byte is read as signed, so a stored 0xFF comes back as -1; 0 also stands for no player.
    return player ? static_cast<int8_t>(player->GetMatchState()[cPlayer::kMatchChanceCard]) : 0;
}

CObjectBlock* block(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(square) : nullptr;
}

bool isBuilt(int square, int kind) {
    CObjectBlock* b = block(square);
    return b && CObjectBlock::IsStructBuild(b->getStructInfo(), kind);
}

int64_t defaultStructPrice(int square, int kind) {
    const stRgnInfo* record = CUIPopUp::squareRecord(square);
    if (!record || kind < 0 || kind >= PROPERTY_KIND_MAX) return 0;
    return record->i64Price[kind][0];
}

// The rate is in thousandths and the division drops the fraction: 999 at rate 150 gives 149, so
// the price becomes 850.
int64_t discountOf(int64_t price, int rate) { return price * rate / 1000; }

int64_t realStructPrice(int square, int kind, int clientSlot) {
    const int64_t price = defaultStructPrice(square, kind);
    return price - discountOf(price, applyAbility(kBuildDiscountAbility, clientSlot));
}

int applyAbility(int ability, int clientSlot) {
    // Both values are checked before use because ability indexes totals below. Each failed lookup
    // also gives 0, which leaves a build price undiscounted.
    if (ability < 0 || ability >= kAbilityCount || clientSlot < 0 || clientSlot > 3) return 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper || !helper->CheckPlayer(clientSlot, false)) return 0;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    int totals[kAbilityCount] = {};
    if (!items || !cUtil::getEquipTotalAbility(helper->GetPlayerInfo(clientSlot), totals)) return 0;
    return items->GetCorrectAbility(ability, totals[ability]);
}

int lapCount(int clientSlot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CObjectPlayer* piece = helper ? helper->GetPlayer(clientSlot, false) : nullptr;
    // -1 keeps a missing piece apart from one that has completed no laps.
    return piece ? piece->getSalaryCount() : -1;
}

namespace {
bool s_tollDiscount = false;
}  // namespace

void setTollDiscount() { s_tollDiscount = true; }

// Reading clears the flag, so one setTollDiscount serves one take, and setting it twice before
// that still counts once.
bool takeTollDiscount() {
    const bool set = s_tollDiscount;
    s_tollDiscount = false;
    return set;
}

bool matchSceneRuns() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data && data->getSceneGame();
}

cMapBase* mapProcess() {
    CInGameData* data = CInGameData::instanceIfAny();
    // The child lookup needs the CStateMachine side of the scene; a scene or child of another type
    // ends as null.
    auto* scene = data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
    if (!scene) return nullptr;
    return dynamic_cast<cMapBase*>(
        scene->getChildWithZorderTag(CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS));
}

bool scriptRuns() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void reportButton(int button, bool pressed) {
    if (g_pScriptSystem) g_pScriptSystem->setButtonClick(button, pressed);
}

int currentTutorial() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    return tutorials ? tutorials->getCurrentTutorial() : 0;
}

int roomMapKind() {
    cGlobal* global = cGlobal::sharedClass();
    ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    return room ? room->mapKind : -1;
}

ZqString money(int64_t amount) { return cUtil::NumToKorAccountMoney(amount, 4, false); }

ZqString text(const char* key) {
    cStringTable* texts = cStringTable::sharedClass();
    // Without a string table the key itself is shown.
    return texts ? texts->getText(key) : ZqString(key);
}

ZqString squareName(int square) {
    const stRgnInfo* record = CUIPopUp::squareRecord(square);
    if (!record) return ZqString();
    // The extra zeroed byte ends the key even when the name fills its whole field.
    char key[sizeof(record->szName) + 1] = {0};
    std::memcpy(key, record->szName, sizeof(record->szName));
    return text(key);
}

}  // namespace popupquery
