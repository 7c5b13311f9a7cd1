#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The bookkeeping of a list's flat rows: where each row id stands, and who is whose parent and
// child by the rows' depths. A list asks for these on every step the view takes, so they are
// answered without a walk over the rows: row positions by id are kept up to date as rows come
// and go, and the tree is made anew, reusing its storage, only when next asked for after a
// change.
class ListBoxLinks {
  public:
    // A row with an id larger than every id so far now stands at `position`.
    void inserted(uint64_t id, int32_t position);
    // The rows from `first` up to, not including, `end` are gone.
    void removed(int32_t first, int32_t end);
    // The rows were put in a new order or replaced; `idOf(i)` is the id of row i.
    template <class IdOf> void reordered(int32_t count, IdOf idOf);
    // The same rows stand in a new order: row i is the one that stood at order[i].
    void permuted(std::span<const int32_t> order);

    // -1 for an id no row has.
    int32_t rowOfId(uint64_t id) const;

    // The tree, made from the depth of each row (`depthOf(i)`) if a change came since.
    template <class DepthOf> void update(int32_t count, DepthOf depthOf) const;
    // The nearest row above with a smaller depth, or -1.
    int32_t parent(int32_t row) const { return parent_[static_cast<size_t>(row)]; }
    // The rows one level below `parent` (-1: the top level) up to the end of its subtree, in
    // order; a row more than one level deeper than the row it follows is nobody's child.
    std::span<const int32_t> children(int32_t parent) const;
    // The row's place among its parent's children (their number when it is not one of them).
    int32_t position(int32_t row) const { return position_[static_cast<size_t>(row)]; }

  private:
    void shiftRows(int32_t from, int32_t by);

    // (id, row), ordered by id.
    std::vector<std::pair<uint64_t, int32_t>> byId_;
    mutable bool treeValid_ = false;
    mutable std::vector<int32_t> parent_;
    mutable std::vector<int32_t> position_;
    mutable std::vector<int32_t> depth_;
    // The children of parent p are childRows_ from firstChild_[p + 1] up to firstChild_[p + 2].
    mutable std::vector<int32_t> firstChild_;
    mutable std::vector<int32_t> childRows_;
    mutable std::vector<char> childOf_;
    mutable std::vector<int32_t> next_;
    mutable std::vector<int32_t> ancestors_;
};

template <class IdOf> void ListBoxLinks::reordered(int32_t count, IdOf idOf) {
    byId_.clear();
    for (int32_t i = 0; i < count; ++i)
        byId_.emplace_back(idOf(i), i);
    std::sort(byId_.begin(), byId_.end());
    treeValid_ = false;
}

template <class DepthOf> void ListBoxLinks::update(int32_t count, DepthOf depthOf) const {
    if (treeValid_)
        return;
    const auto n = static_cast<size_t>(count);
    parent_.resize(n);
    position_.resize(n);
    depth_.resize(n);
    childOf_.resize(n);
    // Parent p (-1 for the top level) is counted at p + 1.
    firstChild_.assign(n + 2, 0);
    ancestors_.clear();
    for (size_t i = 0; i < n; ++i) {
        const int32_t d = depthOf(static_cast<int32_t>(i));
        depth_[i] = d;
        while (!ancestors_.empty() && depth_[static_cast<size_t>(ancestors_.back())] >= d)
            ancestors_.pop_back();
        const int32_t p = ancestors_.empty() ? -1 : ancestors_.back();
        parent_[i] = p;
        ancestors_.push_back(static_cast<int32_t>(i));
        childOf_[i] = d == (p < 0 ? 0 : depth_[static_cast<size_t>(p)] + 1);
        if (childOf_[i])
            ++firstChild_[static_cast<size_t>(p + 2)];
    }
    // Counts become starts: parent p's children begin at firstChild_[p + 1].
    for (size_t k = 1; k < firstChild_.size(); ++k)
        firstChild_[k] += firstChild_[k - 1];
    childRows_.resize(static_cast<size_t>(firstChild_.back()));
    next_.assign(firstChild_.begin(), firstChild_.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const auto slot = static_cast<size_t>(parent_[i] + 1);
        if (childOf_[i]) {
            position_[i] = next_[slot] - firstChild_[slot];
            childRows_[static_cast<size_t>(next_[slot]++)] = static_cast<int32_t>(i);
        } else {
            position_[i] = firstChild_[slot + 1] - firstChild_[slot];
        }
    }
    treeValid_ = true;
}
