/* Starts the simulated instrument programs in place of the real ones. The
 * program runs "i1d2" and "i1d3" from its own folder (found through
 * /proc/self/exe), so no search path can redirect them: execve and execv are
 * interposed instead. A program of one of those names is replaced by the
 * simulated one in SIMDESK_INSTRUMENT_DIR, or else in the folder of this
 * library, while SIMDESK_FILE names a desk. QProcess calls these from a
 * vfork-like child sharing the parent's memory, so they neither allocate nor
 * look up symbols (both are done when the library is loaded), call nothing a
 * sanitizer intercepts, and are built without sanitizers: its marks on the
 * shared stack would outlive the child. */

#define _GNU_SOURCE

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*execve_function)(const char *, char *const[], char *const[]);
typedef int (*execv_function)(const char *, char *const[]);

static execve_function real_execve;
static execv_function real_execv;
static char instrument_dir[PATH_MAX];

static const char *const instrument_names[] = {"i1d2", "i1d3"};

__attribute__((constructor)) static void simdesk_exec_init(void)
{
    real_execve = (execve_function)dlsym(RTLD_NEXT, "execve");
    real_execv = (execv_function)dlsym(RTLD_NEXT, "execv");
    const char *dir = getenv("SIMDESK_INSTRUMENT_DIR");
    if (dir && *dir) {
        snprintf(instrument_dir, sizeof instrument_dir, "%s", dir);
        return;
    }
    Dl_info info;
    if (dladdr((void *)simdesk_exec_init, &info) && info.dli_fname) {
        snprintf(instrument_dir, sizeof instrument_dir, "%s", info.dli_fname);
        char *slash = strrchr(instrument_dir, '/');
        if (slash)
            *slash = '\0';
        else
            instrument_dir[0] = '\0';
    }
}

/* Appends text at buffer[*used]; 0 when it does not fit. */
static int append(char *buffer, size_t size, size_t *used, const char *text)
{
    for (; *text; ++text) {
        if (*used + 1 >= size)
            return 0;
        buffer[(*used)++] = *text;
    }
    buffer[*used] = '\0';
    return 1;
}

static int same(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

/* The simulated program that stands for path, written into buffer; NULL to
 * run path itself. */
static const char *stand_in_for(const char *path, char *buffer, size_t size)
{
    const char *desk = getenv("SIMDESK_FILE");
    if (!path || !desk || !*desk || !instrument_dir[0])
        return NULL;
    const char *name = path;
    for (const char *p = path; *p; ++p) {
        if (*p == '/')
            name = p + 1;
    }
    for (size_t i = 0; i < sizeof instrument_names / sizeof instrument_names[0]; ++i) {
        if (!same(name, instrument_names[i]))
            continue;
        size_t used = 0;
        buffer[0] = '\0';
        if (!append(buffer, size, &used, instrument_dir) || !append(buffer, size, &used, "/")
            || !append(buffer, size, &used, instrument_names[i]) || same(buffer, path))
            return NULL;
        return buffer;
    }
    return NULL;
}

int execve(const char *path, char *const argv[], char *const envp[])
{
    char buffer[PATH_MAX];
    const char *ours = stand_in_for(path, buffer, sizeof buffer);
    return real_execve(ours ? ours : path, argv, envp);
}

int execv(const char *path, char *const argv[])
{
    char buffer[PATH_MAX];
    const char *ours = stand_in_for(path, buffer, sizeof buffer);
    return real_execv(ours ? ours : path, argv);
}
