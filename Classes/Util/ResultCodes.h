#pragma once
// The server's result codes (RC_…) that the client tests.
enum RESULT_CODE {
    RC_SUCCESS = 31,
    RC_LOGIN_WITHDRAWAL = 51,
    RC_LOGIN_WITHDRAWAL2 = 52,
    RC_LOGIN_DISCON = 98,
    RC_CHAMPION_TIMEOUT = 1146,
    RC_CHAMPION_NOT_SUPPORT_MAP = 1151,
    RC_CHAMPION_NOT_SUPPORT_TEAM = 1152,
};
