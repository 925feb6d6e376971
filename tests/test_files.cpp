// test_files.cpp: temporary folders and whole-file reads for the tests.
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

TempDir::TempDir() {
  // Tells apart folders made within one process; the random number and the clock reading do so
  // between test programs running at once.
  static std::atomic<int> counter{0};
  std::random_device seed;
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path = std::filesystem::temp_directory_path() /
         ("zg_test_" + std::to_string(seed()) + "_" + std::to_string(stamp) +
          "_" + std::to_string(counter++));
  std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
  // With an error code, a failed removal is ignored instead of throwing, which would end the
  // program from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string TempDir::file(const std::string& name) const {
  return (path / name).string();
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failure here ends only this function; the calling test runs on.
  ASSERT_TRUE(out.good()) << path;
}

bool waitForFileBytes(const std::string& path, const std::string& bytes) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // The bytes are compared before the clock is checked, so a missing or half-written file just
  // means another try after 10 ms, for about a minute.
  while (readFileBytes(path) != bytes) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::string withCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Expects plain line feeds: "a\n" becomes "a\r\n", but a CR already there would be doubled.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

int countOf(const std::string& text, const std::string& piece) {
  int count = 0;
  // Matches do not overlap, so "aa" is found once in "aaa". The piece must not be empty, as the
  // search moves on by its length.
  for (std::size_t at = text.find(piece); at != std::string::npos;
       at = text.find(piece, at + piece.size())) {
    ++count;
  }
  return count;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t feed = text.find('\n', from);
    // A last line without a feed still counts, and a final feed adds no empty line: "a\n\nb\n"
    // gives "a", "" and "b".
    if (feed == std::string::npos) feed = text.size();
    lines.push_back(text.substr(from, feed - from));
    from = feed + 1;
  }
  return lines;
}

std::FILE* openScratchFile(const TempDir& dir, const std::string& name) {
  // Empties a file already there. The caller has to close the handle, and gets null if the open
  // failed.
  std::FILE* file = std::fopen(dir.file(name).c_str(), "w+b");
  EXPECT_NE(nullptr, file) << name;
  return file;
}
