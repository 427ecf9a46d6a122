#include "widgets/windowscreenfit.h"

#include "widgets/screenarea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

constexpr char kObjectName[] = "windowScreenFit";
// Marks the scroll areas that MakeContentsScrollable makes.
constexpr char kContentsAreaProperty[] = "scribantContentsArea";

// Moves every item of from, in its place, into to, with the spacings and
// stretches; from is empty afterwards.
void MoveItems(QGridLayout* from, QGridLayout* to)
{
    to->setHorizontalSpacing(from->horizontalSpacing());
    to->setVerticalSpacing(from->verticalSpacing());
    to->setOriginCorner(from->originCorner());
    for (int row = 0; row < from->rowCount(); ++row) {
        to->setRowStretch(row, from->rowStretch(row));
        to->setRowMinimumHeight(row, from->rowMinimumHeight(row));
    }
    for (int column = 0; column < from->columnCount(); ++column) {
        to->setColumnStretch(column, from->columnStretch(column));
        to->setColumnMinimumWidth(column, from->columnMinimumWidth(column));
    }
    while (from->count() > 0) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        from->getItemPosition(0, &row, &column, &rows, &columns);
        QLayoutItem* item = from->takeAt(0);
        if (QWidget* widget = item->widget()) {
            to->addWidget(widget, row, column, rows, columns, item->alignment());
            delete item;
        } else if (QLayout* layout = item->layout()) {
            to->addLayout(layout, row, column, rows, columns, item->alignment());
        } else {
            to->addItem(item, row, column, rows, columns, item->alignment());
        }
    }
}

// Moves every item of from, with its stretch, into to; from is empty afterwards.
void MoveItems(QBoxLayout* from, QBoxLayout* to)
{
    to->setSpacing(from->spacing());
    while (from->count() > 0) {
        const int stretch = from->stretch(0);
        QLayoutItem* item = from->takeAt(0);
        if (QWidget* widget = item->widget()) {
            to->addWidget(widget, stretch, item->alignment());
            delete item;
        } else if (QLayout* layout = item->layout()) {
            to->addLayout(layout, stretch);
            to->setAlignment(layout, item->alignment());
        } else {
            to->addItem(item);
            to->setStretch(to->count() - 1, stretch);
        }
    }
}

// A new widget holding widget's layout and all it holds; nullptr when
// widget has no grid or box layout.
QWidget* TakeContents(QWidget* widget)
{
    QLayout* old = widget->layout();
    auto* oldGrid = qobject_cast<QGridLayout*>(old);
    auto* oldBox = qobject_cast<QBoxLayout*>(old);
    if (!oldGrid && !oldBox)
        return nullptr;
    auto* contents = new QWidget;
    QLayout* moved = nullptr;
    if (oldGrid) {
        auto* grid = new QGridLayout(contents);
        MoveItems(oldGrid, grid);
        moved = grid;
    } else {
        auto* box = new QBoxLayout(oldBox->direction(), contents);
        MoveItems(oldBox, box);
        moved = box;
    }
    moved->setObjectName(old->objectName());
    moved->setContentsMargins(old->contentsMargins());
    // Whatever kept widget's size keeps it now; the contents take the room they get.
    moved->setSizeConstraint(QLayout::SetDefaultConstraint);
    // The emptied layout goes, and with it widget's hold on it.
    delete old;
    return contents;
}

bool PlacedByState(const QWidget* window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

} // namespace

