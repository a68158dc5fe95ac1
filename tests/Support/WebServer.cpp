/*
 * Runs an HTTP or HTTPS server for tests on top of cpp-httplib, recording requests and answering
 * them by path. The constructor binds a port, starts a listener thread and returns once it is
 * running, so URLs work at once. On a pool thread, a request is turned into a plain Request,
 * logged by State::Answer and given to its handler, whose Reply goes out through Send. The test's
 * thread shares the log and the handlers with the pool, under one mutex.
 */
#include "Support/WebServer.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <filesystem>

namespace Testing {
namespace {

// A handler that waits holds its thread, so at most this many requests are answered at a time.
constexpr std::size_t threadCount = 24;

void WriteSelfSignedCertificate(const std::string& pemFile) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago until an hour from now, so a server that lives longer outlasts its
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    // The issuer is the subject itself and the key below is its own, which makes this self-signed.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_EXTENSION* hosts = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                                                "IP:127.0.0.1,DNS:localhost,DNS:*.game.localhost");
    X509_add_ext(certificate, hosts, -1);
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate, key, EVP_sha256());

    BIO* file = BIO_new_file(pemFile.c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    PEM_write_bio_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(file);
    X509_EXTENSION_free(hosts);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

/// The library takes a multipart body apart unless it does not see the content type.
std::string ReadRawBody(const httplib::Request& request, const httplib::ContentReader& read) {
    const_cast<httplib::Request&>(request).headers.erase("Content-Type");
    std::string body;
    read([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return true;
    });
    return body;
}

WebServer::Request Describe(const httplib::Request& request) {
    WebServer::Request described{request.method, request.target, request.version};
    for (const auto& [name, value] : request.headers) {
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), tolower);
        // The library may hold a header several times; here the last value replaces the others.
        described.headers[lower] = value;
    }
    return described;
}

void Send(const WebServer::Reply& reply, httplib::Response& response) {
    constexpr const char* type = "application/octet-stream";
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    // Holds its own copy of the reply, because the library calls this after Send has returned.
    const auto write = [reply](httplib::DataSink& sink) {
        // A body of 5 bytes goes out as 2, then halfway runs, then the other 3. With 1 byte the
        // first half is empty, so halfway runs before anything is sent. The first step that
        // returns false skips the rest.
        const std::size_t half = reply.body.size() / 2;
        return (half == 0 || sink.write(reply.body.data(), half)) &&
               (!reply.halfway || reply.halfway()) &&
               sink.write(reply.body.data() + half, reply.body.size() - half);
    };
    // For an empty body halfway does not run, and announceLength makes no difference.
    if (reply.body.empty()) {
        response.set_content("", type);
    } else if (reply.announceLength) {
        response.set_content_provider(reply.body.size(), type,
                                      [write](auto, auto, auto& sink) { return write(sink); });
    } else {
        response.set_chunked_content_provider(type, [write](auto, auto& sink) {
            const bool written = write(sink);
            if (written) {
                // Sends the final chunk, without which the client would take the body for cut off.
                sink.done();
            }
            return written;
        });
    }
}

} // namespace

// What the library's callbacks and the public methods share. The mutex guards handlers and
// requests; the port and the certificate file are settled before the listener starts.
struct WebServer::State {
    void Answer(const std::string& path, const Request& request, httplib::Response& response) {
        Handler handler;
        {
            // The handler is copied out and runs after the lock is released, so one that waits
            // does not hold up other requests, and it may call Handle or GetRequests itself.
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
            // An unknown path gets an empty handler here, which leads to the 404 below.
            handler = handlers[path];
        }
        Send(handler ? handler(request) : Reply{"no such page", 404}, response);
    }

    std::unique_ptr<httplib::Server> server;
    std::string certificateFile;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
};

WebServer::WebServer(Scheme scheme) : state(std::make_unique<State>()) {
    if (scheme == Scheme::Https) {
        state->certificateFile = std::filesystem::temp_directory_path() / "loopback-XXXXXX";
        // mkstemp fills in the X's in place and creates the file. Its descriptor is not needed, as
        // the certificate is written by name.
        close(mkstemp(state->certificateFile.data()));
        WriteSelfSignedCertificate(state->certificateFile);
        const char* pem = state->certificateFile.c_str();
        state->server = std::make_unique<httplib::SSLServer>(pem, pem);
    } else {
        state->server = std::make_unique<httplib::Server>();
    }

    httplib::Server& server = *state->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    // An idle connection would hold a thread, and the destructor, until it timed out.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // Tests decide what is sent, so ranges are recorded but not applied.
        const_cast<httplib::Request&>(request).ranges.clear();
        state->Answer(request.path, Describe(request), response);
    });
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
        // Has to come before ReadRawBody, which erases the content type from the request's
        // headers.
        Request described = Describe(request);
        described.body = ReadRawBody(request, read);
        state->Answer(request.path, described, response);
    });
    // The library's backlog of five makes a burst of connections wait for a retransmission.
    int listening = -1;
    server.set_socket_options([&listening](int socket) { listening = socket; });
    state->port = server.bind_to_any_port("127.0.0.1");
    // The callback refers to a local variable, so it must not stay behind.
    server.set_socket_options(nullptr);
    listen(listening, SOMAXCONN);

    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // stop() has no effect before the server runs, so an early destructor could wait in join
    // forever.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

WebServer::~WebServer() {
    state->server->stop();
    state->listener.join();
    std::remove(state->certificateFile.c_str());
}

void WebServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

void WebServer::Serve(const std::string& path, const Reply& reply) {
    Handle(path, [reply](const Request&) { return reply; });
}

std::string WebServer::GetUrl(const std::string& path) const {
    // Only https sets a certificate file, so its name also tells the scheme.
    const std::string scheme = state->certificateFile.empty() ? "http" : "https";
    return scheme + "://127.0.0.1:" + std::to_string(state->port) + path;
}

int WebServer::GetPort() const {
    return state->port;
}

std::string WebServer::GetCertificateFile() const {
    return state->certificateFile;
}

std::vector<WebServer::Request> WebServer::GetRequests() const {
    const std::scoped_lock lock(state->mutex);
    // Returns a copy, since pool threads may add to the log once the lock is released.
    return state->requests;
}

} // namespace Testing
