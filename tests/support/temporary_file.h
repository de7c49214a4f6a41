#pragma once
// A file of the test's own in the temp folder: created empty with a unique
// name, removed when the object goes (whatever the test left at its path).
#include <string>

class TemporaryFile {
 public:
  // `prefix` starts the file's name; raises std::runtime_error when no file
  // can be created.
  explicit TemporaryFile(const std::string& prefix = "torvane-test");
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return m_path; }
  // The file's whole content, read back as bytes.
  std::string Content() const;

 private:
  std::string m_path;
};
