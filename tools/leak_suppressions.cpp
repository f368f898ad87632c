/// What the leak checker is not to blame on the game: the GL driver and the Java VM (with the zlib that it
/// reads its classes through) keep memory to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL\nleak:/jvm/\nleak:libz.so\nleak:libdbus\n";
}

/// The checker guesses the extent of a late-loaded library's thread-local data, and crashes on its guess for the VM's.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
