/*
 * Starts the tool as a child process for the tests and gathers its exit status or signal, its
 * output and its messages. SetUp gives each test a new folder. Start forks and execs with standard
 * output on a pipe and stderr in a file beside that folder; Finish drains the pipe, reaps the
 * process, then reads and removes the file. That file's name is the same for all runs of a test,
 * so one run has to be finished before the next starts if their messages are to stay apart. The
 * free functions supply child hooks, command prefixes and file helpers.
 */
#include "tool_fixture.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace wavemix {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A last line without a newline still counts, and empty text gives no lines at all.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> EntriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::function<void()> LimitFileSize(long bytes) {
    return [bytes] {
        // Passing the limit raises SIGXFSZ, which by default kills the process. Ignored, it makes
        // the write fail with an error instead, and the setting survives exec. It has to come
        // after Start's reset of all signals, as a child hook does.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

std::vector<pid_t> ChildrenOf(pid_t pid) {
    const std::string id = std::to_string(pid);
    // Lists the children started by the process's main thread. If it cannot be read, the result is
    // empty.
    std::ifstream list("/proc/" + id + "/task/" + id + "/children");
    std::vector<pid_t> children;
    for (pid_t child; list >> child;) children.push_back(child);
    return children;
}

bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds succeeds without a
        // wait.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> StraceDelaying(const std::string& call, const std::string& delay,
                                        std::string& why) {
    // LeakSanitizer cannot work under ptrace; the sanitized tool's leaks are
    // checked by the other tests.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // The caller's sanitizer options come first because a later setting overrides an earlier one.
    // The closing "--" ends strace's own options, so the tool's command can follow.
    const std::vector<std::string> strace = {
        "env",    std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0",
        "strace", "-qq",
        "-o",     "/dev/null",
        "-e",     "trace=" + call,
        "-e",     "inject=" + call + ":" + delay,
        "--"};
    // A trial run finds out whether strace works here; if not, the caller gets an empty list and
    // the reason in `why`.
    if (std::system("strace -qq -o /dev/null -e trace=none true >/dev/null 2>&1") != 0) {
        why = "strace is missing or may not trace processes here";
        return {};
    }
    return strace;
}

void BecomeNobody() {
    // The user goes last: once it is given up, the process may no longer change its groups.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
}

fs::path ToolUnderTest() {
    const char* other = std::getenv("WAVEMIX_TOOL_UNDER_TEST");
    // The path is made absolute because a child hook may change the folder before exec. An empty
    // variable counts as unset.
    return other && *other ? fs::absolute(other) : fs::path(WAVEMIX_RENDER_PATH);
}

std::vector<std::string> ToolEmulator() {
    const char* emulator = std::getenv("WAVEMIX_TOOL_EMULATOR");
    std::vector<std::string> words;
    std::istringstream in(emulator ? emulator : "");
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

void RenderToolTest::SetUp() {
    char pattern[] = "/tmp/wavemix-render-test.XXXXXX";
    // mkdtemp writes the final name into the array, which therefore cannot be a constant string.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
}

void RenderToolTest::TearDown() {
    fs::remove_all(folder_);
    if (!programCopyFolder_.empty()) fs::remove_all(programCopyFolder_);
}

void RenderToolTest::ExpectUsageErrors(const std::vector<UsageErrorCase>& cases) {
    const std::function<void()> inFolder = [this] {
        if (chdir(folder_.c_str()) != 0) _exit(126);
    };
    for (const UsageErrorCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const RunResult run = Run(c.args, inFolder);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
        EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(FolderEntries().empty()) << "left " << FolderEntries().front();
    }
}

void RenderToolTest::RunCopyOthersCanReach() {
    // After the first call program_ already names the copy.
    if (!programCopyFolder_.empty()) return;
    char pattern[] = "/tmp/wavemix-render-program.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    programCopyFolder_ = pattern;
    // mkdtemp creates the folder for its owner alone, so other users could not reach the copy
    // without this.
    ASSERT_EQ(chmod(pattern, 0755), 0);
    const fs::path copy = programCopyFolder_ / program_.filename();
    fs::copy_file(program_, copy);
    ASSERT_EQ(chmod(copy.c_str(), 0755), 0);
    program_ = copy;
}

RunResult RenderToolTest::Run(const std::vector<std::string>& args,
                              const std::function<void()>& inChild,
                              const std::vector<std::string>& wrapper) {
    return Finish(Start(args, inChild, wrapper));
}

StartedTool RenderToolTest::Start(const std::vector<std::string>& args,
                                  const std::function<void()>& inChild,
                                  const std::vector<std::string>& wrapper) {
    const fs::path errPath = folder_.string() + ".stderr";
    std::vector<std::string> copies = wrapper;
    copies.insert(copies.end(), emulator_.begin(), emulator_.end());
    copies.push_back(program_.string());
    copies.insert(copies.end(), args.begin(), args.end());
    const std::string program = copies.front();
    std::vector<char*> argv;
    // argv points into the strings of `copies`, which must not change from here until exec.
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    // Carries the child's errno when the tool cannot be started; closed
    // without a word by a successful exec.
    int execError[2];
    if (pipe(out) != 0 || pipe2(execError, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || dup2(out[1], 1) < 0 || dup2(err, 2) < 0) _exit(127);
        close(out[0]);
        close(out[1]);
        close(execError[0]);
        // Ignored signals would be inherited through exec, so the tool starts with default
        // handling whatever the test runner had set.
        for (int signal = 1; signal < NSIG; ++signal) std::signal(signal, SIG_DFL);
        // The tool's own English, whatever the caller's locale, unless the test
        // sets one.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
        // Runs last before exec, so that a hook can override the streams, signals and locale
        // prepared above.
        if (inChild) inChild();
        execvp(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t told = write(execError[1], &error, sizeof error);
        _exit(127);
    }
    // While the parent held these write ends open, neither the read below nor the one in Finish
    // would see the end of the pipe.
    close(out[1]);
    close(execError[1]);
    if (pid < 0) {
        ADD_FAILURE() << "could not start " << program;
        close(out[0]);
        close(execError[0]);
        return {};
    }
    int error = 0;
    ssize_t got;
    // Waits until exec closes the pipe, which reads as 0 bytes, or the child sends its errno. An
    // interrupted read is repeated.
    while ((got = read(execError[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(execError[0]);
    if (got == sizeof error) {
        ADD_FAILURE() << "could not start " << program << ": " << std::strerror(error);
    }
    // Returned even when exec failed, since the child still has to be reaped by Finish.
    return {pid, out[0]};
}

RunResult RenderToolTest::Finish(StartedTool tool) {
    RunResult result;
    if (tool.pid < 0) return result;
    char buffer[65536];
    // The pipe is emptied before waitpid; a tool with more output than the pipe holds would
    // otherwise block while the test waited for it to end.
    for (ssize_t n; (n = read(tool.outFd, buffer, sizeof buffer)) != 0;) {
        if (n > 0) result.out.append(buffer, static_cast<std::size_t>(n));
        if (n < 0 && errno != EINTR) break;
    }
    close(tool.outFd);
    int status = 0;
    if (waitpid(tool.pid, &status, 0) != tool.pid) {
        ADD_FAILURE() << "lost the tool's process";
        return result;
    }
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    const fs::path errPath = folder_.string() + ".stderr";
    result.err = ReadWhole(errPath);
    fs::remove(errPath);
    return result;
}

}  // namespace wavemix
