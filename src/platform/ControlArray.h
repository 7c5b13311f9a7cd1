#pragma once
#include "platform/Window.h"
#include <array>
#include <cstddef>
#include <memory>

// Controls of one kind and role, told apart by their index; each member knows its index, so
// one handler serves them all.
template <class C, size_t N> class ControlArray {
  public:
    explicit ControlArray(Window& window) {
        for (size_t i = 0; i < N; ++i)
            members_[i] = std::make_unique<C>(window, static_cast<int32_t>(i));
    }
    C& operator[](size_t i) { return *members_[i]; }
    const C& operator[](size_t i) const { return *members_[i]; }
    static constexpr size_t size() { return N; }

  private:
    std::array<std::unique_ptr<C>, N> members_;
};
