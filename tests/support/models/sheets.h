#pragma once

#include <cstdint>

#include "foundation/models/model.h"

namespace Testing {

/// The loaded rows of one kind. A service that is open sees a change only once it has been reopened.
template <class Row>
using Sheet = MVC::Model<int64_t, Row>;

/// A blank row, which replaces any other of that code.
template <class Row>
Row& AddRow(int64_t code) {
    const auto row = Engine::MakeShared<Row>();
    row->code = code;
    Sheet<Row>::Add(row, /*force=*/true);
    return *row;
}

template <class... Services>
void Reopen() {
    (Services::Close(), ...);
    (Services::Open(), ...);
}

}  // namespace Testing
