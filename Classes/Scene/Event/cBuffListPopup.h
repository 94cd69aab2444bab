#pragma once
// The account-buff list popup, which can be open above any scene and so receives every
// message itself from the scene manager's fan-out. The list and the buff messages it acts on
// (8205 to 8208) are not built: each of those messages is logged as not handled, one line each.
class cBuffListPopup {
public:
    static void OnReceive(int id, char* body, int length);
};
