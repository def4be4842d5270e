/*
 * Adapts httplib to a single handler: a worker converts the request, calls the handler and copies
 * its response back. `Start` binds and listens on the caller's thread, so a failure reaches
 * whoever constructs the server, and only then gives accepting to a thread of its own. Workers
 * enter their sockets in a set under a mutex. The destructor uses that set to cut open connections
 * before it joins the accepting thread.
 */
#include "services/server/HttpServer.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace sizzlyn {
namespace {

// The handler can run on this many threads at once, so whatever it shares needs its own locking.
constexpr std::size_t WORKER_COUNT = 4;
constexpr std::size_t LARGEST_BODY = 8 << 20;

std::string LowerCase(std::string text) {
    // `std::tolower` is undefined for negative values, which a plain `char` may give for bytes
    // above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

ServiceRequest Convert(const httplib::Request& from) {
    ServiceRequest request{.method = from.method, .target = from.target, .body = from.body};
    // Of a repeated header the last value stays, whereas `insert` below keeps the first of a
    // repeated parameter: `?a=1&a=2` reads as 1.
    for (const auto& [name, value] : from.headers) request.headers[LowerCase(name)] = value;
    request.parameters.insert(from.params.begin(), from.params.end());
    return request;
}

/// The library's default would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

class HttpServer::Listener final : httplib::Server {
public:
    explicit Listener(HttpServer::Handler handler) {
        const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& to) {
            const ServiceResponse response = handler(Convert(request));
            to.status = response.status;
            to.headers.insert(response.headers.begin(), response.headers.end());
            to.set_content(response.body, response.contentType);
        };
        // Unlike `.`, this also matches line breaks, which a decoded path may contain.
        const std::string anyPath = R"([\s\S]*)";
        Get(anyPath, answer).Post(anyPath, answer).Put(anyPath, answer).Delete(anyPath, answer);

        // The server takes ownership of the pool and deletes it.
        new_task_queue = [] { return new httplib::ThreadPool(WORKER_COUNT); };
        set_payload_max_length(LARGEST_BODY);
        set_tcp_nodelay(true);
        set_socket_options(AllowQuickRestart);
    }

    ~Listener() override {
        // No thread exists when `Start` was not called or threw, so there is nothing to stop.
        if (!acceptor.joinable()) return;
        // Unlike `stop`, this works before the thread has begun to accept. The thread closes the socket.
        ::shutdown(svr_sock_, SHUT_RDWR);
        // Must come before the join: the accepting thread ends only after its workers do, and one
        // that is waiting on a silent client would hold it until the timeout.
        CutConnections();
        acceptor.join();
    }

    /// The port that it listens on.
    int Start(const std::string& host, int port) {
        const int bound = port == ANY_FREE_PORT ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
        ::listen(svr_sock_, SOMAXCONN);  // The library's queue of five would delay a burst of requests by a second.
        // The socket is listening already, so a client may connect as soon as this returns, even
        // if the thread has yet to run.
        acceptor = std::thread([this] { listen_after_bind(); });
        return bound;
    }

private:
    /// One request a connection, so that no idle connection holds a worker.
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        // A socket that arrives during the stop is not served, but is still erased and closed
        // below.
        const bool served = Admit(socket) && httplib::detail::process_client_socket(socket, read_timeout_sec_, 0,
                                                                                    write_timeout_sec_, 0, serve);
        // Erasing and closing under one lock keeps `CutConnections` from shutting down a
        // descriptor number that the system has already given to another connection.
        const std::scoped_lock lock(mutex);
        connections.erase(socket);
        ::close(socket);
        return served;
    }

    bool Admit(socket_t socket) {
        // Entering the socket and reading the flag under one lock leaves no gap: a socket is
        // either in the set when the connections are cut, or finds `isStopping` set.
        const std::scoped_lock lock(mutex);
        connections.insert(socket);
        return !isStopping;
    }

    void CutConnections() {
        const std::scoped_lock lock(mutex);
        isStopping = true;
        for (const socket_t socket : connections) ::shutdown(socket, SHUT_RDWR);
    }

    std::mutex mutex;
    std::set<socket_t> connections;
    bool isStopping = false;
    std::thread acceptor;
};

// `url` calls `Start` on `listener`, so the header must keep declaring `listener` first.
HttpServer::HttpServer(Handler handler, const std::string& host, int port)
    : listener(std::make_unique<Listener>(std::move(handler))),
      url(fmt::format("http://{}:{}", host, listener->Start(host, port))) {}

HttpServer::~HttpServer() = default;

std::string PercentDecode(std::string_view text) {
    // `false` leaves a plus sign alone: `a+b` stays, while `a%20b` becomes `a b`.
    return httplib::detail::decode_url(std::string(text), false);
}

}  // namespace sizzlyn
