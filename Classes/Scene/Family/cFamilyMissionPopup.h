#pragma once
// The family mission popup, which can be open above any scene and so receives every
// message itself. (Its receiver keeps what it was offered; the popup draws nothing and acts on
// no message.)
class cFamilyMissionPopup {
public:
    static void OnReceive(char* data, int id, int length);
    static int getReceiveCount() { return s_receiveCount; }
    static int getLastReceiveID() { return s_lastID; }
    static int getLastReceiveLength() { return s_lastLength; }

private:
    static int s_receiveCount;
    static int s_lastID;
    static int s_lastLength;
};
