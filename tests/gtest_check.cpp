// Built and run as the tests are configured, with the build's flags, where
// term_test does not work: a parameterised case, as term_test has, which
// GoogleTest registers, names and runs through the C++ library's types, and
// nothing of term_test's own, so that configure can tell whether GoogleTest
// is what does not work with the flags. Where they change how the library
// lays those types out from how GoogleTest was built, this fails, as
// term_test does.

#include <gtest/gtest.h>

#include <string>

namespace {

class Positive : public testing::TestWithParam<int> {};

TEST_P(Positive, IsAboveZero)
{
    EXPECT_GT(GetParam(), 0);
}

INSTANTIATE_TEST_SUITE_P(Numbers, Positive, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int> &number) {
                             return "n" + std::to_string(number.param);
                         });

} // namespace
