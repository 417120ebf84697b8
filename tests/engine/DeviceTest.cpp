/*
 * Checks the Device module's record of platform calls and its filter for links. The tests drive
 * the module through a TestWorld, whose frame count stamps each recorded call, and then read the
 * record back. Links run as a parameterized suite, with a callback in the place of the platform so
 * that a test can see which ones get through.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

// Two frames pass before the vibration, hence @2, and one more before the rest, hence @3.
// Questions such as isNetworkReachable are recorded with the answer they gave, but setOffline and
// quitRequested leave no entry, so five are expected.
TEST(DeviceTest, EveryCallIsRecordedWithItsFrame) {
    harness::TestWorld tw;
    auto& device = tw->module<Device>();
    tw.frames(2);
    device.vibrate();
    tw.frame();
    EXPECT_TRUE(device.isNetworkReachable());
    EXPECT_EQ(device.appIdentifier(), Device::kDefaultAppIdentifier);
    device.setOffline(true);
    EXPECT_FALSE(device.isNetworkReachable());
    EXPECT_FALSE(device.quitRequested());
    device.requestQuit();
    EXPECT_TRUE(device.quitRequested());

    std::vector<std::string> seen;
    for (const auto& c : device.calls())
        seen.push_back(std::string(Device::kindName(c.kind)) + "(" + c.argument + ")@" +
                       std::to_string(c.frame));
    EXPECT_EQ(seen, (std::vector<std::string>{"vibrate()@2", "networkCheck(reachable)@3",
                                              "appIdentifier(com.example.parkplay)@3",
                                              "networkCheck(offline)@3", "quit()@3"}));
    // Both answers count as the same kind of call: one reachable, one offline.
    EXPECT_EQ(device.count(Device::Kind::NetworkCheck), 2);
}

TEST(DeviceTest, TheAppIdentifierIsASetting) {
    harness::TestWorld tw;
    auto& device = tw->module<Device>();
    device.setAppIdentifier("org.test.park");
    EXPECT_EQ(device.appIdentifier(), "org.test.park");
}

namespace {

struct LinkCase {
    const char* url;
    // Whether the link should get through; every expectation in the test follows from this flag.
    bool opened;

    // GoogleTest finds this by argument type and shows the link in its output instead of the raw
    // bytes of the struct.
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.url; }
};

class DeviceLinkTest : public ::testing::TestWithParam<LinkCase> {};

} // namespace

TEST_P(DeviceLinkTest, OnlyWebAndStoreLinksReachThePlatform) {
    harness::TestWorld tw;
    auto& device = tw->module<Device>();
    std::vector<std::string> opened;
    // The callback holds a reference to `opened`, so no link may be opened after that vector is
    // gone.
    device.setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    const LinkCase& c = GetParam();
    EXPECT_EQ(device.openUrl(c.url), c.opened);
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
    EXPECT_EQ(tw.logs().containsError("refused"), !c.opened);
    ASSERT_EQ(device.calls().size(), 1u) << "refused links are recorded too";
    // The record keeps the link exactly as it was passed, with its upper case letters or line
    // break.
    EXPECT_EQ(device.calls()[0].argument, c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Links, DeviceLinkTest,
    ::testing::Values(LinkCase{"market://details?id=com.example.parkplay", true},
                      LinkCase{"https://example.org/privacy", true},
                      LinkCase{"HTTP://example.org", true}, LinkCase{"file:///etc/passwd", false},
                      LinkCase{"javascript:alert(1)", false},
                      LinkCase{"https://example.org/a b", false},
                      LinkCase{"https://example.org/\n--flag", false},
                      LinkCase{"no scheme at all", false}, LinkCase{"", false}));
