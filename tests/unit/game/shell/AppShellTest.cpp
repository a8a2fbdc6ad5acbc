/*
 * Runs two static AppShell functions over tables of inputs. One turns a frame size into a design
 * size, the other turns three locale strings into a language. Inputs go in as arguments and
 * results come back as values, so plain TEST cases without a fixture are enough.
 */
#include "game/screens/home/AppShell.h"

#include <gtest/gtest.h>

namespace {

// Only the height is listed, because the design width is 640 in every case. In the narrow group,
// 500 x 750 has ratio 1.5, the ratio of 640 x 960, while 500 x 1000 has ratio 2, closer to 1136 /
// 640 = 1.775.
struct FrameCase {
    float width, height;
    float designHeight;
};

TEST(AppShell, DesignSizeFollowsTheFrameWidthTable) {
    const FrameCase cases[] = {
        // Listed widths decide whatever the height.
        {1600, 2560, 960},
        {800, 1280, 960},
        {768, 1024, 960},
        {320, 480, 960},
        {320, 568, 960},
        {1080, 1920, 1136},
        {1080, 1620, 1136},
        {720, 1280, 1136},
        {600, 1024, 1136},
        {600, 900, 1136},
        {480, 800, 1136},
        {240, 320, 1136},
        // Other widths of 640 or more: short.
        {640, 1136, 960},
        {700, 1600, 960},
        {700, 700, 960},
        {1440, 2960, 960},
        // Other narrow widths: the nearer aspect ratio.
        {500, 1000, 1136},
        {500, 750, 960},
        {540, 960, 1136},
        {360, 540, 960},
        {639, 1136, 1136},
        {639, 960, 960},
    };
    for (const FrameCase& c : cases) {
        engine::Size design = AppShell::designSizeFor({c.width, c.height});
        EXPECT_EQ(design, engine::Size(640, c.designHeight)) << c.width << " x " << c.height;
    }
}

// A null stands for a variable that is not set. The first usable string decides: an English lcAll
// gives English even with zh_CN in both others.
struct LocaleCase {
    const char *lcAll, *lcMessages, *lang;
    Lan_Type expected;
};

TEST(AppShell, SystemLanguageIsChineseOnlyForAZhLocale) {
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, LAN_ENGLISH},
        {nullptr, nullptr, "zh_CN.UTF-8", LAN_CHINESE},
        {nullptr, nullptr, "zh_TW.UTF-8", LAN_CHINESE},
        {nullptr, nullptr, "en_US.UTF-8", LAN_ENGLISH},
        {nullptr, nullptr, "C", LAN_ENGLISH},
        {nullptr, nullptr, "z", LAN_ENGLISH},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", LAN_CHINESE},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", LAN_ENGLISH},
        {"zh_CN.UTF-8", nullptr, "en_US.UTF-8", LAN_CHINESE},
        // An empty variable counts as unset.
        {"", "", "zh_SG", LAN_CHINESE},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(AppShell::languageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcMessages ? c.lcMessages : "-") << " / "
            << (c.lang ? c.lang : "-");
    }
}

}  // namespace
