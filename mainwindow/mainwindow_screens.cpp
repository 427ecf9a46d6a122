// MainWindow: the mirror window, full screen and the clock band.

#include "mainwindow/mainwindow.h"

#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "mainwindow/clocktext.h"
#include "mainwindow/fullscreennotice.h"
#include "mainwindow/mirrortail.h"
#include "mainwindow/screenfollower.h"
#include "mainwindow/screenplacement.h"
#include "mainwindow/textviewerdlg.h"
#include "platform/desktopextension.h"
#include "widgets/screenarea.h"
#include "widgets/dialogparent.h"
#include "widgets/userprompt.h"

#include "ui_mainwindow.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <utility>

void MainWindow::SetDesktopExtension(CDesktopExtension* extension)
{
    m_desktopExtension = extension ? extension : CDesktopExtension::Default();
}

void MainWindow::SetDisplayTimes(int clockShownMs, int fullscreenNoticeMs)
{
    m_clockShownMs = clockShownMs;
    m_fullscreenNoticeMs = fullscreenNoticeMs;
}

void MainWindow::UpdateMirror()
{
    if (m_mirror->isVisible())
        UpdateMirrorEditor(*MainEditor(), m_mirror->GetEditor());
}

void MainWindow::slot_NewWord(quint16, bool, bool)
{
    // Renewing the mirror takes the whole text: a long commit would pay it
    // at each of its word ends, so it is renewed once, after the commit.
    if (MainEditor()->IsTypingCommit())
        m_mirrorBehind = true;
    else
        UpdateMirror();
}

void MainWindow::slot_CommitTyped()
{
    if (std::exchange(m_mirrorBehind, false))
        UpdateMirror();
}

void MainWindow::slot_PossibleEdit(quint16)
{
    UpdateMirror();
}

void MainWindow::on_action_Second_screen_triggered()
{
    if (m_mirror->isVisible()) {
        m_mirrorFollower->Stop();
        m_mirror->hide();
        return;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int count = int(screens.size());
    if (count >= 2) {
        QScreen* target = screens.at(NextScreenIndex(ScreenIndex(ScreenOf(this)), count));
        // Where the compositor places windows, only full screen asks it for the output.
        ShowOverScreen(m_mirror, target, CompositorPlacesWindows(QGuiApplication::platformName()));
        m_mirrorFollower->Follow(target);
        // Not every platform honours WA_ShowWithoutActivating; the reporter
        // keeps typing into this window (and what reaches the mirror comes
        // here all the same).
        activateWindow();
        UpdateMirror();
        return;
    }
    if (m_prompt->Message(DialogParent(this), QMessageBox::Question, tr("No second screen found"),
                          tr("In order to show text on a secondary screen you need to extend your desktop.\n"
                             "Make sure a second screen or beamer is attached to your computer.\n\n"
                             "Do you want Scribant Reporter to try to extend your desktop for you?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (!m_desktopExtension->Extend()) {
        // Nothing was tried: the user has to extend the desktop by hand.
        m_prompt->Message(DialogParent(this), QMessageBox::Information, tr("Extend your desktop"),
                          tr("Scribant does not extend your desktop by itself on this system.\n"
                             "Please extend your desktop onto the second screen or beamer in the display "
                             "settings of your system, then hit F12 again."),
                          QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    m_prompt->Message(DialogParent(this), QMessageBox::Information, tr("Hit F12 again"),
                      tr("If all went well, you now have extended your desktop onto two screens.\n"
                         "Please hit F12 again to activate the second screen mode."),
                      QMessageBox::Ok, QMessageBox::NoButton);
}

void MainWindow::on_actionFullscreen_triggered()
{
    // Leaving always ends maximised, whatever the state before.
    if (isFullScreen()) {
        LeaveFullScreenMode();
        showMaximized();
        return;
    }
    // The screen the window stands on now: the one the toolkit remembers for
    // it may be another since the screens were rearranged.
    QScreen* screen = ScreenForArea(frameGeometry());
    if (screen && screen != ScreenOf(this))
        setScreen(screen);
    m_fullScreenMode = true;
    // The audience reads the pane: when its screen changes, the line being
    // typed stays in view.
    MainPane()->SetKeptInView(CMovablePlaintextWidget::EKeptInView::Cursor);
    // Without the menu bar its shortcuts are off; the editor's table takes the keys.
    m_ui->menuBar->hide();
    showFullScreen();
    m_fullScreenFollower->Follow(screen ? screen : ScreenOf(this));
    CFullscreenNotice::Show(this, m_fullscreenNoticeMs);
}

void MainWindow::LeaveFullScreenMode()
{
    m_fullScreenMode = false;
    MainPane()->SetKeptInView(CMovablePlaintextWidget::EKeptInView::Nothing);
    m_fullScreenFollower->Stop();
    CFullscreenNotice::Dismiss(this);
    m_ui->menuBar->show();
}

void MainWindow::FollowWindowState()
{
    // The desktop ended full screen (a tiling window manager's key, or its
    // rule for a dialog): the menu bar and its keys come back, and the next
    // F11 enters full screen again.
    if (m_fullScreenMode && !isFullScreen())
        LeaveFullScreenMode();
}

void MainWindow::slot_MirrorScreenRemoved()
{
    // F12 shows it again on the screen after the main window's.
    m_mirror->hide();
}

void MainWindow::slot_FullScreenScreenRemoved()
{
    if (!isFullScreen())
        return;
    // The primary screen is already one of those that stay.
    m_fullScreenFollower->Follow(QGuiApplication::primaryScreen());
    m_fullScreenFollower->Cover();
}

void MainWindow::on_actionWhat_is_the_time_triggered()
{
    slot_ShowClock();
}

void MainWindow::slot_ShowClock()
{
    if (!m_clockLabel) {
        m_clockLabel = new QLabel(MainPane());
        m_clockLabel->setObjectName(QStringLiteral("labelClock"));
    }
    m_clockLabel->setText(ClockText(QDateTime::currentDateTime(), QLocale::system()));
    m_clockLabel->setStyleSheet(QStringLiteral("background: grey; font: bold 16px"));
    m_clockLabel->setAlignment(Qt::AlignCenter);
    m_clockLabel->setGeometry(0, 0, MainPane()->width(), m_clockLabel->height());
    m_clockLabel->show();
    // Every show has its own single shot; the first one hides the band.
    QTimer::singleShot(m_clockShownMs, this, &MainWindow::slot_HideClock);
}

void MainWindow::slot_HideClock()
{
    if (m_clockLabel)
        m_clockLabel->hide();
}
