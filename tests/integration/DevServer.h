// Where the integration tests find the stand-in server that the CTest fixture started: its ports and the
// test certificate authority, read from the file that start_devserver.sh writes. The environment variable
// GLIX_DEVSERVER_ENV names another file (for running the test binary by hand against a server started
// with that script).
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace glix::integration {

struct DevServer {
    int port = 0;
    int tlsPort = 0;
    std::string caFile;  // the test authority that signed the HTTPS listener's certificate
    std::string error;   // why the server is not known, empty when it is

    bool ok() const { return error.empty(); }

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }
    std::string TlsUrl(std::string_view path, std::string_view host = "127.0.0.1") const {
        return "https://" + std::string(host) + ":" + std::to_string(tlsPort) + std::string(path);
    }

    // The path of the file that the fixture's start script writes, and the source folder (both defined
    // in DevServerPaths.cpp only, so that the other files compile alike in every clone).
    static const char* EnvFile();
    static const char* SourceDir();

    static const DevServer& Get() {
        static const DevServer server = Read();
        return server;
    }

  private:
    static DevServer Read() {
        DevServer server;
        const char* override = std::getenv("GLIX_DEVSERVER_ENV");
        std::string file = override && *override ? override : EnvFile();
        std::ifstream in(file);
        if (!in) {
            server.error = "no stand-in server: " + file +
                           " is missing (run the tests through ctest, or start tests/integration/start_devserver.sh)";
            return server;
        }
        std::string line;
        while (std::getline(in, line)) {
            size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = line.substr(0, eq);
            std::string value = line.substr(eq + 1);
            if (key == "port") server.port = std::atoi(value.c_str());
            if (key == "tls_port") server.tlsPort = std::atoi(value.c_str());
            if (key == "ca_file") server.caFile = value;
        }
        if (server.port <= 0 || server.tlsPort <= 0) server.error = "no ports in " + file;
        return server;
    }
};

}  // namespace glix::integration
