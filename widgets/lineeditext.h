#pragma once

#include <QLineEdit>
#include <QList>

class QAction;

// A one-line field whose context menu shows its owner's actions above the
// standard entries (undo, cut, copy, paste ...), followed by a separator.
// The field does not own the actions: the owner keeps them alive at least as
// long as the field.
class CLineEditExt : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEditExt(QWidget* parent = nullptr);
    explicit CLineEditExt(const QString& text, QWidget* parent = nullptr);

    // The actions appear in the order in which they were added.
    void AddContextAction(QAction* action);

signals:
    void sig_ShowInsertSpecialSymbolDlg();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void slot_ShowInsertSpecialSymbolDlg();

private:
    QList<QAction*> m_contextActions;
};
