#pragma once
// The SDK bridge outlives an app delegate: a launch leaves its "information requested" mark and
// the sign-in state behind, which would keep the next launch in the same process from ever
// asking for the player id. A test that launches the app releases the bridge afterwards.
#include "screens/Platform/CQuillstarCallBack.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "model/Social/cSNSManager.h"

namespace apptest {

inline void releaseSdkBridge() {
    KaroQuillstarSManager::purgeSharedClass();
    CQuillstarCallBack::purgeSharedClass();
    cSNSManager::destroyInstance();
}

}  // namespace apptest
