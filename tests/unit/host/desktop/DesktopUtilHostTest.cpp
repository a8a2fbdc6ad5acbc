/*
 * Tests DesktopUtilHost without starting any desktop program: the host takes its launch and query
 * functions as constructor arguments, and the tests pass in ones that record the argument list or
 * return a prepared answer. LaunchLog is the recorder, guarded by a mutex because a reminder fires
 * later while the test waits. Pure helpers such as mailtoUrl and hasNetworkInterface are called
 * directly with made-up input. Time zone, analytics folder and the shared Director are process or
 * disk state, so the tests that change them also put them back or clear them up.
 */
#include "host/desktop/DesktopUtilHost.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <time.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/FileRotation.h"
#include "engine/core/Director.h"
#include "game/ui/Util.h"

namespace {

using host::DesktopUtilHost;
using Argv = std::vector<std::string>;

// Collects what the host would have started, from any thread.
class LaunchLog {
  public:
    // The returned function keeps a pointer to this log, so the log has to outlive any host that
    // may still launch something. Tests that expect launches declare the log before the host,
    // which makes the host the first to be destroyed.
    DesktopUtilHost::Launch launcher(bool succeeds = true) {
        return [this, succeeds](const Argv& argv) {
            std::lock_guard lock(mutex_);
            launched_.push_back(argv);
            changed_.notify_all();
            return succeeds;
        };
    }
    // Waits until the total number of launches since the log was made reaches count, not for that
    // many new ones. Launches that came before the call count too, so none is missed; the result
    // is false if the limit passes first.
    bool waitFor(size_t count, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return launched_.size() >= count; });
    }
    // Gives back a copy taken under the lock, so the caller can look through it while another
    // launch is being added.
    std::vector<Argv> launched() {
        std::lock_guard lock(mutex_);
        return launched_;
    }

  private:
    // Guards launched_; changed_ is signalled after each addition to it.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Argv> launched_;
};

