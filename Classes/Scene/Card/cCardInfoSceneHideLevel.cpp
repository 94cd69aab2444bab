// The level-less face of a table card.
#include "Scene/Card/cCardInfoScene.h"

bool cCardInfoScene::InitCardInfo_ItemInfo_HideLevel(const _ITEM_INFO* item, int grade, const stSOCKET_INFO* sockets,
                                                     bool /*showPeriod*/) {
    // The face is the table card's; only the level line stays away and no control answers.
    if (!InitCardInfo_ItemInfo_Enchant(item, grade, false, false, sockets)) return false;
    m_levelHidden = true;
    return true;
}
