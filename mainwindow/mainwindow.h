#pragma once

#include "editor/insertspecialsymbolsdialog.h"
#include "editor/shortcuttable.h"
#include "mainwindow/clocktext.h"
#include "mainwindow/fullscreennotice.h"
#include "mainwindow/utf8docloadsavemechanism.h"
#include "platform/desktopextension.h"
#include "platform/settings.h"
#include "presets/presets.h"

#include <QDir>
#include <QMainWindow>
#include <QString>

class CAutoCorrectEdit;
class CMovablePlaintextWidget;
class CScreenFollower;
class CShortforms;
class CTextviewerDlg;
class CUserPrompt;
class QLabel;
class Ui_MainWindow;

// The one main window: the main text pane between the list panes and the
// appearance panel. It owns every long-lived object of the run (mirror
// window, symbol dialog, shortcut table, data folder, settings store, INI
// file, document controller) and is the one place that applies the presets
// to the editors and panes and keeps controls and presets in step.
// Its code is split by concern: construction and closing here, presets and
// lists in mainwindow_presets.cpp, commands in mainwindow_commands.cpp, the
// mirror window, full screen and the clock in mainwindow_screens.cpp.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Every question and warning goes through prompt (not owned), so that a
    // test can answer them.
    explicit MainWindow(QWidget* parent = nullptr, CUserPrompt* prompt = nullptr);
    ~MainWindow() override;

    bool IsNoSaveMode() const { return m_noSaveMode; }
    CTextviewerDlg* GetMirror() const { return m_mirror; }
    // The way to extend the desktop onto a second screen (not owned); nullptr
    // restores the platform's own.
    void SetDesktopExtension(CDesktopExtension* extension);
    // How long the clock band and the full-screen notice stay; tests shorten them.
    void SetDisplayTimes(int clockShownMs, int fullscreenNoticeMs);
    // How long a save runs before its progress shows; tests shorten it.
    void SetSaveProgressDelay(int ms) { m_document.SetProgressDelay(ms); }

    // The main screen's font size one point larger (at most 200) or smaller
    // (at least 10), shown in the appearance panel and applied.
    void IncreaseFontSize();
    void DecreaseFontSize();
    // Asks for an abbreviation of the word before the cursor and adds it to
    // the list the user picks.
    void AddShortformQuickly();

    // What closing does, without asking, for a session that ends from outside
    // (a logout, a shutdown, a closed terminal): writes the INI file and the
    // settings file, and unsaved text into a new file in the data folder
    // (never in the no-save mode). Failures are logged, and settings that
    // could not be written are also told in a box when the window is shown,
    // after everything was written; the box closes itself after a while.
    // False when something could not be
    // written. The caller ends the program afterwards.
    bool EndSession();
    // What EndSession writes, for a session whose display connection broke:
    // no window is asked or changed (the window layout written is the last
    // one seen while the display was there). Writes nothing when closing or
    // EndSession has ended the session already, and returns what that end
    // returned.
    bool EndSessionWithoutDisplay();

