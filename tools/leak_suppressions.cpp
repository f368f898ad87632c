/// What the leak checker is not to blame on the game: the GL driver and the Java VM keep memory to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL\nleak:libjvm\nleak:libjava\nleak:libjimage\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
