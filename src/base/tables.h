// The size of a table, and the search in a small constant one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace pks2inp {

// As the int that counts and positions are everywhere.
template <class Table>
constexpr int Count(const Table& table) {
  return static_cast<int>(table.size());
}

// The first row that has the key in that column; null when there is none.
template <class Row, std::size_t N, class Column, class Key>
const Row* FindRow(const Row (&table)[N], Column Row::*column, const Key& key) {
  const Row* row = std::ranges::find(table, key, column);
  return row == std::end(table) ? nullptr : row;
}

}  // namespace pks2inp
