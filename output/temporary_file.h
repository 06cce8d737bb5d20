// A new file with a short unique name, removed again unless renamed into
// place, also when a signal ends the process.
#pragma once

#include <string>

namespace wavemix {

class TemporaryFile {
  public:
    // The file will be made in the open folder `folderFd`, which must stay
    // open while this object lives.
    explicit TemporaryFile(int folderFd) : folderFd_(folderFd) {}
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file, readable and writable by its owner only; 0 or errno.
    int Create();
    int Fd() const { return fd_; }
    // Flushes the content to the disk and closes the file; 0 or errno.
    int SyncAndClose();
    // Renames the closed file onto `name` in the same folder; 0 or errno.
    int RenameOnto(const std::string& name);

  private:
    int folderFd_;
    int fd_ = -1;
    std::string name_;  // empty when there is no file to remove
};

}  // namespace wavemix
