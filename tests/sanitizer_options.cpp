// The sanitizer runtimes look these functions up by their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)

// Fontconfig keeps its configuration behind offsets, which the leak checker cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

// The toolkit is not built for the thread checker, which therefore cannot see how the toolkit's own
// threads keep out of each other's way. Races in our code are still found.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options() {
  return "ignore_noninstrumented_modules=1";
}

// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
