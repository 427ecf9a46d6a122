#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// A small sysfs and /dev below a temporary folder, shaped as the kernel lays
// out USB HID devices and their hidraw nodes.
namespace FakeSysfs {

inline bool WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A USB device folder with its bus and device number and optional strings.
inline bool AddUsbDevice(const QString& root, const QString& folder, int bus, int dev,
                         const QByteArray& product = QByteArray())
{
    const QString path = root + QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/") + folder;
    bool ok = WriteFile(path + QStringLiteral("/busnum"), QByteArray::number(bus) + '\n')
              && WriteFile(path + QStringLiteral("/devnum"), QByteArray::number(dev) + '\n');
    if (!product.isEmpty()) {
        ok = ok && WriteFile(path + QStringLiteral("/product"), product + '\n')
             && WriteFile(path + QStringLiteral("/manufacturer"), "Karnodex GmbH\n")
             && WriteFile(path + QStringLiteral("/serial"), "K-0042\n")
             && WriteFile(path + QStringLiteral("/bcdDevice"), "0110\n");
    }
    const QString link = root + QStringLiteral("/sys/bus/usb/devices/") + QFileInfo(folder).fileName();
    QDir().mkpath(QFileInfo(link).path());
    return ok && QFile::link(path, link);
}

// A hidraw node below a HID device folder (relative to the PCI controller, or
// absolute below sys/devices when it starts with "virtual/").
inline bool AddHidraw(const QString& root, const QString& hidDevice, const QString& name)
{
    const QString base = hidDevice.startsWith(QLatin1String("virtual/"))
                             ? root + QStringLiteral("/sys/devices/")
                             : root + QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/");
    const QString device = base + hidDevice;
    const QString node = device + QStringLiteral("/hidraw/") + name;
    QDir().mkpath(node);
    const QString classLink = root + QStringLiteral("/sys/class/hidraw/") + name;
    QDir().mkpath(QFileInfo(classLink).path());
    return QFile::link(device, node + QStringLiteral("/device")) && QFile::link(node, classLink)
           && WriteFile(root + QStringLiteral("/dev/") + name, QByteArray());
}

inline QString Device(const QString& root, const QString& hidDevice)
{
    return root + QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/") + hidDevice;
}

} // namespace FakeSysfs
