#pragma once

// The seam to the machine's serial ports: the list of ports, and one port
// opened for a serial instrument. The system implementation uses the
// toolkit's serial ports; tests substitute a scripted device.
//
// serialPortNames() is THE list of serial ports of the program: the PR-655
// driver opens entry n - 1 of it for the setting RS232COMPortIndex n, and the
// preferences dialog offers the same list ("None" for 0, then one entry per
// name in this order, whose 1-based position is the value it stores).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumenvale {

// An open serial port: 9600 baud, 8 data bits, no parity, 1 stop bit, no
// flow control. Any thread may use it (one at a time); the calls block.
class SerialLink
{
public:
    virtual ~SerialLink() = default;

    virtual bool isOpen() const = 0;
    // Closes the port; later writes fail and reads find nothing.
    virtual void close() = 0;
    // Writes one byte and waits until it has left; false when it could not.
    virtual bool writeByte(char byte) = 0;
    // Waits up to waitMs for one byte; false when none came.
    virtual bool readByte(char &byte, int waitMs) = 0;
    // Drops every byte that has arrived and was not read yet.
    virtual void discardInput() = 0;
};

class SerialPortAccess
{
public:
    virtual ~SerialPortAccess() = default;

    // The serial ports by name, in the order the toolkit lists them.
    virtual QStringList portNames() = 0;
    // Opens a port of that list for reading and writing; null when it cannot.
    virtual std::unique_ptr<SerialLink> open(const QString &portName) = 0;
};

// The access in use; by default the system one.
SerialPortAccess &serialPortAccess();

// Replaces the access; nullptr restores the system one. Returns the previous
// replacement (nullptr when it was the system access).
SerialPortAccess *setSerialPortAccess(SerialPortAccess *replacement);

// The serial ports the program offers, by name, in the toolkit's order (see
// above): serialPortAccess().portNames().
QStringList serialPortNames();

} // namespace lumenvale
