#include "png_file.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace wavemix {
namespace {

// The temporary file being written, for the signal handler: an interrupted
// run removes it instead of leaving it next to the picture.
std::atomic<const char*> pendingTemporary{nullptr};

extern "C" void RemoveTemporaryAndDie(int signal) {
    if (const char* path = pendingTemporary.load()) unlink(path);
    // The signal stays blocked until the handler returns; then the default
    // action ends the process with the usual status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RemoveTemporaryOnSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndDie;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

std::string SystemError(int number) {
    return std::strerror(number);
}

struct PngErrorContext {
    std::string* message;
};

extern "C" void OnPngError(png_structp png, png_const_charp text) {
    auto* context = static_cast<PngErrorContext*>(png_get_error_ptr(png));
    *context->message = text;
    png_longjmp(png, 1);
}

extern "C" void OnPngWarning(png_structp, png_const_charp) {}

// 8-bit RGB rows from the surface's 0xFFRRGGBB words. Nothing with a
// destructor may be created after setjmp: libpng leaves by longjmp on error.
bool WritePngRows(std::FILE* file, const DrawingSurface& surface, std::string& error) {
    const int width = surface.Width();
    const int height = surface.Height();
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    PngErrorContext context{&error};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnPngError, OnPngWarning);
    if (png == nullptr) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::uint32_t* pixels = surface.Pixels();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* words = pixels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t word = words[x];
            row[3 * x] = static_cast<png_byte>(word >> 16);
            row[3 * x + 1] = static_cast<png_byte>(word >> 8);
            row[3 * x + 2] = static_cast<png_byte>(word);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes the whole file through fd and closes it; false with `error` set on
// any failure, including one that only shows when the data reaches the disk.
bool WriteAndClose(int fd, const DrawingSurface& surface, std::string& error) {
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        error = SystemError(errno);
        close(fd);
        return false;
    }
    bool ok = WritePngRows(file, surface, error);
    if (ok && std::fflush(file) != 0) {
        error = SystemError(errno);
        ok = false;
    }
    if (ok && fsync(fileno(file)) != 0) {
        error = SystemError(errno);
        ok = false;
    }
    if (std::fclose(file) != 0 && ok) {
        error = SystemError(errno);
        ok = false;
    }
    return ok;
}

// A new file gets the mode that open() would have given it.
void SetDefaultMode(int fd) {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
}

}  // namespace

bool WritePngFile(const std::string& path, const DrawingSurface& surface, std::string& error) {
    // The temporary file lives in the target's folder so that the rename
    // stays within one file system and replaces the target in one step.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + "." + base + ".XXXXXX";

    RemoveTemporaryOnSignals();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot create a file in the folder of " + path + ": " + SystemError(errno);
        return false;
    }
    pendingTemporary.store(temporary.c_str());
    SetDefaultMode(fd);

    std::string reason;
    bool ok = WriteAndClose(fd, surface, reason);
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        reason = SystemError(errno);
        ok = false;
    }
    if (!ok) {
        unlink(temporary.c_str());
        error = "cannot write " + path + ": " + reason;
    }
    pendingTemporary.store(nullptr);
    return ok;
}

}  // namespace wavemix
