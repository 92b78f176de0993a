// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting a program to its first window's pixels on the X screen.
//
//   pomiar_startu RUNS X Y PROGRAM [ARGS...]
//
// Before each run it reads a 16 x 16 block of the screen at (X, Y) (where the
// window will show something); then it starts the program and reads that
// block again and again until it changes: the window has been painted and
// shown. It prints each run's time in milliseconds, ends the program and waits
// until the block is back as it was before the next run.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double Teraz() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string Blok(xcb_connection_t* c, xcb_window_t korzen, int x, int y) {
  xcb_get_image_reply_t* r =
      xcb_get_image_reply(c,
                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, korzen, static_cast<int16_t>(x),
                                        static_cast<int16_t>(y), 16, 16, ~0u),
                          nullptr);
  if (!r) return {};
  std::string w(reinterpret_cast<const char*>(xcb_get_image_data(r)), xcb_get_image_data_length(r));
  free(r);
  return w;
}

void Czekaj(double ms) {
  const timespec t{0, static_cast<long>(ms * 1e6)};
  nanosleep(&t, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: %s RUNS X Y PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const int ile = atoi(argv[1]), x = atoi(argv[2]), y = atoi(argv[3]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    fprintf(stderr, "no X display\n");
    return 2;
  }
  const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const std::string tlo = Blok(c, korzen, x, y);
  for (int n = 0; n < ile; ++n) {
    const double start = Teraz();
    const pid_t pid = fork();
    if (pid == 0) {
      // What the program says is not measured.
      if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
      execvp(argv[4], argv + 4);
      _exit(127);
    }
    double koniec = -1;
    while (Teraz() - start < 10000) {
      if (Blok(c, korzen, x, y) != tlo) {
        koniec = Teraz();
        break;
      }
      int status;
      if (waitpid(pid, &status, WNOHANG) == pid) break;
      Czekaj(0.1);
    }
    if (koniec < 0)
      printf("nothing shown\n");
    else
      printf("%.1f\n", koniec - start);
    fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    for (double t = Teraz(); Blok(c, korzen, x, y) != tlo && Teraz() - t < 5000;) Czekaj(1);
    Czekaj(100);
  }
  xcb_disconnect(c);
  return 0;
}
