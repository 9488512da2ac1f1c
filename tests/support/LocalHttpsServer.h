#pragma once
// An https server on 127.0.0.1 for tests, on a free port, with the test-only certificate of
// tests/fixtures/net (trust localhost-cert.pem to reach it). It serves on a thread of its own from
// construction and stops in the destructor. Nothing outside the machine is ever contacted.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace testing_support {

inline std::filesystem::path netFixture(const std::string& name) {
    return std::filesystem::path(LANERUNNER_FIXTURES_DIR) / "net" / name;
}

class LocalHttpsServer {
public:
    explicit LocalHttpsServer(const std::string& certificate = "localhost")
        : server_(netFixture(certificate + "-cert.pem").c_str(), netFixture(certificate + "-key.pem").c_str()) {}
    ~LocalHttpsServer() { stop(); }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    httplib::SSLServer& routes() { return server_; }
    // Call after the routes are set.
    void start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "https://" + host() + path; }
    static std::filesystem::path trusted() { return netFixture("localhost-cert.pem"); }

private:
    httplib::SSLServer server_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace testing_support
