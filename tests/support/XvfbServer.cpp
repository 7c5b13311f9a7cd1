/*
 * Starts Xvfb as a child process and learns its display number through a pipe that is passed with
 * -displayfd. The destructor stops the child and reaps it.
 */
#include "support/XvfbServer.h"
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

bool XvfbServer::start() {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    pid_ = fork();
    if (pid_ < 0) {
        error_ = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (pid_ == 0) {
        // The server must not outlive a test program that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        // Xvfb's own output goes to /dev/null so that it does not mix with the test output.
        int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only if execlp fails; _exit skips the atexit handlers the child inherited from
        // the parent.
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display number once it accepts clients; end of file means it failed.
    std::string number;
    char c;
    // Reads one byte at a time up to the newline, so "5\n" gives the display ":5".
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start (is it installed?)";
        return false;
    }
    display_ = ":" + number;
    return true;
}

XvfbServer::~XvfbServer() {
    // pid_ stays negative when fork failed or start was never called, so there is no child to
    // stop.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
