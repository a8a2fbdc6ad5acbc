// The command line: the input is its words, split at NUL bytes. Every outcome is
// good options or one message that escapes to a single line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/desktop/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back().push_back(static_cast<char>(data[i]));
    }
    host::ParsedCommandLine parsed = host::parseCommandLine(words);
    const std::string line = host::oneLine(parsed.error);
    for (unsigned char c : line) {
        if (c < 0x20 || c == 0x7f) std::abort();
    }
    return 0;
}
