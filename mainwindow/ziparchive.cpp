/*
 * Builds a zip archive in memory: each add appends a local header with the entry's bytes to one
 * buffer and a matching directory record to another, both stamped with the constructor's DOS time.
 * Finish joins the two and closes with the end record, which finds the directory by size and
 * offset; it changes nothing, so adding may go on.
 */
#include "mainwindow/ziparchive.h"

#include <QtEndian>

#include <array>

namespace {

constexpr quint32 kLocalHeaderSignature = 0x04034b50;
constexpr quint32 kDirectoryHeaderSignature = 0x02014b50;
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint16 kVersion = 20; // 2.0: deflate, folders
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;

// The CRC-32 of zip (reflected polynomial 0xEDB88320), one table lookup per byte.
constexpr std::array<quint32, 256> MakeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

quint32 Crc32(const QByteArray& data)
{
    static constexpr std::array<quint32, 256> kTable = MakeCrcTable();
    // Starts with all bits set and inverts at the end, as zip requires; empty data thus gives 0.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = kTable[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Raw deflate data: the toolkit's compression gives a zlib stream behind a
// 4-byte length; its 2-byte header and 4-byte checksum are taken off.
QByteArray Deflate(const QByteArray& data)
{
    const QByteArray zlib = qCompress(data);
    constexpr qsizetype kFront = 4 + 2;
    constexpr qsizetype kBack = 4;
    // Too short to hold header and checksum: the empty result makes AddDeflated store the entry.
    if (zlib.size() < kFront + kBack)
        return QByteArray();
    return zlib.mid(kFront, zlib.size() - kFront - kBack);
}

} // namespace

CZipArchive::CZipArchive(const QDateTime& modified)
{
    const QDate date = modified.date();
    const QTime time = modified.time();
    // Zip dates start in 1980.
    if (date.isValid() && date.year() >= 1980 && date.year() <= 2107) {
        // Years since 1980 in bits 15-9, month in 8-5, day in 4-0; seven bits reach 2107. Seconds
        // are halved into five bits: 59 s is kept as 29.
        m_dosDate = quint16(((date.year() - 1980) << 9) | (date.month() << 5) | date.day());
        m_dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    } else {
        // Out of range: month 1, day 1 of year offset 0, the earliest date the format holds.
        m_dosDate = quint16((1 << 5) | 1);
    }
}

void CZipArchive::AddStored(const QString& name, const QByteArray& data)
{
    Add(name, data, data, kStored);
}

void CZipArchive::AddDeflated(const QString& name, const QByteArray& data)
{
    const QByteArray packed = Deflate(data);
    // Data that deflate cannot shrink (or an empty entry) is stored.
    if (packed.isEmpty() || packed.size() >= data.size())
        Add(name, data, data, kStored);
    else
        Add(name, data, packed, kDeflated);
}

void CZipArchive::Add(const QString& name, const QByteArray& data, const QByteArray& packed, quint16 method)
{
    const QByteArray fileName = name.toUtf8();
    const quint32 crc = Crc32(data);
    // The entry's local header starts where the buffer ends now; the directory record points here.
    const quint32 offset = quint32(m_entries.size());

    // Thirty bytes is the fixed part of a local header, the eleven fields written below.
    m_entries.reserve(m_entries.size() + 30 + fileName.size() + packed.size());
    Put32(m_entries, kLocalHeaderSignature);
    Put16(m_entries, kVersion);
    Put16(m_entries, 0); // flags
    Put16(m_entries, method);
    Put16(m_entries, m_dosTime);
    Put16(m_entries, m_dosDate);
    Put32(m_entries, crc);
    // Packed size first, then unpacked; the CRC covers the unpacked bytes.
    Put32(m_entries, quint32(packed.size()));
    Put32(m_entries, quint32(data.size()));
    Put16(m_entries, quint16(fileName.size()));
    Put16(m_entries, 0); // extra field
    m_entries += fileName;
    m_entries += packed;

    Put32(m_directory, kDirectoryHeaderSignature);
    Put16(m_directory, kVersion); // made by: MS-DOS attributes
    Put16(m_directory, kVersion);
    Put16(m_directory, 0);
    Put16(m_directory, method);
    Put16(m_directory, m_dosTime);
    Put16(m_directory, m_dosDate);
    Put32(m_directory, crc);
    Put32(m_directory, quint32(packed.size()));
    Put32(m_directory, quint32(data.size()));
    Put16(m_directory, quint16(fileName.size()));
    Put16(m_directory, 0); // extra field
    Put16(m_directory, 0); // comment
    Put16(m_directory, 0); // disk
    Put16(m_directory, 0); // internal attributes
    Put32(m_directory, 0); // external attributes
    Put32(m_directory, offset);
    m_directory += fileName;
    ++m_count;
}

QByteArray CZipArchive::Finish() const
{
    QByteArray archive = m_entries;
    archive += m_directory;
    Put32(archive, kEndSignature);
    Put16(archive, 0); // this disk
    Put16(archive, 0); // disk of the directory
    // Entries on this disk, then in all: one count, as the archive is a single disk.
    Put16(archive, m_count);
    Put16(archive, m_count);
    // The directory begins right after the entries, so their size is its offset.
    Put32(archive, quint32(m_directory.size()));
    Put32(archive, quint32(m_entries.size()));
    Put16(archive, 0); // comment
    return archive;
}
