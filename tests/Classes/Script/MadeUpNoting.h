#pragma once
// A map process that notes each message the match scene hands it, and the checks of the made-up
// messages a library call makes: their ids, sizes and leading ints.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "Classes/Script/LuaChunk.h"

namespace scripttest {

using Message = std::pair<int, std::vector<char>>;

// A map process of kind Map noting each message the scene hands it, without acting on it.
template <class Map>
class Noting : public Map {
public:
    static Noting* make() {
        auto* map = new Noting();
        map->init();
        map->autorelease();
        return map;
    }
    void OnReceive(int id, char* body, int length) override { got.emplace_back(id, std::vector<char>(body, body + length)); }
    std::vector<Message> got;
};

inline int32_t i32At(const std::vector<char>& body, size_t at) {
    int32_t v = 0;
    if (at + 4 <= body.size()) std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}

inline std::vector<int32_t> ints(const std::vector<char>& body, size_t count) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < count; ++i) out.push_back(i32At(body, 4 * i));
    return out;
}

// A call and the one message it makes: its id, its size and its leading ints.
struct Made {
    const char* call;
    int id;
    std::vector<int32_t> ints;
    size_t size;
};

inline void expectMade(std::vector<Message>& got, const Made& c) {
    got.clear();
    runLua(c.call);
    ASSERT_EQ(got.size(), 1u) << c.call;
    EXPECT_EQ(got[0].first, c.id) << c.call;
    ASSERT_EQ(got[0].second.size(), c.size) << c.call;
    EXPECT_EQ(ints(got[0].second, c.ints.size()), c.ints) << c.call;
}

}  // namespace scripttest
