#include "search_page/read_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "failure/log_line.h"

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return m_fd; }

 private:
  int m_fd;
};

// The file as the error log names it: the whole path, whatever the working
// directory the web server gave the program.
std::string LoggedPath(const std::string& path) {
  std::error_code failed;
  const std::filesystem::path whole = std::filesystem::absolute(path, failed);
  return failed ? path : whole.string();
}

// The text of a file that cannot be read, after one line in the error log
// saying which file and why: the page shows the word, the log the reason.
std::string Unreadable(const std::string& path, const std::string& reason) {
  LogLine(LoggedPath(path) + ": " + reason + "; the word Error stands in its place");
  return "Error";
}

}  // namespace

FileFailure::FileFailure(const std::string& path, int errorNumber)
    : Failure("FileFailure " + std::to_string(errorNumber) + " reading " + LoggedPath(path) + ": " +
              std::strerror(errorNumber)) {}

std::string ReadTextFile(const std::string& path) {
  // Non-blocking, so that a FIFO at the path cannot stall the request.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) return Unreadable(path, std::strerror(errno));
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) throw FileFailure(path, errno);
  if (!S_ISREG(status.st_mode)) return Unreadable(path, "not a regular file");

  std::string content;
  try {
    content.resize(static_cast<std::size_t>(status.st_size));
  } catch (const std::bad_alloc&) {
    return Unreadable(path, std::strerror(ENOMEM));
  } catch (const std::length_error&) {
    return Unreadable(path, std::strerror(ENOMEM));
  }

  // Read up to the length found; a file that shrank meanwhile gives what it still holds.
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t got = read(file.Get(), content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileFailure(path, errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  content.resize(filled);

  // A text ends at its first zero byte.
  const std::size_t zero = content.find('\0');
  if (zero != std::string::npos) content.resize(zero);
  return content;
}
