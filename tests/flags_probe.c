// Built with the build's flags alone, none of the program's own options,
// and needing nothing of any library: what it needs at run time beyond the
// C library and its loader, a runtime that the flags link into every
// program brings, and tests/binary.bats reads it so (tests/skips.bash).

int main(void)
{
    return 0;
}
