#pragma once
// The text-file service. Every operation records its outcome; ioCheck() after it stops the
// program with the run-time error of a failed operation. An operation after a failure that
// was not yet checked does nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace zomp {

inline constexpr std::uint8_t endOfFileByte = 26;
inline constexpr std::size_t maxLineLength = 255;

class TextFile {
 public:
  TextFile() = default;
  bool isOpen() const { return handle_ != nullptr || gathers(); }
  const std::string& name() const { return name_; }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  // A file being written anew: the text gathers in memory (`text`), and closeFile puts it in the
  // target's place through the temporary file, or over the old file in place (see
  // file_replacement.h). A replacement that does not get there erases its temporary file, or
  // leaves the old file untouched.
  struct Replacement;
  struct Abandon {
    void operator()(Replacement* replacement) const;
  };
  bool gathers() const { return replacement_ != nullptr; }

  std::unique_ptr<Replacement, Abandon> replacement_;  // a file written anew
  std::unique_ptr<std::FILE, Closer> handle_;          // a file read
  std::string name_;

  friend TextFile openForReading(std::string_view name);
  friend TextFile openForReplacing(std::string_view name);
  friend std::uint8_t readChar(TextFile& file);
  friend std::string readBytes(TextFile& file, std::size_t count);
  friend std::string readLine(TextFile& file);
  friend void writeString(TextFile& file, std::string_view text);
  friend void closeFile(TextFile& file);
};

// Only regular files are opened: a directory, named pipe, socket or device in the file's place
// stops with run-time error 005, and the open never waits.
TextFile openForReading(std::string_view name);  // an existing file
// A file written anew in one step: the text goes to a temporary file beside it (beside the
// target of a symbolic link), and closeFile puts that in the file's place with the old file's
// mode once every byte is on the disk. A failure before, or a stop in ioCheck(), leaves the old
// file as it was and erases the temporary. When no file can be made beside it but the file
// itself may be written, closeFile rewrites it in place (not in one step, but only once the
// whole text is known and there is room for it). A file that may not be written stops with 005
// and stays as it is, as it would for an in-place rewrite.
TextFile openForReplacing(std::string_view name);
std::uint8_t readChar(TextFile& file);  // 26 at end of file, not an error
// The next `count` bytes in one read, as many readChar calls would take them; fewer at the end
// of the file, which is no error.
std::string readBytes(TextFile& file, std::size_t count);
// Up to 255 characters; ends at CR (a following LF is skipped), before a byte 26, or at the
// end of the file; the rest of a longer line is skipped.
std::string readLine(TextFile& file);
void writeString(TextFile& file, std::string_view text);
void endLine(TextFile& file);    // CR LF
void closeFile(TextFile& file);  // a replacement takes the old file's place here

// Stops the program when the last operation failed; otherwise does nothing.
void ioCheck();

// The outcome of the last file operation: 0, or a run-time error number. Reading it clears it.
int ioResult();

// Records a failure of an operation outside this file (such as a rename).
void recordIoFailure(int code, std::string where);

// The run-time error number for a C library error of an operation that reads or writes.
int errorNumberFor(int errnoValue, bool writing);

}  // namespace zomp
