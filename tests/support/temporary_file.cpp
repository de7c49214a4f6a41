/*
 * Creates a unique empty file in the temporary folder with mkstemp and keeps only its path. The
 * destructor removes the file, and Content reads it back whole in binary mode.
 */
#include "tests/support/temporary_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TemporaryFile::TemporaryFile(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot create a file like " + pattern);
  close(fd);
  m_path = pattern;
}

TemporaryFile::~TemporaryFile() { std::remove(m_path.c_str()); }

std::string TemporaryFile::Content() const {
  std::ifstream file(m_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
