#pragma once
// The lobby over the loopback game peer with an item table of the test's rows, for checks of the
// shop's stores and popups driven through the scene manager's receive road.
#include <cstring>
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "support/ShopFrame.h"

namespace shopchecks {

using lobbypanel::put;
using lobbypanel::read;

class ShopChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        savedTables = g->getInventory()->getRondelItemManager();
        g->getInventory()->setRondelItemManager(&tables);
    }
    void TearDown() override {
        g->getInventory()->setRondelItemManager(savedTables);
        LobbyPanelTest::TearDown();
    }

    static _ITEM_INFO itemRow(int id, int category, int displayOrder = 0) {
        _ITEM_INFO r;
        std::memset(&r, 0, sizeof r);
        r.itemInfoUID = id;
        r.category = category;
        r.displayOrder = displayOrder;
        return r;
    }
    void useItems(const std::vector<_ITEM_INFO>& items) {
        dir.write("Data/ItemList.dat",
                  std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(_ITEM_INFO)));
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
    }
    int64_t now() const { return g->getServerTime(); }
    static _EVENT_STORE_INFO storeRow(int64_t seq, int item, int64_t start, int64_t end, int maxCount = 0,
                                      int soldCount = 0) {
        _EVENT_STORE_INFO r;
        std::memset(&r, 0, sizeof r);
        r.eventStoreSeq = seq;
        r.iteminfoUID = item;
        r.start_DateTime = start;
        r.end_DateTime = end;
        r.limitSellMaxCount = maxCount;
        r.limitSellCount = soldCount;
        r.HiddenIDX = -1;
        return r;
    }
    // An int32 count, then the rows (answers 4234 and 8195).
    static std::vector<char> storeList(const std::vector<_EVENT_STORE_INFO>& rows) {
        std::string bytes(4, '\0');
        const int32_t n = static_cast<int32_t>(rows.size());
        std::memcpy(&bytes[0], &n, 4);
        bytes.append(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_EVENT_STORE_INFO));
        return std::vector<char>(bytes.begin(), bytes.end());
    }
    // A uint16 count, then the records.
    template <class T>
    static std::vector<char> countedList(const std::vector<T>& rows) {
        std::string bytes(2, '\0');
        const uint16_t n = static_cast<uint16_t>(rows.size());
        std::memcpy(&bytes[0], &n, 2);
        bytes.append(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T));
        return std::vector<char>(bytes.begin(), bytes.end());
    }

    RondelItemManager tables;
    RondelItemManager* savedTables = nullptr;
};

}  // namespace shopchecks
