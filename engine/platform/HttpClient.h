#pragma once
// Asynchronous HTTP for the game's few requests (the maintenance switch).
// Transfers run on one worker thread (in a browser: as the browser's own
// fetches, HttpClientFetch.cpp); their responses wait until the frame
// loop calls `dispatchResponses()`, so callbacks always run on the main thread
// between frames, never during one.
//
// Every transfer is bounded: connect and total timeouts, a body cap enforced
// while receiving, a few redirects, http and https only, TLS verified. A
// request whose target goes away is dropped by `cancel(id)`, or on its own
// when it was sent with an owner token that has since expired.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    std::string url;
    Method method = Method::Get;
    std::string body;  // sent with Post
    std::string tag;   // handed back in the response
};

struct HttpResponse {
    std::string tag;
    long status = 0;  // 0 when no reply arrived
    std::string body;
    bool succeeded = false;  // a complete reply with a 2xx status
    std::string error;       // why not, when it did not succeed
};

class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;
    static constexpr RequestId kNoRequest = 0;

    struct Options {
        std::chrono::milliseconds connectTimeout{5000};
        std::chrono::milliseconds totalTimeout{10000};
        size_t maxBodyBytes = 64 * 1024;
        long maxRedirects = 3;
    };

    // The client the game uses; its worker starts with the first request.
    static HttpClient& shared();

    HttpClient();
    explicit HttpClient(Options options);
    // Returns at once, whatever is in flight: the transfers are dropped and the
    // worker is joined if it lets go of curl within a quarter second, else left
    // to wind down on its own, however long a lookup takes to give up. No
    // callback runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId send(HttpRequest request, Callback callback);
    // The callback is skipped if `owner` has expired by the time the response is dispatched.
    RequestId send(HttpRequest request, std::weak_ptr<const void> owner, Callback callback);
    // The callback will not run, even if the response has already arrived.
    void cancel(RequestId id);
    // The certificates (PEM) that https servers must chain to, in place of
    // the TLS library's own store, for the requests sent from now on: for a
    // platform whose TLS library has no store of its own (Android's).
    void setCaBundle(std::string pem);

    // Runs the callbacks of the responses that have arrived, on the calling
    // thread. The frame loop calls this once a frame on the main thread.
    void dispatchResponses();
    size_t responsesWaiting() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
