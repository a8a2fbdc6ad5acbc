// The HTTP client against hostile surroundings: a name server that never
// answers, and an https server whose certificate nobody signed.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "tests/unit/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Exit codes of the child that mean the case could not be set up. They must differ from 0 and 1,
// which carry the actual verdict.
constexpr int kNotPermitted = 77;
// Some systems resolve names through a local service the namespace cannot cut
// off; there the lookup never hangs and the case cannot be shown.
constexpr int kLookupAnswered = 78;

bool writeText(const std::string& path, const std::string& text) {
    // Without O_CREAT a missing file is an error. The text goes out in a single write because the
    // kernel takes a uid or gid map only as one whole write.
    int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// In a fresh user, mount and network namespace: loopback up, a name server on
// 127.0.0.1:53 that takes every query and never answers, and a resolv.conf
// that points at it. False when the system does not allow namespaces.
bool enterSilentResolver(const std::string& resolvConf) {
    // The ids are read before unshare, since inside the new user namespace they show as the
    // overflow id until a map is written.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0) return false;
    // An unprivileged process may write gid_map only after setgroups has been denied, so this
    // comes first.
    writeText("/proc/self/setgroups", "deny");
    // The line maps id 0 inside to the caller's own id outside, for a range of one. With uid 1000
    // it reads "0 1000 1".
    if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return false;
    // Private mounts keep the bind mount below from spreading to the rest of the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount(resolvConf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
        return false;
    int control = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq lo{};
    std::snprintf(lo.ifr_name, sizeof lo.ifr_name, "lo");
    lo.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
    if (::ioctl(control, SIOCSIFFLAGS, &lo) != 0) return false;
    sockaddr_in dns{};
    dns.sin_family = AF_INET;
    dns.sin_port = htons(53);
    dns.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 53 is taken for both UDP and TCP, since a resolver may use either. The sockets are
    // deliberately left open: closing them would make lookups fail at once instead of hanging.
    for (int type : {SOCK_DGRAM, SOCK_STREAM}) {
        int fd = ::socket(AF_INET, type, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&dns), sizeof dns) != 0) return false;
        if (type == SOCK_STREAM) ::listen(fd, 8);  // accepted by the kernel, never read
    }
    return true;
}

// A child process does the lookup, so the namespaces never touch the tests.
TEST(HttpClientHazards, TheDestructorReturnsAtOnceWhileALookupHangs) {
    testing_support::TempDir dir;
    const std::string resolvConf = dir.file("resolv.conf");
    testing_support::writeFile(resolvConf, "nameserver 127.0.0.1\noptions timeout:30 attempts:1\n");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves through _exit on every path, so it neither runs the destructor of the
        // TempDir it shares with the parent nor continues into the remaining tests.
        if (!enterSilentResolver(resolvConf)) ::_exit(kNotPermitted);
        auto client = std::make_unique<HttpClient>();  // 5 s to connect, 10 s in all
        std::atomic<bool> answered{false};
        client->send(
            {"http://status.example.test/GameSwitch.html", HttpRequest::Method::Get, "", ""},
            [&](const HttpResponse&) { answered = true; });
        // Gives the lookup time to start, so that the destructor meets it in progress. Any
        // response by now, even a failure, means that the lookup did not hang.
        std::this_thread::sleep_for(300ms);
        client->dispatchResponses();
        if (answered) ::_exit(kLookupAnswered);
        // One second lies well under both the client's 5 s connect limit and the resolver's 30 s
        // timeout, so a destructor that waited for either would be caught.
        const auto start = std::chrono::steady_clock::now();
        client.reset();
        const bool quick = std::chrono::steady_clock::now() - start < 1s;
        ::_exit(quick ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code and fails here rather than being taken for a
    // verdict.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNotPermitted) GTEST_SKIP() << "no private namespaces here";
    if (WEXITSTATUS(status) == kLookupAnswered)
        GTEST_SKIP() << "names resolve around the namespace";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the destructor waited on the lookup";
}

// A TLS server on 127.0.0.1 with a freshly made self-signed certificate.
class SelfSignedServer {
  public:
    SelfSignedServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert_, name);
        // Named by its address too, as a client checks it when it trusts it.
        X509_EXTENSION* alt =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(cert_, alt, -1);
        X509_EXTENSION_free(alt);
        X509_sign(cert_, key_, EVP_sha256());
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);

        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serveOne(); });
    }
    ~SelfSignedServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    bool requestRead() const { return requestRead_; }
    std::string certificatePem() const {
        BIO* out = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(out, cert_);
        char* data = nullptr;
        const long size = BIO_get_mem_data(out, &data);
        std::string pem(data, static_cast<size_t>(size));
        BIO_free(out);
        return pem;
    }

  private:
    void serveOne() {
        int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, fd);
        char buffer[512];
        // The flag is set only when the handshake completes and request bytes arrive. A client
        // that accepted the certificate would get a complete 200 reply, so the mistake would show
        // up as a success.
        if (SSL_accept(ssl) == 1 && SSL_read(ssl, buffer, sizeof buffer) > 0) {
            requestRead_ = true;
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            // One less than the array size leaves out the terminating null character.
            SSL_write(ssl, reply, sizeof reply - 1);
        }
        SSL_free(ssl);
        ::close(fd);
    }

    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> requestRead_{false};
    std::thread thread_;
};

std::optional<HttpResponse> getOnce(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> response;
    client.send({url, HttpRequest::Method::Get, "", ""},
                [&](const HttpResponse& r) { response = r; });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!response && std::chrono::steady_clock::now() < deadline) {
        client.dispatchResponses();
        std::this_thread::sleep_for(5ms);
    }
    return response;
}

TEST(HttpClientHazards, AnHttpsServerWithASelfSignedCertificateIsRefused) {
    SelfSignedServer server;
    HttpClient client;
    std::optional<HttpResponse> response = getOnce(client, server.url());
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->succeeded);
    EXPECT_EQ(response->body, "");
    EXPECT_NE(response->error.find("certificate"), std::string::npos) << response->error;
    EXPECT_FALSE(server.requestRead());  // not a byte of the request was sent
}

// The bundle a client is given is what it trusts, in place of the system's
// store: the server it names is let through, verified, and another still is not.
TEST(HttpClientHazards, TheGivenCertificateBundleIsTrustedInsteadOfTheSystems) {
    SelfSignedServer trusted, stranger;
    HttpClient client;
    client.setCaBundle(trusted.certificatePem());
    std::optional<HttpResponse> response = getOnce(client, trusted.url());
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->succeeded) << response->error;
    EXPECT_EQ(response->body, "ok");

    response = getOnce(client, stranger.url());
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->succeeded);
    EXPECT_NE(response->error.find("certificate"), std::string::npos) << response->error;
    EXPECT_FALSE(stranger.requestRead());
}

}  // namespace
