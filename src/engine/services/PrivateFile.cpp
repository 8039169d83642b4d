/*
 * Opens files for the player alone and writes to them through descriptors that have one owner.
 * OpenPrivateFile opens first, checks the type on the open descriptor, and only then restores
 * blocking mode and sets mode 0600. A refusal closes the file and leaves its reason in `problem`.
 * WriteAll borrows a raw descriptor and does not close it.
 */
#include "PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// What keeps the game from taking `file`, of this type, as its own; empty for a regular file.
std::string Unfit(const std::filesystem::path& file, mode_t type) {
    if (S_ISREG(type)) return "";
    if (S_ISLNK(type)) return file.string() + " is a symbolic link, which the game does not follow";
    return file.string() + " is not a regular file";
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

FileDescriptor OpenPrivateFile(const std::filesystem::path& file, int flags, std::string& problem) {
    // Without O_NONBLOCK, opening a FIFO waits for the other end.
    FileDescriptor fd(::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat info {};
    if (!fd.IsOpen()) {
        // Kept before lstat, which may overwrite errno.
        const int error = errno;
        problem = ::lstat(file.c_str(), &info) == 0 ? Unfit(file, info.st_mode) : "";
        if (problem.empty()) problem = "cannot open " + file.string() + ": " + std::strerror(error);
        return {};
    }
    // Asks the descriptor, not the name, so the answer holds for the opened file even if the name
    // now leads elsewhere.
    problem = ::fstat(fd.Get(), &info) == 0 ? Unfit(file, info.st_mode) : "cannot read what " + file.string() + " is";
    if (!problem.empty()) return {};
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    ::fchmod(fd.Get(), 0600);
    return fd;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take only part: of 10 bytes with 4 written, the next round sends the other
        // 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace engine
