// A fault for the program's tests, loaded with LD_PRELOAD: malloc, calloc
// and realloc fail with ENOMEM, as they do when an address-space limit
// (ulimit -v) or the kernel's strict overcommit leaves no memory to be had.
// Calls to the three are counted together from 1, and ALLOCATION_FAILS_AT
// says which fail: "N" the Nth alone, "N-" the Nth and every one after it.
// Where ALLOCATIONS_COUNTED_TO names a descriptor, the number of calls is
// written to it at exit, so that a test can make each one fail in turn.

#include "libc_allocator.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>

namespace {

unsigned long calls = 0;

// A value that means nothing would let a test pass for the wrong reason.
[[noreturn]] void refuse(std::string_view what, const char *value)
{
    const std::string_view name = value;
    for (const std::string_view piece :
         {std::string_view("allocation_fails: "), what, name, std::string_view("\n")}) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, piece.data(), piece.size());
    }
    std::abort();
}

// Counts one call, and says whether it is to fail.
bool failsNow()
{
    ++calls;
    const char *at = std::getenv("ALLOCATION_FAILS_AT");
    if (at == nullptr)
        return false;
    const char *end = at + std::strlen(at);
    unsigned long first = 0;
    const auto [rest, error] = std::from_chars(at, end, first);
    const bool onward = rest + 1 == end && *rest == '-';
    if (error != std::errc() || first == 0 || (rest != end && !onward))
        refuse("ALLOCATION_FAILS_AT is neither N nor N-, counting from 1: ", at);
    if (onward ? calls < first : calls != first)
        return false;
    errno = ENOMEM;
    return true;
}

[[gnu::destructor]] void writeCount()
{
    const char *counted = std::getenv("ALLOCATIONS_COUNTED_TO");
    if (counted == nullptr)
        return;
    int fd = -1;
    const char *end = counted + std::strlen(counted);
    const auto [rest, error] = std::from_chars(counted, end, fd);
    if (error != std::errc() || rest != end || fd < 0)
        refuse("ALLOCATIONS_COUNTED_TO is no descriptor: ", counted);
    std::array<char, 24> number{};
    const char *digitsEnd =
        std::to_chars(number.data(), number.data() + number.size() - 1, calls).ptr;
    auto length = static_cast<std::size_t>(digitsEnd - number.data());
    number[length++] = '\n';
    if (write(fd, number.data(), length) != static_cast<ssize_t>(length))
        refuse("cannot write the count to descriptor ", counted);
}

} // namespace

extern "C" void *malloc(std::size_t size)
{
    return failsNow() ? nullptr : __libc_malloc(size);
}

extern "C" void *calloc(std::size_t nmemb, std::size_t size)
{
    return failsNow() ? nullptr : __libc_calloc(nmemb, size);
}

extern "C" void *realloc(void *ptr, std::size_t size)
{
    return failsNow() ? nullptr : __libc_realloc(ptr, size);
}
