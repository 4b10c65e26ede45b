/// The tables of the server's database.
#pragma once

namespace vx::backend {

/// A file's version is the number of these that it has been through. Append to the list; never edit an entry.
inline constexpr const char* Migrations[] = {
    R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        state TEXT NOT NULL,
        sign_in_id TEXT UNIQUE,
        friend_id TEXT);
    CREATE INDEX accounts_by_friend_id ON accounts (friend_id);

    CREATE TABLE installations (
        secret_hash TEXT NOT NULL,
        account INTEGER NOT NULL,
        last_use INTEGER NOT NULL,
        PRIMARY KEY (secret_hash, account)) WITHOUT ROWID;

    CREATE TABLE game_rows (
        kind INTEGER NOT NULL,
        owner INTEGER NOT NULL,
        key TEXT NOT NULL,
        board TEXT,
        score INTEGER NOT NULL,
        json TEXT NOT NULL,
        PRIMARY KEY (kind, owner, key)) WITHOUT ROWID;
    CREATE INDEX game_rows_by_board ON game_rows (kind, board, score DESC, owner) WHERE board IS NOT NULL;

    CREATE TABLE ledger (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL,
        currency INTEGER NOT NULL,
        change INTEGER NOT NULL,
        cause TEXT NOT NULL,
        time INTEGER NOT NULL);

    CREATE TABLE replies (
        account INTEGER NOT NULL,
        number INTEGER NOT NULL,
        request_id TEXT NOT NULL,
        request_hash TEXT NOT NULL,
        json TEXT NOT NULL,
        PRIMARY KEY (account, number));
    CREATE INDEX replies_by_request ON replies (account, request_id, request_hash);

    CREATE TABLE orders (id TEXT PRIMARY KEY, account INTEGER NOT NULL) WITHOUT ROWID;

    CREATE TABLE recordings (
        id INTEGER PRIMARY KEY,
        path TEXT NOT NULL UNIQUE,
        arena INTEGER NOT NULL,
        account INTEGER NOT NULL,
        run TEXT NOT NULL,
        playback TEXT NOT NULL);
    CREATE INDEX recordings_by_arena ON recordings (arena, account);

    CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
    )",
    // The people of a week's league group are found on its board; rows of kind 10 are league rows.
    R"(
    UPDATE game_rows
    SET board = (json ->> 'seed') || '/' ||
                printf('%010d/%010d/', CAST(json ->> 'tier' AS INTEGER), CAST(json ->> 'group' AS INTEGER)),
        score = CAST(json ->> 'score' AS INTEGER)
    WHERE kind = 10 AND board IS NULL;
    )",
};

}  // namespace vx::backend
