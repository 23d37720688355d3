// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceMessages.h"
#include "tests/FolderVariables.h"

#include <dirent.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <stdexcept>

using namespace pramik2;

namespace {

namespace fs = std::filesystem;

// Generous: the tests wait for events, they never measure how long they take.
constexpr int kPatienceMs = 30000;

// A fresh folder under PRAMIK2_TEST_TMP, or under /tmp when that path would
// leave no room for socket names (a socket path holds at most 107 bytes).
class TempFolder {
  public:
    // The pid and a per-process counter keep folder names apart across processes and tests; a path
    // over 60 characters moves to /tmp, leaving room for socket file names under the 107-byte
    // limit.
    TempFolder() {
        static std::atomic<int> counter{0};
        const char* base = std::getenv("PRAMIK2_TEST_TMP");
        fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
        path_ = root / ("im-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        if (path_.string().size() > 60) path_ = fs::path("/tmp") / path_.filename();
        // Anything left under the same name from an earlier run is cleared first.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    // The trailing slash matches the folder form that OpenSocketInstanceMessages is given.
    std::string str() const { return path_.string() + "/"; }

  private:
    fs::path path_;
};

// Gives or removes folder variables for one test and restores them after.
class EnvGuard {
  public:
    void Set(const char* name, const char* value) {
        // A null value unsets the variable for this test.
        folders_.Set(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

  private:
    test::FolderVariables folders_;
};

// Kills and reaps a child process that a failed test left running.
struct ChildGuard {
    // -1 means there is nothing left to reap or kill.
    pid_t pid = -1;
    int Reap() {
        int status = 0;
        // A blocking wait; on success pid is cleared, so the destructor does not kill the process.
        // Status stays 0 when there was no child.
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid) pid = -1;
        return status;
    }
    // Reached with a live pid only when a test stopped before Reap, for example after a failed
    // ASSERT.
    ~ChildGuard() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

std::unique_ptr<InstanceMessages> Open(const TempFolder& folder) {
    std::string error;
    auto messages = OpenSocketInstanceMessages(folder.str(), error);
    // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a value;
    // callers ASSERT on the pointer.
    EXPECT_TRUE(messages) << error;
    return messages;
}

// Only socket entries are listed, so plain files in the folder are not counted.
std::vector<std::string> SocketFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_socket()) names.push_back(entry.path().filename().string());
    return names;
}

// Dispatches arrivals into seen until one of them satisfies want, or patience runs out.
bool WaitFor(InstanceMessages& messages, std::vector<InstanceMessage>& seen,
             const std::function<bool(const InstanceMessage&)>& want) {
    // Messages already in seen are checked first, so an earlier arrival satisfies want without
    // waiting; each pass waits for the time left and then dispatches everything pending.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    for (;;) {
        for (const auto& m : seen)
            if (want(m)) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        // Times out with false once the deadline has passed.
        if (left <= 0) return false;
        if (messages.Wait(static_cast<int>(left)))
            messages.Dispatch([&](const InstanceMessage& m) { seen.push_back(m); });
    }
}

// Dispatches once without waiting, so it collects only what is already pending.
std::vector<InstanceMessage> DrainAll(InstanceMessages& messages) {
    std::vector<InstanceMessage> seen;
    messages.Dispatch([&](const InstanceMessage& m) { seen.push_back(m); });
    return seen;
}

// -- the datagram

const InstanceIdentity kSender{4242, 0x0123456789ABCDEFull};

// IsOwn is true only when both the pid and the number match self; the cases cover extreme
// parameters and the 32-character name limit.
TEST(InstanceDatagram, RoundTripsEveryField) {
    struct Case {
        std::string name;
        std::uint32_t wParam;
        std::int32_t lParam;
        InstanceIdentity self;
        bool own;
    };
    const Case cases[] = {
        {"TransDodajDoSU", MakeWParam(14, 5), 3, kSender, true},
        {"TransUsunZSU", 0xFFFFFFFFu, -1, {4242, 7}, false},       // same process, another instance
        {"x", 0, INT32_MIN, {4243, kSender.Id}, false},            // another process, same number
        {std::string(32, 'N'), 0x80000001u, INT32_MAX, {}, false}, // longest name
    };
    for (const Case& c : cases) {
        const std::string data = EncodeInstanceDatagram(c.name, c.wParam, c.lParam, kSender);
        // Every datagram has the same fixed size, whatever the length of the name.
        ASSERT_EQ(data.size(), kInstanceDatagramSize) << c.name;
        InstanceMessage m;
        ASSERT_TRUE(DecodeInstanceDatagram(data, c.self, m)) << c.name;
        EXPECT_EQ(m.Name(), c.name);
        EXPECT_EQ(m.WParam(), c.wParam);
        EXPECT_EQ(m.LParam(), c.lParam);
        EXPECT_EQ(m.Sender(), kSender);
        EXPECT_EQ(m.IsOwn(), c.own) << c.name;
    }
}

TEST(InstanceDatagram, WParamHalves) {
    const InstanceMessage m("TransDodajDoSU", MakeWParam(14, 6), 0, kSender, false);
    // MakeWParam(14, 6) puts 14 in the high 16 bits and 6 in the low 16: 0x000E0006.
    EXPECT_EQ(m.WParam(), 0x000E0006u);
    EXPECT_EQ(m.HighWord(), 14);
    EXPECT_EQ(m.LowWord(), 6);
    // Each half keeps only its 16 bits.
    EXPECT_EQ(MakeWParam(0x1FFFF, 0x30002), 0xFFFF0002u);
}

TEST(InstanceDatagram, RefusesNamesThatCannotTravel) {
    // An empty name, 33 characters, or a NUL inside the name is refused, and encoding then returns
    // an empty string.
    for (const std::string& name : {std::string(), std::string(33, 'N'), std::string("Trans\0SU", 8)}) {
        EXPECT_FALSE(IsValidInstanceMessageName(name)) << name.size();
        EXPECT_EQ(EncodeInstanceDatagram(name, 1, 2, kSender), "") << name.size();
    }
}

// The spoilers touch the layout: a magic at offset 0, a 16-bit version at 4..5, a name length at
// 6..7, sender bytes from 8, the name from 28, and zero padding to the end.
TEST(InstanceDatagram, MalformedDatagramsAreRejected) {
    const std::string good = EncodeInstanceDatagram("TransUsunZSU", 1, 2, kSender);
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    };
    const Case cases[] = {
        {"empty", [](std::string& d) { d.clear(); }},
        {"short", [](std::string& d) { d.pop_back(); }},
        {"long", [](std::string& d) { d.push_back('\0'); }},
        {"magic", [](std::string& d) { d[0] = 'Q'; }},
        {"version", [](std::string& d) { d[4] = 2; }},
        {"version high byte", [](std::string& d) { d[5] = 1; }},
        {"name length 0", [](std::string& d) { d[6] = 0; }},
        {"name length 33", [](std::string& d) { d[6] = 33; }},
        {"name length huge", [](std::string& d) { d[7] = '\xFF'; }},
        {"NUL inside the name", [](std::string& d) { d[28 + 3] = '\0'; }},
        {"dirty padding", [](std::string& d) { d.back() = 'x'; }},
        {"no sender", [](std::string& d) { std::fill(d.begin() + 8, d.begin() + 16, '\0'); }},
    };
    for (const Case& c : cases) {
        std::string data = good;
        c.spoil(data);
        // m is preset so the test can show that a failed decode leaves the output untouched.
        InstanceMessage m("untouched", 9, 9, {}, false);
        EXPECT_FALSE(DecodeInstanceDatagram(data, kSender, m)) << c.what;
        EXPECT_EQ(m.Name(), "untouched") << c.what;
    }
}

// -- the runtime folder

TEST(InstanceRuntimeFolder, FromTheEnvironment) {
    // PRAMIK2_RUNTIME_DIR wins as it is given; otherwise XDG_RUNTIME_DIR plus "pramik2/";
    // otherwise /tmp/pramik2-<euid>/. Empty and relative values are skipped.
    struct Case {
        const char* own;
        const char* xdg;
        std::string expected;
    };
    const std::string fallback = "/tmp/pramik2-" + std::to_string(::geteuid()) + "/";
    const Case cases[] = {
        {"/run/p2", "/run/user/7", "/run/p2/"},
        {"/run/p2/", nullptr, "/run/p2/"},
        {"", "/run/user/7", "/run/user/7/pramik2/"},
        {nullptr, "/run/user/7/", "/run/user/7/pramik2/"},
        {nullptr, "relative/dir", fallback},
        {nullptr, "", fallback},
        {nullptr, nullptr, fallback},
    };
    for (const Case& c : cases) {
        EnvGuard env;
        env.Set("PRAMIK2_RUNTIME_DIR", c.own);
        env.Set("XDG_RUNTIME_DIR", c.xdg);
        EXPECT_EQ(InstanceRuntimeFolder(), c.expected)
            << (c.own ? c.own : "-") << " " << (c.xdg ? c.xdg : "-");
    }
}

// An empty folder argument uses the runtime folder, which is created with its missing parents and
// mode 0700; each instance adds one socket file there and removes it when destroyed.
TEST(InstanceRuntimeFolder, OpenMakesThePrivateFolderAndCleansUp) {
    TempFolder tmp;
    EnvGuard env;
    const fs::path folder = tmp.path() / "a" / "b";
    env.Set("PRAMIK2_RUNTIME_DIR", folder.c_str());
    std::string error;
    {
        auto messages = OpenSocketInstanceMessages("", error);
        ASSERT_TRUE(messages) << error;
        struct stat st {};
        ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(SocketFiles(folder).size(), 1u);
        EXPECT_GE(messages->NotifyDescriptor(), 0);
        EXPECT_EQ(messages->Self().Pid, ::getpid());
        EXPECT_NE(messages->Self().Id, 0u);
    }
    EXPECT_TRUE(SocketFiles(folder).empty());

    // A folder open to others is closed before any socket goes into it.
    ::chmod(folder.c_str(), 0777);
    auto again = OpenSocketInstanceMessages(folder.string(), error);
    ASSERT_TRUE(again) << error;
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Both a symlink to a folder and a regular file are refused with an error text, and nothing is
// created in the link's target.
TEST(InstanceRuntimeFolder, OpenRefusesWhatIsNotAPlainFolder) {
    TempFolder tmp;
    fs::create_directory(tmp.path() / "real");
    fs::create_directory_symlink(tmp.path() / "real", tmp.path() / "link");
    { std::ofstream(tmp.path() / "file") << "x"; }
    for (const char* name : {"link", "file"}) {
        std::string error;
        EXPECT_FALSE(OpenSocketInstanceMessages((tmp.path() / name).string(), error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    EXPECT_TRUE(SocketFiles(tmp.path() / "real").empty());
}

// -- instances of one process

TEST(InstanceMessagesSocket, BroadcastReachesEveryInstanceAndMarksOwn) {
    TempFolder tmp;
    auto a = Open(tmp);
    auto b = Open(tmp);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->Self(), b->Self());

    // The count of 2 includes the sender itself: each instance receives one copy, and only the
    // sender's copy is marked as its own.
    EXPECT_EQ(a->Broadcast("TransDodajDoSU", MakeWParam(14, 1), 2), 2);
    std::vector<InstanceMessage> atA, atB;
    ASSERT_TRUE(WaitFor(*a, atA, [](const InstanceMessage&) { return true; }));
    ASSERT_TRUE(WaitFor(*b, atB, [](const InstanceMessage&) { return true; }));
    ASSERT_EQ(atA.size(), 1u);
    ASSERT_EQ(atB.size(), 1u);
    EXPECT_TRUE(atA[0].IsOwn());
    EXPECT_FALSE(atB[0].IsOwn());
    for (const InstanceMessage& m : {atA[0], atB[0]}) {
        EXPECT_EQ(m.Name(), "TransDodajDoSU");
        EXPECT_EQ(m.HighWord(), 14);
        EXPECT_EQ(m.LowWord(), 1);
        EXPECT_EQ(m.LParam(), 2);
        EXPECT_EQ(m.Sender(), a->Self());
    }

    // A name that cannot travel goes nowhere.
    EXPECT_EQ(a->Broadcast(std::string(33, 'N'), 0, 0), 0);
    EXPECT_EQ(b->Broadcast("TransUsunZSU", 0, 7), 2);
    atA.clear();
    ASSERT_TRUE(WaitFor(*a, atA, [](const InstanceMessage&) { return true; }));
    ASSERT_EQ(atA.size(), 1u);
    EXPECT_EQ(atA[0].Name(), "TransUsunZSU");
    EXPECT_FALSE(atA[0].IsOwn());
}

TEST(InstanceMessagesSocket, MalformedDatagramIsIgnored) {
    TempFolder tmp;
    auto a = Open(tmp);
    auto b = Open(tmp);
    ASSERT_TRUE(a && b);
    const std::vector<std::string> sockets = SocketFiles(tmp.path());
    ASSERT_EQ(sockets.size(), 2u);

    const std::string good = EncodeInstanceDatagram("TransDodajDoSU", 1, 1, kSender);
    std::string badMagic = good;
    badMagic[0] = 'X';
    // Empty, too short, one byte too long, a wrong magic and an oversized datagram, each sent to
    // both instances' sockets.
    const std::vector<std::string> junk = {"",         "hello",  good.substr(0, 59),
                                           good + "!", badMagic, std::string(4000, '\xAB')};
    const int raw = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    ASSERT_GE(raw, 0);
    for (const std::string& name : sockets) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = tmp.str() + name;
        // address is zero-filled, so the copied path stays terminated; TempFolder keeps the path
        // short enough to fit.
        std::memcpy(address.sun_path, path.c_str(), path.size());
        for (const std::string& data : junk)
            EXPECT_EQ(::sendto(raw, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&address),
                               sizeof address),
                      static_cast<ssize_t>(data.size()));
    }
    ::close(raw);

    // Datagrams from one sender arrive in order: when the real message is
    // there, the junk before it has been read and dropped.
    EXPECT_EQ(a->Broadcast("TransUsunZSU", 5, 6), 2);
    // Each receiver waits for the real message and then drains the rest; getting exactly one
    // message shows that all the junk was dropped.
    for (InstanceMessages* receiver : {a.get(), b.get()}) {
        std::vector<InstanceMessage> seen;
        ASSERT_TRUE(
            WaitFor(*receiver, seen, [](const InstanceMessage& m) { return m.Name() == "TransUsunZSU"; }));
        const auto more = DrainAll(*receiver);
        seen.insert(seen.end(), more.begin(), more.end());
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].LParam(), 6);
    }
}

