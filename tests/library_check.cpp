// Built and run as the tests are configured, with the build's flags, where
// the GoogleTest program does not work: the C++ library's strings, streams
// and exceptions, which GoogleTest uses, without GoogleTest, so that
// configure can tell whether GoogleTest or the C++ library is what does not
// work with the flags.

#include <sstream>
#include <stdexcept>
#include <string>

int main()
{
    std::ostringstream stream;
    stream << "n" << std::to_string(7);
    try {
        throw std::runtime_error(stream.str());
    } catch (const std::runtime_error &error) {
        return std::string(error.what()) == "n7" ? 0 : 1;
    }
}
