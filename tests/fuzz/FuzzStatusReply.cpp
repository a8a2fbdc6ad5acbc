// The maintenance switch's reply: any status and body from the server is read
// as freeze, open or keep, and only a 2xx reply naming "1" or "0" changes anything.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/HttpClient.h"
#include "game/shell/SwitchReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    engine::HttpResponse response;
    response.status = (data[0] << 8) | data[1];
    response.succeeded = response.status >= 200 && response.status < 300;
    response.body.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
    const SwitchReply reply = readSwitchReply(&response);
    if (reply != SwitchReply::Keep &&
        (!response.succeeded || response.body.find("gameswitch") == std::string::npos))
        std::abort();
    return 0;
}
