/* answer_floor.c: the floor for zolt's answers, a C program linked to libc
 * alone that reads typed lines and writes answers computed beforehand
 * (make_floor_answers), as zolt reads and writes: reads of 64 KB from
 * standard input, a 64 KB output buffer, flushed before each read. It
 * prints the opening, then for each line up to "exit" or the end of the
 * input its answer (with the next prompt), then the closing.
 * Usage: answer_floor ANSWERS < LINES
 */
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kSlots = 1 << 16, kChunk = 1 << 16, kMaxLine = 4096 };

static const char* gFile;
static size_t gLineAt[kSlots]; /* offsets of the blobs; 0: none */
static size_t gAnswerAt[kSlots];

static uint32_t loadSize(size_t at) {
  const unsigned char* p = (const unsigned char*)gFile + at;
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 |
         (uint32_t)p[3] << 24;
}

static uint32_t hashOf(const char* text, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i)
    h = (h ^ (unsigned char)text[i]) * 16777619u;
  return h;
}

static void writeBlob(size_t at) {
  fwrite(gFile + at + 4, 1, loadSize(at), stdout);
}

static void answer(const char* line, size_t size) {
  for (uint32_t slot = hashOf(line, size) & (kSlots - 1);;
       slot = (slot + 1) & (kSlots - 1)) {
    if (gLineAt[slot] == 0) return; /* not precomputed: nothing */
    if (loadSize(gLineAt[slot]) == size &&
        memcmp(gFile + gLineAt[slot] + 4, line, size) == 0) {
      writeBlob(gAnswerAt[slot]);
      return;
    }
  }
}

int main(int argc, char** argv) {
  static char outBuffer[1 << 16];
  static char in[kChunk];
  static char line[kMaxLine];
  if (argc != 2) {
    fputs("usage: answer_floor ANSWERS < LINES\n", stderr);
    return 1;
  }
  setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
  int fd = open(argv[1], O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return 1;
  char* file = malloc((size_t)st.st_size);
  if (file == NULL || read(fd, file, (size_t)st.st_size) != st.st_size)
    return 1;
  close(fd);
  gFile = file;
  size_t at = 0;
  const size_t opening = at;
  at += 4 + loadSize(at);
  const uint32_t count = loadSize(at);
  at += 4;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t lineAt = at;
    at += 4 + loadSize(at);
    uint32_t slot = hashOf(gFile + lineAt + 4, loadSize(lineAt)) & (kSlots - 1);
    while (gLineAt[slot] != 0) slot = (slot + 1) & (kSlots - 1);
    gLineAt[slot] = lineAt;
    gAnswerAt[slot] = at;
    at += 4 + loadSize(at);
  }
  const size_t closing = at;

  writeBlob(opening);
  size_t size = 0;
  for (;;) {
    fflush(stdout);
    ssize_t got = read(0, in, sizeof in);
    if (got <= 0) break;
    int ended = 0;
    for (ssize_t i = 0; i < got && !ended; ++i) {
      if (in[i] != '\n') {
        if (size < kMaxLine) line[size++] = in[i];
        continue;
      }
      if (size > 0 && line[size - 1] == '\r') --size;
      if (size == 4 && memcmp(line, "exit", 4) == 0) {
        ended = 1;
      } else {
        answer(line, size);
      }
      size = 0;
    }
    if (ended) break;
  }
  writeBlob(closing);
  fflush(stdout);
  return 0;
}
