// What the leak checker of a sanitized build should not report. Every program links this file.

extern "C" const char* __lsan_default_suppressions();

// The display's D-Bus client, loaded by the window system, keeps a buffer that it gives back only
// when its connection is closed, which it never is before the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
