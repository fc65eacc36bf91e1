// The HTTP client: runs the exchanges of HttpRequest objects on libcurl's multi interface. It never blocks
// and starts no thread: Poll() moves every transfer on by what the sockets have ready and ends the
// transfers that are over. The engine's client is polled once per frame by the engine; a client made by
// hand (benchmarks, tools) is polled by its owner.
//
// Certificates and host names are verified. SetCaFile adds one more trusted authority (tests make their
// own). Every failure is reported with one of the texts of HttpErrors.h; when the device reports no network
// (Reachability), requests fail at the next poll without touching the network.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/HttpBackend.h"

namespace platform {

class HttpClient final : public HttpBackend {
  public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // settings
    // Trusts the authorities of this PEM file besides the system's; "" trusts only the system's.
    void SetCaFile(std::string path);
    const std::string& caFile() const;

    // transfers
    void Start(HttpRequest& request) override;
    void Cancel(HttpRequest& request) override;
    // Moves the transfers on and finishes those that ended (their done callbacks run from here).
    void Poll();
    // Requests in flight.
    size_t activeCount() const;
    // Waits until a transfer in flight has something to read or to write, or `milliseconds` have passed;
    // returns at once when none is in flight or one is about to finish anyway. Whoever steps frames
    // faster than the network answers (a test's frames) waits here instead of sleeping a fixed time.
    void WaitForTraffic(int milliseconds);

    // The client of the current engine, made on first use, polled at the start of every frame and
    // destroyed with the engine; none when there is no engine.
    static HttpClient* ForCurrentEngine();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
