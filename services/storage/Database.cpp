/*
 * Runs SQL through one path: `Query` prepares, binds, steps to the end and finalizes, and
 * `Execute` and `First` build on it. Rows are copied out as text, so they outlive their statement.
 * Result codes pass through `Check`, which throws with the connection's message. A transaction
 * begins when constructed and rolls back when destroyed, unless it has ended by then.
 */
#include "services/storage/Database.h"

#include <charconv>
#include <filesystem>

#include <sqlite3.h>

#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

// `SQLITE_STATIC` makes no copy, so the text must live until the statement is finalized. The
// caller's `Values` outlast `Query`, which sees to that.
int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL rather than the empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is asked for before its length, since asking may convert the value, as from a
        // number, and the length must be that of the result.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

std::int64_t Database::Row::Integer(std::size_t column) const {
    const std::string& text = Text(column);
    std::int64_t number = 0;
    // Text that does not start with a number, or one too large, leaves 0. `12ab` reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Database::Transaction::Transaction(Database& database) : database(database) {
    // Takes the write lock at once, so a rival writer is waited for here and not halfway through
    // the work.
    database.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    // Autocommit is back on after a commit, or when SQLite has rolled back by itself. After a
    // failed `COMMIT` that left the transaction open, this still undoes it. The result is ignored,
    // as a destructor should not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database.Execute("COMMIT");
}

Database::Database(const Files::Path& file) : connection(nullptr, sqlite3_close) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    try {
        Open(file);
    } catch (const Error& error) {
        // Other failures, such as a locked file, say nothing against the contents, so the file
        // stays where it is.
        if (error.code != SQLITE_NOTADB && error.code != SQLITE_CORRUPT) throw;
        Log::Error("Setting aside {}: {}", file.string(), error.what());
        // The connection must be closed before its file is moved.
        connection.reset();
        Files::SetAside(file);
        Open(file);
    }
}

// SQLite puts off reading the file, so one that is no database shows itself at the first statement
// below rather than in `sqlite3_open`.
void Database::Open(const Files::Path& file) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // lets `Check` read its message and gets it closed.
    connection.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    // With a write-ahead log no request waits for the disk, and a crash still leaves the file whole.
    Execute("PRAGMA synchronous = NORMAL");
    Execute("PRAGMA journal_mode = WAL");
}

int Database::Execute(Sql sql, Values values) {
    Query(sql, values);
    // The count belongs to the latest INSERT, UPDATE or DELETE; other statements leave it as it
    // was.
    return sqlite3_changes(connection.get());
}

std::vector<Database::Row> Database::Query(Sql sql, Values values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const auto& value : values) Check(std::visit([&](auto held) { return Bind(prepared, ++index, held); }, value));

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(code);
    return rows;
}

std::optional<Database::Row> Database::First(Sql sql, Values values) {
    std::vector<Row> rows = Query(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) throw Error(sqlite3_errmsg(connection.get()), code);
}

}  // namespace sizzlyn
