#pragma once

#include "mainwindow/backgroundsave.h"
#include "mainwindow/documentloadsavemechanism.h"

#include <QSet>

class CBoundedTextEdit;

// The document controller for plain text: holds the text (set by the owner
// before New, Open, Save and Save as), reads text files as UTF-8 (a UTF-16 or
// UTF-32 byte-order mark switches the encoding) and writes the text as UTF-8
// text, OpenDocument text or PDF. Every file is written through a temporary
// file, so a failed write leaves the old file whole and the text modified.
// A file that does not hold text, or text over the bounds of the text pane
// (editor/outsidetext.h), is refused; Save never writes over a file whose
// bytes were not all read, or whose characters the pane could not hold.
// A save writes the text as it was when the save began, on a worker thread,
// while the window goes on answering (see CBackgroundSave).
class CUtf8DocLoadSaveMechanism : public CDocumentLoadSaveMechanism
{
public:
    // The largest file read, which bounds the memory used before the bytes
    // are decoded; the decoded text is then held to the editor's own bound.
    static constexpr qint64 kMaxTextFileBytes = 64 * 1024 * 1024;

    CUtf8DocLoadSaveMechanism();
    ~CUtf8DocLoadSaveMechanism() override;

    // The text pane that opened text goes into: the text is checked as that
    // pane lays it out (not owned; without one, as one unwrapped line).
    void SetTextPane(const CBoundedTextEdit* pane) { m_pane = pane; }
    void SetText(const QString& text) { m_text = text; }
    QString GetText() const { return m_text; }
    // "pdf", "odt" or empty for text: the format of the last successful save.
    QString GetLastSaveFormat() const { return m_lastSaveFormat; }

    bool IsEmpty() const override;
    // Refused with a box, changing nothing: a file that cannot be read, that
    // is not text (it holds a NUL character) or whose text goes over a bound
    // of the text pane. Bytes that could not be read (text in another
    // encoding) and characters the pane cannot hold are replaced with a
    // warning, and the file is then kept from being written over by Save.
    bool LoadFile(const QString& path, bool makeCurrent) override;
    // The name chosen is the file written: an ending ".txt", ".odt" or
    // ".pdf" (in any case) decides the format, whatever the filter; a name
    // without an ending gets that of the filter's format (text for "All
    // files"), and when that names another existing file the user is asked
    // before it is replaced. Without a filter (Save of the current file) the
    // file is written as it is named, in the format it was opened (text) or
    // last saved in, else in the format its ending names, else as text: an
    // opened text named "notes.pdf" stays text. Before OpenDocument
    // text leaves out characters that it cannot hold, the user is asked.
    // Typing while the file is written keeps the text modified.
    bool SaveFile(const QString& path, const QString& selectedFilter) override;

    // How long a save runs before its progress window shows (tests make it 0).
    void SetProgressDelay(int ms) { m_progressDelayMs = ms; }

    // Each returns false with the reason in error when the file could not be
    // written completely; the old file is then left as it was. They use
    // nothing but their arguments, so any thread may run them. WritePdf
    // reports the pages to progress and stops when it is cancelled. notice,
    // where given, tells the user when the file saved over now belongs to
    // them (see WriteFileAtomically).
    static bool WriteTxt(const QString& path, const QString& text, QString* error, QString* notice = nullptr);
    static bool WriteOdt(const QString& path, const QString& text, QString* error, QString* notice = nullptr);
    static bool WritePdf(const QString& path, const QString& text, QString* error,
                         CSaveProgress* progress = nullptr, QString* notice = nullptr);

private:
    // True when the text holds no character that OpenDocument text cannot
    // hold, or the user agreed to leave them out of path.
    bool MayLeaveOutOfOpenDocument(const QString& path) const;

    const CBoundedTextEdit* m_pane = nullptr;
    QString m_text;
    QString m_lastSaveFormat;
    // The file last opened or saved, and the format it was read or written
    // in ("pdf", "odt" or empty for text), which Save keeps.
    QString m_formatFile;
    QString m_formatFileFormat;
    // The files the user was told now belong to them: told once a file.
    QSet<QString> m_toldOwnerChanged;
    int m_progressDelayMs = CBackgroundSave::kProgressDelayMs;
};
