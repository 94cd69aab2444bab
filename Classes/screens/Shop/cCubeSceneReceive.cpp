// The cube answers. Each body is read whole first, every count checked against the bytes left;
// a body that cannot be read whole changes nothing. The inventory is updated whichever scene
// is shown; slots and popups change only while the cube scene is the current one.
#include <cstring>
#include <string>
#include <vector>

#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "screens/Cube/CubeUi.h"
#include "screens/Cube/CubeRecords.h"
#include "screens/Cube/cCubeSelectRewardPopup.h"
#include "screens/Cube/cCubeSlotScene.h"
#include "screens/Lobby/LobbyMessageReader.h"
#include "screens/Lobby/cLobbyScene.h"
#include "cCubeScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

using Reader = LobbyMessageReader;
using Handler = void (cCubeScene::*)(char*, int);

constexpr int kPowderAt = 96;  // the mystic powder amount in the currency answer

// The number in each entry is a body length. The currency entry asks for 96 + 8 = 104 bytes, and
// onCurrencies depends on it: it copies bytes 96 to 103 without a length check of its own.
constexpr netroute::Route<Handler> kRoutes[] = {
    {netid::SC_MENTALITY_REWARD, kPowderAt + 8, &cCubeScene::onCurrencies},
    {netid::CSC_CUBE_LIST, 4, &cCubeScene::onCubeList},
    {netid::CSC_CUBE_GET, 4, &cCubeScene::onCubeGet},
    {netid::CSC_RESULT_CUBE_ASSEMBLY_BEGIN, 24, &cCubeScene::onAssemblyBegin},
    {netid::CSC_RESULT_CUBE_ASSEMBLY_END, 16, &cCubeScene::onAssemblyEnd},
    {netid::CSC_RESULT_CUBE_SELECT_REWARD, 8, &cCubeScene::onSelectReward},
    {netid::CSC_RESULT_CUBE_REWARD_LIST, 20, &cCubeScene::onRewardList},
    {netid::CSC_CUBE_DELETE, 8, &cCubeScene::onCubeDelete},
};
// A new route has to be inserted at its place in id order, otherwise the build stops here.
static_assert(netroute::Sorted(kRoutes), "routes sorted by id");

using cube::popups;
using cube::inventory;

void refused(int id, int length) { engine::log("cube scene: answer %d of %d bytes cannot be read whole; dropped", id, length); }

// Reads an int32 count and that many records. The count is checked against the bytes left before
// resize, so a wrong count cannot cause a huge allocation: 3 records of 44 bytes need 132 bytes.
// The reader ends up behind the last record, which lets onAssemblyEnd read two lists in a row.
// After false the content of out is not to be used.
template <class T>
bool takeRecords(Reader& r, std::vector<T>& out) {
    const int32_t n = r.take<int32_t>();
    if (!r.ok() || !r.fits(n, sizeof(T))) return false;
    out.resize(static_cast<size_t>(n));
    for (T& record : out) record = r.take<T>();
    return r.ok();
}

// The completion check of cGlobal runs on the next frame and then reschedules itself.
void scheduleEndStateCheck() {
    cGlobal* g = cGlobal::sharedClass();
    // A check that is still pending is taken off first, so repeated cube answers leave one check
    // scheduled rather than several.
    g->UnscheduleCubeEndStateTimer();
    engine::Director::getInstance()->getScheduler()->schedule(engine::Callback<float>(g, &cGlobal::AlertCubeEndStateTimer), 0.0f, 0,
                                                              0.0f, false);
}

void cancelPush(int slot) {
    // Numbers outside the slots are ignored. The id is the one SendCubeCompletePush used for the
    // same slot.
    if (slot >= 0 && slot < cube::kSlotCount) cUtil::CancelNotification(slot + cube::kNotificationBase);
}

// Key field of a client push row: title at 4, body at 20, 16 bytes each.
std::string pushKey(const _ClientPush& row, size_t at) {
    // A key of the full 16 bytes has no terminating zero, hence the bounded length.
    const char* p = reinterpret_cast<const char*>(row.raw + at);
    return std::string(p, strnlen(p, 16));
}

// Puts the cube's name into a text of the string table. If the text does not accept a single
// string argument, it is returned unformatted, so the notification still has words.
std::string withName(const std::string& key, const std::string& name) {
    const std::string format = cStringTable::sharedClass()->getText(key.c_str()).c_str();
    std::string out;
    return SafeFormat::format(out, format.c_str(), "s", name.c_str()) ? out : format;
}

}  // namespace

