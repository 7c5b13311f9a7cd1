#pragma once
// Lets a test refuse an allocation of one size, as when memory runs out: this header replaces
// the program's allocation functions, so exactly one source file of a test program includes it.
// Every form is replaced, the array and non-throwing ones too, with malloc and free under all of
// them: a runtime that brings its own forms (a sanitizer's) then neither bypasses the refusal
// nor sees a block freed by another family than the one that made it.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace RefusedAllocation {

constexpr int Every = -1;
constexpr int None = -2;

struct State {
    size_t size = 0;
    int seen = 0;
    int refused = None;
};
inline State state;

// Counts the allocations of exactly `bytes` from now on, refusing none.
inline void watch(size_t bytes) {
    state = {bytes, 0, None};
}
// Refuses the allocation of exactly `bytes` counted `which` from now on (from 0), or every one.
inline void refuse(size_t bytes, int which = Every) {
    state = {bytes, 0, which};
}
inline void stop() {
    state = {};
}
// How many allocations of the watched size there were since watch() or refuse().
inline int seen() {
    return state.seen;
}

inline void* allocate(size_t size) {
    if (state.size > 0 && size == state.size) {
        const int n = state.seen++;
        if (state.refused == Every || state.refused == n)
            return nullptr;
    }
    return std::malloc(size > 0 ? size : 1);
}

inline void* allocateOrThrow(size_t size) {
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}

} // namespace RefusedAllocation

void* operator new(std::size_t size) {
    return RefusedAllocation::allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return RefusedAllocation::allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return RefusedAllocation::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return RefusedAllocation::allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
