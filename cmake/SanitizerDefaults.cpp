// Linked into every sanitized program, so that one behaves the same under CTest, in a debugger and
// from the shell.

extern "C" {

const char* __asan_default_options() {
    return "check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// The display's D-Bus client, which the window system loads, keeps a buffer that it gives back only
// when its connection closes, and that never happens before the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// Both take locks that the race checker cannot see: the C library's time zone has a lock of its
// own, which the zip library reaches when it reads an entry's time, and the test web server is a
// library built without the checker.
const char* __tsan_default_suppressions() {
    return "race:tzset_internal\nrace:libcpp-httplib.so\n";
}

const char* __tsan_default_options() {
    return "halt_on_error=1:second_deadlock_stack=1";
}

/// Graphics and sound drivers keep memory in their globals. Were they unloaded before the leak
/// check, it would all look lost.
int dlclose(void*) {
    return 0;
}

} // extern "C"
