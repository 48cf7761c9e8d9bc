#include "frame/text_file.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "frame/file_names.h"
#include "frame/runtime_error.h"

namespace zomp {
namespace {

struct IoStatus {
  int code = 0;
  std::string where;
};
IoStatus status;

bool failedBefore() {
  return status.code != 0;
}

void fail(int code, std::string_view operation, std::string_view name) {
  if (status.code == 0) status = {code, std::string(operation) + " " + std::string(name)};
}

bool isDirectory(const std::string& name) {
  std::error_code error;
  return std::filesystem::is_directory(name, error);
}

}  // namespace

int errorNumberFor(int errnoValue, bool writing) {
  switch (errnoValue) {
    case ENOENT: return fileNotFound;
    case ENOTDIR: return pathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY: return accessDenied;
    default: return writing ? diskWriteError : diskReadError;
  }
}

void recordIoFailure(int code, std::string where) {
  if (status.code == 0) status = {code, std::move(where)};
}

TextFile openForReading(std::string_view name) {
  TextFile file;
  if (failedBefore()) return file;
  const auto found = resolveFileName(name);
  if (!found) {
    // As on the original system: a missing folder on the way is another error than a
    // missing file.
    const std::string folder = std::filesystem::path(name).parent_path().string();
    fail(!folder.empty() && !isDirectory(folder) ? pathNotFound : fileNotFound, "opening", name);
    return file;
  }
  if (isDirectory(*found)) {
    fail(accessDenied, "opening", name);
    return file;
  }
  file.handle_.reset(std::fopen(found->c_str(), "rb"));
  if (!file.handle_) {
    fail(errorNumberFor(errno, false), "opening", name);
    return file;
  }
  file.name_ = std::string(name);
  return file;
}

TextFile openForWriting(std::string_view name) {
  TextFile file;
  if (failedBefore()) return file;
  const std::string target = resolveFileName(name).value_or(std::string(name));
  if (isDirectory(target)) {
    fail(accessDenied, "opening", name);
    return file;
  }
  file.handle_.reset(std::fopen(target.c_str(), "wb"));
  if (!file.handle_) {
    fail(errno == ENOENT ? pathNotFound : errorNumberFor(errno, true), "opening", name);
    return file;
  }
  file.name_ = std::string(name);
  file.writing_ = true;
  return file;
}

std::uint8_t readChar(TextFile& file) {
  if (failedBefore()) return endOfFileByte;
  if (!file.handle_ || file.writing_) {
    fail(diskReadError, "reading", file.name_);
    return endOfFileByte;
  }
  const int c = std::fgetc(file.handle_.get());
  if (c == EOF) {
    if (std::ferror(file.handle_.get())) fail(errorNumberFor(errno, false), "reading", file.name_);
    return endOfFileByte;
  }
  return static_cast<std::uint8_t>(c);
}

std::string readLine(TextFile& file) {
  std::string line;
  if (failedBefore()) return line;
  if (!file.handle_ || file.writing_) {
    fail(diskReadError, "reading", file.name_);
    return line;
  }
  std::FILE* in = file.handle_.get();
  for (;;) {
    const int c = std::fgetc(in);
    if (c == EOF) {
      if (std::ferror(in)) fail(errorNumberFor(errno, false), "reading", file.name_);
      break;
    }
    if (c == endOfFileByte) {
      std::ungetc(c, in);  // left for the next reader: every later line reads empty
      break;
    }
    if (c == '\r') {
      const int next = std::fgetc(in);
      if (next != '\n' && next != EOF) std::ungetc(next, in);
      break;
    }
    if (line.size() < maxLineLength) line.push_back(static_cast<char>(c));
  }
  return line;
}

void writeString(TextFile& file, std::string_view text) {
  if (failedBefore()) return;
  if (!file.handle_ || !file.writing_) {
    fail(diskWriteError, "writing", file.name_);
    return;
  }
  if (std::fwrite(text.data(), 1, text.size(), file.handle_.get()) != text.size()) {
    fail(errorNumberFor(errno, true), "writing", file.name_);
  }
}

void endLine(TextFile& file) {
  writeString(file, "\r\n");
}

void flushToDisk(TextFile& file) {
  if (failedBefore() || !file.handle_) return;
  if (std::fflush(file.handle_.get()) != 0 || ::fsync(::fileno(file.handle_.get())) != 0) {
    fail(errorNumberFor(errno, true), "writing", file.name_);
  }
}

void closeFile(TextFile& file) {
  if (!file.handle_) {
    if (!failedBefore()) fail(diskReadError, "closing", file.name_);
    return;
  }
  std::FILE* handle = file.handle_.release();
  const bool flushed = std::fflush(handle) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(handle) == 0;
  if ((!flushed || !closed) && file.writing_) {
    fail(errorNumberFor(flushed ? errno : flushError, true), "closing", file.name_);
  }
}

void ioCheck() {
  if (status.code == 0) return;
  const IoStatus failed = std::exchange(status, {});
  stopWithRuntimeError(failed.code, failed.where);
}

int ioResult() {
  return std::exchange(status, {}).code;
}

}  // namespace zomp
