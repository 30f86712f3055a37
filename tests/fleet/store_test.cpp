// The store: the same on SQLite and on PostgreSQL.
#include "fleet/store/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "postgresql.h"
#include "schema/frame.h"

namespace fleet_test {

namespace {

using namespace tarn::fleet;
using tarn::tool::Exit;
using tarn::tool::Failure;

constexpr Time t0 = 1'795'000'000'000, lease = 60'000;

// True: PostgreSQL.
class StoreTest : public testing::TestWithParam<bool> {
protected:
    StoreTest() : where_(directory_.path("my history.db")) {
        if (!uses_server()) return;
        if (server == nullptr) server = std::make_unique<PostgresqlServer>();
        where_ = server->create_schema("test" + std::to_string(++schemas));
    }
    static void TearDownTestSuite() { server.reset(); }

    static bool uses_server() { return GetParam(); }
    const std::string &where() const { return where_; }
    // The rows that an SQL user sees, with | between the columns.
    std::string query(const std::string &sql) const {
        if (uses_server()) return server->query(where_, sql);
        return tool_test::run("/usr/bin/sqlite3", {where_, sql}).out;
    }

    static void restart_server(const std::function<void()> &meanwhile) {
        server->kill();
        meanwhile();
        server->start();
    }

private:
    // A server for all tests, with a schema for each.
    static inline std::unique_ptr<PostgresqlServer> server;
    static inline int schemas = 0;

    tool_test::Directory directory_;
    std::string where_;
};

std::string engine_of(const testing::TestParamInfo<bool> &info) { return info.param ? "PostgreSQL" : "SQLite"; }
INSTANTIATE_TEST_SUITE_P(Engines, StoreTest, testing::Bool(), engine_of);

// What only one of the engines has: a server that can be killed, or a file whose size this process can limit.
class ServerStoreTest : public StoreTest {};
INSTANTIATE_TEST_SUITE_P(Engines, ServerStoreTest, testing::Values(true), engine_of);
class FileStoreTest : public StoreTest {};
INSTANTIATE_TEST_SUITE_P(Engines, FileStoreTest, testing::Values(false), engine_of);

Outcome answer(std::string_view device, std::string_view frames, Time at) {
    return {device, "lumo_tarn_dp_intf_rsp", at, at + 5, frames, {}};
}

Outcome silence(std::string_view device, std::string_view reason, Time at) {
    return {device, "lumo_tarn_dp_intf_rsp", at, at + 5, {}, reason};
}

std::unique_ptr<Keeper> keeper_of(const std::string &where, std::vector<std::pair<std::string, std::string>> devices,
                                  Time patience = 0) {
    auto keeper = std::make_unique<Keeper>(where, lease, patience);
    keeper->add_devices(devices);
    keeper->renew();
    return keeper;
}

std::vector<StoredAnswer> answers_in(const std::string &where, const Selection &selection = {}) {
    std::vector<StoredAnswer> all;
    Store(where).for_each_answer(selection, [&](const StoredAnswer &a) { all.push_back(a); });
    return all;
}

std::vector<Gap> gaps_in(const std::string &where, const Selection &selection = {}) {
    std::vector<Gap> all;
    Store(where).for_each_gap(selection, [&](const Gap &g) { all.push_back(g); });
    return all;
}

std::string message_of(const std::function<void()> &work) {
    try {
        work();
    } catch (const Failure &failure) {
        return failure.what();
    }
    return "no failure";
}

TEST_P(StoreTest, ReturnsTheBytesThatWerePut) {
    std::string frames;
    for (int i = 0; i < 1000; ++i) frames += static_cast<char>(i);
    keeper_of(where(), {{"r1", "north"}})->put(std::vector{answer("r1", frames, t0)});
    Store store(where());
    const std::vector<StoredAnswer> answers = store.answers_at("r1", "", t0 + 1000);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].size, 1000);
    EXPECT_EQ(answers[0].asked, t0);
    EXPECT_EQ(answers[0].first_seen, t0 + 5);
    EXPECT_EQ(store.frames(answers[0].id), frames);
}

