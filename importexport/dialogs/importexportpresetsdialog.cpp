/*
 * Runs the wizard's start page, the settings-file export and import, and the checks and message
 * boxes that the list imports call. The constructor sets each product panel from its reader's
 * IsInstalled, fills the default paths, and makes every page change scroll back to the top. Export
 * writes both stores to the chosen file and closes accepted. Import first loads the file into
 * m_ownPresets. The chosen sections are then merged into a copy of the main store, and into the
 * main store itself only when that copy stays within the file limits. The entry boxes name a
 * bounded number of entries, each cut by Shortened, so that long or badly damaged lists still give
 * a box that fits.
 */
#include "importexport/dialogs/importexportpresetsdialog.h"

#include "importexport/settingstransfer.h"
#include "widgets/userprompt.h"
#include "widgets/windowfunctions.h"
#include "widgets/windowscreenfit.h"

#include "ui_CImportExportPresetsDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Page indices of stackedWidgetIntroExportImport and stackedWidgetImportScribant, so they must
// follow the order of those widgets' pages; the list pages go on with 4, 5 and 6.
enum MainPage { kPageIntro, kPageExport, kPageImport };
enum ImportPage { kPageImportBrowse, kPageImportSelect };
// The pages of the start page's Word and ProType panels.
enum ProductPanelPage { kPanelNotFound, kPanelInfo };

// Only marked here for translation in the dialog's context; tr() at each use translates it at run
// time. The "*.* *" patterns match names without a dot as well.
const char* const kSettingsFileFilter =
    QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Karnodex settings files (*.json);;All files (*.* *)");

// A box names at most this many damaged entries, each shortened to at most
// kDamagedNameLength characters, so that a badly damaged list still fits.
constexpr qsizetype kDamagedEntriesNamed = 20;
// Used by Shortened for every box, not only for damaged entries.
constexpr qsizetype kDamagedNameLength = 40;
// The question before entries are replaced names the first few, each text
// shortened likewise.
constexpr qsizetype kReplacedEntriesNamed = 10;

QString Shortened(const QString& text)
{
    // For example, a 45-character text becomes its first 40 characters plus an ellipsis (41 in
    // all), while one of exactly 40 stays whole.
    return text.size() > kDamagedNameLength ? text.left(kDamagedNameLength) + QChar(0x2026) : text;
}

// A file name in the user's desktop folder, or in the home folder where there
// is no desktop folder: a fresh home has none, and a default in a folder that
// does not exist could never be written.
QString DefaultFolderPath(const QString& fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // The default is joined with '/' and then shown with the platform's separators; for "*.acl"
    // the default stays a wildcard pattern rather than a file.
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + fileName);
}

} // namespace

// m_prompt falls back to CUserPrompt::Default(), so no later call checks it for null. m_ui is
// owned here and deleted in the destructor.
CImportExportPresetsDialog::CImportExportPresetsDialog(CPresets* mainPresets, QWidget* parent, CUserPrompt* prompt)
    : QDialog(parent)
    , m_ui(new Ui_CImportExportPresetsDialog)
    , m_mainPresets(mainPresets)
    , m_prompt(prompt ? prompt : CUserPrompt::Default())
{
    m_ui->setupUi(this);
    SetupDialogWindow(this, false, false, 0, 0);
    // The wizard always opens on the start page, whatever page the form was saved on.
    m_ui->stackedWidgetIntroExportImport->setCurrentIndex(kPageIntro);

    // A Word list can also be chosen as a file, so Word's button always works.
    m_ui->stackedWidgetMsWord->setCurrentIndex(m_msWordReader.IsInstalled() ? kPanelInfo : kPanelNotFound);
    const bool protypeInstalled = m_protypeReader.IsInstalled();
    m_ui->stackedWidgetProtype->setCurrentIndex(protypeInstalled ? kPanelInfo : kPanelNotFound);
    // Unlike Word, this product's list can't be chosen as a file, so its button works only when
    // the reader finds it installed.
    m_ui->pushButtonImportProtype->setEnabled(protypeInstalled);

    // Export and import share one default, so an import right after an export finds the file.
    const QString settingsFile = DefaultFolderPath(QStringLiteral("SurtitraSettings.json"));
    m_ui->lineEditFilenameExport->setText(settingsFile);
    m_ui->lineEditFilenameImport->setText(settingsFile);
    // m_aclPath starts as a pattern; CheckAclFilePath replaces it only with a file that exists.
    m_aclPath = DefaultFolderPath(QStringLiteral("*.acl"));
    m_ui->lineEditImportMsWordFilepath->setText(m_aclPath);

    // On a screen lower than the wizard its contents scroll: a page turned to
    // starts at its heading, not where the page before was scrolled to or
    // where the focus went when the clicked button was hidden with that page.
    for (QStackedWidget* pages : findChildren<QStackedWidget*>())
        connect(pages, &QStackedWidget::currentChanged, this, [this] { ShowPageTop(); });
}

