// Opens the settings store at argv[1], replaces every value with argv[2]'s
// version of it and flushes once: the flush whose system calls the crash-state
// test records.
#include <cstdio>
#include <string>

#include "engine/platform/SettingsStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: flush_once FILE VERSION\n");
        return 2;
    }
    engine::SettingsStore store;
    store.open(argv[1]);
    for (const std::string& key : store.keys()) store.setString(key, key + "=" + argv[2]);
    store.setString("version", argv[2]);
    return store.flush() ? 0 : 1;
}
