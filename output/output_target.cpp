#include "output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "fd_sink.h"
#include "memory_sink.h"
#include "plain_error.h"
#include "temporary_file.h"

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

std::string CannotWrite(const std::string& target, const std::string& reason) {
    return "cannot write " + target + ": " + reason;
}

// The failure of an encoding into `sink`: the sink's own error if it failed.
std::string EncodingFailure(const std::string& target, int sinkError, const std::string& reason) {
    return CannotWrite(target, sinkError != 0 ? PlainError(sinkError) : reason);
}

bool Stream(int fd, const std::string& target, const Encoder& encode, std::string& error) {
    FdSink sink(fd);
    std::string reason;
    if (encode(sink, reason)) return true;
    error = EncodingFailure(target, sink.ErrorNumber(), reason);
    return false;
}

// Encodes in memory first; only a complete picture touches the file. Space
// is reserved before the first byte is written, so that a full disk or a
// size limit is found while the old content is still whole.
bool Overwrite(int fd, const std::string& target, const Encoder& encode, std::string& error) {
    MemorySink memory;
    std::string reason;
    if (!encode(memory, reason)) {
        error = EncodingFailure(target, memory.OutOfMemory() ? ENOMEM : 0, reason);
        return false;
    }
    const std::vector<unsigned char>& bytes = memory.Bytes();
    const off_t size = static_cast<off_t>(bytes.size());
    struct stat info {};
    int failure = fstat(fd, &info) == 0 ? 0 : errno;
    if (failure == 0 && size > info.st_size) {
        failure = posix_fallocate(fd, 0, size);
        // A file system without reservations is written all the same.
        if (failure == EOPNOTSUPP || failure == EINVAL) failure = 0;
    }
    FdSink sink(fd);
    if (failure == 0 && !sink.Write(bytes.data(), bytes.size())) failure = sink.ErrorNumber();
    if (failure == 0 && ftruncate(fd, size) != 0) failure = errno;
    if (failure == 0 && fsync(fd) != 0) failure = errno;
    if (failure != 0) error = CannotWrite(target, PlainError(failure));
    return failure == 0;
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

enum class Replaced { kDone, kFailed, kWriteInPlace };

// Writes a temporary file in `folderFd` and renames it onto `name`. Asks
// for the old file to be written in place instead when the folder takes no
// new file or the new file could not be given the old one's owner and group.
Replaced Replace(int folderFd, const std::string& name, const struct stat* old,
                 const std::string& target, const Encoder& encode, std::string& error) {
    TemporaryFile temporary(folderFd);
    if (const int failure = temporary.Create(); failure != 0) {
        if (old && (failure == EACCES || failure == EPERM || failure == EROFS)) {
            return Replaced::kWriteInPlace;
        }
        error = CannotWrite(target, PlainError(failure));
        return Replaced::kFailed;
    }
    const int fd = temporary.Fd();
    if (old && (old->st_uid != geteuid() || old->st_gid != getegid()) &&
        fchown(fd, old->st_uid, old->st_gid) != 0) {
        return Replaced::kWriteInPlace;
    }
    if (fchmod(fd, old ? old->st_mode & 0777 : NewFileMode()) != 0) {
        error = CannotWrite(target, PlainError(errno));
        return Replaced::kFailed;
    }
    if (!Stream(fd, target, encode, error)) return Replaced::kFailed;
    int failure = temporary.SyncAndClose();
    if (failure == 0) failure = temporary.RenameOnto(name);
    if (failure != 0) {
        error = CannotWrite(target, PlainError(failure));
        return Replaced::kFailed;
    }
    // Makes the rename itself last; some file systems cannot sync a folder.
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
bool WriteRegular(const std::string& path, const struct stat* old, int oldFd,
                  const std::string& target, const Encoder& encode, std::string& error) {
    std::string folder;
    std::string name;
    SplitPath(path, folder, name);
    if (name.empty()) {
        error = CannotWrite(target, "the name ends in a slash, as a folder's does");
        return false;
    }
    const int folderFd = OpenFolder(folder);
    if (folderFd < 0) {
        const int failure = errno;
        error = CannotWrite(target, failure == ENOENT ? "the folder " + folder + " does not exist"
                                    : failure == ENOTDIR ? folder + " is not a folder"
                                                         : PlainError(failure));
        return false;
    }
    const FdCloser folderCloser(folderFd);
    // Only root can give a replacement another user's file's owner.
    const bool keepTheFile =
        old && (old->st_nlink > 1 || (old->st_uid != geteuid() && geteuid() != 0));
    if (keepTheFile) return Overwrite(oldFd, target, encode, error);
    switch (Replace(folderFd, name, old, target, encode, error)) {
        case Replaced::kDone:
            return true;
        case Replaced::kFailed:
            return false;
        case Replaced::kWriteInPlace:
            break;
    }
    return Overwrite(oldFd, target, encode, error);
}

}  // namespace

bool WriteOutput(const std::string& target, const Encoder& encode, std::string& error) {
    if (target == "-") return Stream(STDOUT_FILENO, "standard output", encode, error);

    // Opening for writing is the test a cp makes: it refuses what the user may
    // not write, and changes nothing, since it neither creates nor truncates.
    const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int failure = errno;
        struct stat link {};
        if (failure == EISDIR) {
            error = target + " is a folder";
        } else if (failure != ENOENT) {
            error = CannotWrite(target, PlainError(failure));
        } else if (lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            error = CannotWrite(target, "it is a symbolic link to a file that does not exist");
        } else {
            return WriteRegular(target, nullptr, -1, target, encode, error);
        }
        return false;
    }
    const FdCloser closer(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        error = CannotWrite(target, PlainError(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) return Stream(fd, target, encode, error);

    // The file that a symbolic link leads to is replaced, not the link.
    char resolved[PATH_MAX];
    const std::string path = realpath(target.c_str(), resolved) ? resolved : target;
    return WriteRegular(path, &info, fd, target, encode, error);
}

}  // namespace wavemix
