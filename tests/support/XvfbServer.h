#pragma once
#include <string>
#include <sys/types.h>

// A private X server for tests that need real input. Xvfb picks a free display number itself
// (-displayfd), so parallel test programs never collide and no desktop is touched. The server
// ends with this object, or with the test program if that dies first.
class XvfbServer {
  public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts the server and waits until it accepts clients; false with the reason in error().
    bool start();
    // ":n", for DISPLAY.
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};
