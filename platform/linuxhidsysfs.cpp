/*
 * Finds hidraw interfaces and their USB ancestors by reading sysfs below a root folder that is
 * resolved once. ListInterfaces walks sys/class/hidraw in natural order and turns each node's
 * resolved device link into an identity; FindNode lists again and matches on it. Walking up from a
 * HID device folder to the first folder with busnum and devnum gives the device id, the usbfs node
 * path, the version and the string files, all read through ReadAttribute.
 */
#include "platform/linuxhidsysfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A sysfs attribute is a page at most.
constexpr qint64 kMaxAttributeBytes = 4096;

// Three-way comparison of one path segment, where a run of digits counts as its number: "1-1.2"
// against "1-1.10" reaches the runs 2 and 10, and the shorter run sorts first, so -1. Other
// characters compare by code unit, and a string that is a prefix of the other sorts first.
int CompareNatural(QStringView left, QStringView right)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < left.size() && j < right.size()) {
        if (left[i].isDigit() && right[j].isDigit()) {
            qsizetype endLeft = i;
            qsizetype endRight = j;
            while (endLeft < left.size() && left[endLeft].isDigit())
                ++endLeft;
            while (endRight < right.size() && right[endRight].isDigit())
                ++endRight;
            // Compare the values without leading zeros: by length, then by digits.
            QStringView numberLeft = left.mid(i, endLeft - i);
            QStringView numberRight = right.mid(j, endRight - j);
            // Leading zeros are dropped but one digit stays, so "007" and "7" are equal runs and
            // the scan goes on after them.
            while (numberLeft.size() > 1 && numberLeft[0] == QLatin1Char('0'))
                numberLeft = numberLeft.mid(1);
            while (numberRight.size() > 1 && numberRight[0] == QLatin1Char('0'))
                numberRight = numberRight.mid(1);
            if (numberLeft.size() != numberRight.size())
                return numberLeft.size() < numberRight.size() ? -1 : 1;
            const int digits = numberLeft.compare(numberRight);
            if (digits != 0)
                return digits;
            i = endLeft;
            j = endRight;
            continue;
        }
        if (left[i] != right[j])
            return left[i] < right[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < left.size())
        return 1;
    return j < right.size() ? -1 : 0;
}

} // namespace

CLinuxHidSysfs::CLinuxHidSysfs(const QString& root)
    // Canonical, because the paths below it are compared with resolved links.
    : m_root(QFileInfo(root).canonicalFilePath())
{
}

bool CLinuxHidSysfs::ListInterfaces(QList<CHidInterfaceEntry>* entries) const
{
    // False only when the class folder is missing; an empty folder gives true with no entries.
    const QDir classFolder(QDir(m_root).filePath(QStringLiteral("sys/class/hidraw")));
    if (!classFolder.exists())
        return false;
    QStringList names = classFolder.entryList({QStringLiteral("hidraw*")}, QDir::AllEntries | QDir::System
                                                                               | QDir::NoDotAndDotDot,
                                              QDir::NoSort);
    std::sort(names.begin(), names.end(), NaturalPathLess);
    const QDir devFolder(QDir(m_root).filePath(QStringLiteral("dev")));
    for (const QString& name : names) {
        // A device link that cannot be resolved gives an empty path, and that node is skipped.
        const QString folder = QFileInfo(classFolder.filePath(name + QStringLiteral("/device"))).canonicalFilePath();
        if (folder.isEmpty())
            continue;
        CHidInterfaceEntry entry;
        entry.path = devFolder.filePath(name);
        entry.record.identity = IdentityOf(folder);
        entries->append(entry);
    }
    return true;
}

QString CLinuxHidSysfs::FindNode(const QString& identity) const
{
    if (identity.isEmpty())
        return QString();
    QList<CHidInterfaceEntry> entries;
    ListInterfaces(&entries);
    for (const CHidInterfaceEntry& entry : entries) {
        if (entry.record.identity == identity)
            return entry.path;
    }
    return QString();
}

quint32 CLinuxHidSysfs::DeviceId(const QString& identity) const
{
    quint16 bus = 0;
    quint16 dev = 0;
    // The search starts from the identity's parent folder, which exists whether or not an instance
    // was cut off. Bus goes into the high 16 bits: bus 1, device 5 gives 0x00010005; without a USB
    // ancestor the result is 0.
    if (!UsbNumbers(UsbDeviceFolder(QFileInfo(identity).path()), &bus, &dev))
        return 0;
    return (quint32(bus) << 16) | dev;
}

bool CLinuxHidSysfs::DeviceTreeOrder(QList<quint32>* ids) const
{
    const QDir usbDevices(QDir(m_root).filePath(QStringLiteral("sys/bus/usb/devices")));
    if (!usbDevices.exists())
        return false;
    QStringList folders;
    const QStringList names =
        usbDevices.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : names) {
        const QString folder = QFileInfo(usbDevices.filePath(name)).canonicalFilePath();
        // Only USB device folders have busnum; interface entries such as 1-1:1.0 drop out here.
        if (!folder.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/busnum")))
            folders.append(folder);
    }
    // A parent's path is a prefix of its children's, so sorting by segments
    // walks the tree in pre-order.
    std::sort(folders.begin(), folders.end(), NaturalPathLess);
    for (const QString& folder : folders) {
        quint16 bus = 0;
        quint16 dev = 0;
        if (UsbNumbers(folder, &bus, &dev))
            ids->append((quint32(bus) << 16) | dev);
    }
    return true;
}

