/*
 * Builds a seed-limit notice from a numbered layout, shows one of two button pairs according to
 * the dual flag, and carries out the chosen command. node() gives only an empty popup; initPop()
 * must succeed before it is shown, since it loads the layout and installs the command handler. A
 * command ends by closing the notice, whether or not it led to anything else.
 */
#include "cLimitSeedPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;

using uilayout::isCommand;
}  // namespace

cLimitSeedPopup* cLimitSeedPopup::node() {
    auto* popup = new cLimitSeedPopup;
    popup->autorelease();
    return popup;
}

bool cLimitSeedPopup::initPop(int limitKind, int deckType, bool dual) {
    // A limitKind of 3 loads "seed_limit_pop_3". If that fails, the deck type and the command
    // handler stay unset.
    const std::string layout = "seed_limit_pop_" + std::to_string(limitKind);
    if (!initWithMultiSceneOfFile("spr/lobby_pop.zqspr", layout.c_str(), true, kPopupOpenActionType_Default))
        return false;
    m_deckType = deckType;
    preventTouchOutside(true);
    setCommandTarget(this, &cLimitSeedPopup::OnCommand);
    if (dual) {
        if (CCZqFont* body = getControlAsCCZqFont("<text>body2"))
            body->setText(cStringTable::sharedClass()->getText("v68_2517").c_str());
    }
    // With dual false AllClass and DeckList are shown, with dual true DeckList2 and cancel. A
    // button the layout lacks is skipped.
    const struct {
        const char* name;
        bool shown;
    } buttons[] = {{"<btn>AllClass", !dual}, {"<btn>DeckList", !dual}, {"<btn>DeckList2", dual}, {"<btn>cancel", dual}};
    for (const auto& b : buttons)
        if (engine::Node* button = getControl(b.name)) button->setVisible(b.shown);
    return true;
}

void cLimitSeedPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>DualDeckList")) {
        MainDeckSelectPopup* decks = MainDeckSelectPopup::node();
        // A deck selection that cannot be set up is not queued, but the notice still closes.
        if (decks->initPopup(m_deckType, kPopupOpenActionType_Default))
            cPopUpManager::sharedClass()->insertOrderPopup(decks, popup_order_main_deck_select_popup, -1, false, true);
    } else if (isCommand(command, "<btn>AllClass")) {
        cGlobal* global = cGlobal::sharedClass();
        if (global->isInRoom()) {
            // Set before the request goes out, so it is in place when the answer comes.
            global->setOutRoomAllClass(1);
            cPlayer* me = global->GetMyPlayerInfoInLobby();
            const ROOMINFO* room = global->getRoomInfo();
            if (me && room)
                cNet::sharedClass()->SendCS_ASK_OUTROOM(room->RoomNum, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
            // Reset even when the player or room record was missing and no request was sent.
            global->setMasterPlayerUID(-1);
        }
    }
    closePopup(nullptr);
}
