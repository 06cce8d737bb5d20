// Runs wavemix-render as a separate program in a scratch folder: exit status,
// standard output and error, and the files it leaves behind.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wavemix {

namespace fs = std::filesystem;

// Root may write anywhere, so tests that need a refusal run the tool as nobody.
constexpr uid_t kNobody = 65534;

struct RunResult {
    int exitStatus = -1;  // -1 if the program did not exit normally
    int signal = 0;       // the signal that ended it, if one did
    std::string out;
    std::string err;
};

// A tool started and not yet waited for.
struct StartedTool {
    pid_t pid = -1;
    int outFd = -1;  // the read end of its standard output
};

std::string ReadWhole(const fs::path& path);
std::vector<std::string> SplitLines(const std::string& text);
// The names in `folder`, sorted.
std::vector<std::string> EntriesOf(const fs::path& folder);

// For Run's `inChild`: every write beyond `bytes` fails with EFBIG, as on a
// full disk.
std::function<void()> LimitFileSize(long bytes);

// The processes that `pid` started and that still run.
std::vector<pid_t> ChildrenOf(pid_t pid);

// Waits, up to a minute, until `condition` holds; false if it never did.
bool WaitFor(const std::function<bool()>& condition);

// strace's arguments that run the tool with each call of `call` delayed by
// `delay` (strace's inject syntax, such as "delay_exit=2s") and otherwise as
// it would run; empty, with `why` set, where strace is missing or may not
// trace here.
std::vector<std::string> StraceDelaying(const std::string& call, const std::string& delay,
                                        std::string& why);

// For Run's `inChild`, as root: goes on as nobody, without root's groups.
void BecomeNobody();

// The tool that the tests run: this build's, unless WAVEMIX_TOOL_UNDER_TEST
// names another, such as a cross-built one.
fs::path ToolUnderTest();
// The program with its arguments that runs that tool, such as qemu for a
// cross-built one (WAVEMIX_TOOL_EMULATOR, split at spaces); empty if none.
std::vector<std::string> ToolEmulator();

// A command line that the tool must refuse, and what its message must name.
struct UsageErrorCase {
    std::vector<std::string> args;
    std::string mention;
};

// A fresh empty folder per test, removed afterwards.
class RenderToolTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the tool with `args`. Standard output is a pipe, read to its end;
    // standard error goes to a file beside the scratch folder. `inChild` runs
    // in the new process just before the tool starts, with the signal
    // dispositions already those of a plain shell and no locale set. `wrapper`, if given, is a
    // program with its arguments that runs the tool, such as strace.
    RunResult Run(const std::vector<std::string>& args,
                  const std::function<void()>& inChild = nullptr,
                  const std::vector<std::string>& wrapper = {});
    StartedTool Start(const std::vector<std::string>& args,
                      const std::function<void()>& inChild = nullptr,
                      const std::vector<std::string>& wrapper = {});
    RunResult Finish(StartedTool tool);

    std::vector<std::string> FolderEntries() const { return EntriesOf(folder_); }

    // From now on runs a copy of the tool in a fresh folder that every user
    // may enter: the build folder may lie where only its owner can go, and a
    // tool that cannot start would fail the test for the wrong reason.
    void RunCopyOthersCanReach();

    // Runs each case in the scratch folder, so that relative names land
    // there: status 2, one line of standard error naming the trouble,
    // nothing on standard output, no file.
    void ExpectUsageErrors(const std::vector<UsageErrorCase>& cases);

    fs::path folder_;

  private:
    fs::path program_ = ToolUnderTest();
    const std::vector<std::string> emulator_ = ToolEmulator();
    fs::path programCopyFolder_;
};

}  // namespace wavemix
