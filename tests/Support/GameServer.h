#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

/// The bytes of one frame as a server sends it.
inline std::string ServerFrame(std::uint16_t op, std::string_view payload, std::uint8_t flags = 0) {
    const std::size_t length = payload.size() + 3;
    std::string frame{char(length >> 8), char(length), char(flags), char(op >> 8), char(op)};
    return frame += payload;
}

/// The server's end of one connection. Every call blocks.
class ServerSocket {
public:
    explicit ServerSocket(int descriptor) : descriptor(descriptor) {
        if (descriptor < 0) {
            throw std::runtime_error("no socket");
        }
        SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
    }
    ServerSocket(ServerSocket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~ServerSocket() { Close(); }

    /// False once the client has gone.
    bool Send(std::string_view bytes) const {
        return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }

    /// Fewer bytes only if the client has gone.
    std::string Receive(std::size_t count) const {
        std::string bytes(count, '\0');
        bytes.resize(std::max<ssize_t>(recv(descriptor, bytes.data(), count, MSG_WAITALL), 0));
        return bytes;
    }

    /// Returns once the client's end has taken in all that was sent.
    void AwaitDelivery() const {
        int unacknowledged = 0;
        while (ioctl(descriptor, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0) {
            std::this_thread::yield();
        }
    }

    void Close() {
        if (descriptor >= 0) {
            close(std::exchange(descriptor, -1));
        }
    }

    void Reset() {
        SetOption(SOL_SOCKET, SO_LINGER, linger{1, 0});
        Close();
    }

private:
    friend class GameServer;

    void SetOption(int level, int name, const auto& value) const {
        setsockopt(descriptor, level, name, &value, sizeof value);
    }

    int descriptor;
};

/// Listens on a free loopback port. The test plays the server by hand.
class GameServer {
public:
    static constexpr const char* ip = "127.0.0.1";
    static constexpr int refusingPort = 1;

    GameServer() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener.descriptor, generic, size) != 0 ||
            listen(listener.descriptor, SOMAXCONN) != 0 ||
            getsockname(listener.descriptor, generic, &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        port = ntohs(address.sin_port);
    }

    int GetPort() const { return port; }
    std::string GetKey() const { return ip + (":" + std::to_string(port)); }

    /// Throws once Stop has been called.
    ServerSocket Accept() const {
        return ServerSocket(accept(listener.descriptor, nullptr, nullptr));
    }
    void Stop() const { shutdown(listener.descriptor, SHUT_RDWR); }

private:
    ServerSocket listener{socket(AF_INET, SOCK_STREAM, 0)};
    int port = 0;
};
