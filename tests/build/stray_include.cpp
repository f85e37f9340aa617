// Compiled with only the ground floor's headers in view: this include must fail.
#include "linux/output/write_all.h"

int main() {
  return 0;
}
