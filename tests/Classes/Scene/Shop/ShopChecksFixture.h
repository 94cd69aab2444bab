#pragma once
// The lobby over the loopback game peer with an item table of the test's rows, for checks of the
// shop's popups and answers driven through the scene manager's receive road.
#include <cstring>
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "support/ShopFrame.h"

namespace shopchecks {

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

    static _ITEM_INFO itemRow(int id, int category) {
        _ITEM_INFO r;
        std::memset(&r, 0, sizeof r);
        r.itemInfoUID = id;
        r.category = category;
        return r;
    }
    void useItems(const std::vector<_ITEM_INFO>& items) {
        dir.write("Data/ItemList.dat",
                  std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(_ITEM_INFO)));
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
    }

    RondelItemManager tables;
    RondelItemManager* savedTables = nullptr;
};

}  // namespace shopchecks
