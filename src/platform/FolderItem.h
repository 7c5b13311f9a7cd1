#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;

// A file or folder named by a colon path; it may name an item that does not exist (yet).
class FolderItem {
  public:
    // No item when the path cannot be resolved (missing volume or parent folder).
    static FolderItemPtr fromPath(const std::string& colonPath);
    static FolderItemPtr fromHostPath(const std::string& hostPath);

    bool exists() const;
    bool isFolder() const;
    bool isReadable() const;
    bool isWritable() const;
    bool isVisible() const; // not a dot-name
    bool isSymLink() const;
    std::string name() const;
    std::string absolutePath() const; // colon form; folders end with ':'
    const std::string& hostPath() const { return hostPath_; }

    FolderItemPtr parent() const;
    // Exact name first, then ignoring ASCII case; a missing child is returned as not existing.
    FolderItemPtr child(const std::string& name) const;
    // Children by position from 1, in name order; the listing is read anew at each call.
    int32_t count() const;
    FolderItemPtr item(int32_t position) const;
    // One listing of the children, for walks that must not be disturbed by deletions.
    std::vector<FolderItemPtr> children() const;

    // Deletes a file or an empty folder; false and lastErrorCode() on failure.
    bool deleteItem();
    int32_t lastErrorCode() const { return lastErrorCode_; }

    explicit FolderItem(std::string hostPath);

  private:
    std::string hostPath_;
    int32_t lastErrorCode_ = 0;
};

// An item that is there, is no folder and can be read; false for no item.
bool isReadableFile(const FolderItemPtr& item);
