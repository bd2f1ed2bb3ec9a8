/* Interposers of the preloaded stand-in. The simulated monitors appear as
 * "/dev/i2c-N" nodes (listing, open, the i2c-dev ioctls, read and write,
 * close) and as hidapi devices; every other call goes on to the real
 * function. Sleeps are logged with the duration the program asked for; with
 * the virtual desk clock (SIMDESK_CLOCK=virtual) a relative sleep moves the
 * desk clock on instead of sleeping. */

#define _GNU_SOURCE

#include "simdesk_core.h"

#include <hidapi.h>

#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

/* Declares a static pointer real_<name> in the enclosing function and fills it on first use with
   the next definition of that symbol after this library. Calling the name directly would land in
   the interposer again. The macro expands to a declaration followed by an if without braces, so it
   has to stand as a statement of its own, never as the body of another if. The pointer stays NULL
   when no later library defines the symbol, which the hidapi wrappers test before they call. */
#define REAL(name)                                                                                 \
    static __typeof__(name) *real_##name;                                                          \
    if (!real_##name)                                                                              \
    real_##name = (__typeof__(name) *)dlsym(RTLD_NEXT, #name)

/* ---- log ---------------------------------------------------------------- */

static pthread_once_t log_once = PTHREAD_ONCE_INIT;
/* Stays -1 when SIMDESK_LOG is unset or empty or the file can't be opened; simdesk_logging() takes
   any value below 0 as "no log". */
static int log_fd = -1;
/* Desk time of the first logged line, -1 until one is written. It is set once by
   compare-and-exchange, so all threads measure from the same start. */
static long long log_start_ns = -1;

/* Runs once, through log_once, at the first question whether logging is on, so the variable has to
   be in the environment by then. A failed open is not tried again. */
static void open_log(void)
{
    const char *path = getenv("SIMDESK_LOG");
    if (!path || !*path)
        return;
    /* The real open keeps the log's own path out of open_simulated(). O_APPEND puts each write at
       the current end of the file, which lets several processes share one log. */
    REAL(open);
    if (real_open)
        log_fd = real_open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

/* Opens the log on the first call; later calls only test the descriptor. Every log function asks
   here first, so log_fd is never read before open_log() has run. */
int simdesk_logging(void)
{
    pthread_once(&log_once, open_log);
    return log_fd >= 0;
}

/* Writes "<seconds> <text>" and a newline, and does nothing without a log. The text should hold no
   newline of its own, or one entry would take several lines. */
void simdesk_log_line(const char *text)
{
    if (!simdesk_logging())
        return;
    /* Seconds on the desk clock since the first line of this process. */
    long long now = simdesk_clock_now_ns();
    /* The exchange expects -1. If it succeeds, this thread wrote the first line and its time is
       the start, so it logs 0.000000. If it fails, start receives the value already stored. */
    long long start = -1;
    /* A thread may read the clock before the winner did and get here after it; its time is raised
       to the start so that no line shows negative seconds. */
    if (!__atomic_compare_exchange_n(&log_start_ns, &start, now, 0, __ATOMIC_ACQ_REL,
                                     __ATOMIC_ACQUIRE))
        now = now < start ? start : now;
    else
        start = now;
    double seconds = (double)(now - start) / 1e9;
    /* The 32 extra bytes hold the time, the blank, the newline and the final zero: even the
       largest 64-bit nanosecond count gives 10 digits, a point and 6 decimals, 20 bytes in all
       with the other three. */
    size_t length = strlen(text) + 32;
    char *line = malloc(length);
    /* Without memory the line is dropped and the program runs on. */
    if (!line)
        return;
    /* One write per line, so lines of several threads or processes never mix. */
    int n = snprintf(line, length, "%.6f %s\n", seconds, text);
    if (n > 0) {
        /* snprintf returns the length it wanted, which may exceed the buffer, so the count is
           capped at what was really stored. This write is the interposed one; log_fd is not a
           tracked node, so it goes on to the real function. */
        ssize_t written = write(log_fd, line, (size_t)n < length ? (size_t)n : length - 1);
        (void)written;
    }
    free(line);
}

/* Logs the duration asked for, not the time that passed: a nanosleep of 2 ms gives "sleep 2000000
   nanosleep". */
static void log_sleep(const char *function, long long nanoseconds)
{
    if (!simdesk_logging())
        return;
    char text[96];
    snprintf(text, sizeof text, "sleep %lld %s", nanoseconds, function);
    simdesk_log_line(text);
}

/* ---- descriptors of the simulated nodes ---------------------------------- */

#define MAX_TRACKED_FD 4096

/* Serialises changes to fd_bus when nodes are opened and closed. Readers don't take it; they use
   atomic loads, so read() and write() on ordinary files cost no lock. */
static pthread_mutex_t fd_mutex = PTHREAD_MUTEX_INITIALIZER;
/* bus + 1 for a descriptor that stands for a simulated node, else 0 */
static int fd_bus[MAX_TRACKED_FD];
/* address + 1 set with I2C_SLAVE or I2C_SLAVE_FORCE, for read() and write() */
static int fd_address[MAX_TRACKED_FD];

/* The bus number behind a descriptor, or -1 when it is out of the table's range or not a simulated
   node. The table holds bus + 1, so zeroed static memory already means "not ours", and bus 0 is
   stored as 1. */
static int tracked_bus(int fd)
{
    if (fd < 0 || fd >= MAX_TRACKED_FD)
        return -1;
    return __atomic_load_n(&fd_bus[fd], __ATOMIC_ACQUIRE) - 1;
}

/* The machine's own serial ports are no part of the desk: while a desk is
 * loaded they are not there (the first of them is this machine's console). */
static int hidden_serial_node(const char *path)
{
    static const char *const prefixes[] = {"/dev/ttyS", "/dev/ttyUSB", "/dev/ttyACM",
                                           "/dev/ttyAMA"};
    /* Nearly every path a program opens fails this cheap test, so the prefix loop runs only for
       tty names. */
    if (!path || strncmp(path, "/dev/tty", 8) != 0)
        return 0;
    for (size_t i = 0; i < sizeof prefixes / sizeof prefixes[0]; ++i) {
        size_t length = strlen(prefixes[i]);
        /* A digit must follow the prefix: "/dev/ttyS0" is hidden, "/dev/ttyS" is not, and
           "/dev/tty1" matches no prefix at all. The desk is asked only after a match. */
        if (strncmp(path, prefixes[i], length) == 0 && path[length] >= '0' && path[length] <= '9')
            return simdesk_active();
    }
    return 0;
}

/* A program that reads a monitor's state file as a file finds it as the
 * monitor stands: the programs on the desk share the state in memory and
 * write the file only where it is read. */
static void state_file_opened(const char *path)
{
    size_t length = path ? strlen(path) : 0;
    /* The length must exceed 5, so there is at least one character before the suffix and the
       subtraction stays inside the string. */
    if (length > 5 && strcmp(path + length - 5, ".json") == 0)
        simdesk_state_file_opened(path);
}

/* Opens a simulated node: a real descriptor on /dev/null keeps the number
 * from ever being handed out twice. Returns -2 when the path is not ours. */
static int open_simulated(const char *path, int flags)
{
    /* This comes before the node tests because a state file is an ordinary file:
       simdesk_state_file_opened() is told first, then the function returns -2 and the caller opens
       the real file. */
    state_file_opened(path);
    /* ENOENT makes the port look absent. The result is -1, not -2, so the caller reports the
       failure instead of trying the real open. */
    if (hidden_serial_node(path)) {
        errno = ENOENT;
        return -1;
    }
    if (!path || strncmp(path, "/dev/i2c-", 9) != 0)
        return -2;
    /* A bus the desk doesn't know gives -2 as well, and the open goes on to the system. */
    int bus = simdesk_bus_of_path(path);
    if (bus < 0)
        return -2;
    REAL(open);
    /* Of the caller's flags only O_CLOEXEC is kept. The descriptor merely holds a number; its
       traffic is caught by read(), write() and ioctl() before it could reach /dev/null. */
    int fd = real_open("/dev/null", O_RDWR | (flags & O_CLOEXEC));
    if (fd < 0)
        return -1;
    /* A number beyond the table could not be recognised later and would act as plain /dev/null, so
       the open fails as if the process had too many files open. */
    if (fd >= MAX_TRACKED_FD) {
        REAL(close);
        real_close(fd);
        errno = EMFILE;
        return -1;
    }
    pthread_mutex_lock(&fd_mutex);
    /* The address is cleared before the bus is published. In the other order a thread that already
       sees the node could pick up the address left by an earlier user of the same descriptor
       number. */
    __atomic_store_n(&fd_address[fd], 0, __ATOMIC_RELEASE);
    __atomic_store_n(&fd_bus[fd], bus + 1, __ATOMIC_RELEASE);
    pthread_mutex_unlock(&fd_mutex);
    return fd;
}

/* Fetches the optional mode only when the flags say the caller passed one; reading an argument
   that isn't there is undefined. */
static mode_t mode_argument(int flags, va_list args)
{
    /* __O_TMPFILE is the single bit. The public O_TMPFILE also contains O_DIRECTORY, so testing
       against that would take a plain directory open for one that carries a mode. */
    if (flags & (O_CREAT | __O_TMPFILE))
        return (mode_t)va_arg(args, int);
    return 0;
}

int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_argument(flags, args);
    /* After mode_argument() has used va_arg on it, args may only be ended here, not read again. */
    va_end(args);
    int fd = open_simulated(path, flags);
    /* -2 means "not ours". Both a descriptor and -1 with errno set are final answers for the
       program. */
    if (fd != -2)
        return fd;
    REAL(open);
    return real_open(path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_argument(flags, args);
    va_end(args);
    int fd = open_simulated(path, flags);
    if (fd != -2)
        return fd;
    REAL(open64);
    return real_open64(path, flags, mode);
}

/* dirfd plays no part for a simulated node: the prefixes matched are absolute paths, for which
   openat ignores it anyway. */
int openat(int dirfd, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_argument(flags, args);
    va_end(args);
    int fd = open_simulated(path, flags);
    if (fd != -2)
        return fd;
    REAL(openat);
    return real_openat(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_argument(flags, args);
    va_end(args);
    int fd = open_simulated(path, flags);
    if (fd != -2)
        return fd;
    REAL(openat64);
    return real_openat64(dirfd, path, flags, mode);
}

/* The fortified entry points that callers compiled with _FORTIFY_SOURCE use. */
int __open_2(const char *path, int flags);
int __open64_2(const char *path, int flags);

/* The two-argument form has no mode to pass on, so no argument list is read. Simulated paths are
   caught in the same way as in open(). */
int __open_2(const char *path, int flags)
{
    int fd = open_simulated(path, flags);
    if (fd != -2)
        return fd;
    REAL(__open_2);
    return real___open_2(path, flags);
}

int __open64_2(const char *path, int flags)
{
    int fd = open_simulated(path, flags);
    if (fd != -2)
        return fd;
    REAL(__open64_2);
    return real___open64_2(path, flags);
}

int close(int fd)
{
    /* The mark goes before the real close. Once the number is released another thread may be given
       it at once, and a late clear would wipe out that thread's new node, or a late mark would
       turn its file into one. */
    if (tracked_bus(fd) >= 0) {
        pthread_mutex_lock(&fd_mutex);
        __atomic_store_n(&fd_bus[fd], 0, __ATOMIC_RELEASE);
        pthread_mutex_unlock(&fd_mutex);
    }
    REAL(close);
    return real_close(fd);
}

/* One message to the node's device, 0 or -1 with errno. */
static int transfer(int bus, unsigned address, int read, unsigned char *data, unsigned length)
{
    /* The core reports failure as a negative errno value; here it becomes the usual -1 with errno,
       which all callers pass up unchanged. */
    int result = simdesk_i2c_transfer(bus, address, read, data, length);
    if (result < 0) {
        errno = -result;
        return -1;
    }
    return 0;
}

/* SMBus transactions as the kernel emulates them on a plain I2C adapter:
 * a write of the command (and data), and for reads a second message. */
static int smbus(int bus, unsigned address, struct i2c_smbus_ioctl_data *request)
{
    /* Quick transactions carry no data, so only they may come with a null data pointer. */
    if (!request || (request->size != I2C_SMBUS_QUICK && !request->data)) {
        errno = EINVAL;
        return -1;
    }
    int read = request->read_write == I2C_SMBUS_READ;
    union i2c_smbus_data *data = request->data;
    /* Room for the largest block write: the command, the count and 32 data bytes. */
    unsigned char out[I2C_SMBUS_BLOCK_MAX + 2] = {request->command};
    unsigned char in[I2C_SMBUS_BLOCK_MAX] = {0};
    switch (request->size) {
    case I2C_SMBUS_QUICK:
        /* The read/write direction is the whole content of a quick transaction; the message has
           length 0. */
        return transfer(bus, address, read, out, 0);
    case I2C_SMBUS_BYTE:
        if (read) {
            if (transfer(bus, address, 1, in, 1) < 0)
                return -1;
            data->byte = in[0];
            return 0;
        }
        /* For a byte write the command itself is the byte sent. */
        return transfer(bus, address, 0, out, 1);
    case I2C_SMBUS_BYTE_DATA:
    case I2C_SMBUS_WORD_DATA:
    case I2C_SMBUS_PROC_CALL: {
        unsigned words = request->size == I2C_SMBUS_BYTE_DATA ? 1 : 2;
        /* A process call writes a word and then reads one. Setting read sends it down the reading
           branch, while the size test below still fills in the outgoing word. */
        if (request->size == I2C_SMBUS_PROC_CALL)
            read = 1;
        if (!read || request->size == I2C_SMBUS_PROC_CALL) {
            /* Words go low byte first: 0x1234 is sent as 0x34, 0x12. For byte data out[2] is
               filled too but never sent, because only 1 + words = 2 bytes go out. */
            out[1] = words == 1 ? data->byte : (unsigned char)(data->word & 0xFF);
            out[2] = (unsigned char)(data->word >> 8);
        }
        if (!read)
            return transfer(bus, address, 0, out, 1 + words);
        /* A process call sends the command and two data bytes before it reads; a plain read sends
           the command alone. */
        unsigned sent = request->size == I2C_SMBUS_PROC_CALL ? 3 : 1;
        if (transfer(bus, address, 0, out, sent) < 0 || transfer(bus, address, 1, in, words) < 0)
            return -1;
        /* The caller's data changes only after both messages succeeded. Bytes 0x34, 0x12 come back
           as the word 0x1234. */
        if (words == 1)
            data->byte = in[0];
        else
            data->word = (unsigned short)(in[0] | in[1] << 8);
        return 0;
    }
    case I2C_SMBUS_BLOCK_DATA:
        if (read) {
            /* Refused because the length of such a read would come from the device itself;
               SIMULATED_FUNCTIONS accordingly offers block writes only. */
            errno = EOPNOTSUPP;
            return -1;
        }
        /* A block write carries its count before the bytes. */
        __attribute__((fallthrough));
    case I2C_SMBUS_I2C_BLOCK_BROKEN:
    case I2C_SMBUS_I2C_BLOCK_DATA: {
        /* The caller gives the length in block[0], for reads too. The check against 32 keeps the
           copies inside in, out and the caller's block. */
        unsigned count = data->block[0];
        if (count == 0 || count > I2C_SMBUS_BLOCK_MAX) {
            errno = EINVAL;
            return -1;
        }
        if (read) {
            if (transfer(bus, address, 0, out, 1) < 0 || transfer(bus, address, 1, in, count) < 0)
                return -1;
            memcpy(data->block + 1, in, count);
            return 0;
        }
        /* The data starts after the command, or one byte later when the count is sent. Four data
           bytes make a 6-byte message as block data and a 5-byte message as I2C block data. */
        unsigned at = 1;
        if (request->size == I2C_SMBUS_BLOCK_DATA)
            out[at++] = (unsigned char)count;
        memcpy(out + at, data->block + 1, count);
        return transfer(bus, address, 0, out, at + count);
    }
    default:
        errno = EOPNOTSUPP;
        return -1;
    }
}

/* What an I2C adapter with the kernel's SMBus emulation offers. */
#define SIMULATED_FUNCTIONS                                                                        \
    (I2C_FUNC_I2C | I2C_FUNC_SMBUS_QUICK | I2C_FUNC_SMBUS_BYTE | I2C_FUNC_SMBUS_BYTE_DATA          \
     | I2C_FUNC_SMBUS_WORD_DATA | I2C_FUNC_SMBUS_PROC_CALL | I2C_FUNC_SMBUS_WRITE_BLOCK_DATA       \
     | I2C_FUNC_SMBUS_I2C_BLOCK)

int ioctl(int fd, unsigned long request, ...)
{
    va_list args;
    va_start(args, request);
    /* The third argument is fetched as a pointer for every request. Requests that take a number,
       such as I2C_SLAVE, cast it back below. */
    void *argument = va_arg(args, void *);
    va_end(args);

    int bus = tracked_bus(fd);
    if (bus < 0) {
        REAL(ioctl);
        return real_ioctl(fd, request, argument);
    }
    /* -1 until the program has chosen an address. Only I2C_SMBUS needs it here; I2C_RDWR messages
       carry their own. */
    int address = __atomic_load_n(&fd_address[fd], __ATOMIC_ACQUIRE) - 1;
    switch (request) {
    case I2C_RDWR: {
        struct i2c_rdwr_ioctl_data *data = argument;
        if (!data || !data->msgs || data->nmsgs == 0 || data->nmsgs > I2C_RDWR_IOCTL_MAX_MSGS) {
            errno = EINVAL;
            return -1;
        }
        /* Messages run in order and the first failure ends the call, so those before it have
           already reached the device. Success returns the number of messages, not 0. */
        for (unsigned i = 0; i < data->nmsgs; ++i) {
            struct i2c_msg *msg = &data->msgs[i];
            if (transfer(bus, msg->addr, (msg->flags & I2C_M_RD) != 0, msg->buf, msg->len) < 0)
                return -1;
        }
        return (int)data->nmsgs;
    }
    case I2C_FUNCS:
        if (argument)
            *(unsigned long *)argument = SIMULATED_FUNCTIONS;
        return 0;
    case I2C_SLAVE:
    case I2C_SLAVE_FORCE: {
        unsigned long value = (unsigned long)argument;
        /* Only 7-bit addresses exist here. */
        if (value > 0x7F) {
            errno = EINVAL;
            return -1;
        }
        /* Stored plus one so that address 0 differs from "none chosen": 0x37 is kept as 0x38 and
           becomes 0x37 again when loaded. */
        __atomic_store_n(&fd_address[fd], (int)value + 1, __ATOMIC_RELEASE);
        return 0;
    }
    case I2C_TENBIT:
        /* Turning ten-bit addressing off is accepted, turning it on is refused. */
        if ((unsigned long)argument != 0) {
            errno = EINVAL;
            return -1;
        }
        return 0;
    /* Accepted without being stored; these settings have no effect on a simulated transfer. */
    case I2C_PEC:
    case I2C_RETRIES:
    case I2C_TIMEOUT:
        return 0;
    case I2C_SMBUS:
        if (address < 0) {
            errno = EINVAL;
            return -1;
        }
        return smbus(bus, (unsigned)address, argument);
    default:
        errno = ENOTTY;
        return -1;
    }
}

/* Plain read() and write() on a node go to the address I2C_SLAVE chose, one
 * message each, as i2c-dev does. */
static ssize_t node_transfer(int fd, int bus, int read, void *buffer, size_t count)
{
    int address = __atomic_load_n(&fd_address[fd], __ATOMIC_ACQUIRE) - 1;
    if (address < 0) {
        errno = EINVAL;
        return -1;
    }
    /* A longer request is shortened, and the return value tells the program how much was moved:
       10000 bytes asked for gives 8192. */
    if (count > 8192)
        count = 8192;
    if (transfer(bus, (unsigned)address, read, buffer, (unsigned)count) < 0)
        return -1;
    return (ssize_t)count;
}

ssize_t read(int fd, void *buffer, size_t count)
{
    int bus = tracked_bus(fd);
    if (bus >= 0)
        return node_transfer(fd, bus, 1, buffer, count);
    REAL(read);
    return real_read(fd, buffer, count);
}

ssize_t __read_chk(int fd, void *buffer, size_t count, size_t buffer_length);

ssize_t __read_chk(int fd, void *buffer, size_t count, size_t buffer_length)
{
    int bus = tracked_bus(fd);
    if (bus >= 0) {
        /* The check has to come first, because node_transfer() knows only the count and not the
           size of the caller's buffer. */
        if (count > buffer_length)
            abort(); /* as the fortified original does */
        return node_transfer(fd, bus, 1, buffer, count);
    }
    REAL(__read_chk);
    return real___read_chk(fd, buffer, count, buffer_length);
}

ssize_t write(int fd, const void *buffer, size_t count)
{
    int bus = tracked_bus(fd);
    /* The cast drops const only to fit the signature shared with reads; direction 0 marks the
       buffer as the source. */
    if (bus >= 0)
        return node_transfer(fd, bus, 0, (void *)buffer, count);
    REAL(write);
    return real_write(fd, buffer, count);
}

/* ---- "/dev/" listing ------------------------------------------------------ */

#define MAX_DEV_LISTINGS 16

/* Progress of one open listing of /dev. A slot is free while dir is NULL. next_bus counts
   positions for simdesk_bus_at(), not bus numbers. The two entry buffers hold the simulated entry
   last returned, which the next call on the same stream overwrites, as readdir allows. */
struct dev_listing
{
    DIR *dir;
    int real_done;
    int next_bus;
    struct dirent entry;
    struct dirent64 entry64;
};

/* Guards the taking, finding and freeing of slots. The progress fields are used outside it, so a
   single stream must not be read by two threads at once, the usual rule for readdir. */
static pthread_mutex_t dir_mutex = PTHREAD_MUTEX_INITIALIZER;
static struct dev_listing listings[MAX_DEV_LISTINGS];

/* Accepts "/dev" with any number of trailing slashes; "/dev/input" and "/device" fail at their
   first other character. */
static int is_dev_folder(const char *name)
{
    if (!name || strncmp(name, "/dev", 4) != 0)
        return 0;
    for (const char *p = name + 4; *p; ++p) {
        if (*p != '/')
            return 0;
    }
    return 1;
}

/* Remembers the stream only for /dev and only with a desk loaded. Other streams are found in no
   slot and read straight from the system. */
static void track_listing(DIR *dir, const char *name)
{
    if (!dir || !is_dev_folder(name) || !simdesk_active())
        return;
    pthread_mutex_lock(&dir_mutex);
    for (int i = 0; i < MAX_DEV_LISTINGS; ++i) {
        if (!listings[i].dir) {
            /* Clears the progress left by the slot's previous stream, so the new listing starts
               with the real entries and the first bus. */
            memset(&listings[i], 0, sizeof listings[i]);
            listings[i].dir = dir;
            break;
        }
    }
    pthread_mutex_unlock(&dir_mutex);
}

/* Callers hold dir_mutex. A null dir must not match, since free slots hold NULL. */
static struct dev_listing *find_listing(DIR *dir)
{
    for (int i = 0; i < MAX_DEV_LISTINGS; ++i) {
        if (dir && listings[i].dir == dir)
            return &listings[i];
    }
    return NULL;
}

DIR *opendir(const char *name)
{
    REAL(opendir);
    DIR *dir = real_opendir(name);
    track_listing(dir, name);
    return dir;
}

int closedir(DIR *dir)
{
    pthread_mutex_lock(&dir_mutex);
    struct dev_listing *listing = find_listing(dir);
    /* Freed before the real closedir, because afterwards the C library may hand the same address
       to another opendir, which would then inherit this listing. */
    if (listing)
        listing->dir = NULL;
    pthread_mutex_unlock(&dir_mutex);
    REAL(closedir);
    return real_closedir(dir);
}

/* The real entries first, without any real i2c- node, then the simulated ones. */
#define READ_LISTING(NAME, ENTRY_TYPE, FIELD)                                                      \
    ENTRY_TYPE *NAME(DIR *dir)                                                                     \
    {                                                                                              \
        REAL(NAME);                                                                                \
        pthread_mutex_lock(&dir_mutex);                                                            \
        struct dev_listing *listing = find_listing(dir);                                           \
        pthread_mutex_unlock(&dir_mutex);                                                          \
        if (!listing)                                                                              \
            return real_##NAME(dir);                                                               \
        while (!listing->real_done) {                                                              \
            ENTRY_TYPE *entry = real_##NAME(dir);                                                  \
            if (!entry) {                                                                          \
                listing->real_done = 1;                                                            \
                break;                                                                             \
            }                                                                                      \
            if (strncmp(entry->d_name, "i2c-", 4) != 0)                                            \
                return entry;                                                                      \
        }                                                                                          \
        if (listing->next_bus >= simdesk_bus_count())                                              \
            return NULL;                                                                           \
        ENTRY_TYPE *entry = &listing->FIELD;                                                       \
        memset(entry, 0, sizeof *entry);                                                           \
        int bus = simdesk_bus_at(listing->next_bus++);                                             \
        entry->d_ino = 0x51D0000 + (unsigned)bus;                                                  \
        entry->d_type = DT_CHR;                                                                    \
        entry->d_reclen = sizeof *entry;                                                           \
        snprintf(entry->d_name, sizeof entry->d_name, "i2c-%d", bus);                              \
        return entry;                                                                              \
    }

/* Both versions share real_done and next_bus but have their own entry buffer, since the two
   structures may differ. On a desk with buses 3 and 5 a program gets the real names, then "i2c-3",
   "i2c-5" and NULL. */
READ_LISTING(readdir, struct dirent, entry)
READ_LISTING(readdir64, struct dirent64, entry64)

/* ---- sleeps ----------------------------------------------------------------- */

void simdesk_real_sleep_ns(long long nanoseconds)
{
    if (nanoseconds <= 0)
        return;
    /* Splits the time for the kernel: 1500000000 becomes 1 s and 500000000 ns. */
    struct timespec wait = {(time_t)(nanoseconds / 1000000000LL),
                            (long)(nanoseconds % 1000000000LL)};
    /* The interposed nanosleep would log this wait and, on the virtual clock, not wait at all. A
       signal leaves the rest of the time in wait, so the loop goes on with what remains. */
    REAL(nanosleep);
    while (real_nanosleep(&wait, &wait) != 0 && errno == EINTR) { }
}

/* On the virtual desk clock a relative sleep only moves the clock on. */
static int slept_virtually(long long nanoseconds, struct timespec *remaining)
{
    /* 0 tells the caller to do the real sleep, 1 that the sleep is finished and it should report
       success. */
    if (!simdesk_clock_virtual())
        return 0;
    simdesk_clock_advance_ns(nanoseconds);
    /* A virtual sleep is never interrupted, so nothing remains. */
    if (remaining)
        remaining->tv_sec = remaining->tv_nsec = 0;
    return 1;
}

int nanosleep(const struct timespec *request, struct timespec *remaining)
{
    /* A null request is neither logged nor simulated; the real function gets it and reports the
       error. */
    if (request) {
        long long ns = (long long)request->tv_sec * 1000000000LL + request->tv_nsec;
        log_sleep("nanosleep", ns);
        if (slept_virtually(ns, remaining))
            return 0;
    }
    REAL(nanosleep);
    return real_nanosleep(request, remaining);
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec *request,
                    struct timespec *remaining)
{
    if (request) {
        long long ns = (long long)request->tv_sec * 1000000000LL + request->tv_nsec;
        if (flags & TIMER_ABSTIME) {
            /* An absolute wake-up time: log how long that is from now. It
             * is a time of the real clock, so it is slept for real. */
            struct timespec now;
            /* Only the log needs the difference: a wake-up at 10.5 s asked for at 10.2 s is logged
               as 300000000, and one already past as 0. The request itself goes on unchanged. */
            clock_gettime(clock, &now);
            ns -= (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
            if (ns < 0)
                ns = 0;
            log_sleep("clock_nanosleep", ns);
        } else {
            log_sleep("clock_nanosleep", ns);
            if (slept_virtually(ns, remaining))
                return 0;
        }
    }
    REAL(clock_nanosleep);
    return real_clock_nanosleep(clock, flags, request, remaining);
}

int usleep(useconds_t microseconds)
{
    log_sleep("usleep", (long long)microseconds * 1000LL);
    /* The product is formed in 64 bits; 5 seconds in nanoseconds would already overflow 32. */
    if (slept_virtually((long long)microseconds * 1000LL, NULL))
        return 0;
    REAL(usleep);
    return real_usleep(microseconds);
}

unsigned int sleep(unsigned int seconds)
{
    log_sleep("sleep", (long long)seconds * 1000000000LL);
    if (slept_virtually((long long)seconds * 1000000000LL, NULL))
        return 0;
    REAL(sleep);
    return real_sleep(seconds);
}

/* ---- hidapi --------------------------------------------------------------- */

static int real_hid_started;

int hid_init(void)
{
    REAL(hid_init);
    int result = real_hid_init ? real_hid_init() : -1;
    /* Kept apart from the value returned, because this function may report success for the
       simulated devices alone. hid_enumerate() and hid_exit() call the real library only according
       to this flag. */
    real_hid_started = result == 0;
    /* Simulated USB devices need nothing from the real library, so its failure must not stop a
       program from finding them. */
    if (simdesk_has_usb())
        return 0;
    return real_hid_init ? result : 0;
}

int hid_exit(void)
{
    REAL(hid_exit);
    int result = 0;
    /* The real library is shut down only if its own start succeeded; otherwise the result is plain
       success. */
    if (real_hid_exit && real_hid_started)
        result = real_hid_exit();
    real_hid_started = 0;
    return result;
}

struct hid_device_info *hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    REAL(hid_enumerate);
    struct hid_device_info *ours = simdesk_hid_enumerate(vendor_id, product_id);
    struct hid_device_info *theirs = NULL;
    /* With a desk loaded, the real library is asked only after a successful start. Without one the
       call passes straight through, whether hid_init() was called or not. */
    if (real_hid_enumerate && (real_hid_started || !simdesk_active()))
        theirs = real_hid_enumerate(vendor_id, product_id);
    if (!ours)
        return theirs;
    /* Our devices come first and the real list hangs on behind them. hid_free_enumeration()
       depends on this order to split the list again. */
    struct hid_device_info *last = ours;
    while (last->next)
        last = last->next;
    last->next = theirs;
    return ours;
}

void hid_free_enumeration(struct hid_device_info *devices)
{
    /* Frees our leading part node by node, reading next before the node goes. What is left is
       exactly the list the real library made, and it goes back there whole. */
    while (devices && simdesk_hid_info_is_ours(devices)) {
        struct hid_device_info *next = devices->next;
        simdesk_hid_free_info(devices);
        devices = next;
    }
    if (devices) {
        REAL(hid_free_enumeration);
        if (real_hid_free_enumeration)
            real_hid_free_enumeration(devices);
    }
}

hid_device *hid_open_path(const char *path)
{
    /* The desk is asked first; a path it doesn't know gives NULL and goes on to the real library. */
    void *handle = simdesk_hid_open(path);
    if (handle)
        return (hid_device *)handle;
    REAL(hid_open_path);
    return real_hid_open_path ? real_hid_open_path(path) : NULL;
}

void hid_close(hid_device *device)
{
    /* The handle alone decides where a call goes, here and in the calls below. A simulated handle
       must never reach the real library, which would read it as its own structure. */
    if (simdesk_hid_owns(device)) {
        simdesk_hid_close(device);
        return;
    }
    REAL(hid_close);
    if (real_hid_close)
        real_hid_close(device);
}

int hid_write(hid_device *device, const unsigned char *data, size_t length)
{
    if (simdesk_hid_owns(device))
        return simdesk_hid_write(device, data, length);
    REAL(hid_write);
    /* Without a real library the call fails with -1, hidapi's error value. */
    return real_hid_write ? real_hid_write(device, data, length) : -1;
}

int hid_read_timeout(hid_device *device, unsigned char *data, size_t length, int milliseconds)
{
    /* A report on its way is waited for, and a read that finds nothing keeps
     * the caller waiting its time-out, as a device does (on the desk clock). */
    if (simdesk_hid_owns(device))
        return simdesk_hid_read(device, data, length, milliseconds);
    REAL(hid_read_timeout);
    return real_hid_read_timeout ? real_hid_read_timeout(device, data, length, milliseconds) : -1;
}

int hid_read(hid_device *device, unsigned char *data, size_t length)
{
    /* -1 is hidapi's time-out value for waiting until a report arrives. */
    if (simdesk_hid_owns(device))
        return simdesk_hid_read(device, data, length, -1);
    REAL(hid_read);
    return real_hid_read ? real_hid_read(device, data, length) : -1;
}

int hid_set_nonblocking(hid_device *device, int nonblock)
{
    if (simdesk_hid_owns(device))
        return 0;
    REAL(hid_set_nonblocking);
    return real_hid_set_nonblocking ? real_hid_set_nonblocking(device, nonblock) : -1;
}
