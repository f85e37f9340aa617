/* Runs a program to its end and counts the pages of one address range of it that are
 * mapped as it ends: the pages it touched, and those the kernel mapped beside them. The
 * program is stopped at its exit, before its memory is given back, and its page map read.
 *
 *   mapped_pages START END PROGRAM [ARG...]   START and END in hexadecimal, END exclusive;
 *                                             prints the count on standard error and exits
 *                                             with the program's status */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

static void fail(const char* what) {
  perror(what);
  exit(2);
}

/* Bit 63 of a page's entry in /proc/PID/pagemap: the page is present. */
static long present_pages(pid_t pid, uintptr_t start, uintptr_t end) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/pagemap", (int)pid);
  const int map = open(path, O_RDONLY | O_CLOEXEC);
  if (map < 0) fail(path);
  const long page = sysconf(_SC_PAGESIZE);
  long present = 0;
  for (uintptr_t at = start / page * page; at < end; at += page) {
    uint64_t entry = 0;
    if (pread(map, &entry, sizeof entry, (off_t)(at / page * sizeof entry)) != sizeof entry) {
      fail(path);
    }
    if (entry >> 63) ++present;
  }
  close(map);
  return present;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s START END PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  const uintptr_t start = (uintptr_t)strtoull(argv[1], NULL, 16);
  const uintptr_t end = (uintptr_t)strtoull(argv[2], NULL, 16);
  const pid_t child = fork();
  if (child < 0) fail("fork");
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, NULL, NULL) != 0) fail("ptrace");
    execvp(argv[3], argv + 3);
    fail(argv[3]);
  }
  int status = 0;
  /* Stopped by its exec; then stopped again as it exits. */
  if (waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status)) fail("exec");
  if (ptrace(PTRACE_SETOPTIONS, child, NULL, (void*)PTRACE_O_TRACEEXIT) != 0) fail("ptrace");
  long present = -1;
  for (int signal_number = 0;;) {
    if (ptrace(PTRACE_CONT, child, NULL, (void*)(intptr_t)signal_number) != 0) fail("ptrace");
    if (waitpid(child, &status, 0) < 0) fail("waitpid");
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    signal_number = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      present = present_pages(child, start, end);
    } else if (WSTOPSIG(status) != SIGTRAP) {
      signal_number = WSTOPSIG(status);
    }
  }
  if (present < 0) {
    fprintf(stderr, "%s: the program's end was not seen\n", argv[0]);
    return 2;
  }
  fprintf(stderr, "%ld\n", present);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
