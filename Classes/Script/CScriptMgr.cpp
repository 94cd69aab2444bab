/*
 * Runs guide scripts in the shared interpreter and forwards button commands to their global
 * function "OnCommand". A chunk leaves its functions as globals, so the manager keeps just a
 * cLuaScript with the path; whether m_script is set decides if commands get through.
 */
#include "Script/CScriptMgr.h"

#include <cstdlib>
#include <string>

#include "Script/CLua.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "zqrender/ZqFileUtils.h"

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

CScriptMgr::~CScriptMgr() {
    if (m_node) m_node->release();
}

void CScriptMgr::CloseScript(bool) { m_script.reset(); }

bool CScriptMgr::LoadScript(const char* path) {
    // The old script goes before any check, so a failed load leaves no running script.
    m_script.reset();
    if (!path || !*path) return false;
    unsigned long size = 0;
    unsigned char* bytes = ZqFileUtils::GetFileDataQuiet(path, "rb", &size);
    if (!bytes) {
        engine::logError("CScriptMgr: script not found <%s>", path);
        return false;
    }
    std::string text(reinterpret_cast<const char*>(bytes), size);
    delete[] bytes;
    // Lua 5.1 does not skip a UTF-8 byte order mark in a string chunk and would report a syntax
    // error.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    if (CLua::sharedClass()->executeString(text.c_str()) != 0) {
        engine::logError("CScriptMgr: script <%s> failed to load", path);
        return false;
    }
    m_script = std::make_unique<cLuaScript>(path);
    return true;
}

void CScriptMgr::OnCommand(engine::Node* sender, const char* name, const char* value) {
    if (!m_script) return;
    CLua::sharedClass()->executeFunction(
        "OnCommand", {objectValue(sender, "Node"), stringValue(name ? name : ""), stringValue(value ? value : "")});
}

engine::Node* CScriptMgr::getManagerNode() {
    if (!m_node) {
        m_node = engine::Node::create();
        // Keeps the node alive between calls, as it gets no parent here; the destructor releases
        // it.
        m_node->retain();
    }
    return m_node;
}
