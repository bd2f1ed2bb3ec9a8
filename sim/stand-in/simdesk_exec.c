/* Starts the simulated instrument programs in place of the real ones. The
 * program runs "i1d2" and "i1d3" from its own folder (found through
 * /proc/self/exe), so no search path can redirect them: execve and execv are
 * interposed instead. A program of one of those names is replaced by the
 * simulated one in SIMDESK_INSTRUMENT_DIR, or else in the folder of this
 * library, when SIMDESK_FILE named a desk as the library was loaded.
 *
 * The toolkit's QProcess calls these in a child made with clone(CLONE_VM |
 * CLONE_VFORK) whose stack is a 4 KiB array in the parent's own frame (the
 * frame that makes the clone call); the toolkit's code in the child already
 * takes part of it. Whatever the child pushes beyond the array's end lands on
 * the parent's live frames below it, the return address of the clone call
 * among them, and the parent, resumed once the child has run execve, returns
 * to garbage. So everything the replacement needs, the full paths included,
 * is prepared when the library is loaded; in the child these functions only
 * compare names and pick one of those paths, with a few bytes of stack. They
 * allocate nothing, look up no symbol, call nothing a sanitizer intercepts,
 * and are built without sanitizers: their marks on the shared memory would
 * outlive the child. */

#define _GNU_SOURCE

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*execve_function)(const char *, char *const[], char *const[]);
typedef int (*execv_function)(const char *, char *const[]);

enum { instrument_count = 2 };

static const char *const instrument_names[instrument_count] = {"i1d2", "i1d3"};

static execve_function real_execve;
static execv_function real_execv;
/* The simulated program of each name; empty when no desk is named or the
 * path does not fit. */
static char instrument_paths[instrument_count][PATH_MAX];

/* The folder of the simulated programs, without a trailing slash, into dir;
 * 0 when there is none. */
static int instrument_folder(char *dir, size_t size)
{
    const char *given = getenv("SIMDESK_INSTRUMENT_DIR");
    if (given && *given)
        return snprintf(dir, size, "%s", given) < (int)size;
    Dl_info info;
    if (!dladdr((void *)instrument_folder, &info) || !info.dli_fname
        || snprintf(dir, size, "%s", info.dli_fname) >= (int)size)
        return 0;
    char *slash = strrchr(dir, '/');
    if (!slash)
        return 0;
    *slash = '\0';
    return 1;
}

__attribute__((constructor)) static void simdesk_exec_init(void)
{
    real_execve = (execve_function)dlsym(RTLD_NEXT, "execve");
    real_execv = (execv_function)dlsym(RTLD_NEXT, "execv");
    const char *desk = getenv("SIMDESK_FILE");
    static char dir[PATH_MAX];
    if (!desk || !*desk || !instrument_folder(dir, sizeof dir))
        return;
    for (int i = 0; i < instrument_count; ++i) {
        char *path = instrument_paths[i];
        if (snprintf(path, PATH_MAX, "%s/%s", dir, instrument_names[i]) >= PATH_MAX)
            path[0] = '\0';
    }
}

static int same(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

/* The simulated program that stands for path, or path itself. */
static const char *stand_in_for(const char *path)
{
    if (!path)
        return path;
    const char *name = path;
    for (const char *p = path; *p; ++p) {
        if (*p == '/')
            name = p + 1;
    }
    for (int i = 0; i < instrument_count; ++i) {
        const char *ours = instrument_paths[i];
        if (ours[0] && same(name, instrument_names[i]))
            return ours;
    }
    return path;
}

int execve(const char *path, char *const argv[], char *const envp[])
{
    return real_execve(stand_in_for(path), argv, envp);
}

int execv(const char *path, char *const argv[])
{
    return real_execv(stand_in_for(path), argv);
}
