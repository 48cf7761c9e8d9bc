// The file calls of the platform layer on Windows. Names are UTF-8 in the game and UTF-16 for
// the system, so that a folder named in any alphabet works; every file is opened in binary,
// so that best.dta keeps its CR LF and a recording its bytes. What POSIX has and Windows has
// not is left out: owners and modes (a new file takes the rights of its folder), a signal for
// the file-size limit, and a flush of the folder, which MoveFileExW's write-through does.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "frame/file_names.h"
#include "frame/platform.h"
#include "frame/windows/wide_text.h"

namespace zomp::platform {
namespace {

FileStatus statusFrom(const struct _stat64& entry) {
  FileStatus status;
  switch (entry.st_mode & _S_IFMT) {
    case _S_IFREG: status.kind = EntryKind::regular; break;
    case _S_IFDIR: status.kind = EntryKind::directory; break;
    case _S_IFIFO: status.kind = EntryKind::pipe; break;
    case _S_IFCHR: status.kind = EntryKind::device; break;  // NUL, CON, a serial port
    default: break;
  }
  status.size = static_cast<std::uint64_t>(entry.st_size);
  return status;
}

constexpr int binaryFlags = _O_BINARY | _O_NOINHERIT;
constexpr int newFileRights = _S_IREAD | _S_IWRITE;

unsigned countOf(std::size_t size) {
  return static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
}

HANDLE handleOf(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

int setLength(int fd, std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  if (SetFileInformationByHandle(handleOf(fd), FileEndOfFileInfo, &end, sizeof end)) return 0;
  return errnoOf(GetLastError());
}

}  // namespace

int statusOf(const std::string& name, FileStatus& status) {
  struct _stat64 entry {};
  if (_wstat64(wideText(name).c_str(), &entry) != 0) return -1;
  status = statusFrom(entry);
  return 0;
}

// Links are followed before (followLinks), so the entry is what the name leads to.
int entryStatusOf(const std::string& name, FileStatus& status) {
  return statusOf(name, status);
}

int statusOf(int fd, FileStatus& status) {
  struct _stat64 entry {};
  if (_fstat64(fd, &entry) != 0) return -1;
  status = statusFrom(entry);
  return 0;
}

// Opening a file never waits on Windows, and a program has no controlling terminal. A file
// marked read-only is never written, whoever the user is.
int openWithoutWaiting(const std::string& name, bool forWriting) {
  const std::wstring wide = wideText(name);
  if (forWriting) {
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
      errno = EACCES;
      return -1;
    }
  }
  return _wopen(wide.c_str(), (forWriting ? _O_WRONLY : _O_RDONLY) | binaryFlags, newFileRights);
}

void readyFile(int) {}

int createNewFile(const std::string& name) {
  return _wopen(wideText(name).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | binaryFlags,
                newFileRights);
}

// _wopen shares the file for reading and writing but never for deletion: while it is open,
// nobody removes it.
int createOwnFile(const std::string& name) {
  return createNewFile(name);
}

// A writer closes its file a moment before renaming it; a file last written so recently is
// left to it.
int removeAbandonedFile(const std::string& name) {
  const std::wstring wide = wideText(name);
  WIN32_FILE_ATTRIBUTE_DATA entry{};
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &entry)) {
    errno = errnoOf(GetLastError());
    return -1;
  }
  constexpr DWORD notAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  constexpr unsigned long long settled = 10ull * 10'000'000;  // ten seconds in 100 ns
  if ((entry.dwFileAttributes & notAFile) || ticks(now) - ticks(entry.ftLastWriteTime) < settled) {
    errno = EACCES;
    return -1;
  }
  if (DeleteFileW(wide.c_str())) return 0;
  errno = errnoOf(GetLastError());
  return -1;
}

int removeFile(const std::string& name) {
  return _wunlink(wideText(name).c_str());
}

int closeFile(int fd) {
  return _close(fd);
}

long readSome(int fd, char* buffer, std::size_t size) {
  return _read(fd, buffer, countOf(size));
}

