/*
 * Checks that a notice is logged once whether or not a presenter is installed, and that an
 * installed presenter receives the title and message unchanged.
 */
#include "engine/platform/MessageBox.h"

#include <gtest/gtest.h>

#include "tests/unit/engine/platform/LogCapture.h"

namespace {

TEST(MessageBox, LogsHeadlessAndHandsTheNoticeToAnInstalledPresenter) {
    testing_support::LogCapture log;
    engine::MessageBox::show("Notice", "Server under maintenance");
    EXPECT_EQ(log.count("Notice: Server under maintenance"), 1);

    std::string shown;
    engine::MessageBox::setPresenter([&](const std::string& title, const std::string& message) {
        shown = title + "|" + message;
    });
    engine::MessageBox::show("提示", "服务器维护中");
    // Taken out before shown, which the lambda holds by reference, goes away.
    engine::MessageBox::setPresenter({});
    EXPECT_EQ(shown, "提示|服务器维护中");
    EXPECT_EQ(log.count("服务器维护中"), 1);
}

}  // namespace
