/*
 * Implements the menu tree: creation, property setters, insertion and removal of children, name
 * searches and change notices. Every change ends in changed(), which walks from the changed item
 * up through its parents and calls each one's observers, so an observer on the root hears the
 * whole tree. Insertions and removals also clear each ancestor's lastOfName_ cache, which
 * addAfterSameName uses to place repeated namesakes without searching the tree again. Children are
 * held by shared pointers; parent_ is a plain back-pointer set by insert and cleared by remove.
 */
#include "platform/MenuItem.h"
#include <algorithm>

MenuItem::MenuItem(std::string name, std::string text, std::string shortcut, Kind kind)
    : name_(std::move(name)), text_(std::move(text)), shortcut_(std::move(shortcut)), kind_(kind) {}

MenuItemPtr MenuItem::make(const std::string& name, const std::string& text,
                           const std::string& shortcut, Kind kind) {
    // Only a Plain "-" turns into a separator; an item given another kind keeps it whatever its
    // caption.
    if (text == "-" && kind == Kind::Plain)
        kind = Kind::Separator;
    return MenuItemPtr(new MenuItem(name, text, shortcut, kind));
}

MenuItemPtr MenuItem::makeBar(const std::string& name) {
    return MenuItemPtr(new MenuItem(name, {}, {}, Kind::Bar));
}

void MenuItem::setText(const std::string& text) {
    // An unchanged value sends no notice, and the same holds for enabled and visible.
    if (text_ == text)
        return;
    text_ = text;
    changed({Change::Kind::Item, *this, nullptr, 0});
}

void MenuItem::setShortcut(const std::string& shortcut) {
    shortcut_ = shortcut;
    changed({Change::Kind::Item, *this, nullptr, 0});
}

void MenuItem::setEnabled(bool on) {
    if (enabled_ == on)
        return;
    enabled_ = on;
    changed({Change::Kind::Item, *this, nullptr, 0});
}

void MenuItem::setVisible(bool on) {
    if (visible_ == on)
        return;
    visible_ = on;
    changed({Change::Kind::Item, *this, nullptr, 0});
}

void MenuItem::append(const MenuItemPtr& item) {
    insert(items_.size(), item);
}

void MenuItem::insert(size_t position, const MenuItemPtr& item) {
    // A position past the end appends: insert(10) into 3 items places the item at 3, and the
    // notice reports 3. isMenu_ stays true even after every child is removed.
    size_t at = std::min(position, items_.size());
    item->parent_ = this;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
    isMenu_ = true;
    changed({Change::Kind::Inserted, *this, item.get(), at});
}

void MenuItem::remove(size_t position) {
    // An out-of-range position is ignored and no notice is sent.
    if (position >= items_.size())
        return;
    // This local shared pointer keeps the removed item alive until observers have been told, since
    // the notice carries only a raw pointer to it.
    MenuItemPtr removed = items_[position];
    removed->parent_ = nullptr;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
    changed({Change::Kind::Removed, *this, removed.get(), position});
}

// Searches depth first, each item before its children. A negative index matches any index, so
// find("x") returns the first "x" in that order.
MenuItemPtr MenuItem::find(const std::string& name, int32_t index) const {
    for (const MenuItemPtr& i : items_) {
        if (i->name_ == name && (index < 0 || i->index_ == index))
            return i;
        if (MenuItemPtr found = i->find(name, index))
            return found;
    }
    return nullptr;
}

void MenuItem::collectNamed(const std::string& name, std::vector<MenuItemPtr>& found) const {
    for (const MenuItemPtr& i : items_) {
        if (i->name_ == name)
            found.push_back(i);
        i->collectNamed(name, found);
    }
}

std::vector<MenuItemPtr> MenuItem::findAll(const std::string& name) const {
    std::vector<MenuItemPtr> found;
    collectNamed(name, found);
    return found;
}

bool MenuItem::addAfterSameName(const MenuItemPtr& item) {
    // On a cache hit no search is made. Otherwise the last namesake in depth-first order gives the
    // menu, its position among its siblings and the number of namesakes. For example, with three
    // "Recent" items whose last stands at 4 in menu M, the new item gets index 3 and is inserted
    // at 5.
    auto known = lastOfName_.find(item->name_);
    LastOfName last{nullptr, 0, 0};
    if (known != lastOfName_.end()) {
        last = known->second;
    } else {
        std::vector<MenuItemPtr> namesakes = findAll(item->name_);
        if (namesakes.empty())
            return false;
        MenuItem* parent = namesakes.back()->parent_;
        const auto& siblings = parent->items_;
        last = {parent,
                static_cast<size_t>(std::find(siblings.begin(), siblings.end(), namesakes.back()) -
                                    siblings.begin()),
                static_cast<int32_t>(namesakes.size())};
    }
    item->index_ = last.count;
    last.parent->insert(last.position + 1, item);
    // Written after the insert because the insert's notice clears this cache on every ancestor,
    // this item included. For the example this gives {M, 5, 4}.
    lastOfName_[item->name_] = {last.parent, last.position + 1, last.count + 1};
    return true;
}

int MenuItem::observe(Observer observer) {
    // Ids start at 1 and only grow, so an id is never reused; unobserving an unknown id changes
    // nothing.
    int id = nextObserverId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void MenuItem::unobserve(int id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const auto& o) { return o.first == id; }),
                     observers_.end());
}

void MenuItem::changed(const Change& change) const {
    for (const MenuItem* at = this; at; at = at->parent_) {
        // A change of properties moves no item, so the cached positions stay valid.
        if (change.kind != Change::Kind::Item)
            at->lastOfName_.clear();
        if (at->observers_.empty())
            continue;
        // Observers may unobserve while being told: tell a copy.
        auto observers = at->observers_;
        for (auto& o : observers)
            o.second(change);
    }
}