// -- instances in separate processes. The children run no test code: they
// report through their exit status.

TEST(InstanceMessagesSocket, TwoProcessesExchangeBroadcasts) {
    TempFolder tmp;
    auto parent = Open(tmp);
    ASSERT_TRUE(parent);

    ChildGuard child;
    child.pid = ::fork();
    ASSERT_GE(child.pid, 0);
    // The child leaves with _exit, so no test-framework or exit handlers run in the copied
    // process; exit codes 10..14 name the step that failed.
    if (child.pid == 0) {
        std::string error;
        auto peer = OpenSocketInstanceMessages(tmp.str(), error);
        if (!peer) ::_exit(10);
        // 2 means the parent plus the child's own copy.
        if (peer->Broadcast("PeerReady", 0, 0) != 2) ::_exit(11);
        bool ownReadySeen = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
        while (std::chrono::steady_clock::now() < deadline) {
            std::optional<InstanceMessage> request;
            // Waiting in one-second slices lets the loop check the deadline again.
            if (!peer->Wait(1000)) continue;
            peer->Dispatch([&](const InstanceMessage& m) {
                if (m.Name() == "PeerReady" && m.IsOwn()) ownReadySeen = true;
                if (m.Name() == "TransDodajDoSU" && !m.IsOwn()) request = m;
            });
            if (request) {
                // The child answers only after it has seen its own PeerReady, as a check that its
                // own copy arrived before the parent's request.
                if (!ownReadySeen) ::_exit(12);
                // The reply echoes wParam and adds 1 to lParam, so the parent's 3 comes back as 4.
                if (peer->Broadcast("TransUsunZSU", request->WParam(), request->LParam() + 1) != 2)
                    ::_exit(13);
                // Resetting closes the channel and removes its socket before the exit, which the
                // parent's final socket count depends on.
                peer.reset();
                ::_exit(0);
            }
        }
        ::_exit(14);
    }

    std::vector<InstanceMessage> seen;
    const pid_t childPid = child.pid;
    // Waiting for the child's PeerReady ensures the child's socket exists before the parent
    // broadcasts, so the request reaches it.
    ASSERT_TRUE(WaitFor(*parent, seen, [&](const InstanceMessage& m) {
        return m.Name() == "PeerReady" && m.Sender().Pid == childPid && !m.IsOwn();
    }));
    EXPECT_EQ(parent->Broadcast("TransDodajDoSU", MakeWParam(14, 5), 3), 2);
    ASSERT_TRUE(WaitFor(*parent, seen, [&](const InstanceMessage& m) { return m.Name() == "TransUsunZSU"; }));

    // The parent must receive exactly one copy of its own request, marked as its own.
    int own = 0;
    for (const InstanceMessage& m : seen) {
        if (m.Name() == "TransDodajDoSU") {
            ++own;
            EXPECT_TRUE(m.IsOwn());
            EXPECT_EQ(m.Sender(), parent->Self());
        }
        if (m.Name() == "TransUsunZSU") {
            EXPECT_FALSE(m.IsOwn());
            EXPECT_EQ(m.Sender().Pid, childPid);
            EXPECT_EQ(m.HighWord(), 14);
            EXPECT_EQ(m.LowWord(), 5);
            EXPECT_EQ(m.LParam(), 4);
        }
    }
    EXPECT_EQ(own, 1);
    const int status = child.Reap();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child removed its socket when it closed its channel.
    EXPECT_EQ(SocketFiles(tmp.path()).size(), 1u);
}

