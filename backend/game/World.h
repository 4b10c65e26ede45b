/// What the game's rules work on during one transaction, and how they refuse.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "backend/storage/Recordings.h"
#include "backend/storage/RowStore.h"
#include "core/plain/SeededRandom.h"
#include "server/protocol/ServerError.h"

namespace vx::backend {

class RunShapes;

struct World {
    Database& Db;
    RowStore Rows;
    Recordings& Runs;
    RunShapes& Shapes;
    DateTime Now;
    SeededRandom Random;
    std::string Cause;  ///< What the ledger says of the changes.

    /// Moves an amount of a currency, as far as 0 and the largest amount allow, and writes the ledger. Gives the row.
    CurrencySaveData AdjustBalance(int64_t userId, CurrencyType type, int64_t change);
};

/// Undoes the command and answers it with the error.
struct Refusal : std::exception {
    explicit Refusal(ServerError error) : Error(error) {}
    ServerError Error;
};

inline void Require(bool condition, ServerError otherwise) {
    if (!condition) throw Refusal(otherwise);
}

template <class T>
const T& Present(const T* record, ServerError otherwise) {
    Require(record != nullptr, otherwise);
    return *record;
}

template <class T>
T Present(std::optional<T> value, ServerError otherwise) {
    Require(value.has_value(), otherwise);
    return std::move(*value);
}

/// Adds without leaving the range from 0 to the largest 32-bit number.
int32_t AddClamped(int32_t amount, int64_t change);

}  // namespace vx::backend
