#include "engine/platform/HttpClient.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/CurlLibrary.h"

namespace engine {

namespace {

constexpr int kIdlePollMs = 1000;
constexpr const char* kProtocols = "http,https";
constexpr const char* kUserAgent = "TankAscent/1.0";

// One transfer as the worker sees it. Lives at a fixed address while curl
// holds pointers into it (the body being sent, the error buffer).
struct Transfer {
    HttpClient::RequestId id = HttpClient::kNoRequest;
    HttpRequest request;
    // The certificates to trust, when the client was given its own.
    std::shared_ptr<const std::string> caBundle;
    const CurlLibrary* curl = nullptr;
    CURL* easy = nullptr;
    size_t maxBody = 0;
    std::string received;
    bool overflowed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl->easyCleanup(easy);
    }
};

// Aborting here is the only way to stop a body of unknown length at the cap.
size_t receive(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->received.size() + bytes > transfer->maxBody) {
        transfer->overflowed = true;
        return 0;
    }
    transfer->received.append(data, bytes);
    return bytes;
}

}  // namespace

struct HttpClient::Impl {
    struct Pending {
        Callback callback;
        std::weak_ptr<const void> owner;
        bool hasOwner = false;
    };
    struct Ready {
        RequestId id;
        HttpResponse response;
    };

    Options options;

    mutable std::mutex mutex;
    std::shared_ptr<const std::string> caBundle;  // null: the TLS library's own store
    // Filled by the main thread, drained by the worker.
    std::vector<std::unique_ptr<Transfer>> inbox;
    std::vector<RequestId> cancelled;
    bool stopping = false;
    // Filled by the worker, drained by dispatchResponses.
    std::vector<Ready> outbox;
    // Callbacks stay on the main side; the worker never touches them.
    std::unordered_map<RequestId, Pending> pending;
    RequestId lastId = kNoRequest;

    // Curl is opened by the worker, so a run that sends nothing never loads it and
    // the frame that sends the first request does not wait for it. Both set by the
    // worker under the mutex; the worker cleans the handle up and clears it.
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    std::string unavailable;  // why there is no curl, once the worker has found out
    std::thread worker;
    bool finished = false;  // the worker has let go of curl
    std::condition_variable finishedSignal;

    // Worker-only.
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> active;

    explicit Impl(Options opts) : options(opts) {}

    // The last owner ends here: the client, or a worker it stopped waiting for.
    ~Impl() {
        if (multi) curl->multiCleanup(multi);
    }

    // Tells the worker to stop and forgets every callback.
    void stop() {
        std::lock_guard lock(mutex);
        stopping = true;
        pending.clear();
        outbox.clear();
        if (multi) curl->multiWakeup(multi);
    }

    // Waits a moment for the worker to let go of curl and joins it; a worker
    // stuck longer (a lookup the resolver never answers) is left to finish on
    // its own, so the process's exit never waits on the network.
    void release(std::chrono::milliseconds patience) {
        if (!worker.joinable()) return;
        std::unique_lock lock(mutex);
        const bool done = finishedSignal.wait_for(lock, patience, [this] { return finished; });
        lock.unlock();
        if (done)
            worker.join();
        else
            worker.detach();
    }

    // Called with the mutex held. The worker owns a share of this state, so it
    // may outlive the client.
    void startWorker(const std::shared_ptr<Impl>& self) {
        if (worker.joinable()) return;
        worker = std::thread([self] { self->run(); });
    }

    // Opens curl and a multi handle; without them every request, queued or
    // still to come, fails with the reason.
    bool openCurl() {
        std::string why;
        const CurlLibrary* library = CurlLibrary::get(why);
        CURLM* handle = library ? library->multiInit() : nullptr;
        std::lock_guard lock(mutex);
        curl = library;
        multi = handle;
        if (handle) return true;
        unavailable = library ? "cannot start the HTTP client" : why;
        for (auto& transfer : inbox)
            outbox.push_back({transfer->id, failure(*transfer, unavailable)});
        inbox.clear();
        finished = true;
        return false;
    }

