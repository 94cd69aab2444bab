/*
 * Turns fixed-width table text into strings and gives the cube screens short calls to the
 * tutorial, script and sound managers.
 */
#include <cstring>

#include "CubeRecords.h"
#include "screens/Script/CScriptMgr.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"

namespace cube {

// strnlen stops at width, so a field filled to its last byte without a NUL is not read past its
// end.
std::string field(const char* text, std::size_t width) { return text ? std::string(text, strnlen(text, width)) : std::string(); }

std::string safeName(const char* text, std::size_t width) {
    std::string name = field(text, width);
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return std::string();
    return name;
}

bool tutorialRuns() { return cTutorialManager::sharedClass()->getCurrentTutorial() == kTutorial; }

void toScript(engine::Node* node, const char* name) { CScriptMgr::sharedClass()->OnCommand(node, name, name); }

void clickSound() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }

}  // namespace cube
