/*
 * Serves the HID backend from hidraw character devices: each handle is the file descriptor that
 * Open returns, while enumeration, node lookup, device ids, the device tree and the fixed strings
 * go to m_sysfs. Open stores each descriptor's device folder in m_folders under m_mutex;
 * GetAttributes and GetString look it up through DeviceFolder, and Close drops it. Read polls the
 * descriptor together with an eventfd stop event, so SignalStopEvent from another thread ends a
 * waiting read. Load and Unload do nothing, and ClockMs reads the steady clock.
 */
#include "platform/linuxhidbackend.h"

#include "platform/characterdevice.h"
#include "platform/hidreportdescriptor.h"
#include "platform/linuxhidmonitor.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <cerrno>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

// hidraw keeps a fixed ring of this many input reports per open descriptor.
constexpr int kKernelInputBuffers = 64;
// The size field of an ioctl number has 14 bits.
constexpr int kMaxIoctlLength = (1 << 14) - 1;

// These errors are taken as the device going away, which Read and Write report as NotConnected
// rather than Failed.
bool IsDisconnection(int error)
{
    return error == ENODEV || error == EIO || error == ESHUTDOWN || error == EPIPE;
}

// -1 makes poll wait without limit; an expired deadline gives 0, so poll only looks and returns at
// once.
int RemainingMs(const QDeadlineTimer& deadline)
{
    return deadline.isForever() ? -1 : int(deadline.remainingTime());
}

} // namespace

CLinuxHidBackend::CLinuxHidBackend(const QString& root)
    : m_sysfs(root)
{
}

bool CLinuxHidBackend::Load()
{
    // The kernel interfaces need no loading.
    return true;
}

void CLinuxHidBackend::Unload()
{
}

bool CLinuxHidBackend::ListInterfaces(QList<CHidInterfaceEntry>* entries)
{
    return m_sysfs.ListInterfaces(entries);
}

QString CLinuxHidBackend::FindNode(const CHidInterfaceRecord& record)
{
    return m_sysfs.FindNode(record.identity);
}

quint32 CLinuxHidBackend::DeviceId(const CHidInterfaceRecord& record)
{
    // An empty identity gives 0 without asking m_sysfs.
    return record.identity.isEmpty() ? 0 : m_sysfs.DeviceId(record.identity);
}

bool CLinuxHidBackend::DeviceTreeOrder(QList<quint32>* ids)
{
    return m_sysfs.DeviceTreeOrder(ids);
}

int CLinuxHidBackend::Open(const QString& node, CHidAccess access)
{
    // Every descriptor is non-blocking: reads and writes wait in poll, and a
    // query-only open of something that is no hidraw node must not wait either.
    int mode = O_RDWR;
    switch (access) {
    case CHidAccess::ReadWrite:
        mode = O_RDWR;
        break;
    case CHidAccess::QueryOnly:
    case CHidAccess::Read:
        mode = O_RDONLY;
        break;
    case CHidAccess::Write:
        mode = O_WRONLY;
        break;
    }
    const int fd = OpenCharacterDevice(node, mode);
    if (fd < 0)
        return kInvalidHidHandle;
    // The folder is stored as found, even when empty; GetString then fails for this handle.
    const QString folder = m_sysfs.DeviceFolderOfNode(node);
    QMutexLocker lock(&m_mutex);
    m_folders.insert(fd, folder);
    return fd;
}

void CLinuxHidBackend::Close(int handle)
{
    if (handle < 0)
        return;
    {
        // Removed before the close: once the descriptor is closed, a concurrent Open may get the
        // same number, and a removal after that would drop its new entry.
        QMutexLocker lock(&m_mutex);
        m_folders.remove(handle);
    }
    ::close(handle);
}

bool CLinuxHidBackend::GetCapabilities(int handle, CHidCapabilities* capabilities)
{
    int size = 0;
    // The size must fit the kernel's fixed value array before it goes into descriptor.size.
    if (ioctl(handle, HIDIOCGRDESCSIZE, &size) < 0 || size < 0 || size > HID_MAX_DESCRIPTOR_SIZE)
        return false;
    hidraw_report_descriptor descriptor;
    std::memset(&descriptor, 0, sizeof descriptor);
    descriptor.size = quint32(size);
    if (ioctl(handle, HIDIOCGRDESC, &descriptor) < 0)
        return false;
    return ParseHidReportDescriptor(
        QByteArrayView(reinterpret_cast<const char*>(descriptor.value), qsizetype(size)), capabilities);
}

bool CLinuxHidBackend::GetAttributes(int handle, CHidAttributes* attributes)
{
    hidraw_devinfo info;
    std::memset(&info, 0, sizeof info);
    if (ioctl(handle, HIDIOCGRAWINFO, &info) < 0)
        return false;
    // hidraw_devinfo holds vendor and product as signed 16-bit fields and has no version; the
    // casts give back the unsigned ids, and the version comes from sysfs.
    attributes->vendorId = quint16(info.vendor);
    attributes->productId = quint16(info.product);
    attributes->version = m_sysfs.UsbVersion(DeviceFolder(handle));
    return true;
}

bool CLinuxHidBackend::GetString(int handle, CHidString which, int index, QString* text)
{
    const QString folder = DeviceFolder(handle);
    if (folder.isEmpty())
        return false;
    // Fixed strings come from sysfs; an indexed one needs the usbfs node of the USB device and is
    // read through m_usbStrings.
    if (which != CHidString::Indexed)
        return m_sysfs.UsbString(folder, which, text);
    const QString node = m_sysfs.UsbfsNode(folder);
    return !node.isEmpty() && m_usbStrings.Read(node, index, text);
}