void cCubeScene::OnReceive(int id, char* body, int length) {
    // Admit yields the route for the id or null, and with null the answer is passed over here. The
    // handler is a member pointer and is called on this scene object, current or not.
    if (const auto* route = netroute::Admit(kRoutes, "cube scene", id, body, length)) (this->*route->handler)(body, length);
}

void cCubeScene::SendCubeCompletePush(cCubeItem* cube) {
    const _CUBE_INFO* record = cube ? cube->GetCubeItem() : nullptr;
    // A cube outside the slots gets no notification. Callers must therefore have slotNum stored in
    // the record first, as onAssemblyBegin does.
    if (!record || record->slotNum < 0 || record->slotNum >= cube::kSlotCount) return;
    const int id = record->slotNum + cube::kNotificationBase;
    const _ClientPush* row = cDataFileManager::sharedClass()->GetClientPush(id);
    cInventory* inv = inventory();
    const _ITEM_INFO* item = inv ? inv->GetItemInfo(record->cubeStockID) : nullptr;
    if (!row || !item) return;
    // The text is copied into a std::string within this statement, so it does not depend on a
    // temporary that ends with it.
    const std::string name = cStringTable::sharedClass()->getText(cube::field(item->itemNameIndex, sizeof item->itemNameIndex).c_str()).c_str();
    const std::string title = withName(pushKey(*row, 4), name);
    const std::string text = withName(pushKey(*row, 20), name);
    cUtil::SendClientPush(id, record->completeTime - cGlobal::sharedClass()->getServerTime(), title.c_str(), text.c_str(), false);
}

// 4208: the player's currencies; the mystic powder is the int64 at 96.
void cCubeScene::onCurrencies(char* body, int) {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // The amount is taken over only while the cube scene is current; in other scenes this handler
    // leaves the player's data alone.
    if (getCurrent() != this || !me || !me->GetUserInfo()) return;
    int64_t powder = 0;
    std::memcpy(&powder, body + kPowderAt, sizeof powder);
    me->GetUserInfo()->mysticPowder = powder;
    UpdatePowderCount(powder, true);
}

// 8017: int32 count, count x _CUBE_INFO (44): the whole cube list.
void cCubeScene::onCubeList(char* body, int length) {
    Reader r(body, length);
    std::vector<_CUBE_INFO> records;
    if (!takeRecords(r, records)) return refused(netid::CSC_CUBE_LIST, length);
    cInventory* inv = inventory();
    if (!inv) return;
    // The old list is dropped only after the whole body has been read, so a broken answer leaves
    // the cubes as they were.
    inv->ClearCubeItemList();
    for (const _CUBE_INFO& record : records) inv->AddCubeItem(&record);
    // A second pass, so that all cubes are in the inventory before any is looked up. A slotNum of
    // -1 marks a cube that is in no slot.
    for (const _CUBE_INFO& record : records) {
        if (record.slotNum == -1) continue;
        cCubeItem* cube = inv->GetCubeItem(record.cubeUID);
        SendCubeCompletePush(cube);
        cCubeSlotScene* slot = GetCubeSlotByNum(record.slotNum);
        if (slot && cCubeSlotScene::StateOf(cube) == cCubeSlotScene::kAssembling) {
            // The uid has to be in the slot as well as the state, since UpdateDisplayTimer finds
            // an assembling slot's cube by that uid.
            slot->setCubeUID(record.cubeUID);
            slot->UpdateSlot(cCubeSlotScene::kAssembling);
        }
    }
    scheduleEndStateCheck();
}

// 8018: int32 count, count x _CUBE_INFO (44): cubes gained or changed.
void cCubeScene::onCubeGet(char* body, int length) {
    Reader r(body, length);
    std::vector<_CUBE_INFO> records;
    if (!takeRecords(r, records)) return refused(netid::CSC_CUBE_GET, length);
    cInventory* inv = inventory();
    if (!inv) return;
    for (const _CUBE_INFO& record : records) inv->AddCubeItem(&record);
    if (getCurrent() == this) {
        // The queue is not redrawn while the reward selection or the opening view is up; the
        // inventory already holds the new cubes by then.
        if (!popups()->getInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup) &&
            !popups()->getInstantPopupByTag(tagPOPMGR_instant_cCubeViewPopup))
            UpdateCubeInven();
        return;
    }
    cOption* option = cGlobal::sharedClass()->getOption();
    // A flag that is already raised ends the work here, so the options are saved once and not for
    // each further cube.
    if (!option || option->getShowCubeState()) return;
    option->setShowCubeState(true);
    option->SaveData();
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() == SCENE_LOBBY)
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->UpdateNewUI();
}

