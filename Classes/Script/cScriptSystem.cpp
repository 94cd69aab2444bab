#include "Script/cScriptSystem.h"

cScriptSystem* g_pScriptSystem = nullptr;
