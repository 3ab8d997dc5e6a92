#include "weightsfile.h"

#include "catalogue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace options {

using birthday::filled;
using birthday::translated;

namespace {

// Weights files larger than this are refused after reading no more than one byte past it:
// 100,000 lines of "12,31,<19 digits>".
constexpr std::size_t kMostWeightBytes = 4 << 20;

// Returns why a file of mode, not a regular file, is not read, with %1 for its name.
std::string notReadText(mode_t mode)
{
    if (S_ISDIR(mode))
        return translated("%1 is a folder, not a file of counts");
    if (S_ISFIFO(mode))
        return translated("%1 is a named pipe, not a file of counts");
    if (S_ISSOCK(mode))
        return translated("%1 is a socket, not a file of counts");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return translated("%1 is a device, not a file of counts");
    return translated("%1 is not a regular file of counts");
}

// Returns the system's reason that a file could not be read, with %1 for its name.
std::string failureText(int number)
{
    // TRANSLATORS: %1 is what a message is about (an option, or a file's name), %2 what is
    // wrong with it: "No such file or directory".
    return filled(translated("%1: %2"), {"%1", std::strerror(number)});
}

} // namespace

// Only a regular file is read: opening a named pipe could wait for a writer for ever, and a
// device such as /dev/zero never ends, so both are refused at once.
std::shared_ptr<const std::string> readWeightsFile(const std::string &path, std::string &error)
{
    struct stat status
    { };
    if (stat(path.c_str(), &status) != 0) {
        error = failureText(errno);
        return nullptr;
    }
    const auto notRegular = [&](mode_t mode) {
        error = notReadText(mode);
        return nullptr;
    };
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    // Without blocking, in case the name came to mean a pipe after the look above.
    const struct Descriptor
    {
        int fd;
        ~Descriptor()
        {
            if (fd >= 0)
                close(fd);
        }
    } file {open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    const int fd = file.fd;
    if (fd < 0) {
        error = failureText(errno);
        return nullptr;
    }
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    std::string text(kMostWeightBytes + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t read = ::read(fd, text.data() + got, text.size() - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            error = translated("%1 cannot be read");
            return nullptr;
        }
        if (read == 0)
            break;
        got += std::size_t(read);
    }
    text.resize(got);
    if (text.size() > kMostWeightBytes) {
        error = translated("%1 is larger than 4 MiB");
        return nullptr;
    }
    return std::make_shared<const std::string>(std::move(text));
}

} // namespace options
