/*
 * Keeps each id's row current as rows come, go or move, marking the tree stale each time; ids are
 * found by binary search, and children needs update run since the last change.
 */
#include "platform/ListBoxLinks.h"

void ListBoxLinks::shiftRows(int32_t from, int32_t by) {
    for (auto& [id, row] : byId_)
        if (row >= from)
            row += by;
}

void ListBoxLinks::inserted(uint64_t id, int32_t position) {
    shiftRows(position, 1);
    // Appending keeps byId_ sorted, since the new id is the largest so far.
    byId_.emplace_back(id, position);
    treeValid_ = false;
}

void ListBoxLinks::removed(int32_t first, int32_t end) {
    std::erase_if(byId_,
                  [&](const auto& entry) { return entry.second >= first && entry.second < end; });
    // With first 2 and end 5, row 7 becomes row 4.
    shiftRows(end, first - end);
    treeValid_ = false;
}

void ListBoxLinks::permuted(std::span<const int32_t> order) {
    // The ids keep their order, only the rows they name move.
    std::vector<int32_t> placeOf(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        placeOf[static_cast<size_t>(order[i])] = static_cast<int32_t>(i);
    for (auto& [id, row] : byId_)
        row = placeOf[static_cast<size_t>(row)];
    treeValid_ = false;
}

int32_t ListBoxLinks::rowOfId(uint64_t id) const {
    // INT32_MIN makes lower_bound find this id's entry.
    auto it = std::lower_bound(byId_.begin(), byId_.end(), std::make_pair(id, INT32_MIN));
    return it != byId_.end() && it->first == id ? it->second : -1;
}

std::span<const int32_t> ListBoxLinks::children(int32_t parent) const {
    // The top level, parent -1, is slot 0.
    const auto slot = static_cast<size_t>(parent + 1);
    return std::span<const int32_t>(childRows_)
        .subspan(static_cast<size_t>(firstChild_[slot]),
                 static_cast<size_t>(firstChild_[slot + 1] - firstChild_[slot]));
}
