#pragma once

namespace sql {

// How a transaction is begun; SQLite transactions have nothing to choose.
struct TxOptions {
  bool ReadOnly = false;
};

}  // namespace sql
