#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int kIdlePollMs = 1000;
constexpr const char* kProtocols = "http,https";
constexpr const char* kUserAgent = "TankAscent/1.0";

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer as the worker sees it. Lives at a fixed address while curl
// holds pointers into it (the body being sent, the error buffer).
struct Transfer {
    HttpClient::RequestId id = HttpClient::kNoRequest;
    HttpRequest request;
    // The certificates to trust, when the client was given its own.
    std::shared_ptr<const std::string> caBundle;
    CURL* easy = nullptr;
    size_t maxBody = 0;
    std::string received;
    bool overflowed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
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

    // Set by startWorker; the worker cleans it up and clears it, under the mutex.
    CURLM* multi = nullptr;
    std::thread worker;
    bool finished = false;  // the worker has let go of curl
    std::condition_variable finishedSignal;

    // Worker-only.
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> active;

    explicit Impl(Options opts) : options(opts) {}

    // The last owner ends here: the client, or a worker it stopped waiting for.
    ~Impl() {
        if (multi) curl_multi_cleanup(multi);
    }

    // Tells the worker to stop and forgets every callback.
    void stop() {
        std::lock_guard lock(mutex);
        stopping = true;
        pending.clear();
        outbox.clear();
        if (multi) curl_multi_wakeup(multi);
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
        initCurlOnce();
        multi = curl_multi_init();
        worker = std::thread([self] { self->run(); });
    }

    void run() {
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
            curl_multi_perform(multi, &running);
            collectFinished();
            curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
        }
        for (auto& [id, transfer] : active) curl_multi_remove_handle(multi, transfer->easy);
        active.clear();
        // Taken out under the lock, so stop() never wakes a handle being cleaned
        // up; cleaned up outside it, so a slow cleanup never holds the client.
        CURLM* done = nullptr;
        {
            std::lock_guard lock(mutex);
            std::swap(done, multi);
        }
        curl_multi_cleanup(done);
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        finishedSignal.notify_all();
    }

    void configure(Transfer& t) const {
        CURL* easy = t.easy;
        curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
        // No signals: the threaded resolver then honours the timeouts without SIGALRM.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
        // Dropping a transfer leaves a stuck resolver thread behind instead of joining it.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        // Refuses early when the length is announced; the write callback covers the rest.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(options.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (t.caBundle) {
            curl_blob blob{const_cast<char*>(t.caBundle->data()), t.caBundle->size(),
                           CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }
        if (t.request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request.body.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t.request.body.size()));
        }
    }

    void begin(std::unique_ptr<Transfer> transfer) {
        transfer->maxBody = options.maxBodyBytes;
        transfer->easy = curl_easy_init();
        if (!transfer->easy) {
            post(transfer->id, failure(*transfer, "cannot create a transfer"));
            return;
        }
        configure(*transfer);
        if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
            post(transfer->id, failure(*transfer, "cannot start the transfer"));
            return;
        }
        RequestId id = transfer->id;
        active.emplace(id, std::move(transfer));
    }

    void abort(RequestId id) {
        auto it = active.find(id);
        if (it == active.end()) return;
        curl_multi_remove_handle(multi, it->second->easy);
        active.erase(it);
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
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
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (t.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
            response.error =
                "response body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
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
            inbox.push_back(std::move(transfer));
            startWorker(self);
        }
        curl_multi_wakeup(multi);
        return id;
    }

    void cancel(RequestId id) {
        {
            std::lock_guard lock(mutex);
            if (pending.erase(id) == 0) return;
            cancelled.push_back(id);
        }
        curl_multi_wakeup(multi);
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
