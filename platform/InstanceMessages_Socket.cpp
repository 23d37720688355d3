// SPDX-License-Identifier: GPL-3.0-or-later
// The channel between instances on this machine: every running instance binds
// one datagram socket in a private runtime folder, and a broadcast is one
// datagram to each socket found there.
#include "platform/InstanceMessages.h"

#include "platform/Folders.h"

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace pramik2 {

namespace {

constexpr std::string_view kSocketSuffix = ".sock";
constexpr int kIdDigits = 16;
// One Poll reads at most this many datagrams, so that a flood cannot hold the
// event loop; the rest keep the descriptor readable.
constexpr int kMaxReadsPerPoll = 1024;

std::string EnvValue(const char* name) {
    return FolderVariable(name).value_or(std::string());
}

std::string Slashed(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string ErrnoText(std::string_view what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// "<pid>-<16 hex digits>.sock": the only names a broadcast looks at, so that
// nothing else in the folder is ever written to or removed.
bool IsInstanceSocketName(std::string_view name) {
    if (name.size() <= kSocketSuffix.size() ||
        name.substr(name.size() - kSocketSuffix.size()) != kSocketSuffix)
        return false;
    name.remove_suffix(kSocketSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != kIdDigits) return false;
    for (std::size_t i = 0; i < dash; ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    for (std::size_t i = dash + 1; i < name.size(); ++i)
        if (!IsHex(name[i])) return false;
    return true;
}

std::string SocketName(const InstanceIdentity& self) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id(kIdDigits, '0');
    for (int i = 0; i < kIdDigits; ++i) id[kIdDigits - 1 - i] = kHex[(self.Id >> (4 * i)) & 0xFu];
    return std::to_string(self.Pid) + "-" + id + std::string(kSocketSuffix);
}

bool MakeAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

std::uint64_t NewInstanceId() {
    std::random_device device;
    std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // Mixed with the time and the process, in case the device is a fixed sequence.
    id ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) *
          0x9E3779B97F4A7C15u;
    id ^= static_cast<std::uint64_t>(::getpid()) << 17;
    return id ? id : 1;
}

// Creates the folder when missing and makes sure that it is this user's own
// folder, closed to everybody else: the sockets in it accept anything that is
// written to them.
bool PrepareFolder(const std::string& folder, std::string& error) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        error = ErrnoText("cannot create " + path, errno);
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        error = ErrnoText("cannot examine " + path, errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = path + " is not a folder";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        error = path + " belongs to another user";
        return false;
    }
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) {
        error = ErrnoText("cannot close " + path + " to other users", errno);
        return false;
    }
    return true;
}

class SocketInstanceMessages : public InstanceMessages {
  public:
    SocketInstanceMessages(std::string folder, InstanceIdentity self, int fd, std::string path)
        : folder_(std::move(folder)), self_(self), fd_(fd), path_(std::move(path)) {}

    ~SocketInstanceMessages() override {
        ::close(fd_);
        // A forked child that inherited the object must not take the parent's socket away.
        if (::getpid() == self_.Pid) ::unlink(path_.c_str());
    }

    SocketInstanceMessages(const SocketInstanceMessages&) = delete;
    SocketInstanceMessages& operator=(const SocketInstanceMessages&) = delete;

    InstanceIdentity Self() const override { return self_; }
    int Broadcast(std::string_view name, std::uint32_t wParam, std::int32_t lParam) override;
    int Poll() override;
    bool Wait(int timeoutMs) override;
    int Dispatch(const InstanceMessageHandler& handler) override {
        Poll();
        return DeliverQueuedInstanceMessages(queue_, handler);
    }
    int NotifyDescriptor() const override { return fd_; }

  private:
    // Sends one datagram; 1 when handed over, 0 when not, -1 when nobody listens there any more.
    int SendTo(const std::string& path, const std::string& datagram);

    std::string folder_;
    InstanceIdentity self_;
    int fd_;
    std::string path_;
    std::deque<InstanceMessage> queue_;
};

int SocketInstanceMessages::SendTo(const std::string& path, const std::string& datagram) {
    sockaddr_un address;
    if (!MakeAddress(path, address)) return 0;
    for (;;) {
        const ssize_t sent = ::sendto(fd_, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                                      reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (sent == static_cast<ssize_t>(datagram.size())) return 1;
        if (sent < 0 && errno == EINTR) continue;
        // Connection refused: the socket's owner has died without removing it.
        if (sent < 0 && errno == ECONNREFUSED) return -1;
        // A full queue (EAGAIN) means an instance that does not read: it
        // misses this message rather than holding up the sender.
        return 0;
    }
}

int SocketInstanceMessages::Broadcast(std::string_view name, std::uint32_t wParam, std::int32_t lParam) {
    const std::string datagram = EncodeInstanceDatagram(name, wParam, lParam, self_);
    if (datagram.empty()) return 0;
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return 0;
    std::vector<std::string> paths;
    while (const dirent* entry = ::readdir(dir))
        if (IsInstanceSocketName(entry->d_name)) paths.push_back(folder_ + entry->d_name);
    ::closedir(dir);

    int reached = 0;
    for (const std::string& path : paths) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        const int result = SendTo(path, datagram);
        if (result > 0)
            ++reached;
        else if (result < 0)
            ::unlink(path.c_str());
    }
    return reached;
}

int SocketInstanceMessages::Poll() {
    char buffer[256];
    for (int reads = 0; reads < kMaxReadsPerPoll; ++reads) {
        // MSG_TRUNC gives the real length, so an oversized datagram is not
        // mistaken for its first bytes.
        const ssize_t length = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC);
        if (length < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (static_cast<std::size_t>(length) != kInstanceDatagramSize) continue;
        InstanceMessage message;
        if (DecodeInstanceDatagram(std::string_view(buffer, kInstanceDatagramSize), self_, message))
            queue_.push_back(std::move(message));
    }
    return static_cast<int>(queue_.size());
}

bool SocketInstanceMessages::Wait(int timeoutMs) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        if (Poll() > 0) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) return false;
        pollfd watch{fd_, POLLIN, 0};
        if (::poll(&watch, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
    }
}

} // namespace

std::string InstanceRuntimeFolder() {
    if (std::string own = EnvValue("PRAMIK2_RUNTIME_DIR"); !own.empty()) return Slashed(own);
    // A relative XDG_RUNTIME_DIR is not valid and is ignored.
    if (std::string runtime = EnvValue("XDG_RUNTIME_DIR"); !runtime.empty() && runtime.front() == '/')
        return Slashed(runtime) + "pramik2/";
    return "/tmp/pramik2-" + std::to_string(::geteuid()) + "/";
}

std::unique_ptr<InstanceMessages> OpenSocketInstanceMessages(std::string_view folder, std::string& error) {
    error.clear();
    const std::string where = folder.empty() ? InstanceRuntimeFolder() : Slashed(std::string(folder));
    if (!PrepareFolder(where, error)) return nullptr;

    const InstanceIdentity self{static_cast<std::int32_t>(::getpid()), NewInstanceId()};
    const std::string path = where + SocketName(self);
    sockaddr_un address;
    if (!MakeAddress(path, address)) {
        error = "socket path too long: " + path;
        return nullptr;
    }
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = ErrnoText("cannot create a socket", errno);
        return nullptr;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = ErrnoText("cannot bind " + path, errno);
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<SocketInstanceMessages>(where, self, fd, path);
}

} // namespace pramik2
