// The family home's furniture answers: a furniture placed, a furniture list, a buff taken, the
// buff counts, a furniture's time extended, and the family ring.
#include <cstring>
#include <map>

#include "client/cNet.h"
#include "FamilyHomeLists.h"
#include "cFamilyAcquisitionBuffPopup.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "screens/Family/cFamilySafePopup.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "shell/cPopupHost.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

namespace {
// A record's size on the wire, taken straight from the struct. The handlers below copy whole
// records with memcpy, so a field added to stFurniture shifts each offset that follows a record.
constexpr int kFurnitureSize = static_cast<int>(sizeof(stFurniture));
constexpr int kBuffActive = 2;  // FM_FBT_ACTIVE

// False while the lobby holds no player info, so an answer that arrives then is treated as another
// user's.
bool isMe(int64_t uid) {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me && me->GetUserInfo()->userUID == uid;
}

// Null when no popup carries the tag or when the one found is of another type; callers have to
// test the result before using it.
cFurnitureInfoPopup* furniturePopup() {
    return dynamic_cast<cFurnitureInfoPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo));
}

void closeFurniturePopup() { cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagFurnitureInfo); }

// The caller passes a popup it has already tested, since the pointer is used here without a check.
void refreshFurniturePopup(cFurnitureInfoPopup* popup) {
    popup->updateDefaultFurnitureInfo();
    popup->updateFurnitureInfoByChangeList();
    popup->updateSelectedChangeList();
    popup->UpdateScroll();
}
}  // namespace

// Handles an open info popup after a furniture change. It closes when the change is the user's own
// and that furniture's buff is active; in the other cases it stays open and is redrawn from the
// current data. An id of 0 or below, or no open popup, does nothing.
void cFamilyHomeScene::setFurnitureInfoByBuffEnd(int furnitureID, bool mine) {
    if (furnitureID <= 0) return;
    cFurnitureInfoPopup* popup = furniturePopup();
    if (!popup) return;
    if (mine && cFamilyManager::sharedClass()->getIsActiveFurnitureBuff(furnitureID)) {
        closeFurniturePopup();
        return;
    }
    refreshFurniturePopup(popup);
}

// The slot's widget shows the record and checks its buff effect again.
void cFamilyHomeScene::showFurnitureRecord(const stFurniture& record) {
    // The slot is worked out from the furniture id, so the record needs no slot field. Without a
    // widget for that slot the record is simply not shown; storing it in the manager is the
    // caller's job.
    if (cFamilyFurniture* widget = getFamilyFurnitureByIndex(cFamilyFurniture::slotOfFurniture(record.iFurnitureID))) {
        widget->setFurnitureInfo(record);
        widget->playFurnitureBuffEffect(false);
    }
}

// int64 user, 29-byte furniture, int32 the furniture taken out of its slot (0 none).
void cFamilyHomeScene::OnFAMILY_CHANGE_FURNITURE(char* body, int) {
    int64_t uid = 0;
    stFurniture record{};
    int32_t takenOut = 0;
    std::memcpy(&uid, body, 8);
    std::memcpy(&record, body + 8, sizeof record);
    // The taken-out id follows the record, at byte 8 + 29 = 37, so a body holds 41 bytes.
    std::memcpy(&takenOut, body + 8 + kFurnitureSize, 4);
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->updateFurniture(&record);
    if (takenOut > 0) family->uninstallFurniture(takenOut);
    // The placed record is stored once more after the uninstall, so the last write for it is the
    // server's own data. Keep this call behind the uninstall.
    family->updateFurniture(&record);
    const int id = record.iFurnitureID;
    // The manager is brought up to date whichever scene is showing; the selection, the widget and
    // the notice need the home on screen.
    if (isCurrent()) {
        cGlobal::sharedClass()->setSelectItemInfoUID(id);
        if (cFamilyFurniture* widget = getFamilyFurnitureByIndex(cFamilyFurniture::slotOfFurniture(id)))
            widget->changeFurniture(record, this, true);
        cFamilyMessageBox::showNotice(isMe(uid) ? "v64_1389" : "v64_1114");
        setFurnitureInfoByBuffEnd(id, isMe(uid));
    }
    closeFurniturePopup();
}

