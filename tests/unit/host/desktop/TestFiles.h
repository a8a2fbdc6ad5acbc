#pragma once
// A scratch folder per test, and running the real program in it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testfiles {

inline std::filesystem::path scratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() /
               ("ta-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

struct Run {
    int status = -1;
    std::string out, err;
};

// Runs the program with `args` (shell words), capturing its output. Its input
// is empty, or the file `pipedIn` through a pipe.
inline Run runProgram(const std::string& args, const std::filesystem::path& dir,
                      const std::filesystem::path& pipedIn = {}) {
    auto out = dir / "stdout.txt", err = dir / "stderr.txt";
    // A run without --data-dir plays in a folder of the test's own, never in the
    // real per-user one (which other tests running at the same time would share).
    std::string command = "XDG_DATA_HOME='" + (dir / "xdg-data").string() + "' XDG_STATE_HOME='" +
                          (dir / "xdg-state").string() + "' " + TA_BINARY + " " + args + " >" +
                          out.string() + " 2>" + err.string();
    command =
        pipedIn.empty() ? command + " </dev/null" : "cat '" + pipedIn.string() + "' | " + command;
    int raw = std::system(command.c_str());
    Run run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    return run;
}

}  // namespace testfiles
