#pragma once
// What the HUD reads of the match around it: the match scene, the board, the room, the seats
// and their play-state bytes, and the other HUDs (children of the match scene tagged
// 4096 | client slot). Each answers a neutral value when its source is missing.
#include <cstdint>
#include <string>
#include "ui/Text/UiText.h"

class CObjectBoard;
class CObjectPlayer;
class CSceneGame;
class CUIHud;
class cPlayer;
struct ROOMINFO;
struct stHudScaleInfo;
namespace engine {
class Action;
class Node;
}

namespace hudlink {

// Offset in the 89-byte play-state block of a seat (its cash is cPlayer::GetPlayMoney).
constexpr int kDualControlOffset = 87;

CSceneGame* matchScene();
CObjectBoard* board();
ROOMINFO* room();
int mapKind();  // -1 without a room
int teamFlag();
bool watching();
bool dualControl();
bool scriptedMatch();
bool controlled(int clientSlot);  // this device plays that seat

cPlayer* player(int clientSlot);
CObjectPlayer* piece(int clientSlot);
bool present(int clientSlot, bool notBankrupt);
int64_t playMoney(const cPlayer* player);
int autoPlayState(const cPlayer* player);
int dualControlState(const cPlayer* player);

// The HUD of a client slot in the match scene, or null.
CUIHud* hudOf(int clientSlot);
// What the seat's piece holds: its place in the turn order, portrait, adventure level and
// attack value, and its two event-map counters.
int turnOrderOf(int clientSlot);
engine::Node* faceSpr(int clientSlot, engine::Node* frame, const char* scene);
int adventureLevel(int clientSlot);
int attackValue(int clientSlot);
void eventCounters(int clientSlot, int64_t* first, int64_t* second);

// The board's HUD scale record of the room's map kind, or null.
const stHudScaleInfo* hudScale();
// The board node (dice start positions are in its space), or null.
engine::Node* boardNode();
int seatPosition(CObjectBoard* board, int clientSlot);

// ---- what the HUD asks of the board, the map process, the script and the popups ----
void boardAutoPlayPopup(bool open);
void boardMapHelp();
void boardQuit();
bool boardMuteChat();
void setBoardMuteChat(bool mute);
void boardChat();
void boardEmoticon();
void boardHudClick(int serverPNum, int clientSlot);
void boardNoticeNotSendCheerUp();
void mapAutoPlayOff(int serverPNum);
// The map process applied the whole-match state of a re-entered match (message 4308).
bool snapshotRestored();
int eventCurrencyType();
int eventCurrencyTypeCount();
bool scriptHoldsTouch();
void scriptButtonClick(int button);
void removeInfoPopups();
void openMateSkillInfo(int mateSlot);
void openObserveLeave();
void openSendCheerUp(int clientSlot);
void openObserverList();
void blockEnergyCharge(int square, const char* text, int serverPNum);
// The description of the seat's equipped lucky item carrying that skill ("" without one).
std::string equippedSkillSubDescription(int clientSlot, int skillUID);
// The conquest charge bonus of a seat's attack.
int chargeAttackBonus(int clientSlot);

// Waits, then removes its node with clean-up (a stop before the end leaves the node alone).
engine::Action* removeAfter(float seconds);

// A text of the table.
using uitext::text;
// The table's text of key used as a format of one integer; false (and a log line) when its
// conversions are not exactly one integer.
bool formatText(std::string& out, const char* key, int value);
// Sound effect 7, the HUD buttons' click.
void clickSound();

}  // namespace hudlink
