// The out-game script slot and the neutral answer until the app's start-up sets the real one.
#include "cOutGameScript.h"

namespace {
class NoOutGameScript final : public cOutGameScript {
public:
    bool GetUseOutGameScript() const override { return false; }
    bool getIsOutGameLayer() const override { return false; }
    bool GetCheckOutGameKind(int) const override { return false; }
    bool IsScriptLayer() const override { return false; }
    void CloseScript() override {}
};

NoOutGameScript g_noScript;
cOutGameScript* g_script = nullptr;
}  // namespace

cOutGameScript& cOutGameScript::get() { return g_script ? *g_script : g_noScript; }
void cOutGameScript::set(cOutGameScript* script) { g_script = script; }