CImportExportPresetsDialog::~CImportExportPresetsDialog()
{
    // Only the form object; the widgets it made are children of the dialog and go with it.
    delete m_ui;
}

void CImportExportPresetsDialog::ShowPageTop()
{
    const CWindowScreenFit* fit = CWindowScreenFit::Of(this);
    // With no screen-fit helper or no scroll area there is nothing to scroll, and nothing happens.
    if (QScrollArea* area = fit ? fit->ScrollArea() : nullptr) {
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
}

void CImportExportPresetsDialog::on_pushButtonExport_clicked()
{
    m_ui->stackedWidgetIntroExportImport->setCurrentIndex(kPageExport);
}

void CImportExportPresetsDialog::on_pushButtonBrowseExport_clicked()
{
    const QString path = m_prompt->SaveFileName(this, tr("Save settings file as"), m_ui->lineEditFilenameExport->text(),
                                                tr(kSettingsFileFilter), nullptr);
    // An empty path is a cancelled file dialog, and the field keeps its text.
    if (!path.isEmpty())
        m_ui->lineEditFilenameExport->setText(path);
}

void CImportExportPresetsDialog::on_pushButtonWriteFile_clicked()
{
    // Both stores go into the file. On failure the wizard stays on the export page with the focus
    // on the path, so the user can correct it.
    if (SettingsTransfer::ExportSettings(*m_mainPresets, m_ownPresets, m_ui->lineEditFilenameExport->text())) {
        accept();
        return;
    }
    m_prompt->ShowInformation(
        this, tr("Problem exporting file"),
        tr("Unable to write to the specified file! Please check if the destination-folder exists."));
    m_ui->lineEditFilenameExport->setFocus();
}

void CImportExportPresetsDialog::on_pushButtonImport_clicked()
{
    // The sub-page is reset every time, so the section choice appears only after a file has been
    // read.
    m_ui->stackedWidgetImportScribant->setCurrentIndex(kPageImportBrowse);
    m_ui->stackedWidgetIntroExportImport->setCurrentIndex(kPageImport);
}

void CImportExportPresetsDialog::on_pushButtonBrowseImport_clicked()
{
    const QString path = m_prompt->OpenFileName(this, tr("Select earlier exported settings file"),
                                                m_ui->lineEditFilenameImport->text(), tr(kSettingsFileFilter));
    if (!path.isEmpty())
        m_ui->lineEditFilenameImport->setText(path);
}

void CImportExportPresetsDialog::on_pushButtonReadFile_clicked()
{
    const QString path = m_ui->lineEditFilenameImport->text();
    if (SettingsTransfer::LoadSettingsFile(m_ownPresets, path)) {
        m_ui->stackedWidgetImportScribant->setCurrentIndex(kPageImportSelect);
        return;
    }
    // A file refused unread (not a regular file, far too large) says why.
    const bool refused = !path.isEmpty() && m_ownPresets.IsLoadedFileRefused();
    m_prompt->ShowInformation(this, tr("Problem loading file"),
                              refused ? m_ownPresets.GetLastError()
                                      : tr("Unable to read the specified file! Please check if the file exists and "
                                           "it is a genuine exported file."));
    m_ui->lineEditFilenameImport->setFocus();
}

void CImportExportPresetsDialog::on_pushButtonImportSelected_clicked()
{
    using SettingsTransfer::Section;
    SettingsTransfer::Sections sections;
    sections.setFlag(Section::Appearance, m_ui->checkBoxImportAppearance->isChecked());
    sections.setFlag(Section::Shortforms, m_ui->checkBoxImportShortforms->isChecked());
    sections.setFlag(Section::Autocorrect, m_ui->checkBoxImportAutocorrect->isChecked());
    sections.setFlag(Section::Speakers, m_ui->checkBoxImportSpeakers->isChecked());
    // What the main store would hold, tried on a copy first.
    CPresets result;
    // The trial on a copy means a refusal leaves the main store untouched and the wizard open, so
    // fewer sections can be chosen. The same import then runs again on the main store.
    result.CopyFrom(*m_mainPresets);
    SettingsTransfer::ImportSections(result, m_ownPresets, sections);
    if (RefuseBeyondFileLimits(result.GetRootMap()))
        return;
    SettingsTransfer::ImportSections(*m_mainPresets, m_ownPresets, sections);
    accept();
}

bool CImportExportPresetsDialog::RefuseBeyondFileLimits(const QVariantMap& root)
{
    // Judges the given root map, not what the main store holds now.
    if (m_mainPresets->FitsFileLimits(root))
        return false;
    ShowBeyondFileLimits();
    return true;
}

bool CImportExportPresetsDialog::RefuseEntriesBeyondFileLimits(qsizetype entries)
{
    // Each entry is at least one value of the file, whatever else it holds.
    if (entries <= m_mainPresets->GetMaxFileValues())
        return false;
    ShowBeyondFileLimits();
    return true;
}

void CImportExportPresetsDialog::ShowBeyondFileLimits()
{
    // The size is shown with no decimals, and the count in the user's locale with its digit
    // grouping.
    m_prompt->Message(this, QMessageBox::Critical, tr("Import failed"),
                      tr("With this import the settings would take more than %1 or hold more than %2 values (list "
                         "entries and settings), more than Scribant can save. Nothing was imported.")
                          .arg(QLocale().formattedDataSize(m_mainPresets->GetMaxFileBytes(), 0),
                               QLocale().toString(m_mainPresets->GetMaxFileValues())),
                      QMessageBox::Ok, QMessageBox::NoButton);
}

bool CImportExportPresetsDialog::AcceptDamagedEntries(const CImportShortformBase& reader, EDamagedEntries how)
{
    // Both come from the reader's most recent Import, so this must be called after that Import and
    // before the next.
    const DamagedEntries& damaged = reader.GetDamagedEntries();
    const DuplicateEntries& duplicates = reader.GetDuplicateEntries();
    if (damaged.isEmpty() && duplicates.isEmpty())
        return true;
    const auto atLine = [](qsizetype line, const QString& name) {
        return line > 0 ? tr("line %1: %2").arg(QString::number(line), name) : name;
    };
    // At most kDamagedEntriesNamed of count entries, the rest counted.
    const auto named = [](QStringList names, qsizetype count) {
        // names already holds at most kDamagedEntriesNamed names and count is the full total: 25
        // damaged entries give 20 names plus "and 5 more".
        if (count > kDamagedEntriesNamed)
            names << tr("and %n more", nullptr, int(count - kDamagedEntriesNamed));
        return names.join(QLatin1Char('\n'));
    };
    QStringList parts;
    if (!damaged.isEmpty()) {
        // A single entry without an abbreviation is enough to pick the wording that names both
        // causes.
        const bool withoutAbbreviation = std::any_of(damaged.cbegin(), damaged.cend(), [](const SDamagedEntry& entry) {
            return entry.abbreviation.isEmpty();
        });
        QStringList names;
        for (qsizetype i = 0; i < qMin(damaged.size(), kDamagedEntriesNamed); ++i) {
            const SDamagedEntry& entry = damaged.at(i);
            const QString name = entry.abbreviation.isEmpty() ? tr("(no abbreviation)") : Shortened(entry.abbreviation);
            names << atLine(entry.line, name);
        }
        parts << (withoutAbbreviation
                      ? tr("These entries of the list are damaged (without an abbreviation, which can never expand, "
                           "or with bytes that are not valid text) and are left out:\n\n%1")
                      : tr("The list holds bytes that are not valid text. These entries are affected and are left "
                           "out:\n\n%1"))
                         .arg(named(names, damaged.size()));
    }
    if (!duplicates.isEmpty()) {
        QStringList names;
        for (qsizetype i = 0; i < qMin(duplicates.size(), kDamagedEntriesNamed); ++i) {
            const SDuplicateEntry& entry = duplicates.at(i);
            names << atLine(entry.line, tr("%1, kept: %2").arg(Shortened(entry.abbreviation),
                                                              Shortened(entry.keptLongForm)));
        }
        parts << tr("These abbreviations stand more than once in the list; only the last text of each is kept:\n\n%1")
                     .arg(named(names, duplicates.size()));
    }
    // "Damaged list" wins whenever there are damaged entries, even when duplicates are listed as
    // well.
    const QString title = damaged.isEmpty() ? tr("Repeated abbreviations") : tr("Damaged list");
    const QString text = parts.join(QStringLiteral("\n\n"));
    if (how == EDamagedEntries::Tell) {
        // A viewer only tells and always returns true.
        m_prompt->ShowInformation(this, title, text);
        return true;
    }
    const QString question =
        damaged.isEmpty() ? tr("Import the list with these texts?") : tr("Import the other entries without them?");
    // No is the default button, so only an explicit Yes imports; any other answer returns false.
    return m_prompt->Message(this, QMessageBox::Warning, title, text + QStringLiteral("\n\n") + question,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

CImportExportPresetsDialog::EReplaceAnswer
CImportExportPresetsDialog::AskReplaceEntries(const QString& listName, const QList<ListMerge::SReplacedEntry>& replaced,
                                              bool withOtherEntries)
{
    if (replaced.isEmpty())
        return EReplaceAnswer::Replace;
    QStringList lines;
    for (qsizetype i = 0; i < qMin(replaced.size(), kReplacedEntriesNamed); ++i) {
        const ListMerge::SReplacedEntry& entry = replaced.at(i);
        // All three in one pass: a "%1" in a text stays as it is.
        lines << tr("%1: \"%2\" would become \"%3\"")
                     .arg(Shortened(entry.abbreviation), Shortened(entry.listText), Shortened(entry.importedText));
    }
    if (replaced.size() > kReplacedEntriesNamed)
        lines << tr("and %n more", nullptr, int(replaced.size() - kReplacedEntriesNamed));
    // %n takes its plural form from the number of replaced entries; the single arg() then fills
    // the list name and the named lines.
    QString text =
        tr("The list \"%1\" already holds %n of the imported abbreviations, with another text:\n\n%2\n\n"
           "Replace their texts with the imported ones, or keep the list's texts?",
           nullptr, int(replaced.size()))
            .arg(listName, lines.join(QLatin1Char('\n')));
    if (withOtherEntries)
        text += QLatin1Char(' ') + tr("The other entries are imported either way.");
    // Only Yes and No get new labels; Cancel, the default button, keeps the standard text.
    const CUserPrompt::ButtonTexts buttons{{QMessageBox::Yes, tr("&Replace")},
                                           {QMessageBox::No, tr("&Keep the list's")}};
    switch (m_prompt->Message(this, QMessageBox::Question, tr("Replace entries?"), text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
                              Qt::PlainText, buttons)) {
    case QMessageBox::Yes:
        return EReplaceAnswer::Replace;
    case QMessageBox::No:
        return EReplaceAnswer::KeepList;
    // Cancel and any other result, such as closing the box, import nothing.
    default:
        return EReplaceAnswer::Cancel;
    }
}
