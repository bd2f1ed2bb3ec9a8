/* The serial ports a program sees on the desk. Qt lists serial ports by
 * asking udev for the devices of the "tty" subsystem (and only when udev
 * names none, by scanning /sys/class/tty, which opens 8250 ports to test
 * them). While a desk is loaded, an enumeration that asks for "tty" is
 * answered here, never by the system: one device per serial instrument of
 * the desk whose simulated instrument has published its pseudo-terminal
 * (device node the slave's path, name that path below /dev/, so a port
 * opened by that name is the same node), and when there is none a device
 * the toolkit skips, so it never falls back to the real ttys. Every other
 * enumeration, and every object the system made, goes on to libudev. */

#define _GNU_SOURCE

#include "simdesk_core.h"

#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Declared but never defined: the objects are handled only through pointers, so libudev's header
   isn't needed. Simulated objects are handed out cast to these types. */
struct udev;
struct udev_enumerate;
struct udev_list_entry;
struct udev_device;

/* The pointer stays NULL when no libudev is loaded, so each wrapper tests it and falls back to a
   result of its own. */
#define REAL(name)                                                                                 \
    static __typeof__(name) *real_##name;                                                          \
    if (!real_##name)                                                                              \
    real_##name = (__typeof__(name) *)dlsym(RTLD_NEXT, #name)

#define MAX_PORTS 32
#define MAX_LISTINGS 16
#define MAX_DEVICES 64
/* A port's path is this prefix followed by its device node, so "/dev/pts/5" becomes
   "/sys/devices/virtual/simdesk/dev/pts/5". The node is recovered by cutting the prefix off again. */
#define SYSPATH_PREFIX "/sys/devices/virtual/simdesk"
/* Begins with the prefix too, so it is recognised as ours by the same test. new_device() must
   therefore compare with it before it cuts the prefix off. */
#define PLACEHOLDER_SYSPATH "/sys/devices/virtual/simdesk-none"

/* One element of a listing's array. The elements are also chained through next, because the
   program walks them with udev_list_entry_get_next(). */
struct sim_entry
{
    char name[320];
    struct sim_entry *next;
};

/* An enumeration of "tty" devices that is answered here. */
struct sim_listing
{
    /* The real libudev object, used only as a key; NULL marks a free slot. */
    struct udev_enumerate *enumerate;
    /* Owned by the listing: replaced whenever the list is asked for again and freed with the
       enumeration. */
    struct sim_entry *entries;
    int count;
};

/* Handed out as a udev_device. There is no reference count: the first unref of a device frees it
   together with its parent. */
struct sim_device
{
    char devnode[256];
    char sysname[256];
    char model[64];
    char serial[64];
    /* Points to a string constant or is NULL, so it is never freed. */
    const char *driver;
    int bare; /* no properties: the placeholder, and every parent */
    struct sim_device *parent;
};

/* Guards both tables. It is released before any call into libudev. */
static pthread_mutex_t udev_mutex = PTHREAD_MUTEX_INITIALIZER;
static struct sim_listing listings[MAX_LISTINGS];
/* Holds only the devices made from a path; a parent is reached through its child. */
static struct sim_device *devices[MAX_DEVICES];

/* ---- what is ours (callers hold udev_mutex) ------------------------------ */

static struct sim_listing *listing_of(const struct udev_enumerate *enumerate)
{
    /* The null test belongs in the condition because free slots hold NULL and would match a null
       argument. */
    for (int i = 0; enumerate && i < MAX_LISTINGS; ++i) {
        if (listings[i].enumerate == enumerate)
            return &listings[i];
    }
    return NULL;
}

static int entry_is_ours(const struct udev_list_entry *entry)
{
    /* Ownership is decided by address alone, by whether the pointer lies inside one of the arrays.
       An entry made by libudev is never read as one of ours. */
    const struct sim_entry *e = (const struct sim_entry *)entry;
    for (int i = 0; entry && i < MAX_LISTINGS; ++i) {
        if (listings[i].entries && e >= listings[i].entries
            && e < listings[i].entries + listings[i].count)
            return 1;
    }
    return 0;
}

static struct sim_device *device_of(const struct udev_device *device)
{
    for (int i = 0; device && i < MAX_DEVICES; ++i) {
        /* Matches a registered device or the parent of one. The pointer passed in is only
           compared, not followed, since it may be libudev's own object. */
        if (devices[i] && (devices[i] == (const struct sim_device *)device
                           || devices[i]->parent == (const struct sim_device *)device))
            return (struct sim_device *)device;
    }
    return NULL;
}

/* ---- enumerations ------------------------------------------------------- */

int udev_enumerate_add_match_subsystem(struct udev_enumerate *enumerate, const char *subsystem)
{
    if (subsystem && strcmp(subsystem, "tty") == 0 && simdesk_active()) {
        pthread_mutex_lock(&udev_mutex);
        /* A second "tty" match on the same enumeration must not take another slot, or
           udev_enumerate_unref() would clear only one of them. */
        if (!listing_of(enumerate)) {
            for (int i = 0; i < MAX_LISTINGS; ++i) {
                if (!listings[i].enumerate) {
                    listings[i].enumerate = enumerate;
                    break;
                }
            }
        }
        pthread_mutex_unlock(&udev_mutex);
    }
    /* The match is passed on even for a claimed enumeration, so the real object keeps its filter.
       Without libudev the call reports success. */
    REAL(udev_enumerate_add_match_subsystem);
    return real_udev_enumerate_add_match_subsystem
        ? real_udev_enumerate_add_match_subsystem(enumerate, subsystem)
        : 0;
}

int udev_enumerate_scan_devices(struct udev_enumerate *enumerate)
{
    pthread_mutex_lock(&udev_mutex);
    int ours = listing_of(enumerate) != NULL;
    pthread_mutex_unlock(&udev_mutex);
    /* There is nothing to scan: the list is built from the desk when the program asks for its
       first entry. */
    if (ours)
        return 0;
    REAL(udev_enumerate_scan_devices);
    return real_udev_enumerate_scan_devices ? real_udev_enumerate_scan_devices(enumerate) : -1;
}

struct udev_list_entry *udev_enumerate_get_list_entry(struct udev_enumerate *enumerate)
{
    pthread_mutex_lock(&udev_mutex);
    struct sim_listing *listing = listing_of(enumerate);
    if (!listing) {
        pthread_mutex_unlock(&udev_mutex);
        REAL(udev_enumerate_get_list_entry);
        return real_udev_enumerate_get_list_entry
            ? real_udev_enumerate_get_list_entry(enumerate)
            : NULL;
    }
    /* Asks the desk at every call, so ports published since the last one appear. The mutex stays
       held until the list is complete, so the listing can't be released halfway. */
    struct simdesk_serial_port ports[MAX_PORTS];
    int count = simdesk_serial_ports(ports, MAX_PORTS);
    /* The count may be larger than the array that was filled; only the stored ports may be read. */
    if (count > MAX_PORTS)
        count = MAX_PORTS;
    /* Entries and names handed out by an earlier call on this enumeration end here. */
    free(listing->entries);
    /* With no port the list still gets one entry, the placeholder, because an empty list would
       send the toolkit on to its own scan. */
    listing->count = count > 0 ? count : 1;
    listing->entries = calloc((size_t)listing->count, sizeof *listing->entries);
    if (!listing->entries) {
        listing->count = 0;
        pthread_mutex_unlock(&udev_mutex);
        return NULL;
    }
    for (int i = 0; i < listing->count; ++i) {
        struct sim_entry *entry = &listing->entries[i];
        /* The precision limits the read to the size of devnode. */
        if (count > 0)
            snprintf(entry->name, sizeof entry->name, "%s%.*s", SYSPATH_PREFIX,
                     (int)(sizeof ports[i].devnode - 1), ports[i].devnode);
        else
            snprintf(entry->name, sizeof entry->name, "%s", PLACEHOLDER_SYSPATH);
        entry->next = i + 1 < listing->count ? &listing->entries[i + 1] : NULL;
    }
    struct udev_list_entry *first = (struct udev_list_entry *)listing->entries;
    pthread_mutex_unlock(&udev_mutex);
    return first;
}

struct udev_enumerate *udev_enumerate_unref(struct udev_enumerate *enumerate)
{
    pthread_mutex_lock(&udev_mutex);
    /* The slot is cleared before the real unref, which may free the object. A later enumeration
       could get the same address and would otherwise be taken for this one. */
    struct sim_listing *listing = listing_of(enumerate);
    if (listing) {
        free(listing->entries);
        memset(listing, 0, sizeof *listing);
    }
    pthread_mutex_unlock(&udev_mutex);
    REAL(udev_enumerate_unref);
    return real_udev_enumerate_unref ? real_udev_enumerate_unref(enumerate) : NULL;
}

struct udev_list_entry *udev_list_entry_get_next(struct udev_list_entry *entry)
{
    pthread_mutex_lock(&udev_mutex);
    int ours = entry_is_ours(entry);
    pthread_mutex_unlock(&udev_mutex);
    /* The last entry has next NULL, which ends the program's loop; libudev is not asked about our
       entries. */
    if (ours)
        return (struct udev_list_entry *)((struct sim_entry *)entry)->next;
    REAL(udev_list_entry_get_next);
    return real_udev_list_entry_get_next ? real_udev_list_entry_get_next(entry) : NULL;
}

const char *udev_list_entry_get_name(struct udev_list_entry *entry)
{
    pthread_mutex_lock(&udev_mutex);
    int ours = entry_is_ours(entry);
    pthread_mutex_unlock(&udev_mutex);
    /* The string lives inside the entry, so it lasts until the list is rebuilt or its enumeration
       released. */
    if (ours)
        return ((struct sim_entry *)entry)->name;
    REAL(udev_list_entry_get_name);
    return real_udev_list_entry_get_name ? real_udev_list_entry_get_name(entry) : NULL;
}

/* ---- devices -------------------------------------------------------------- */

/* A device for one of our paths, with its parent; NULL when there is no room. */
static struct sim_device *new_device(const char *syspath)
{
    struct sim_device *device = calloc(1, sizeof *device);
    struct sim_device *parent = calloc(1, sizeof *parent);
    /* free() accepts NULL, so both can be released whichever allocation failed. */
    if (!device || !parent) {
        free(device);
        free(parent);
        return NULL;
    }
    if (strcmp(syspath, PLACEHOLDER_SYSPATH) == 0) {
        /* No parent and not a name the toolkit keeps: skipped. */
        device->bare = 1;
        snprintf(device->sysname, sizeof device->sysname, "simdesk-none");
        free(parent);
        return device;
    }
    const char *node = syspath + strlen(SYSPATH_PREFIX);
    snprintf(device->devnode, sizeof device->devnode, "%s", node);
    /* The name is the node without "/dev/": "/dev/pts/5" gives "pts/5". */
    snprintf(device->sysname, sizeof device->sysname, "%s",
             strncmp(node, "/dev/", 5) == 0 ? node + 5 : node);
    struct simdesk_serial_port ports[MAX_PORTS];
    /* The path carries only the node, so model and serial are looked up again. If the port has
       gone since the listing they stay empty, and their properties read as NULL. */
    int count = simdesk_serial_ports(ports, MAX_PORTS);
    for (int i = 0; i < count && i < MAX_PORTS; ++i) {
        if (strcmp(ports[i].devnode, node) != 0)
            continue;
        /* As udev writes them: blanks as underscores. */
        snprintf(device->model, sizeof device->model, "%s", ports[i].model);
        for (char *c = device->model; *c; ++c) {
            if (*c == ' ')
                *c = '_';
        }
        snprintf(device->serial, sizeof device->serial, "%s", ports[i].serial);
        break;
    }
    /* Only the parent has a driver; the port itself answers NULL for it. */
    parent->driver = "simdesk";
    parent->bare = 1;
    device->parent = parent;
    return device;
}

struct udev_device *udev_device_new_from_syspath(struct udev *udev, const char *syspath)
{
    if (syspath && strncmp(syspath, SYSPATH_PREFIX, strlen(SYSPATH_PREFIX)) == 0
        && simdesk_active()) {
        struct sim_device *device = new_device(syspath);
        if (!device)
            return NULL;
        /* The device must be in the table before it is handed out, because every later call
           recognises it there. */
        pthread_mutex_lock(&udev_mutex);
        for (int i = 0; i < MAX_DEVICES; ++i) {
            if (!devices[i]) {
                devices[i] = device;
                pthread_mutex_unlock(&udev_mutex);
                return (struct udev_device *)device;
            }
        }
        pthread_mutex_unlock(&udev_mutex);
        /* With the table full the device could not be recognised later, so it is freed and the
           call fails. */
        free(device->parent);
        free(device);
        return NULL;
    }
    REAL(udev_device_new_from_syspath);
    return real_udev_device_new_from_syspath ? real_udev_device_new_from_syspath(udev, syspath)
                                             : NULL;
}

/* FIELD_EXPRESSION is evaluated with d as the simulated device. It may yield a pointer into the
   device, valid until the program's unref. */
#define DEVICE_GETTER(NAME, FIELD_EXPRESSION)                                                      \
    const char *NAME(struct udev_device *device)                                                   \
    {                                                                                              \
        pthread_mutex_lock(&udev_mutex);                                                           \
        struct sim_device *d = device_of(device);                                                  \
        pthread_mutex_unlock(&udev_mutex);                                                         \
        if (d)                                                                                     \
            return FIELD_EXPRESSION;                                                               \
        REAL(NAME);                                                                                \
        return real_##NAME ? real_##NAME(device) : NULL;                                           \
    }

/* Empty strings become NULL, libudev's way of saying there is none. The placeholder and all
   parents have no node; parents have no name either. */
DEVICE_GETTER(udev_device_get_devnode, d->devnode[0] ? d->devnode : NULL)
DEVICE_GETTER(udev_device_get_sysname, d->sysname[0] ? d->sysname : NULL)
DEVICE_GETTER(udev_device_get_driver, d->driver)

struct udev_device *udev_device_get_parent(struct udev_device *device)
{
    pthread_mutex_lock(&udev_mutex);
    struct sim_device *d = device_of(device);
    pthread_mutex_unlock(&udev_mutex);
    /* The parent is lent, not given: it lives as long as its child. A parent's own parent and the
       placeholder's are NULL, which ends a walk upwards. */
    if (d)
        return (struct udev_device *)d->parent;
    REAL(udev_device_get_parent);
    return real_udev_device_get_parent ? real_udev_device_get_parent(device) : NULL;
}

const char *udev_device_get_property_value(struct udev_device *device, const char *key)
{
    pthread_mutex_lock(&udev_mutex);
    struct sim_device *d = device_of(device);
    pthread_mutex_unlock(&udev_mutex);
    if (d) {
        /* A bare device answers NULL for every key, so the placeholder and the parents show no
           model, vendor or serial. */
        if (!key || d->bare)
            return NULL;
        if (strcmp(key, "ID_MODEL") == 0)
            return d->model[0] ? d->model : NULL;
        /* The same for every port, unlike the model and serial, which come from the desk. */
        if (strcmp(key, "ID_VENDOR") == 0)
            return "Photo_Research";
        if (strcmp(key, "ID_SERIAL_SHORT") == 0)
            return d->serial[0] ? d->serial : NULL;
        return NULL;
    }
    REAL(udev_device_get_property_value);
    return real_udev_device_get_property_value
        ? real_udev_device_get_property_value(device, key)
        : NULL;
}

struct udev_device *udev_device_unref(struct udev_device *device)
{
    pthread_mutex_lock(&udev_mutex);
    for (int i = 0; device && i < MAX_DEVICES; ++i) {
        if (devices[i] == (struct sim_device *)device) {
            /* The slot is emptied under the mutex before the memory is freed, because device_of()
               follows the parent pointer of every registered device. */
            devices[i] = NULL;
            pthread_mutex_unlock(&udev_mutex);
            /* NULL for the placeholder, which free() ignores. */
            free(((struct sim_device *)device)->parent);
            free(device);
            return NULL;
        }
        /* Nothing is freed here, so the child and its parent pointer stay valid if a program
           unrefs the parent first. */
        if (devices[i] && devices[i]->parent == (struct sim_device *)device) {
            /* A parent goes with its child. */
            pthread_mutex_unlock(&udev_mutex);
            return NULL;
        }
    }
    pthread_mutex_unlock(&udev_mutex);
    REAL(udev_device_unref);
    return real_udev_device_unref ? real_udev_device_unref(device) : NULL;
}
