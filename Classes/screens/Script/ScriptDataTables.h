// What the scripts reach of the static tables: the data-file manager's item, skill and global data
// managers, through which a script loads the tables that no load phase loads, from its own paths.
// Each is null until the intro's first clearData creates it (and with no data-file manager).
#pragma once

#include "model/Data/GlobalDataManager.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"

struct ScriptDataTables {
    static RondelItemManager* RondelItem() { return gDataFileMan ? gDataFileMan->getRondelItem() : nullptr; }
    static SkillManager* SkillItem() { return gDataFileMan ? gDataFileMan->getSkillItem() : nullptr; }
    static GlobalDataManager* GlobalData() { return gDataFileMan ? gDataFileMan->getGlobalData() : nullptr; }
};
