#include "frame/text_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "frame/file_names.h"
#include "frame/file_replacement.h"
#include "frame/platform.h"
#include "frame/regular_file.h"
#include "frame/runtime_error.h"

namespace zomp {

struct TextFile::Replacement {
  ReplacementStart start;
  std::string text{};
};

namespace {

struct IoStatus {
  int code = 0;
  std::string where;
};
// Shared by all files, so a failure on one also stops work on the others.
IoStatus status;

bool failedBefore() {
  return status.code != 0;
}

void fail(int code, std::string_view operation, std::string_view name) {
  if (status.code == 0) status = {code, std::string(operation) + " " + std::string(name)};
}

// With the error_code form a failed lookup answers false instead of throwing.
bool isDirectory(const std::string& name) {
  std::error_code error;
  return std::filesystem::is_directory(name, error);
}

// "opening best.dta", and what stood there when it was no file: "opening best.dta (a named
// pipe)".
std::string opening(std::string_view name, std::string_view kind) {
  std::string words = "opening " + std::string(name);
  if (!kind.empty()) words += " (" + std::string(kind) + ")";
  return words;
}

// The stream of an opened descriptor, or null and a recorded failure.
std::FILE* streamOf(int fd, const char* mode, std::string_view name) {
  std::FILE* stream = platform::streamOf(fd, mode);
  if (stream) return stream;
  // The error is worked out before closeFile, which may change errno.
  fail(errorNumberFor(errno, mode[0] == 'w'), "opening", name);
  platform::closeFile(fd);
  return nullptr;
}

}  // namespace

// The direction matters only for errors not listed: a full disk (ENOSPC) while writing gives 101,
// and EIO while reading gives 100.
int errorNumberFor(int errnoValue, bool writing) {
  switch (errnoValue) {
    case ENOENT: return fileNotFound;
    case ENOTDIR: return pathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case ENXIO:
    case ENODEV: return accessDenied;
    case ELOOP: return pathNotFound;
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
    const std::string folder = nameOf(pathOf(name).parent_path());
    // For "best.dta" the folder part is empty, so the answer is file not found; for
    // "scores/best.dta" without a folder "scores" it is path not found.
    fail(!folder.empty() && !isDirectory(folder) ? pathNotFound : fileNotFound, "opening", name);
    return file;
  }
  std::string_view kind;
  const int fd = openRegularFile(*found, /*forWriting=*/false, kind);
  if (fd < 0) {
    recordIoFailure(errorNumberFor(errno, false), opening(name, kind));
    return file;
  }
  file.handle_.reset(streamOf(fd, "rb", name));
  if (!file.handle_) return file;
  file.name_ = std::string(name);
  return file;
}

TextFile openForReplacing(std::string_view name) {
  TextFile file;
  if (failedBefore()) return file;
  const std::string asked(name);
  ReplacementStart start = startReplacement(resolveFileName(name).value_or(asked), asked);
  if (start.fd < 0) {
    const int code = start.error == ENOENT ? pathNotFound : errorNumberFor(start.error, true);
    std::string where = start.where;
    if (!start.kind.empty()) where += " (" + std::string(start.kind) + ")";
    recordIoFailure(code, where);
    return file;
  }
  file.replacement_.reset(new TextFile::Replacement{std::move(start)});
  file.name_ = asked;
  return file;
}

void TextFile::Abandon::operator()(Replacement* replacement) const {
  abandonReplacement(replacement->start);
  delete replacement;
}

std::uint8_t readChar(TextFile& file) {
  if (failedBefore()) return endOfFileByte;
  if (!file.handle_) {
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

std::string readBytes(TextFile& file, std::size_t count) {
  std::string bytes;
  if (failedBefore()) return bytes;
  if (!file.handle_) {
    fail(diskReadError, "reading", file.name_);
    return bytes;
  }
  bytes.resize(count);
  bytes.resize(std::fread(bytes.data(), 1, count, file.handle_.get()));
  if (std::ferror(file.handle_.get())) fail(errorNumberFor(errno, false), "reading", file.name_);
  return bytes;
}

std::string readLine(TextFile& file) {
  std::string line;
  if (failedBefore()) return line;
  if (!file.handle_) {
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
  if (!file.gathers()) {
    fail(diskWriteError, "writing", file.name_);
    return;
  }
  file.replacement_->text.append(text);
}

void endLine(TextFile& file) {
  writeString(file, "\r\n");
}

void closeFile(TextFile& file) {
  if (!file.isOpen()) {
    if (!failedBefore()) fail(diskReadError, "closing", file.name_);
    return;
  }
  // A replacement that fails on the way erases its temporary file, or leaves the old file
  // untouched, when this ends.
  const auto replacement = std::move(file.replacement_);
  if (replacement) {
    if (failedBefore()) return;
    ReplacementStart& start = replacement->start;
    const ReplacementEnd end = finishReplacement(start, replacement->text);
    if (end.error == 0) return;
    fail(errorNumberFor(end.error, true),
         end.renaming ? "renaming " + temporaryInWords(start.target) + " to" : "closing",
         end.renaming ? start.target : file.name_);
    return;
  }
  std::fclose(file.handle_.release());  // read to its end or not, nothing is lost
}

void ioCheck() {
  if (status.code == 0) return;
  // The status is cleared before the program is unwound, so code that catches the exit does not
  // meet the same failure again.
  const IoStatus failed = std::exchange(status, {});
  stopWithRuntimeError(failed.code, failed.where);
}

// Asking clears the status and drops its words, so a second call in a row returns 0.
int ioResult() {
  return std::exchange(status, {}).code;
}

}  // namespace zomp
