/*
 * Builds the event list popup and turns an event row into display text. getEventInfo goes from the
 * row id to the row's type, from there to a string key, and fills the bonus into that string. The
 * two command handlers play the same sound before they look at the button name, and the second
 * belongs to a different popup, which it closes by tag.
 */
#include "cChampoinLeagueEventPopup.h"

#include <cstring>
#include <string>

#include "LeagueUi.h"
#include "model/Account/cGlobal.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"

namespace {
// Types 1 to 6 run on from s5337, but 7 jumps to s5424, so the key cannot be computed from the
// number. An unknown type gives null, which getEventInfo turns into an empty text.
const char* eventKey(int kind) {
    switch (kind) {
        case 1: return "s5337";
        case 2: return "s5338";
        case 3: return "s5339";
        case 4: return "s5340";
        case 5: return "s5341";
        case 6: return "s5342";
        case 7: return "s5424";
        default: return nullptr;
    }
}
}  // namespace

cChampoinLeagueEventPopup::cChampoinLeagueEventPopup() = default;

bool cChampoinLeagueEventPopup::InitPop() {
    if (cDataFileManager* data = cDataFileManager::sharedClass()) data->checkChampionLeagueEvent();
    // The base init must succeed before the layout is loaded; either failure returns false with no
    // command target set.
    if (!CCZqPopupEx::init() || !initWithMultiSceneOfFile("spr/room.zqspr", "champion_pop_3", true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cChampoinLeagueEventPopup::OnCommand);
    return true;
}

void cChampoinLeagueEventPopup::UpdateTodayEventList() {}

ZqString cChampoinLeagueEventPopup::getEventInfo(int id) {
    const RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const _CONWIN_MODE_EVENT* row = tables ? tables->GetConWinModeEvent(id) : nullptr;
    if (!row) return ZqString("");
    const int kind = row->type;
    const int bonus = row->value;
    const char* key = eventKey(kind);
    if (!key) return ZqString("");
    return ZqString(leagueui::text(key, {{"##BONUS##", std::to_string(bonus)}}).c_str());
}

void cChampoinLeagueEventPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (leagueui::isCommand(name, "<btn>okBtn")) closePopup(nullptr);
}

void cChampoinLeagueEventPopup::OnCommandNewRoomMove(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    // The popup closes whichever button was pressed; only ok changes the mode and room first.
    if (leagueui::isCommand(name, "<btn>ok")) cGlobal::sharedClass()->ChangeDualModeNewRoom();
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kDualNoSlotTag, true);
}
