// The input script reader: any text is a script or one error line naming it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/desktop/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script =
        host::InputScript::parse({reinterpret_cast<const char*>(data), size}, "fuzz.txt", error);
    if (!script && error.rfind("fuzz.txt:", 0) != 0) std::abort();
    if (script) script->hasShots();
    return 0;
}
