/* How long commands take to start, run and exit, for the start-up
 * benchmark:
 *
 *     wall ROUNDS -- COMMAND [ARG...] [-- COMMAND [ARG...]]...
 *
 * runs every COMMAND once a round, in a new order each round, so that
 * whatever else the machine is doing falls on all of them alike, and prints
 * the median time of each in microseconds, one line each, in the order
 * given. Each command is named by its path and started by posix_spawn,
 * with wall's own environment and with its standard output on /dev/null;
 * glibc makes the child with clone3(CLONE_VM|CLONE_VFORK), so nothing of
 * wall's memory is copied. No shell comes between, and every command is
 * started in the same way by the same small process, so that the time it
 * takes to start one falls alike on every row, the floor's included. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

enum { maxCommands = 16 };

/* qsort's comparator, whose two parameters are alike by its contract. */
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
static int compareTimes(const void *left, const void *right)
{
    const long a = *(const long *)left;
    const long b = *(const long *)right;
    return (a > b) - (a < b);
}

/* Runs COMMAND and gives the nanoseconds until it exits, or -1 if it could
 * not be started or timed, or did not exit with status 0. */
static long runOnce(char **command, const posix_spawn_file_actions_t *actions)
{
    struct timespec start;
    struct timespec end;
    pid_t pid;
    int status;
    if (clock_gettime(CLOCK_MONOTONIC, &start) != 0 ||
        posix_spawn(&pid, command[0], actions, NULL, command, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        clock_gettime(CLOCK_MONOTONIC, &end) != 0)
        return -1;
    return ((end.tv_sec - start.tv_sec) * 1000000000L) + (end.tv_nsec - start.tv_nsec);
}

int main(int argc, char **argv)
{
    const long rounds = argc > 2 ? strtol(argv[1], NULL, 10) : 0;
    if (rounds < 1 || strcmp(argv[2], "--") != 0) {
        (void)fprintf(stderr, "usage: wall ROUNDS -- COMMAND [ARG...] [-- COMMAND [ARG...]]...\n");
        return 2;
    }
    /* Each "--" becomes the null pointer that ends the arguments before it,
     * as argv[argc] ends the last command's. */
    char **commands[maxCommands];
    int count = 0;
    for (int i = 2; i < argc; i++) {
        if (strcmp(argv[i], "--") != 0)
            continue;
        if (count == maxCommands || i + 1 == argc || strcmp(argv[i + 1], "--") == 0) {
            (void)fprintf(stderr, "wall: from 1 to %d commands, none empty\n", maxCommands);
            return 2;
        }
        argv[i] = NULL;
        commands[count++] = &argv[i + 1];
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    long *times = malloc(sizeof *times * (size_t)rounds * maxCommands);
    if (times == NULL) {
        perror("wall");
        return 1;
    }
    int order[maxCommands];
    for (int i = 0; i < count; i++)
        order[i] = i;
    for (long round = 0; round < rounds; round++) {
        for (int i = count - 1; i > 0; i--) {
            // The order needs only to change from round to round.
            const int j =
                rand() % (i + 1); // NOLINT(cert-msc30-c,cert-msc50-cpp,misc-predictable-rand)
            const int swapped = order[i];
            order[i] = order[j];
            order[j] = swapped;
        }
        for (int i = 0; i < count; i++) {
            const int c = order[i];
            const long time = runOnce(commands[c], &actions);
            if (time < 0) {
                (void)fprintf(stderr, "wall: %s did not run to success, or was not timed\n",
                              commands[c][0]);
                free(times);
                return 1;
            }
            times[(c * rounds) + round] = time;
        }
    }
    for (int c = 0; c < count; c++) {
        qsort(times + (c * rounds), (size_t)rounds, sizeof *times, compareTimes);
        printf("%ld\n", times[(c * rounds) + (rounds / 2)] / 1000);
    }
    free(times);
    return 0;
}