TEST_P(StoreTest, UnchangedAnswersExtendOneSpan) {
    const auto keeper = keeper_of(where(), {{"r1", ""}});
    EXPECT_EQ(keeper->put(std::vector{answer("r1", "one", t0), answer("r1", "one", t0 + 1000)}), (Stored{2, 0}));
    keeper->put(std::vector{answer("r1", "one", t0 + 2000), answer("r1", "two", t0 + 3000)});
    const std::vector<StoredAnswer> answers = answers_in(where());
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].first_seen, t0 + 5);
    EXPECT_EQ(answers[0].last_asked, t0 + 2000);
    EXPECT_EQ(answers[0].last_seen, t0 + 2005);
    EXPECT_EQ(answers[0].times, 3);
    EXPECT_EQ(answers[1].first_seen, t0 + 3005);
    EXPECT_EQ(answers[1].times, 1);
}

TEST_P(StoreTest, AnotherCollectorContinuesTheSpan) {
    keeper_of(where(), {{"r1", ""}})->put(std::vector{answer("r1", "one", t0)});
    keeper_of(where(), {})->put(std::vector{answer("r1", "one", t0 + 1000)});
    const std::vector<StoredAnswer> answers = answers_in(where());
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].times, 2);
}

// A frame whose payload is one byte.
std::string frame(char stamp, char payload) {
    using namespace tarn::schema;
    std::string bytes(message_head_size + 1, '\0');
    bytes[0] = static_cast<char>(frame_marker);
    bytes.replace(1, 6, 6, static_cast<char>(frame_fill));
    bytes[offset_of(message_frame, "total_length") + 3] = static_cast<char>(bytes.size());
    bytes[offset_of(message_frame, "stamp")] = stamp;
    bytes.back() = payload;
    return bytes;
}

TEST_P(StoreTest, TheStampsInTheHeadersAreNoChange) {
    const std::string one = frame('a', 'x') + frame('b', 'y'), again = frame('c', 'x') + frame('d', 'y');
    const std::string changed = frame('a', 'x') + frame('b', 'z');
    keeper_of(where(), {{"r1", ""}})->put(std::vector{answer("r1", one, t0), answer("r1", again, t0 + 10)});
    // Also for a collector that did not receive the first of them.
    keeper_of(where(), {})->put(std::vector{answer("r1", again, t0 + 20), answer("r1", changed, t0 + 30)});
    const std::vector<StoredAnswer> answers = answers_in(where());
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].times, 3);
    EXPECT_EQ(Store(where()).frames(answers[0].id), one);
    EXPECT_EQ(Store(where()).frames(answers[1].id), changed);
}

TEST_P(StoreTest, SilenceIsAGapUntilTheNextAnswer) {
    const auto keeper = keeper_of(where(), {{"r1", "north"}});
    keeper->put(std::vector{answer("r1", "one", t0), silence("r1", "timeout", t0 + 1000)});
    keeper->put(std::vector{silence("r1", "refused\n", t0 + 2000)});
    std::vector<Latest> latest = Store(where()).latest({});
    ASSERT_EQ(latest.size(), 1U);
    EXPECT_EQ(latest[0].site, "north");
    ASSERT_TRUE(latest[0].gap && latest[0].answer);
    EXPECT_EQ(latest[0].answer->last_seen, t0 + 5);
    EXPECT_EQ(latest[0].gap->began, t0 + 1000);
    EXPECT_EQ(latest[0].gap->reason, "refused\\x0a");
    EXPECT_EQ(latest[0].gap->requests, 2);

    keeper->put(std::vector{answer("r1", "one", t0 + 3000)});
    EXPECT_FALSE(Store(where()).latest({})[0].gap);
    const std::vector<Gap> gaps = gaps_in(where());
    ASSERT_EQ(gaps.size(), 1U);
    EXPECT_EQ(gaps[0].last_asked, t0 + 2000);
    EXPECT_EQ(gaps[0].ended, t0 + 3005);
    EXPECT_EQ(gaps[0].reason, "refused\\x0a");
    // A span does not reach over a gap.
    EXPECT_EQ(answers_in(where()).size(), 2U);
}

