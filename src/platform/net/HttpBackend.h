// Where requests go when they are sent: the engine's HTTP client, or a stand-in that a test installs to
// record requests and answer them itself.
#pragma once

namespace platform {

class HttpRequest;

class HttpBackend {
  public:
    virtual ~HttpBackend() = default;

    // Takes a request into flight. The backend later ends it with HttpRequest::Finish (it may do so at
    // once). A backend that goes away first finishes what it still holds.
    virtual void Start(HttpRequest& request) = 0;
    // Forgets a request that is aborted, disposed or destroyed before its end; Finish must not follow.
    virtual void Cancel(HttpRequest& request) = 0;

    // The backend of HttpRequest::Send(): the installed one, else the current engine's HTTP client (made on
    // first use), else none.
    static HttpBackend* Current();
    // Installs a backend in place of the engine's client (none to go back); answers the one it replaces.
    static HttpBackend* Install(HttpBackend* backend);
};

}  // namespace platform
