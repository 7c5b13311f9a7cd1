#pragma once
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

// One table of a battle's records (its team slots, meshes, victory locations or dates).
// The battle list holds up to 255 battles whose tables nobody looks at, so a battle given new
// records while it has no table yet only notes how to make them, and the table is made with
// them the first time anyone looks at it. A table already made is renewed at once, entry by
// entry, so that whoever holds one of its entries sees what the battle holds.
template <class Table> class RecordTable {
  public:
    using value_type = typename Table::value_type;
    // Fills a table with new records.
    using Maker = void (*)(Table&);

    // A battle that was never given records holds no record in any entry.
    RecordTable() = default;
    ~RecordTable() = default;
    // A copy shares the records of the original, as a copied table of pointers does; records
    // still to be made are made first, so that both hold the same ones.
    RecordTable(const RecordTable& other) {
        if (other.table_ || other.maker_)
            table_ = std::make_unique<Table>(other.all());
    }
    RecordTable& operator=(const RecordTable& other) {
        if (this == &other)
            return *this;
        if (other.table_ || other.maker_) {
            const Table& source = other.all();
            maker_ = nullptr;
            if (!table_)
                table_ = std::make_unique<Table>();
            *table_ = source;
        } else {
            maker_ = nullptr;
            if (table_)
                *table_ = Table{};
        }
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

    void renew(Maker maker) {
        if (table_)
            maker(*table_);
        else
            maker_ = maker;
    }

    value_type& operator[](size_t i) { return all()[i]; }
    const value_type& operator[](size_t i) const { return all()[i]; }
    auto begin() { return all().begin(); }
    auto end() { return all().end(); }
    auto begin() const { return std::as_const(all()).begin(); }
    auto end() const { return std::as_const(all()).end(); }
    static constexpr size_t size() { return std::tuple_size_v<Table>; }

  private:
    Table& all() const {
        if (!table_) {
            table_ = std::make_unique<Table>();
            if (Maker maker = maker_) {
                maker_ = nullptr;
                maker(*table_);
            }
        }
        return *table_;
    }

    mutable std::unique_ptr<Table> table_;
    mutable Maker maker_ = nullptr;
};
