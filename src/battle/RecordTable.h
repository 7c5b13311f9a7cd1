#pragma once
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

// One table of a battle's records (its team slots, meshes, victory locations or dates).
// The battle list holds up to 255 battles whose tables nobody looks at, so a battle given new
// records while it has no table yet only notes how to make them, and the table is made with
// them the first time anyone looks at it. Looking may thus make the records: the table is
// looked at only through a battle that may be changed, never through a const one.
template <class Table> class RecordTable {
  public:
    using value_type = typename Table::value_type;
    // Fills a table with new records.
    using Maker = void (*)(Table&);

    // A battle that was never given records holds no record in any entry.
    RecordTable() = default;
    ~RecordTable() = default;
    // A copy shares the records of a made table, as a copied table of pointers does; records
    // still to be made are made by each copy for itself when it is looked at.
    RecordTable(const RecordTable& other)
        : table_(other.table_ ? std::make_unique<Table>(*other.table_) : nullptr),
          maker_(other.maker_) {}
    RecordTable& operator=(const RecordTable& other) {
        if (this != &other)
            *this = RecordTable(other);
        return *this;
    }
    RecordTable(RecordTable&& other) noexcept
        : table_(std::move(other.table_)), maker_(other.maker_) {
        other.maker_ = nullptr;
    }
    RecordTable& operator=(RecordTable&& other) noexcept {
        if (this != &other) {
            table_ = std::move(other.table_);
            maker_ = other.maker_;
            other.maker_ = nullptr;
        }
        return *this;
    }

    // New records: made at once into a table already made, else when the table is looked at.
    void renew(Maker maker) {
        if (table_)
            maker(*table_);
        else
            maker_ = maker;
    }

    value_type& operator[](size_t i) { return made()[i]; }
    auto begin() { return made().begin(); }
    auto end() { return made().end(); }
    static constexpr size_t size() { return std::tuple_size_v<Table>; }

  private:
    Table& made() {
        if (!table_) {
            table_ = std::make_unique<Table>();
            if (maker_) {
                maker_(*table_);
                maker_ = nullptr;
            }
        }
        return *table_;
    }

    std::unique_ptr<Table> table_;
    Maker maker_ = nullptr;
};
