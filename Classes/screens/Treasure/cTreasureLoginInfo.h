#pragma once
// The treasure login info answer (message 8105) as the treasure screens take it in.
//
// | offset | type                | field                               |
// | 0      | TREASURE_LOGIN_INFO | the player as attacker and defender |
// | 540    | u32                 | count                               |
// | 544    | 20-byte records     | count records, not used here        |
class cTreasureLoginInfo {
public:
    // Stores the info, schedules the defence-end notification (client push of the registered
    // difficulty + 105) while the defence runs, and asks for the defence check (6078). False,
    // with nothing changed, when the body does not hold what its count says.
    static bool Receive(const char* body, int length);
};
