// Built and run as the tests are configured, with the build's flags: a
// negative number written by std::to_chars, as the program writes a
// position outside the range in the message that term_test's death tests
// read on standard error. The C++ library converts the number to unsigned
// as it writes it, which is defined, and instrumentation that reports such
// conversions, as clang's -fsanitize=implicit-conversion does, writes its
// report on standard error, where the death tests would read it beside the
// message. So this writes nothing, and exits 0, where nothing reports it,
// nor writes as every program ends, as AddressSanitizer's coverage does.

#include <array>
#include <charconv>
#include <system_error>

int main()
{
    std::array<char, 12> digits{};
    // Through volatile, so that no optimiser writes the number itself.
    const volatile int negative = -1;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), negative);
    return written.ec == std::errc() && digits[0] == '-' ? 0 : 1;
}
