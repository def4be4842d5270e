#pragma once

#include <vector>

namespace sizzlyn {

/// The first row of a table with that id, or null.
template <class Row>
const Row* FindById(const std::vector<Row>& rows, int id) {
    for (const Row& row : rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

}  // namespace sizzlyn
