#include "fleet/store/database.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "fleet/store/unavailable.h"
#include "tools/tarn/support/failure.h"
#include "tools/tarn/support/files.h"
#include "tools/tarn/support/printable.h"

namespace tarn::fleet {

namespace {

using tool::Exit;
using tool::Failure;

bool is_postgresql(std::string_view where) {
    return where.starts_with("postgresql://") || where.starts_with("postgres://");
}

// "postgresql://user:password@host/name" without the password.
std::string shown_store(const std::string &where) {
    if (!is_postgresql(where)) return tool::shown_path(where);
    const std::size_t begin = where.find("//") + 2;
    const std::size_t at = where.find_last_of('@', where.find_first_of("/?", begin));
    const std::size_t colon = where.find(':', begin);
    if (at == std::string::npos || colon > at) return tool::printable(where);
    return tool::printable(where.substr(0, colon) + where.substr(at));
}

// Lets through what the engine reports on several lines as one, without the function of the library that it begins
// with.
std::string one_line(std::string text) {
    const std::size_t function_ends = text.find(": ");
    if (const std::size_t scope = text.find("::"); scope < text.find(' ') && function_ends != std::string::npos) {
        text.erase(0, function_ends + 2);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::erase(text, '\t');
    return tool::printable(text, 500);
}

std::unique_ptr<soci::session> session_to(const std::string &where, Access access) {
    if (is_postgresql(where)) {
        // A server that does not answer would be waited for without end.
        const bool has_timeout = where.find("connect_timeout") != std::string::npos;
        const std::string separator = where.find('?') == std::string::npos ? "?" : "&";
        return std::make_unique<soci::session>(soci::postgresql,
                                               where + (has_timeout ? "" : separator + "connect_timeout=5"));
    }
    // SQLite creates a file that does not exist, even to read it.
    std::error_code error;
    if (access == Access::read && !std::filesystem::exists(where, error)) {
        throw Failure(Exit::environment, tool::shown_path(where) + ": No such file or directory");
    }
    if (where.find('"') != std::string::npos) {
        throw Failure(Exit::input, tool::shown_path(where) + ": the name of a store must not contain quotation marks");
    }
    return std::make_unique<soci::session>(soci::sqlite3, "db=\"" + where + "\" timeout=10");
}

unsigned value_of(char digit) {
    return static_cast<unsigned>(digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10) & 0xF;
}

}  // namespace

Database::Database(const std::string &where, Access access)
    : engine_(is_postgresql(where) ? Engine::postgresql : Engine::sqlite), shown_(shown_store(where)) {
    guarded([&] {
        session_ = session_to(where, access);
        if (engine_ == Engine::postgresql) {
            // Without this, the library prints what the server says when it ends a connection.
            const auto *backend = static_cast<const soci::postgresql_session_backend *>(session_->get_backend());
            PQsetNoticeProcessor(
                backend->conn_, [](void *, const char *) {}, nullptr);
            run("SET client_min_messages = warning");
            run("SET client_encoding = 'UTF8'");
            if (access == Access::read) run("SET default_transaction_read_only = on");
        } else if (access == Access::read) {
            run("PRAGMA query_only = ON");
        }
    });
}

void Database::prepare_for_writing() {
    if (engine_ != Engine::sqlite) return;
    guarded([&] {
        // Readers and a writer do not wait for each other. FULL: what has been committed survives a loss of power.
        std::string mode;
        *session_ << "PRAGMA journal_mode = WAL", soci::into(mode);
        run("PRAGMA synchronous = FULL");
    });
}

void Database::fail(const soci::soci_error &error) {
    bool is_temporary = false;
    if (const auto *const sqlite = dynamic_cast<const soci::sqlite3_soci_error *>(&error)) {
        const int code = sqlite->result() & 0xFF;
        if (code == SQLITE_NOTADB) throw Failure(Exit::input, shown_ + ": not a SQLite database");
        is_temporary = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    } else if (const auto *const server = dynamic_cast<const soci::postgresql_soci_error *>(&error)) {
        // Connection, lack of resources but for a full disk, intervention of the operator, serialization.
        const std::string state = server->sqlstate();
        is_temporary = state.starts_with("08") || state.starts_with("57") || state.starts_with("40") ||
                       state == "53300" || state.find_first_not_of(' ') == std::string::npos ||
                       !session_->is_connected();
    } else {
        is_temporary = engine_ == Engine::postgresql && (!session_ || !session_->is_connected());
    }
    const std::string text = shown_ + ": " + one_line(error.get_error_message());
    if (is_temporary) throw Unavailable(text);
    throw Failure(Exit::environment, text);
}

void Database::transact(const std::function<void()> &work) {
    guarded([&] {
        // A transaction of SQLite that begins with reading could find that another has written meanwhile.
        run(std::string(either("BEGIN IMMEDIATE", "BEGIN")));
        try {
            work();
            run("COMMIT");
        } catch (...) {
            try {
                run("ROLLBACK");
            } catch (const soci::soci_error &) {
                // SQLite has already rolled back after some errors, and a lost connection has no transaction.
            }
            throw;
        }
    });
}

std::string Database::with_types(std::string_view sql) const {
    std::string typed(sql);
    for (const auto &[word, type] :
         {std::pair(std::string_view(" ID "), either(" INTEGER ", " BIGINT ")), {"BYTES", either("BLOB", "BYTEA")}}) {
        for (std::size_t at = 0; (at = typed.find(word, at)) != std::string::npos;)
            typed.replace(at, word.size(), type);
    }
    return typed;
}

void Database::run(const std::string &sql) { *session_ << sql; }

void Database::run_all(std::string_view sql) {
    while (!sql.empty()) {
        const std::size_t end = std::min(sql.find(";\n"), sql.size());
        const std::string one(sql.substr(0, end));
        if (one.find_first_not_of(" \n") != std::string::npos) run(one);
        sql.remove_prefix(std::min(end + 2, sql.size()));
    }
}

bool Database::has_table(const std::string &name) {
    int found = 0;
    const auto *const sql =
        engine_ == Engine::sqlite
            ? "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = :name"
            : "SELECT count(*) FROM pg_tables WHERE schemaname = current_schema() AND tablename = :name";
    *session_ << sql, soci::use(name, "name"), soci::into(found);
    return found != 0;
}

std::string Database::bytes_of(std::string stored) const {
    if (engine_ == Engine::sqlite) return stored;
    std::string bytes;
    bytes.reserve(stored.size() / 2);
    for (std::size_t i = 2; i + 1 < stored.size(); i += 2) {
        bytes += static_cast<char>(value_of(stored[i]) << 4 | value_of(stored[i + 1]));
    }
    return bytes;
}

std::string Database::frames(std::int64_t answer) {
    std::string stored;
    *session_ << "SELECT frames FROM contents WHERE answer_id = :id", soci::use(answer, "id"), soci::into(stored);
    // It may have been forgotten meanwhile.
    if (!session_->got_data()) {
        throw Failure(Exit::environment, shown_ + ": no frames of answer " + std::to_string(answer));
    }
    return bytes_of(std::move(stored));
}

}  // namespace tarn::fleet