// 8019: int64 uid, int64 complete time, int32 reward table index, int32 powder flag.
void cCubeScene::onAssemblyBegin(char* body, int length) {
    Reader r(body, length);
    const int64_t uid = r.take<int64_t>();
    const int64_t completeTime = r.take<int64_t>();
    const int32_t tableIndex = r.take<int32_t>();
    const int32_t powder = r.take<int32_t>();
    if (!r.ok()) return refused(netid::CSC_RESULT_CUBE_ASSEMBLY_BEGIN, length);
    cInventory* inv = inventory();
    cCubeItem* cube = inv ? inv->GetCubeItem(uid) : nullptr;
    if (!cube) return;
    _CUBE_INFO* record = cube->GetCubeItem();
    record->completeTime = completeTime;
    record->rewardTableIndex = tableIndex;
    const bool shown = getCurrent() == this;
    cCubeSlotScene* slot = GetCubeSlot(cube, -1);
    // The slot that shows the cube; after the scene was left, the slot its start request named.
    int slotNum = slot ? slot->getSlotNum() : -1;
    // The remembered slot serves only when no widget shows the cube: if cube 77 was started in
    // slot 1 and the scene was left, slotNum becomes 1. The entry is erased in both cases, so it
    // cannot affect a later start.
    if (auto started = m_startSlots.find(uid); started != m_startSlots.end()) {
        if (!slot) slotNum = started->second;
        m_startSlots.erase(started);
    }
    // Stored before the steps below, because SendCubeCompletePush refuses a cube without a valid
    // slot number.
    if (slotNum >= 0 && slotNum < cube::kSlotCount) record->slotNum = slotNum;
    if (slot && shown) slot->UpdateSlot(cCubeSlotScene::kAssembling);
    std::vector<cCubeItem*> waiting;
    inv->GetCubeItemListInInven(waiting);
    // Lowers the full mark as soon as fewer cubes wait than the queue has places.
    if (waiting.size() < static_cast<size_t>(cube::kQueuePlaces)) cGlobal::sharedClass()->setShowCubeInventoryFull(false);
    SendCubeCompletePush(cube);
    // Up to here the data is updated in any scene; the rest only draws and restarts the completion
    // check.
    if (!shown) return;
    UpdateCubeInven();
    if (!slot) return;
    scheduleEndStateCheck();
    slot->PlayCloverPowderAni(cube, powder != 0);
    for (int n = 0; n < cube::kSlotCount; ++n)
        if (cCubeSlotScene* other = GetCubeSlotByNum(n))
            if (other != slot && other->getSlotState() == cCubeSlotScene::kEmpty) other->UpdateSlot(cCubeSlotScene::kEmpty);
}

// 8020: int64 uid, int32 assemble flag, int32 count1, count1 x _CUBE_REWARD (10), int32 count2,
// count2 x _CUBE_REWARD.
void cCubeScene::onAssemblyEnd(char* body, int length) {
    Reader r(body, length);
    const int64_t uid = r.take<int64_t>();
    const int32_t assemble = r.take<int32_t>();
    std::vector<_CUBE_REWARD> first;
    std::vector<_CUBE_REWARD> second;
    if (!r.ok() || !takeRecords(r, first) || !takeRecords(r, second)) return refused(netid::CSC_RESULT_CUBE_ASSEMBLY_END, length);
    cInventory* inv = inventory();
    if (!inv) return;
    cCubeItem* cube = inv->GetCubeItem(uid);
    _CUBE_DATA_INFO row{};
    const bool hasRow = cube && cube->getCubeInfo();
    // Copied out because DelCubeItem below removes the cube, while the reward type and the view
    // still need its row.
    if (hasRow) std::memcpy(&row, cube->getCubeInfo(), sizeof row);
    const bool shown = getCurrent() == this;
    // Searched by uid rather than by cube, so the slot is found even when the inventory no longer
    // has the cube.
    cCubeSlotScene* slot = GetCubeSlot(nullptr, uid);
    if (slot) {
        if (shown) slot->UpdateSlot(cCubeSlotScene::kOpened);
        cancelPush(slot->getSlotNum());
    }
    inv->DelCubeItem(uid);
    if (!shown) return;
    ClearCubeRewardInfo();
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeOpenPopup);
    setRewardInfo(uid, first, second);
    // Without rewards or a row there is nothing to present. The cube is already removed and the
    // old popup closed by this point.
    if ((first.empty() && second.empty()) || !hasRow) return;
    if (row.cubeRewardType == 2) {
        // Without the selection popup a drawn box has nothing to reveal into.
        auto* select = dynamic_cast<cCubeSelectRewardPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup));
        if (!select) return;
        if (slot) slot->UpdateSlot(cCubeSlotScene::kEmpty);
        select->openGachaRewardBox();
        return;
    }
    ShowCubeViewPopup(row, assemble == 1);
}

