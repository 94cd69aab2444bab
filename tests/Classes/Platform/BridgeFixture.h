#pragma once
// The Java side's static methods fresh for each test, and a settings store in a temporary folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "host/JavaStaticCalls.h"
#include "support/TempDir.h"

namespace bridgetest {

class JavaTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::JavaStaticCalls::reset();
        java = host::JavaStaticCalls::instance();
        savedWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setWritablePath(savedWritable);
        host::JavaStaticCalls::reset();
    }
    size_t callCount(const std::string& method) const { return java->callsOf(method).size(); }

    testsupport::TempDir dir;
    host::JavaStaticCalls* java = nullptr;
    std::string savedWritable;
};

}  // namespace bridgetest
