#include "engine/ScriptEngine.h"

namespace engine {

ScriptEngineManager* ScriptEngineManager::getInstance() {
    // Never destroyed: objects released during the program's exit still ask it.
    static ScriptEngineManager* manager = new ScriptEngineManager;
    return manager;
}

}  // namespace engine
