/* start_floor.c: the floor for zolt's start-up, a C program linked to libc
 * alone that does the start-up's input and output and nothing else:
 *   1. reads the configuration file with one read of up to 16 KB;
 *   2. opens the game file named on its line 4 and reads each table region
 *      with one pread of 16 KB (or up to the end of the file);
 *   3. prints the banner and the version line;
 *   4. prints the progress dots in lines of 100, flushing after each dot;
 *   5. prints the prompt, reads one line and prints the farewell.
 * Usage: start_floor [-hellfire] CONFIG DOTS OFFSET...
 * (offsets in decimal or 0x hex); -hellfire prints Hellfire's version line.
 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kRegionSize = 16384, kMaxRegions = 16 };

int main(int argc, char** argv) {
  static char config[kRegionSize + 1];
  static char region[kRegionSize];
  static char outBuffer[1 << 16];
  const int hellfire = argc > 1 && strcmp(argv[1], "-hellfire") == 0;
  if (hellfire) {
    --argc;
    ++argv;
  }
  if (argc < 4 || argc - 3 > kMaxRegions) {
    fputs("usage: start_floor [-hellfire] CONFIG DOTS OFFSET...\n", stderr);
    return 1;
  }
  setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);

  int fd = open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  ssize_t got = read(fd, config, kRegionSize);
  close(fd);
  if (got < 0) return 1;
  config[got] = '\0';

  /* Line 4 names the game file; its line end is CR LF or LF. */
  char* path = config;
  for (int line = 0; line < 3 && path != NULL; ++line) {
    path = strchr(path, '\n');
    if (path != NULL) ++path;
  }
  if (path == NULL) return 1;
  path[strcspn(path, "\r\n")] = '\0';

  fd = open(path, O_RDONLY);
  if (fd < 0) return 1;
  for (int i = 3; i < argc; ++i) {
    if (pread(fd, region, kRegionSize, strtol(argv[i], NULL, 0)) < 0) {
      return 1;
    }
  }
  close(fd);

  fputs("ZOLT - item checker for Diablo and Hellfire\n", stdout);
  fputs(hellfire ? "Configured for Diablo Hellfire 1.01 (and mods)\n"
                 : "Configured for Diablo v1.09 (and mods)\n",
        stdout);
  int dots = atoi(argv[2]);
  for (int i = 0; i < dots; ++i) {
    if (i % 100 == 0) fputc('\n', stdout);
    fputc('.', stdout);
    fflush(stdout);
  }
  fputs(
      "\nData tables built successfully!\n\n"
      "What is the item you want ZOLT to check? (Type exit to close ZOLT)\n"
      "ZOLT: ",
      stdout);
  fflush(stdout);
  char line[256];
  if (fgets(line, sizeof line, stdin) == NULL) {
    /* the end of the input ends the run as "exit" does */
  }
  fputs("\nThank-you for using ZOLT!\n", stdout);
  return 0;
}
