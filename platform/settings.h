#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>

class QTemporaryDir;

// The INI file of the window state and the update check ("Scribant.ini" in
// the data folder). The key names below are the ones the main window reads
// at start-up and writes on close (all outside any group).
//
// The toolkit's own file handling opens the file with a blocking open, reads
// it whole, and at the end renames its new file over whatever the path names
// after links, a device node included. So the toolkit here only ever works
// on a private working copy in a temporary folder: the INI file itself is
// read once, through the bounded read of regular files, and written only
// through the shared atomic write, which replaces nothing but a regular file.
// A file that was not read (not a regular file, larger than kMaxIniFileBytes,
// unreadable) gives the defaults and is never written over while it is there.
class CSettings : public QSettings
{
    Q_OBJECT

public:
    // The INI file fileName.
    explicit CSettings(const QString& fileName);
    // "<executable base name>.ini" in the current folder.
    CSettings();
    // Writes what was set and not yet written; a failure is only logged.
    ~CSettings() override;

    // The INI file's absolute path (QSettings::fileName() names the working copy).
    const QString& fileName() const { return m_filePath; }

    // Why the file was not read at construction, for the user; empty when it
    // was read or did not exist.
    const QString& GetReadProblem() const { return m_readProblem; }

    // Writes the values set so far to the file now; false when the file could
    // not be written (the values stay pending for a later try, and
    // GetWriteError() tells why). Unlike status(), which keeps the first error
    // of the object's whole life, the result is that of this attempt alone.
    bool WriteFile();
    const QString& GetWriteError() const { return m_writeError; }

protected:
    // The toolkit's delayed write (after setValue) reaches the file as well.
    bool event(QEvent* event) override;

private:
    // What the constructor prepares before the toolkit's part exists: the
    // working copy and what the INI file held, or why it was not read.
    struct CWorkingCopy
    {
        std::unique_ptr<QTemporaryDir> folder;
        QString path;
        QByteArray fileBytes;
        QString readProblem;
    };
    static CWorkingCopy MakeWorkingCopy(const QString& filePath);
    CSettings(const QString& filePath, CWorkingCopy copy);
    // For the writes nobody waits for (the delayed one, the last one).
    void WriteFileOrLog();

    QString m_filePath;
    QString m_workingCopyPath;
    std::unique_ptr<QTemporaryDir> m_workingFolder;
    // What the INI file holds as far as this object knows: read at
    // construction, then each write.
    QByteArray m_fileBytes;
    QString m_readProblem;
    QString m_writeError;
};

// The INI file holds a few kilobytes; anything far larger is not this program's file.
inline constexpr qint64 kMaxIniFileBytes = 1024 * 1024;

inline constexpr char kIniFileName[] = "Scribant.ini";
inline constexpr char kIniShortformsVisible[] = "SHORTFORMSVISIBLE";
inline constexpr char kIniScriptplayerVisible[] = "SCRIPTPLAYERVISIBLE";
inline constexpr char kIniAppearanceVisible[] = "APPEARANCEVISIBLE";
inline constexpr char kIniGeometry[] = "GEOMETRY";
inline constexpr char kIniPositions[] = "POSITIONS";
inline constexpr char kIniEditFrame[] = "EDITFRAME";
inline constexpr char kIniEditFrameMirror[] = "EDITFRAMEMIRROR";
inline constexpr char kIniRecentFileList[] = "recentFileList";
