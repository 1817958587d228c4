#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <string>

int getTerm(int n);

namespace {

struct KnownTerm {
    int n;
    int term;
};

class GetTermKnown : public testing::TestWithParam<KnownTerm> {};

TEST_P(GetTermKnown, GivesTheTermAtThatPosition)
{
    EXPECT_EQ(getTerm(GetParam().n), GetParam().term);
}

// The first ten terms, and the last one that fits in an int.
INSTANTIATE_TEST_SUITE_P(Terms, GetTermKnown,
                         testing::Values(KnownTerm{1, 7}, KnownTerm{2, 9}, KnownTerm{3, 12},
                                         KnownTerm{4, 16}, KnownTerm{5, 21}, KnownTerm{6, 27},
                                         KnownTerm{7, 34}, KnownTerm{8, 42}, KnownTerm{9, 51},
                                         KnownTerm{10, 61}, KnownTerm{65535, 2147450886}),
                         [](const testing::TestParamInfo<KnownTerm> &known) {
                             return "n" + std::to_string(known.param.n);
                         });

// Each call recurses down to position 1, so checking every position would
// take quadratic time: every position up to 1000, then every 31st, and the
// last one.
TEST(GetTerm, GrowsByThePositionAtEachStep)
{
    for (int n = 2; n <= 65535; n += n < 1000 ? 1 : 31)
        ASSERT_EQ(getTerm(n) - getTerm(n - 1), n) << "at n = " << n;
    EXPECT_EQ(getTerm(65535) - getTerm(65534), 65535);
}

class GetTermOutOfRange : public testing::TestWithParam<int> {};

TEST_P(GetTermOutOfRange, AbortsNamingThePosition)
{
    const int n = GetParam();
    EXPECT_EXIT(getTerm(n), testing::KilledBySignal(SIGABRT),
                "^sequence: getTerm: position " + std::to_string(n) + " is outside 1 to 65535\n$");
}

INSTANTIATE_TEST_SUITE_P(Positions, GetTermOutOfRange,
                         testing::Values(0, -1, INT_MIN, 65536, INT_MAX),
                         [](const testing::TestParamInfo<int> &position) {
                             const std::string digits = std::to_string(position.param);
                             return position.param < 0 ? "minus" + digits.substr(1) : digits;
                         });

} // namespace
