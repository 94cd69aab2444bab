// The system notice's cut at a character that would end past the 249th byte.
#include <gtest/gtest.h>

#include <string>

#include "screens/Scene/cSceneManager.h"

namespace {

TEST(SceneFanOutChecksTest, ACharacterThatWouldEndPastByte249IsLeftOutWhole) {
    struct Case { std::string text; std::string shown; };
    for (const Case& c : {Case{std::string(248, 'a') + "\xc3\xa9", std::string(248, 'a')},
                          Case{std::string(247, 'a') + "\xc3\xa9" + "b", std::string(247, 'a') + "\xc3\xa9"},
                          Case{std::string(246, 'a') + "\xf0\x9f\x98\x80", std::string(246, 'a')},
                          Case{std::string(245, 'a') + "\xf0\x9f\x98\x80" + "z", std::string(245, 'a') + "\xf0\x9f\x98\x80"}})
        EXPECT_EQ(cSceneManager::CutSystemNotice(c.text), c.shown) << c.text.size();
}

}  // namespace
