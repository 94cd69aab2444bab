/*
 * Prepares the ticket popup on top of the room scene fixture: a layout file, an item table and two
 * texts are put in place first, and only then can a popup be built from them. Tests open a popup
 * for a seed number and drive it by sending it button names, without touch input. The popup is
 * placed in the current scene under its channel tag, so the popup manager can find and remove it.
 */
#pragma once
// The channel ticket popup over the room scene fixture: its layout, the five ticket items and
// the gold ticket, opened as the channel selection opens it.
#include "RoomSceneFixture.h"

#include "wire/NetProtocol.h"
#include "screens/League/cSeedTicketPopup.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"

namespace roomtest {

class SeedTicketPopupTest : public RoomSceneTest {
protected:
    void SetUp() override {
        RoomSceneTest::SetUp();
        dir.write("spr/lobby_pop.zqspr",
                  file({multi("come_pop", {text("<text>popTitle"), text("<text>popInfor_1", 30), text("<text>popInfor_2", 50),
                                           text("<text>popBtnText", 70), text("<_text>popBtnTextGold", 90), scene("<btn>okBtn"),
                                           scene("<btn>okBtnGold"), scene("<btn>freeBtn"), scene("<btn>laterBtn"),
                                           scene("<btn>closeBtn"), scene("<scene>champion_sale"), scene("<scene>icon"),
                                           scene("<_scene>icon_"), scene("<_scene>icon_Gold")}),
                        multi("system_pop_ok", {text("<text>popInfor"), scene("<btn>okBtn")}),
                        multi("shopGoStore", {scene("<btn>okBtn"), scene("<btn>closeBtn")})}));
        {
            // The content root lives only inside this block, so the item file must be written and
            // loaded before the closing brace.
            datatest::ContentRoot root;
            std::vector<_ITEM_INFO> items;
            for (int id : {70005, 70006, 71000, 71001, 70025}) items.push_back(item(id, 100, 2));
            items.push_back(item(70026, 1000, 5));
            root.putRecords("Data/ItemList.dat", items);
            ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        }
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cStringTable* t = cStringTable::sharedClass();
        t->setText("v64_1180", "free entry ended");
        t->setText("sc1077", "VVIP");
    }
    // Gives null when the popup cannot be created or its ticket cannot be set up, so callers check
    // the result before pressing anything. The popup is added only after a successful setup.
    cSeedTicketPopup* open(int seed) {
        cSeedTicketPopup* popup = cSeedTicketPopup::node();
        if (!popup || !popup->InitSeedTicket(seed, false)) return nullptr;
        popup->setTag(cSeedTicketPopup::kChannelTag);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cSeedTicketPopup::kChannelTag, true);
        return popup;
    }
    static void press(cSeedTicketPopup* popup, const char* name) { popup->OnCommand(nullptr, const_cast<char*>(name)); }
};

}  // namespace roomtest
