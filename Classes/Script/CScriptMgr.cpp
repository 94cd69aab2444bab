#include "Script/CScriptMgr.h"

namespace {
CScriptMgr* s_instance = nullptr;
}

CScriptMgr* CScriptMgr::sharedClass() {
    if (!s_instance) s_instance = new CScriptMgr;
    return s_instance;
}

void CScriptMgr::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}
