/*
 * Starts small real programs through DesktopLauncher and checks what comes back: an exit status
 * from run, a yes or no from launch, and captured text from output.
 */
#include "host/desktop/DesktopLauncher.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using host::DesktopLauncher;

TEST(DesktopLauncher, RunsProgramsFromPathAndReportsTheirStatus) {
    EXPECT_EQ(DesktopLauncher::run({"true"}), 0);
    EXPECT_EQ(DesktopLauncher::run({"false"}), 1);
    // A program that cannot be started gives -1, which keeps it apart from one that ran and failed
    // with 1. An empty argument list counts as not startable.
    EXPECT_EQ(DesktopLauncher::run({"tank-ascent-no-such-program"}), -1);
    EXPECT_EQ(DesktopLauncher::run({}), -1);

    DesktopLauncher launcher;
    EXPECT_TRUE(launcher.launch({"true"}));
    EXPECT_FALSE(launcher.launch({"tank-ascent-no-such-program"}));
}

TEST(DesktopLauncher, OutputIsWhatTheProgramPrintedAndEmptyWhenItCannotStart) {
    EXPECT_EQ(DesktopLauncher::output({"echo", "mail.desktop"}), "mail.desktop\n");
    EXPECT_EQ(DesktopLauncher::output({"tank-ascent-no-such-program"}), "");
    EXPECT_EQ(DesktopLauncher::output({}), "");
}

TEST(DesktopLauncher, ArgumentsArriveVerbatimWithNoShellInBetween) {
    const std::string marker =
        (std::filesystem::temp_directory_path() / ("ta-launcher-" + std::to_string(getpid())))
            .string();
    // Had a shell seen this text, either touch would have created the marker file, so its absence
    // below shows that none did.
    const std::string tricky = "$(touch " + marker + "); `touch " + marker + "` & *";
    EXPECT_EQ(DesktopLauncher::run({"test", tricky, "=", tricky}), 0);
    EXPECT_EQ(DesktopLauncher::run({"test", tricky, "=", "other"}), 1);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