public slots:
    void slot_ShowWithActivate();
    void slot_Startup();

    void slot_ApplyPresetGeneral();
    void slot_ApplyPresetAppearance();
    void slot_ApplyPresetShortforms();
    void slot_ApplyPresetAutocorrect();
    void slot_ApplyPresetMeeting();
    void slot_UpdateAutocorrectionSystem();
    void slot_RebuildAutoCorrectList(CShortforms* pList);
    void slot_WeblabelPositionChanged(bool Top);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // Handlers of the form, connected by name.
    void on_action_Preferences_triggered();
    void on_checkBoxAutoCapital_clicked();
    void on_checkBoxAutoCapitalAfterFinalPunctuation_clicked();
    void on_checkBoxAutocorrectAvoid_toggled(bool checked);
    void on_checkBoxAutocorrectForce_toggled(bool checked);
    void on_radioButtonAutocorrectAvoidTab_toggled(bool checked);
    void on_radioButtonAutocorrectForceCtrlSpace_toggled(bool checked);
    void on_radioButtonAutocorrectAvoidCtrlSpace_toggled(bool checked);
    void on_radioButtonAutocorrectForceTab_toggled(bool checked);
    void on_actionImport_Export_settings_triggered();
    void on_actionWhat_is_the_time_triggered();
    void on_action_Second_screen_triggered();
    void on_comboBoxPresetAppearances_textActivated(const QString& name);
    void on_toolButtonPresetRemoveAppearance_clicked();
    void on_toolButtonPresetDuplicateAppearance_clicked();
    void on_action_Add_new_shortform_quickly_triggered();
    void on_action_Clear_text_triggered();
    void on_actionAppearance_triggered();
    void on_toolButtonAppearanceFold_clicked();
    void on_actionScript_player_triggered();
    void on_toolButtonScriptplayerFold_clicked();
    void on_actionShortforms_triggered();
    void on_toolButtonShortformsFold_clicked();
    void on_pushButtonShowOpeningText_clicked();
    void on_plainTextEditOpeningText_textChanged();
    void on_actionSave_as_triggered();
    void on_action_Save_triggered();
    void on_action_Open_triggered();
    void on_action_New_triggered();
    void on_actionExit_triggered();
    void on_actionAbout_triggered();
    void on_actionFullscreen_triggered();

    void slot_InputTextChanged();
    void slot_UserIsTyping();
    void slot_NewWord(quint16 AdditionalFlags, bool DoNotTranslate, bool AvoidForceShortcut);
    void slot_PossibleEdit(quint16 AdditionalFlags);
    void slot_CommitTyped();
    void slot_ShortcutEvent(shortcut_command_t Command);
    void slot_MainscreenAppearanceValueChanged();
    void slot_MirrorscreenAppearanceValueChanged();
    void slot_ShowClock();
    void slot_HideClock();
    // The screen under the mirror went away: the mirror is hidden.
    void slot_MirrorScreenRemoved();
    // The screen under the window in full screen went away: the window covers
    // the primary screen.
    void slot_FullScreenScreenRemoved();
    void slot_ShowInsertSpecialSymbolDlg();
    // Text from outside the keyboard went over a bound: shows the message naming it.
    void slot_OutsideTextRefused(const QString& message);

