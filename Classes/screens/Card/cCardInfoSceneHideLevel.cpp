// The level-less faces of a table card: a picture, or a button reporting to a handler.
#include "cCardInfoScene.h"
#include "model/Data/ItemRecords.h"

// Shows a card from table data alone. An owned UID of 0 marks it as nobody's card, so the equip
// and treasure updates find nothing to show. Level -1 is set both in the member and in the steps
// passed to drawFront.
bool cCardInfoScene::InitCardInfo_ItemInfo_HideLevel(const _ITEM_INFO* item, int grade, const stSOCKET_INFO* sockets,
                                                     bool period) {
    if (!item || !haveTables()) return false;
    m_ownedItemUID = 0;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = grade;
    // Keeps the pointer, not a copy, so the socket data must outlive this face's use of it.
    m_sockets = sockets;
    m_level = -1;
    m_levelHidden = true;
    InitCardBack(item->characterType, grade);
    InitCardBackUserData(this, 0);
    Steps steps;
    steps.level = -1;
    drawFront(item, grade, steps);
    // The empty handler and touchOff make the sockets display only.
    if (sockets) InitJewelSocket(0, sockets, Handler(), true);
    InitName(item);
    if (period) InitExpiredTime(false);
    InitCardExplain();
    return true;
}

bool cCardInfoScene::InitCardInfo_ItemInfo_HideLevel_Button(const _ITEM_INFO* item, int grade, const Handler& handler,
                                                            bool period) {
    // An empty handler is refused before any member changes, so a failed call leaves the face as
    // it was.
    if (!item || !handler || !haveTables()) return false;
    m_ownedItemUID = 0;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = grade;
    m_level = -1;
    m_levelHidden = true;
    InitCardBack(item->characterType, grade, handler);
    InitCardBackUserData(this, 0);
    Steps steps;
    steps.level = -1;
    drawFront(item, grade, steps);
    InitName(item);
    if (period) InitExpiredTime(false);
    InitCardExplain();
    return true;
}
