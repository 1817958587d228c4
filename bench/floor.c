/* The least a program can do to print the line: one write(2), with the C
 * library linked as usual. The start-up benchmark measures against it. */
#include <unistd.h>

int main(void)
{
    static const char line[] = "The #5 term in the sequence is 21\n";
    return write(STDOUT_FILENO, line, sizeof line - 1) == (ssize_t)(sizeof line - 1) ? 0 : 1;
}
