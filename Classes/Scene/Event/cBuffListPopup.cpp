#include "Scene/Event/cBuffListPopup.h"

int cBuffListPopup::s_receiveCount = 0;
int cBuffListPopup::s_lastID = 0;
int cBuffListPopup::s_lastLength = 0;

void cBuffListPopup::OnReceive(char* data, int id, int length) {
    (void)data;
    ++s_receiveCount;
    s_lastID = id;
    s_lastLength = length;
}
