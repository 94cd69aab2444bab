// Billing requests of the game client.
#include "cNet.h"
#include "cNetRequest.h"
#include "wire/NetProtocol.h"

void cNet::SendCS_REFRESH_BILLING_REWARD() { cNetRequest(netid::CS_REFRESH_BILLING_REWARD).toGame(this); }
