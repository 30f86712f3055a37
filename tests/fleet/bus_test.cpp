// Devices on a bus and the commands that ask them, with a real server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bus.h"
#include "output.h"
#include "schema/digest.h"

namespace fleet_test {

namespace {

using nlohmann::json;
using tool_test::Directory;
using tool_test::Outcome;
using tool_test::run;

const std::string tool = TARN_TOOL;
const std::string example = std::string(TARN_EXAMPLES) + "/cl_debug.xml";

Outcome show(const BusServer &bus, std::vector<std::string> more) {
    std::vector<std::string> all{"show", "cl-debug", "--bus", bus.url()};
    all.insert(all.end(), more.begin(), more.end());
    return run(tool, all);
}

TEST(Bus, ADeviceAnswersWithTheFramesThatItSendsOnASocket) {
    const BusServer bus;
    const DeviceProcess device(bus, "core-1.example", {"--site", "fra"});
    ASSERT_TRUE(device.is_ready());
    const tool_test::Server server({"cl-debug=" + example});
    const Directory directory;
    for (const std::vector<std::string> &tracked : {std::vector<std::string>{}, {"--tracked"}}) {
        std::vector<std::string> on_bus{"--device", "fra/core-1.example", "--save", directory.path("bus")};
        std::vector<std::string> on_socket{"--save", directory.path("socket")};
        on_bus.insert(on_bus.end(), tracked.begin(), tracked.end());
        on_socket.insert(on_socket.end(), tracked.begin(), tracked.end());
        const Outcome outcome = show(bus, on_bus);
        EXPECT_EQ(outcome.exit, 0) << outcome.err;
        EXPECT_EQ(server.show("cl-debug", on_socket).exit, 0);
        EXPECT_EQ(directory.read("bus"), directory.read("socket"));
        EXPECT_FALSE(directory.read("bus").empty());
    }
}

TEST(Bus, AllDevicesOfTheFleetOrOfASiteAreFoundAndAsked) {
    const BusServer bus;
    const DeviceProcess a(bus, "a", {"--site", "fra"}), b(bus, "b", {"--site", "fra"}), c(bus, "c");
    const auto devices = [&](const std::vector<std::string> &which) {
        std::vector<std::string> words = which, names;
        words.emplace_back("--json");
        const Outcome outcome = show(bus, words);
        EXPECT_EQ(outcome.exit, 0) << outcome.err;
        for (const json &line : lines_of(outcome.out)) {
            EXPECT_EQ(line["reply"], "answered");
            EXPECT_EQ(line["messages"][0]["message"], "lumo_tarn_debug_setting_msg");
            names.push_back(line["site"].get<std::string>() + "/" + line["device"].get<std::string>());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(devices({"--all"}), (Names{"default/c", "fra/a", "fra/b"}));
    EXPECT_EQ(devices({"--site", "fra"}), (Names{"fra/a", "fra/b"}));
    EXPECT_EQ(devices({"--device", "c", "--device", "fra/b"}), (Names{"default/c", "fra/b"}));
}

TEST(Bus, TextXmlAndHexNameTheDeviceOfEachAnswer) {
    const BusServer bus;
    const DeviceProcess a(bus, "a");
    EXPECT_TRUE(show(bus, {"--all"}).out.starts_with("== default/a\nmessage@lumo_tarn_debug_setting_msg: {"));
    EXPECT_TRUE(show(bus, {"--all", "--xml"}).out.starts_with("<!-- default/a -->\n<lumo_tarn_debug_setting_msg>"));
    EXPECT_TRUE(show(bus, {"--all", "--hex"}).out.starts_with("== default/a\n00000000"));
}

TEST(Bus, SilentAndRefusingDevicesAreNamed) {
    const BusServer bus;
    const Directory directory;
    const std::string interfaces = directory.write("intf.xml", run(tool, {"generate", "dp-intf", "--seed", "1"}).out);
    const DeviceProcess good(bus, "good"), refusing(bus, "refusing", {"dp-intf=" + interfaces}),
        silent(bus, "silent", {"--fault", "silent"}), torn(bus, "torn", {"--fault", "cut"});
    const Outcome outcome = show(bus, {"--all", "--json", "--timeout", "1"});
    EXPECT_EQ(outcome.exit, 1);
    std::map<std::string, json> by_device;
    for (const json &line : lines_of(outcome.out)) by_device[line["device"]] = line;
    ASSERT_EQ(by_device.size(), 4U) << outcome.out << outcome.err;
    EXPECT_EQ(by_device["good"]["reply"], "answered");
    EXPECT_EQ(by_device["refusing"]["reply"], "refused");
    EXPECT_TRUE(contains(by_device["refusing"]["reason"], "is not served here"));
    EXPECT_EQ(by_device["silent"]["reply"], "silent");
    EXPECT_EQ(by_device["torn"]["reason"], "only 1 of 2 parts of the answer");
    EXPECT_TRUE(contains(outcome.err, "default/silent: silent: no answer"));
    EXPECT_TRUE(contains(outcome.err, "default/refusing: refused: lumo_tarn_cl_debug_rsp is not served here"));
}

TEST(Bus, DevicesThatAreNotThereAreNamedAtOnce) {
    const BusServer bus;
    const auto begin = std::chrono::steady_clock::now();
    const Outcome outcome = show(bus, {"--device", "fra/nobody", "--device", "nowhere"});
    EXPECT_EQ(outcome.exit, 1);
    EXPECT_TRUE(contains(outcome.err, "fra/nobody: silent: no such device is on the bus")) << outcome.err;
    EXPECT_TRUE(contains(outcome.err, "nowhere: silent: no such device replies")) << outcome.err;
    EXPECT_EQ(show(bus, {"--all"}).err, "tarn: " + bus.url() + ": no device replies to the discovery\n");
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(8));
    EXPECT_EQ(show(bus, {"--site", "fra"}).err,
              "tarn: " + bus.url() + ": no device of the site fra replies to the discovery\n");
    const std::vector<json> lines =
        lines_of(show(bus, {"--device", "fra/nobody", "--device", "nowhere", "--json"}).out);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["site"], "fra");
    EXPECT_EQ(lines[1]["device"], "nowhere");
    EXPECT_EQ(lines[1]["site"], nullptr);
    EXPECT_EQ(lines[1]["reply"], "silent");
    EXPECT_EQ(lines[1]["reason"], "no such device replies to the discovery");
}

TEST(Bus, AProgressLineOnATerminalMakesWayForOtherLines) {
    const BusServer bus;
    const DeviceProcess a(bus, "a", {"--fault", "silent"});
    const std::string command = tool + " show cl-debug --all --timeout 2 --bus " + bus.url();
    const Outcome on_terminal = run("/usr/bin/script", {"-qec", command, "/dev/null"});
    EXPECT_EQ(on_terminal.exit, 1);
    EXPECT_TRUE(contains(on_terminal.out, "\r\x1b[Kdevices: 0 of 1")) << on_terminal.out;
    EXPECT_TRUE(contains(on_terminal.out, "\r\x1b[Ktarn: default/a: silent: no answer")) << on_terminal.out;
    EXPECT_EQ(show(bus, {"--all", "--timeout", "2"}).err, "tarn: default/a: silent: no answer\n");
}

TEST(Bus, EveryFaultOfAnAnswerIsFound) {
    const BusServer bus;
    const std::vector<std::string> faults{"abort",     "cut",          "foreign", "garbage",
                                          "no-commit", "second-start", "silent",  "unknown"};
    std::vector<std::unique_ptr<DeviceProcess>> devices;
    for (const std::string &fault : faults) {
        devices.push_back(std::make_unique<DeviceProcess>(bus, fault, std::vector<std::string>{"--fault", fault}));
    }
    const Outcome outcome = show(bus, {"--all", "--json", "--timeout", "1"});
    EXPECT_EQ(outcome.exit, 1);
    const std::vector<json> lines = lines_of(outcome.out);
    EXPECT_EQ(lines.size(), faults.size());
    for (const json &line : lines) {
        const std::string fault = line["device"];
        const std::string expected = fault == "abort"                      ? "refused"
                                     : fault == "silent" || fault == "cut" ? "silent"
                                                                           : "broken";
        EXPECT_EQ(line["reply"], expected) << line;
        EXPECT_NE(line["reason"], "") << line;
    }
}

TEST(Bus, AnAnswerAboveTheLimitOfTheServerGoesInParts) {
    const BusServer bus("max_payload: 4096\n");
    const Directory directory;
    const std::string tables = directory.path("tables.bin");
    ASSERT_EQ(run(tool, {"generate", "dp-tt-cfg", "--size", "100KiB", "--form", "frames", "-o", tables}).exit, 0);
    const DeviceProcess device(bus, "a", {"dp-tt-cfg=" + tables});
    const std::string saved = directory.path("saved.bin");
    const Outcome outcome = run(tool, {"show", "dp-tt-cfg", "--bus", bus.url(), "--all", "--save", saved});
    EXPECT_EQ(outcome.exit, 0) << outcome.err;
    EXPECT_GT(directory.read("saved.bin").size(), std::size_t{100} << 10);
    EXPECT_EQ(run(tool, {"diff", tables, saved}).exit, 0);
}

TEST(Bus, LimitsOnFramesAndAnswersApply) {
    const BusServer bus;
    const Directory directory;
    const std::string tables = directory.path("tables.bin");
    ASSERT_EQ(run(tool, {"generate", "dp-tt-cfg", "--size", "100KiB", "--form", "frames", "-o", tables}).exit, 0);
    const DeviceProcess device(bus, "a", {"dp-tt-cfg=" + tables});
    const DeviceProcess narrow(bus, "narrow", {"--unread", "2KiB", "dp-tt-cfg=" + tables});
    const auto ask = [&](const std::string &device_name, const std::vector<std::string> &limit) {
        std::vector<std::string> words{"show", "dp-tt-cfg", "--bus", bus.url(), "--device", "default/" + device_name};
        words.insert(words.end(), limit.begin(), limit.end());
        const Outcome outcome = run(tool, words);
        EXPECT_EQ(outcome.exit, 1);
        EXPECT_EQ(outcome.out, "");
        return outcome.err;
    };
    EXPECT_TRUE(contains(ask("a", {"--answer-limit", "50KiB"}), "broken: the answer is longer than --answer-limit"));
    EXPECT_TRUE(contains(ask("a", {"--frame-limit", "50KiB"}), "broken: a frame is longer than --frame-limit"));
    EXPECT_TRUE(contains(ask("narrow", {}), "refused: the answer is longer than --unread"));
}

TEST(Bus, ToolsOfTheBusListDevicesByTheConventionForServices) {
    const BusServer bus;
    const DeviceProcess device(bus, "core-1", {"--site", "fra"});
    const RawClient client(bus.url());
    const json ping = json::parse(client.request("$SRV.PING"));
    EXPECT_EQ(ping["type"], "io.nats.micro.v1.ping_response");
    EXPECT_EQ(ping["name"], "tarn");
    EXPECT_EQ(ping["version"], TARN_VERSION);
    const std::string id = ping["id"];
    EXPECT_EQ(id.find_first_of(". *>"), std::string::npos);
    EXPECT_EQ(ping["metadata"]["device"], "core-1");
    EXPECT_EQ(ping["metadata"]["site"], "fra");
    EXPECT_EQ(ping["metadata"]["schema"], tarn::schema::schema_digest());
    EXPECT_EQ(ping["metadata"]["bundles"], "cl-debug");
    EXPECT_EQ(ping["metadata"]["started"].get<std::string>().size(), std::string("2026-01-01T00:00:00Z").size());

    const json info = json::parse(client.request("$SRV.INFO.tarn"));
    EXPECT_EQ(info["type"], "io.nats.micro.v1.info_response");
    EXPECT_EQ(info["id"], id);
    EXPECT_EQ(info["endpoints"][0]["subject"], "tarn.ask.fra.core-1");

    EXPECT_EQ(show(bus, {"--all"}).exit, 0);
    const json stats = json::parse(client.request("$SRV.STATS.tarn." + id));
    EXPECT_EQ(stats["type"], "io.nats.micro.v1.stats_response");
    EXPECT_EQ(stats["endpoints"][0]["num_requests"], 1);
    EXPECT_EQ(stats["endpoints"][0]["num_errors"], 0);
    EXPECT_GT(stats["endpoints"][0]["average_processing_time"], 0);
}

TEST(Bus, ADeviceAnswersAgainAfterTheServerWasKilled) {
    BusServer bus;
    const DeviceProcess device(bus, "a");
    EXPECT_EQ(show(bus, {"--all"}).exit, 0);
    bus.restart();
    Outcome outcome;
    for (int i = 0; i < 40 && outcome.exit != 0; ++i) outcome = show(bus, {"--all", "--timeout", "1"});
    EXPECT_EQ(outcome.exit, 0) << outcome.err;
}

TEST(Bus, AProcessThatTheServerDoesNotAdmitAnyMoreEnds) {
    const auto settings = [](const std::string &password) {
        return "authorization { users = [ { user: a, password: " + password + " } ] }";
    };
    BusServer bus(settings("x"));
    const Directory directory;
    const std::string url = bus.url_of("a", "x");
    tool_test::Process device({"answer", "--bus", url, "--device", "r1", "cl-debug=" + example}, tool);
    tool_test::Process collector(
        {"collect", "--bus", url, "--bundle", "cl-debug", "--store", directory.path("history.db")}, tool);
    ASSERT_TRUE(device.wait_for("answering on") && collector.wait_for("collecting from"));
    bus.configure(settings("y"));
    bus.restart();
    for (tool_test::Process *process : {&device, &collector}) {
        ASSERT_TRUE(
            process->wait_for_error(bus.url() + ": the server has closed the connection: Authorization Violation"))
            << process->err();
        EXPECT_EQ(process->finish().exit, 3);
    }
}

// As in the example configurations.
TEST(Bus, PermissionsLimitADeviceToItsOwnSubjects) {
    const BusServer bus(R"(authorization { users = [
      { user: a, password: x, permissions: { subscribe: ["tarn.ask.fra.a", "$SRV.>"], publish: "tarn.answer.fra.a.>"
                                             allow_responses: true } }
      { user: operator, password: x, permissions: { publish: ["tarn.ask.>", "$SRV.>"], subscribe: "tarn.answer.>" } }
    ] })");
    const std::string device = bus.url_of("a", "x"), asking = bus.url_of("operator", "x");
    tool_test::Process good({"answer", "--bus", device, "--device", "a", "--site", "fra", "cl-debug=" + example}, tool);
    ASSERT_TRUE(good.wait_for("answering on"));
    // The server does not let it subscribe to requests for another device.
    tool_test::Process liar({"answer", "--bus", device, "--device", "b", "--site", "fra", "cl-debug=" + example}, tool);
    ASSERT_TRUE(liar.wait_for("answering on"));
    const auto ask = [&](const std::string &name) {
        return run(tool, {"show", "cl-debug", "--bus", asking, "--device", name, "--timeout", "1"});
    };
    EXPECT_EQ(ask("fra/a").exit, 0);
    EXPECT_EQ(ask("a").exit, 0);
    EXPECT_TRUE(contains(ask("fra/b").err, "no such device is on the bus"));
    EXPECT_EQ(run(tool, {"show", "cl-debug", "--bus", device, "--device", "fra/a", "--timeout", "1"}).exit, 1);
    EXPECT_EQ(run(tool, {"show", "cl-debug", "--bus", bus.url(), "--device", "fra/a"}).exit, 3);
}

