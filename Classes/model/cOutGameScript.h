#pragma once
// What the model asks of the script system that runs the out-game guide scripts. The screens
// implement it; the app's start-up sets the implementation once (set). Until then get() answers
// as if no script runs: every question false.
class cOutGameScript {
public:
    virtual ~cOutGameScript() = default;

    // CScriptMgr::GetUseOutGameScript: an out-game guide script is in use.
    virtual bool GetUseOutGameScript() const = 0;
    // cScriptSystem::getIsOutGameLayer: the out-game script layer is up.
    virtual bool getIsOutGameLayer() const = 0;
    // cScriptSystem::GetCheckOutGameKind: the out-game script layer is up for that kind.
    virtual bool GetCheckOutGameKind(int kind) const = 0;
    // cScriptSystem::IsScriptLayer: a script layer covers the scene.
    virtual bool IsScriptLayer() const = 0;
    // CScriptMgr::CloseScript(true) when the script manager exists: the running script ends and
    // both scripting switches go off.
    virtual void CloseScript() = 0;

    static cOutGameScript& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cOutGameScript* script);
};
