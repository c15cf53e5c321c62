#include "platform/editable_grid.h"

#include "platform/accessible.h"
#include "platform/text_room.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

namespace platform {

namespace {

constexpr int GridLineWidth = 1; // drawn inside the table's sections, after the cell
constexpr int CellTextLeft = 2;  // pixels between a cell's left edge and its text
constexpr int CellTextRight = 1; // and between its text and its right edge

// Where the text cursor stands in the editor: at its left end, at its right end, or the whole text
// selected (both ends at once). A move key at that side leaves the editor for the grid.
bool AtLeftSide(const QLineEdit* e)
{
    if (!e->hasSelectedText())
        return e->cursorPosition() == 0;
    const int start = e->selectionStart();
    const int end = start + int(e->selectedText().size());
    return start == 0 && (end == 0 || end == int(e->text().size()));
}

bool AtRightSide(const QLineEdit* e)
{
    if (!e->hasSelectedText())
        return e->cursorPosition() == int(e->text().size());
    const int start = e->selectionStart();
    const int end = start + int(e->selectedText().size());
    return start == 0 && end == int(e->text().size());
}

// A cell that the grid shows cut short, or as the no-value mark, offers its whole text as its tooltip.
class GridCell : public QTableWidgetItem {
public:
    QVariant data(int role) const override
    {
        if (role != Qt::ToolTipRole)
            return QTableWidgetItem::data(role);
        const auto* grid = qobject_cast<const EditableGrid*>(tableWidget());
        if (!grid || grid->shownText(row(), column()) == text())
            return {};
        return text();
    }
};

// A column's heading, the item of the horizontal header: cut short, it offers its whole text as its tooltip.
class HeadingCell : public QTableWidgetItem {
public:
    explicit HeadingCell(int column) : column_(column) {}

    QVariant data(int role) const override
    {
        if (role != Qt::ToolTipRole)
            return QTableWidgetItem::data(role);
        const auto* grid = qobject_cast<const EditableGrid*>(tableWidget());
        if (!grid || grid->shownHeading(column_) == text())
            return {};
        return text();
    }

private:
    int column_;
};

} // namespace

// The cell editor: a frameless line edit over the cell, named by the cell's headings. Each change the user
// makes goes into the cell and out as cellEdited at once. Navigation keys that the line edit has no use for
// move the current cell; Tab moves on to the next control; Enter and Escape neither close the editor nor
// change its text.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    explicit CellEditorDelegate(EditableGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        EditableGrid* grid = grid_;
        const int row = index.row();
        const int column = index.column();
        editor->setAccessibleName(grid->editorName(row, column));
        QObject::connect(editor, &QLineEdit::textEdited, grid, [grid, row, column](const QString& text) {
            grid->editorTextEdited(row, column, text);
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* edit = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (edit->text() != text) // keeps the cursor where the user is typing
            edit->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (index.data(Qt::EditRole).toString() != text)
            model->setData(index, text);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        grid_->paintCell(painter, option, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // A screen reader that comes to the editor hears only its text, as if it had been typed: the cell
        // is told by a notification with its headings, after what the reader says of the focus.
        if (event->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(grid_, &EditableGrid::announceCurrentCell, Qt::QueuedConnection);
            return false;
        }
        // The editor's text is already in its cell, so there is nothing to commit or revert: no key or
        // focus change closes it (the base filter would close it on Enter, Escape, Tab and focus loss).
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* editor = qobject_cast<QLineEdit*>(object);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!editor)
            return false;
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return grid_->navigate(key->key(), key->modifiers());
        case Qt::Key_Left:
        case Qt::Key_Home:
            return (ctrl || AtLeftSide(editor)) && grid_->navigate(key->key(), key->modifiers());
        case Qt::Key_Right:
        case Qt::Key_End:
            return (ctrl || AtRightSide(editor)) && grid_->navigate(key->key(), key->modifiers());
        default: return false;
        }
    }

private:
    EditableGrid* grid_;
};

