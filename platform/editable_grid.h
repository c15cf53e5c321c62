// A grid of text cells under a row of column headings, addressed (row, column) as Qt addresses them; no
// scroll bars, grid lines in both directions. The headings are the table's horizontal header, drawn as a row
// of cells on the button face; each row may also have a heading of its own (the vertical header, not shown),
// so that a screen reader can tell which row a cell belongs to.
//
// The current cell always shows its cell editor, also while the grid has no focus; the editor is named by
// its row's and its column's headings. Which cells may become current is asked of a cell filter, by mouse
// and by keyboard; the headings never become current. Every change that the user makes in the cell editor
// is stored in the cell at once and reported by cellEdited. Only the cells of column 0 have an editor.
//
// A cell's text starts two pixels from its left edge and ends a pixel before its right. A text too long for
// its cell is cut short with an ellipsis; in a column of numbers a number too long for its cell shows as the
// no-value mark instead, so that no cut number reads as another. Such a cell's tooltip and accessible name
// carry its whole text, and so does the tooltip of a heading cut short.
#pragma once

#include <QTableWidget>

#include <functional>

class QLineEdit;

namespace platform {

class EditableGrid : public QTableWidget {
    Q_OBJECT
public:
    // Whether the cell (row, column) may become current.
    using CellFilter = std::function<bool(int row, int column)>;

    EditableGrid(int rowCount, int columnCount, QWidget* parent = nullptr);

    QString cellText(int row, int column) const;
    // Writes a cell; an open editor of that cell shows the new text. Reports no cellEdited.
    void setCellText(int row, int column, const QString& text);

    // The heading drawn above a column, and the heading of a row that only assistive technology hears.
    QString heading(int column) const;
    void setHeading(int column, const QString& text);
    QString rowHeading(int row) const;
    void setRowHeading(int row, const QString& text);

    // Height and widths of the cells themselves, without the grid line that follows each cell; the heading
    // row is as high as every other row.
    void setCellHeight(int height);
    int cellHeight() const;
    void setCellWidth(int column, int width);
    int cellWidth(int column) const;

    // The cells of this column hold numbers: each shows whole or as the no-value mark.
    void setNumberColumn(int column, bool numbers = true);
    // The pixels a cell of the column gives its text, and what a cell or a heading shows there.
    int textRoom(int column) const;
    QString shownText(int row, int column) const;
    QString shownHeading(int column) const;

    void setCellFilter(CellFilter filter) { cellFilter_ = std::move(filter); }
    // Whether (row, column) may become current: a cell of the grid that the filter allows.
    bool canSelect(int row, int column) const;

    // The editor of the current cell, or null when the current cell is read-only.
    QLineEdit* cellEditor() const;

    // Moves the current cell by a navigation key (arrows, Home, End, Page Up/Down); false for other keys.
    bool navigate(int key, Qt::KeyboardModifiers modifiers);

signals:
    // The user changed the text of cell (row, column) in its editor; the cell holds `text` already.
    void cellEdited(int row, int column, const QString& text);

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
    friend class GridHeading;
    void editorTextEdited(int row, int column, const QString& text);
    bool isEditable(int row, int column) const;
    QString editorName(int row, int column) const;
    void nameCellEditor();
    // Has a screen reader say the current cell by its headings and text, while its editor has the focus.
    void announceCurrentCell();
    void focusCellEditor(Qt::FocusReason reason);
    void paintText(QPainter* painter, const QRect& cell, const QBrush& ground, const QString& text) const;
    void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintHeading(QPainter* painter, const QRect& section, int column) const;

    CellFilter cellFilter_;
    QBrush headingGround_;
    int cellHeight_ = 0;
    QList<int> numberColumns_;
};

} // namespace platform
