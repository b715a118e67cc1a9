// Fontconfig keeps its configuration for the life of the process, behind offsets that the leak
// checker does not take for pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
