#include "platform/string_grid.h"

#include "platform/text_room.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform {

namespace {

constexpr int FixedRows = 1;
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
        const auto* grid = qobject_cast<const StringGrid*>(tableWidget());
        if (!grid || grid->shownText(column(), row()) == text())
            return {};
        return text();
    }
};

} // namespace

// The cell editor: a frameless line edit over the cell. Each change the user makes goes into the cell and
// out as setEditText at once. Navigation keys that the line edit has no use for move the current cell;
// Tab moves on to the next control; Enter and Escape neither close the editor nor change its text.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    explicit CellEditorDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        StringGrid* grid = grid_;
        const int col = index.column();
        const int row = index.row();
        QObject::connect(editor, &QLineEdit::textEdited, grid,
                         [grid, col, row](const QString& text) { grid->editorTextEdited(col, row, text); });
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
    StringGrid* grid_;
};

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent) : QTableWidget(rowCount, colCount, parent)
{
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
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
    defaultRowHeight_ = verticalHeader()->defaultSectionSize() - GridLineWidth;

    const QBrush headingGround = palette().brush(QPalette::Button);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < colCount; ++c) {
            auto* item = new GridCell;
            const bool editable = r >= FixedRows && c == 0;
            item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
            if (r < FixedRows)
                item->setBackground(headingGround);
            setItem(r, c, item);
        }
    }
    if (rowCount > FixedRows && colCount > 0)
        setCurrentCell(FixedRows, 0);
}

QString StringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    QTableWidgetItem* it = item(row, col);
    if (it && it->text() != text)
        it->setText(text); // an open editor of the cell takes the text through setEditorData
}

void StringGrid::setDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height + GridLineWidth);
}

int StringGrid::defaultRowHeight() const
{
    return defaultRowHeight_;
}

void StringGrid::setColWidth(int col, int width)
{
    setColumnWidth(col, width + GridLineWidth);
}

int StringGrid::colWidth(int col) const
{
    return columnWidth(col) - GridLineWidth;
}

void StringGrid::setNumberColumn(int col, bool numbers)
{
    numberColumns_.removeAll(col);
    if (numbers)
        numberColumns_.append(col);
    viewport()->update();
}

int StringGrid::textRoom(int col) const
{
    return colWidth(col) - CellTextLeft - CellTextRight;
}

QString StringGrid::shownText(int col, int row) const
{
    const QString text = cell(col, row);
    const int room = textRoom(col);
    if (row >= FixedRows && numberColumns_.contains(col))
        return numtext::WholeOrNothing(text, room, numtext::Anchor::Left, TextWidthIn(this));
    return fontMetrics().elidedText(text, Qt::ElideRight, room);
}

void StringGrid::paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const QVariant ground = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect, ground.canConvert<QBrush>() ? ground.value<QBrush>() : palette().base());
    painter->setFont(font());
    painter->setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QRect room = option.rect.adjusted(CellTextLeft, 0, -CellTextRight, 0);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      shownText(index.column(), index.row()));
}

bool StringGrid::canSelect(int col, int row) const
{
    if (row < FixedRows || row >= rowCount() || col < 0 || col >= columnCount())
        return false;
    bool canSelect = true;
    if (selectCell_)
        selectCell_(col, row, canSelect);
    return canSelect;
}

QLineEdit* StringGrid::cellEditor() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? qobject_cast<QLineEdit*>(indexWidget(current)) : nullptr;
}

bool StringGrid::isEditable(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it && (it->flags() & Qt::ItemIsEditable);
}

bool StringGrid::navigate(int key, Qt::KeyboardModifiers modifiers)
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

QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!next.isValid() || next == currentIndex() || !canSelect(next.column(), next.row()))
        return currentIndex(); // a refused cell leaves the current cell where it is
    return next;
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus && (focus == this || isAncestorOf(focus));
    if (current.isValid() && isEditable(current.column(), current.row())) {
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

void StringGrid::keyboardSearch(const QString&)
{
    // Typing never moves the current cell.
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    if (navigate(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index != currentIndex() &&
        canSelect(index.column(), index.row()))
        setCurrentIndex(index);
    if (QLineEdit* editor = cellEditor())
        editor->setFocus(Qt::MouseFocusReason);
    event->accept();
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    event->accept(); // no dragging over cells
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void StringGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    if (QLineEdit* editor = cellEditor())
        editor->setFocus(event->reason()); // the grid's focus is its cell editor's
}

bool StringGrid::focusNextPrevChild(bool next)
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

void StringGrid::editorTextEdited(int col, int row, const QString& text)
{
    setCell(col, row, text);
    emit setEditText(col, row, text);
}

} // namespace platform
