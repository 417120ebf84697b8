/*
 * Checks that accepting the privacy notice reaches storage before Yes returns, by killing the
 * process straight afterwards. A forked child runs the menu and reports through a pipe; the parent
 * kills it, then reads the preferences from the same folder.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"
#include "game/shell/Navigate.h"

using namespace engine;

namespace {

// In the child: a menu whose privacy notice is accepted, then a sign to the parent, then
// nothing until it is killed.
[[noreturn]] void acceptThenWait(const std::filesystem::path& folder, int readyFd) {
    park::registerGame();
    harness::TestWorld tw;
    // The folder is set before the menu exists, so whatever the menu stores lands where the parent
    // will look.
    tw->module<Storage>().setFolder(DataFolder(folder));
    SceneObject& panel = tw.object("Privacy Notice");
    SceneObject& o = tw.object("Menu");
    o.setActive(false);
    auto& menu = o.addComponent<park::Navigate>();
    menu.privacyPolicy = &panel;
    o.setActive(true);
    tw.frame();
    menu.Yes();
    const char done = panel.activeSelf() ? 'n' : 'y';
    (void)!::write(readyFd, &done, 1);
    // Never returning means no destructor or exit handler can save the values late.
    for (;;)
        ::pause();
}

} // namespace

TEST(MenuDurabilityTest, TheAcceptedNoticeIsKeptByAProcessKilledRightAfterYes) {
    harness::TempFolder tmp;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        // This call does not return, so the child never runs the parent's checks below.
        acceptThenWait(tmp.path(), pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char done = 0;
    // Blocks until the byte arrives. If the child dies first, read returns 0, because the parent
    // has closed its own write end.
    const bool answered = ::read(pipeFds[0], &done, 1) == 1;
    ::close(pipeFds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Asserted only after the kill and wait, so a failure leaves no child behind.
    ASSERT_TRUE(answered);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(done, 'y') << "Yes hid the panel";

    Preferences prefs{DataFolder(tmp.path())};
    ASSERT_TRUE(prefs.isPersistent());
    // The default of -1 tells a missing key from a stored 0, which matters for ConsentSet.
    EXPECT_EQ(prefs.getInt("PrivacyPanelShownOnce", -1), 1);
    EXPECT_EQ(prefs.getInt("ConsentSet", -1), 0);
}
