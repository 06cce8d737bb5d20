/*
 * Maps an errno value to a phrase for the user: a fixed wording for the listed values, and for the
 * rest strerror's text with a lowered first letter, so that both kinds read alike inside a
 * sentence.
 */
#include "plain_error.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace wavemix {

std::string PlainError(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return "no space left on the device";
        case EDQUOT:
            return "the disk quota is used up";
        case EFBIG:
            return "the file would exceed the file size limit";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EROFS:
            return "the file system is read-only";
        case EISDIR:
            return "it is a folder";
        case ENOTDIR:
            return "a part of the path is not a folder";
        case ENOENT:
            return "no such file or folder";
        case ENAMETOOLONG:
            return "the name is too long";
        case ELOOP:
            return "too many symbolic links";
        case ENOMEM:
            return "out of memory";
        case ENXIO:
            return "nothing receives data there";
        case ETXTBSY:
            return "the file is a running program";
        case EIO:
            return "input/output error on the device";
        default:
            break;
    }
    // Copied into a string at once, since a later strerror call may overwrite the text it
    // returned.
    std::string text = std::strerror(errorNumber);
    // "Broken pipe" becomes "broken pipe". The cast matters because tolower is undefined for a
    // negative char.
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace wavemix
