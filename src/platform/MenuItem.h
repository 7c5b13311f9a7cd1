#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class MenuItem;
using MenuItemPtr = std::shared_ptr<MenuItem>;

// A menu bar, a menu or an item of one: a tree built in code. An item is found by its name,
// and items that share a name are told apart by their index. Captions mark the access key
// with "&"; a caption "-" makes a separator; shortcuts are written "Cmd+W" (Ctrl+W here).
class MenuItem {
  public:
    enum class Kind { Plain, Separator, About, Preferences, Quit, Bar };

    static MenuItemPtr make(const std::string& name, const std::string& text,
                            const std::string& shortcut = {}, Kind kind = Kind::Plain);
    static MenuItemPtr makeBar(const std::string& name);

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(const std::string& shortcut);
    Kind kind() const { return kind_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool autoEnable() const { return autoEnable_; }
    void setAutoEnable(bool on) { autoEnable_ = on; }
    int32_t index() const { return index_; }
    void setIndex(int32_t index) { index_ = index; }

    MenuItem* parent() const { return parent_; }
    // A menu, or an item with a submenu: it has (or had) items of its own.
    bool isMenu() const { return isMenu_; }
    void append(const MenuItemPtr& item);
    void insert(size_t position, const MenuItemPtr& item);
    void remove(size_t position);
    size_t count() const { return items_.size(); }
    const MenuItemPtr& item(size_t position) const { return items_[position]; }

    // The first item of that name in this tree (depth first), with that index when index >= 0.
    MenuItemPtr find(const std::string& name, int32_t index = -1) const;
    // Every item of that name in this tree, depth first.
    std::vector<MenuItemPtr> findAll(const std::string& name) const;
    // Installs the item after the last item of its name in this tree, in the same menu, and
    // gives it the next index (the number of items of that name before it). False when the
    // tree holds no item of that name.
    bool addAfterSameName(const MenuItemPtr& item);

    // Told of every change in this tree, one item at a time, so that a shown menu bar can follow
    // it in place: `item` changed its own properties, or `child` was inserted into or removed
    // from the menu `item` (at `position`).
    struct Change {
        enum class Kind { Item, Inserted, Removed };
        Kind kind;
        const MenuItem& item;
        const MenuItem* child;
        size_t position;
    };
    using Observer = std::function<void(const Change& change)>;
    int observe(Observer observer);
    void unobserve(int id);

  private:
    MenuItem(std::string name, std::string text, std::string shortcut, Kind kind);
    void changed(const Change& change) const;
    void collectNamed(const std::string& name, std::vector<MenuItemPtr>& found) const;

    // Where the last item of a name stands in this tree and how many items have it, as the last
    // addAfterSameName left it: a menu filled with hundreds of namesakes finds its place without
    // a walk over the tree for each. Any other insertion or removal in the tree forgets it.
    struct LastOfName {
        MenuItem* parent;
        size_t position;
        int32_t count;
    };
    mutable std::unordered_map<std::string, LastOfName> lastOfName_;

    std::string name_;
    std::string text_;
    std::string shortcut_;
    Kind kind_;
    bool enabled_ = true;
    bool visible_ = true;
    bool autoEnable_ = true;
    bool isMenu_ = false;
    int32_t index_ = 0;
    MenuItem* parent_ = nullptr;
    std::vector<MenuItemPtr> items_;
    std::vector<std::pair<int, Observer>> observers_;
    int nextObserverId_ = 1;
};
