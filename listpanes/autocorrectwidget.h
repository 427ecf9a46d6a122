#pragma once

#include "presets/shortforms.h"

#include <QMenu>
#include <QString>
#include <QWidget>

class CAutoCorrectEdit;
class CPresetAutocorrect;
class CPresetBase;
class CUserPrompt;
class QAction;
class QLineEdit;
class QPrinter;
class Ui_CAutoCorrectWidget;

// A list pane: one list section of the settings store (shortforms,
// auto-corrections or speakers). It shows which preset is active and lets the
// user switch, create, duplicate and remove presets, add entries from its
// quick-insert fields and edit the active list in its table. Any change of the
// shown list, or another active preset, is announced with sig_ShortformChanged;
// an entry moved to another list with sig_SiblingShortformChanged.
// Neither the section nor the editor belong to the pane; until Init binds them
// the pane must not be used. The list shown is always the section's list.
class CAutoCorrectWidget : public QWidget
{
    Q_OBJECT

public:
    // What Init shows: the row of quick-insert fields, or the "Replace:"/"By:" column.
    enum Kind { kShortforms = 0, kAutoCorrections = 1, kSpeakers = 2 };

    explicit CAutoCorrectWidget(QWidget* parent = nullptr);
    ~CAutoCorrectWidget() override;

    // Binds the pane to its section and to the editor whose last word the
    // quick-insert field proposes; may run again (the connections stay single).
    void Init(CAutoCorrectEdit* editor, CPresetAutocorrect* section, int kind);
    void SetTitle(const QString& title);
    // Questions and the name dialog go through prompt (not owned); nullptr
    // restores the real dialogs.
    void SetPrompt(CUserPrompt* prompt);
    void AddSiblingList(const QString& name, CShortforms* list);
    // Inserts c at the cursor of the visible long-form field.
    void InsertCharacter(QChar c);
    // "Insert special symbol..." in the long-form fields' context menus; the
    // main window connects it to the symbol dialog.
    QAction* InsertSymbolAction() const { return m_insertSymbolAction; }

    // Refuses the name of a new list that the section holds already, with a
    // warning box titled title; true when refused. Every place that creates a
    // list by name asks this first, so that a new list never empties or
    // replaces an existing one.
    static bool RefuseExistingListName(CUserPrompt* prompt, QWidget* parent, const QString& title,
                                       const CPresetBase& section, const QString& name);

public slots:
    void slot_ApplyPresetChange();
    void slot_SiblingShortformChanged(CShortforms* list);

signals:
    void sig_ShortformChanged();
    void sig_SiblingShortformChanged(CShortforms* list);

protected:
    // The system's print dialog for printer; true when the user accepted it.
    // Tests answer it instead, so that no real print dialog opens.
    virtual bool ExecPrintDialog(QPrinter* printer);

private slots:
    // Handlers of the form, connected by name.
    void on_comboBoxPreset_textActivated(const QString& name);
    void on_toolButtonPresetMenu_clicked();
    void on_lineEditNewShortformAbbr_textChanged(const QString& text);
    void on_lineEditNewAutocorrectIn_textChanged(const QString& text);
    void on_lineEditNewShortformAbbr_textEdited(const QString& text);
    void on_toolButtonAddHorizontal_clicked();
    void on_lineEditNewShortformText_returnPressed();
    void on_toolButtonAddVertical_clicked();
    void on_lineEditNewAutocorrectOut_returnPressed();

    void slot_PresetDuplicate();
    void slot_PresetRemove();
    void slot_PresetPrint();
    void slot_PresetHelp();

private:
    // Fills the combo box with the section's presets and makes name current.
    void FillPresetCombo(const QString& name);
    // Marks the field red while its text is an abbreviation of the list.
    void MarkDuplicate(QLineEdit* field);
    void AddEntry(QLineEdit* keyField, QLineEdit* textField);
    CUserPrompt* Prompt() const;

    Ui_CAutoCorrectWidget* m_ui;
    QString m_title;
    QAction* m_separatorAction;
    CPresetAutocorrect* m_section = nullptr;
    bool m_added = false;
    // The row page's long-form text that a proposal may replace: the last
    // proposal, or the long form of the last add. Anything else in the field
    // was typed or inserted by the user and stays.
    QString m_replaceableText;
    CAutoCorrectEdit* m_editor = nullptr;
    QAction* m_insertSymbolAction;
    QMenu m_presetMenu;
    CUserPrompt* m_prompt = nullptr;
};
