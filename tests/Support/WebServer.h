#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// An HTTP server on a free loopback port, for as long as the object lives. Paths that have no
/// handler answer 404.
class WebServer {
public:
    struct Request {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        /// Such as "HTTP/1.1".
        std::string version;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        /// As it was sent, whatever its content type.
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// False sends the body in chunks, with no "Content-Length".
        bool announceLength = true;
        /// Runs on the server's thread once half of the body is out, and may wait. Returning false
        /// drops the connection there.
        std::function<bool()> halfway;
    };

    /// Runs on one of the server's threads, and may wait.
    using Handler = std::function<Reply(const Request&)>;

    enum class Scheme { Http, Https };

    explicit WebServer(Scheme scheme = Scheme::Http);
    ~WebServer();

    /// Answers every method on `path`, replacing an earlier answer.
    void Handle(const std::string& path, Handler handler);
    void Serve(const std::string& path, const Reply& reply);

    /// Such as "http://127.0.0.1:40123/path".
    std::string GetUrl(const std::string& path = "") const;
    int GetPort() const;

    /// With https: a PEM file of the self-signed certificate, which is good for 127.0.0.1,
    /// localhost and *.game.localhost.
    std::string GetCertificateFile() const;

    /// Everything that has arrived so far, in order.
    std::vector<Request> GetRequests() const;

    /// A loopback URL at which connections are refused.
    static std::string GetRefusingUrl() { return "http://127.0.0.1:1/"; }

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Testing
