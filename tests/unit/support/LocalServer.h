/*
 * One thread accepts connections and starts another for each, which reads the request, records it
 * as the latest, runs the handler and closes the socket. An atomic stop flag is shared by the
 * accept loop and by stalled handlers, and the destructor sets it before joining the threads. A
 * mutex guards the recorded request, which tests may read while connections are being served.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of network code, and a port that
// refuses connections.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A tiny HTTP server on 127.0.0.1 and a free port. Each connection gets its own
// thread, reads one request and hands it to the handler, which writes the reply.
class LocalServer {
  public:
    struct Connection {
        int fd;
        std::string request;  // head and body
        // Refers to the server's own flag, which stays alive because the destructor joins the
        // connection threads first.
        const std::atomic<bool>& stopping;

        // MSG_NOSIGNAL turns a write to a client that has hung up into an error; otherwise SIGPIPE
        // could end the test process.
        void send(const std::string& bytes) const {
            ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
        // Every header line in `extra` must end with its own CRLF, because the blank line that
        // closes the head follows directly.
        void reply(int status, const std::string& body, const std::string& extra = "") const {
            send("HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " +
                 std::to_string(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + body);
        }
        // Holds the connection open, saying nothing, until the server stops.
        void stall() const {
            while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // "GET /a?b=1 HTTP/1.1" gives "/a?b=1", query included. For an empty request, npos + 1
        // wraps to 0 and the path is empty.
        std::string path() const {
            auto start = request.find(' ') + 1;
            return request.substr(start, request.find(' ', start) - start);
        }
    };
    using Handler = std::function<void(const Connection&)>;

    explicit LocalServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, so the kernel picks a free one, and getsockname writes that
        // choice back into `address`.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot start the test server";
        }
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is set up and all members exist for the thread to use.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~LocalServer() {
        // The acceptor is joined before the connections, so that the list can't grow while it is
        // walked.
        stopping_ = true;
        acceptor_.join();
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }

    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string lastRequest() const {
        std::lock_guard lock(mutex_);
        return lastRequest_;
    }

  private:
    void acceptLoop() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 10 ms timeout lets the loop see the stop flag; blocking in accept would leave
            // the destructor waiting.
            if (::poll(&waiting, 1, 10) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd >= 0) connections_.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd) {
        std::string request = readRequest(fd);
        {
            // Released before the handler runs, so a stalled reply doesn't block lastRequest().
            std::lock_guard lock(mutex_);
            lastRequest_ = request;
        }
        handler_(Connection{fd, request, stopping_});
        ::close(fd);
    }

    static std::string readRequest(int fd) {
        std::string data;
        char buffer[4096];
        // Unknown until the head is complete, then the full length: a blank line found at 60 and a
        // body of 5 make 60 + 4 + 5 = 69 bytes.
        size_t wanted = std::string::npos;
        while (data.size() < wanted) {
            ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            // A closed or failed connection ends the read, and the handler gets whatever had
            // arrived.
            if (got <= 0) break;
            data.append(buffer, static_cast<size_t>(got));
            auto headEnd = data.find("\r\n\r\n");
            if (headEnd == std::string::npos) continue;
            auto lengthAt = data.find("Content-Length: ");
            // With no length header, find returns npos, which is not below headEnd, so the body
            // counts as empty.
            size_t body = lengthAt < headEnd ? std::stoul(data.substr(lengthAt + 16)) : 0;
            wanted = headEnd + 4 + body;
        }
        return data;
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
    mutable std::mutex mutex_;
    std::string lastRequest_;
};

// A port on which nothing listens.
inline int closedPort() {
    // Binding to port zero reserves a free port, and closing the socket without listening leaves
    // its number unused, until some other socket takes it.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace testing_support
