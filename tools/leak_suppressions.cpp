/// What the leak checker is not to blame on the game: the GL driver and the Java VM (with the zlib that it
/// reads its classes through) keep memory to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL\nleak:/jvm/\nleak:libz.so\nleak:libdbus\n";
}

/// The checker guesses the extent of a late-loaded library's thread-local data, and crashes on its guess for the VM's.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// The thread checker cannot see the locks inside libraries that were built without it: SDL's round its shared pixel
/// formats, the stand-in server's round its static tables, the software GL driver's round its drawing threads, and the
/// Java VM's round its own sockets.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libSDL2-2.0.so.0\ncalled_from_lib:libcpp-httplib.so\ncalled_from_lib:swrast_dri.so\n"
           "called_from_lib:libjvm.so\nrace:libjvm.so\n";
}
