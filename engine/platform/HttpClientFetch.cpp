// HttpClient in the browser: each transfer is the browser's own asynchronous
// fetch, which calls back on the main thread between frames; the response then
// waits for dispatchResponses() as it does on a worker build. The browser
// verifies TLS and follows redirects itself (its own cap); the timeout, the
// body cap and the http/https rule are kept here.
#include <emscripten/fetch.h>

#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine {

namespace {

bool hasWebScheme(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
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
    // What a fetch carries back to its callbacks; freed by whichever ends it.
    struct InFlight {
        std::weak_ptr<Impl> client;
        RequestId id = kNoRequest;
        std::string tag;
        std::string body;        // must outlive the fetch that sends it
        bool abandoned = false;  // cancelled: its close frees it and nothing more
        bool closing = false;
    };

    Options options;
    std::unordered_map<RequestId, Pending> pending;
    std::unordered_map<RequestId, emscripten_fetch_t*> running;
    std::vector<Ready> outbox;
    RequestId lastId = kNoRequest;

    explicit Impl(Options opts) : options(opts) {}

    static void finished(emscripten_fetch_t* fetch) {
        auto* flight = static_cast<InFlight*>(fetch->userData);
        // Called again from the close below when the fetch had not quite ended.
        if (flight->closing) return;
        if (!flight->abandoned) {
            if (std::shared_ptr<Impl> client = flight->client.lock()) {
                client->running.erase(flight->id);
                client->outbox.push_back({flight->id, client->responseFor(*fetch, flight->tag)});
            }
            flight->closing = true;
            emscripten_fetch_close(fetch);
        }
        delete flight;
    }

    HttpResponse responseFor(const emscripten_fetch_t& fetch, const std::string& tag) const {
        HttpResponse response;
        response.tag = tag;
        response.status = fetch.status;
        if (fetch.status == 0) {
            response.error = fetch.statusText[0] ? fetch.statusText : "no reply";
        } else if (fetch.numBytes > options.maxBodyBytes) {
            response.error =
                "response body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        } else {
            response.body.assign(fetch.data, static_cast<size_t>(fetch.numBytes));
            response.succeeded = fetch.status >= 200 && fetch.status < 300;
            if (!response.succeeded)
                response.error = "HTTP status " + std::to_string(response.status);
        }
        return response;
    }

    RequestId send(const std::shared_ptr<Impl>& self, HttpRequest request, Pending callback) {
        const RequestId id = ++lastId;
        pending.emplace(id, std::move(callback));
        if (!hasWebScheme(request.url)) {
            HttpResponse refused;
            refused.tag = request.tag;
            refused.error = "only http and https addresses are fetched";
            outbox.push_back({id, std::move(refused)});
            return id;
        }
        auto* flight = new InFlight{self, id, std::move(request.tag), std::move(request.body)};
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod,
                    request.method == HttpRequest::Method::Post ? "POST" : "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(options.totalTimeout.count());
        attr.userData = flight;
        attr.onsuccess = finished;
        attr.onerror = finished;
        if (request.method == HttpRequest::Method::Post) {
            attr.requestData = flight->body.data();
            attr.requestDataSize = flight->body.size();
        }
        running.emplace(id, emscripten_fetch(&attr, request.url.c_str()));
        return id;
    }

    // The fetch is aborted; its callback, which close() runs at once, only frees it.
    void abandon(RequestId id) {
        auto it = running.find(id);
        if (it == running.end()) return;
        emscripten_fetch_t* fetch = it->second;
        running.erase(it);
        static_cast<InFlight*>(fetch->userData)->abandoned = true;
        emscripten_fetch_close(fetch);
    }

    void stop() {
        pending.clear();
        outbox.clear();
        while (!running.empty()) abandon(running.begin()->first);
    }

    void dispatch() {
        std::vector<Ready> ready;
        ready.swap(outbox);
        for (Ready& item : ready) {
            auto it = pending.find(item.id);
            if (it == pending.end()) continue;
            Pending target = std::move(it->second);
            pending.erase(it);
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
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback callback) {
    return impl_->send(impl_, std::move(request), {std::move(callback), {}, false});
}

HttpClient::RequestId HttpClient::send(HttpRequest request, std::weak_ptr<const void> owner,
                                       Callback callback) {
    return impl_->send(impl_, std::move(request), {std::move(callback), std::move(owner), true});
}

void HttpClient::cancel(RequestId id) {
    if (impl_->pending.erase(id) == 0) return;
    impl_->abandon(id);
}

void HttpClient::dispatchResponses() {
    impl_->dispatch();
}

size_t HttpClient::responsesWaiting() const {
    return impl_->outbox.size();
}

}  // namespace engine
