#pragma once

#include <array>
#include <cstddef>

// Every table of the program is indexed from 1 with a fixed capacity. An
// index outside the table is a programming error: it stops the program with
// a report instead of writing somewhere else, in every build type.

namespace orv {

[[noreturn]] void tableIndexFault(int index, int capacity);

template <typename T, int Capacity>
class Table {
public:
    static constexpr int capacity() { return Capacity; }

    T& operator[](int index) { return items_[slot(index)]; }
    const T& operator[](int index) const { return items_[slot(index)]; }

    void fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const Table&, const Table&) = default;

private:
    static std::size_t slot(int index) {
        if (index < 1 || index > Capacity) tableIndexFault(index, Capacity);
        return static_cast<std::size_t>(index - 1);
    }

    std::array<T, static_cast<std::size_t>(Capacity)> items_{};
};

}  // namespace orv
