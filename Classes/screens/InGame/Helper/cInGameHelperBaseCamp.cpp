// The conquest map's attack on a base camp, summed over the square records of the match.
#include <cmath>

#include "wire/StructInfo.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"

// Adds up the attack terms as a double, takes a percentage off and returns the whole part. Without
// the region table, the room, the match data or a player in the slot the result is 0.
int cInGameHelper::GetTotalBaseCampDamageValue(int slot, int camp, int target) const {
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    CInGameData* data = CInGameData::instanceIfAny();
    if (!rgn || !room || !data || !GetPlayerInfo(slot)) return 0;
    // Zeroed first, so a square without a block enters the sums as a blank record.
    stSTRUCT_INFO squares[MAX_BOARD_BLOCK_NUM] = {};
    for (int i = 0; i < MAX_BOARD_BLOCK_NUM; ++i)
        if (CObjectBlock* block = data->getObjectBlock(i)) squares[i] = block->getStructInfo();
    // Each index is checked by itself: a camp or target out of range, such as -1, drops its own
    // terms and the rest still count.
    const bool campOk = camp >= 0 && camp < MAX_BOARD_BLOCK_NUM;
    const bool targetOk = target >= 0 && target < MAX_BOARD_BLOCK_NUM;
    const int seed = room->seedType;
    const int server = GetServPNum_ByPN(slot);
    int landmarkAttack = 0, structAttack = 0;
    double x = GetCardGradeDamageValue(slot);
    x += rgn->GetOwendStructAttack(squares, seed, server, landmarkAttack, structAttack);
    x += getApplySkillValue(50, slot, true);
    if (campOk) x += squares[camp].iBaseCampAttack + squares[camp].iBaseCampEnergy;
    if (targetOk) x += rgn->GetBomberAttack(squares[target]);
    x += rgn->GetTempBaseCampAttack(squares, seed, server, 0);
    const int reduce = targetOk ? rgn->GetOwendTourBeachReduce(squares, seed, squares[target].OwnerServPNum) : 0;
    // With x = 250 and reduce = 15, 250 - 37.5 = 212.5 gives 212.
    return static_cast<int>(std::trunc(x - x * reduce / 100.0));
}
