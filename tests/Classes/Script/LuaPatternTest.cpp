// The sandbox's pattern functions: the same results and errors as the string library of the
// Lua library itself over a broad table of cases, and every matching step charged to the
// entry's instruction budget, so that a backtracking pattern stops like a runaway loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/Script/CLua.h"
#include "screens/Script/LuaPatterns.h"
#include "screens/Script/LuaSandbox.h"
#include "support/TempDir.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

// Defined in both states: show() turns any results into one text of type:value pairs, each()
// runs a gmatch loop (at most 1,000 rounds) and shows every round.
constexpr const char* kPrelude = R"lua(
function show(...)
  local out = {}
  for i = 1, select('#', ...) do
    local v = select(i, ...)
    out[#out + 1] = type(v) .. ':' .. tostring(v)
  end
  return table.concat(out, '|')
end
local function pack(...) return {n = select('#', ...), ...} end
function each(s, p)
  local it = string.gmatch(s, p)
  local out = {}
  for round = 1, 1000 do
    local r = pack(it())
    if r.n == 0 or r[1] == nil then break end
    out[#out + 1] = show(unpack(r, 1, r.n))
  end
  return table.concat(out, ';')
end
-- f over every byte, the results joined.
function bytes(f)
  local out = {}
  for n = 0, 255 do out[#out + 1] = show(pcall(f, string.char(n))) end
  return table.concat(out, ';')
end
local all = {}
for n = 0, 255 do all[#all + 1] = string.char(n) end
ALL = table.concat(all)
)lua";

// Expressions whose results (or error message) must be those of the library's own functions.
const char* const kCases[] = {
    // find: plain and pattern searches, init, anchors
    "string.find('hello world', 'o w')",
    "string.find('hello', 'l+')",
    "string.find('hello', 'xyz')",
    "string.find('hello', '')",
    "string.find('hello', '', 10)",
    "string.find('hello', '', 6)",
    "string.find('hello', '', -2)",
    "string.find('hello', 'l', -2)",
    "string.find('hello', 'h', -100)",
    "string.find('hello', 'o', 6)",
    "string.find('hello', 'l', 0)",
    "string.find('', '')",
    "string.find('', '', 2)",
    "string.find('', 'a*')",
    "string.find('a.b', '.', 1, true)",
    "string.find('a+b', '+', 1, true)",
    // plain searches: the needle at the ends, longer than the subject, with zero bytes, after
    // near misses, and across the searcher's windows of 16 KiB
    "string.find('abc', 'abc', 1, true)",
    "string.find('abc', 'abcd', 1, true)",
    "string.find('abc', 'c', 3, true)",
    "string.find('abc', 'bc', -2, true)",
    "string.find('abc', 'a', 2, true)",
    "string.find('abc', '', 4, true)",
    "string.find('a\\0b\\0c', '\\0c', 1, true)",
    "string.find('a\\0b\\0c', 'b\\0', 1)",
    "string.find(string.rep('aab', 10000), 'aabaabaac')",
    "string.find(string.rep('aab', 10000) .. 'c', 'aabaabc', 2)",
    "string.find(string.rep('a', 16382) .. 'bc', 'abc', 1, true)",
    "string.find(string.rep('a', 16383) .. 'bc', 'abc', 1, true)",
    "string.find(string.rep('x', 16384) .. 'abc', 'abc', 1, true)",
    "string.find(string.rep('x', 16385) .. 'abc', 'abc', 1, true)",
    "string.find(string.rep('x', 40000) .. 'needle', 'needle', 20000)",
    "string.find(string.rep('ab', 20000), 'ba', 30000, true)",
    "string.find(string.rep('x', 40000), 'xxy', 1, true)",
    "string.find('a+b', 'a+b')",
    "string.find('a+b', 'a%+b')",
    "string.find('abc', '^b')",
    "string.find('abc', '^a')",
    "string.find('abc', '^b', 2)",
    "string.find('abc', 'c$')",
    "string.find('abc', 'b$')",
    "string.find('a$c', '$c')",
    "string.find('a$c', 'a$c')",
    "string.find('x^y', 'x^y')",
    "string.find('^^', '^^')",
    "string.find('hello', '(l)(l)')",
    "string.find('hello', '()ll()')",
    "string.find('   x', '^%s*()')",
    "string.find('abc', 'c', 4)",
    "string.find('abc', '[c]', 3)",
    "string.find('a\\0b', 'a\\0c')",
    "string.find('a\\0b', 'a\\0b')",
    "string.find('xa\\0b', 'x.\\0c')",
    "string.find(12345, 34)",
    "string.find('a.b.c', '.', 3, 1)",
    "string.find('abc', 'b', 1, false)",
    "string.find('abc', 'b', 1, nil)",
    "('xxx'):find('xx', 2)",
    // match: captures, quantifiers, classes, sets, %b, %f, back-references
    "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
    "string.match('2024-01-15', '(%d+)-(%d+)-(%d+)')",
    "string.match('hello', '.-')",
    "string.match('hello', '.-l')",
    "string.match('hello', 'h(.*)o')",
    "string.match('hello', 'h(.*)l')",
    "string.match('hello', 'h(.-)l')",
    "string.match('[[x]] [[y]]', '%[%[(.-)%]%]')",
    "string.match('[[x]] [[y]]', '%[%[(.*)%]%]')",
    "string.match('f(a(b)c)d', '%b()')",
    "string.match('f(a(b)c', '%b()')",
    "string.match('((x)', '%b()')",
    "string.match('<<a>>>', '%b<>')",
    "string.match('xyyxx', '%bxy')",
    "string.match('aab', '%baa')",
    "string.match('THE (quick) fox', '%f[%a]%a+')",
    "string.match('THE (quick) fox', '%f[%l]%a+')",
    "string.match('hello', '%f[%a]')",
    "string.match('hello', 'o%f[%A]')",
    "string.match('hello', 'l%f[^%z]')",
    "string.match('hello hello', '(h%a+) %1')",
    "string.match('hello help', '(h%a+) %1')",
    "string.match('abab', '(ab)%1')",
    "string.match([[say 'hi' and \"yo\"]], '([\"\\'])(.-)%1')",
    "string.match('aa', '()a%1')",
    "string.match('x', '()')",
    "string.match('abc', '()', 4)",
    "string.match('abc', '()', 5)",
    "string.match('abc', '()', -1)",
    "string.match('abc', 'a(b?)c')",
    "string.match('ac', 'a(b?)c')",
    "string.match('aaa', 'a-b')",
    "string.match('aaab', 'a-b')",
    "string.match('aaab', '^(a-)(a*)b$')",
    "string.match('  trim me  ', '^%s*(.-)%s*$')",
    "string.match('abc', '((a)(b))')",
    "string.match('abc', '(a)(b)(c)()')",
    "string.match('abc', '')",
    "string.match('abc', '^')",
    "string.match('abc', '$')",
    "string.match('abc', '^$')",
    "string.match('', '^$')",
    "string.match('abc', 'b*')",
    "string.match('abc', 'x?a')",
    "string.match('abc-def', '[a-c]+')",
    "string.match('abc-def', '[%-]')",
    "string.match('a-z', '[a-]+')",
    "string.match('-a', '[-a]+')",
    "string.match(']]x', '[]]+')",
    "string.match('^^ab', '[%^a]+')",
    "string.match('x^', '[^^]')",
    "string.match('^x', '[^^]')",
    "string.match('abcXYZ', '[^%l]+')",
    "string.match('z-a', '[z-a]')",
    "string.match('0x1F!', '0x([%dA-Fa-f]+)')",
    "string.match('a]b', '[^]]+')",
    "string.match('a%b', '[%%]')",
    "string.match('a.b', '[.]')",
    "string.match('a b', '[%s]')",
    "string.match('a\\0b', '%z')",
    "string.match('a\\0b', '()[%z]')",
    "string.match('a\\0b', '%Z+')",
    "string.match('a\\0b', 'a\\0c')",
    "string.match('a1_b', '[%w_]+')",
    "string.match('a.b', 'a.b', 2)",
    "string.match(3.5, '%d')",
    "('k=v'):match('(%w)=(%w)')",
    // gsub: replacement strings, tables, functions, counts, anchors, empty matches
    "string.gsub('hello world', 'o', '0')",
    "string.gsub('hello world', 'o', '0', 1)",
    "string.gsub('hello world', 'o', '0', 0)",
    "string.gsub('hello world', 'o', '0', -1)",
    "string.gsub('hello world', 'o', '0', 2.7)",
    "string.gsub('hello', '', '-')",
    "string.gsub('hello', 'l*', '-')",
    "string.gsub('hello', '.-', '-')",
    "string.gsub('abc', '%w', '%0%0')",
    "string.gsub('abc', '(%w)', '%1-')",
    "string.gsub('abc', '%w', '%%')",
    "string.gsub('abc', '%w', '%x')",
    "string.gsub('abc', 'b', '%')",
    "string.gsub('abc', 'b', 'x%')",
    "string.gsub('abc', '(b)', '%2')",
    "string.gsub('abc', 'b', '%1')",
    "string.gsub('abc', 'b', '%2')",
    "string.gsub('abc', '()b', '%1')",
    "string.gsub('abc', '(a)(b)(c)', '%3%2%1')",
    "string.gsub('abc', 'b', 5)",
    "string.gsub(123, 2, 9)",
    "string.gsub('$name is $age', '%$(%w+)', {name = 'bob', age = 3})",
    "string.gsub('$name is $who', '%$(%w+)', {name = 'bob'})",
    "string.gsub('$name', '%$(%w+)', {name = false})",
    "string.gsub('$name', '%$(%w+)', {name = {}})",
    "string.gsub('abc', '%w', {a = 1, b = true})",
    "string.gsub('abc', '()', {[1] = 'x', [3] = 'y'})",
    "string.gsub('abc', '%w', setmetatable({}, {__index = function(t, k) return k:upper() end}))",
    "string.gsub('abc', '%w', function(c) return c:upper() .. '.' end)",
    "string.gsub('abc', '%w', function(c) end)",
    "string.gsub('abc', '%w', function(c) return false end)",
    "string.gsub('abc', '%w', function(c) return 7 end)",
    "string.gsub('abc', '%w', function(c) return {} end)",
    "string.gsub('abc', '%w', function(c) error('boom') end)",
    "string.gsub('a=1, b=2', '(%w+)=(%w+)', function(k, v) return v .. '=' .. k end)",
    "string.gsub('abc', '()(%w)()', function(a, b, c) return a .. b .. c end)",
    "string.gsub('abc', '%w', string.upper)",
    "string.gsub('abc', '^a', 'X')",
    "string.gsub('aaa', '^a', 'X')",
    "string.gsub('aaa', '^', 'X')",
    "string.gsub('abc', '$', '!')",
    "string.gsub('abc', '^$', '!')",
    "string.gsub('', '', 'x')",
    "string.gsub('', '^', 'x')",
    "string.gsub('f(x) g(y)', '%b()', '[]')",
    "string.gsub('THE (quick) fox', '%f[%a]%a+', string.lower)",
    "string.gsub('one  two', '%s+', ' ')",
    "string.gsub('a\\0b\\0c', '%z', '.')",
    "string.gsub('a,b,,c', ',', ';', 2)",
    "string.gsub('hello', 'l', {l = 'L'})",
    "string.gsub('x', 'x', 'a\\0b')",
    "('abc'):gsub('b', '[%0]')",
    // gmatch: words, pairs, empty matches, '^' as an ordinary character
    "each('one two three', '%a+')",
    "each('k=v, a=b', '(%w+)=(%w+)')",
    "each('abc', '')",
    "each('abc', '()')",
    "each('abc', '.-')",
    "each('abc', '()(.)')",
    "each('^a^a', '^a')",
    "each('aaa', 'a*')",
    "each('hello', 'l*')",
    "each('', '')",
    "each('f(a) g(b(c))', '%b()')",
    "each('THE (quick) fox', '%f[%a]%a+')",
    "each(12.5, '%d')",
    "select('#', string.gmatch('a', 'a'))",
    "(function() local out = {} for w in ('a,b,c'):gmatch('[^,]+') do out[#out + 1] = w end return table.concat(out, '/') end)()",
    "(function() local it = string.gmatch('ab', '.') return show(it(), it(), it(), it()) end)()",
    "string.gfind and each('x y', '%a')",
    // every byte as a class escape, as a plain character, in a set and as a range end
    "bytes(function(c) return ALL:find('%' .. c) end)",
    "bytes(function(c) return ALL:find(c) end)",
    "bytes(function(c) return ALL:find(c .. '+') end)",
    "bytes(function(c) return (ALL:gsub('[' .. c .. ']', '')) end)",
    "bytes(function(c) return (ALL:gsub('[^' .. c .. ']', '')) end)",
    "bytes(function(c) return (ALL:gsub('[%' .. c .. ']', '')) end)",
    "bytes(function(c) return (ALL:gsub('[' .. c .. '-z]', '')) end)",
    "bytes(function(c) return (ALL:gsub('[A-' .. c .. ']', '')) end)",
    "bytes(function(c) return ('x' .. c .. 'y'):match('x(.)y') end)",
    "bytes(function(c) return ALL:match('%f[%' .. c .. ']') end)",
    "(ALL:gsub('%a', ''))",
    "(ALL:gsub('%A', ''))",
    "(ALL:gsub('[%a%d]', ''))",
    "(ALL:gsub('[^%a%d]', ''))",
    "(ALL:gsub('[%w_%-]', ''))",
    "(ALL:gsub('[a-fA-F0-9]', ''))",
    "(ALL:gsub('[%]%[]', ''))",
    "(ALL:gsub('[\\1-\\31]', ''))",
    "(ALL:gsub('[\\128-\\255]', ''))",
    "(ALL:gsub('.', {}))",
    "ALL:find('%z')",
    "ALL:find('%Z')",
    "ALL:find('[%Z]', 1)",
    "ALL:find('\\255$')",
    // bad patterns and arguments: the library's messages
    "string.find('x', '%')",
    "string.find('x', 'a%')",
    "string.find('x', '[a')",
    "string.find('x', '[')",
    "string.find('x', '[^')",
    "string.find('x', '[%')",
    "string.find('x', '[a%]')",
    "string.find('x', '[]')",
    "string.find('x', '[^]')",
    "string.find('x', '(()')",
    "string.find('x', '(x')",
    "string.find('x', 'x)')",
    "string.find('x', ')')",
    "string.match('x', ')')",
    "string.match('x(', '%(')",
    "string.find('x', '%1')",
    "string.find('x', '%0')",
    "string.find('xx', '(x)%2')",
    "string.find('xx', '(x%1)')",
    "string.find('x', '%b')",
    "string.find('x', '%ba')",
    "string.find('', '%b')",
    "string.find('x', '%f')",
    "string.find('x', '%fa')",
    "string.find('x', '%f[a')",
    "string.find('x', '%f[')",
    "string.find('x', string.rep('()', 32))",
    "string.find('x', string.rep('()', 33))",
    "string.find('x', string.rep('(', 33))",
    "string.match('x', string.rep('(x?)', 32))",
    "string.match('x', string.rep('(x?)', 33))",
    "string.gsub('x', string.rep('()', 33), '')",
    "string.gsub('x', 'x', '%1')",
    "string.gsub('x', '(x)', '%2')",
    "string.gsub('x', '(x', 'y')",
    "string.gsub('x', 'x', true)",
    "string.gsub('x', 'x')",
    "string.gsub('x', 'x', 'y', 'z')",
    "string.gsub('x')",
    "string.gsub()",
    "string.find()",
    "string.find('x')",
    "string.find('x', {})",
    "string.find({}, 'x')",
    "string.find('x', 'x', 'y')",
    "string.match(nil, 'x')",
    "string.match('x')",
    "string.gmatch('x')",
    "string.gmatch({}, 'x')",
    "each('x', '[')",
    "each('x', '%')",
    "each('xx', '(x)%2')",
    "('x'):find('[')",
    "('x'):gsub('x', nil)",
};

class LuaPatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        stock = luaL_newstate();
        ASSERT_NE(stock, nullptr);
        luaL_openlibs(stock);
        sandbox = luasandbox::newState(nullptr);
        ASSERT_NE(sandbox, nullptr);
        for (lua_State* L : {stock, sandbox}) {
            ASSERT_EQ(luaL_dostring(L, kPrelude), 0) << lua_tostring(L, -1);
        }
    }
    void TearDown() override {
        lua_close(stock);
        luasandbox::closeState(sandbox);
    }

    // The shown results of the expression, or its error, run protected in L; in the sandbox
    // as an entry from C, so its matching is charged.
    std::string evaluate(lua_State* L, const std::string& expression) {
        const std::string chunk = "return show(pcall(function() return " + expression + " end))";
        if (luaL_loadstring(L, chunk.c_str()) != 0) {
            std::string message = lua_tostring(L, -1);
            lua_pop(L, 1);
            return "<does not compile> " + message;
        }
        int status = 0;
        if (L == sandbox) {
            luasandbox::ScriptEntry entry(L);
            status = lua_pcall(L, 0, 1, 0);
        } else {
            status = lua_pcall(L, 0, 1, 0);
        }
        std::size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        std::string result = std::string(status ? "<failed> " : "") + std::string(text ? text : "", size);
        lua_pop(L, 1);
        return result;
    }

    // Instructions an entry running the chunk spends in the sandbox; its status in failed.
    long long spentOn(const char* chunk, int* failed = nullptr, std::string* message = nullptr) {
        EXPECT_EQ(luaL_loadstring(sandbox, chunk), 0);
        luasandbox::ScriptEntry entry(sandbox);
        const int status = lua_pcall(sandbox, 0, 0, 0);
        if (failed) *failed = status;
        if (message) *message = status && lua_isstring(sandbox, -1) ? lua_tostring(sandbox, -1) : "";
        if (status) lua_pop(sandbox, 1);
        return luasandbox::instructionsSpent(sandbox);
    }

    // The chunk fails as the budget is spent, past it by no more than slack.
    void expectStoppedPastTheBudget(const char* runaway, long long budget, long long slack) {
        int failed = 0;
        std::string message;
        const long long spent = spentOn(runaway, &failed, &message);
        EXPECT_NE(failed, 0) << runaway;
        EXPECT_NE(message.find("instruction budget exhausted"), std::string::npos) << runaway << ": " << message;
        EXPECT_GT(spent, budget) << runaway;
        EXPECT_LE(spent, budget + slack) << runaway;
    }

    lua_State* stock = nullptr;
    lua_State* sandbox = nullptr;
};

TEST_F(LuaPatternTest, EveryCaseGivesTheLibrarysOwnResultOrError) {
    for (const char* expression : kCases) {
        const std::string expected = evaluate(stock, expression);
        ASSERT_EQ(expected.rfind("<", 0), std::string::npos) << expression << ": " << expected;
        EXPECT_EQ(evaluate(sandbox, expression), expected) << expression;
    }
    EXPECT_EQ(lua_gettop(sandbox), 0);
}

TEST_F(LuaPatternTest, TheErrorsAreTheReferenceManualsMessages) {
    struct Case {
        const char* expression;
        const char* message;
    } cases[] = {
        {"string.find('x', '%')", "malformed pattern (ends with '%')"},
        {"string.find('x', '[a')", "malformed pattern (missing ']')"},
        {"string.find('x', '%f')", "missing '[' after '%f' in pattern"},
        {"string.find('x', '%b')", "unbalanced pattern"},
        {"string.find('x', string.rep('()', 33))", "too many captures"},
        {"string.find('x', '%1')", "invalid capture index"},
        {"string.match('x', ')')", "invalid pattern capture"},
        {"string.find('x', '(x')", "unfinished capture"},
        {"string.gsub('x', 'x', function() return {} end)", "invalid replacement value (a table)"},
    };
    // Raised from the library function, so the message carries the calling chunk's position.
    for (const Case& c : cases) {
        const std::string shown = evaluate(sandbox, c.expression);
        const std::string tail = std::string(":1: ") + c.message;
        EXPECT_EQ(shown.rfind("boolean:false|string:", 0), 0u) << c.expression << ": " << shown;
        EXPECT_TRUE(shown.size() > tail.size() && shown.compare(shown.size() - tail.size(), tail.size(), tail) == 0)
            << c.expression << ": " << shown;
    }
    // A bad pattern fails the hook engine's call as a script error; the state goes on.
    testsupport::TempDir dir;
    CLua::setScriptPath(dir.path().c_str());
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(lua->executeString("string.find('x', '[a')"), 1);
    EXPECT_EQ(lua->executeString("string.gsub('x', '(x', '%1')"), 1);
    EXPECT_EQ(lua->executeString("for w in string.gmatch('x', '%') do end"), 1);
    EXPECT_EQ(lua->executeString("function ok() return (string.find('abc', 'b()')) end"), 0);
    EXPECT_EQ(lua->executeFunction("ok", {}), 2);
    EXPECT_EQ(lua_gettop(lua->getLuaState()), 0);
    CLua::release();
    CLua::setScriptPath("");
}

// Each form of a backtracking pattern that would hold the thread for minutes fails as the
// budget is spent, a pcall in the script cannot catch it, and the next entry works.
TEST_F(LuaPatternTest, ARunawayPatternFailsWithinTheBudget) {
    constexpr long long kBudget = 1000000;
    luasandbox::setInstructionBudget(sandbox, kBudget);
    ASSERT_EQ(luaL_dostring(sandbox, "S = string.rep('a', 3000) P = string.rep('a-', 12) .. 'b'"), 0);
    for (const char* runaway : {
             "return S:find(P)",
             "return string.match(S, P)",
             "for m in S:gmatch(P) do end",
             "return S:gsub(P, 'x')",
             "return string.gfind(S, P)()",
             "return pcall(string.find, S, P)",
             "local ok = pcall(function() return S:match('(' .. P .. ')') end) return 'swallowed'",
             "return S:find(string.rep('a*', 20) .. 'b')",
             "return S:gsub(string.rep('a?', 30) .. 'b', '')",
         }) {
        // Stopped within one batch of steps (or one count-hook charge) past the budget.
        expectStoppedPastTheBudget(runaway, kBudget, luasandbox::kHookInterval + 64);
        // The next entry has a fresh budget.
        int failed = 0;
        EXPECT_LT(spentOn("return ('abc'):find('[b]')", &failed), 100) << "after " << runaway;
        EXPECT_EQ(failed, 0) << "after " << runaway;
        EXPECT_EQ(lua_gettop(sandbox), 0);
    }
}

TEST_F(LuaPatternTest, MatchingChargesAboutWhatALuaLoopOfTheSameWorkSpends) {
    ASSERT_EQ(luaL_dostring(sandbox, "S = string.rep('a', 100000) .. 'b'"), 0);
    struct Case {
        const char* pattern;
        const char* loop;
    } cases[] = {
        // finding the one 'b': by pattern, by plain search, by a loop over the bytes
        {"return S:find('[b]')", "for i = 1, #S do if S:byte(i) == 98 then return i end end"},
        {"return S:find('b', 1, true)", "for i = 1, #S do if S:byte(i) == 98 then return i end end"},
        // the run of 'a's, greedily
        {"return S:match('a*')", "local n = 0 while S:byte(n + 1) == 97 do n = n + 1 end return n"},
        // every byte replaced
        {"return S:gsub('.', 'x')", "local t = {} for i = 1, #S do if S:sub(i, i) ~= '' then t[i] = 'x' end end "
                                    "return table.concat(t)"},
    };
    for (const Case& c : cases) {
        int failed = 0;
        const long long pattern = spentOn(c.pattern, &failed);
        EXPECT_EQ(failed, 0) << c.pattern;
        const long long loop = spentOn(c.loop, &failed);
        EXPECT_EQ(failed, 0) << c.loop;
        // At least one step per subject byte, and no more than the loop.
        EXPECT_GE(pattern, 100000) << c.pattern;
        EXPECT_LE(pattern, loop) << c.pattern << " against " << c.loop;
        EXPECT_GE(pattern * 10, loop) << c.pattern << " against " << c.loop;
    }
    // Outside an entry from C nothing is charged (as the count hook charges nothing there).
    const long long before = luasandbox::instructionsSpent(sandbox);
    ASSERT_EQ(luaL_dostring(sandbox, "return S:find('[b]')"), 0);
    EXPECT_EQ(luasandbox::instructionsSpent(sandbox), before);
    lua_settop(sandbox, 0);
}

// A plain search charges the bytes it passes over, not more: a search that stops early costs
// little, and one through a subject larger than the budget stops within one window past it.
TEST_F(LuaPatternTest, APlainSearchIsChargedPerByteSearched) {
    ASSERT_EQ(luaL_dostring(sandbox, "S = string.rep('a', 1000000) .. 'b' T = 'b' .. S"), 0);
    struct Case {
        const char* chunk;
        long long least;
        long long most;
    } cases[] = {
        {"return T:find('b', 1, true)", 1, 64},
        {"return T:find('ba', 1, true)", 2, 64},
        {"return S:find('b', 1, true)", 1000001, 1000064},
        {"return S:find('b')", 1000001, 1000064},
        {"return S:find('ab', 999990, true)", 11, 64},
        {"return S:find('c', 1, true)", 1000001, 1000064},
    };
    for (const Case& c : cases) {
        int failed = 0;
        const long long spent = spentOn(c.chunk, &failed);
        EXPECT_EQ(failed, 0) << c.chunk;
        EXPECT_GE(spent, c.least) << c.chunk;
        EXPECT_LE(spent, c.most) << c.chunk;
    }
    constexpr long long kBudget = 300000;
    luasandbox::setInstructionBudget(sandbox, kBudget);
    for (const char* runaway : {"return S:find('c', 1, true)", "for i = 1, 10 do S:sub(1, 100000):find('c') end",
                                "return pcall(string.find, S, 'c', 1, true)"}) {
        // Stopped within one window of the plain search (or one count-hook charge) past it.
        expectStoppedPastTheBudget(runaway, kBudget, 16 * 1024 + luasandbox::kHookInterval);
    }
}

// A pattern nested deeper than the matcher allows fails with a script error instead of
// exhausting the C stack.
TEST_F(LuaPatternTest, APatternNestedTooDeeplyFailsAsTooComplex) {
    // Each 'a?' that matches nests one level deeper.
    const std::string deep =
        "string.find(string.rep('a', 2000), string.rep('a?', " + std::to_string(luapattern::kMaxMatchDepth + 10) + "))";
    const std::string shown = evaluate(sandbox, deep);
    EXPECT_EQ(shown.rfind("boolean:false|string:", 0), 0u) << shown;
    EXPECT_NE(shown.find(":1: pattern too complex"), std::string::npos) << shown;
    const std::string fits =
        "string.find(string.rep('a', 2000), string.rep('a?', " + std::to_string(luapattern::kMaxMatchDepth / 2) + "))";
    EXPECT_EQ(evaluate(sandbox, fits), evaluate(stock, fits));
}

}  // namespace
