#pragma once

#include <QWidget>

class CAutoCorrectEdit;
class CAutohideBorderFrame;
class QSplitter;
class Ui_CMovablePlaintextWidget;

// The text pane of the main and the mirror window: the editor inside an
// auto-hiding border frame, empty margin frames on two nested splitters and a
// web-address label above or below the editor.
// The pane keeps no settings of its own: its owner applies colours, fonts, the
// border time-out, the label position and the splitter sizes. A click on the
// label only reports the other edge; the owner then places the labels.
class CMovablePlaintextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CMovablePlaintextWidget(QWidget* parent = nullptr);
    ~CMovablePlaintextWidget() override;

    CAutoCorrectEdit* GetEditor() const;
    CAutohideBorderFrame* GetEditFrame() const;
    QSplitter* GetSplitterVertical() const;
    QSplitter* GetSplitterHorizontal() const;

    void SetWeblabelTop(bool top);
    void HideWeblabels();
    // Both splitters back to margin : text : margin = 1 : 18 : 1.
    void ResetMargins();

    // What the pane brings into view after every change of its size (its
    // window resized with a change of its screen, a frame beside it shown):
    // nothing (the toolkit keeps the top line in place, and the newest lines
    // may go out of view), the end of the text, or the editor's cursor.
    enum class EKeptInView { Nothing, TextEnd, Cursor };
    void SetKeptInView(EKeptInView kept) { m_keptInView = kept; }

signals:
    void sig_WeblabelPositionChanged(bool Top);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_labelWebsiteTop_linkActivated(const QString& link);
    void on_labelWebsite_linkActivated(const QString& link);

private:
    Ui_CMovablePlaintextWidget* m_ui;
    EKeptInView m_keptInView = EKeptInView::Nothing;
};