TEST(DesktopUtilHost, MailtoPercentEncodesEveryField) {
    // The expected URLs fix these rules: a null or empty field is left out, and the first one
    // present gets the '?', as in "?body=just%20body". In a body both \n and \r\n become %0D%0A,
    // but in a subject each of the two characters turns into a space, hence the double %20 after
    // "Line". The '@' stays plain in the address and becomes %40 in a text. Other characters are
    // encoded byte by byte from UTF-8, so é gives %C3%A9.
    const struct {
        const char *to, *subject, *body, *url;
    } cases[] = {
        {"support@example.com", "Hi there", "a & b\nc",
         "mailto:support@example.com?subject=Hi%20there&body=a%20%26%20b%0D%0Ac"},
        {"s@x.cn", "坦克", "café\r\n",
         "mailto:s@x.cn?subject=%E5%9D%A6%E5%85%8B&body=caf%C3%A9%0D%0A"},
        // Extra fields cannot be smuggled in through the address or a text.
        {"a@b.com?cc=evil@x.com", "x&bcc=evil@x.com", "100% = +1#",
         "mailto:a@b.com%3Fcc%3Devil@x.com?subject=x%26bcc%3Devil%40x.com"
         "&body=100%25%20%3D%20%2B1%23"},
        // A subject stays one header line.
        {"a@b.c", "Line\r\nBcc: evil@x.com", "",
         "mailto:a@b.c?subject=Line%20%20Bcc%3A%20evil%40x.com"},
        {nullptr, nullptr, nullptr, "mailto:"},
        {"a@b.c", "", "just body", "mailto:a@b.c?body=just%20body"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopUtilHost::mailtoUrl(c.to, c.subject, c.body), c.url) << c.url;
}

TEST(DesktopUtilHost, SendEmailOpensTheMailHandlerWithTheUrlAsOneArgument) {
    LaunchLog log;
    DesktopUtilHost host("", log.launcher());
    // The last text is joined to the body after an empty line, which is the %0D%0A%0D%0A before
    // "v1.0". Characters that mean something to a shell arrive percent-encoded within a single
    // argument. The first argument, null here and "Choose" below, leaves no trace in what is
    // launched.
    host.sendEmail(nullptr, "help@tank.example", "Bug; rm -rf ~", "It broke.", "v1.0 $(id)");
    host.sendEmail("Choose", "help@tank.example", nullptr, nullptr, nullptr);
    const std::vector<Argv> expected = {
        {"xdg-open",
         "mailto:help@tank.example?subject=Bug%3B%20rm%20-rf%20~&body=It%20broke.%0D%0A%0D%0Av1.0%"
         "20%24%28id%29"},
        {"xdg-open", "mailto:help@tank.example"},
    };
    EXPECT_EQ(log.launched(), expected);
}

TEST(DesktopUtilHost, AMailProgramIsThereOnlyWhenTheDesktopNamesAMailtoHandler) {
    const std::pair<std::string, bool> cases[] = {
        {"thunderbird.desktop\n", true}, {"", false}, {" \n", false}};
    // An answer of blanks and a newline counts as no handler, just like an empty one, so the host
    // cannot merely test whether any text came back.
    for (const auto& [answer, expected] : cases) {
        std::vector<std::string> asked;
        DesktopUtilHost host("", {}, [&](const std::vector<std::string>& argv) {
            asked = argv;
            return answer;
        });
        EXPECT_EQ(host.canSendEmail(), expected) << answer;
        EXPECT_EQ(asked, (std::vector<std::string>{"xdg-mime", "query", "default",
                                                   "x-scheme-handler/mailto"}));
    }
}

// Runs a test in a given time zone and puts the old one back.
class WithTimeZone {
  public:
    explicit WithTimeZone(const char* zone) {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid once setenv has changed the variable. hadOld_ keeps "was not set" apart from "was
        // set to nothing".
        if (const char* old = getenv("TZ")) old_ = old, hadOld_ = true;
        setenv("TZ", zone, 1);
        // The C library keeps its own reading of TZ, so it is told to read the variable again
        // after each change, here and in the destructor.
        tzset();
    }
    ~WithTimeZone() {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string old_;
    bool hadOld_ = false;
};

TEST(DesktopUtilHost, DateAfterAnswersInLocalTimeWithTheWeekdayFourth) {
    // A reply holds year, month, day, weekday, hour, minute and second, with Sunday as 1: 29
    // February 2024 was a Thursday and gives 5. A fraction of a second is dropped, so 0.999 adds
    // nothing. In the clock change case, 01:30 plus 3600 real seconds reads 03:30, not 02:30. A
    // date without its time, a word in place of seconds and a number far out of range each give an
    // empty reply.
    const struct {
        const char *zone, *from, *seconds, *reply;
    } cases[] = {
        {"UTC0", "2024,2,28,23,30,0", "3600.000000", "2024,2,29,5,0,30,0"},
        {"UTC0", "2023,12,31,23,59,59", "1.000000", "2024,1,1,2,0,0,0"},
        {"UTC0", "2024,1,1,0,0,0", "0.999000", "2024,1,1,2,0,0,0"},
        // Central Europe: the clocks jump from 02:00 to 03:00 on 31 March 2024.
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024,3,31,1,30,0", "3600.000000", "2024,3,31,1,3,30,0"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024,7,1,12,0,0", "0.000000", "2024,7,1,2,12,0,0"},
        {"UTC0", "2024,7,1", "10.000000", ""},
        {"UTC0", "2024,7,1,12,0,0", "soon", ""},
        {"UTC0", "2024,7,1,12,0,0", "1e300", ""},
    };
    DesktopUtilHost host("", LaunchLog().launcher());
    for (const auto& c : cases) {
        // Lives for one round of the loop, so the earlier zone is back before the next case sets
        // its own.
        WithTimeZone zone(c.zone);
        EXPECT_EQ(host.dateafter(c.from, c.seconds), c.reply) << c.zone << " " << c.from;
    }
    WithTimeZone utc("UTC0");
    EXPECT_EQ(DesktopUtilHost::formatLocalTime(0), "1970,1,1,5,0,0,0");
}

TEST(DesktopUtilHost, ClockHasFractionAndLocalTimeParses) {
    DesktopUtilHost host("", LaunchLog().launcher());
    const double a = host.datetime();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double b = host.datetime();
    // The two bounds together rule out a clock of whole seconds: after a 20 ms sleep it would show
    // a difference of 0 or 1, and neither lies between 0.015 and 1.0.
    EXPECT_GT(b - a, 0.015);
    EXPECT_LT(b - a, 1.0);
    EXPECT_NEAR(a, static_cast<double>(time(nullptr)), 2.0);
    EXPECT_GE(Util::parseDateTime(host.localtime()).year, 2024);
}

TEST(DesktopUtilHost, ReminderFiresOnceUnlessCancelledOrReplaced) {
    LaunchLog log;
    DesktopUtilHost host("", log.launcher());
    host.startRemind("30.000000");
    host.startRemind("0.050000");  // replaces the first
    ASSERT_TRUE(log.waitFor(1, std::chrono::seconds(5)));
    EXPECT_EQ(log.launched()[0], (Argv{"notify-send", "--app-name=Tank Ascent", "Tank Ascent",
                                       DesktopUtilHost::kReminderText}));
    EXPECT_FALSE(host.isReminderPending());

    host.startRemind("0.100000");
    host.cancelRemind();
    host.startRemind("nonsense");
    // Waits for a second launch in total and expects none. 400 ms is well past the 0.1 s of the
    // cancelled reminder, so one that had survived would show up here; the text that is not a
    // number must not start one either.
    EXPECT_FALSE(log.waitFor(2, std::chrono::milliseconds(400)));
    EXPECT_FALSE(host.isReminderPending());
}

TEST(DesktopUtilHost, PendingReminderDoesNotHoldUpQuitting) {
    LaunchLog log;
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner block ends the host's life while an hour is still left on the reminder. Its
        // destructor has to break off that wait, not sit it out, and must not launch the reminder
        // on the way.
        DesktopUtilHost host("", log.launcher());
        host.startRemind("3600.000000");
        EXPECT_TRUE(host.isReminderPending());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(log.launched().empty());
}

// {"time":SECONDS.MMM then `rest`, seconds with ten digits.
bool isTimeStamped(const std::string& line, const std::string& rest) {
    const std::string head = "{\"time\":";
    // The 14 characters are ten digits, the point and three digits of milliseconds.
    const size_t stamp = head.size() + 14;
    if (line.size() != stamp + rest.size() || line.compare(0, head.size(), head) != 0) return false;
    // The first comparison demands a point at offset 10 and nowhere else, the second a digit
    // everywhere else. The length check above keeps line[i] within the line.
    for (size_t i = head.size(); i < stamp; ++i)
        if ((i == head.size() + 10) != (line[i] == '.') || (line[i] != '.' && !isdigit(line[i])))
            return false;
    return line.compare(stamp, rest.size(), rest) == 0;
}

TEST(DesktopUtilHost, AnalyticsAppendsJsonLinesInTheDataFolder) {
    // mkdtemp overwrites the six X characters in place, which is why it gets the string's own
    // buffer and dir then holds the real name.
    std::string dir = (std::filesystem::temp_directory_path() / "ta-analytics-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    {
        DesktopUtilHost host(dir, LaunchLog().launcher());
        host.umStartLevel("m12");
        host.umFinishLevel("m12");
        host.umFailLevel("m\"3\\\n");
    }
    std::ifstream in(dir + "/" + DesktopUtilHost::kAnalyticsFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    const char* expected[] = {
        R"(,"event":"level_start","level":"m12"})",
        R"(,"event":"level_finish","level":"m12"})",
        R"(,"event":"level_fail","level":"m\"3\\\u000a"})",
    };
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(isTimeStamped(lines[i], expected[i])) << lines[i];
    const auto files = std::distance(std::filesystem::directory_iterator(dir),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(files, 1);

    // A full file moves aside to .1 before the next line, which starts a new one.
    const std::string file = dir + "/" + DesktopUtilHost::kAnalyticsFile;
    // Growing the file to exactly the limit avoids writing that much analytics. The old file's
    // unchanged size below proves that the new line went to the new file and not onto the end of
    // the full one.
    std::filesystem::resize_file(file, engine::kRotateAtBytes);
    DesktopUtilHost(dir, LaunchLog().launcher()).umStartLevel("m4");
    EXPECT_EQ(std::filesystem::file_size(file + ".1"), engine::kRotateAtBytes);
    std::ifstream fresh(file);
    std::string only;
    std::getline(fresh, only);
    EXPECT_TRUE(isTimeStamped(only, R"(,"event":"level_start","level":"m4"})")) << only;
    std::filesystem::remove_all(dir);
}

// Builds one entry of the linked list that getifaddrs would return. It stores the pointers it is
// given and copies nothing, so name, address and next entry must outlive it.
ifaddrs interface(const char* name, unsigned flags, sockaddr* address, ifaddrs* next) {
    ifaddrs i{};
    i.ifa_name = const_cast<char*>(name);
    i.ifa_flags = flags;
    i.ifa_addr = address;
    i.ifa_next = next;
    return i;
}

TEST(DesktopUtilHost, OnlyAnActiveNonLoopbackInterfaceCountsAsNetwork) {
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    sockaddr link{};
    link.sa_family = AF_UNIX;  // stands for a link-level entry: no IP address
    auto* ip4 = reinterpret_cast<sockaddr*>(&v4);
    auto* ip6 = reinterpret_cast<sockaddr*>(&v6);
    const unsigned active = IFF_UP | IFF_RUNNING;

    // The list is built from its tail, each entry pointing at the one made before it. Each of
    // these four fails for one reason: loopback, up but not running, no IP address, or no address
    // at all, where the null must not be followed. wifi is then put in front of the same four, so
    // it alone turns the answer to true.
    ifaddrs lo = interface("lo", active | IFF_LOOPBACK, ip4, nullptr);
    ifaddrs down = interface("eth0", IFF_UP, ip4, &lo);
    ifaddrs linkOnly = interface("eth1", active, &link, &down);
    ifaddrs noAddress = interface("eth2", active, nullptr, &linkOnly);
    EXPECT_FALSE(DesktopUtilHost::hasNetworkInterface(nullptr));
    EXPECT_FALSE(DesktopUtilHost::hasNetworkInterface(&noAddress));
    ifaddrs wifi = interface("wlan0", active, ip6, &noAddress);
    EXPECT_TRUE(DesktopUtilHost::hasNetworkInterface(&wifi));
}

TEST(DesktopUtilHost, NetworkCheckIsCheapEnoughForTheFrameLoop) {
    DesktopUtilHost host("", LaunchLog().launcher());
    const auto start = std::chrono::steady_clock::now();
    const bool first = host.isNetReachable();
    // Whether the machine has a network is unknown, so the test asks only for a steady answer. A
    // thousand calls in 30 ms leave about 30 microseconds for each.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(host.isNetReachable(), first);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST(DesktopUtilHost, VersionComesFromTheBuildAndQuitEndsTheDirector) {
    DesktopUtilHost host("", LaunchLog().launcher());
    const std::string version = host.getAppVersion();
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
    // The Director is one object for the whole process. A new context before the call makes sure
    // that quitGame is what ended it, and the one afterwards keeps later tests from finding it
    // ended.
    engine::Director::instance().startNewContext();
    host.quitGame();
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    engine::Director::instance().startNewContext();
}

}  // namespace
