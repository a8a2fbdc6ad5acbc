// A process that makes an HTTP client, sends nothing, then one request to URL
// (argv[1]): prints whether curl was mapped at start, after the idle client,
// and after the request's answer, one "yes"/"no" a line. A fresh process, so
// no other request can have loaded it first.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/HttpClient.h"

namespace {

bool curlMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libcurl") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_request URL\n");
        return 2;
    }
    std::printf("%s\n", curlMapped() ? "yes" : "no");
    engine::HttpClient::Options quick;
    quick.connectTimeout = std::chrono::milliseconds(1000);
    quick.totalTimeout = std::chrono::milliseconds(1000);
    engine::HttpClient client(quick);
    client.dispatchResponses();
    std::printf("%s\n", curlMapped() ? "yes" : "no");
    std::optional<engine::HttpResponse> answer;
    client.send({argv[1], engine::HttpRequest::Method::Get, "", ""},
                [&](const engine::HttpResponse& r) { answer = r; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        client.dispatchResponses();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("%s\n", answer && curlMapped() ? "yes" : "no");
    return answer ? 0 : 1;
}