long writeSome(int fd, const char* bytes, std::size_t size) {
  return _write(fd, bytes, countOf(size));
}

long writeAt(int fd, const char* bytes, std::size_t size, std::uint64_t offset) {
  if (_lseeki64(fd, static_cast<__int64>(offset), SEEK_SET) < 0) return -1;
  return _write(fd, bytes, countOf(size));
}

int reserveRoom(int fd, std::uint64_t from, std::uint64_t length) {
  // A longer end of file is room taken on the disk (filled with zeros): a full disk says so
  // here.
  return setLength(fd, from + length);
}

int cutFile(int fd, std::uint64_t size) {
  if (const int error = setLength(fd, size)) {
    errno = error;
    return -1;
  }
  return 0;
}

int flushToDisk(int fd) {
  return _commit(fd);  // FlushFileBuffers
}

int takeOver(int, const FileStatus&) {
  return 0;
}

int replaceFile(const std::string& from, const std::string& to) {
  if (MoveFileExW(wideText(from).c_str(), wideText(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return errnoOf(GetLastError());
}

int replaceOwnFile(int fd, const std::string& from, const std::string& to) {
  _close(fd);
  return replaceFile(from, to);
}

std::FILE* streamOf(int fd, const char* mode) {
  return _fdopen(fd, mode);
}

void useBinaryMode(int fd) {
  _setmode(fd, _O_BINARY);
}

// The user's temporary folder is the user's own by its rights, and so is what is made in it.
bool makeFreshFolder(std::string& pattern) {
  constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  const std::size_t at = pattern.size() - 6;
  unsigned long long seed = GetTickCount64() ^ (GetCurrentProcessId() * 0x9E3779B97F4A7C15ull);
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (std::size_t i = at; i < pattern.size(); ++i) {
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      pattern[i] = letters[(seed >> 33) % (sizeof letters - 1)];
    }
    if (CreateDirectoryW(wideText(pattern).c_str(), nullptr)) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      errno = errnoOf(GetLastError());
      return false;
    }
  }
  errno = EEXIST;
  return false;
}

std::filesystem::path temporaryFolder(std::error_code& error) {
  return std::filesystem::temp_directory_path(error);
}

std::string temporaryFolderInWords() {
  for (const wchar_t* name : {L"TMP", L"TEMP"}) {
    const wchar_t* value = _wgetenv(name);
    if (value && *value) return utf8Text(name) + "=" + utf8Text(value);
  }
  return "the Windows folder";
}

// The user's temporary folder is the user's own by its rights, and so is what is made in it.
bool isOwnFolder(const std::filesystem::path& folder) {
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A lock file would show in the player's folder, and a folder held open without sharing could
// not be listed: a named mutex, the usual way to keep one copy of a program, is named after
// the folder's whole path in lower case, as Windows matches names.
int lockFolder(const std::string& folder, std::intptr_t& lock) {
  std::error_code error;
  std::wstring path = std::filesystem::canonical(pathOf(folder), error).wstring();
  if (error) return error == std::errc::no_such_file_or_directory ? ENOENT : EIO;
  LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, path.data(), static_cast<int>(path.size()),
               path.data(), static_cast<int>(path.size()));
  unsigned long long hash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t unit : path) hash = (hash ^ static_cast<unsigned>(unit)) * 1099511628211ull;
  std::wstring name = L"Local\\zomp-";
  for (int shift = 60; shift >= 0; shift -= 4) name += L"0123456789abcdef"[(hash >> shift) & 15];
  HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
  if (!mutex) return errnoOf(GetLastError());
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return EWOULDBLOCK;
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    CloseHandle(mutex);
    return ENOENT;  // removed after it was made, before the lock
  }
  lock = reinterpret_cast<std::intptr_t>(mutex);
  return 0;
}

void unlockFolder(std::intptr_t lock) {
  CloseHandle(reinterpret_cast<HANDLE>(lock));
}

void showFileAs(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy_file(from, to);
}

}  // namespace zomp::platform
