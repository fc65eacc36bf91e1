// Where the integration tests find the stand-ins that the CTest fixture started: their ports and the
// test certificate authority, read from the file that start_devserver.sh writes. The environment variable
// GLIX_DEVSERVER_ENV names another file (for running the test binary by hand against a server started
// with that script).
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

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

    // The stand-in the running test talks to: the shared one, or the private one that the test's
    // OwnServer holds.
    static const DevServer& Get() { return Current(); }

    // The stand-ins of the file: [0] the shared one, then the private ones (none in an older file).
    static const std::vector<DevServer>& All() {
        static const std::vector<DevServer> all = Read();
        return all;
    }
    // Makes All()[index] the one that Get() gives (OwnServer does, while it holds a private one).
    static void Use(size_t index) {
        if (index < All().size()) Current() = All()[index];
    }

  private:
    static DevServer& Current() {
        static DevServer current = All()[0];
        return current;
    }

    static std::vector<DevServer> Read() {
        std::vector<DevServer> all(1);
        DevServer& shared = all[0];
        const char* override = std::getenv("GLIX_DEVSERVER_ENV");
        std::string file = override && *override ? override : EnvFile();
        std::ifstream in(file);
        if (!in) {
            shared.error = "no stand-in server: " + file +
                           " is missing (run the tests through ctest, or start tests/integration/start_devserver.sh)";
            return all;
        }
        // "key=value" of the shared stand-in, "key.I=value" of the private stand-in I
        std::string line;
        while (std::getline(in, line)) {
            size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = line.substr(0, eq);
            std::string value = line.substr(eq + 1);
            size_t index = 0;
            if (size_t dot = key.find('.'); dot != std::string::npos) {
                index = static_cast<size_t>(std::strtoul(key.c_str() + dot + 1, nullptr, 10));
                key.resize(dot);
                if (index == 0 || index > 64) continue;
            }
            if (key == "private") {
                const unsigned long count = std::strtoul(value.c_str(), nullptr, 10);
                if (count <= 64) all.resize(1 + count);
                continue;
            }
            if (index >= all.size()) all.resize(index + 1);
            if (key == "port") all[index].port = std::atoi(value.c_str());
            if (key == "tls_port") all[index].tlsPort = std::atoi(value.c_str());
            if (key == "ca_file") all[index].caFile = value;
        }
        for (size_t i = 0; i < all.size(); ++i) {
            if (i > 0) all[i].caFile = all[0].caFile;  // one test authority signed them all
            if (all[i].port <= 0 || all[i].tlsPort <= 0) all[i].error = "no ports in " + file;
        }
        return all;
    }
};

}  // namespace glix::integration