    void run() {
        if (!openCurl()) {
            finishedSignal.notify_all();
            return;
        }
        while (true) {
            std::vector<std::unique_ptr<Transfer>> incoming;
            std::vector<RequestId> dropped;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                incoming.swap(inbox);
                dropped.swap(cancelled);
            }
            for (auto& transfer : incoming) begin(std::move(transfer));
            for (RequestId id : dropped) abort(id);
            int running = 0;
            curl->multiPerform(multi, &running);
            collectFinished();
            curl->multiPoll(multi, nullptr, 0, kIdlePollMs, nullptr);
        }
        for (auto& [id, transfer] : active) curl->multiRemoveHandle(multi, transfer->easy);
        active.clear();
        // Taken out under the lock, so stop() never wakes a handle being cleaned
        // up; cleaned up outside it, so a slow cleanup never holds the client.
        CURLM* done = nullptr;
        {
            std::lock_guard lock(mutex);
            std::swap(done, multi);
        }
        curl->multiCleanup(done);
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        finishedSignal.notify_all();
    }

    // False when the library refuses one of the bounds (an older curl than the one
    // built against): such a transfer is not started, rather than run unbounded.
    bool configure(Transfer& t) const {
        CURL* easy = t.easy;
        auto set = [&](CURLoption option, auto value) {
            return curl->easySetopt(easy, option, value) == CURLE_OK;
        };
        bool ok = set(CURLOPT_URL, t.request.url.c_str()) && set(CURLOPT_PRIVATE, &t) &&
                  set(CURLOPT_ERRORBUFFER, t.errorText) && set(CURLOPT_WRITEFUNCTION, &receive) &&
                  set(CURLOPT_WRITEDATA, &t);
        set(CURLOPT_USERAGENT, kUserAgent);
        // No signals: the threaded resolver then honours the timeouts without SIGALRM.
        ok = ok && set(CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
        // Dropping a transfer leaves a stuck resolver thread behind instead of joining it
        // (where the library knows the option).
        set(CURLOPT_QUICK_EXIT, 1L);
#endif
        ok =
            ok && set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        ok = ok && set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        // Refuses early when the length is announced; the write callback covers the rest.
        ok = ok && set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        ok = ok && set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, options.maxRedirects);
        ok = ok && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
             set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        ok = ok && set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (ok && t.caBundle) {
            curl_blob blob{const_cast<char*>(t.caBundle->data()), t.caBundle->size(),
                           CURL_BLOB_COPY};
            ok = set(CURLOPT_CAINFO_BLOB, &blob);
        }
        if (ok && t.request.method == HttpRequest::Method::Post) {
            ok = set(CURLOPT_POST, 1L) && set(CURLOPT_POSTFIELDS, t.request.body.c_str()) &&
                 set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
        }
        return ok;
    }

    void begin(std::unique_ptr<Transfer> transfer) {
        transfer->maxBody = options.maxBodyBytes;
        transfer->curl = curl;
        transfer->easy = curl->easyInit();
        if (!transfer->easy) {
            post(transfer->id, failure(*transfer, "cannot create a transfer"));
            return;
        }
        if (!configure(*transfer)) {
            post(transfer->id,
                 failure(*transfer, "the HTTP library refused the transfer's bounds"));
            return;
        }
        if (curl->multiAddHandle(multi, transfer->easy) != CURLM_OK) {
            post(transfer->id, failure(*transfer, "cannot start the transfer"));
            return;
        }
        RequestId id = transfer->id;
        active.emplace(id, std::move(transfer));
    }

    void abort(RequestId id) {
        auto it = active.find(id);
        if (it == active.end()) return;
        curl->multiRemoveHandle(multi, it->second->easy);
        active.erase(it);
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl->multiInfoRead(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Read the result before removing the handle: the message belongs to it.
            CURLcode result = message->data.result;
            post(transfer->id, responseFor(*transfer, result));
            abort(transfer->id);
        }
    }

    static HttpResponse failure(const Transfer& t, std::string why) {
        HttpResponse response;
        response.tag = t.request.tag;
        response.error = std::move(why);
        return response;
    }

    HttpResponse responseFor(Transfer& t, CURLcode result) const {
        HttpResponse response;
        response.tag = t.request.tag;
        curl->easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (t.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
            response.error =
                "response body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = t.errorText[0] ? t.errorText : curl->easyStrerror(result);
        } else {
            response.body = std::move(t.received);
            response.succeeded = response.status >= 200 && response.status < 300;
            if (!response.succeeded)
                response.error = "HTTP status " + std::to_string(response.status);
        }
        return response;
    }

    void post(RequestId id, HttpResponse response) {
        std::lock_guard lock(mutex);
        outbox.push_back({id, std::move(response)});
    }

    RequestId send(const std::shared_ptr<Impl>& self, HttpRequest request, Pending callback) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        RequestId id;
        {
            std::lock_guard lock(mutex);
            id = ++lastId;
            transfer->id = id;
            transfer->caBundle = caBundle;
            pending.emplace(id, std::move(callback));
            if (!unavailable.empty()) {
                // Answered like any failed transfer, at the next dispatch.
                outbox.push_back({id, failure(*transfer, unavailable)});
                return id;
            }
            inbox.push_back(std::move(transfer));
            startWorker(self);
            if (multi) curl->multiWakeup(multi);
        }
        return id;
    }

    void cancel(RequestId id) {
        {
            std::lock_guard lock(mutex);
            if (pending.erase(id) == 0) return;
            cancelled.push_back(id);
            if (multi) curl->multiWakeup(multi);
        }
    }

    // Takes the callback of a request out, unless it was cancelled.
    bool claim(RequestId id, Pending& out) {
        std::lock_guard lock(mutex);
        auto it = pending.find(id);
        if (it == pending.end()) return false;
        out = std::move(it->second);
        pending.erase(it);
        return true;
    }

    void dispatch() {
        std::vector<Ready> ready;
        {
            std::lock_guard lock(mutex);
            ready.swap(outbox);
        }
        // One claim per response, so a callback that cancels a later request still stops it.
        for (Ready& item : ready) {
            Pending target;
            if (!claim(item.id, target)) continue;
            if (target.hasOwner && target.owner.expired()) continue;
            if (target.callback) target.callback(item.response);
        }
    }
};

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : impl_(std::make_shared<Impl>(options)) {}

HttpClient::~HttpClient() {
    impl_->stop();
    impl_->release(std::chrono::milliseconds(250));
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback callback) {
    return impl_->send(impl_, std::move(request), {std::move(callback), {}, false});
}

HttpClient::RequestId HttpClient::send(HttpRequest request, std::weak_ptr<const void> owner,
                                       Callback callback) {
    return impl_->send(impl_, std::move(request), {std::move(callback), std::move(owner), true});
}

void HttpClient::setCaBundle(std::string pem) {
    std::lock_guard lock(impl_->mutex);
    impl_->caBundle = std::make_shared<const std::string>(std::move(pem));
}

void HttpClient::cancel(RequestId id) {
    impl_->cancel(id);
}

void HttpClient::dispatchResponses() {
    impl_->dispatch();
}

size_t HttpClient::responsesWaiting() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->outbox.size();
}

}  // namespace engine
