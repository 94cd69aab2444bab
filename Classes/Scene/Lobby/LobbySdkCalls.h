#pragma once
// The publisher SDK's views and channel connections the lobby opens. The bridge does not offer
// these yet; until it does each call is logged and the lobby goes on as if it were dismissed.
#include "engine/Log.h"

namespace lobbysdk {

inline void notOffered(const char* call) { engine::log("lobby: the publisher SDK does not offer %s yet", call); }
inline void connectToChannel(int) { notOffered("connectToChannel"); }
inline void connectToOSChannel() { notOffered("connectToOSChannel"); }
inline void displayCouponView() { notOffered("displayCouponView"); }
inline void displayGameReviewView() { notOffered("displayGameReviewView"); }
inline void getFacebookDeleteInviters() { notOffered("getFacebookDeleteInviters"); }

}  // namespace lobbysdk
