#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A zip archive made in memory, as an OpenDocument package needs it: entries
// in the order added, each either stored as it is or deflated, with sizes
// and checksums in the local headers (no data descriptors) and no extra
// fields, so that a first stored entry "mimetype" stands at byte 38 of the
// file where readers look for it. Names are ASCII paths with "/". Archives
// stay far below 4 GiB (no zip64): the text it holds is bounded by the pane.
class CZipArchive
{
public:
    // Every entry carries this time (local time, to the two seconds that zip
    // can hold).
    explicit CZipArchive(const QDateTime& modified);

    void AddStored(const QString& name, const QByteArray& data);
    void AddDeflated(const QString& name, const QByteArray& data);
    // The archive's bytes: the entries, then their directory.
    QByteArray Finish() const;

private:
    void Add(const QString& name, const QByteArray& data, const QByteArray& packed, quint16 method);

    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
    QByteArray m_entries;
    QByteArray m_directory;
    quint16 m_count = 0;
};
