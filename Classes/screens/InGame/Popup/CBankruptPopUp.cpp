/*
 * Asks a player who owes a toll to confirm bankruptcy. The init keeps the toll request, loads the
 * scene and writes the withdrawn total taken from the player's match state. onCommand either gives
 * the request back to the board for another try at selling or sends the bankruptcy to the server,
 * and then closes.
 */
#include "CBankruptPopUp.h"

#include <strings.h>

#include <cstdint>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cPlayer.h"

namespace {
constexpr int kDefaultOpenAction = 1;
// The play state's total withdrawn money (int64).
constexpr int kWithdrawnOffset = 13;

bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }
}  // namespace

CBankruptPopUp* CBankruptPopUp::node() { return finishNode(new CBankruptPopUp); }

bool CBankruptPopUp::initBankruptPopUp(int serverPnum, long long due, int loanCount) {
    m_ServerPnum = serverPnum;
    m_DueMoney = due;
    m_LoanCount = loanCount;
    m_PopupKind = kKind;
    const cPlayer* player = cInGameHelper::sharedClass()->GetControlledPlayerInfoByServerPnum(serverPnum);
    // The match state is read through this pointer below, so an unknown server number fails the
    // init before a scene is loaded.
    if (!player) return false;
    if (!initWithMultiSceneOfFileForIngame(kFile, "popBankrup_1", false,
                                           static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    setCommandTarget(this, &CBankruptPopUp::onCommand);
    int64_t withdrawn = 0;
    // Offset 13 is not a multiple of 8, so the value may be unaligned; copying the bytes avoids
    // reading an int64 through a misaligned pointer.
    std::memcpy(&withdrawn, player->GetMatchState() + kWithdrawnOffset, sizeof(withdrawn));
    const ZqString shown = popupquery::money(withdrawn);
    changeCtrlMultiScene(this, "<text>subNum_1", "<text>", const_cast<char*>(shown.c_str()));
    return true;
}

void CBankruptPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    if (is(command, "<btn>closeBtn")) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_MUST_SELL_FOR_TOLL(0, nullptr, m_ServerPnum, m_DueMoney, m_LoanCount);
    } else if (is(command, "<btn>ok")) {
        if (cMapBase* map = popupquery::mapProcess()) map->NET_BANKRUPTCY(0, nullptr);
    }
    closeUiPopUp();
}
