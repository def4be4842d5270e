#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/Files.h"

struct sqlite3;

namespace sizzlyn {

/// One SQLite connection, for one thread at a time. A statement is a literal, so values can enter it only as bound
/// parameters: `db.First("SELECT name FROM players WHERE id = ?", {id})`. A failure throws `Database::Error`.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}

        const char* text;
    };

    struct Error : std::runtime_error {
        Error(const char* message, int code) : std::runtime_error(message), code(code) {}

        int code;
    };

    /// NULL reads as the empty text and as 0.
    struct Row {
        std::vector<std::string> columns;

        const std::string& Text(std::size_t column) const { return columns.at(column); }
        std::int64_t Integer(std::size_t column) const;
    };

    /// Undoes what was written during its life, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& database;
    };

    /// An empty path keeps the database in memory. A file that is no database is set aside and logged.
    explicit Database(const Files::Path& file);

    /// Runs one statement, and answers how many rows it changed.
    int Execute(Sql sql, Values values = {});
    std::vector<Row> Query(Sql sql, Values values = {});
    std::optional<Row> First(Sql sql, Values values = {});

private:
    void Open(const Files::Path& file);
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace sizzlyn
