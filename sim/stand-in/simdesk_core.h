#pragma once

/* The desk behind the preloaded stand-in: a C interface between the libc and
 * hidapi interposers (plain C, so their declarations match the system headers
 * exactly) and the simulated desk. Every function is safe to call before the
 * desk is loaded; the desk file is read on first use. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

struct hid_device_info;

/* 1 when SIMDESK_FILE names a desk that loaded. */
int simdesk_active(void);

/* The bus of a simulated "/dev/i2c-N" path, or -1. */
int simdesk_bus_of_path(const char *path);
int simdesk_bus_count(void);
int simdesk_bus_at(int index);

/* One I2C message: 0 or -errno. */
int simdesk_i2c_transfer(int bus, unsigned address7, int read, unsigned char *data,
                         unsigned length);

/* The desk clock: the system's monotonic clock, or with SIMDESK_CLOCK=virtual
 * a counter in the state folder that every program on the desk shares and
 * that only the programs' sleeps move on. */
int simdesk_clock_virtual(void);
long long simdesk_clock_now_ns(void);
void simdesk_clock_advance_ns(long long nanoseconds);
/* A real sleep past the interposers; provided by the C side. */
void simdesk_real_sleep_ns(long long nanoseconds);

int simdesk_has_usb(void);
/* A list of the desk's USB monitors, allocated with malloc; nodes marked as ours. */
struct hid_device_info *simdesk_hid_enumerate(unsigned short vendor_id, unsigned short product_id);
int simdesk_hid_info_is_ours(const struct hid_device_info *info);
void simdesk_hid_free_info(struct hid_device_info *info);
void *simdesk_hid_open(const char *path);
int simdesk_hid_owns(void *handle);
void simdesk_hid_close(void *handle);
int simdesk_hid_write(void *handle, const unsigned char *data, size_t length);
/* One input report: its length, 0 when none came within the time-out (which
 * passes on the desk clock), -1 on a failure. */
int simdesk_hid_read(void *handle, unsigned char *data, size_t length, int milliseconds);

/* A serial instrument of the desk (a sensor of type "pr655") whose simulated
 * instrument has published its pseudo-terminal in the state folder. */
struct simdesk_serial_port
{
    char devnode[256]; /* the slave side, "/dev/pts/N" */
    char model[64];
    char serial[64];
};
/* Fills up to max ports in desk order; returns how many there are. */
int simdesk_serial_ports(struct simdesk_serial_port *ports, int max);

/* A program is about to open this file: when it is the state file of one of
 * the desk's monitors, it is brought up to date first. */
void simdesk_state_file_opened(const char *path);

/* Appends one line to the SIMDESK_LOG file, with the time in front. */
void simdesk_log_line(const char *text);
int simdesk_logging(void);

#ifdef __cplusplus
}
#endif
