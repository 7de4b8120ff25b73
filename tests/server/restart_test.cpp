// Runs the real program over HTTP: what the app sees, and what survives a kill.
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "harness.h"

namespace standin::testing {
namespace {

namespace fs = std::filesystem;

/// The program, started with its own data folder; killed with SIGKILL when it goes.
class Program {
public:
    /// `fileLimit` bounds the size of every file it writes, as a full disk would.
    explicit Program(const fs::path& data, rlim_t fileLimit = RLIM_INFINITY) {
        // When the pipe fails the constructor returns with port 0, which the tests check before
        // they go on.
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child's standard output goes into the pipe, because that is where the program
            // announces its port.
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            if (fileLimit != RLIM_INFINITY) {
                // An ignored signal stays ignored across exec. A write beyond the limit then fails
                // with an error the program can handle, where the default action would end the
                // process.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileLimit, fileLimit};
                // Resource limits also pass through exec, so setting them in the child binds the
                // program and leaves the test process alone.
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            const std::string program = std::string(engine::BuildInfo::programDir) + "/nuvlet-server";
            // The strings are named because execl takes bare pointers into them.
            const std::string dataDir = data.string(), content = (data / "no-content").string();
            // Port 0 lets the system choose a free port, so test runs do not collide. Development
            // mode is needed because the tests grant themselves points with command 15.
            execl(program.c_str(), program.c_str(), "--data-dir", dataDir.c_str(), "--content", content.c_str(),
                  "--port", "0", "--development", static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves without running the exit handlers or
            // flushing the buffers copied from the test process, and the parent then reads end of
            // file.
            _exit(127);
        }
        // The parent must give up its own write end. Otherwise a child that died early would never
        // cause an end of file, and the loop below would wait forever.
        close(out[1]);
        // Reads up to the first newline, so the constructor returns only once the program has
        // printed a line or closed its output.
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        // The read end stays open until kill(), since a later write by the program to a pipe
        // without a reader would raise SIGPIPE.
        output_ = out[0];
        std::smatch match;
        // A line that ends in ":41873/" after the expected host gives port 41873. Any other line
        // leaves the port at 0.
        if (std::regex_search(line, match, std::regex("listening on http://127\\.0\\.0\\.1:([0-9]+)/")))
            port = std::stoi(match[1]);
    }
    ~Program() { kill(); }

    // May be called by a test and again by the destructor; the second call finds pid_ at 0 and
    // does nothing.
    void kill() {
        // The guard matters beyond repeated calls: a pid of 0 would signal the test's own process
        // group, and -1 every process it may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        // Waits until the process is really gone, so that its files are closed before the folder
        // is reopened or removed.
        waitpid(pid_, nullptr, 0);
        close(output_);
        pid_ = 0;
    }

    // The port the program announced, or 0 if it did not start.
    int port = 0;

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

// Speaks to the program as the app does, with signed form posts. It keeps the port it was given,
// so a restarted program needs a new Client.
class Client {
public:
    Client(int port, std::string key) : port_(port), key_(std::move(key)) {}

    /// The status and the body of one signed request.
    std::pair<int, std::string> post(const Phone& phone, int command, const Json& fields, bool signRight = true) {
        Json record = {{"c", command}, {"u", phone.user}, {"z", phone.loginCode}, {"t", std::time(nullptr)}};
        // The given fields are written last and may replace the four standard ones.
        for (const auto& [name, value] : fields.items()) record[name] = value;
        // Dumped once, because the signature covers these exact bytes and the same text must be
        // sent.
        const std::string json = record.dump();
        const std::string key = signRight ? key_ : "000000000000000";
        Poco::Net::HTTPClientSession session("127.0.0.1", Poco::UInt16(port_));
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_POST, "/api_en/plinks.php?r=2.5");
        request.setContentType("application/x-www-form-urlencoded");
        // The signature is taken over the plain JSON, before the URL encoding that follows.
        request.set("APICODE", engine::toHex(engine::hmacSha256(engine::asBytes(key), engine::asBytes(json))));
        const std::string body = "json=" + engine::text::urlEncode(json);
        // The length is that of the encoded body, which is longer than the JSON whenever
        // characters were escaped.
        request.setContentLength(std::streamsize(body.size()));
        session.sendRequest(request) << body;
        Poco::Net::HTTPResponse response;
        std::istream& in = session.receiveResponse(response);
        return {int(response.getStatus()), std::string(std::istreambuf_iterator<char>(in), {})};
    }
    Json send(const Phone& phone, int command, const Json& fields = Json::object()) {
        const auto [status, body] = post(phone, command, fields);
        // A refusal at the HTTP level becomes an object with only HttpStatus, so its body is never
        // parsed as JSON.
        return status == 200 ? Json::parse(body) : Json{{"HttpStatus", status}};
    }
    Phone join() {
        // An empty `q` means the phone has no key yet, and the server makes a new user.
        const Json reply = send({}, 11, {{"v", "1.0.0"}, {"q", ""}});
        return {reply["UserId"], reply["AppCode"], reply["LoginCode"]};
    }
    // Only the login code is renewed; the id and the key stay as they were.
    void login(Phone& phone) { phone.loginCode = send(phone, 11, {{"v", "1.0.0"}, {"q", phone.appKey}})["LoginCode"]; }

private:
    int port_;
    std::string key_;
};

struct OverHttp : ::testing::Test {
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        data = fs::temp_directory_path() / ("nuvlet-server-test-" + std::to_string(getpid()));
        fs::remove_all(data);
        program = std::make_unique<Program>(data);
        // A fatal failure here skips the test body, while TearDown still removes the folder.
        ASSERT_NE(program->port, 0);
        const char* env = std::getenv("NUVLET_API_KEY");
        // The program inherits the environment, so a key set there applies to both sides. Without
        // one, the key is read from the file in the data folder, which is why the program has to
        // be started first.
        key = env && *env ? env : std::string(engine::asText(*engine::files::read((data / "api.key").string())));
        EXPECT_EQ(fs::status(data / "api.key").permissions() & fs::perms::group_all, fs::perms::none);
    }
    void TearDown() override {
        // The program must be dead before its folder goes, or it could still write there.
        program.reset();
        fs::remove_all(data);
    }
    Client client() { return Client(program->port, key); }