// int32 own-list flag, uint16 count, count x 29-byte furniture. An empty list changes nothing.
void cFamilyHomeScene::OnFAMILY_FURNITURE_LIST(char* body, int length) {
    int32_t own = 0;
    uint16_t count = 0;
    std::memcpy(&own, body, 4);
    std::memcpy(&count, body + 4, 2);
    // The six bytes are the flag and the count. Three records need 3 x 29 = 87 bytes behind them,
    // so a body of 93 passes and one of 92 is logged and read as empty, rather than in part.
    if (length - 6 < count * kFurnitureSize) {
        engine::logError("family furniture list: %d records do not fit %d bytes", count, length);
        count = 0;
    }
    // The records are gathered by furniture id first, so the stored list is replaced in one step
    // and not while the body is still being read.
    std::map<int, stFurniture> list;
    for (int i = 0; i < count; ++i) {
        stFurniture record{};
        std::memcpy(&record, body + 6 + i * kFurnitureSize, sizeof record);
        list.emplace(record.iFurnitureID, record);  // a later equal id is dropped
    }
    if (!list.empty()) {
        // The user's own list belongs to the manager and is followed by a request for the buff
        // counts. A visited family's list stays in the scene, apart from the user's own data.
        if (own != 0) {
            cFamilyManager::sharedClass()->setFurnitureList(list);
            cNet::sharedClass()->SendCS_FAMILY_FUNITURE_BUFFCOUNT();
        } else {
            m_mapVisitFurniture = list;
        }
        // Runs after the list is stored, and the flag tells it which of the two homes to build.
        if (isCurrent()) initHomeFurniture(own != 0);
    }
    // Happens for an empty or rejected list as well; the popup then shows the data already held.
    if (cFurnitureInfoPopup* popup = furniturePopup()) refreshFurniturePopup(popup);
}

// int64 user, int32 the user's count of this buff, 29-byte furniture.
void cFamilyHomeScene::OnFAMILY_FURNITURE_GET_BUFF(char* body, int) {
    int64_t uid = 0;
    int32_t taken = 0;
    stFurniture record{};
    std::memcpy(&uid, body, 8);
    std::memcpy(&taken, body + 8, 4);
    std::memcpy(&record, body + 12, sizeof record);
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->updateFurniture(&record);
    // The manager has the new record before the widget and the popup are touched, so what they
    // read from it is current.
    showFurnitureRecord(record);
    cPopupHost::get().BuildIndicator(false);
    // Other users' answers stop at the shared record. The count, the acquisition popup and the
    // buff notice are for the user who took the buff, and only if the record says it is now
    // active.
    if (isMe(uid) && record.iBuffActiveType == kBuffActive) {
        // The server sends the new total rather than a step, so the count is handed on as it came,
        // with nothing added here.
        const stGetBuffCount count{record.iFurnitureID, taken};
        family->updateBuffCount(&count);
        cFamilyAcquisitionBuffPopup::show(record.iFurnitureID);
        cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
        // The notice appears only for a buff id the buff system has an entry for.
        if (buffs->GetBuffSystemInfo(record.iBuffID))
            buffs->ShowBuffNotiPopup(cStringTable::sharedClass()->getText("v59_1061").c_str(), true, true);
    }
    if (cFurnitureInfoPopup* popup = furniturePopup()) refreshFurniturePopup(popup);
}

// Turns the rows into a map by furniture id and hands it over whole. The first row of an id wins:
// rows (7, 2) and (7, 5) leave a count of 2. With no rows the counts already held stay as they
// are, and that includes a failed read that yields none.
void cFamilyHomeScene::OnFAMILY_GET_BUFF_COUNT_LIST(char* body, int length) {
    CSC_FAMILY_GET_BUFF_COUNT_LIST msg;
    if (!msg.Get(body, length)) engine::logError("family buff counts: unreadable body of %d bytes", length);
    std::map<int, stGetBuffCount> counts;
    stGetBuffCount row{};
    for (int i = 0; msg.GetAt(i, &row); ++i) counts.emplace(row.iFurnitureID, row);
    if (!counts.empty()) cFamilyManager::sharedClass()->setFurnitureBuffCount(counts);
}

// int64 user, 29-byte furniture.
void cFamilyHomeScene::OnFAMILY_FURNITURE_EXTENSION(char* body, int) {
    stFurniture record{};
    // The user id in the first eight bytes is skipped, because the extension is handled the same
    // way whoever made it.
    std::memcpy(&record, body + 8, sizeof record);
    cFamilyManager::sharedClass()->updateFurniture(&record);
    // The new time is stored before this test, so it is kept even when another scene is showing.
    if (!isCurrent()) return;
    showFurnitureRecord(record);
    closeFurniturePopup();
}

// int64 family id, 24-byte ring.
void cFamilyHomeScene::OnUPDATE_FAMILY_RING(char* body, int) {
    int64_t famId = 0;
    stFAMILY_RING ring{};
    std::memcpy(&famId, body, 8);
    std::memcpy(&ring, body + 8, sizeof ring);
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The id decides the owner of the ring: the manager keeps the user's own family's, the scene
    // keeps the visited one's. Mixing them would show another family's ring as the user's.
    if (family->isMyFamily(famId))
        family->setFamilyRing(ring);
    else
        m_visitFamilyRing = ring;
    // Comes after the ring is stored, as do the two popup updates below, which run only for a
    // popup that is open.
    updateFamilyPointUI();
    if (auto* safe = dynamic_cast<FamilySafePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(FamilySafePopup::kTag)))
        safe->UpdateUI();
    // The item shop over the home shows the family's rings on its family tab.
    if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup()) shop->updateFamilyPoint(shop->getTabInfo().first);
}