QString CLinuxHidSysfs::DeviceFolderOfNode(const QString& node) const
{
    const QString name = QFileInfo(node).fileName();
    if (!name.startsWith(QLatin1String("hidraw")))
        return QString();
    return QFileInfo(QDir(m_root).filePath(QStringLiteral("sys/class/hidraw/%1/device").arg(name)))
        .canonicalFilePath();
}

bool CLinuxHidSysfs::UsbString(const QString& deviceFolder, CHidString which, QString* text) const
{
    const char* name = nullptr;
    switch (which) {
    case CHidString::Manufacturer:
        name = "manufacturer";
        break;
    case CHidString::Product:
        name = "product";
        break;
    case CHidString::SerialNumber:
        name = "serial";
        break;
    case CHidString::Indexed:
        // Only these three have files; the others are asked of the device
        // through its usbfs node (CLinuxUsbStrings).
        return false;
    }
    // The string files sit on the USB device ancestor, not on the HID folder; *text changes only
    // when the file could be opened.
    const QString usb = UsbDeviceFolder(deviceFolder);
    if (usb.isEmpty())
        return false;
    bool ok = false;
    const QString value = ReadAttribute(usb, name, &ok);
    if (ok)
        *text = value;
    return ok;
}

QString CLinuxHidSysfs::UsbfsNode(const QString& deviceFolder) const
{
    quint16 bus = 0;
    quint16 dev = 0;
    if (!UsbNumbers(UsbDeviceFolder(deviceFolder), &bus, &dev))
        return QString();
    // Both numbers are padded to three digits: bus 1, device 5 gives dev/bus/usb/001/005 below the
    // root.
    return QDir(m_root).filePath(
        QStringLiteral("dev/bus/usb/%1/%2").arg(bus, 3, 10, QLatin1Char('0')).arg(dev, 3, 10, QLatin1Char('0')));
}

quint16 CLinuxHidSysfs::UsbVersion(const QString& deviceFolder) const
{
    const QString usb = UsbDeviceFolder(deviceFolder);
    bool ok = false;
    // bcdDevice is parsed as hex, so "0110" gives 0x0110; a missing or unparsable value, or one
    // above 16 bits, gives 0.
    const uint version = usb.isEmpty() ? 0 : ReadAttribute(usb, "bcdDevice", &ok).toUInt(&ok, 16);
    return ok && version <= 0xFFFF ? quint16(version) : 0;
}

QString CLinuxHidSysfs::IdentityOf(const QString& deviceFolder)
{
    static const QRegularExpression instance(QStringLiteral("\\.[0-9A-Fa-f]+$"));
    QString identity = deviceFolder;
    const qsizetype slash = identity.lastIndexOf(QLatin1Char('/'));
    const QRegularExpressionMatch match = instance.match(identity);
    // The match cannot cross a slash, so only the last segment is cut, and only when the dot is
    // not its first character: ".../0003:046D:C52B.0001" becomes ".../0003:046D:C52B".
    if (match.hasMatch() && match.capturedStart() > slash + 1)
        identity.truncate(match.capturedStart());
    return identity;
}

bool CLinuxHidSysfs::NaturalPathLess(const QString& left, const QString& right)
{
    const QList<QStringView> leftParts = QStringView(left).split(QLatin1Char('/'));
    const QList<QStringView> rightParts = QStringView(right).split(QLatin1Char('/'));
    const qsizetype common = std::min(leftParts.size(), rightParts.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int order = CompareNatural(leftParts[i], rightParts[i]);
        if (order != 0)
            return order < 0;
    }
    // When all shared segments are equal, the path with fewer segments comes first, so a parent
    // precedes its children.
    return leftParts.size() < rightParts.size();
}

QString CLinuxHidSysfs::UsbDeviceFolder(const QString& start) const
{
    const QString top = QDir::cleanPath(QDir(m_root).filePath(QStringLiteral("sys")));
    QString folder = QDir::cleanPath(start);
    // Climbs one folder at a time and stops on leaving sys below the root; the first folder with
    // both busnum and devnum is the USB device.
    while (folder.startsWith(top + QLatin1Char('/'))) {
        if (QFileInfo::exists(folder + QStringLiteral("/busnum")) && QFileInfo::exists(folder + QStringLiteral("/devnum")))
            return folder;
        folder = QFileInfo(folder).path();
    }
    return QString();
}

bool CLinuxHidSysfs::UsbNumbers(const QString& usbFolder, quint16* bus, quint16* dev) const
{
    if (usbFolder.isEmpty())
        return false;
    bool busOk = false;
    bool devOk = false;
    const uint busValue = ReadAttribute(usbFolder, "busnum", &busOk).toUInt(&busOk);
    const uint devValue = ReadAttribute(usbFolder, "devnum", &devOk).toUInt(&devOk);
    // Both numbers must parse as decimal and fit 16 bits; otherwise bus and dev are left
    // untouched.
    if (!busOk || !devOk || busValue > 0xFFFF || devValue > 0xFFFF)
        return false;
    *bus = quint16(busValue);
    *dev = quint16(devValue);
    return true;
}

QString CLinuxHidSysfs::ReadAttribute(const QString& folder, const char* name, bool* ok) const
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return QString();
    // At most one page is read; one trailing newline is dropped and the rest is taken as UTF-8.
    QByteArray bytes = file.read(kMaxAttributeBytes);
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}
