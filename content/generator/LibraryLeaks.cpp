// LeakSanitizer suppressions for the generator and its tests: fontconfig, pango and
// glib keep their caches until the process ends. Only those libraries are named;
// leaks of our code still fail.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libpango\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:librsvg-2.so\n"
         "leak:libharfbuzz.so\n"
         "leak:libcairo.so\n";
}
