#include "temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "temporary_file_cleanup.h"

namespace wavemix {
namespace {

// Short, so that it fits in every folder that holds the target: a name the
// file system accepts for the target must not fail here because of length.
std::string CandidateName(std::mt19937& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".wavemix-";
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Whether `error` from an O_TMPFILE open means that the file system or the
// kernel lacks unnamed files, rather than that the folder takes no file.
bool LacksUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT;
}

}  // namespace

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) {
        const FatalSignalsHeld held;
        unlinkat(folderFd_, name_.c_str(), 0);
        ForgetTemporary(slot_);
    }
}

int TemporaryFile::Create() {
    RemoveTemporaryOnFatalSignals();
    fd_ = openat(folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ < 0) return LacksUnnamedFiles(errno) ? CreateNamed() : errno;
    // Linking an unnamed file needs its /proc entry, unless the process may
    // read any file.
    struct stat entry {};
    if (stat(ProcPath(fd_).c_str(), &entry) == 0) {
        unnamed_ = true;
        return 0;
    }
    close(fd_);
    fd_ = -1;
    return CreateNamed();
}

int TemporaryFile::CreateNamed() {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = CandidateName(random);
        // Made and watched in one step, so that no signal can come between.
        const FatalSignalsHeld held;
        const int slot = WatchTemporary(folderFd_, name.c_str());
        if (slot < 0) return EAGAIN;
        fd_ = openat(folderFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     0600);
        if (fd_ >= 0) {
            name_ = std::move(name);
            slot_ = slot;
            return 0;
        }
        const int failure = errno;
        ForgetTemporary(slot);
        if (failure != EEXIST) return failure;
    }
    return EEXIST;
}

int TemporaryFile::Sync() {
    return fsync(fd_) == 0 ? 0 : errno;
}

// Links the unnamed file as `name`, which must not exist; 0 or errno.
int TemporaryFile::LinkOnto(const std::string& name) {
    return linkat(AT_FDCWD, ProcPath(fd_).c_str(), folderFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0
               ? 0
               : errno;
}

int TemporaryFile::PutInPlace(const std::string& name) {
    const FatalSignalsHeld held;
    if (unnamed_) {
        int failure = LinkOnto(name);
        // A link cannot replace a file: the replacement gets a name of its
        // own for the moment of the rename, with the signals held back.
        if (failure == EEXIST) {
            std::mt19937 random(std::random_device{}());
            for (int attempt = 0; attempt < 100 && failure == EEXIST; ++attempt) {
                name_ = CandidateName(random);
                failure = LinkOnto(name_);
            }
            if (failure != 0) {
                name_.clear();
                return failure;
            }
            slot_ = WatchTemporary(folderFd_, name_.c_str());
            if (renameat(folderFd_, name_.c_str(), folderFd_, name.c_str()) != 0) return errno;
            ForgetTemporary(slot_);
            name_.clear();
        } else if (failure != 0) {
            return failure;
        }
        const int closed = close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return closed;
    }
    int failure = close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    if (failure != 0) return failure;
    if (renameat(folderFd_, name_.c_str(), folderFd_, name.c_str()) != 0) return errno;
    name_.clear();
    ForgetTemporary(slot_);
    return 0;
}

}  // namespace wavemix
