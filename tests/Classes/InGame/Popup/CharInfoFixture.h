#pragma once
// The player information popup on the watching fixture: a card record the item table knows, the
// own player and a second player (slot 1) with names and greetings.
#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/Hud/CUIHudLinks.h"
#include "screens/InGame/Popup/CCharInfoPopUp.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Family/cFamilyManager.h"
#include "model/CLocalizeManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "WatchFixture.h"

namespace ingamepopup {

constexpr int kCardItem = 50001;  // the client tables know no item below 10,001
constexpr int kBookmark = 3223;
constexpr int kInvite = 6162;
constexpr int kAutoPlay = 3211;

class CharInfo : public Watch {
protected:
    void SetUp() override {
        Watch::SetUp();
        if (HasFatalFailure()) return;
        // The feature switches' manager sets its own default font when it starts: start it
        // first, then put the test font back.
        CLocalizeManager::sharedClass();
        CCZqUILayer::s_defaultFontName = kDejaVu;
        texts({{"s2370", "hello there"}, {"s1531", "ability"}, {"s2388", "S-class ability"}, {"s2918", "not here"},
               {"v64_1401", "invited here only"}});
        _ITEM_INFO card;
        std::memset(static_cast<void*>(&card), 0, sizeof(card));
        card.itemInfoUID = kCardItem;
        data.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&card), sizeof(card)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        me->GetUserInfo()->stCharInfo.itemInfoUID = kCardItem;
        std::strcpy(me->GetUserInfo()->NickName, "Mina");
        std::strcpy(me->GetUserInfo()->Greeting, "my own words");
        cPlayer* other = helper->GetPlayerInfo(1);
        other->GetUserInfo()->userUID = 888;
        other->GetUserInfo()->DBConnectID = 12;
        other->GetUserInfo()->stCharInfo.itemInfoUID = kCardItem;
        std::strcpy(other->GetUserInfo()->NickName, "Ola");
        other->SetPlayerNum(0);
    }
    void TearDown() override {
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        Watch::TearDown();
    }
    CCharInfoPopUp* open(int slot) {
        CCharInfoPopUp* popup = CCharInfoPopUp::node();
        if (!popup || !popup->initCharInfoPopUp(slot)) return nullptr;
        game->addChildWithZorderTag(popup, CCharInfoPopUp::kLayer, CCharInfoPopUp::kKind);
        return popup;
    }
    static bool enabled(CUIPopUp* popup, const char* name) {
        CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite(name);
        return button && button->isEnabled();
    }
    void secondSeat(int slot) { helper->GetPlayerInfo(slot)->GetMatchState()[hudlink::kDualControlOffset] = 2; }
    // The body text of the guide notice on the match scene, "" without one.
    std::string guideText() {
        for (engine::Node* child : game->getChildren())
            if (auto* notice = dynamic_cast<CCZqResizablePopupEx*>(child))
                if (CCZqFont* body = notice->getBodyTextControl()) return body->getText().c_str();
        return "";
    }

    RondelItemManagerClient items;
};

}  // namespace ingamepopup