// A child that exits without closing leaves its socket behind; by the time a new instance's
// Broadcast returns, that socket is removed and the broadcast reaches only the sender (1).
TEST(InstanceMessagesSocket, DeadInstanceSocketIsRemoved) {
    TempFolder tmp;
    ChildGuard child;
    child.pid = ::fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
        std::string error;
        auto peer = OpenSocketInstanceMessages(tmp.str(), error);
        // Dies without closing its channel, as a crashed instance would.
        ::_exit(peer ? 0 : 1);
    }
    const int status = child.Reap();
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::vector<std::string> stale = SocketFiles(tmp.path());
    ASSERT_EQ(stale.size(), 1u);

    // Neither a socket under another name nor a file under a socket's name is
    // touched: only what looks like an instance's socket is ours to remove.
    const std::string foreign = tmp.str() + "other.sock";
    {
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, foreign.c_str(), foreign.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    // A regular file whose name is shaped like an instance socket's name must still be left alone.
    const fs::path plain = tmp.path() / "1-0123456789abcdef.sock";
    { std::ofstream(plain) << "x"; }

    auto alive = Open(tmp);
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->Broadcast("TransDodajDoSU", 1, 0), 1);
    EXPECT_FALSE(fs::exists(tmp.path() / stale[0]));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(plain));
    std::vector<InstanceMessage> seen;
    EXPECT_TRUE(WaitFor(*alive, seen, [](const InstanceMessage& m) { return m.IsOwn(); }));
}

