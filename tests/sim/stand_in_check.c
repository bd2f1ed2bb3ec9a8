/* Checks the stand-in library's side of the contract with plain libc and
 * hidapi calls, in the forms programs use beside the transport's own: the
 * 64-bit listing and open, a two-message I2C_RDWR, descriptor numbers that
 * never collide with real files, errors on unknown nodes and requests, the
 * rest of the i2c-dev interface (I2C_FUNCS, I2C_SLAVE with read() and
 * write(), SMBus transfers), the hidapi enumeration with its strings, and the
 * sleep log. Runs under
 * sim/simdesk-run with the one-i2c desk plus a USB monitor (i2c-and-usb). */

#define _GNU_SOURCE

#include <hidapi.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>
#include <wchar.h>

static int failures;

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);          \
            ++failures;                                                                            \
        }                                                                                          \
    } while (0)

static void listing(void)
{
    DIR *dir = opendir("/dev");
    CHECK(dir != NULL);
    if (!dir)
        return;
    int simulated = 0, null_seen = 0;
    struct dirent64 *entry;
    while ((entry = readdir64(dir))) {
        if (strcmp(entry->d_name, "i2c-4") == 0) {
            ++simulated;
            CHECK(entry->d_type == DT_CHR);
        } else if (strncmp(entry->d_name, "i2c-", 4) == 0) {
            ++simulated; /* a real node would be hidden */
        }
        null_seen |= strcmp(entry->d_name, "null") == 0;
    }
    CHECK(simulated == 1);
    CHECK(null_seen);
    closedir(dir);
}

static void i2c_node(void)
{
    int fd = open64("/dev/i2c-4", O_RDWR);
    CHECK(fd >= 0);
    /* A real file opened now gets a number of its own. */
    int other = open("/dev/null", O_RDONLY);
    CHECK(other >= 0 && other != fd);

    unsigned char offset = 0x00;
    unsigned char edid[8] = {0};
    struct i2c_msg messages[2] = {
        {.addr = 0x50, .flags = 0, .len = 1, .buf = &offset},
        {.addr = 0x50, .flags = I2C_M_RD, .len = sizeof edid, .buf = edid},
    };
    struct i2c_rdwr_ioctl_data request = {.msgs = messages, .nmsgs = 2};
    CHECK(ioctl(fd, I2C_RDWR, &request) == 2);
    static const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    CHECK(memcmp(edid, header, sizeof header) == 0);

    /* Nothing answers at an address without a device. */
    struct i2c_msg nobody = {.addr = 0x3A, .flags = 0, .len = 1, .buf = &offset};
    struct i2c_rdwr_ioctl_data lonely = {.msgs = &nobody, .nmsgs = 1};
    errno = 0;
    CHECK(ioctl(fd, I2C_RDWR, &lonely) == -1 && errno == ENXIO);
    errno = 0;
    CHECK(ioctl(fd, 0x1234, NULL) == -1 && errno == ENOTTY);

    CHECK(close(fd) == 0);
    /* Once closed, the number is an ordinary (closed) descriptor again. */
    errno = 0;
    CHECK(ioctl(fd, I2C_RDWR, &request) == -1 && errno == EBADF);
    close(other);

    errno = 0;
    CHECK(open("/dev/i2c-9", O_RDWR) == -1 && errno == ENOENT);
}

