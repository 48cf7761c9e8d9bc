#pragma once
// The text-file service. Every operation records its outcome; ioCheck() after it stops the
// program with the run-time error of a failed operation. An operation after a failure that
// was not yet checked does nothing.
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
  bool isOpen() const { return handle_ != nullptr; }
  const std::string& name() const { return name_; }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> handle_;
  std::string name_;
  bool writing_ = false;

  friend TextFile openForReading(std::string_view name);
  friend TextFile openForWriting(std::string_view name);
  friend std::uint8_t readChar(TextFile& file);
  friend std::string readLine(TextFile& file);
  friend void writeString(TextFile& file, std::string_view text);
  friend void closeFile(TextFile& file);
  friend void flushToDisk(TextFile& file);
};

TextFile openForReading(std::string_view name);  // an existing file
TextFile openForWriting(std::string_view name);  // created, or truncated if it exists
std::uint8_t readChar(TextFile& file);           // 26 at end of file, not an error
// Up to 255 characters; ends at CR (a following LF is skipped), before a byte 26, or at the
// end of the file; the rest of a longer line is skipped.
std::string readLine(TextFile& file);
void writeString(TextFile& file, std::string_view text);
void endLine(TextFile& file);  // CR LF
void closeFile(TextFile& file);
void flushToDisk(TextFile& file);  // the written bytes reach the disk before it returns

// Stops the program when the last operation failed; otherwise does nothing.
void ioCheck();

// The outcome of the last file operation: 0, or a run-time error number. Reading it clears it.
int ioResult();

// Records a failure of an operation outside this file (such as a rename).
void recordIoFailure(int code, std::string where);

// The run-time error number for a C library error of an operation that reads or writes.
int errorNumberFor(int errnoValue, bool writing);

}  // namespace zomp