// -- dispatching (shared by every channel), shown on the scripted one

TEST(InstanceMessagesDispatch, BroadcastFromTheHandlerWaitsForTheNextCall) {
    // The handler's reply to a foreign message is not delivered in the Dispatch that runs the
    // handler; it arrives as the instance's own message on the next call, and Dispatch returns how
    // many messages it handled.
    ScriptedInstanceMessages s({7, 70});
    s.Inject("TransDodajDoSU", MakeWParam(14, 2), 0, {8, 80});
    std::vector<InstanceMessage> seen;
    const auto handler = [&](const InstanceMessage& m) {
        seen.push_back(m);
        if (!m.IsOwn()) s.Broadcast("TransUsunZSU", m.WParam(), 1);
    };
    EXPECT_EQ(s.Dispatch(handler), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].IsOwn());
    EXPECT_EQ(seen[0].Sender(), (InstanceIdentity{8, 80}));
    EXPECT_EQ(s.Dispatch(handler), 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].IsOwn());
    EXPECT_EQ(seen[1].Name(), "TransUsunZSU");
    EXPECT_EQ(s.Dispatch(handler), 0);
}

// A handler that throws on M1 stops the Dispatch: M0 and M1 have been taken from the queue, and
// only M2 remains for the next call.
TEST(InstanceMessagesDispatch, ThrowingHandlerLeavesTheRestQueued) {
    ScriptedInstanceMessages s;
    for (int i = 0; i < 3; ++i) s.Inject("M" + std::to_string(i), 0, i, {2, 2});
    EXPECT_THROW(s.Dispatch([](const InstanceMessage& m) {
        if (m.LParam() == 1) throw std::runtime_error("handler failed");
    }),
                 std::runtime_error);
    std::vector<std::string> rest;
    EXPECT_EQ(s.Dispatch([&](const InstanceMessage& m) { rest.push_back(m.Name()); }), 1);
    EXPECT_EQ(rest, std::vector<std::string>{"M2"});
}

