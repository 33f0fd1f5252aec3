// Preloaded into the program (LD_PRELOAD) by the end-to-end tests that need a load's allowance small, which
// no save of a test's size reaches otherwise: the machine's physical memory, which bounds the allowance,
// reads as ZINTA_TEST_MACHINE_MEMORY bytes. Everything else the system configuration says is unchanged.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" long sysconf(int name) noexcept {
  using sysconf_function = long (*)(int);
  static const sysconf_function real = [] {
    sysconf_function found = nullptr;
    void* symbol = ::dlsym(RTLD_NEXT, "sysconf");
    std::memcpy(&found, &symbol, sizeof found);
    return found;
  }();
  const char* bytes = name == _SC_PHYS_PAGES ? std::getenv("ZINTA_TEST_MACHINE_MEMORY") : nullptr;
  if (bytes == nullptr) return real(name);
  return std::strtol(bytes, nullptr, 10) / real(_SC_PAGE_SIZE);
}
