#pragma once
// The pattern functions of the sandbox's string library: find, match, gmatch (and its old name
// gfind) and gsub, with Lua 5.1's pattern language (classes %a %c %d %l %p %s %u %w %x %z and
// their upper-case complements, sets, anchors, captures and position captures, %b, %f,
// back-references %1-%9, the quantifiers * + - ?, and gsub's string, table and function
// replacements), its results and its error messages. Unlike the library's own matcher, every
// matching step (a pattern item tried at a subject position, a subject byte compared) is
// charged to the entry's instruction budget (luasandbox::chargeInstructions), so that a
// backtracking pattern stops as a runaway script loop does. A pattern nested deeper than
// kMaxMatchDepth items fails with "pattern too complex" instead of exhausting the C stack.
struct lua_State;

namespace luapattern {

constexpr int kMaxMatchDepth = 1000;

// Sets find, match, gmatch, gfind (when the table has it) and gsub of the table at the
// absolute stack index of a sandbox state (luasandbox::isSandboxState), whose bookkeeping holds
// the budget they charge. Any other state is refused with one log line and its table is left
// as it was: false then.
bool install(lua_State* L, int stringTable);

}  // namespace luapattern
