// A new file beside its target that appears under the target's name only
// when complete. Where the file system allows, it has no name while it is
// written, so that nothing is left whatever ends the process, SIGKILL
// included; elsewhere it has a short unique name and is removed again unless
// put in place, also when a catchable signal ends the process.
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
    // Flushes the content to the disk; 0 or errno.
    int Sync();
    // Closes the file and gives it the name `name` in the same folder, in
    // place of any file of that name; 0 or errno.
    int PutInPlace(const std::string& name);

  private:
    int CreateNamed();
    int LinkOnto(const std::string& name);

    int folderFd_;
    int fd_ = -1;
    bool unnamed_ = false;
    std::string name_;  // a named file's, empty when there is no file to remove
    int slot_ = -1;     // where the named file is watched
};

}  // namespace wavemix
