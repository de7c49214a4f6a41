#include "search_page/read_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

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

constexpr const char* kUnreadable = "Error";

}  // namespace

FileFailure::FileFailure(const std::string& path, int errorNumber)
    : Failure("FileFailure " + std::to_string(errorNumber) + " reading " + path + ": " + std::strerror(errorNumber)) {}

std::string ReadTextFile(const std::string& path) {
  // Non-blocking, so that a FIFO at the path cannot stall the request.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) return kUnreadable;
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) throw FileFailure(path, errno);
  if (!S_ISREG(status.st_mode)) return kUnreadable;

  std::string content;
  try {
    content.resize(static_cast<std::size_t>(status.st_size));
  } catch (const std::bad_alloc&) {
    return kUnreadable;
  } catch (const std::length_error&) {
    return kUnreadable;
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