static void i2c_dev_interface(void)
{
    int fd = open("/dev/i2c-4", O_RDWR);
    CHECK(fd >= 0);
    unsigned long functions = 0;
    CHECK(ioctl(fd, I2C_FUNCS, &functions) == 0);
    CHECK(functions & I2C_FUNC_I2C);
    CHECK(functions & I2C_FUNC_SMBUS_READ_BYTE_DATA);
    CHECK(functions & I2C_FUNC_SMBUS_READ_I2C_BLOCK);

    /* Without an address, read() has nowhere to go. */
    unsigned char byte = 0;
    errno = 0;
    CHECK(read(fd, &byte, 1) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(ioctl(fd, I2C_SLAVE, 0x80UL) == -1 && errno == EINVAL);

    /* The EDID through write() and read() at the chosen address. */
    CHECK(ioctl(fd, I2C_SLAVE, 0x50UL) == 0);
    unsigned char offset = 0x08;
    CHECK(write(fd, &offset, 1) == 1);
    unsigned char id[4] = {0};
    CHECK(read(fd, id, sizeof id) == (ssize_t)sizeof id);
    CHECK(id[0] == 0x2F && id[1] == 0x36 && id[2] == 0x60 && id[3] == 0x27);

    /* SMBus byte-data and I2C-block reads, as the kernel emulates them. */
    union i2c_smbus_data data = {0};
    struct i2c_smbus_ioctl_data smbus = {
        .read_write = I2C_SMBUS_READ, .command = 0x01, .size = I2C_SMBUS_BYTE_DATA, .data = &data};
    CHECK(ioctl(fd, I2C_SMBUS, &smbus) == 0 && data.byte == 0xFF);
    data.block[0] = 4;
    smbus.command = 0x08;
    smbus.size = I2C_SMBUS_I2C_BLOCK_DATA;
    CHECK(ioctl(fd, I2C_SMBUS, &smbus) == 0);
    CHECK(data.block[1] == 0x2F && data.block[4] == 0x27);

    /* A DDC/CI request written with write() at the display's address. */
    CHECK(ioctl(fd, I2C_SLAVE_FORCE, 0x37UL) == 0);
    const unsigned char request[] = {0x51, 0x82, 0x01, 0x10, 0xAC};
    CHECK(write(fd, request, sizeof request) == (ssize_t)sizeof request);
    /* Nothing answers at an address without a device. */
    CHECK(ioctl(fd, I2C_SLAVE, 0x3AUL) == 0);
    smbus.size = I2C_SMBUS_QUICK;
    errno = 0;
    CHECK(ioctl(fd, I2C_SMBUS, &smbus) == -1 && errno == ENXIO);
    close(fd);
}

static void hid_devices(void)
{
    CHECK(hid_init() == 0);
    struct hid_device_info *devices = hid_enumerate(0x7C2B, 0);
    int found = 0;
    char path[64] = "";
    for (struct hid_device_info *d = devices; d; d = d->next) {
        if (d->vendor_id != 0x7C2B || !d->serial_number || wcscmp(d->serial_number, L"32B00456"))
            continue;
        ++found;
        CHECK(d->product_id == 0x2613);
        CHECK(d->product_string && wcscmp(d->product_string, L"KV-3210U") == 0);
        CHECK(d->manufacturer_string && wcscmp(d->manufacturer_string, L"Kyv") == 0);
        snprintf(path, sizeof path, "%s", d->path);
    }
    hid_free_enumeration(devices);
    CHECK(found == 1);

    hid_device *device = hid_open_path(path);
    CHECK(device != NULL);
    if (device) {
        /* A timing report request inside an output report. */
        unsigned char report[65] = {0x00, 0x01, 0x00, 0x06, 0x6E, 0x51, 0x81, 0x07};
        report[8] = 0x6E ^ 0x51 ^ 0x81 ^ 0x07;
        report[9] = 0x6E ^ 0x06 ^ 0x51 ^ 0x81 ^ 0x07 ^ report[8];
        CHECK(hid_write(device, report, sizeof report) == (int)sizeof report);
        unsigned char input[256];
        CHECK(hid_read_timeout(device, input, sizeof input, 45) > 3 + 9);
        CHECK(input[3] == 0x6E && input[4] == 0x86 && input[5] == 0x4E);
        CHECK(hid_read_timeout(device, input, sizeof input, 5) == 0);
        hid_close(device);
    }
    CHECK(hid_exit() == 0);
}

static void sleeps(void)
{
    usleep(1500);
    struct timespec wait = {0, 2000000};
    clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, NULL);
    const char *log = getenv("SIMDESK_LOG");
    CHECK(log != NULL);
    if (!log)
        return;
    FILE *file = fopen(log, "r");
    CHECK(file != NULL);
    if (!file)
        return;
    char line[512];
    int usleep_seen = 0, clock_seen = 0, frames = 0;
    while (fgets(line, sizeof line, file)) {
        usleep_seen |= strstr(line, " sleep 1500000 usleep") != NULL;
        clock_seen |= strstr(line, " sleep 2000000 clock_nanosleep") != NULL;
        frames += strstr(line, " i2c-4 ") != NULL;
    }
    fclose(file);
    CHECK(usleep_seen);
    CHECK(clock_seen);
    /* i2c_node: offset write, EDID read, the write nobody took; then the
     * i2c-dev interface: offset, read, two SMBus reads of two messages each,
     * the DDC/CI request and the quick write nobody took. */
    CHECK(frames == 3 + 2 + 4 + 1 + 1);
}

int main(void)
{
    listing();
    i2c_node();
    i2c_dev_interface();
    hid_devices();
    sleeps();
    if (failures)
        fprintf(stderr, "%d checks failed\n", failures);
    return failures ? 1 : 0;
}
