/*
 * Loads the service addresses from the configuration, clearing the earlier values first so that a
 * second call starts from empty texts.
 */
#include "Platform/CVRX.h"

#include "Scene/Patch/CJSONObject.h"

std::string CVRX::s_gameID, CVRX::s_url, CVRX::s_baseInterlockingURL;

void CVRX::setURL(const CJSONObject& config) {
    s_gameID.clear();
    s_url.clear();
    s_baseInterlockingURL.clear();
    if (!config.getParamString("VRX_GAMEID_AOS", s_gameID)) config.getParamString("VRX_GAMEID", s_gameID);
    config.getParamString("VRX_URL", s_url);
    config.getParamString("VRX_BASE_INTERLOCKING_URL", s_baseInterlockingURL);
}