// 8181: int64 uid: the reward choice was taken.
void cCubeScene::onSelectReward(char* body, int length) {
    Reader r(body, length);
    const int64_t uid = r.take<int64_t>();
    if (!r.ok()) return refused(netid::CSC_RESULT_CUBE_SELECT_REWARD, length);
    cInventory* inv = inventory();
    cCubeItem* cube = inv ? inv->GetCubeItem(uid) : nullptr;
    const bool shown = getCurrent() == this;
    if (cube) {
        if (cCubeSlotScene* slot = GetCubeSlot(cube, -1)) {
            if (shown) slot->UpdateSlot(cCubeSlotScene::kEmpty);
            cancelPush(slot->getSlotNum());
        }
        const CUBE_DATA_INFO* row = cube->getCubeInfo();
        auto* select = dynamic_cast<cCubeSelectRewardPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cCubeSelectBlindRewardPopup));
        // For reward type 1 a blind cube reveals its box in the open popup, while any other closes
        // the popup at once.
        if (select && row && row->cubeRewardType == 1) {
            if (row->blind == 1) select->openRewardBox();
            else cCubeSelectRewardPopup::CloseSelectRewardPopup();
        }
    }
    cGlobal* g = cGlobal::sharedClass();
    // A one-time mark: the notice is shown and the mark cleared, even when the uid matched no
    // cube.
    if (g->getIsExistSendMailCubeReward()) {
        cUtil::ShowGuideNotice(cStringTable::sharedClass()->getText("v67_1180").c_str(), true, true);
        g->setIsExistSendMailCubeReward(false);
    }
    ClearCubeRewardInfo();
}

// 8182: int64 uid, int64 open time, int32 count, count x _CUBE_REWARD (10): the rewards drawn.
void cCubeScene::onRewardList(char* body, int length) {
    Reader r(body, length);
    const int64_t uid = r.take<int64_t>();
    const int64_t openTime = r.take<int64_t>();
    std::vector<_CUBE_REWARD> list;
    if (!r.ok() || !takeRecords(r, list)) return refused(netid::CSC_RESULT_CUBE_REWARD_LIST, length);
    cInventory* inv = inventory();
    cCubeItem* cube = inv ? inv->GetCubeItem(uid) : nullptr;
    if (!cube) return;
    _CUBE_DATA_INFO row{};
    const bool hasRow = cube->getCubeInfo() != nullptr;
    if (hasRow) std::memcpy(&row, cube->getCubeInfo(), sizeof row);
    const bool shown = getCurrent() == this;
    cCubeSlotScene* slot = GetCubeSlot(cube, -1);
    if (slot && shown) slot->UpdateSlot(cCubeSlotScene::kComplete);
    // Stored in any scene. UpdateDisplayTimer treats an openTime above 0 as complete, so the cube
    // keeps that state even if time was left on it.
    cube->GetCubeItem()->openTime = openTime;
    if (!shown) return;
    ClearCubeRewardInfo();
    popups()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeOpenPopup);
    // This answer carries one list, so the second is set empty and cannot show rewards of an
    // earlier cube.
    setRewardInfo(uid, list, {});
    if (hasRow) ShowCubeViewPopup(row, openTime > 0);
}

// 8201: int64 uid: the cube is gone.
void cCubeScene::onCubeDelete(char* body, int length) {
    Reader r(body, length);
    const int64_t uid = r.take<int64_t>();
    if (!r.ok()) return refused(netid::CSC_CUBE_DELETE, length);
    cInventory* inv = inventory();
    // An unknown uid ends here, which makes a repeated delete for the same cube harmless.
    if (!inv || inv->getCubeItemList().count(uid) == 0) return;
    if (cCubeSlotScene* slot = GetCubeSlot(nullptr, uid)) {
        if (getCurrent() == this) slot->UpdateSlot(cCubeSlotScene::kEmpty);
        // The notification is cancelled in any scene as long as a slot widget shows the cube; only
        // the redraw above needs the scene to be current.
        cancelPush(slot->getSlotNum());
    }
    inv->DelCubeItem(uid);
}
