#include "platform/Host.h"
#include "platform/ScriptedHost.h"

namespace {
std::unique_ptr<Host>& current() {
    // Until the program installs its real host, nothing may block on a dialog.
    static std::unique_ptr<Host> h = std::make_unique<ScriptedHost>();
    return h;
}
} // namespace

Host& host() {
    return *current();
}

Host& setHost(std::unique_ptr<Host> newHost) {
    current() = std::move(newHost);
    return *current();
}
