// make_floor_answers.cpp: the precomputed answers that answer_floor prints.
//
//   make_floor_answers <typed lines> <zolt's output for them> <answers file>
//
// Cuts zolt's output at its prompts: what comes before the first prompt's
// end is the opening, what follows each typed line up to the end of the
// next prompt is that line's answer, and what follows the last prompt is
// the closing. Writes the opening, each distinct line with its answer, and
// the closing, each as a 4-byte length (least significant byte first) and
// its bytes; the lines are preceded by their count.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kPrompt =
    "What is the item you want ZOLT to check? (Type exit to close ZOLT)\n"
    "ZOLT: ";

std::string readAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void putBlob(std::string& out, const std::string& blob) {
  const auto size = static_cast<std::uint32_t>(blob.size());
  for (int i = 0; i < 4; ++i)
    out += static_cast<char>((size >> (8 * i)) & 0xFF);
  out += blob;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: make_floor_answers <lines> <output> <answers>\n",
               stderr);
    return 1;
  }
  const std::string input = readAll(argv[1]);
  const std::string output = readAll(argv[2]);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < input.size();) {
    std::size_t end = input.find('\n', at);
    if (end == std::string::npos) end = input.size();
    std::string line = input.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "exit") break;
    lines.push_back(line);
    at = end + 1;
  }
  std::size_t cut = output.find(kPrompt);
  if (cut == std::string::npos) return 1;
  cut += kPrompt.size();
  const std::string opening = output.substr(0, cut);
  std::map<std::string, std::string> answers;
  for (const std::string& line : lines) {
    std::size_t next = output.find(kPrompt, cut);
    if (next == std::string::npos) return 1;
    next += kPrompt.size();
    answers.emplace(line, output.substr(cut, next - cut));
    cut = next;
  }
  std::string out;
  putBlob(out, opening);
  const auto count = static_cast<std::uint32_t>(answers.size());
  for (int i = 0; i < 4; ++i)
    out += static_cast<char>((count >> (8 * i)) & 0xFF);
  for (const auto& [line, answer] : answers) {
    putBlob(out, line);
    putBlob(out, answer);
  }
  putBlob(out, output.substr(cut));
  std::FILE* file = std::fopen(argv[3], "wb");
  if (file == nullptr) return 1;
  std::fwrite(out.data(), 1, out.size(), file);
  return std::fclose(file) == 0 ? 0 : 1;
}
