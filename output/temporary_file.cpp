#include "temporary_file.h"

#include <fcntl.h>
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

}  // namespace

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) {
        const FatalSignalsHeld held;
        unlinkat(folderFd_, name_.c_str(), 0);
        ForgetTemporary();
    }
}

int TemporaryFile::Create() {
    RemoveTemporaryOnFatalSignals();
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = CandidateName(random);
        // Made and watched in one step, so that no signal can come between.
        const FatalSignalsHeld held;
        fd_ = openat(folderFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     0600);
        if (fd_ >= 0) {
            name_ = std::move(name);
            WatchTemporary(folderFd_, name_.c_str());
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int TemporaryFile::SyncAndClose() {
    int error = fsync(fd_) == 0 ? 0 : errno;
    if (close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    return error;
}

int TemporaryFile::RenameOnto(const std::string& name) {
    const FatalSignalsHeld held;
    if (renameat(folderFd_, name_.c_str(), folderFd_, name.c_str()) != 0) return errno;
    name_.clear();
    ForgetTemporary();
    return 0;
}

}  // namespace wavemix