QScrollArea* MakeContentsScrollable(QWidget* widget)
{
    QWidget* contents = TakeContents(widget);
    if (!contents)
        return nullptr;
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("window") : widget->objectName();
    contents->setObjectName(name + QStringLiteral("Contents"));
    auto* area = new QScrollArea(widget);
    area->setObjectName(QStringLiteral("scrollArea_") + name);
    area->setProperty(kContentsAreaProperty, true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // What lies behind shows through, as without the area.
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(contents);
    contents->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(widget);
    layout->setObjectName(QStringLiteral("layoutScrollArea_") + name);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}

bool IsContentsScrollArea(const QWidget* area)
{
    return area && area->property(kContentsAreaProperty).toBool();
}

CWindowScreenFit::CWindowScreenFit(QWidget* window, bool fixed, QSize design)
    : QObject(window)
    , m_window(window)
    , m_fixed(fixed)
    , m_design(design)
{
    setObjectName(QLatin1String(kObjectName));
    if (fixed)
        m_area = MakeContentsScrollable(window);
    // A layout that cannot move (a main window's) sizes the window itself.
    m_contents = m_area ? m_area->widget() : window->layout() ? window : nullptr;
    if (m_contents && m_contents != window)
        m_contents->installEventFilter(this);
    window->installEventFilter(this);
}

CWindowScreenFit* CWindowScreenFit::Make(QWidget* window, bool fixed, QSize design)
{
    CWindowScreenFit* fit = Of(window);
    if (!fit) {
        fit = new CWindowScreenFit(window, fixed, design);
    } else if (fit->m_fixed == fixed) {
        fit->m_design = design;
    }
    fit->Fit(Placement::MoveInWhenPlaced);
    return fit;
}

CWindowScreenFit* CWindowScreenFit::FixSize(QWidget* window, QSize design)
{
    return Make(window, true, design);
}

CWindowScreenFit* CWindowScreenFit::KeepOnScreen(QWidget* window)
{
    return Make(window, false, QSize());
}

CWindowScreenFit* CWindowScreenFit::Of(const QWidget* window)
{
    return window->findChild<CWindowScreenFit*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
}

QSize CWindowScreenFit::DesignSize() const
{
    if (!m_design.isEmpty())
        return m_design;
    if (m_area)
        return m_area->widget()->sizeHint();
    return m_window->layout() ? m_window->layout()->totalSizeHint() : m_window->size();
}

void CWindowScreenFit::Fit()
{
    Fit(Placement::MoveIn);
}

void CWindowScreenFit::Fit(Placement placement)
{
    const QRect room = RoomOnScreen(m_window);
    if (m_fixed)
        FitFixed(room);
    else
        FitResizable(room, placement != Placement::Keep);
    // A window nobody placed yet is placed by the toolkit when it is shown.
    const bool placed = m_window->testAttribute(Qt::WA_Moved);
    if (!placed && (placement == Placement::MoveInWhenPlaced || !m_window->isVisible()))
        placement = Placement::Keep;
    if (placement != Placement::Keep && !room.isEmpty() && !PlacedByState(m_window)) {
        const QRect inner = m_window->geometry();
        const QRect fitted = FitIntoArea(inner, room);
        if (fitted.topLeft() != inner.topLeft())
            m_window->move(m_window->pos() + (fitted.topLeft() - inner.topLeft()));
    }
    m_margins = FrameMargins(m_window);
    WatchScreen(ScreenForArea(m_window->frameGeometry()));
}

void CWindowScreenFit::FitFixed(const QRect& room)
{
    const QSize design = DesignSize();
    if (room.isEmpty()) {
        m_window->setFixedSize(design);
        return;
    }
    QSize size = design.boundedTo(room.size());
    if (m_area) {
        // A scroll bar for one direction takes room from the other one.
        const QSize least = m_area->widget()->minimumSizeHint();
        const int bar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
        if (size.height() < least.height())
            size.setWidth(std::min(room.width(), design.width() + bar));
        if (size.width() < least.width())
            size.setHeight(std::min(room.height(), design.height() + bar));
    }
    m_window->setFixedSize(size);
}

void CWindowScreenFit::FitResizable(const QRect& room, bool sizeToo)
{
    if (room.isEmpty())
        return;
    QLayout* layout = m_window->layout();
    const QSize least = layout ? layout->totalMinimumSize() : m_window->minimumSizeHint();
    if (least.width() > room.width() || least.height() > room.height()) {
        m_window->setMinimumSize(least.boundedTo(room.size()));
        m_minimumBounded = true;
    } else if (m_minimumBounded) {
        // Room enough again: the layout keeps the minimum size itself.
        m_minimumBounded = false;
        m_window->setMinimumSize(0, 0);
        if (layout)
            layout->invalidate();
    }
    // A window the user made larger (across two screens) stays so until it
    // is shown again.
    if (sizeToo && !PlacedByState(m_window)
        && (m_window->width() > room.width() || m_window->height() > room.height()))
        m_window->resize(m_window->size().boundedTo(room.size()));
}

void CWindowScreenFit::WatchScreen(QScreen* screen)
{
    if (screen == m_screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { Fit(Placement::MoveIn); });
}

bool CWindowScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // A window placed by hand is moved in; one the toolkit places
            // (a dialog over its parent) is kept on the screen by it.
            if (!event->spontaneous())
                Fit(Placement::MoveInWhenPlaced);
            break;
        case QEvent::ScreenChangeInternal:
            // Where the window goes is the user's or the caller's choice.
            Fit(Placement::Keep);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!m_window->isVisible())
                break;
            // The window system's frame is known only once the window is up.
            if (FrameMargins(m_window) != m_margins)
                Fit(Placement::MoveIn);
            else if (ScreenForArea(m_window->frameGeometry()) != m_screen)
                Fit(Placement::Keep);
            break;
        default:
            break;
        }
    }
    if (watched == m_contents && event->type() == QEvent::LayoutRequest) {
        // The contents ask for another size: a fixed-size window follows,
        // within the room, and stays on it when it grows.
        Fit(m_fixed ? Placement::MoveIn : Placement::Keep);
    }
    return QObject::eventFilter(watched, event);
}
