// SPDX-License-Identifier: GPL-3.0-or-later
// LD_PRELOAD library for the tool's tests: every write() to a file inside
// the folder named by GRAFINKA_AWARIA_FOLDER fails with ENOSPC, as on a full
// disk. Other descriptors (standard output and error) write normally.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool WFolderze(int fd) {
  const char* folder = std::getenv("GRAFINKA_AWARIA_FOLDER");
  if (!folder || !*folder) return false;
  char link[64], cel[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = ::readlink(link, cel, sizeof cel - 1);
  if (n <= 0) return false;
  cel[n] = 0;
  const std::size_t d = std::strlen(folder);
  return std::strncmp(cel, folder, d) == 0 && cel[d] == '/';
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bufor, size_t n) {
  using TWrite = ssize_t (*)(int, const void*, size_t);
  static TWrite prawdziwy = reinterpret_cast<TWrite>(dlsym(RTLD_NEXT, "write"));
  if (WFolderze(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return prawdziwy(fd, bufor, n);
}
