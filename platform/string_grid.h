// A string grid: a table of text cells addressed (column, row), row 0 a fixed heading row drawn like a
// button face, no scroll bars, grid lines in both directions. The current cell always shows its cell
// editor, also while the grid has no focus. Which cells may become current is asked of a select-cell
// hook, by mouse and by keyboard; the heading row never becomes current. Every change that the user
// makes in the cell editor is stored in the cell at once and reported by setEditText.
//
// Cells of row 0 and of every column but the first are read-only: only column 0 has an editor.
//
// A cell's text starts two pixels from its left edge and ends a pixel before its right. A text too long for
// its cell is cut short with an ellipsis; in a column of numbers a number too long for its cell shows as the
// no-value mark instead, so that no cut number reads as another. Such a cell's tooltip and accessible name
// carry its whole text.
#pragma once

#include <QTableWidget>

#include <functional>

class QLineEdit;

namespace platform {

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    // (ACol, ARow, CanSelect): CanSelect comes in true; the hook may set it false to refuse the cell.
    using SelectCellHook = std::function<void(int ACol, int ARow, bool& CanSelect)>;

    StringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

    QString cell(int col, int row) const;
    // Writes a cell; an open editor of that cell shows the new text. Reports no setEditText.
    void setCell(int col, int row, const QString& text);

    // Heights and widths of the cells themselves, without the grid line that follows each cell.
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const;
    void setColWidth(int col, int width);
    int colWidth(int col) const;

    // Cells of this column below the heading hold numbers: each shows whole or as the no-value mark.
    void setNumberColumn(int col, bool numbers = true);
    // The pixels a cell of the column gives its text, and what a cell shows there.
    int textRoom(int col) const;
    QString shownText(int col, int row) const;

    void setSelectCellHook(SelectCellHook hook) { selectCell_ = std::move(hook); }
    // Whether (col, row) may become current: not in the heading row, and allowed by the hook.
    bool canSelect(int col, int row) const;

    // The editor of the current cell, or null when the current cell is read-only.
    QLineEdit* cellEditor() const;

    // Moves the current cell by a navigation key (arrows, Home, End, Page Up/Down); false for other keys.
    bool navigate(int key, Qt::KeyboardModifiers modifiers);

signals:
    // The user changed the text of cell (col, row) in its editor; the cell holds `value` already.
    void setEditText(int col, int row, const QString& value);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString& search) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class CellEditorDelegate;
    void editorTextEdited(int col, int row, const QString& text);
    bool isEditable(int col, int row) const;
    void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    SelectCellHook selectCell_;
    int defaultRowHeight_ = 0;
    QList<int> numberColumns_;
};

} // namespace platform
