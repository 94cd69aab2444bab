/*
 * Logs the end of the application, then ends the engine's director.
 */
#include "Util/cUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"

void cUtil::Terminate() {
    engine::log("cUtil: the application ends");
    engine::Director::getInstance()->end();
}
