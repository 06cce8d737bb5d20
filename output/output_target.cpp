#include "output_target.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "fd_sink.h"
#include "memory_sink.h"
#include "temporary_file.h"
#include "temporary_file_cleanup.h"

namespace wavemix {
namespace {

class FdCloser {
  public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() {
        if (fd_ >= 0) close(fd_);
    }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

  private:
    int fd_;
};

// Writes through a descriptor fails for the reasons that these describe.
class Failing {
  public:
    Failing(const std::string& target, OutputFailure& failure)
        : target_(target), failure_(failure) {}

    bool Fail(OutputFailure::Cause cause, int errorNumber = 0, std::string folder = {}) {
        failure_ = {cause, errorNumber, target_, std::move(folder), {}};
        return false;
    }
    bool System(int errorNumber) { return Fail(OutputFailure::Cause::kSystem, errorNumber); }
    // The failure of an encoding into a sink: the sink's own error if it failed.
    bool Encoding(int sinkError, std::string reason) {
        if (sinkError == EAGAIN) return Fail(OutputFailure::Cause::kReaderStalled);
        if (sinkError != 0) return System(sinkError);
        failure_ = {OutputFailure::Cause::kEncoder, 0, target_, {}, std::move(reason)};
        return false;
    }

  private:
    const std::string& target_;
    OutputFailure& failure_;
};

bool Stream(FdSink sink, const Encoder& encode, Failing& failing) {
    std::string reason;
    if (encode(sink, reason)) return true;
    return failing.Encoding(sink.ErrorNumber(), std::move(reason));
}

// Takes the advisory lock of a file, so that writers of the file that
// replace its content take turns; with `giveUp`, waits in steps. 0 or errno.
int Lock(int fd, const GiveUp& giveUp) {
    const int mode = giveUp ? LOCK_EX | LOCK_NB : LOCK_EX;
    while (flock(fd, mode) != 0) {
        if (errno == EWOULDBLOCK) {
            poll(nullptr, 0, 100);
            if (giveUp()) return EWOULDBLOCK;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

class FileLock {
  public:
    explicit FileLock(int fd) : fd_(fd) {}
    ~FileLock() { flock(fd_, LOCK_UN); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int fd_;
};

// Encodes in memory first; only a complete picture touches the file. Space
// is reserved before the first byte is written, so that a full disk or a
// size limit is found while the old content is still whole. The replacement
// itself happens under the file's lock with the fatal signals held back.
bool Overwrite(int fd, const Encoder& encode, const GiveUp& giveUp, Failing& failing) {
    MemorySink memory;
    std::string reason;
    if (!encode(memory, reason)) return failing.Encoding(memory.OutOfMemory() ? ENOMEM : 0, reason);
    const std::vector<unsigned char>& bytes = memory.Bytes();
    const off_t size = static_cast<off_t>(bytes.size());
    if (const int failure = Lock(fd, giveUp); failure == EWOULDBLOCK) {
        return failing.Fail(OutputFailure::Cause::kBusy);
    } else if (failure != 0) {
        return failing.System(failure);
    }
    const FileLock lock(fd);
    struct stat info {};
    int failure = fstat(fd, &info) == 0 ? 0 : errno;
    if (failure == 0 && size > info.st_size) {
        failure = posix_fallocate(fd, 0, size);
        // A file system without reservations is written all the same.
        if (failure == EOPNOTSUPP || failure == EINVAL) failure = 0;
    }
    if (failure == 0) {
        const FatalSignalsHeld held;
        FdSink sink(fd);
        if (!sink.Write(bytes.data(), bytes.size())) failure = sink.ErrorNumber();
        if (failure == 0 && ftruncate(fd, size) != 0) failure = errno;
        if (failure == 0 && fsync(fd) != 0) failure = errno;
    }
    return failure == 0 || failing.System(failure);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

enum class Replaced { kDone, kFailed, kWriteInPlace };

// Writes a new file in `folderFd` and puts it in place as `name`. Asks for
// the old file to be written in place instead when the folder takes no new
// file or the new file could not be given the old one's owner and group.
Replaced Replace(int folderFd, const std::string& name, const struct stat* old,
                 const Encoder& encode, Failing& failing) {
    TemporaryFile temporary(folderFd);
    if (const int failure = temporary.Create(); failure != 0) {
        if (old && (failure == EACCES || failure == EPERM || failure == EROFS)) {
            return Replaced::kWriteInPlace;
        }
        failing.System(failure);
        return Replaced::kFailed;
    }
    const int fd = temporary.Fd();
    if (old && (old->st_uid != geteuid() || old->st_gid != getegid()) &&
        fchown(fd, old->st_uid, old->st_gid) != 0) {
        return Replaced::kWriteInPlace;
    }
    if (fchmod(fd, old ? old->st_mode & 0777 : NewFileMode()) != 0) {
        failing.System(errno);
        return Replaced::kFailed;
    }
    if (!Stream(FdSink(fd), encode, failing)) return Replaced::kFailed;
    int failure = temporary.Sync();
    if (failure == 0) failure = temporary.PutInPlace(name);
    if (failure != 0) {
        failing.System(failure);
        return Replaced::kFailed;
    }
    // Makes the new name itself last; some file systems cannot sync a folder.
    fsync(folderFd);
    return Replaced::kDone;
}

// The folder part and the name part of a path; "." for a bare name.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

int OpenFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be entered but not listed still takes files.
    if (fd < 0 && errno == EACCES) return open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

// A regular file at `path`, which names no symbolic link; `old` and `oldFd`
// describe the existing file, or are null and -1 for a new one.
bool WriteRegular(const std::string& path, const struct stat* old, int oldFd, const Encoder& encode,
                  const GiveUp& giveUp, Failing& failing) {
    std::string folder;
    std::string name;
    SplitPath(path, folder, name);
    if (name.empty()) return failing.Fail(OutputFailure::Cause::kSlashAtEnd);
    const int folderFd = OpenFolder(folder);
    if (folderFd < 0) {
        const int failure = errno;
        if (failure == ENOENT) return failing.Fail(OutputFailure::Cause::kNoFolder, 0, folder);
        if (failure == ENOTDIR) return failing.Fail(OutputFailure::Cause::kNotAFolder, 0, folder);
        return failing.System(failure);
    }
    const FdCloser folderCloser(folderFd);
    // Only root can give a replacement another user's file's owner.
    const bool keepTheFile =
        old && (old->st_nlink > 1 || (old->st_uid != geteuid() && geteuid() != 0));
    if (keepTheFile) return Overwrite(oldFd, encode, giveUp, failing);
    switch (Replace(folderFd, name, old, encode, failing)) {
        case Replaced::kDone:
            return true;
        case Replaced::kFailed:
            return false;
        case Replaced::kWriteInPlace:
            break;
    }
    return Overwrite(oldFd, encode, giveUp, failing);
}

// Opens an existing target for writing; -1 with errno set otherwise. With
// `giveUp`, a FIFO without a reader is waited for in steps, and the
// descriptor does not block.
int OpenTarget(const std::string& target, const GiveUp& giveUp) {
    constexpr int kFlags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    if (!giveUp) return open(target.c_str(), kFlags);
    for (;;) {
        const int fd = open(target.c_str(), kFlags | O_NONBLOCK);
        if (fd >= 0 || errno != ENXIO) return fd;
        poll(nullptr, 0, 100);
        if (giveUp()) {
            errno = ENXIO;
            return -1;
        }
    }
}

}  // namespace

bool WriteOutput(const std::string& target, const Encoder& encode, OutputFailure& failure,
                 const GiveUp& giveUp) {
    if (target == "-") {
        const std::string name = "standard output";
        Failing failing(name, failure);
        return Stream(FdSink(STDOUT_FILENO), encode, failing);
    }
    Failing failing(target, failure);

    // Opening for writing is the test a cp makes: it refuses what the user may
    // not write, and changes nothing, since it neither creates nor truncates.
    const int fd = OpenTarget(target, giveUp);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        if (error == EISDIR) return failing.Fail(OutputFailure::Cause::kFolder);
        if (error == ENXIO && giveUp) return failing.Fail(OutputFailure::Cause::kNobodyReads);
        if (error != ENOENT) return failing.System(error);
        if (lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            return failing.Fail(OutputFailure::Cause::kDanglingLink);
        }
        return WriteRegular(target, nullptr, -1, encode, giveUp, failing);
    }
    const FdCloser closer(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0) return failing.System(errno);
    if (!S_ISREG(info.st_mode)) return Stream(FdSink(fd, giveUp), encode, failing);

    // The file that a symbolic link leads to is replaced, not the link.
    char resolved[PATH_MAX];
    const std::string path = realpath(target.c_str(), resolved) ? resolved : target;
    return WriteRegular(path, &info, fd, encode, giveUp, failing);
}

}  // namespace wavemix