// The row of headings above the cells. Each section is drawn as the grid draws a cell, on the button face,
// with the grid lines that close it, and the room after the last one as the grid's ground; the headings are
// not buttons: a click on one does what a click on a cell that cannot become current does, it puts the focus
// into the cell editor.
class GridHeading : public QHeaderView {
public:
    explicit GridHeading(EditableGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        grid_->paintHeading(painter, rect, logicalIndex);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        // Beyond the last column the grid shows its ground, below the headings as below them.
        const int end = length() - offset();
        if (end < viewport()->width()) {
            QPainter painter(viewport());
            const QWidget* cells = grid_->viewport();
            painter.fillRect(QRect(end, 0, viewport()->width() - end, viewport()->height()),
                             cells->palette().brush(cells->backgroundRole()));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        grid_->focusCellEditor(Qt::MouseFocusReason);
        event->accept();
    }

    // No resizing, moving or selecting by the mouse.
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    EditableGrid* grid_;
};

EditableGrid::EditableGrid(int rowCount, int columnCount, QWidget* parent)
    : QTableWidget(rowCount, columnCount, parent)
{
    setHorizontalHeader(new GridHeading(this));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    verticalHeader()->hide(); // the rows' headings are for assistive technology only
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight); // cells are drawn by paintCell, which also shortens long texts
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // the grid opens the current cell's editor itself
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setItemDelegate(new CellEditorDelegate(this));
    setCellHeight(verticalHeader()->defaultSectionSize() - GridLineWidth);

    headingGround_ = palette().brush(QPalette::Button);
    // Empty headings rather than Qt's row and column numbers, until texts are written.
    for (int c = 0; c < columnCount; ++c)
        setHorizontalHeaderItem(c, new HeadingCell(c));
    for (int r = 0; r < rowCount; ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            auto* item = new GridCell;
            item->setFlags(c == 0 ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
            setItem(r, c, item);
        }
    }
    if (rowCount > 0 && columnCount > 0)
        setCurrentCell(0, 0);
}

QString EditableGrid::cellText(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void EditableGrid::setCellText(int row, int column, const QString& text)
{
    QTableWidgetItem* it = item(row, column);
    if (it && it->text() != text)
        it->setText(text); // an open editor of the cell takes the text through setEditorData
}

QString EditableGrid::heading(int column) const
{
    const QTableWidgetItem* it = horizontalHeaderItem(column);
    return it ? it->text() : QString();
}

void EditableGrid::setHeading(int column, const QString& text)
{
    QTableWidgetItem* it = horizontalHeaderItem(column);
    if (!it || it->text() == text)
        return;
    it->setText(text);
    if (currentColumn() == column)
        nameCellEditor();
}

QString EditableGrid::rowHeading(int row) const
{
    const QTableWidgetItem* it = verticalHeaderItem(row);
    return it ? it->text() : QString();
}

void EditableGrid::setRowHeading(int row, const QString& text)
{
    QTableWidgetItem* it = verticalHeaderItem(row);
    if (!it || it->text() == text)
        return;
    it->setText(text);
    if (currentRow() == row)
        nameCellEditor();
}

void EditableGrid::setCellHeight(int height)
{
    cellHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height + GridLineWidth);
    horizontalHeader()->setFixedHeight(height + GridLineWidth);
}

int EditableGrid::cellHeight() const
{
    return cellHeight_;
}

void EditableGrid::setCellWidth(int column, int width)
{
    setColumnWidth(column, width + GridLineWidth);
}

int EditableGrid::cellWidth(int column) const
{
    return columnWidth(column) - GridLineWidth;
}

void EditableGrid::setNumberColumn(int column, bool numbers)
{
    numberColumns_.removeAll(column);
    if (numbers)
        numberColumns_.append(column);
    viewport()->update();
}

int EditableGrid::textRoom(int column) const
{
    return cellWidth(column) - CellTextLeft - CellTextRight;
}

QString EditableGrid::shownText(int row, int column) const
{
    const QString text = cellText(row, column);
    const int room = textRoom(column);
    if (numberColumns_.contains(column))
        return numtext::WholeOrNothing(text, room, numtext::Anchor::Left, TextWidthIn(this));
    return fontMetrics().elidedText(text, Qt::ElideRight, room);
}

QString EditableGrid::shownHeading(int column) const
{
    return fontMetrics().elidedText(heading(column), Qt::ElideRight, textRoom(column));
}

void EditableGrid::paintText(QPainter* painter, const QRect& cell, const QBrush& ground,
                             const QString& text) const
{
    painter->fillRect(cell, ground);
    painter->setFont(font());
    painter->setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QRect room = cell.adjusted(CellTextLeft, 0, -CellTextRight, 0);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void EditableGrid::paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const QVariant ground = index.data(Qt::BackgroundRole);
    paintText(painter, option.rect, ground.canConvert<QBrush>() ? ground.value<QBrush>() : palette().base(),
              shownText(index.row(), index.column()));
}