// SetReach sets the count that Broadcast returns; an empty name returns 0 but is still recorded in
// Sent; with echo off, a broadcast no longer comes back, so the two messages drained are the first
// echo and the injected one.
TEST(ScriptedInstanceMessages, RecordsBroadcastsAndEchoesAsOwn) {
    ScriptedInstanceMessages s({3, 33});
    s.SetReach(4);
    EXPECT_EQ(s.Broadcast("TransDodajDoSU", 1, 2), 4);
    EXPECT_EQ(s.Broadcast("", 1, 2), 0); // refused, but recorded
    s.SetEcho(false);
    EXPECT_EQ(s.Broadcast("TransUsunZSU", 3, 4), 4);
    ASSERT_EQ(s.Sent().size(), 3u);
    EXPECT_EQ(s.Sent()[2].Name(), "TransUsunZSU");
    s.Inject("TransUsunZSU", 0, 0, {3, 33}); // a message that names this instance is its own

    const auto seen = DrainAll(s);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Name(), "TransDodajDoSU");
    EXPECT_TRUE(seen[0].IsOwn());
    EXPECT_TRUE(seen[1].IsOwn());
}

TEST(InstanceMessagesService, LoneUntilInstalled) {
    // With nothing installed, the service acts as a lone instance: it reaches no one, has no
    // descriptor (-1), never has anything to wait for, and its Self is the default identity.
    ResetInstanceMessages();
    EXPECT_EQ(InstanceMessagesService().Broadcast("TransDodajDoSU", 1, 2), 0);
    EXPECT_EQ(InstanceMessagesService().NotifyDescriptor(), -1);
    EXPECT_FALSE(InstanceMessagesService().Wait(0));

    auto scripted = std::make_unique<ScriptedInstanceMessages>(InstanceIdentity{5, 55});
    ScriptedInstanceMessages* raw = scripted.get();
    // Installing takes ownership; the scripted channel's default reach makes Broadcast return 1.
    InstallInstanceMessages(std::move(scripted));
    EXPECT_EQ(&InstanceMessagesService(), raw);
    EXPECT_EQ(InstanceMessagesService().Broadcast("TransDodajDoSU", 1, 2), 1);
    EXPECT_EQ(raw->Sent().size(), 1u);

    ResetInstanceMessages();
    EXPECT_NE(&InstanceMessagesService(), raw);
    EXPECT_EQ(InstanceMessagesService().Self(), InstanceIdentity{});
}

} // namespace
