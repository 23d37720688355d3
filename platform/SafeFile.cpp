// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

namespace pramik2 {

namespace {

std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}

SaveInterruptHook& Hook() {
    static SaveInterruptHook hook;
    return hook;
}

SaveResult Failure(std::string_view what, const std::string& path, int err) {
    SaveResult r;
    r.Ok = false;
    r.Message = std::string(what) + " \"" + path + "\": " + std::strerror(err);
    return r;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pid written into a temporary file's name by TemporaryPathFor, or 0
// when the name has none.
long PidOfTemporary(std::string_view suffix) {
    long pid = 0;
    std::size_t i = 0;
    for (; i < suffix.size() && suffix[i] >= '0' && suffix[i] <= '9' && pid < LONG_MAX / 10; ++i)
        pid = pid * 10 + (suffix[i] - '0');
    return i > 0 && i < suffix.size() && suffix[i] == '-' ? pid : 0;
}

} // namespace

std::string WriteTargetOf(const std::string& path) {
    std::string target = path;
    // A chain of links ends within a few steps; a loop is cut off as the
    // system itself would.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0) return target;
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    return target;
}

std::string TemporaryPathFor(const std::string& target) {
    return target + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX";
}

int RemoveStaleTemporaries(const std::string& path) {
    const std::string target = WriteTargetOf(path);
    const std::string folder = FolderOf(target);
    const std::string prefix = NameOf(target) + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        const long pid = PidOfTemporary(name.substr(prefix.size()));
        // A temporary file of a program that still runs may be renamed any
        // moment; only those whose writer is gone are left-overs. A name
        // without a pid comes from no writer of ours.
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const std::string full = folder + "/" + std::string(name);
        struct stat st {};
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

void SetSaveInterruptHook(SaveInterruptHook hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

namespace {

// Writes what fill produces to a temporary file beside path and renames it
// over path. fill returns false with errno set when a write fails.
// A file the user keeps elsewhere through a symbolic link stays a link: the
// new text replaces the file the link points at (unless followLink is false:
// then the link itself is replaced). The temporary file is made by mkstemp,
// exclusively, so nothing planted under a temporary name is ever written
// through.
SaveResult WriteAtomically(const std::string& userPath, const std::function<bool(int fd)>& fill,
                           bool followLink = true) {
    const std::string path = followLink ? WriteTargetOf(userPath) : userPath;
    std::string tmp = TemporaryPathFor(path);
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return Failure("Cannot create a temporary file for", path, errno);

    mode_t mode = 0644;
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;
    else if (followLink && ::stat(path.c_str(), &old) == 0)
        mode = old.st_mode & 07777;
    ::fchmod(fd, mode);

    bool ok = true;
    int err = 0;
    if (!fill(fd)) ok = false, err = errno;
    if (ok && ::fsync(fd) != 0) ok = false, err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (!ok) {
        ::unlink(tmp.c_str());
        return Failure("Cannot write", path, err);
    }

    SaveInterruptHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    if (hook && !hook(path)) {
        SaveResult r;
        r.Ok = false;
        r.Message = "Saving \"" + path + "\" was interrupted";
        return r;
    }

    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return Failure("Cannot replace", path, err);
    }
    // The rename itself becomes durable only when the folder is flushed.
    const int dfd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

} // namespace

SaveResult WriteLinesAtomically(const std::string& path, const std::vector<std::string_view>& lines) {
    return WriteAtomically(path, [&](int fd) {
        // One buffer keeps the number of system calls low for large files.
        std::string buffer;
        for (std::string_view line : lines) {
            buffer.append(line).append("\r\n");
            if (buffer.size() >= (1u << 20)) {
                if (!WriteAll(fd, buffer.data(), buffer.size())) return false;
                buffer.clear();
            }
        }
        return WriteAll(fd, buffer.data(), buffer.size());
    });
}

SaveResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return WriteAtomically(path, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

SaveResult ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    return WriteAtomically(
        path, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); }, false);
}

SaveResult DeleteFileIfExists(const std::string& path) {
    struct stat st {};
    // Nothing there (or no folder for it): nothing to delete.
    if (::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return {};
    return Failure("Cannot delete", path, errno);
}

ExclusiveFileLock::ExclusiveFileLock(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = "cannot open the lock file \"" + lockPath + "\": " + std::strerror(errno);
        return;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        error_ = "cannot lock \"" + lockPath + "\": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    fd_ = fd;
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

TRodzajPliku CheckRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& error) {
    error.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot open \"" + path + "\": " + std::strerror(errno);
        return TRodzajPliku::Missing;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "\"" + path + "\" is not a regular file";
        return TRodzajPliku::NotRegular;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        error = "\"" + path + "\" is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
        return TRodzajPliku::TooLarge;
    }
    return TRodzajPliku::Regular;
}

bool ReadWholeRegularFile(const std::string& path, std::string& bytes, std::string& error) {
    bytes.clear();
    error.clear();
    // The kind is looked at before the file is opened; the descriptor is
    // checked again below, should the file be replaced in between.
    if (CheckRegularFile(path, UINT64_MAX, error) != TRodzajPliku::Regular) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "\"" + path + "\" is not a regular file";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    bool ok = true;
    while (ok && got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!ok) {
        bytes.clear();
        error = "cannot read \"" + path + "\" to its end";
    }
    return ok;
}

} // namespace pramik2
