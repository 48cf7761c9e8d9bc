#pragma once
// The operating system under the platform layer: the few calls whose POSIX and Windows forms
// differ, for the file services and the hosts' start; the signals, which differ too, are
// declared in stop_signals.h, file_size_signal.h and closed_pipe_signal.h. frame/posix/ answers
// them with POSIX calls, frame/windows/ with the Windows ones; the build takes one of the two
// folders (src/CMakeLists.txt), so nothing above this header knows which system runs it.
// Every name is UTF-8. Calls that return -1 leave the reason in errno, as POSIX calls do;
// reserveRoom, replaceFile, replaceOwnFile and lockFolder return the error number itself, and
// makeFreshFolder's false leaves it in errno.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zomp::platform {

enum class EntryKind { regular, directory, pipe, socket, device, other };

struct FileStatus {
  EntryKind kind = EntryKind::other;
  std::uint64_t size = 0;
  // What a replacement takes over from the file it replaces: the permission bits of the mode
  // and the owner on POSIX; nothing on Windows, where a new file has the folder's rights.
  unsigned permissions = 0;
  unsigned owner = 0;
  unsigned group = 0;
};

// 0 and the status of what a name leads to (through symbolic links), or -1.
int statusOf(const std::string& name, FileStatus& status);
// The same for the entry itself: a symbolic link is not followed.
int entryStatusOf(const std::string& name, FileStatus& status);
// The same for an open file.
int statusOf(int fd, FileStatus& status);

// Opens a file for reading (`forWriting` false) or writing, in binary, without ever waiting:
// a named pipe does not wait for its other end, and no terminal becomes the program's.
// readyFile then lets reads and writes wait as usual.
int openWithoutWaiting(const std::string& name, bool forWriting);
void readyFile(int fd);
// Creates a new file for writing; an entry of that name, a link included, makes it fail.
int createNewFile(const std::string& name);
// Creates a new file for writing, as createNewFile does, that stays its writer's own while it
// is open: removeAbandonedFile never takes it away (POSIX: an flock held on it; Windows: the
// open file, which no other may delete). Fails with EEXIST also when a sweeper took the new
// file away before it was marked, so that the caller tries another name.
int createOwnFile(const std::string& name);
// Removes the file `name` when it is a regular file of one name whose writer is provably gone:
// POSIX, nobody holds its lock; Windows, nobody holds it open and it was last written more
// than a few seconds ago, as a writer closes it before renaming it. A link, a pipe or a folder
// is never touched. 0, or -1.
int removeAbandonedFile(const std::string& name);
int removeFile(const std::string& name);
int closeFile(int fd);

// What read() and write() return: a count, 0 at the end of a file, or -1.
long readSome(int fd, char* buffer, std::size_t size);
long writeSome(int fd, const char* bytes, std::size_t size);
long writeAt(int fd, const char* bytes, std::size_t size, std::uint64_t offset);
// Takes the room for the bytes from `from` to `from + length` on the disk: 0, or the error
// number, and then the file may have grown part of the way (cutFile takes it back).
int reserveRoom(int fd, std::uint64_t from, std::uint64_t length);
// Makes the file `size` bytes long: 0, or -1.
int cutFile(int fd, std::uint64_t size);
// 0 once every byte written to the file is on the disk, or -1.
int flushToDisk(int fd);
// Gives the new file `fd` what `old` had (see FileStatus): 0, or -1.
int takeOver(int fd, const FileStatus& old);
// Gives `from` the name `to` in one step, replacing a file of that name, and flushes the
// change to the disk: 0, or the error number.
int replaceFile(const std::string& from, const std::string& to);
// The same for a file of createOwnFile, whole on the disk and open at `fd`, which is closed
// either way: on POSIX it is renamed while open, so that it is its writer's own until it has
// its new name; Windows renames only a closed file.
int replaceOwnFile(int fd, const std::string& from, const std::string& to);

// A C stream for an open file, in binary.
std::FILE* streamOf(int fd, const char* mode);
// Makes an open stream such as the standard input pass its bytes unchanged.
void useBinaryMode(int fd);

// Makes a fresh folder, for this user only, from `pattern`, whose last six characters are
// XXXXXX and are replaced: true, or false with errno set.
bool makeFreshFolder(std::string& pattern);
// The system's temporary folder: $TMPDIR, or /tmp when it is unset or empty; on Windows the
// one the system names (TMP, TEMP). `error` is set when it is no folder.
std::filesystem::path temporaryFolder(std::error_code& error);
// The same as the player set it, in words: "TMPDIR=/scratch", "/tmp".
std::string temporaryFolderInWords();
// True when `folder`, an entry of the temporary folder, is a real folder (no link) that this
// user owns, so that it may be one this user's game made there.
bool isOwnFolder(const std::filesystem::path& folder);

// Takes a lock on a folder for this process until unlockFolder or the process's end, however
// it ends (POSIX: an flock on the folder itself; Windows: a named mutex of its path). 0 and
// the lock in `lock`; EWOULDBLOCK when another holder has it (another process, or another
// lock of this one); ENOENT when the folder is gone once it is locked; any other error number
// when the folder cannot be locked (a file system without locks).
int lockFolder(const std::string& folder, std::intptr_t& lock);
void unlockFolder(std::intptr_t lock);
// Makes `to` show the file `from`: a symbolic link on POSIX; a copy on Windows, where making
// links needs rights that a player does not have. Throws std::filesystem::filesystem_error.
void showFileAs(const std::filesystem::path& from, const std::filesystem::path& to);

// The folder of a player's settings: $XDG_CONFIG_HOME, else ~/.config; on Windows the
// roaming application data (%APPDATA%). Empty when none is known.
std::filesystem::path settingsFolder();

// The command line's arguments after the program's name, in UTF-8.
std::vector<std::string> programArguments(int argc, char** argv);

// The languages the user chose for the system's own texts, most wanted first, as BCP 47
// names ("ru-RU"): Windows' display languages. None on POSIX, where the locale says it.
std::vector<std::string> displayLanguages();

}  // namespace zomp::platform
