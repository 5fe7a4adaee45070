// LeakSanitizer suppressions for the windowed tests: Mesa's software GL, X11
// and the D-Bus client that SDL opens keep allocations until the process
// ends. Only those libraries are named; leaks of our code still fail.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX_mesa.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libglapi.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libdbus-1.so\n";
}
