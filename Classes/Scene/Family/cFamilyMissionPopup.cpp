#include "Scene/Family/cFamilyMissionPopup.h"

int cFamilyMissionPopup::s_receiveCount = 0;
int cFamilyMissionPopup::s_lastID = 0;
int cFamilyMissionPopup::s_lastLength = 0;

void cFamilyMissionPopup::OnReceive(char* data, int id, int length) {
    (void)data;
    ++s_receiveCount;
    s_lastID = id;
    s_lastLength = length;
}