bool CLinuxHidBackend::SetInputBufferCount(int handle, int count)
{
    // The ring is fixed, so nothing is set: the count is only checked to fit, so 32 is accepted
    // and 128 refused.
    return handle >= 0 && count <= kKernelInputBuffers;
}

CHidIo CLinuxHidBackend::Read(int handle, int stopEvent, quint8* buffer, int length, bool prependId,
                              int timeoutMs, int* received)
{
    *received = 0;
    // With prependId the report lands one byte in and buffer[0] gets the 0 id: length 65 gives
    // capacity 64, and a 64-byte report gives *received 65.
    quint8* target = prependId ? buffer + 1 : buffer;
    const int capacity = prependId ? length - 1 : length;
    if (handle < 0 || capacity <= 0)
        return CHidIo::Failed;
    // Made once, so retries after EINTR or EAGAIN share the caller's overall time-out.
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                : QDeadlineTimer(timeoutMs));
    for (;;) {
        pollfd fds[2] = {{handle, POLLIN, 0}, {stopEvent, POLLIN, 0}};
        const int count = poll(fds, stopEvent >= 0 ? 2 : 1, RemainingMs(deadline));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return CHidIo::WaitFailed;
        }
        if (count == 0)
            return CHidIo::TimedOut;
        // The stop wins over a waiting report; its eventfd is not read here, so it stays signalled
        // and later reads with it stop at once too.
        if (stopEvent >= 0 && (fds[1].revents & POLLIN))
            return CHidIo::Stopped;
        if (fds[0].revents & POLLNVAL)
            return CHidIo::Failed;
        if (fds[0].revents & POLLIN) {
            const ssize_t got = ::read(handle, target, size_t(capacity));
            if (got > 0) {
                if (prependId)
                    buffer[0] = 0;
                *received = int(got) + (prependId ? 1 : 0);
                return CHidIo::Done;
            }
            // A zero-length read is taken as the device being gone.
            if (got == 0)
                return CHidIo::NotConnected;
            // EAGAIN means readiness without a report on the non-blocking descriptor, so it polls
            // again.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return IsDisconnection(errno) ? CHidIo::NotConnected : CHidIo::Failed;
        }
        if (fds[0].revents & (POLLHUP | POLLERR))
            return CHidIo::NotConnected;
    }
}

CHidIo CLinuxHidBackend::Write(int handle, const quint8* data, int length, int timeoutMs)
{
    if (handle < 0 || length < 0)
        return CHidIo::Failed;
    // A negative time-out skips the wait and writes at once.
    if (timeoutMs >= 0) {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            pollfd fd = {handle, POLLOUT, 0};
            const int count = poll(&fd, 1, RemainingMs(deadline));
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return CHidIo::WaitFailed;
            if (count == 0)
                return CHidIo::TimedOut;
            if (fd.revents & (POLLHUP | POLLERR))
                return CHidIo::NotConnected;
            if (fd.revents & POLLNVAL)
                return CHidIo::Failed;
            break;
        }
    }
    ssize_t written;
    do {
        written = ::write(handle, data, size_t(length));
    } while (written < 0 && errno == EINTR);
    // A short write counts as Failed.
    if (written == length)
        return CHidIo::Done;
    if (written < 0 && IsDisconnection(errno))
        return CHidIo::NotConnected;
    return CHidIo::Failed;
}

bool CLinuxHidBackend::SetFeature(int handle, const quint8* data, int length)
{
    // Lengths beyond 14 bits cannot be encoded in the ioctl number: 16383 passes and 16384 is
    // refused.
    if (handle < 0 || length <= 0 || length > kMaxIoctlLength)
        return false;
    // The kernel only reads the buffer; the ioctl wants a pointer to writable memory.
    return ioctl(handle, HIDIOCSFEATURE(length), const_cast<quint8*>(data)) >= 0;
}

bool CLinuxHidBackend::GetFeature(int handle, quint8* buffer, int length)
{
    if (handle < 0 || length <= 0 || length > kMaxIoctlLength)
        return false;
    return ioctl(handle, HIDIOCGFEATURE(length), buffer) >= 0;
}

int CLinuxHidBackend::CreateStopEvent()
{
    // The counter starts at 0, so the event stays unsignalled until SignalStopEvent adds 1 and
    // poll sees POLLIN.
    const int fd = eventfd(0, EFD_CLOEXEC);
    return fd < 0 ? kInvalidHidHandle : fd;
}

void CLinuxHidBackend::SignalStopEvent(int stopEvent)
{
    const quint64 one = 1;
    ssize_t written;
    do {
        written = ::write(stopEvent, &one, sizeof one);
    } while (written < 0 && errno == EINTR);
}

void CLinuxHidBackend::CloseStopEvent(int stopEvent)
{
    if (stopEvent >= 0)
        ::close(stopEvent);
}

void CLinuxHidBackend::WaitForStop(int stopEvent)
{
    pollfd fd = {stopEvent, POLLIN, 0};
    // Only EINTR restarts the wait; other poll errors and a negative stopEvent return at once.
    while (stopEvent >= 0 && poll(&fd, 1, -1) < 0 && errno == EINTR) {
    }
}

CHidMonitor* CLinuxHidBackend::CreateMonitor()
{
    return CLinuxHidMonitor::Create();
}

qint64 CLinuxHidBackend::ClockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString CLinuxHidBackend::DeviceFolder(int handle)
{
    // Locked because Open and Close change m_folders; an unknown handle gives an empty folder.
    QMutexLocker lock(&m_mutex);
    return m_folders.value(handle);
}
