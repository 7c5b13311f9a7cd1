#pragma once
#include <cstdint>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread obeys file permissions even when run as root: the
// capabilities that override them are left out of its effective set (they stay permitted and
// come back at the end). Without them nothing changes.
class NoPermissionOverride {
  public:
    NoPermissionOverride() {
        syscall(SYS_capget, &header_, previous_);
        __user_cap_data_struct reduced[2] = {previous_[0], previous_[1]};
        reduced[0].effective &= ~Overrides;
        syscall(SYS_capset, &header_, reduced);
    }
    ~NoPermissionOverride() { syscall(SYS_capset, &header_, previous_); }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

  private:
    static constexpr uint32_t Overrides =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct previous_[2]{};
};
