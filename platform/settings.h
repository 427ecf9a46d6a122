#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>

// The INI file of the window state and the update check ("Scribant.ini" in
// the data folder). The key names below are the ones the main window reads
// at start-up and writes on close (all outside any group).
//
// The toolkit's own file handling opens the file with a blocking open, reads
// it whole, and at the end renames its new file over whatever the path names
// after links, a device node included. So the toolkit's part of this object
// keeps the values in memory only, on a path that holds nothing: the INI
// file is read once, through the bounded read of regular files, and decoded
// in memory; it is written only through the shared atomic write, after the
// toolkit has encoded the values in a working copy beside it, which is gone
// again when WriteFile() returns (see inicodec.h). Nothing goes anywhere but
// the INI file's own folder, and what a killed session left there is removed
// when the next object on the file is made. A file that was not read (not a
// regular file, larger than kMaxIniFileBytes, unreadable) gives the defaults
// and is never written over while it is there.
//
// status() and isWritable() of the toolkit's part tell nothing here (its
// path holds nothing); WriteFile() tells whether the file was written.
class CSettings : public QSettings
{
    Q_OBJECT

public:
    // The INI file fileName. An empty fileName gives an object without a
    // file: it reads nothing, and keeps what is set in memory only (for a
    // session whose data folder cannot be used).
    explicit CSettings(const QString& fileName);
    // "<executable base name>.ini" in the current folder.
    CSettings();
    // Writes what was set and not yet written; a failure is only logged.
    ~CSettings() override;

    // The INI file's absolute path (QSettings::fileName() names the toolkit's
    // empty path); empty for an object without a file.
    const QString& fileName() const { return m_filePath; }

    // Why the file was not read at construction, for the user; empty when it
    // was read or did not exist.
    const QString& GetReadProblem() const { return m_readProblem; }

    // Writes the values set so far to the file now, unless the file already
    // holds them; false when the file could not be written (the values stay
    // for a later try, and GetWriteError() tells why). An object without a
    // file writes nothing and returns true.
    bool WriteFile();
    const QString& GetWriteError() const { return m_writeError; }

    // The hidden working copy beside the INI file filePath that writing uses.
    static QString WorkingCopyPath(const QString& filePath);

protected:
    // The toolkit's delayed write (after setValue) reaches the file as well.
    bool event(QEvent* event) override;

private:
    void ReadFile();
    // All values, whatever group is begun.
    QVariantMap Values() const;
    // For the writes nobody waits for (the delayed one, the last one).
    void WriteFileOrLog();

    QString m_filePath;
    QString m_workingCopyPath;
    // What the INI file holds as far as this object knows: read at
    // construction, then each write.
    QVariantMap m_fileValues;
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