void EditableGrid::paintHeading(QPainter* painter, const QRect& section, int column) const
{
    // A section holds the heading's cell and, as every row of cells does, the grid lines after it.
    const QRect cell = section.adjusted(0, 0, -GridLineWidth, -GridLineWidth);
    paintText(painter, cell, headingGround_, shownHeading(column));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor line =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    painter->fillRect(QRect(section.left(), cell.bottom() + 1, section.width(), GridLineWidth), line);
    painter->fillRect(QRect(cell.right() + 1, section.top(), GridLineWidth, section.height()), line);
}

bool EditableGrid::canSelect(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return false;
    return !cellFilter_ || cellFilter_(row, column);
}

QLineEdit* EditableGrid::cellEditor() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? qobject_cast<QLineEdit*>(indexWidget(current)) : nullptr;
}

bool EditableGrid::isEditable(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it && (it->flags() & Qt::ItemIsEditable);
}

// The editor is heard as its row's heading and its column's: "Wash basin, Quant.".
QString EditableGrid::editorName(int row, int column) const
{
    QStringList parts{rowHeading(row), heading(column)};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

void EditableGrid::nameCellEditor()
{
    if (QLineEdit* editor = cellEditor())
        editor->setAccessibleName(editorName(currentRow(), currentColumn()));
}

void EditableGrid::announceCurrentCell()
{
    const QLineEdit* editor = cellEditor();
    if (editor && editor->hasFocus())
        Announce(window(), editorName(currentRow(), currentColumn()) + u' ' + editor->text());
}

void EditableGrid::focusCellEditor(Qt::FocusReason reason)
{
    if (QLineEdit* editor = cellEditor())
        editor->setFocus(reason);
    else
        setFocus(reason);
}

bool EditableGrid::navigate(int key, Qt::KeyboardModifiers modifiers)
{
    CursorAction action;
    switch (key) {
    case Qt::Key_Up: action = MoveUp; break;
    case Qt::Key_Down: action = MoveDown; break;
    case Qt::Key_Left: action = MoveLeft; break;
    case Qt::Key_Right: action = MoveRight; break;
    case Qt::Key_Home: action = MoveHome; break;
    case Qt::Key_End: action = MoveEnd; break;
    case Qt::Key_PageUp: action = MovePageUp; break;
    case Qt::Key_PageDown: action = MovePageDown; break;
    default: return false;
    }
    const QModelIndex next = moveCursor(action, modifiers);
    if (next.isValid() && next != currentIndex())
        setCurrentIndex(next);
    return true;
}

QModelIndex EditableGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Page Up and Ctrl+Home aim at the top of the grid, the row of headings, which never becomes current.
    if (cursorAction == MovePageUp || (cursorAction == MoveHome && (modifiers & Qt::ControlModifier)))
        return currentIndex();
    const QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!next.isValid() || next == currentIndex() || !canSelect(next.row(), next.column()))
        return currentIndex(); // a refused cell leaves the current cell where it is
    return next;
}

void EditableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus && (focus == this || isAncestorOf(focus));
    if (current.isValid() && isEditable(current.row(), current.column())) {
        QAbstractItemView::openPersistentEditor(current);
        if (QLineEdit* editor = cellEditor()) {
            editor->selectAll();
            if (focused)
                editor->setFocus(Qt::OtherFocusReason);
        }
    } else if (focused) {
        setFocus(Qt::OtherFocusReason);
    }
    if (previous.isValid() && previous != current)
        QAbstractItemView::closePersistentEditor(previous);
}

void EditableGrid::keyboardSearch(const QString&)
{
    // Typing never moves the current cell.
}

void EditableGrid::keyPressEvent(QKeyEvent* event)
{
    if (navigate(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void EditableGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index != currentIndex() &&
        canSelect(index.row(), index.column()))
        setCurrentIndex(index);
    if (QLineEdit* editor = cellEditor())
        editor->setFocus(Qt::MouseFocusReason);
    event->accept();
}

void EditableGrid::mouseMoveEvent(QMouseEvent* event)
{
    event->accept(); // no dragging over cells
}

void EditableGrid::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void EditableGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void EditableGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    if (QLineEdit* editor = cellEditor())
        editor->setFocus(event->reason()); // the grid's focus is its cell editor's
}

bool EditableGrid::focusNextPrevChild(bool next)
{
    // Tab leaves the grid, also from the cell editor: the next control in the window's tab order that is
    // not part of the grid.
    QWidget* w = this;
    for (;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == this)
            return false;
        if (isAncestorOf(w) || w->window() != window())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window())) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void EditableGrid::editorTextEdited(int row, int column, const QString& text)
{
    setCellText(row, column, text);
    emit cellEdited(row, column, text);
}

} // namespace platform
