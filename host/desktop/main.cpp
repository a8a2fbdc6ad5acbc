// Entry point of the desktop program.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("tankascent 1.0.0");
        return 0;
    }
    return 0;
}
