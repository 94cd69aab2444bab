// What the scripts reach of the static tables: the data-file manager and its item, skill, global
// data and recommended-item managers, through which a script loads the tables that no load phase
// loads (from its own paths) and looks rows up, and the client state's board tables. Each is null
// until it exists (the managers from the intro's first clearData, the board tables with the
// client state).
#pragma once

#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/RecommendItemManager.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"

struct ScriptDataTables {
    static RondelItemManager* RondelItem() { return gDataFileMan ? gDataFileMan->getRondelItem() : nullptr; }
    static SkillManager* SkillItem() { return gDataFileMan ? gDataFileMan->getSkillItem() : nullptr; }
    static GlobalDataManager* GlobalData() { return gDataFileMan ? gDataFileMan->getGlobalData() : nullptr; }
    static cDataFileManager* DataFile() { return gDataFileMan; }
    static RecommendItemManager* RecommendItem() { return gDataFileMan ? gDataFileMan->getRecommendItemMgr() : nullptr; }
    static CRgnInfo* RgnInfo() { return gGlobal ? gGlobal->getRgnInfo() : nullptr; }
};
