// The hook-script engine's call costs, with the sandbox's count hook on: CLua::executeFunction
// against a bare lua_getglobal + push + lua_pcall of the same function in the same state, and a
// script loop calling a tolua++-bound method against the same loop calling a hand-written
// lua_CFunction that checks and reads the same arguments (self's class, the number). And a
// script's plain string.find of a needle at the end of a 1 MiB subject, in a sandbox state as an
// entry from C against the same call in a state of the stock Lua library with its own string
// library. Printed at the end as ratios measured in this run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "screens/Script/CLua.h"
#include "screens/Script/LuaSandbox.h"
#include "support/RatioReporter.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

constexpr int kLoop = 10000;

// What a careful hand-written binding of CLua::isPlatform does: check that self is a CLua
// object (its metatable is the one tolua++ registered under "CLua") and read the id.
int rawIsPlatform(lua_State* L) {
    auto* lua = *static_cast<CLua**>(luaL_checkudata(L, 1, "CLua"));
    const int id = static_cast<int>(luaL_checknumber(L, 2));
    lua_pushboolean(L, lua && lua->isPlatform(id));
    return 1;
}

CLua* hookEngine() {
    static CLua* lua = [] {
        CLua* made = CLua::sharedClass();
        lua_State* L = made->getLuaState();
        lua_register(L, "rawIsPlatform", rawIsPlatform);
        made->executeString(
            "function add(n) return n + 1 end\n"
            "local lua = CLua:sharedClass()\n"
            "function boundLoop(n) local f = lua.isPlatform local c = 0\n"
            "  for i = 1, n do if f(lua, 2) then c = c + 1 end end return c end\n"
            "function rawLoop(n) local f = rawIsPlatform local c = 0\n"
            "  for i = 1, n do if f(lua, 2) then c = c + 1 end end return c end\n");
        return made;
    }();
    return lua;
}

void BM_ExecuteFunction(benchmark::State& state) {
    CLua* lua = hookEngine();
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lua->executeFunction("add", {CCLuaValue::intValue(++i)}));
}
BENCHMARK(BM_ExecuteFunction);

void BM_BarePcall(benchmark::State& state) {
    lua_State* L = hookEngine()->getLuaState();
    int i = 0;
    for (auto _ : state) {
        lua_getglobal(L, "add");
        lua_pushinteger(L, ++i);
        int result = 0;
        if (lua_pcall(L, 1, 1, 0) == 0) result = static_cast<int>(lua_tonumber(L, -1));
        lua_settop(L, 0);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_BarePcall);

void BM_BoundLoop(benchmark::State& state) {
    CLua* lua = hookEngine();
    for (auto _ : state)
        benchmark::DoNotOptimize(lua->executeFunction("boundLoop", {CCLuaValue::intValue(kLoop)}));
    state.SetItemsProcessed(state.iterations() * kLoop);
}
BENCHMARK(BM_BoundLoop);

void BM_RawCFunctionLoop(benchmark::State& state) {
    CLua* lua = hookEngine();
    for (auto _ : state)
        benchmark::DoNotOptimize(lua->executeFunction("rawLoop", {CCLuaValue::intValue(kLoop)}));
    state.SetItemsProcessed(state.iterations() * kLoop);
}
BENCHMARK(BM_RawCFunctionLoop);

// The subject: about 1 MiB of 15 letters the needle does not start with, then the needle.
constexpr const char* kPlainFindSetUp =
    "S = string.rep('abcdefghijklmop', 69905) .. '#needle#'\n"
    "function lateFind() return S:find('#needle#', 1, true) end\n";

// One call of lateFind: where it found the needle (0 when it did not).
lua_Integer callLateFind(lua_State* L) {
    lua_getglobal(L, "lateFind");
    lua_Integer at = 0;
    if (lua_pcall(L, 0, 1, 0) == 0) at = lua_tointeger(L, -1);
    lua_settop(L, 0);
    return at;
}

lua_State* sandboxFindState() {
    static lua_State* L = [] {
        lua_State* made = luasandbox::newState(nullptr);
        if (made && luaL_dostring(made, kPlainFindSetUp) != 0) lua_settop(made, 0);
        return made;
    }();
    return L;
}

lua_State* stockFindState() {
    static lua_State* L = [] {
        lua_State* made = luaL_newstate();
        if (!made) return made;
        luaL_openlibs(made);
        if (luaL_dostring(made, kPlainFindSetUp) != 0) lua_settop(made, 0);
        return made;
    }();
    return L;
}

void BM_SandboxLatePlainFind(benchmark::State& state) {
    lua_State* L = sandboxFindState();
    for (auto _ : state) {
        luasandbox::ScriptEntry entry(L);
        const lua_Integer at = callLateFind(L);
        if (at == 0) state.SkipWithError("the needle was not found");
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(BM_SandboxLatePlainFind);

void BM_StockLatePlainFind(benchmark::State& state) {
    lua_State* L = stockFindState();
    for (auto _ : state) {
        const lua_Integer at = callLateFind(L);
        if (at == 0) state.SkipWithError("the needle was not found");
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(BM_StockLatePlainFind);

}  // namespace

int main(int argc, char** argv) {
    hookEngine();
    // The runs are short and the machine is shared: without other options, repeat them
    // interleaved so that a change of load falls on both sides of each ratio alike.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15",
                interleave = "--benchmark_enable_random_interleaving=true";
    if (argc == 1) {
        args.push_back(repetitions.data());
        args.push_back(interleave.data());
    }
    int count = static_cast<int>(args.size());
    const int status =
        benchsupport::runWithRatios(count, args.data(), [](const benchsupport::RatioReporter& r) {
            r.printCpuRatio("CLua::executeFunction vs bare getglobal + pcall", "BM_ExecuteFunction",
                            "BM_BarePcall");
            r.printCpuRatio("tolua++-bound call loop vs raw lua_CFunction loop", "BM_BoundLoop",
                            "BM_RawCFunctionLoop");
            r.printCpuRatio("plain find of a late needle in 1 MB / stock Lua's", "BM_SandboxLatePlainFind",
                            "BM_StockLatePlainFind");
        });
    luasandbox::closeState(sandboxFindState());
    lua_close(stockFindState());
    CLua::release();
    return status;
}
