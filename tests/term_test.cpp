#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

// The program itself, with its entry point renamed so that GoogleTest's takes
// its place: the tests call getTerm as the program declares it.
#define main sequenceMain
#include "main.cpp" // NOLINT(bugprone-suspicious-include)
#undef main

#include "heap_fails.h"

namespace {

struct KnownTerm {
    int n;
    int term;
};

class GetTermKnown : public testing::TestWithParam<KnownTerm> {};

// Runs work in a thread of its own whose stack has the given size, and says
// whether it could. The main thread's stack is as large as the limit of the
// shell that started the tests (ulimit -s), which may be too small for the
// deepest recursion; a thread's is what it is given.
template <typename Work> bool onAStackOf(std::size_t size, Work &work)
{
    const auto run = [](void *argument) -> void * {
        (*static_cast<Work *>(argument))();
        return nullptr;
    };
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, size) == 0 &&
                         pthread_create(&thread, &attributes, run, &work) == 0;
    pthread_attr_destroy(&attributes);
    return started && pthread_join(thread, nullptr) == 0;
}

// The tests of getTerm's values run it on a stack that holds the deepest
// recursion many times over, so that only the frame-size test below fails
// for a frame that grows.
constexpr std::size_t roomyStack = std::size_t{64} << 20;

template <typename Work> void onARoomyStack(Work work)
{
    EXPECT_TRUE(onAStackOf(roomyStack, work)) << "could not start a thread";
}

TEST_P(GetTermKnown, GivesTheTermAtThatPosition)
{
    onARoomyStack([] { EXPECT_EQ(getTerm(GetParam().n), GetParam().term); });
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
std::vector<int> sampledPositions()
{
    std::vector<int> positions;
    for (int n = 1; n < 65535; n += n < 1000 ? 1 : 31)
        positions.push_back(n);
    positions.push_back(65535);
    return positions;
}

TEST(GetTerm, MatchesTheClosedForm)
{
    onARoomyStack([] {
        for (const int n : sampledPositions()) {
            const std::int64_t closedForm = (std::int64_t{n} * (n + 1) / 2) + 6;
            ASSERT_EQ(getTerm(n), closedForm) << "at n = " << n;
        }
    });
}

TEST(GetTerm, GrowsByThePositionAtEachStep)
{
    onARoomyStack([] {
        for (const int n : sampledPositions()) {
            if (n > 1) {
                ASSERT_EQ(getTerm(n) - getTerm(n - 1), n) << "at n = " << n;
            }
        }
    });
}

// Whether the last position fits in a stack depends on the recursion's frame
// (main.cpp says why). The largest frame measured takes 64 bytes a position
// (-O0 with UndefinedBehaviorSanitizer, g++ and clang++ alike), 4 MiB in all;
// a thread of its own gives the recursion half as much again. Frames come in
// steps of 16 bytes, and at 65535 positions this thread holds frames of up to
// 80 bytes (96 no longer fits with the thread's own overhead), where the usual
// 8 MiB holds 112. So a frame that grows fails here, whatever stack limit the
// tests run under, one or two sizes before it fails in use.
constexpr std::size_t stackBudget = std::size_t{6} << 20;

// Writes the last term, computed in a thread with a stack of the budget,
// and exits 0; or exits 2 if there is no such thread.
[[noreturn]] void writeLastTermFromASmallStack()
{
    int term = 0;
    auto lastTerm = [&term] { term = getTerm(65535); };
    if (!onAStackOf(stackBudget, lastTerm)) {
        static_cast<void>(std::fputs("could not start a thread\n", stderr));
        std::_Exit(2);
    }
    static_cast<void>(std::fprintf(stderr, "getTerm(65535) = %d\n", term));
    std::_Exit(0);
}

// In a child process, so that a stack that overflows fails this test alone.
TEST(GetTermDeathTest, ReachesTheLastPositionInASmallStack)
{
    EXPECT_EXIT(writeLastTermFromASmallStack(), testing::ExitedWithCode(0),
                "^getTerm\\(65535\\) = 2147450886\n$");
}

class GetTermOutOfRangeDeathTest : public testing::TestWithParam<int> {};

TEST_P(GetTermOutOfRangeDeathTest, AbortsNamingThePosition)
{
    const int n = GetParam();
    EXPECT_EXIT(getTerm(n), testing::KilledBySignal(SIGABRT),
                "^sequence: getTerm: position " + std::to_string(n) + " is outside 1 to 65535\n$");
}

INSTANTIATE_TEST_SUITE_P(Positions, GetTermOutOfRangeDeathTest,
                         testing::Values(0, -1, INT_MIN, 65536, INT_MAX),
                         [](const testing::TestParamInfo<int> &position) {
                             const std::string digits = std::to_string(position.param);
                             return position.param < 0 ? "minus" + digits.substr(1) : digits;
                         });

// What a child does to write the out-of-range line to DESTINATION, with
// memory to be had or with every allocation failing. It is noexcept, so that
// an exception ends the child in std::terminate, as it would end the
// program, rather than in GoogleTest's handler.
void writeOutOfRangeLine(int destination, bool everyAllocationFails) noexcept
{
    dup2(destination, STDERR_FILENO);
    if (everyAllocationFails)
        failEveryAllocation();
    getTerm(0);
}

// A sequenced-packet socket keeps each write(2) as a message of its own, so
// standard error on one shows whether the line went out whole, in one piece.
class GetTermOutOfRangeLineDeathTest : public testing::TestWithParam<bool> {};

TEST_P(GetTermOutOfRangeLineDeathTest, WritesTheWholeLineInOneWrite)
{
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()), 0);
    EXPECT_EXIT(writeOutOfRangeLine(ends[1], GetParam()), testing::KilledBySignal(SIGABRT), "");
    // With the child gone, this is the last end that can write, so once it
    // is closed, a read past the last message finds the end of the stream.
    close(ends[1]);
    std::array<char, 256> message{};
    const ssize_t length = recv(ends[0], message.data(), message.size(), MSG_DONTWAIT);
    std::array<char, 256> rest{};
    const ssize_t restLength = recv(ends[0], rest.data(), rest.size(), MSG_DONTWAIT);
    close(ends[0]);
    ASSERT_GT(length, 0);
    EXPECT_EQ(std::string(message.data(), static_cast<std::size_t>(length)),
              "sequence: getTerm: position 0 is outside 1 to 65535\n");
    EXPECT_EQ(restLength, 0) << "the line went out in more than one write";
}

INSTANTIATE_TEST_SUITE_P(Memory, GetTermOutOfRangeLineDeathTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &everyAllocationFails) {
                             return everyAllocationFails.param ? "WithEveryAllocationFailing"
                                                               : "WithMemory";
                         });

} // namespace
