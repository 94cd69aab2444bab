/*
 * Forwards action names to a Java tracking method through one shared instance, which is built on
 * first use and built anew after a purge.
 */
#include "PellaxManager.h"

#include <memory>

#include "host/JavaStaticCalls.h"

namespace {
std::unique_ptr<PellaxManager>& slot() {
    static std::unique_ptr<PellaxManager> s;
    return s;
}
}  // namespace

PellaxManager* PellaxManager::getInstance() {
    if (!slot()) slot().reset(new PellaxManager);
    return slot().get();
}

void PellaxManager::purgeInstance() { slot().reset(); }

void PellaxManager::trackAction(const std::string& name) {
    host::JavaStaticCalls::instance()->call(host::javaclass::TRACKING, "trackAction", "(Ljava/lang/String;)V", {name});
}
