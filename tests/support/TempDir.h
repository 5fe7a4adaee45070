#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <string>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return m_path; }  // ends with '/'
  // Writes a file below the folder (creating sub-folders) and returns its full path.
  std::string write(const std::string& relative, const std::string& bytes) const;
  std::string read(const std::string& relative) const;

 private:
  std::string m_path;
};

}  // namespace testing_support
