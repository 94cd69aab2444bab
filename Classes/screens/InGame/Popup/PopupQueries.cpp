/*
 * Answers the popups' questions about the running match by asking singletons and globals at the
 * moment of the call, so no result is stored here. Lookups that go through an object which may be
 * absent test it first and fall back to a neutral value such as 0, -1, false, null or an empty
 * text. A popup can therefore ask without first checking that a match scene, board or square
 * exists.
 */
#include "PopupQueries.h"

#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "CUIPopUp.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cUtil.h"

namespace popupquery {

int64_t playMoney(const cPlayer* player) { return player ? player->GetPlayMoney() : 0; }

int keptChanceCard(const cPlayer* player) { return player ? player->GetKeptChanceCard() : 0; }

CObjectBlock* block(int square) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(square) : nullptr;
}

// False covers both an unbuilt structure and a missing square.
bool isBuilt(int square, int kind) {
    CObjectBlock* b = block(square);
    return b && CObjectBlock::IsStructBuild(b->getStructInfo(), kind);
}

int64_t defaultStructPrice(int square, int kind) {
    CObjectBlock* b = block(square);
    return b ? b->getDefaultStructPrice(kind) : 0;
}

// Subtracts the discounted price from the full one, so the result is the amount saved, not the
// amount to pay: 100000 at rate 150 gives 15000.
int64_t discountOf(int64_t price, int rate) { return price - CObjectBlock::discounted(price, rate); }

int64_t realStructPrice(int square, int kind, int clientSlot) {
    CObjectBlock* b = block(square);
    return b ? b->getRealStructPrice(kind, clientSlot) : 0;
}

int applyAbility(int ability, int clientSlot) { return CObjectBoard::GetApplyAbility(ability, clientSlot); }

int lapCount(int clientSlot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CObjectPlayer* piece = helper ? helper->GetPlayer(clientSlot, false) : nullptr;
    // The -1 keeps a missing piece apart from a lap count of 0.
    return piece ? piece->getSalaryCount() : -1;
}

void setTollDiscount() {
    if (g_pObjBoard) g_pObjBoard->setTollDiscountFlag(true);
}

bool matchSceneRuns() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data && data->getSceneGame();
}

// Both casts give null on a type mismatch as well as on null input, so a scene that is no state
// machine, or a node under that z-order and tag that is no map process, also ends as null. The
// pointer is borrowed from the scene's children; the caller does not own it.
cMapBase* mapProcess() {
    CInGameData* data = CInGameData::instanceIfAny();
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
    // Without a room the answer is -1 rather than 0, so it cannot be mistaken for a map kind
    // numbered 0.
    return room ? room->mapKind : -1;
}

ZqString money(int64_t amount) { return cUtil::NumToKorAccountMoney(amount, 4, false); }

ZqString text(const char* key) {
    cStringTable* texts = cStringTable::sharedClass();
    // Without the string table the key itself becomes the text, so a label shows its key instead
    // of staying blank.
    return texts ? texts->getText(key) : ZqString(key);
}

ZqString squareName(int square) {
    const stRgnInfo* record = CUIPopUp::squareRecord(square);
    if (!record) return ZqString();
    // The buffer is one byte longer than the name field and zero-filled, so a name that uses the
    // whole field without a terminator still ends properly: a full field of 20 bytes would be
    // closed by the 21st.
    char key[sizeof(record->szName) + 1] = {0};
    std::memcpy(key, record->szName, sizeof(record->szName));
    return text(key);
}

}  // namespace popupquery