TEST(Bus, OptionsWithoutAMeaningOnTheBusAreErrors) {
    const BusServer bus;
    const auto error_of = [](const std::vector<std::string> &words) {
        const Outcome outcome = run(tool, words);
        EXPECT_EQ(outcome.exit, 2);
        return outcome.err;
    };
    const std::string served = "cl-debug=" + example;
    EXPECT_TRUE(contains(error_of({"answer", "--bus", bus.url(), served}), "--bus requires --device"));
    EXPECT_TRUE(contains(error_of({"answer", "--bus", bus.url(), "--device", "a b", served}), "\"a b\" is not a name"));
    EXPECT_TRUE(contains(error_of({"answer", "--bus", bus.url(), "--device", "a", "--peers", "5", served}), "--peers"));
    EXPECT_TRUE(contains(error_of({"show", "cl-debug", "--bus", bus.url()}), "requires one of --device"));
    EXPECT_TRUE(contains(error_of({"show", "cl-debug", "--bus", "", "--all"}), "--bus: must not be empty"));
    EXPECT_TRUE(contains(error_of({"show", "cl-debug", "--socket", "/x", "--all"}), "--bus"));
}

TEST(Bus, AServerThatIsNotThereIsNamedWithoutItsPassword) {
    const Outcome outcome = run(tool, {"show", "cl-debug", "--bus", "nats://user:secret@127.0.0.1:1", "--all"});
    EXPECT_EQ(outcome.exit, 3);
    EXPECT_TRUE(contains(outcome.err, "nats://127.0.0.1:1: cannot connect")) << outcome.err;
    EXPECT_FALSE(contains(outcome.err, "secret"));
}

}  // namespace

}  // namespace fleet_test