    fs::path data;
    std::string key;
    std::unique_ptr<Program> program;
};

TEST_F(OverHttp, TwoUsersMeetBecomeFriendsAndShareAParty) {
    Client http = client();
    Phone ann = http.join(), bob = http.join();
    http.send(ann, 13);
    bool met = false;
    const Json entered = http.send(bob, 13);
    for (const auto& [key, entry] : entered["CastList"].items()) met |= entry["cast_uid"] == ann.user;
    EXPECT_TRUE(met);

    http.send(ann, 23, {{"o", bob.user}, {"k", 0}, {"i", "0"}});
    int application = 0;
    const Json list = http.send(bob, 24);
    for (const auto& [key, entry] : list["AppApplyList"].items())
        if (entry["apply_uid"] == ann.user) application = entry["friend_id"];
    EXPECT_EQ(http.send(bob, 25, {{"n", application}})["ResultDetail"], 0);
    EXPECT_EQ(http.send(ann, 24)["FriendAppList"].size(), 1u);

    http.send(ann, 59, {{"g", 0}, {"f", 0}, {"n", 0}});
    http.send(bob, 59, {{"g", 1}, {"f", 0}, {"n", 0}});
    Json room = Json::object();
    // The real clock runs here, so the test sleeps between polls, 15 s at most. A reply without
    // WaitTime counts as still waiting.
    for (int i = 0; i < 15 && room.value("WaitTime", 1) != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        room = http.send(ann, 60);
    }
    std::set<int> members;
    for (const auto& [key, m] : room["PartyMemberListV2"].items()) members.insert(m["party_uid"].get<int>());
    EXPECT_EQ(members.size(), 8u);
    EXPECT_TRUE(members.contains(ann.user) && members.contains(bob.user));
}

TEST_F(OverHttp, RefusesWrongSignaturesLoginCodesAndOthersPresents) {
    Client http = client();
    Phone ann = http.join(), bob = http.join();
    EXPECT_EQ(http.post(ann, 12, {}, false).first, 403);
    // The login code is valid, but it belongs to another user; the server must check it against
    // the id.
    Phone impostor = ann;
    impostor.loginCode = bob.loginCode;
    EXPECT_EQ(http.send(impostor, 12)["ResultCode"], 2);
    http.send(ann, 15, {{"g", 0}, {"f", 100}});
    http.send(ann, 54, {{"g", 3}, {"s", 1}});
    const int present = std::stoi(http.send(ann, 32)["PresentBoxList"].begin().key());
    EXPECT_EQ(http.send(bob, 33, {{"n", present}})["ResultCode"], 4);
    // Bob's refused booking must not have used up Ann's present.
    EXPECT_EQ(http.send(ann, 32)["PresentBoxList"].size(), 1u);
}

TEST_F(OverHttp, EveryAnsweredPurchaseAndUploadSurvivesAKill) {
    Client http = client();
    Phone ann = http.join();
    http.send(ann, 15, {{"g", 0}, {"f", 100}});
    const std::string record = engine::toBase64Url(toyRecord(5));
    ASSERT_EQ(http.send(ann, 43, {{"k", 4}, {"d", record}})["ResultDetail"], 0);
    for (int i = 0; i < 2; ++i) {
        // Both purchases may fall in the same second and so be the same text, yet two presents are
        // expected below.
        ASSERT_EQ(http.send(ann, 54, {{"g", 3}, {"s", 1}})["ResultDetail"], 0);
        http.send(ann, 53, {{"g", 3}});  // the app reloads the shop after each purchase
    }

    // SIGKILL leaves the program no chance to save anything, so whatever it has answered must
    // already be on disk. The call must come before the next line, which starts the new program
    // before the old object is destroyed; without it two programs would share the folder.
    program->kill();
    program = std::make_unique<Program>(data);
    ASSERT_NE(program->port, 0);
    Client again = client();
    again.login(ann);
    EXPECT_EQ(again.send(ann, 46)["CharaData"], record);
    const Json box = again.send(ann, 32);
    EXPECT_EQ(box["PresentBoxList"].size(), 2u);
    EXPECT_EQ(box["EventPoint"], 100 - 2 * 30);
}

TEST_F(OverHttp, OnlyTheOwnerReadsTheDatabase) {
    Client http = client();
    http.join();
    // The empty name stands for the data folder itself. The -wal and -shm files are SQLite's
    // companions to an open database, so the program must still be running here.
    for (const char* name : {"", "server.db", "server.db-wal", "server.db-shm"}) {
        ASSERT_TRUE(fs::exists(data / name)) << name;
        EXPECT_EQ(fs::status(data / name).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none)
            << name;
    }
}

TEST_F(OverHttp, AFullDiskIsTheServersOwnFailure) {
    Client http = client();
    Phone ann = http.join();
    program->kill();
    // Measured after the kill, when the database no longer grows. The limit leaves 256 KiB above
    // its present size, room enough for the start and the login.
    program = std::make_unique<Program>(data, fs::file_size(data / "server.db") + 256 * 1024);
    ASSERT_NE(program->port, 0);
    Client full = client();
    full.login(ann);
    int status = 200;
    // Forty uploads of 60000 bytes make 2.4 MB, far more than the spare 262144 bytes, so a write
    // has to fail on the way.
    for (int i = 0; i < 40 && status == 200; ++i) {
        const auto [code, body] = full.post(ann, 43, {{"k", 4}, {"d", engine::toBase64Url(toyRecord(i, 60000))}});
        status = code;
        // As long as the status is 200 the upload must really have succeeded; a failed write may
        // not be dressed up as a normal reply.
        if (code == 200) ASSERT_EQ(Json::parse(body)["ResultCode"], 0) << body;
    }
    EXPECT_EQ(status, 500);
}

}  // namespace
}  // namespace standin::testing
