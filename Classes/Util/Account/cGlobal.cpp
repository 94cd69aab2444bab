/*
 * Creates the one cGlobal on first request and destroys it on purge; a later request builds a new
 * one.
 */
#include "Util/Account/cGlobal.h"

#include "Util/Account/cInventory.h"

cGlobal* gGlobal = nullptr;

namespace {
cGlobal* s_instance = nullptr;
}

cGlobal::cGlobal() : m_pInventory(new cInventory) {}

cGlobal::~cGlobal() { delete m_pInventory; }

cGlobal* cGlobal::sharedClass() {
    if (!s_instance) s_instance = new cGlobal;
    return s_instance;
}

void cGlobal::purgeSharedClass() {
    // Compared before the delete, while s_instance still identifies the object.
    if (gGlobal == s_instance) gGlobal = nullptr;
    delete s_instance;
    s_instance = nullptr;
}
