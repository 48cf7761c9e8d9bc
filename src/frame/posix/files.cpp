// The file calls of the platform layer on POSIX systems (Linux, and the browser's emscripten).
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "frame/platform.h"

namespace zomp::platform {
namespace {

FileStatus statusFrom(const struct stat& entry) {
  FileStatus status;
  const mode_t mode = entry.st_mode;
  if (S_ISREG(mode)) {
    status.kind = EntryKind::regular;
  } else if (S_ISDIR(mode)) {
    status.kind = EntryKind::directory;
  } else if (S_ISFIFO(mode)) {
    status.kind = EntryKind::pipe;
  } else if (S_ISSOCK(mode)) {
    status.kind = EntryKind::socket;
  } else if (S_ISCHR(mode) || S_ISBLK(mode)) {
    status.kind = EntryKind::device;
  }
  status.size = static_cast<std::uint64_t>(entry.st_size);
  status.permissions = mode & 07777;
  status.owner = entry.st_uid;
  status.group = entry.st_gid;
  return status;
}

// The directory entry itself is written out, so that a rename survives a power cut.
void flushDirectoryOf(const std::string& file) {
  const std::string folder = std::filesystem::path(file).parent_path().string();
  const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (directory < 0) return;
  ::fsync(directory);
  ::close(directory);
}

}  // namespace

int statusOf(const std::string& name, FileStatus& status) {
  struct stat entry {};
  if (::stat(name.c_str(), &entry) != 0) return -1;
  status = statusFrom(entry);
  return 0;
}

int entryStatusOf(const std::string& name, FileStatus& status) {
  struct stat entry {};
  if (::lstat(name.c_str(), &entry) != 0) return -1;
  status = statusFrom(entry);
  return 0;
}

int statusOf(int fd, FileStatus& status) {
  struct stat entry {};
  if (::fstat(fd, &entry) != 0) return -1;
  status = statusFrom(entry);
  return 0;
}

int openWithoutWaiting(const std::string& name, bool forWriting) {
  // O_NONBLOCK keeps a pipe from waiting for its other end.
  return ::open(name.c_str(),
                (forWriting ? O_WRONLY : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
}

void readyFile(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}

// A link or a hard-linked file of that name is never written through.
int createNewFile(const std::string& name) {
  return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// The lock is taken at once after the making; a sweeper that came between took the file away,
// which its count of names shows.
int createOwnFile(const std::string& name) {
  const int fd = createNewFile(name);
  if (fd < 0) return -1;
  struct stat made {};
  // A file system without locks leaves the file unmarked: no sweeper can take it then either.
  const bool locked = ::flock(fd, LOCK_EX) == 0;
  if (locked && (::fstat(fd, &made) != 0 || made.st_nlink == 0)) {
    ::close(fd);
    errno = EEXIST;
    return -1;
  }
  return fd;
}

// The name must still be the file that was locked: a writer that finished in the meantime
// has renamed it, and the name may since hold another writer's new file.
int removeAbandonedFile(const std::string& name) {
  struct stat entry {};
  if (::lstat(name.c_str(), &entry) != 0) return -1;
  if (!S_ISREG(entry.st_mode) || entry.st_nlink != 1) {
    errno = EPERM;
    return -1;
  }
  const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened {
  }, now{};
  int result = -1;
  if (::fstat(fd, &opened) == 0 && opened.st_ino == entry.st_ino && opened.st_dev == entry.st_dev &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(name.c_str(), &now) == 0 &&
      now.st_ino == entry.st_ino && now.st_dev == entry.st_dev) {
    result = ::unlink(name.c_str());
  }
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

int removeFile(const std::string& name) {
  return ::unlink(name.c_str());
}

int closeFile(int fd) {
  return ::close(fd);
}

long readSome(int fd, char* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

long writeSome(int fd, const char* bytes, std::size_t size) {
  return ::write(fd, bytes, size);
}

long writeAt(int fd, const char* bytes, std::size_t size, std::uint64_t offset) {
  return ::pwrite(fd, bytes, size, static_cast<off_t>(offset));
}

int reserveRoom(int fd, std::uint64_t from, std::uint64_t length) {
  return ::posix_fallocate(fd, static_cast<off_t>(from), static_cast<off_t>(length));
}

int cutFile(int fd, std::uint64_t size) {
  return ::ftruncate(fd, static_cast<off_t>(size));
}

int flushToDisk(int fd) {
  return ::fsync(fd);
}

int takeOver(int fd, const FileStatus& old) {
  // Owner first: changing it may clear a set-group bit that the mode then puts back. An owner
  // that this user may not give stays as it is.
  [[maybe_unused]] const int ownerGiven = ::fchown(fd, old.owner, old.group);
  return ::fchmod(fd, old.permissions);
}

int replaceFile(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return errno;
  flushDirectoryOf(to);
  return 0;
}

int replaceOwnFile(int fd, const std::string& from, const std::string& to) {
  const int error = replaceFile(from, to);
  ::close(fd);
  return error;
}

std::FILE* streamOf(int fd, const char* mode) {
  return ::fdopen(fd, mode);
}

void useBinaryMode(int) {}  // every stream passes its bytes unchanged

bool makeFreshFolder(std::string& pattern) {
  return ::mkdtemp(pattern.data()) != nullptr;
}

// An empty TMPDIR is one not set, as for mkstemp and the shell's tools.
std::filesystem::path temporaryFolder(std::error_code& error) {
  const char* asked = std::getenv("TMPDIR");
  const std::filesystem::path folder = asked && *asked ? asked : "/tmp";
  if (!std::filesystem::is_directory(folder, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  return folder;
}

std::string temporaryFolderInWords() {
  const char* asked = std::getenv("TMPDIR");
  return asked && *asked ? std::string("TMPDIR=") + asked : "/tmp";
}

bool isOwnFolder(const std::filesystem::path& folder) {
  struct stat entry {};
  return ::lstat(folder.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode) &&
         entry.st_uid == ::geteuid();
}

// The folder itself is locked: no file is made, and a read-only folder locks as well.
int lockFolder(const std::string& folder, std::intptr_t& lock) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat entry {};
  int error = 0;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EAGAIN ? EWOULDBLOCK : errno;
  } else if (::fstat(fd, &entry) != 0 || entry.st_nlink == 0) {
    error = ENOENT;  // removed after it was made, before the lock
  }
  if (error != 0) {
    ::close(fd);
    return error;
  }
  lock = fd;
  return 0;
}

void unlockFolder(std::intptr_t lock) {
  ::close(static_cast<int>(lock));
}

void showFileAs(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
  // The page's file system links no file of its kept folder into memory: a copy, in memory.
  std::filesystem::copy_file(from, to);
#else
  std::filesystem::create_symlink(from, to);
#endif
}

std::filesystem::path settingsFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return config;
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".config";
  return {};
}

std::vector<std::string> programArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::vector<std::string> displayLanguages() {
  return {};
}

}  // namespace zomp::platform
