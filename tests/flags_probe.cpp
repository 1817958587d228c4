// Linked with the build's own flags, the program's static C++ runtime and
// --as-needed, and with none of the other options that the program is
// linked with, for the case of tests/binary.bats that reads what the
// program needs: a library that this program needs too is one that the
// build's flags link in, such as an allocator after --no-as-needed, and not
// one that the program's own linking asks for.
int main()
{
    return 0;
}
