// sequence: prints the term at position 5 of the sequence that starts at 7
// at position 1 and grows at each later position by that position:
// 7, 9, 12, 16, 21, ...

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

int getTerm(int n);

int main()
{
    constexpr int position = 5;
    const int term = getTerm(position);
    std::cout << "The #" << position << " term in the sequence is " << term << std::endl;

    // make and shell scripts see only the exit status, so a line lost to a
    // full disk or a closed descriptor must not end in 0. The failed flush
    // was the last call to set errno, so errno still holds why.
    if (!std::cout) {
        const int reason = errno;
        std::cerr << "sequence: write error: " << std::strerror(reason) << '\n';
        return 1;
    }
    return 0;
}

int getTerm(int n)
{
    // Below 1 the recursion would never reach its base, and past the last
    // position the term, n(n + 1)/2 + 6, no longer fits in an int. Either way
    // the caller has a bug that no result could cover.
    constexpr int lastPosition = 65535;
    if (n < 1 || n > lastPosition) {
        std::cerr << "sequence: getTerm: position " << n << " is outside 1 to " << lastPosition
                  << '\n';
        std::abort();
    }
    if (n == 1)
        return 7;
    const int thisTerm = getTerm(n - 1) + n;
    return thisTerm;
}
