// fake_platform.h: an in-memory stand-in for the output file calls of
// base/platform.h, linked into the log's randomized test in place of the
// real ones. One file exists, whatever its path; the test sets which calls
// fail and how, and looks at the bytes.
#pragma once

#include <cstddef>
#include <string>

struct FakeFile {
  std::string bytes;    // what the file holds
  bool exists = false;  // a failed open creates nothing
  int openHandles = 0;  // opened and not yet closed
  bool lockedElsewhere = false;
  bool lockable = true;  // false: a device, which takes no lock
  bool cuttable = true;  // false: a device, which cannot be cut
  bool spared = false;   // the path is one of the checker's own files
  // Faults of the next calls, each used up when it happens.
  bool failOpen = false;
  bool failSize = false;
  bool failCut = false;
  bool failClose = false;
  // The next write takes this many bytes and then fails; npos: it succeeds.
  std::size_t failWriteAfter = std::string::npos;
  int writes = 0;  // write calls made
};

// The one file of the fake platform; reset it before each case.
FakeFile& fakeFile();
