#include "platform/linuxusbstrings.h"

#include "platform/characterdevice.h"

#include <QMutexLocker>
#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// String indexes are one byte, and 0 is the language list.
constexpr int kMaxStringIndex = 255;
// A device answers a descriptor request within milliseconds; the limit only
// ends the wait for one that never answers, as the enumeration waits on the
// caller's thread.
constexpr quint32 kControlTimeoutMs = 1000;
// Far more USB devices than one machine has; past this many nodes the log
// stays quiet, so the set of reported nodes cannot grow as devices come and go.
constexpr qsizetype kMaxReportedNodes = 256;

} // namespace

bool CLinuxUsbStrings::Read(const QString& node, int index, QString* text)
{
    if (index < 1 || index > kMaxStringIndex)
        return false;
    const int fd = OpenCharacterDevice(node, O_RDWR);
    if (fd < 0) {
        ReportUnopenable(node, errno);
        return false;
    }
    std::array<quint8, kUsbStringDescriptorMaxBytes> buffer;
    const quint16 language =
        ChooseUsbLanguage(DecodeUsbLanguageList(Answer(fd, UsbStringDescriptorRequest(0, 0), buffer.data())));
    const bool read = language != 0
                      && DecodeUsbStringDescriptor(
                          Answer(fd, UsbStringDescriptorRequest(quint8(index), language), buffer.data()), text);
    ::close(fd);
    return read;
}

int CLinuxUsbStrings::ControlTransfer(int fd, const CUsbControlRequest& request, quint8* buffer)
{
    usbdevfs_ctrltransfer transfer;
    std::memset(&transfer, 0, sizeof transfer);
    transfer.bRequestType = request.requestType;
    transfer.bRequest = request.request;
    transfer.wValue = request.value;
    transfer.wIndex = request.index;
    transfer.wLength = request.length;
    transfer.timeout = kControlTimeoutMs;
    transfer.data = buffer;
    return ioctl(fd, USBDEVFS_CONTROL, &transfer);
}

QByteArrayView CLinuxUsbStrings::Answer(int fd, const CUsbControlRequest& request, quint8* buffer)
{
    const int received = ControlTransfer(fd, request, buffer);
    if (received <= 0)
        return QByteArrayView();
    return QByteArrayView(buffer, std::min<qsizetype>(received, request.length));
}

void CLinuxUsbStrings::ReportUnopenable(const QString& node, int error)
{
    QMutexLocker lock(&m_mutex);
    if (m_reported.contains(node) || m_reported.size() >= kMaxReportedNodes)
        return;
    m_reported.insert(node);
    qWarning("USB strings by index are not available: %s cannot be opened (%s). A udev rule such as "
             "docs/70-scribant-karnodex.rules, installed in /etc/udev/rules.d, gives the user access to it.",
             qUtf8Printable(node), qUtf8Printable(qt_error_string(error)));
}
