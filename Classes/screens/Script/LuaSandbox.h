#pragma once
// The sandbox both Lua states of the script system run in. A state made here:
// - opens only base (without dofile and loadfile), table, string (without dump), math,
//   coroutine, `os` with time, clock, date and difftime, and a `package` whose loaders are
//   the preload table and one content loader (no C loaders, no loadlib);
// - refuses precompiled chunks: every buffer starting "\x1bLua" is refused before it reaches
//   the compiler (loadstring, load, files, strings);
// - allocates through a counting allocator capped per state (64 MiB by default);
// - runs a count hook every 1,000 instructions that charges each entry from C (a ScriptEntry
//   around a call, a resume or a file run) against an instruction budget (10 million by
//   default). Past the budget or the memory cap the entry fails as a script error; the
//   script's own pcall, xpcall and coroutine.resume cannot swallow that failure;
// - matches the string library's patterns (find, match, gmatch, gsub) with its own matcher
//   (LuaPatterns.h), which charges every matching step to the same budget, and charges
//   string.rep one instruction per 16 bytes of its result, refusing a result past the memory
//   cap before building it.
#include <cstddef>
#include <functional>
#include <string>

struct lua_State;
typedef int (*lua_CFunction)(lua_State* L);

namespace luasandbox {

constexpr std::size_t kDefaultMemoryCap = 64u * 1024u * 1024u;
constexpr long long kDefaultInstructionBudget = 10000000;
constexpr int kHookInterval = 1000;

// A new sandboxed state whose `package.loaders[2]` is contentLoader (may be null: only the
// preload table then). Null when the state cannot be made.
lua_State* newState(lua_CFunction contentLoader, std::size_t memoryCap = kDefaultMemoryCap);
// Closes a state made by newState and frees its bookkeeping.
void closeState(lua_State* L);
// True for a state made by newState (or one of its threads). The functions below, given any
// other state, log one line and do nothing (a query answers 0, an entry is not counted), and
// closeState leaves such a state open for its owner.
bool isSandboxState(lua_State* L);

// The instruction budget of each entry from C, for states made from now on and for L.
void setDefaultInstructionBudget(long long budget);
long long getDefaultInstructionBudget();
void setInstructionBudget(lua_State* L, long long budget);
// Instructions the open entry (or the last one) has spent so far.
long long instructionsSpent(lua_State* L);
// Charges count instructions of work done in C for a script (a pattern match) to the open
// entry's budget, as the count hook charges the script's own instructions; outside an entry
// nothing is charged. Past the budget the entry fails as the hook fails it: this raises the
// script error and does not return, so the caller's frames must hold nothing to destroy.
void chargeInstructions(lua_State* L, long long count);
// Bytes the state holds now.
std::size_t memoryInUse(lua_State* L);

// Marks one entry from C into a state: the outermost entry starts a fresh budget. Nested
// entries (a script calling back into C that calls a script) share the outer one.
class ScriptEntry {
public:
    explicit ScriptEntry(lua_State* L);
    ~ScriptEntry();
    ScriptEntry(const ScriptEntry&) = delete;
    ScriptEntry& operator=(const ScriptEntry&) = delete;
    // True when this entry ran out of instructions or memory.
    bool exhausted() const;

private:
    void* m_limits = nullptr;  // the state's bookkeeping
};

// True when the bytes are a precompiled Lua chunk.
bool isBytecode(const char* data, std::size_t size);
// luaL_loadbuffer that refuses precompiled chunks (LUA_ERRSYNTAX with a message pushed).
int loadBuffer(lua_State* L, const char* data, std::size_t size, const char* chunkName);

// A bare script name: [A-Za-z0-9_.] only, not empty, no "..".
bool isBareName(const char* name);
// A content-relative path: [A-Za-z0-9_./-] only, not empty, not starting with "/", no "..".
bool isRelativeContentPath(const char* path);

// The decoder of enciphered scripts (files that start with the 128-byte script header): fills
// text from the whole file and answers true, or false when it cannot decode. The key material
// is the decoder's own; none is built in. Unset by default: such files then do not run.
using ScriptDecoder = std::function<bool(const unsigned char* data, std::size_t size, std::string& text)>;
void setScriptDecoder(ScriptDecoder decoder);
bool hasScriptHeader(const unsigned char* data, std::size_t size);
// The script text of a file's bytes: a headed file through the decoder, else the bytes with a
// leading EF BB BF dropped when the file is longer than 3 bytes. False when a headed file
// cannot be decoded.
bool scriptTextOf(const unsigned char* data, std::size_t size, std::string& text);

// The body of a content loader (package.loaders[2]) that reads "<name>.lua" from folder through
// the content lookup, for the bare name at stack index 1. Pushes the compiled chunk, or a
// "no file" note when the name is not bare or no readable file exists, or raises "error loading
// module %s from file %s :\n\t%s" when it does not compile. No C++ object outlives the read, so
// the raise crosses no destructor.
int loadContentModule(lua_State* L, const std::string& folder);

}  // namespace luasandbox