private:
    void DetectNoSaveMode();
    void RestoreWindowState();
    // The splitter sizes of both text panes from the INI file, once their
    // looks are applied.
    void RestorePaneSizes();
    // Puts the window state into the INI values, with geometry as the window's
    // (from saveGeometry, which may ask the display about the window's frame).
    void SaveWindowState(const QByteArray& geometry);
    // Stores all presets and saves the settings file; a failure is told to the user.
    void SaveSettingsFile();
    // Stores all presets and saves the settings file; the reason of a failure
    // (logged), or an empty string.
    QString WriteSettingsFile();
    // Why each file of a session was not written; empty for a file that was.
    struct SSessionFileFailures
    {
        QString windowLayout; // the INI file
        QString settings;     // the settings file, with the lists
        bool IsEmpty() const { return windowLayout.isEmpty() && settings.isEmpty(); }
    };
    // Writes the window state, with geometry, to the INI file and the
    // settings file; the reasons of the failures are logged, each naming its file.
    SSessionFileFailures WriteSessionFiles(const QByteArray& geometry);
    // The writing part of ending a session from outside, shared by a signal
    // and a lost display: the unsaved text (not in the no-save mode), the INI
    // file with geometry, the settings file. Touches no window. False when
    // something could not be written; failures, when given, gets what the
    // INI and settings files could not take.
    bool WriteSessionEnd(const QByteArray& geometry, SSessionFileFailures* failures);
    // Keeps the window's geometry while the display can still be asked.
    void RememberGeometry();
    // WriteSessionFiles, asking Retry, Close anyway or Cancel while it fails;
    // false for Cancel.
    bool SaveSessionFilesOnClose();
    // Tells a problem found at start-up once, when the window is first shown.
    void ReportStartProblem(QString& problem, const QString& title);
    void LoadPresets();
    // Logs that the data folder cannot be used and words it for the user.
    void ReportUnusableDataFolder();
    // The same for a data folder that can be read, but where the settings
    // file's folder takes no file, as reason says.
    void ReportUnwritableDataFolder(const QString& folder, const QString& reason);
    // The sentence that says where text left unsaved at a session's end is
    // kept, or that it cannot be; empty in the no-save mode.
    QString UnsavedTextPlace() const;
    void InitPresetControls();
    void UpdatePresetControls();
    // Fills the appearance combo box with the section's names and makes name current.
    void FillAppearanceCombo(const QString& name);
    void ConnectPanes();
    void ConnectMainEditor();
    void ConnectOutsideTextRefusals();
    // Why the opening text is not put into the text (it goes over a bound
    // for outside text in the text pane or in its box), or an empty string
    // when it fits. Checked again only when the text or a pane's layout
    // changed since the last check.
    QString OpeningTextProblem() const;
    // Hands the main editor's text to the document controller, which judges it.
    void TakeEditorText();
    // An end of the session asks nothing about the lists: an open cell edit
    // of a list table goes into its list unless it would replace an entry
    // (CShortformTable::TakeOpenEdit); forGood when the program ends anyway.
    void TakeOpenListEdits(bool forGood);
    // The main screen's font size becomes size: shown in the panel, stored and applied.
    void SetMainFontSize(int size);
    // Puts the tail of the main text into the mirror while it is shown.
    void UpdateMirror();
    // Ends the full-screen mode: the menu bar with its keys back, the screen
    // no longer followed, the notice gone. The window state is the caller's.
    void LeaveFullScreenMode();
    // After a change of the window state: a window that is no longer in full
    // screen leaves the full-screen mode, whoever ended it.
    void FollowWindowState();

    CAutoCorrectEdit* MainEditor() const;
    CMovablePlaintextWidget* MainPane() const;

    Ui_MainWindow* m_ui;
    CTextviewerDlg* m_mirror = nullptr;
    // A word ended inside the commit being typed: the mirror is renewed after it.
    bool m_mirrorBehind = false;
    // Keep the shown mirror and the window in full screen over their screens.
    CScreenFollower* m_mirrorFollower = nullptr;
    CScreenFollower* m_fullScreenFollower = nullptr;
    // The full-screen mode (F11): the menu bar hidden, the screen followed.
    bool m_fullScreenMode = false;
    CInsertSpecialSymbolsDialog m_symbolDialog;
    // The clock band: made on first use as a child of the main text pane, then kept.
    QLabel* m_clockLabel = nullptr;
    CShortcutTable m_shortcutTable;
    bool m_noSaveMode = false;
    // Why the data folder cannot be made or entered; empty when it can. With
    // a problem, nothing is read from or written into any settings file in
    // this session (before m_dataDir, which fills it).
    QString m_dataFolderProblem;
    QDir m_dataDir;
    bool m_shortformsVisible = true;
    bool m_appearanceVisible = true;
    bool m_scriptplayerVisible = false;
    CPresets m_presets;
    CSettings m_settings;
    CUtf8DocLoadSaveMechanism m_document;
    bool m_openingTextState = false;
    // The window's saveGeometry as last seen: what a session whose display
    // is gone writes.
    QByteArray m_lastGeometry;
    // The session's end is done: closing accepted (its files written, or the
    // user closed anyway), or EndSession ran.
    bool m_sessionEndWritten = false;
    // Everything that end wrote was written (a close accepted counts as such).
    bool m_sessionEndAllWritten = true;
    CUserPrompt* m_prompt;
    // Why the settings file could not be read; told once when the window is up.
    QString m_settingsLoadProblem;
    // Why the start-up backup of the settings file was not made; told the same way.
    QString m_settingsBackupProblem;
    // Why a UTF-16/32 settings file was left as it was at start-up; told the same way.
    QString m_settingsRewriteProblem;
    // Why the opening text was not put into the text at start-up; told the same way.
    QString m_openingTextProblem;
    // What the last check of the opening text saw (the text and each pane's
    // font and width), and what it found.
    mutable QStringList m_openingTextChecked;
    mutable QString m_openingTextCheckedProblem;
    // Why the INI file could not be read; told the same way.
    QString m_windowLayoutProblem;
    // What the user is told when the data folder cannot be used; told the same way.
    QString m_dataFolderStartProblem;
    CDesktopExtension* m_desktopExtension = CDesktopExtension::Default();
    int m_clockShownMs = kClockShownMs;
    int m_fullscreenNoticeMs = kFullscreenNoticeMs;
};
