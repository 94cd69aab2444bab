#pragma once
// The status the login scene's loading screen shows (lower layers report it through their
// hosts); 10 also reports a friend list cut to 500.
enum ConnectingState : int {
    CONNECTING_STATE_NONE = 0,
    CONNECTING_STATE_TOUCH = 1,
    CONNECTING_STATE_SIGN_IN = 2,
    CONNECTING_STATE_3 = 3,
    CONNECTING_STATE_4 = 4,
    CONNECTING_STATE_FRIEND_LIST = 5,
    CONNECTING_STATE_SERVER_ADDRESS = 6,
    CONNECTING_STATE_GAME_START = 7,
    CONNECTING_STATE_8 = 8,
    CONNECTING_STATE_MASTER = 9,
    CONNECTING_STATE_FRIEND_LIMIT = 10,
};