TEST_P(StoreTest, ADeviceThatNeverAnsweredIsAGap) {
    const auto keeper = keeper_of(where(), {{"r1", ""}});
    keeper->put(std::vector{silence("r1", "timeout", t0)});
    keeper_of(where(), {});
    const std::vector<Latest> latest = Store(where()).latest({});
    ASSERT_EQ(latest.size(), 1U);
    EXPECT_FALSE(latest[0].answer);
    EXPECT_TRUE(latest[0].gap);
}

TEST_P(StoreTest, TimeInWhichNobodyAskedIsAGap) {
    const auto keeper = keeper_of(where(), {{"r1", ""}}, 10'000);
    keeper->put(std::vector{answer("r1", "one", t0), answer("r1", "one", t0 + 10'000)});
    keeper->put(std::vector{answer("r1", "one", t0 + 30'000)});
    const std::vector<Gap> gaps = gaps_in(where());
    ASSERT_EQ(gaps.size(), 1U);
    EXPECT_EQ(gaps[0].began, t0 + 10'005);
    EXPECT_EQ(gaps[0].ended, t0 + 30'005);
    EXPECT_EQ(gaps[0].reason, "not requested");
    EXPECT_EQ(gaps[0].requests, 0);
}

TEST_P(StoreTest, AnswersAtATimeAreTheLastThatHadBegun) {
    const auto keeper = keeper_of(where(), {{"r1", ""}});
    keeper->put(std::vector{answer("r1", "one", t0), answer("r1", "two", t0 + 1000), answer("r1", "3", t0 + 2000)});
    Store store(where());
    const auto at = [&](Time time) { return store.frames(store.answers_at("r1", "", time).at(0).id); };
    EXPECT_EQ(at(t0 + 5), "one");
    EXPECT_EQ(at(t0 + 1004), "one");
    EXPECT_EQ(at(t0 + 1005), "two");
    EXPECT_EQ(at(t0 + 9999), "3");
    EXPECT_EQ(store.answers_at("r1", "", t0 + 4).size(), 0U);
}

TEST_P(StoreTest, ADeviceIsNamedWithOrWithoutItsSite) {
    keeper_of(where(), {{"north/r1", "north"}, {"south/r1", "south"}, {"north/r2", "north"}});
    Store store(where());
    EXPECT_EQ(store.device_named("north/r1"), "north/r1");
    EXPECT_EQ(store.device_named("r2"), "north/r2");
    const auto failure = [&](const char *name) { return message_of([&] { store.device_named(name); }); };
    EXPECT_NE(failure("r3").find(": device \"r3\" is not in the store"), std::string::npos);
    EXPECT_NE(failure("south/r2").find("is not in the store"), std::string::npos);
    EXPECT_NE(failure("r1").find(": device \"r1\" is at several sites: north/r1, south/r1"), std::string::npos);
}

TEST_P(StoreTest, SelectionKeepsSpansThatOverlapIt) {
    const auto keeper = keeper_of(where(), {{"r1", ""}, {"r2", ""}});
    keeper->put(std::vector{answer("r1", "one", t0), answer("r1", "two", t0 + 1000), answer("r2", "one", t0)});
    EXPECT_EQ(answers_in(where(), {.device = "r1"}).size(), 2U);
    EXPECT_EQ(answers_in(where(), {.device = "r1", .since = t0 + 6}).size(), 1U);
    EXPECT_EQ(answers_in(where(), {.until = t0 + 1004}).size(), 2U);
    EXPECT_EQ(answers_in(where(), {.bundle = "lumo_tarn_dp_tt_cfg_rsp"}).size(), 0U);
}

TEST_P(StoreTest, CollectorsShareTheDevices) {
    std::vector<std::pair<std::string, std::string>> devices;
    for (int i = 0; i < 101; ++i) devices.emplace_back("r" + std::to_string(i), "");
    const auto a = keeper_of(where(), devices);
    EXPECT_EQ(a->devices().size(), 101U);
    const auto b = keeper_of(where(), {});
    EXPECT_TRUE(a->renew());
    EXPECT_TRUE(b->renew());
    EXPECT_EQ(a->devices().size(), 51U);
    EXPECT_EQ(b->devices().size(), 50U);
    for (const std::string &device : b->devices()) EXPECT_FALSE(a->owns(device)) << device;
    EXPECT_FALSE(a->renew());
}

TEST_P(StoreTest, OutcomesOfDevicesOfOthersAreNotStored) {
    const auto a = keeper_of(where(), {{"r1", ""}});
    const auto b = keeper_of(where(), {});
    EXPECT_EQ(b->put(std::vector{answer("r1", "one", t0)}), (Stored{0, 0}));
    EXPECT_EQ(answers_in(where()).size(), 0U);
}

TEST_P(StoreTest, DevicesOfACollectorThatIsGonePassToAnother) {
    const auto a = std::make_unique<Keeper>(where(), 1000, 0);
    a->add_devices(std::vector<std::pair<std::string, std::string>>{{"r1", ""}});
    a->renew();
    const auto b = keeper_of(where(), {});
    EXPECT_FALSE(b->owns("r1"));
    for (int i = 0; i < 100 && !b->owns("r1"); ++i) {
        usleep(100'000);
        b->renew();
    }
    EXPECT_TRUE(b->owns("r1"));
    // The one that was thought to be gone notices.
    const std::string message = message_of([&] { a->put(std::vector{answer("r1", "one", t0)}); });
    EXPECT_NE(message.find("the lease of this collector ended"), std::string::npos) << message;
    a->connect();
    a->renew();
    EXPECT_EQ(answers_in(where()).size(), 0U);
}

TEST_P(StoreTest, ACollectorThatGetsDevicesBackContinuesWhatTheOtherStored) {
    Keeper a(where(), 500, 0);
    a.add_devices(std::vector<std::pair<std::string, std::string>>{{"r1", ""}});
    a.renew();
    a.put(std::vector{answer("r1", "one", t0)});
    usleep(1'000'000);
    keeper_of(where(), {})->put(std::vector{answer("r1", "two", t0 + 1000)});
    EXPECT_TRUE(a.renew());
    a.put(std::vector{answer("r1", "one", t0 + 2000)});
    const std::vector<StoredAnswer> answers = answers_in(where(), {.device = "r1"});
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers[0].times, 1);
    EXPECT_EQ(answers[2].number, 3);
}

// As after the loss of a connection while a transaction is committed.
TEST_P(StoreTest, OutcomesThatAreRepeatedAreStoredOnce) {
    const Time begin = time_now() - 10'000;
    const auto keeper = keeper_of(where(), {{"r1", ""}, {"r2", ""}});
    const std::vector before{answer("r1", "one", begin), silence("r2", "timeout", begin),
                             answer("r1", "one", begin + 1000), silence("r2", "timeout", begin + 1000)};
    EXPECT_EQ(keeper->put(before), (Stored{2, 2}));
    keeper->connect();
    keeper->renew();
    std::vector again = before;
    again.push_back(answer("r1", "one", begin + 2000));
    again.push_back(answer("r2", "two", begin + 2000));
    EXPECT_EQ(keeper->put(again), (Stored{2, 0}));
    const std::vector<StoredAnswer> answers = answers_in(where());
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].times, 3);
    EXPECT_EQ(answers[1].times, 1);
    EXPECT_EQ(gaps_in(where()).at(0).requests, 2);
}

TEST_P(StoreTest, WhatWaitedWhileAnotherAskedIsNotStored) {
    const Time begin = time_now() - 10'000;
    keeper_of(where(), {{"r1", ""}})->put(std::vector{answer("r1", "new", begin + 5000)});
    EXPECT_EQ(keeper_of(where(), {})->put(std::vector{answer("r1", "old", begin), answer("r1", "last", begin + 6000)}),
              (Stored{1, 0}));
    EXPECT_EQ(answers_in(where()).size(), 2U);
}

TEST_P(StoreTest, ACollectorThatEndsReleasesItsDevices) {
    keeper_of(where(), {{"r1", ""}});
    EXPECT_TRUE(keeper_of(where(), {})->owns("r1"));
}

TEST_P(StoreTest, ForgetsWhatEndedBefore) {
    const auto keeper = keeper_of(where(), {{"r1", ""}, {"r2", ""}});
    keeper->put(std::vector{answer("r1", "one", t0), silence("r1", "timeout", t0 + 500), answer("r1", "two", t0 + 1000),
                            answer("r1", "three", t0 + 2000), answer("r2", "one", t0 + 2000)});
    EXPECT_EQ(keeper->forget(t0), 0U);
    EXPECT_EQ(keeper->forget(t0 + 1500), 3U);
    EXPECT_EQ(answers_in(where()).size(), 2U);
    EXPECT_EQ(gaps_in(where()).size(), 0U);
    EXPECT_EQ(query("SELECT count(*) FROM contents"), "2\n");
    EXPECT_EQ(Store(where()).frames(answers_in(where(), {.device = "r2"})[0].id), "one");
    // The answer before it is gone.
    EXPECT_EQ(answers_in(where(), {.device = "r1"}).size(), 1U);
    EXPECT_EQ(Store(where()).answers_at("r1", "", t0 + 1500).size(), 0U);
}

TEST_P(StoreTest, TheLastAnswerOfADeviceThatAnswersIsNotForgotten) {
    const auto keeper = keeper_of(where(), {{"r1", ""}});
    keeper->put(std::vector{answer("r1", "one", t0)});
    EXPECT_EQ(keeper->forget(t0 + 1000), 0U);
    keeper->put(std::vector{answer("r1", "one", t0 + 2000), silence("r1", "timeout", t0 + 3000)});
    ASSERT_EQ(answers_in(where()).size(), 1U);
    EXPECT_EQ(answers_in(where())[0].times, 2);
    EXPECT_EQ(keeper->forget(t0 + 4000), 1U);
}

TEST_P(StoreTest, ForgetsInSeveralTransactions) {
    const auto keeper = keeper_of(where(), {{"r1", ""}});
    std::vector<std::string> frames;
    for (int i = 0; i < 2500; ++i) frames.push_back(std::to_string(i));
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 2500; ++i) outcomes.push_back(answer("r1", frames[static_cast<std::size_t>(i)], t0 + i));
    keeper->put(outcomes);
    EXPECT_EQ(keeper->forget(t0 + 5 + 2100), 2100U);
    EXPECT_EQ(answers_in(where(), {.device = "r1"}).size(), 400U);
    EXPECT_EQ(query("SELECT min(answer_id), count(*) FROM contents"), "2101|400\n");
}

TEST_P(StoreTest, NumbersGoOnAfterForgetting) {
    keeper_of(where(), {{"r1", ""}})->put(std::vector{answer("r1", "one", t0), silence("r1", "timeout", t0 + 500)});
    const auto keeper = keeper_of(where(), {});
    EXPECT_EQ(keeper->forget(t0 + 10), 1U);
    keeper_of(where(), {});
    keeper->renew();
    keeper->put(std::vector{answer("r1", "one", t0 + 1000)});
    EXPECT_EQ(answers_in(where()).at(0).number, 2);
    EXPECT_EQ(gaps_in(where()).at(0).ended, t0 + 1005);
}

TEST_P(StoreTest, StoresManyOutcomesInOneTransaction) {
    std::vector<std::pair<std::string, std::string>> devices;
    for (int i = 0; i < 1000; ++i) devices.emplace_back("r" + std::to_string(i), "");
    const auto keeper = keeper_of(where(), devices);
    std::vector<Outcome> outcomes;
    for (const auto &[device, site] : devices) outcomes.push_back(answer(device, device, t0));
    EXPECT_EQ(keeper->put(outcomes), (Stored{1000, 0}));
    Store store(where());
    std::size_t seen = 0;
    store.for_each_answer({}, [&](const StoredAnswer &) { ++seen; });
    EXPECT_EQ(seen, 1000U);
    for (const char *const device : {"r0", "r777", "r999"}) {
        EXPECT_EQ(store.frames(store.answers_at(device, "", t0 + 100)[0].id), device);
    }
}

TEST_P(StoreTest, NamesAreDataAndNotSql) {
    const std::string name = "r1'; DROP TABLE answers; --\x1b[31m";
    const auto keeper = keeper_of(where(), {{name, "'\""}});
    EXPECT_EQ(keeper->devices(), std::vector<std::string>{"r1'; DROP TABLE answers; --\\x1b[31m"});
    keeper->put(std::vector{answer(keeper->devices()[0], "one", t0)});
    EXPECT_EQ(answers_in(where()).size(), 1U);
}

TEST_P(StoreTest, NamesAnotherVersionBeforeItWrites) {
    keeper_of(where(), {{"r1", ""}});
    query("UPDATE store_meta SET value = '1' WHERE name = 'layout_version'");
    const std::string message = message_of([&] { keeper_of(where(), {{"r2", ""}}); });
    EXPECT_NE(message.find("a store of version \"1\"; this program reads and writes version 2"), std::string::npos)
        << message;
    EXPECT_EQ(query("SELECT device FROM devices"), "r1\n");
    EXPECT_EQ(message_of([&] { Store store(where()); }), message);
}

TEST_P(StoreTest, ADatabaseWithOtherTablesIsLeftAlone) {
    query("CREATE TABLE other (a INTEGER)");
    const std::string message = message_of([&] { keeper_of(where(), {}); });
    EXPECT_NE(message.find("not a store: a database with other tables"), std::string::npos) << message;
    EXPECT_NE(message_of([&] { Store store(where()); }).find(": not a store"), std::string::npos);
    EXPECT_EQ(query("SELECT count(*) FROM other"), "0\n");
}

TEST_P(StoreTest, ReadersDoNotWrite) {
    EXPECT_NE(message_of([&] { Store store(where()); }), "no failure");
    if (uses_server()) {
        EXPECT_EQ(query("SELECT count(*) FROM pg_tables WHERE schemaname = current_schema()"), "0\n");
    } else {
        EXPECT_FALSE(std::filesystem::exists(where()));
    }
}

// Puts one answer after the other, and after each commit writes its number to the descriptor.
[[noreturn]] void put_until_killed(const std::string &where, int descriptor) {
    const auto keeper = keeper_of(where, {{"r1", ""}});
    for (int i = 0;; ++i) {
        const std::string frames = std::string(5000, 'x') + std::to_string(i);
        keeper->put(std::vector{answer("r1", frames, t0 + i), answer("r1", frames + "more", t0 + i)});
        if (::write(descriptor, &i, sizeof i) != sizeof i) ::_exit(1);
    }
}

TEST_P(StoreTest, WhatACollectorHadCommittedIsThereAfterItIsKilled) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    if (child == 0) put_until_killed(where(), ends[1]);
    ::close(ends[1]);
    int committed = 0;
    for (int i = 0; i < 20; ++i) ASSERT_EQ(::read(ends[0], &committed, sizeof committed), sizeof committed);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (::read(ends[0], &committed, sizeof committed) == sizeof committed) {
    }
    ::close(ends[0]);
    Store store(where());
    std::vector<StoredAnswer> answers;
    store.for_each_answer({}, [&](const StoredAnswer &a) { answers.push_back(a); });
    // A transaction may have been committed whose number was not written.
    ASSERT_GE(answers.size(), 2U * static_cast<std::size_t>(committed + 1));
    ASSERT_LE(answers.size(), 2U * static_cast<std::size_t>(committed + 2));
    EXPECT_EQ(answers.size() % 2, 0U);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string frames = std::string(5000, 'x') + std::to_string(i / 2) + (i % 2 == 0 ? "" : "more");
        EXPECT_EQ(store.frames(answers[i].id), frames);
    }
}

TEST_P(ServerStoreTest, KeepsWhatWasCommittedIfTheServerIsKilled) {
    const auto keeper = keeper_of(where(), {{"r1", ""}});
    keeper->put(std::vector{answer("r1", "one", t0)});
    restart_server([&] {
        EXPECT_THROW(keeper->put(std::vector{answer("r1", "two", t0 + 1000)}), Unavailable);
        EXPECT_THROW(keeper->connect(), Unavailable);
        EXPECT_THROW(Store store(where()), Unavailable);
    });
    keeper->connect();
    keeper->renew();
    EXPECT_EQ(keeper->put(std::vector{answer("r1", "two", t0 + 1000)}), (Stored{1, 0}));
    EXPECT_EQ(answers_in(where()).size(), 2U);
}

// The statements of docs/fleet.md, with smaller partitions.
TEST_P(ServerStoreTest, ContentsCanBePartitionedWhileACollectorWorks) {
    std::ifstream page(TARN_FLEET_PAGE);
    std::string text((std::istreambuf_iterator<char>(page)), {});
    const std::size_t begin = text.find("    BEGIN;\n"), end = text.find("    COMMIT;\n", begin);
    ASSERT_NE(end, std::string::npos);
    std::string sql = text.substr(begin, end + 11 - begin);
    const std::string size = "10000000", small = "100000";
    for (std::size_t at = 0; (at = sql.find(size, at)) != std::string::npos; at += small.size()) {
        sql.replace(at, size.size(), small);
    }

    auto keeper = keeper_of(where(), {{"r1", ""}});
    keeper->put(std::vector{answer("r1", "one", t0)});
    query(sql);
    keeper->put(std::vector{answer("r1", "two", t0 + 1000)});
    // One with another block of numbers.
    keeper.reset();
    keeper = keeper_of(where(), {});
    keeper->put(std::vector{answer("r1", "three", t0 + 2000)});
    EXPECT_EQ(query("SELECT count(*) FROM contents_0") + query("SELECT count(*) FROM contents_1"), "2\n1\n");
    std::string all;
    for (const StoredAnswer &a : answers_in(where())) all += Store(where()).frames(a.id) + " ";
    EXPECT_EQ(all, "one two three ");

    EXPECT_EQ(keeper->forget(t0 + 1500), 2U);
    EXPECT_EQ(query("SELECT count(*) FROM contents_0"), "0\n");
    query("DROP TABLE contents_0");
    keeper->put(std::vector{answer("r1", "four", t0 + 3000)});
    EXPECT_EQ(answers_in(where()).size(), 2U);
    EXPECT_EQ(keeper->forget(t0 + 2500), 1U);
}

TEST_P(FileStoreTest, NamesAFullDiskAndLosesNothing) {
    std::signal(SIGXFSZ, SIG_IGN);
    const auto keeper = keeper_of(where(), {{"r1", ""}});
    keeper->put(std::vector{answer("r1", "one", t0)});
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{1 << 20, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::string large(4 << 20, 'x');
    const std::string message = message_of([&] { keeper->put(std::vector{answer("r1", large, t0 + 1000)}); });
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_NE(message.find("my history.db: "), std::string::npos) << message;
    EXPECT_NE(message.find("disk"), std::string::npos) << message;
    EXPECT_EQ(answers_in(where()).size(), 1U);
    EXPECT_EQ(Store(where()).frames(answers_in(where())[0].id), "one");
    EXPECT_EQ(keeper->put(std::vector{answer("r1", large, t0 + 2000)}), (Stored{1, 0}));
    EXPECT_EQ(answers_in(where()).at(1).size, 4 << 20);
}

TEST_P(FileStoreTest, AFileOfAnotherKindIsNoStore) {
    std::ofstream(where()) << std::string(5000, 'x');
    EXPECT_EQ(message_of([&] { Store store(where()); }), where() + ": not a SQLite database");
    EXPECT_EQ(message_of([&] { keeper_of(where(), {}); }), where() + ": not a SQLite database");
    EXPECT_EQ(std::filesystem::file_size(where()), 5000U);
}

TEST(Store, MessagesShowNoPassword) {
    const std::string message =
        message_of([] { Store store("postgresql://tarn:secret@127.0.0.1:1/fleet?application_name=a@b"); });
    EXPECT_EQ(message.find("secret"), std::string::npos) << message;
    EXPECT_NE(message.find("postgresql://tarn@127.0.0.1:1/fleet"), std::string::npos) << message;
    // The server's library reports on two lines, the second of which is indented.
    EXPECT_EQ(message.find("\\x09"), std::string::npos) << message;
}

}  // namespace

}  // namespace fleet_test
