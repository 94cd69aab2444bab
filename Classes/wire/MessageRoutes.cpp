/*
 * Limits refusal logging to one line within a RefusalScope.
 */
#include "MessageRoutes.h"

#include <cstdarg>
#include <cstdio>

namespace netroute {

namespace {

int g_scopes = 0;
bool g_logged = false;

}  // namespace

RefusalScope::RefusalScope() : m_outerLogged(g_logged) {
    // Entering clears the flag and leaving restores the outer value, so a nested scope's line does
    // not silence the outer one.
    ++g_scopes;
    g_logged = false;
}

RefusalScope::~RefusalScope() {
    --g_scopes;
    g_logged = m_outerLogged;
}

void LogRefusal(const char* format, ...) {
    // With no scope open, every refusal is logged.
    if (g_scopes > 0 && g_logged) return;
    g_logged = true;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    engine::logError("%s", line);
}

}  // namespace netroute
