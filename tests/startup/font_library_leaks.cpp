// The font library that the toolkit loads keeps a few blocks of its parsed configuration without a
// pointer to them; whether the leak checker notices depends on stale copies of those pointers on
// the stack. Those blocks are the library's, not the editor's, so the leak checker leaves them out.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
