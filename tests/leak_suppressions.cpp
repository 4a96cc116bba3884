// Fontconfig keeps its configuration behind offsets, which the leak checker cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
