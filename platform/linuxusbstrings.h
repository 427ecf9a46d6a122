#pragma once

#include "platform/usbstringdescriptor.h"

#include <QMutex>
#include <QSet>
#include <QString>

// Reads a USB device's strings by index through its usbfs node
// (/dev/bus/usb/BBB/DDD): a standard request for the language list, then one
// for the string. Both go to the device itself, not to an interface, so
// nothing is claimed and the device's drivers keep it; they need only read
// and write access to the node. Where the node cannot be opened (no udev
// rule gives the user access), the string is not available, and the log
// names the node and the rule once. Device strings never reach the log.
// Thread-safe.
class CLinuxUsbStrings
{
public:
    CLinuxUsbStrings() = default;
    CLinuxUsbStrings(const CLinuxUsbStrings&) = delete;
    CLinuxUsbStrings& operator=(const CLinuxUsbStrings&) = delete;
    virtual ~CLinuxUsbStrings() = default;

    // String index (1 to 255) of the device at node; false, with *text
    // untouched, when it is not available.
    bool Read(const QString& node, int index, QString* text);

protected:
    // Sends request on the opened node; the answer goes to buffer (room for
    // request.length bytes). The number of bytes received, or -1.
    virtual int ControlTransfer(int fd, const CUsbControlRequest& request, quint8* buffer);

private:
    QByteArrayView Answer(int fd, const CUsbControlRequest& request, quint8* buffer);
    void ReportUnopenable(const QString& node, int error);

    QMutex m_mutex;
    // The nodes already named in the log.
    QSet<QString> m_reported;
};
