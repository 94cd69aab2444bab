#include "BridgeFixture.h"
#include "screens/Platform/cUrlLink.h"

namespace {

class UrlLinkTest : public bridgetest::JavaTest {};

TEST_F(UrlLinkTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const char* address;
        bool opened;
    } cases[] = {{"", false},
                 {"https://example.org/notice", true},
                 {"http://example.org", true},
                 {"HTTPS://EXAMPLE.ORG", true},
                 {"intent://scan#Intent;end", false},
                 {"javascript:alert(1)", false},
                 {"file:///data/data/app/secret", false},
                 {"market://details?id=x", false},
                 {"http:/", false},
                 {" https://example.org", false}};
    for (const Case& c : cases) {
        java->clearCalls();
        cUrlLink::UrlLink(c.address);
        // All Java calls are counted, so a refused address must not reach any other method either.
        ASSERT_EQ(java->getCalls().size(), c.opened ? 1u : 0u) << c.address;
        if (!c.opened) continue;
        const auto& call = java->getCalls()[0];
        EXPECT_EQ(call.klass, host::javaclass::WEB_UTIL);
        EXPECT_EQ(call.method, "UrlLink");
        EXPECT_EQ(call.signature, "(Ljava/lang/String;)V");
        EXPECT_EQ(call.args, std::vector<std::string>{c.address});
    }
}

TEST_F(UrlLinkTest, OpenLinkIsTheSameAndAMissingMethodDoesNothing) {
    cUrlLink::OpenLink("https://example.org/a");
    EXPECT_EQ(callCount("UrlLink"), 1u);
    java->setMissing(host::javaclass::WEB_UTIL, "UrlLink", true);
    cUrlLink::OpenLink("https://example.org/b");
    // The call to the missing method is not recorded, so the count stays at 1 until the method is
    // back.
    EXPECT_EQ(callCount("UrlLink"), 1u);
    java->setMissing(host::javaclass::WEB_UTIL, "UrlLink", false);
    cUrlLink::UrlLink("https://example.org/c");
    EXPECT_EQ(callCount("UrlLink"), 2u);
}

}  // namespace
