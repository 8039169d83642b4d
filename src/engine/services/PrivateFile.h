#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }

private:
    int Release();
    int fd_ = -1;
};

// Opens a file of the player's data folder, with open's `flags` (O_RDWR, O_CREAT, ...), for the
// player alone: mode 0600 whatever the umask or the mode it had. Only a regular file is taken, and a
// symbolic link is never followed, so that nothing put in the file's place can turn the game's
// writes, or its change of mode, onto another file, nor hold the game up in open() as a FIFO would.
// When it refuses, or cannot open the file, nothing is open and `problem` names the file and says why.
FileDescriptor OpenPrivateFile(const std::filesystem::path& file, int flags, std::string& problem);

// Writes the whole text; false when it stops short (a full disk), perhaps with part of it written.
bool WriteAll(int fd, std::string_view text);

}  // namespace engine
